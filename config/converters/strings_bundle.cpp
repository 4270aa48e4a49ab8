#include "config/converters/strings_bundle.h"

#include "base/crc32.h"
#include "base/exceptions.h"
#include "base/file.h"
#include "base/logging/logger.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;
namespace logging = orv::base::logging;

namespace {

orv::base::logging::CLogger gStringBundleLogger("Poker.Config.CStringBundle");

constexpr std::string_view kStringBundleSeparator = ":=";

// Byte-order marks removed from the first line. Only the UTF-8 one can survive the line
// reading of a file (it drops 0xFE, 0xFF and ends lines at NUL), but all are recognised.
constexpr std::string_view kStringBundleByteOrderMarks[] = {
    std::string_view("\xEF\xBB\xBF", 3),
    std::string_view("\x00\x00\xFE\xFF", 4),
    std::string_view("\xFF\xFE", 2),
    std::string_view("\xFE\xFF", 2),
};

std::string_view stringBundleWithoutByteOrderMark(std::string_view line)
{
    for (const std::string_view mark : kStringBundleByteOrderMarks) {
        if (line.substr(0, mark.size()) == mark) {
            return line.substr(mark.size());
        }
    }
    return line;
}

// The text of a file entry. A backslash before a byte outside 7-bit ASCII throws
// EAnsiEncodingException.
CStringUtf8 stringBundleUnescaped(const CStringUtf8& raw)
{
    CStringUtf8 text(raw.length() + 1);
    const char* p = raw.c_str();
    const char* const end = p + raw.length();
    while (p < end) {
        const char* const backslash = std::find(p, end, '\\');
        text.append(p, backslash);
        if (backslash == end) {
            break;
        }
        p = backslash + 1;
        if (p == end) {
            break; // a trailing backslash is dropped
        }
        const unsigned char escaped = static_cast<unsigned char>(*p++);
        switch (escaped) {
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'v':
            text += '\v';
            break;
        default:
            // "\=", "\\" and any other character: the character itself. Only 7-bit characters
            // may follow a backslash; the append refuses the rest.
            text += static_cast<char>(escaped);
            break;
        }
    }
    return text;
}

// A copy of a line for the log: the line may hold bytes that are not UTF-8, which the log must
// not receive; each such byte is shown as "?".
CStringUtf8 stringBundleLoggableLine(std::string_view line)
{
    CStringUtf8 text(line.size() + 1);
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
        const std::size_t length = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
        if (length != 0 && length <= static_cast<std::size_t>(end - p) &&
            CStringUtf8::isValidUtf8(p, length)) {
            text.appendBytes(p, length);
            p += length;
        } else {
            text += '?';
            ++p;
        }
    }
    return text;
}

void stringBundleAppendEscaped(CStringUtf8& out, const CStringUtf8& text)
{
    const char* p = text.c_str();
    const char* const end = p + text.length();
    const char* run = p;
    for (; p < end; ++p) {
        const char* escape = nullptr;
        switch (*p) {
        case '\t':
            escape = "\\t";
            break;
        case '\n':
        case '\r':
            escape = "\\n";
            break;
        case '\v':
            escape = "\\v";
            break;
        case '=':
            escape = "\\=";
            break;
        case '\\':
            escape = "\\\\";
            break;
        default:
            continue;
        }
        out.append(run, p);
        out += escape;
        run = p + 1;
    }
    out.append(run, end);
}

} // namespace

CStringBundle::CStringBundle() = default;

CStringBundle::~CStringBundle() = default;

void CStringBundle::loadFromFile(const CStringUtf8& path)
{
    ORV_LOG(gStringBundleLogger, logging::INFO, "Loading strings bundle from: ", path);
    clear();

    std::vector<CStringUtf8> lines;
    try {
        orv::base::system::CFile file(path, orv::base::system::CFile::kRead);
        file.readLines(lines);
    } catch (const orv::base::EException& e) {
        ORV_LOG(gStringBundleLogger, logging::ERROR, "Cannot read strings bundle: ", e.message());
        throw;
    }

    if (!lines.empty()) {
        CMutexLocker lock(m_mutex);
        clearLocked();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The line reader copies the bytes of a sequence unchecked, so a line may hold
            // bad UTF-8 here; building the key and the text checks it.
            std::string_view line = lines[i].view();
            if (i == 0) {
                line = stringBundleWithoutByteOrderMark(line);
            }
            try {
                parseLineLocked(line);
            } catch (const orv::base::EEncodingException&) {
                ORV_LOG(gStringBundleLogger, logging::ERROR, "Encoding error at line ",
                        CStringUtf8::fromUInt64(i), ": \"",
                        stringBundleLoggableLine(lines[i].view()), "\"");
            }
        }
    }
    ORV_LOG(gStringBundleLogger, logging::INFO, "Loaded strings bundle from: ", path);
}

void CStringBundle::loadFromKeyTexts(const std::vector<TKeyText>& entries)
{
    ORV_LOG(gStringBundleLogger, logging::INFO, "Loading strings bundle from vector");
    {
        CMutexLocker lock(m_mutex);
        clearLocked();
        for (const TKeyText& entry : entries) {
            try {
                addEntryLocked(entry.first, entry.second);
            } catch (const orv::base::EEncodingException&) {
                ORV_LOG(gStringBundleLogger, logging::ERROR, "Encoding error at ", entry.first,
                        ": \"", entry.second, "\"");
            }
        }
    }
    ORV_LOG(gStringBundleLogger, logging::INFO, "Loaded strings bundle from vector");
}

