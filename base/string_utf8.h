#pragma once
// The program's text type: UTF-8 bytes followed by a NUL byte. Texts of up to 19 bytes
// live inside the object; longer ones in one heap block owned by the string. Text that
// enters from outside (constructors, assign, single characters, code points) is checked;
// raw appends of C strings, other strings and byte ranges copy bytes unchecked, so their
// callers pass valid UTF-8.
//
// No internal locking: a string is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orv::base {

class CStringUtf8
{
public:
    // Size of the inline buffer, the NUL included: texts of up to 19 bytes stay inline.
    static constexpr std::size_t kInlineCapacity = 20;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Position of the first byte of a character. Advancing never passes the NUL and always
    // moves by at least one byte, so iteration ends even over bytes that cannot start a
    // sequence; dereferencing decodes the character (and throws on such a byte).
    class iterator
    {
    public:
        iterator() noexcept = default;
        explicit iterator(const char* position) noexcept : m_pos(position) {}

        std::uint32_t operator*() const { return CStringUtf8::decodeChar(m_pos); }
        iterator& operator++() noexcept;
        iterator operator++(int) noexcept
        {
            iterator old = *this;
            ++*this;
            return old;
        }
        const char* ptr() const noexcept { return m_pos; }

        friend bool operator==(iterator a, iterator b) noexcept { return a.m_pos == b.m_pos; }
        friend bool operator!=(iterator a, iterator b) noexcept { return a.m_pos != b.m_pos; }
        friend bool operator<(iterator a, iterator b) noexcept { return a.m_pos < b.m_pos; }
        friend bool operator<=(iterator a, iterator b) noexcept { return a.m_pos <= b.m_pos; }
        friend bool operator>(iterator a, iterator b) noexcept { return a.m_pos > b.m_pos; }
        friend bool operator>=(iterator a, iterator b) noexcept { return a.m_pos >= b.m_pos; }

    private:
        const char* m_pos = nullptr;
    };
    using const_iterator = iterator;

    // --- Construction and assignment ------------------------------------------------------

    CStringUtf8() noexcept;
    // Empty text with room for `reserve` bytes (NUL included): inline up to 20, else a
    // zeroed heap block of exactly that size. Builders use 256.
    explicit CStringUtf8(std::size_t reserve);
    // NUL-terminated UTF-8, checked; null gives the empty text.
    CStringUtf8(const char* utf8);
    CStringUtf8(const unsigned char* utf8);
    // Exactly `count` bytes, checked; a NUL among them stays part of the text.
    CStringUtf8(const char* utf8, std::size_t count);
    // `count` bytes starting at base + offset, checked.
    CStringUtf8(const char* base, std::size_t offset, std::size_t count);
    // Bytes from start up to end, stopping early at a NUL, checked; start > end throws
    // EInvalidArgument.
    CStringUtf8(const char* startUtf8, const char* endUtf8);
    // Same as the counted form.
    explicit CStringUtf8(std::string_view utf8);
    // NUL-terminated UTF-16 (surrogate pairs); null gives the empty text.
    CStringUtf8(const unsigned short* ucs2);
    // NUL-terminated UCS-4 (the platform's wide character); null gives the empty text.
    CStringUtf8(const wchar_t* ucs4);

    CStringUtf8(const CStringUtf8& other);
    // The source is left an empty (inline) text, safe to use further.
    CStringUtf8(CStringUtf8&& other) noexcept;
    ~CStringUtf8();

    CStringUtf8& operator=(const CStringUtf8& other);
    CStringUtf8& operator=(CStringUtf8&& other) noexcept;
    CStringUtf8& operator=(const char* utf8) { return assign(utf8); }
    CStringUtf8& operator=(const wchar_t* ucs4);

    // Checked copy of a NUL-terminated text; reuses the buffer when it is large enough.
    CStringUtf8& assign(const char* utf8);
    void swap(CStringUtf8& other) noexcept;

    // Empties the string with a zeroed buffer of at least `size` bytes.
    void reset(std::size_t size);
    // Grows the buffer to exactly `size` bytes when it is smaller; otherwise nothing.
    void reserve(std::size_t size);
    // Room for `count` more bytes by the growth rule of appends.
    void reserveForAppend(std::size_t count);
    // Empties the text; the buffer stays.
    void clear() noexcept;

    // --- Reading and measuring ------------------------------------------------------------

