#pragma once
// Display texts by text key, read from a "strings.txt" file of `key:=text` lines.
//
// File form: UTF-8, one entry per line; the key is everything before the first ":=", the text
// everything after it (nothing is trimmed; a line without ":=" is a key with an empty text).
// Texts are unescaped ("\=", "\\", "\n", "\r", "\t", "\v"; a backslash before any other ASCII
// character gives that character; a trailing backslash is dropped). The first entry of a key
// counts. There is no comment syntax. A leading byte-order mark is removed.
//
// Lookups take a qualifier (the language code, empty for English): "<key>.<qualifier>" is
// preferred over the bare key, and a missing key yields the key itself.
//
// Any thread: every operation holds the bundle's own recursive mutex; the loaders read the
// file and write their INFO records without it.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker {

class CStringBundle : private orv::base::NoCopy
{
public:
    using TKeyText = std::pair<orv::base::CStringUtf8, orv::base::CStringUtf8>;

    CStringBundle();
    ~CStringBundle();

    // Replaces the content with the entries of the file. A line with bad UTF-8 or a bad escape
    // is logged at ERROR and skipped; a duplicate key is logged at WARN and ignored. A file
    // that cannot be opened is logged at ERROR and raises EOSError; the bundle is then empty.
    void loadFromFile(const orv::base::CStringUtf8& path);

    // Replaces the content with (key, text) pairs, unescaping each text as a file line's.
    void loadFromKeyTexts(const std::vector<TKeyText>& entries);
    // The same from translation records (anything with `key` and `text` texts, such as the
    // protocol's CTranslation).
    template <typename TTranslation>
    void loadFromTranslations(const std::vector<TTranslation>& translations)
    {
        std::vector<TKeyText> entries;
        entries.reserve(translations.size());
        for (const TTranslation& translation : translations) {
            entries.emplace_back(translation.key, translation.text);
        }
        loadFromKeyTexts(entries);
    }

    // The text of "<key>.<qualifier>" when the qualifier is not empty and that is stored, else
    // the text of the key, else the key itself.
    orv::base::CStringUtf8 getString(const orv::base::CStringUtf8& key,
                                     const orv::base::CStringUtf8& qualifier) const;
    bool hasString(const orv::base::CStringUtf8& key,
                   const orv::base::CStringUtf8& qualifier) const;
    // getString and hasString in one lookup: the stored text into `text` and true, or false
    // with `text` untouched.
    bool findString(const orv::base::CStringUtf8& key, const orv::base::CStringUtf8& qualifier,
                    orv::base::CStringUtf8& text) const;

    // Stores the text as it is (no unescaping), replacing a stored one.
    void setString(const orv::base::CStringUtf8& key, const orv::base::CStringUtf8& text);
    void removeString(const orv::base::CStringUtf8& key);
    void clear();
    std::size_t size() const;

    // Every (key, text) pair in the order in which the keys were first added.
    void getKeyTexts(std::vector<TKeyText>& entries) const;
    template <typename TTranslation>
    void getTranslations(std::vector<TTranslation>& translations) const
    {
        std::vector<TKeyText> entries;
        getKeyTexts(entries);
        translations.clear();
        translations.reserve(entries.size());
        for (TKeyText& entry : entries) {
            TTranslation translation;
            translation.key = std::move(entry.first);
            translation.text = std::move(entry.second);
            translations.push_back(std::move(translation));
        }
    }

    // CRC-32 of every key's bytes followed by its text's bytes, in key order; 0 when empty.
    // Cached until the next change.
    std::uint32_t checksum() const;
    // One "key:=escaped text" line per entry, in key order. Cached until the next change.
    orv::base::CStringUtf8 toText() const;

private:
    struct STextHash
    {
        std::size_t operator()(const orv::base::CStringUtf8& text) const noexcept
        {
            return std::hash<std::string_view>()(text.view());
        }
    };

    void clearLocked() noexcept;
    void invalidateCachesLocked() noexcept;
    // Adds one entry unless the key is stored already; throws an encoding error on a bad
    // escape before anything is stored.
    void addEntryLocked(const orv::base::CStringUtf8& key, const orv::base::CStringUtf8& rawText);
    void parseLineLocked(std::string_view line);

    mutable orv::base::system::CMutex m_mutex;
    std::unordered_map<orv::base::CStringUtf8, orv::base::CStringUtf8, STextHash> m_texts;
    std::vector<orv::base::CStringUtf8> m_keys;
    mutable bool m_checksumValid = false;
    mutable std::uint32_t m_checksumValue = 0;
    mutable orv::base::CStringUtf8 m_textForm;
};

} // namespace Poker
