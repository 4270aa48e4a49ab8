#include "services/update_list_file.h"

#include "base/exceptions.h"
#include "base/file.h"

#include <cstdio>
#include <vector>

namespace Poker::cc {

using orv::base::CStringUtf8;
using orv::base::system::CFile;

const char* const kVersionSection = "Version";
const char* const kVersionMacSection = "Version-MacOSX";
const char* const kContentSection = "Content";
const char* const kAppSection = "App";
const char* const kAppMacSection = "App-MacOSX";
const char* const kIndexFileName = "Loader.ini";
const char* const kUpdateListFileName = "update.filelist";
const char* const kDownloadSuffix = ".tmp";

namespace {

// Trimmed, without one leading and one trailing double quote.
CStringUtf8 listFileUnquoted(const CStringUtf8& text)
{
    CStringUtf8 result = text.trimmed();
    std::string_view view = result.view();
    const bool leading = !view.empty() && view.front() == '"';
    if (leading)
        view.remove_prefix(1);
    const bool trailing = !view.empty() && view.back() == '"';
    if (trailing)
        view.remove_suffix(1);
    return leading || trailing ? CStringUtf8(view) : result;
}

void listFileParseSection(const std::vector<CStringUtf8>& lines, const CStringUtf8& name,
                          IniSection& section)
{
    const CStringUtf8 header = CStringUtf8("[") + name + "]";
    std::size_t line = 0;
    while (line < lines.size() && lines[line].trimmed() != header)
        ++line;
    for (++line; line < lines.size(); ++line) {
        const CStringUtf8 text = lines[line].trimmed();
        if (text.startsWith("["))
            break;
        if (text.isEmpty() || text.startsWith(";"))
            continue;
        const std::string_view view = text.view();
        const std::size_t equals = view.find('=');
        if (equals == std::string_view::npos)
            continue;
        CStringUtf8 key = listFileUnquoted(CStringUtf8(view.substr(0, equals)));
        if (key.isEmpty())
            continue;
        key = key.replaced('\\', '/');
        section[key] = listFileUnquoted(CStringUtf8(view.substr(equals + 1)));
    }
}

std::vector<CStringUtf8> listFileReadLines(CFile& file, const CStringUtf8& path)
{
    file.seek(0, SEEK_END);
    if (static_cast<std::uint64_t>(file.tell()) > kMaxListFileBytes)
        throw orv::base::EInvalidArgument(CStringUtf8("List file is too large: ") + path);
    file.seek(0, SEEK_SET);
    std::vector<CStringUtf8> lines;
    file.readLines(lines);
    return lines;
}

} // namespace

bool readListFile(const CStringUtf8& path, IniSections& files, IniSections& versions)
{
    std::vector<CStringUtf8> lines;
    try {
        CFile file(path, CFile::kRead);
        lines = listFileReadLines(file, path);
    } catch (const orv::base::EOSError&) {
        return false;
    }
    for (const char* name : {kVersionSection, kVersionMacSection})
        listFileParseSection(lines, CStringUtf8(name), versions[CStringUtf8(name)]);
    for (const char* name : {kContentSection, kAppSection, kAppMacSection})
        listFileParseSection(lines, CStringUtf8(name), files[CStringUtf8(name)]);
    return true;
}

void readListSection(CFile& file, const CStringUtf8& name, IniSection& section)
{
    listFileParseSection(listFileReadLines(file, CStringUtf8("list file")), name, section);
}

void writeListFile(const CStringUtf8& path, const IniSections& sections)
{
    CFile file(path, CFile::kWriteOnly | CFile::kCreate | CFile::kTruncate);
    CStringUtf8 text;
    for (const auto& [name, entries] : sections) {
        if (entries.empty())
            continue;
        text += "[";
        text += name;
        text += "]\n";
        for (const auto& [key, value] : entries) {
            text += key;
            text += "=";
            text += value;
            text += "\n";
        }
    }
    file.write(text.c_str(), text.length());
    file.close();
}

} // namespace Poker::cc
