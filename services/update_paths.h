#pragma once
// Path checks of the updater. Keys of the update index and of "update.filelist", and names of
// archive entries, come from outside: before one is joined to a folder it must be a plain
// relative path, and the joined path must stay inside that folder once symbolic links of the
// folders on the way are followed.
//
// No state: any thread.

#include "base/string_utf8.h"

namespace Poker::cc {

// False for a key that must never be joined to a folder: empty, absolute, a drive prefix, a
// backslash (the reader has turned them into "/"), an empty, "." or ".." component, a NUL or
// other control character.
bool isSafeListKey(const orv::base::CStringUtf8& key);

// True when `path` lies inside `folder` (both absolute; `folder` ends with "/"): the path
// starts with the folder's text, and the deepest part of the path's parent that exists,
// resolved through every symbolic link, lies inside the folder resolved the same way. The
// path itself may be missing; a symbolic link at the path itself is not followed (renaming
// over it replaces the link). False when the folder does not exist.
bool isPathInsideFolder(const orv::base::CStringUtf8& folder, const orv::base::CStringUtf8& path);

// The suffix after the last "." of the path's file name, lower-cased ("" without one).
orv::base::CStringUtf8 lowerCaseSuffix(const orv::base::CStringUtf8& path);

} // namespace Poker::cc
