#include "base/string_utf8.h"

#include "base/exceptions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>

namespace orv::base {

namespace {

// Sequence length by lead byte; 0 for bytes that cannot start a sequence.
constexpr std::array<std::uint8_t, 256> makeUtf8LeadTable()
{
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::uint8_t len = 0;
        if (b < 0x80)
            len = 1;
        else if (b < 0xC0)
            len = 0;
        else if (b < 0xE0)
            len = 2;
        else if (b < 0xF0)
            len = 3;
        else if (b < 0xF8)
            len = 4;
        else if (b < 0xFC)
            len = 5;
        else if (b < 0xFE)
            len = 6;
        table[static_cast<std::size_t>(b)] = len;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kUtf8LeadTable = makeUtf8LeadTable();

// Payload bits of the lead byte by sequence length.
constexpr std::uint8_t kUtf8LeadMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};

inline std::size_t utf8SeqLen(char c) noexcept
{
    return kUtf8LeadTable[static_cast<unsigned char>(c)];
}

inline bool utf8IsCont(char c) noexcept
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline bool utf8IsAsciiNonNul(char c) noexcept
{
    return static_cast<unsigned char>(static_cast<unsigned char>(c) - 1) < 0x7F;
}

// The position after the character at p: the lead byte and as many of its continuation
// bytes as are actually there. Always at least one byte, never beyond a NUL that follows.
inline const char* utf8Next(const char* p) noexcept
{
    const std::size_t len = utf8SeqLen(*p);
    ++p;
    for (std::size_t i = 1; i < len && utf8IsCont(*p); ++i)
        ++p;
    return p;
}

// Checks a NUL-terminated text and returns its length in bytes.
std::size_t utf8CheckTerminated(const char* p)
{
    const char* const start = p;
    for (;;) {
        while (utf8IsAsciiNonNul(*p))
            ++p;
        if (*p == '\0')
            return static_cast<std::size_t>(p - start);
        const std::size_t len = utf8SeqLen(*p);
        if (len == 0)
            throw EUtf8EncodingException();
        // A NUL is no continuation byte, so nothing past the terminator is read.
        for (std::size_t i = 1; i < len; ++i) {
            if (!utf8IsCont(p[i]))
                throw EUtf8EncodingException();
        }
        p += len;
    }
}

// Checks exactly `count` bytes: NUL is an ordinary one-byte character, and a sequence may
// not run past the last byte (decided from the lead byte, before reading further).
bool utf8ValidCounted(const char* p, std::size_t count) noexcept
{
    const char* const end = p + count;
    while (p != end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        const std::size_t len = utf8SeqLen(*p);
        if (len == 0 || len > static_cast<std::size_t>(end - p))
            return false;
        for (std::size_t i = 1; i < len; ++i) {
            if (!utf8IsCont(p[i]))
                return false;
        }
        p += len;
    }
    return true;
}

// Checks the bytes from start up to end or a NUL, whichever comes first; returns the
// number of bytes taken.
std::size_t utf8CheckRange(const char* start, const char* end)
{
    const char* p = start;
    while (p != end && *p != '\0') {
        const std::size_t len = utf8SeqLen(*p);
        if (len == 0 || len > static_cast<std::size_t>(end - p))
            throw EUtf8EncodingException();
        for (std::size_t i = 1; i < len; ++i) {
            if (!utf8IsCont(p[i]))
                throw EUtf8EncodingException();
        }
        p += len;
    }
    return static_cast<std::size_t>(p - start);
}

// The code point at p, or `invalid` when no complete sequence starts there (such bytes
// only enter through unchecked appends; searching treats them as matching only themselves).
inline std::uint32_t utf8DecodeOr(const char* p, std::uint32_t invalid) noexcept
{
    return CStringUtf8::isValidChar(p) ? CStringUtf8::decodeChar(p) : invalid;
}

// When a match of the needle's code points starts at h, the end of the match; else null.
const char* utf8MatchAt(const char* h, const char* hEnd, const char* n, const char* nEnd)
{
    while (n != nEnd) {
        if (h == hEnd)
            return nullptr;
        if (static_cast<unsigned char>(*h) < 0x80 && static_cast<unsigned char>(*n) < 0x80) {
            if (*h != *n)
                return nullptr;
            ++h;
            ++n;
            continue;
        }
        const char* hNext = utf8Next(h);
        const char* nNext = utf8Next(n);
        // Equal bytes are equal characters; different bytes may still be one code point in
        // an overlong form, which the check accepts.
        const bool sameBytes =
            hNext - h == nNext - n && std::memcmp(h, n, static_cast<std::size_t>(hNext - h)) == 0;
        if (!sameBytes && utf8DecodeOr(h, 0xFFFFFFFFu) != utf8DecodeOr(n, 0xFFFFFFFEu))
            return nullptr;
        h = hNext;
        n = nNext;
    }
    return h;
}

const char* utf8Find(const char* from, const char* end, const char* n, const char* nEnd,
                     const char** matchEnd)
{
    for (const char* h = from; h != end; h = utf8Next(h)) {
        if (const char* e = utf8MatchAt(h, end, n, nEnd)) {
            if (matchEnd != nullptr)
                *matchEnd = e;
            return h;
        }
    }
    return end;
}

void utf8ThrowTooLong()
{
    throw std::bad_alloc();
}

} // namespace

// --- iterator -------------------------------------------------------------------------------

CStringUtf8::iterator& CStringUtf8::iterator::operator++() noexcept
{
    m_pos = utf8Next(m_pos);
    return *this;
}

// --- buffer management ----------------------------------------------------------------------

void CStringUtf8::initEmptyInline() noexcept
{
    m_inline[0] = '\0';
    m_begin = m_inline;
    m_end = m_inline;
    m_capEnd = m_inline + kInlineCapacity;
}

void CStringUtf8::releaseHeap() noexcept
{
    if (m_begin != m_inline)
        delete[] m_begin;
}

void CStringUtf8::adoptBuffer(char* buffer, std::size_t size) noexcept
{
    releaseHeap();
    m_begin = buffer;
    m_end = buffer;
    m_capEnd = buffer + size;
}

// A buffer of at least `size` bytes for a text that replaces the current one: the current
// buffer when it is large enough, else an exact heap block (or the inline buffer). The old
// text is gone afterwards; on allocation failure nothing changed.
void CStringUtf8::prepareExact(std::size_t size)
{
    if (capacity() >= size) {
        m_end = m_begin;
        return;
    }
    if (size <= kInlineCapacity) {
        releaseHeap();
        initEmptyInline();
        return;
    }
    adoptBuffer(new char[size], size);
}

// Replaces the text by `count` bytes that passed the checks already.
void CStringUtf8::setFromChecked(const char* data, std::size_t count)
{
    if (count == npos)
        utf8ThrowTooLong();
    prepareExact(count + 1);
    if (count != 0)
        std::memmove(m_begin, data, count);
    m_end = m_begin + count;
    *m_end = '\0';
}

void CStringUtf8::appendRaw(const char* data, std::size_t count)
{
    if (count == 0)
        return;
    // The data may lie inside this string's own buffer, which growing would free.
    if (data >= m_begin && data < m_capEnd && count > capacity() - length() - 1) {
        const std::size_t offset = static_cast<std::size_t>(data - m_begin);
        reserveForAppend(count);
        data = m_begin + offset;
    } else {
        reserveForAppend(count);
    }
    std::memmove(m_end, data, count);
    m_end += count;
    *m_end = '\0';
}

// --- construction and assignment ------------------------------------------------------------

CStringUtf8::CStringUtf8() noexcept
{
    initEmptyInline();
}

CStringUtf8::CStringUtf8(std::size_t reserve)
{
    initEmptyInline();
    if (reserve > kInlineCapacity)
        adoptBuffer(new char[reserve](), reserve);
}

CStringUtf8::CStringUtf8(const char* utf8)
{
    initEmptyInline();
    if (utf8 != nullptr)
        setFromChecked(utf8, utf8CheckTerminated(utf8));
}

CStringUtf8::CStringUtf8(const unsigned char* utf8)
    : CStringUtf8(reinterpret_cast<const char*>(utf8))
{}

CStringUtf8::CStringUtf8(const char* utf8, std::size_t count)
{
    initEmptyInline();
    if (count == 0)
        return;
    if (utf8 == nullptr)
        throw EInvalidArgument("CStringUtf8: null text with a non-zero length");
    if (!utf8ValidCounted(utf8, count))
        throw EUtf8EncodingException();
    setFromChecked(utf8, count);
}

CStringUtf8::CStringUtf8(const char* base, std::size_t offset, std::size_t count)
    : CStringUtf8(count == 0 ? nullptr : base + offset, count)
{}

CStringUtf8::CStringUtf8(const char* startUtf8, const char* endUtf8)
{
    initEmptyInline();
    if (std::less<const char*>()(endUtf8, startUtf8))
        throw EInvalidArgument("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    if (startUtf8 == nullptr || startUtf8 == endUtf8)
        return;
    setFromChecked(startUtf8, utf8CheckRange(startUtf8, endUtf8));
}

CStringUtf8::CStringUtf8(std::string_view utf8) : CStringUtf8(utf8.data(), utf8.size()) {}

CStringUtf8::CStringUtf8(const unsigned short* ucs2)
{
    initEmptyInline();
    if (ucs2 != nullptr)
        *this += ucs2;
}

CStringUtf8::CStringUtf8(const wchar_t* ucs4)
{
    initEmptyInline();
    if (ucs4 != nullptr)
        *this += ucs4;
}

CStringUtf8::CStringUtf8(const CStringUtf8& other)
{
    initEmptyInline();
    setFromChecked(other.m_begin, other.length());
}

CStringUtf8::CStringUtf8(CStringUtf8&& other) noexcept
{
    takeFrom(other);
}

// Leaves `other` empty. The inline buffer cannot change hands, so a short text is copied;
// a heap buffer moves. The caller has released this string's own buffer.
void CStringUtf8::takeFrom(CStringUtf8& other) noexcept
{
    if (other.m_begin == other.m_inline) {
        const std::size_t len = other.length();
        std::memcpy(m_inline, other.m_inline, len + 1);
        m_begin = m_inline;
        m_end = m_inline + len;
        m_capEnd = m_inline + kInlineCapacity;
    } else {
        m_begin = other.m_begin;
        m_end = other.m_end;
        m_capEnd = other.m_capEnd;
    }
    other.initEmptyInline();
}

CStringUtf8::~CStringUtf8()
{
    releaseHeap();
}

CStringUtf8& CStringUtf8::operator=(const CStringUtf8& other)
{
    if (this != &other)
        setFromChecked(other.m_begin, other.length());
    return *this;
}

CStringUtf8& CStringUtf8::operator=(CStringUtf8&& other) noexcept
{
    if (this == &other)
        return *this;
    releaseHeap();
    takeFrom(other);
    return *this;
}

CStringUtf8& CStringUtf8::operator=(const wchar_t* ucs4)
{
    // Converted aside first, so that a failure leaves this string as it was.
    CStringUtf8 converted(ucs4);
    *this = std::move(converted);
    return *this;
}

CStringUtf8& CStringUtf8::assign(const char* utf8)
{
    if (utf8 == m_begin)
        return *this;
    if (utf8 == nullptr) {
        clear();
        return *this;
    }
    setFromChecked(utf8, utf8CheckTerminated(utf8));
    return *this;
}

void CStringUtf8::swap(CStringUtf8& other) noexcept
{
    if (this == &other)
        return;
    CStringUtf8 tmp(std::move(other));
    other = std::move(*this);
    *this = std::move(tmp);
}

void CStringUtf8::reset(std::size_t size)
{
    if (capacity() >= size) {
        clear();
        return;
    }
    if (size <= kInlineCapacity) {
        releaseHeap();
        initEmptyInline();
        return;
    }
    adoptBuffer(new char[size](), size);
}

void CStringUtf8::reserve(std::size_t size)
{
    if (capacity() >= size)
        return;
    char* buffer = new char[size]();
    const std::size_t len = length();
    std::memcpy(buffer, m_begin, len + 1);
    adoptBuffer(buffer, size);
    m_end = m_begin + len;
}

void CStringUtf8::reserveForAppend(std::size_t count)
{
    const std::size_t len = length();
    const std::size_t cap = capacity();
    if (count > npos / 2 - len - 1)
        utf8ThrowTooLong();
    const std::size_t required = len + count + 1;
    std::size_t newCap = std::max(cap, kInlineCapacity);
    while (newCap < required)
        newCap *= 2;
    if (newCap == cap)
        return;
    char* buffer = new char[newCap];
    std::memcpy(buffer, m_begin, len + 1);
    adoptBuffer(buffer, newCap);
    m_end = m_begin + len;
}

void CStringUtf8::clear() noexcept
{
    std::memset(m_begin, 0, length());
    m_end = m_begin;
}

// --- reading and measuring ------------------------------------------------------------------

std::size_t CStringUtf8::charCount() const noexcept
{
    std::size_t count = 0;
    for (const char* p = m_begin; *p != '\0'; p = utf8Next(p))
        ++count;
    return count;
}

bool CStringUtf8::isAscii() const noexcept
{
    for (const char* p = m_begin; p != m_end; ++p) {
        if (!utf8IsAsciiNonNul(*p))
            return false;
    }
    return true;
}

bool CStringUtf8::isValid() const noexcept
{
    if (m_begin == nullptr || m_end < m_begin || m_capEnd <= m_end || *m_end != '\0')
        return false;
    if (std::memchr(m_begin, '\0', length()) != nullptr)
        return false;
    return utf8ValidCounted(m_begin, length());
}

// --- appending ------------------------------------------------------------------------------

CStringUtf8& CStringUtf8::operator+=(const char* utf8)
{
    if (utf8 != nullptr)
        appendRaw(utf8, std::strlen(utf8));
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(const CStringUtf8& other)
{
    appendRaw(other.m_begin, other.length());
    return *this;
}

CStringUtf8& CStringUtf8::append(const char* start, const char* end)
{
    if (start != nullptr && std::less<const char*>()(start, end))
        appendRaw(start, static_cast<std::size_t>(end - start));
    return *this;
}

CStringUtf8& CStringUtf8::appendBytes(const char* data, std::size_t count)
{
    if (data != nullptr)
        appendRaw(data, count);
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(char ascii)
{
    if (!utf8IsAsciiNonNul(ascii))
        throw EAnsiEncodingException();
    reserveForAppend(1);
    *m_end++ = ascii;
    *m_end = '\0';
    return *this;
}

CStringUtf8& CStringUtf8::appendCodePoint(std::uint32_t codePoint)
{
    const std::size_t len = utf8Length(codePoint);
    reserveForAppend(len);
    m_end += encodeChar(codePoint, m_end);
    *m_end = '\0';
    return *this;
}

CStringUtf8& CStringUtf8::appendChar(const char* utf8)
{
    // Checked, unlike the other raw appends: a sequence cut short by a NUL would otherwise
    // make the copy read past the end of the caller's text.
    if (!isValidChar(utf8))
        throw EUtf8EncodingException();
    appendRaw(utf8, utf8SeqLen(*utf8));
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(const unsigned short* ucs2)
{
    if (ucs2 == nullptr)
        return *this;
    // Measure (and check) first, so that the buffer grows once and a failure changes nothing.
    std::size_t total = 0;
    for (const unsigned short* p = ucs2; *p != 0;) {
        const std::uint32_t cp = decodeUcs2Char(p);
        total += utf8Length(cp);
        p += cp >= 0x10000 ? 2 : 1;
    }
    if (total == 0)
        return *this;
    if (isEmpty() && total + 1 > capacity())
        prepareExact(total + 1);
    else
        reserveForAppend(total);
    for (const unsigned short* p = ucs2; *p != 0;) {
        const std::uint32_t cp = decodeUcs2Char(p);
        m_end += encodeChar(cp, m_end);
        p += cp >= 0x10000 ? 2 : 1;
    }
    *m_end = '\0';
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(const wchar_t* ucs4)
{
    if (ucs4 == nullptr)
        return *this;
    std::size_t total = 0;
    for (const wchar_t* p = ucs4; *p != 0; ++p)
        total += utf8Length(static_cast<std::uint32_t>(*p));
    if (total == 0)
        return *this;
    if (isEmpty() && total + 1 > capacity())
        prepareExact(total + 1);
    else
        reserveForAppend(total);
    for (const wchar_t* p = ucs4; *p != 0; ++p)
        m_end += encodeChar(static_cast<std::uint32_t>(*p), m_end);
    *m_end = '\0';
    return *this;
}

// --- searching and slicing ------------------------------------------------------------------

CStringUtf8::iterator CStringUtf8::find(const CStringUtf8& needle, iterator from) const
{
    if (needle.isEmpty() || from.ptr() < m_begin || from.ptr() >= m_end)
        return end();
    return iterator(utf8Find(from.ptr(), m_end, needle.m_begin, needle.m_end, nullptr));
}

CStringUtf8::iterator CStringUtf8::find(std::uint32_t codePoint, iterator from) const
{
    if (from.ptr() < m_begin || from.ptr() >= m_end || codePoint >= 0x80000000u)
        return end();
    for (const char* p = from.ptr(); p != m_end; p = utf8Next(p)) {
        // A plain byte never occurs inside a multi-byte sequence.
        if (static_cast<unsigned char>(*p) < 0x80) {
            if (static_cast<unsigned char>(*p) == codePoint)
                return iterator(p);
        } else if (utf8DecodeOr(p, 0xFFFFFFFFu) == codePoint) {
            return iterator(p);
        }
    }
    return end();
}

bool CStringUtf8::startsWith(const CStringUtf8& prefix) const noexcept
{
    const std::size_t n = prefix.length();
    return n <= length() && std::memcmp(m_begin, prefix.m_begin, n) == 0;
}

bool CStringUtf8::startsWith(const char* prefix) const noexcept
{
    if (prefix == nullptr)
        return true;
    const std::size_t n = std::strlen(prefix);
    return n <= length() && std::memcmp(m_begin, prefix, n) == 0;
}

bool CStringUtf8::endsWith(const CStringUtf8& suffix) const noexcept
{
    const std::size_t n = suffix.length();
    return n <= length() && std::memcmp(m_end - n, suffix.m_begin, n) == 0;
}

bool CStringUtf8::endsWith(const char* suffix) const noexcept
{
    if (suffix == nullptr)
        return true;
    const std::size_t n = std::strlen(suffix);
    return n <= length() && std::memcmp(m_end - n, suffix, n) == 0;
}

CStringUtf8 CStringUtf8::mid(std::size_t pos, std::size_t count) const
{
    const char* p = m_begin;
    for (std::size_t i = 0; i < pos && p != m_end; ++i)
        p = utf8Next(p);
    return mid(iterator(p), count);
}

CStringUtf8 CStringUtf8::mid(iterator from, std::size_t count) const
{
    if (from.ptr() < m_begin || from.ptr() >= m_end)
        return CStringUtf8();
    const char* to = from.ptr();
    for (std::size_t i = 0; i < count && to != m_end; ++i)
        to = utf8Next(to);
    return subString(from, iterator(to));
}

CStringUtf8 CStringUtf8::subString(iterator from, iterator to) const
{
    const char* b = std::max(from.ptr(), static_cast<const char*>(m_begin));
    const char* e = std::min(to.ptr(), static_cast<const char*>(m_end));
    CStringUtf8 result;
    if (b < e)
        result.setFromChecked(b, static_cast<std::size_t>(e - b));
    return result;
}

CStringUtf8 CStringUtf8::right(std::size_t count) const
{
    if (count == 0)
        return CStringUtf8();
    const std::size_t total = charCount();
    if (count >= total)
        return *this;
    const char* p = m_begin;
    for (std::size_t i = 0; i < total - count; ++i)
        p = utf8Next(p);
    return subString(iterator(p), end());
}

std::vector<CStringUtf8> CStringUtf8::split(const CStringUtf8& separator) const
{
    std::vector<CStringUtf8> pieces;
    if (separator.isEmpty()) {
        if (!isEmpty())
            pieces.push_back(*this);
        return pieces;
    }
    const char* pieceStart = m_begin;
    while (pieceStart != m_end) {
        const char* matchEnd = nullptr;
        const char* match =
            utf8Find(pieceStart, m_end, separator.m_begin, separator.m_end, &matchEnd);
        if (match == m_end)
            break;
        pieces.push_back(subString(iterator(pieceStart), iterator(match)));
        pieceStart = matchEnd;
    }
    if (pieceStart != m_end)
        pieces.push_back(subString(iterator(pieceStart), end()));
    return pieces;
}

CStringUtf8 CStringUtf8::replaced(std::uint32_t from, std::uint32_t to) const
{
    const std::size_t toLen = utf8Length(to);
    CStringUtf8 result(length() + 1);
    for (const char* p = m_begin; p != m_end;) {
        const char* next = utf8Next(p);
        if (from < 0x80000000u && utf8DecodeOr(p, 0xFFFFFFFFu) == from) {
            result.reserveForAppend(toLen);
            result.m_end += encodeChar(to, result.m_end);
            *result.m_end = '\0';
        } else {
            result.appendRaw(p, static_cast<std::size_t>(next - p));
        }
        p = next;
    }
    return result;
}

CStringUtf8& CStringUtf8::fill(std::uint32_t codePoint, std::size_t count)
{
    char sequence[6];
    const std::size_t len = encodeChar(codePoint, sequence);
    if (count > (npos / 2) / len)
        utf8ThrowTooLong();
    prepareExact(len * count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(m_end, sequence, len);
        m_end += len;
    }
    *m_end = '\0';
    return *this;
}

CStringUtf8 CStringUtf8::trimmed() const
{
    // White space is ASCII, so its bytes never occur inside a longer sequence.
    const char* b = m_begin;
    while (b != m_end && isSpace(static_cast<unsigned char>(*b)))
        ++b;
    if (b == m_end)
        return CStringUtf8();
    const char* e = m_end;
    while (e != b && isSpace(static_cast<unsigned char>(e[-1])))
        --e;
    return subString(iterator(b), iterator(e));
}

CStringUtf8 CStringUtf8::toLower() const
{
    CStringUtf8 result(*this);
    for (char* p = result.m_begin; p != result.m_end; ++p) {
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
    }
    return result;
}

CStringUtf8 CStringUtf8::toUpper() const
{
    CStringUtf8 result(*this);
    for (char* p = result.m_begin; p != result.m_end; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
    return result;
}

// --- encoding helpers -----------------------------------------------------------------------

std::size_t CStringUtf8::sequenceLength(unsigned char lead) noexcept
{
    return kUtf8LeadTable[lead];
}

bool CStringUtf8::isValidChar(const char* utf8) noexcept
{
    if (utf8 == nullptr)
        return false;
    const std::size_t len = utf8SeqLen(*utf8);
    if (len == 0)
        return false;
    for (std::size_t i = 1; i < len; ++i) {
        if (!utf8IsCont(utf8[i]))
            return false;
    }
    return true;
}

bool CStringUtf8::isValidUtf8(const char* utf8) noexcept
{
    if (utf8 == nullptr)
        return false;
    for (const char* p = utf8; *p != '\0';) {
        if (!isValidChar(p))
            return false;
        p += utf8SeqLen(*p);
    }
    return true;
}

bool CStringUtf8::isValidUtf8(const char* utf8, std::size_t count) noexcept
{
    if (utf8 == nullptr)
        return count == 0;
    return utf8ValidCounted(utf8, count);
}

std::uint32_t CStringUtf8::decodeChar(const char* utf8)
{
    const std::size_t len = utf8SeqLen(*utf8);
    if (len == 0)
        throw EUtf8EncodingException();
    if (len > 6)
        throw EInternalEncodingException();
    std::uint32_t cp = static_cast<unsigned char>(*utf8) & kUtf8LeadMask[len];
    for (std::size_t i = 1; i < len; ++i) {
        if (!utf8IsCont(utf8[i]))
            throw EUtf8EncodingException();
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    return cp;
}

std::size_t CStringUtf8::utf8Length(std::uint32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    if (codePoint < 0x200000)
        return 4;
    if (codePoint < 0x4000000)
        return 5;
    if (codePoint < 0x80000000u)
        return 6;
    throw EUcs4EncodingException();
}

std::size_t CStringUtf8::encodeChar(std::uint32_t codePoint, char* out)
{
    const std::size_t len = utf8Length(codePoint);
    static constexpr unsigned char kLeadBits[7] = {0, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    for (std::size_t i = len - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    out[0] = static_cast<char>(kLeadBits[len] | codePoint);
    return len;
}

std::uint32_t CStringUtf8::decodeUcs2Char(const unsigned short* ucs2)
{
    const std::uint32_t unit = *ucs2;
    if ((unit & 0xFC00) == 0xDC00)
        throw EUcs2EncodingException();
    if ((unit & 0xFC00) == 0xD800) {
        // A NUL after the high surrogate is no low surrogate: nothing beyond it is read.
        const std::uint32_t low = ucs2[1];
        if ((low & 0xFC00) != 0xDC00)
            throw EUcs2EncodingException();
        return (((unit & 0x3FF) << 10) | (low & 0x3FF)) + 0x10000;
    }
    return unit;
}

bool CStringUtf8::isValidUcs2Char(const unsigned short* ucs2) noexcept
{
    if (ucs2 == nullptr)
        return false;
    const unsigned unit = *ucs2;
    if ((unit & 0xFC00) == 0xDC00)
        return false;
    if ((unit & 0xFC00) == 0xD800)
        return (ucs2[1] & 0xFC00) == 0xDC00;
    return true;
}

bool CStringUtf8::isSpace(std::uint32_t codePoint) noexcept
{
    return codePoint == 32 || codePoint == 9 || codePoint == 10 || codePoint == 11 ||
           codePoint == 13;
}

// --- free functions -------------------------------------------------------------------------

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

bool operator==(const CStringUtf8& a, const char* b) noexcept
{
    return std::strcmp(a.c_str(), b != nullptr ? b : "") == 0;
}

bool operator==(const char* a, const CStringUtf8& b) noexcept
{
    return b == a;
}

bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return !(a == b);
}

bool operator!=(const CStringUtf8& a, const char* b) noexcept
{
    return !(a == b);
}

bool operator!=(const char* a, const CStringUtf8& b) noexcept
{
    return !(b == a);
}

bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}

bool operator<=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) <= 0;
}

bool operator>(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) > 0;
}

bool operator>=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) >= 0;
}

CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b)
{
    CStringUtf8 result(a);
    result += b;
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, const char* b)
{
    CStringUtf8 result(a);
    result += b;
    return result;
}

CStringUtf8 operator+(CStringUtf8&& a, const CStringUtf8& b)
{
    a += b;
    return std::move(a);
}

CStringUtf8 operator+(CStringUtf8&& a, const char* b)
{
    a += b;
    return std::move(a);
}

std::ostream& operator<<(std::ostream& out, const CStringUtf8& text)
{
    return out.write(text.c_str(), static_cast<std::streamsize>(text.length()));
}

const CStringUtf8& emptyText() noexcept
{
    static const CStringUtf8 text;
    return text;
}

const CStringUtf8& lineFeedText() noexcept
{
    static const CStringUtf8 text("\n");
    return text;
}

} // namespace orv::base
