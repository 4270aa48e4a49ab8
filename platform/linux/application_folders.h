#pragma once
// The client's folders on Linux. Every answer is an absolute path in UTF-8 that ends with
// exactly one "/"; none of them is created here (the application manager's start creates the
// data and cache folders).
//
// The per-user folders follow the XDG base directories through QStandardPaths: the data
// folder is $XDG_DATA_HOME (by default ~/.local/share) + "Velmarquist/", the cache folder
// $XDG_CACHE_HOME (by default ~/.cache) + "Velmarquist/". The installation is laid out as a
// prefix: <prefix>/bin/velmarquist, <prefix>/share/velmarquist/content/.
//
// Any thread: nothing here needs the application object (the executable's folder is read
// from /proc/self/exe).

#include "base/string_utf8.h"

namespace Poker::platform {

// The product's name as it is spelt in folder names.
extern const char* const kProductFolderName; // "Velmarquist"

// The user's data folder of the client: settings beside the content, logs, avatars, notes.
// Empty when the system gives no data location.
orv::base::CStringUtf8 getApplicationSupportFolder();
// The user's cache folder of the client: the downloaded content, the locale settings file.
// Empty when the system gives no cache location.
orv::base::CStringUtf8 getCachesFolder();

// The folder that holds the running executable.
orv::base::CStringUtf8 getBundleFolder();
// The installation prefix: the folder above the executable's folder (the updater's file
// list is relative to it).
orv::base::CStringUtf8 getBundleParentFolder();
// The content shipped with the installation: <prefix>/share/velmarquist/content/.
orv::base::CStringUtf8 getBundleContentFolder();

// `folder` with its trailing "/"s replaced by one, then `name` and "/" when `name` is not
// empty. An empty folder gives an empty answer (no relative path is ever made up).
orv::base::CStringUtf8 joinFolder(const orv::base::CStringUtf8& folder,
                                  const orv::base::CStringUtf8& name);

} // namespace Poker::platform
