#include "base/logging/logger.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "base/logging/logging_manager.h"

#include <cstring>
#include <new>
#include <pthread.h>
#include <type_traits>

namespace orv::base::logging {

namespace {

// Bytes of a record besides the name, the message and the time: "-", the five-character
// tag, ":<*", four digits, "> ", " [", "] ", two line feeds and the NUL (41 with the time).
constexpr std::size_t kLogRecordFixedBytes = 80;
constexpr std::size_t kLogRecordTimeBytes = 19;

// Four decimal digits of the calling thread's POSIX handle, modulo 10000.
void writeLogThreadNumber(char* out) noexcept
{
    static_assert(std::is_integral_v<pthread_t>, "pthread_t is a number on this platform");
    unsigned number = static_cast<unsigned>(static_cast<std::uint64_t>(pthread_self()) % 10000);
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
}

// Length of the message to record: at most kMaxLogMessageBytes, and a longer message is cut
// before a UTF-8 sequence that would not fit whole, so the record stays valid UTF-8.
std::size_t logMessageLength(const char* message) noexcept
{
    std::size_t n = strnlen(message, kMaxLogMessageBytes);
    if (n < kMaxLogMessageBytes || message[n] == '\0')
        return n;
    // message[n] is the first byte left out: step back over continuation bytes so the cut
    // falls at the start of a sequence (a sequence has at most six bytes).
    std::size_t cut = n;
    while (cut > 0 && n - cut < 6 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80)
        --cut;
    return (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80 ? n : cut;
}

} // namespace

CLoggingItem::CLoggingItem(const CLogger* owner, std::size_t bytes,
                           std::int32_t recordLevel) noexcept
    : logger(owner), capacity(bytes), level(recordLevel), length(0),
      text(new (std::nothrow) char[bytes])
{}

CLoggingItem::~CLoggingItem()
{
    delete[] text;
}

CLogger::CLogger(const CStringUtf8& name) : level(INFO), m_name(name), m_manager(nullptr)
{
    // During exit, once the process-wide manager is gone, a late logger stays unregistered
    // and its records are dropped.
    if (CLoggingManager* manager = CLoggingManager::instanceIfAlive())
        manager->registerLogger(this);
}

CLogger::CLogger(const CStringUtf8& name, CLoggingManager& manager)
    : level(INFO), m_name(name), m_manager(&manager)
{
    manager.registerLogger(this);
}

CLogger::~CLogger()
{
    // Forget the address, so that a later configuration never touches a dead logger.
    if (CLoggingManager* owner = manager())
        owner->unregisterLogger(this);
}

CLoggingManager* CLogger::manager() const noexcept
{
    if (m_detached.load())
        return nullptr;
    return m_manager ? m_manager : CLoggingManager::existing();
}

std::shared_ptr<CLoggingItem> CLogger::makeItem(std::uint32_t recordLevel,
                                                const char* message) const
{
    const char* tag = logLevelTag(recordLevel);
    if (tag == nullptr) {
        CStringUtf8 text(64);
        text += "Wrong level value: ";
        text += CStringUtf8::fromUInt(recordLevel);
        throw ELoggingException(text);
    }
    if (message == nullptr)
        message = "";
    const std::size_t messageLength = logMessageLength(message);
    const CStringUtf8 now = Poker::currentDateTime();
    const std::size_t timeLength = now.length();
    std::size_t capacity = m_name.length() + messageLength + kLogRecordFixedBytes;
    if (timeLength > kLogRecordTimeBytes)
        capacity += timeLength - kLogRecordTimeBytes;

    auto item =
        std::make_shared<CLoggingItem>(this, capacity, static_cast<std::int32_t>(recordLevel));
    if (item->text == nullptr)
        return nullptr;

    char* out = item->text;
    *out++ = '-';
    std::memcpy(out, tag, 5);
    out += 5;
    std::memcpy(out, ":<*", 3);
    out += 3;
    writeLogThreadNumber(out);
    out += 4;
    *out++ = '>';
    *out++ = ' ';
    std::memcpy(out, now.c_str(), timeLength);
    out += timeLength;
    *out++ = ' ';
    *out++ = '[';
    std::memcpy(out, m_name.c_str(), m_name.length());
    out += m_name.length();
    *out++ = ']';
    *out++ = ' ';
    std::memcpy(out, message, messageLength);
    out += messageLength;
    *out++ = '\n';
    *out++ = '\n';
    *out = '\0';
    item->length = static_cast<std::size_t>(out - item->text);
    return item;
}

void CLogger::log(std::uint32_t recordLevel, const char* message)
{
    std::shared_ptr<CLoggingItem> item = makeItem(recordLevel, message);
    if (!item)
        return; // no memory for the record: dropped without a report
    if (CLoggingManager* owner = manager())
        owner->post(std::move(item));
}

} // namespace orv::base::logging
