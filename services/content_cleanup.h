#pragma once
// The clean-up after an update pass: files of the content folder that the new index no longer
// wants are deleted. Wanted are "Loader.ini", every key of the index's "Content" section, every
// file under the unpack folder of a listed archive (the key without ".zip", which is where the
// archive's entries go), and the ".tmp" file of every entry still pending (its move is to be
// completed later, it must not be lost in between). What an unpacking cut short left under
// its ".unpacking" name is not wanted.
//
// Symbolic links are never followed: a link is removed as a file when unwanted, a linked folder
// is not entered. Folders are never deleted.
//
// No state: the updater thread.

#include "base/string_utf8.h"
#include "services/update_list_file.h"

namespace Poker::cc {

// `relativePath` is a file's path relative to the content folder ("skins/a.png").
bool isWantedContentFile(const orv::base::CStringUtf8& relativePath, const IniSections& newIndex,
                         const IniSections& pending);

// Only when `newIndex` has a "Content" section and `contentFolder` (ending with "/") is a
// folder. Failed deletions are ignored. Returns the number of files deleted.
std::size_t deleteUnwantedContentFiles(const orv::base::CStringUtf8& contentFolder,
                                       const IniSections& newIndex, const IniSections& pending);

} // namespace Poker::cc