    const char* c_str() const noexcept { return m_begin; }
    std::size_t length() const noexcept { return static_cast<std::size_t>(m_end - m_begin); }
    std::size_t size() const noexcept { return length(); }
    bool isEmpty() const noexcept { return m_begin == m_end; }
    // Buffer size in bytes, the NUL included.
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(m_capEnd - m_begin); }
    bool isInline() const noexcept { return m_begin == m_inline; }
    // Characters up to the first NUL byte, counted by lead bytes.
    std::size_t charCount() const noexcept;
    // Every byte is 1..127.
    bool isAscii() const noexcept;
    // Self-check: positions ordered, NUL at end, no NUL inside, valid sequences.
    bool isValid() const noexcept;

    std::string_view view() const noexcept { return std::string_view(m_begin, length()); }
    operator std::string_view() const noexcept { return view(); }

    iterator begin() const noexcept { return iterator(m_begin); }
    iterator end() const noexcept { return iterator(m_end); }

    // --- Appending (grows by doubling from 20) --------------------------------------------

    CStringUtf8& operator+=(const char* utf8);                     // unchecked
    CStringUtf8& operator+=(const CStringUtf8& other);             // unchecked
    CStringUtf8& append(const char* start, const char* end);       // unchecked byte range
    CStringUtf8& appendBytes(const char* data, std::size_t count); // unchecked
    // One 7-bit character; anything outside 1..127 throws EAnsiEncodingException.
    CStringUtf8& operator+=(char ascii);
    CStringUtf8& appendCodePoint(std::uint32_t codePoint);
    // The one sequence that starts at `utf8`, its length from the lead byte.
    CStringUtf8& appendChar(const char* utf8);
    CStringUtf8& operator+=(const unsigned short* ucs2);
    CStringUtf8& operator+=(const wchar_t* ucs4);

    // --- Searching and slicing (positions are iterators, counts are characters) -----------

    // First occurrence at or after `from`; end() when absent and for an empty needle.
    iterator find(const CStringUtf8& needle, iterator from) const;
    iterator find(const CStringUtf8& needle) const { return find(needle, begin()); }
    iterator find(std::uint32_t codePoint, iterator from) const;
    iterator find(std::uint32_t codePoint) const { return find(codePoint, begin()); }
    bool startsWith(const CStringUtf8& prefix) const noexcept;
    bool startsWith(const char* prefix) const noexcept;
    bool endsWith(const CStringUtf8& suffix) const noexcept;
    bool endsWith(const char* suffix) const noexcept;
    // Skips `pos` characters (stopping at end), then takes up to `count` characters.
    CStringUtf8 mid(std::size_t pos, std::size_t count = npos) const;
    CStringUtf8 mid(iterator from, std::size_t count = npos) const;
    CStringUtf8 subString(iterator from, iterator to) const;
    // The last `count` characters; the whole text when it has no more.
    CStringUtf8 right(std::size_t count) const;
    // Pieces between separators; a trailing separator adds no empty piece.
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const;
    CStringUtf8 replaced(std::uint32_t from, std::uint32_t to) const;
    // Replaces the whole text by `count` copies of `codePoint`.
    CStringUtf8& fill(std::uint32_t codePoint, std::size_t count);
    // Without leading and trailing characters of the isSpace set.
    CStringUtf8 trimmed() const;
    // ASCII letters only; every other code point is unchanged.
    CStringUtf8 toLower() const;
    CStringUtf8 toUpper() const;

    // --- Encoding helpers -----------------------------------------------------------------

    // Length of the sequence that `lead` starts (1..6), or 0 when it cannot start one.
    static std::size_t sequenceLength(unsigned char lead) noexcept;
    // A complete valid sequence starts at `utf8`.
    static bool isValidChar(const char* utf8) noexcept;
    static bool isValidUtf8(const char* utf8) noexcept;
    // The run is valid and ends exactly at a sequence boundary.
    static bool isValidUtf8(const char* utf8, std::size_t count) noexcept;
    static std::uint32_t decodeChar(const char* utf8);
    // Bytes that `codePoint` needs (1..6); 0x80000000 or more throws EUcs4EncodingException.
    static std::size_t utf8Length(std::uint32_t codePoint);
    // Writes the sequence (up to 6 bytes) and returns its length.
    static std::size_t encodeChar(std::uint32_t codePoint, char* out);
    static std::uint32_t decodeUcs2Char(const unsigned short* ucs2);
    static bool isValidUcs2Char(const unsigned short* ucs2) noexcept;
    // 9, 10, 11, 13 and 32 (form feed is not white space here).
    static bool isSpace(std::uint32_t codePoint) noexcept;

    // ======================================================================================
    // Conversions and formatting: string_conversions.cpp
    // ======================================================================================

    // C library conversion in `base`; EConversionException on bad format or overflow.
    std::int32_t toInt32(int base = 10) const;
    std::int64_t toInt64(int base = 10) const;
    std::uint32_t toUInt32(int base = 10) const;
    std::uint64_t toUInt64(int base = 10) const;
    double toFloat() const;

    // Digits 0-9A-Z in radix 2..36, else EInvalidArgument.
    static CStringUtf8 fromInt(std::int32_t value, int radix = 10);
    static CStringUtf8 fromUInt(std::uint32_t value, int radix = 10);
    static CStringUtf8 fromInt64(std::int64_t value, int radix = 10);
    static CStringUtf8 fromUInt64(std::uint64_t value, int radix = 10);
    // "%0.13g", independent of the locale.
    static CStringUtf8 fromDouble(double value);
    // "%0.*g" with the precision, "%g" when it is negative.
    static CStringUtf8 fromDouble(double value, int precision);

    // Appends `text` with the XML entities of xmlEscaped.
    CStringUtf8& appendXmlEscaped(const char* text);
    // Copy in which every "%1" is replaced by `value`; any other character after "%" is kept
    // without the "%" ("%%1" gives "%1", "%2" gives "2") and a final "%" is dropped.
    CStringUtf8 arg(const CStringUtf8& value) const;
    // The same with every "%2" replaced by `second`.
    CStringUtf8 arg(const CStringUtf8& first, const CStringUtf8& second) const;
    // High word: CRC-32 of the first half; low word: CRC-32 of the whole text.
    std::uint64_t hash() const noexcept;
    CStringUtf8 xmlEscaped() const;

    // One-byte characters receive the bytes; other sizes are converted where supported,
    // else EConversionException.
    template <typename CharType = char> std::basic_string<CharType> toStdString() const;

    // Date-time texts "YYYY-MM-DD hh:mm:ss" (UTC).
    static CStringUtf8 initNullDateTime();
    static CStringUtf8 nowTimestamp();
    // a minus b in whole seconds times 1000.
    static std::int64_t timeDiffMs(const CStringUtf8& a, const CStringUtf8& b);
    void addMilliseconds(std::int64_t ms);
    void subtractMilliseconds(std::int64_t ms);