void CStringBundle::parseLineLocked(std::string_view line)
{
    if (line.empty()) {
        return;
    }
    const std::size_t separator = line.find(kStringBundleSeparator);
    if (separator == std::string_view::npos) {
        addEntryLocked(CStringUtf8(line), CStringUtf8());
        return;
    }
    const CStringUtf8 key(line.substr(0, separator));
    const CStringUtf8 text(line.substr(separator + kStringBundleSeparator.size()));
    addEntryLocked(key, text);
}

void CStringBundle::addEntryLocked(const CStringUtf8& key, const CStringUtf8& rawText)
{
    if (m_texts.find(key) != m_texts.end()) {
        ORV_LOG(gStringBundleLogger, logging::WARN,
                "Duplicate key in Strings bundle found; ignored: ", key);
        return;
    }
    CStringUtf8 text = stringBundleUnescaped(rawText);
    m_texts.emplace(key, std::move(text));
    m_keys.push_back(key);
    invalidateCachesLocked();
}

CStringUtf8 CStringBundle::getString(const CStringUtf8& key, const CStringUtf8& qualifier) const
{
    CMutexLocker lock(m_mutex);
    if (!qualifier.isEmpty()) {
        CStringUtf8 qualified(key.length() + qualifier.length() + 2);
        qualified += key;
        qualified += '.';
        qualified += qualifier;
        const auto it = m_texts.find(qualified);
        if (it != m_texts.end()) {
            return it->second;
        }
    }
    const auto it = m_texts.find(key);
    return it != m_texts.end() ? it->second : key;
}

bool CStringBundle::hasString(const CStringUtf8& key, const CStringUtf8& qualifier) const
{
    CMutexLocker lock(m_mutex);
    if (!qualifier.isEmpty()) {
        CStringUtf8 qualified(key.length() + qualifier.length() + 2);
        qualified += key;
        qualified += '.';
        qualified += qualifier;
        if (m_texts.find(qualified) != m_texts.end()) {
            return true;
        }
    }
    return m_texts.find(key) != m_texts.end();
}

bool CStringBundle::findString(const CStringUtf8& key, const CStringUtf8& qualifier,
                               CStringUtf8& text) const
{
    CMutexLocker lock(m_mutex);
    if (!qualifier.isEmpty()) {
        // The hottest lookup of the windows' texts: the qualified key is built in a buffer that
        // keeps its room between calls instead of a new allocation each time.
        thread_local CStringUtf8 qualified;
        qualified.clear();
        qualified += key;
        qualified += '.';
        qualified += qualifier;
        const auto it = m_texts.find(qualified);
        if (it != m_texts.end()) {
            text = it->second;
            return true;
        }
    }
    const auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        return false;
    }
    text = it->second;
    return true;
}

void CStringBundle::setString(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexLocker lock(m_mutex);
    const auto inserted = m_texts.insert_or_assign(key, text);
    if (inserted.second) {
        m_keys.push_back(key);
    }
    invalidateCachesLocked();
}

void CStringBundle::removeString(const CStringUtf8& key)
{
    CMutexLocker lock(m_mutex);
    if (m_texts.erase(key) != 0) {
        m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    }
    invalidateCachesLocked();
}

void CStringBundle::clear()
{
    CMutexLocker lock(m_mutex);
    clearLocked();
}

std::size_t CStringBundle::size() const
{
    CMutexLocker lock(m_mutex);
    return m_keys.size();
}

void CStringBundle::clearLocked() noexcept
{
    m_texts.clear();
    m_keys.clear();
    invalidateCachesLocked();
}

void CStringBundle::invalidateCachesLocked() noexcept
{
    m_checksumValid = false;
    m_textForm.clear();
}

void CStringBundle::getKeyTexts(std::vector<TKeyText>& entries) const
{
    CMutexLocker lock(m_mutex);
    entries.clear();
    entries.reserve(m_keys.size());
    for (const CStringUtf8& key : m_keys) {
        entries.emplace_back(key, m_texts.at(key));
    }
}

std::uint32_t CStringBundle::checksum() const
{
    CMutexLocker lock(m_mutex);
    if (!m_checksumValid) {
        std::uint32_t state = orv::base::kCrc32InitialState;
        for (const CStringUtf8& key : m_keys) {
            const auto it = m_texts.find(key);
            if (it == m_texts.end()) {
                continue;
            }
            orv::base::crc32Update(state, key.c_str(), key.length());
            orv::base::crc32Update(state, it->second.c_str(), it->second.length());
        }
        m_checksumValue = orv::base::crc32Final(state);
        m_checksumValid = true;
    }
    return m_checksumValue;
}

CStringUtf8 CStringBundle::toText() const
{
    CMutexLocker lock(m_mutex);
    if (m_textForm.isEmpty()) {
        CStringUtf8 text(256);
        for (const CStringUtf8& key : m_keys) {
            text += key;
            text += ":=";
            stringBundleAppendEscaped(text, m_texts.at(key));
            text += '\n';
        }
        m_textForm = std::move(text);
    }
    return m_textForm;
}

} // namespace Poker
