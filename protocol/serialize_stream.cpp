#include "protocol/serialize_stream.h"

#include "base/exceptions.h"
#include "protocol/memory_stream_buf.h"
#include "protocol/serializable.h"

#include <istream>
#include <memory>
#include <ostream>
#include <vector>

namespace Poker {

// ---- CSerializeOutStream ---------------------------------------------------------------

CSerializeOutStream::CSerializeOutStream(std::ostream& stream, std::uint32_t version)
    : m_version(version), m_stream(&stream)
{}

CSerializeOutStream::CSerializeOutStream(void* memory, std::size_t length, std::uint32_t version)
    : m_version(version), m_begin(static_cast<unsigned char*>(memory)), m_cur(m_begin),
      m_end(m_begin + length)
{}

void CSerializeOutStream::writeSlow(const void* data, std::size_t count)
{
    if (m_stream != nullptr) {
        if (!failed()) {
            m_stream->write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
        }
        return;
    }
    // Memory form: store what fits, then refuse everything.
    const std::size_t room = static_cast<std::size_t>(m_end - m_cur);
    if (room != 0) {
        std::memcpy(m_cur, data, room);
        m_cur += room;
    }
    m_failed = true;
    m_end = m_cur;
}

std::uint64_t CSerializeOutStream::bytesWritten() const
{
    if (m_stream != nullptr) {
        throw orv::base::ELogicError("CSerializeOutStream::bytesWritten: not a memory stream");
    }
    return static_cast<std::uint64_t>(m_cur - m_begin);
}

bool CSerializeOutStream::failed() const noexcept
{
    if (m_stream != nullptr) {
        return m_failed || !m_stream->good();
    }
    return m_failed;
}

// ---- CSerializeInStream ----------------------------------------------------------------

CSerializeInStream::CSerializeInStream(std::istream& stream, std::uint32_t version)
    : m_version(version), m_stream(&stream)
{}

CSerializeInStream::CSerializeInStream(const void* memory, std::size_t length,
                                       std::uint32_t version)
    : m_version(version), m_begin(static_cast<const unsigned char*>(memory)), m_cur(m_begin),
      m_end(m_begin + length)
{}

void CSerializeInStream::readSlow(void* data, std::size_t count)
{
    if (m_stream != nullptr) {
        if (!failed()) {
            m_stream->read(static_cast<char*>(data), static_cast<std::streamsize>(count));
        }
        return;
    }
    const std::size_t left = static_cast<std::size_t>(m_end - m_cur);
    if (left != 0) {
        std::memcpy(data, m_cur, left);
        m_cur += left;
    }
    m_failed = true;
}

std::uint64_t CSerializeInStream::bytesRead() const
{
    if (m_stream != nullptr) {
        throw orv::base::ELogicError("CSerializeInStream::bytesRead: not a memory stream");
    }
    return static_cast<std::uint64_t>(m_cur - m_begin);
}

bool CSerializeInStream::failed() const noexcept
{
    if (m_stream != nullptr) {
        return m_failed || !m_stream->good();
    }
    return m_failed;
}

void CSerializeInStream::markFailed() noexcept
{
    m_failed = true;
    if (m_stream != nullptr) {
        m_stream->setstate(std::ios_base::failbit);
    } else {
        m_end = m_cur;
    }
}

// ---- Stream buffers --------------------------------------------------------------------

CNonCopyOutStreamBuf::CNonCopyOutStreamBuf(char* memory, std::size_t length)
{
    setp(memory, memory + length);
}

CNonCopyOutStreamBuf::~CNonCopyOutStreamBuf() = default;

std::streamsize CNonCopyOutStreamBuf::xsputn(const char* data, std::streamsize count)
{
    const std::streamsize stored = std::streambuf::xsputn(data, count);
    m_transferred += static_cast<std::uint64_t>(stored);
    return stored;
}

CNonCopyInStreamBuf::CNonCopyInStreamBuf(const char* memory, std::size_t length)
{
    char* start = const_cast<char*>(memory); // the get area is never written through
    setg(start, start, start + length);
}

CNonCopyInStreamBuf::~CNonCopyInStreamBuf() = default;

std::streamsize CNonCopyInStreamBuf::xsgetn(char* data, std::streamsize count)
{
    const std::streamsize delivered = std::streambuf::xsgetn(data, count);
    m_transferred += static_cast<std::uint64_t>(delivered);
    return delivered;
}

// ---- ISerializable ---------------------------------------------------------------------

void ISerializable::read(CSerializeInStream& in, const orv::base::CStringUtf8& /*option*/)
{
    read(in);
}

void copyThroughWire(const ISerializable& source, ISerializable& target)
{
    const std::uint64_t size = source.size(kAllVersions);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(size));
    CSerializeOutStream out(buffer.data(), buffer.size(), kAllVersions);
    source.write(out);
    if (out.failed() || out.bytesWritten() != size) {
        throw orv::base::ELogicError("copyThroughWire: the record wrote other than its size");
    }
    CSerializeInStream in(buffer.data(), buffer.size(), kAllVersions);
    target.read(in);
    if (in.failed()) {
        throw orv::base::ELogicError("copyThroughWire: the record could not read its own bytes");
    }
}

} // namespace Poker