private:
    std::u16string toUtf16String() const;
    std::u32string toUtf32String() const;
    [[noreturn]] static void throwUnsupportedCharSize();

public:
    // ======================================================================================
    // End of conversions and formatting
    // ======================================================================================

private:
    // Takes a new heap block as the (empty) buffer, freeing the old one.
    void adoptBuffer(char* buffer, std::size_t size) noexcept;
    // A buffer of at least `size` bytes for a text that replaces the current one: the
    // current buffer when large enough, else inline or an exact heap block.
    void prepareExact(std::size_t size);
    // Unchecked append; `data` may point into this string's own buffer.
    void appendRaw(const char* data, std::size_t count);
    // Replaces the text by bytes that passed the checks already.
    void setFromChecked(const char* data, std::size_t count);
    void initEmptyInline() noexcept;
    void releaseHeap() noexcept;
    void takeFrom(CStringUtf8& other) noexcept;

    char* m_begin;
    char* m_end;
    char* m_capEnd;
    char m_inline[kInlineCapacity];
};

// Byte comparison of the NUL-terminated texts, as strcmp.
bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator==(const CStringUtf8& a, const char* b) noexcept;
bool operator==(const char* a, const CStringUtf8& b) noexcept;
bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator!=(const CStringUtf8& a, const char* b) noexcept;
bool operator!=(const char* a, const CStringUtf8& b) noexcept;
bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator<=(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator>(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator>=(const CStringUtf8& a, const CStringUtf8& b) noexcept;

// Exact copy of the left side with the right side appended.
CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b);
CStringUtf8 operator+(const CStringUtf8& a, const char* b);
CStringUtf8 operator+(CStringUtf8&& a, const CStringUtf8& b);
CStringUtf8 operator+(CStringUtf8&& a, const char* b);

// Writes the bytes (for test output and diagnostics).
std::ostream& operator<<(std::ostream& out, const CStringUtf8& text);

inline void swap(CStringUtf8& a, CStringUtf8& b) noexcept
{
    a.swap(b);
}

// The library's shared constant texts, usable before main (function-local statics).
const CStringUtf8& emptyText() noexcept;
const CStringUtf8& lineFeedText() noexcept;

// ------------------------------------------------------------------------------------------
// Conversions and formatting: string_conversions.cpp (inline parts)
// ------------------------------------------------------------------------------------------

template <typename CharType> std::basic_string<CharType> CStringUtf8::toStdString() const
{
    if constexpr (sizeof(CharType) == 1) {
        return std::basic_string<CharType>(reinterpret_cast<const CharType*>(c_str()), length());
    } else if constexpr (sizeof(CharType) == 2) {
        const std::u16string units = toUtf16String();
        return std::basic_string<CharType>(units.begin(), units.end());
    } else if constexpr (sizeof(CharType) == 4) {
        const std::u32string units = toUtf32String();
        return std::basic_string<CharType>(units.begin(), units.end());
    } else {
        throwUnsupportedCharSize();
    }
}

// ------------------------------------------------------------------------------------------
// End of conversions and formatting (inline parts)
// ------------------------------------------------------------------------------------------

} // namespace orv::base

namespace std {
// Same value as CStringUtf8::hash.
template <> struct hash<orv::base::CStringUtf8>
{
    size_t operator()(const orv::base::CStringUtf8& text) const noexcept
    {
        return static_cast<size_t>(text.hash());
    }
};
} // namespace std
