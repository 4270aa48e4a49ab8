#include "base/logging/buffer_appender.h"

#include "base/exceptions.h"

#include <cstring>

namespace orv::base::logging {

CBufferAppender::CBufferAppender(const CStringUtf8& name, std::int32_t level,
                                 const CStringUtf8& baseFolder)
    : IAppender(name, level, baseFolder), m_text(256)
{}

CBufferAppender::~CBufferAppender() = default;

void CBufferAppender::write(const char* text, std::size_t length)
{
    system::CMutexLocker lock(m_mutex);
    if (m_text.length() + length >= kTrimThreshold)
        m_text = m_text.right(kTrimKeepChars);
    const std::size_t bytes = std::strlen(text);
    if (!CStringUtf8::isValidUtf8(text, bytes))
        throw EUtf8EncodingException();
    m_text.appendBytes(text, bytes);
}

bool CBufferAppender::isEmpty() const
{
    system::CMutexLocker lock(m_mutex);
    return m_text.isEmpty();
}

CStringUtf8 CBufferAppender::text() const
{
    system::CMutexLocker lock(m_mutex);
    return m_text;
}

void CBufferAppender::clear()
{
    system::CMutexLocker lock(m_mutex);
    // Gives back the up to one mebibyte the start-up records took.
    m_text = CStringUtf8(256);
}

void CSystemAppender::write(const char*, std::size_t) {}

} // namespace orv::base::logging
