#pragma once
// The updater's list files: the update index "Loader.ini" and "update.filelist", the list of
// downloaded ".tmp" files whose move into place is still to be done.
//
// Format (UTF-8 text): "[Name]" starts a section that runs to the next line starting with "[";
// inside it a line "key=value" is an entry. Reading trims blanks, tabs, line feeds, vertical
// tabs and carriage returns from every line, skips empty lines, lines starting with ";" and
// lines without "="; key and value are trimmed again and lose one leading and one trailing
// double quote; an empty key is skipped; "\" in a key becomes "/"; a later key replaces an
// earlier one. Headers match exactly (case-sensitive) and only the first section of a name is
// read. Writing gives each non-empty section, in name order, as its header and "key=value"
// lines, each ended by one line feed.
//
// The index comes from the network: a list file beyond kMaxListFileBytes is refused as a
// whole. Keys are read as given; whoever joins a key to a folder checks it first
// (isSafeListKey in update_paths.h).
//
// No state: any thread, one list file at a time per caller.

#include "base/string_utf8.h"

#include <cstddef>
#include <map>
#include <unordered_map>

namespace orv::base::system {
class CFile;
}

namespace Poker::cc {

// Key to value of one section.
using IniSection = std::unordered_map<orv::base::CStringUtf8, orv::base::CStringUtf8>;
// Section name (byte order) to its entries.
using IniSections = std::map<orv::base::CStringUtf8, IniSection>;

// The sections the updater reads from its list files.
extern const char* const kVersionSection;     // "Version"
extern const char* const kVersionMacSection;  // "Version-MacOSX"
extern const char* const kContentSection;     // "Content"
extern const char* const kAppSection;         // "App"
extern const char* const kAppMacSection;      // "App-MacOSX"
extern const char* const kIndexFileName;      // "Loader.ini"
extern const char* const kUpdateListFileName; // "update.filelist"
extern const char* const kDownloadSuffix;     // ".tmp"

// Larger list files are refused (EInvalidArgument naming the file): a real index of tens of
// thousands of files stays far below.
constexpr std::size_t kMaxListFileBytes = 16u << 20;

// Reads "Version" and "Version-MacOSX" into `versions`, "Content", "App" and "App-MacOSX" into
// `files`, adding to what the maps hold; each of the five sections is created even when the
// file lacks it. A file that cannot be opened leaves both maps alone and gives false. A file
// over kMaxListFileBytes raises orv::base::EInvalidArgument.
bool readListFile(const orv::base::CStringUtf8& path, IniSections& files, IniSections& versions);

// Adds the entries of section `name` of the open file, read from its start, to `section`.
void readListSection(orv::base::system::CFile& file, const orv::base::CStringUtf8& name,
                     IniSection& section);

// Creates or truncates `path` and writes `sections`. A file that cannot be opened raises
// orv::base::EOSError "Open file '<path>'"; failed writes raise EOSError as well.
void writeListFile(const orv::base::CStringUtf8& path, const IniSections& sections);

} // namespace Poker::cc
