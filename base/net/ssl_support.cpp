#include "base/net/ssl_support.h"

#include "base/exceptions.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace orv::base::net {

CStringUtf8 sslQueuedErrors()
{
    CStringUtf8 text;
    const char* file = nullptr;
    int line = 0;
    while (const unsigned long code = ERR_get_error_all(&file, &line, nullptr, nullptr, nullptr)) {
        char description[256];
        ERR_error_string_n(code, description, sizeof description);
        text += " ";
        text += description;
        text += " file='";
        text += file != nullptr ? file : "";
        text += "' line=";
        text += CStringUtf8::fromInt(line);
        text += "\n";
    }
    return text;
}

CStringUtf8 sslErrorText(const CStringUtf8& operation)
{
    CStringUtf8 text("SSL ERRORS in operation: ");
    text += operation;
    text += "\n";
    text += sslQueuedErrors();
    return text;
}

void raiseSSLError(const CStringUtf8& operation)
{
    throw ENetException(sslErrorText(operation));
}

CStringUtf8 sslResultText(int resultCode, int systemError)
{
    static constexpr const char* kResultNames[] = {
        "SSL_ERROR_NONE",
        "SSL_ERROR_SSL",
        "SSL_ERROR_WANT_READ",
        "SSL_ERROR_WANT_WRITE",
        "SSL_ERROR_WANT_X509_LOOKUP",
        "SSL_ERROR_SYSCALL",
        "SSL_ERROR_ZERO_RETURN",
        "SSL_ERROR_WANT_CONNECT",
        "SSL_ERROR_WANT_ACCEPT",
    };
    constexpr int kResultNameCount = static_cast<int>(sizeof kResultNames / sizeof kResultNames[0]);
    CStringUtf8 text("ResultCode(");
    if (resultCode >= 0 && resultCode < kResultNameCount) {
        text += kResultNames[resultCode];
    } else {
        text += CStringUtf8::fromInt(resultCode);
    }
    text += ")";
    if (resultCode == SSL_ERROR_SYSCALL) {
        text += " ";
        text += errorDescription(systemError);
    }
    return text;
}

CSSLBIOMem::CSSLBIOMem(const CStringUtf8& text)
{
    m_bio = BIO_new(BIO_s_mem());
    if (m_bio == nullptr) {
        raiseSSLError("CSSLBIOMem: CSSLBIOMem() failed");
    }
    const std::size_t length = text.length();
    const int written = length == 0 || length > INT_MAX
                            ? 0
                            : BIO_write(m_bio, text.c_str(), static_cast<int>(length));
    if (written < 1) {
        BIO_free(m_bio);
        m_bio = nullptr;
        raiseSSLError("CSSLBIOMem: write() failed");
    }
}

CSSLBIOMem::~CSSLBIOMem()
{
    if (m_bio != nullptr) {
        BIO_free(m_bio);
    }
}

namespace {

// The errno values after which a socket call is simply tried again later.
bool sslBioRetryable(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == EINPROGRESS ||
           error == EALREADY || error == ENOTCONN || error == EPROTO;
}

int sslBioDescriptor(BIO* bio)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(BIO_get_data(bio)));
}

int sslBioWrite(BIO* bio, const char* data, int length)
{
    BIO_clear_retry_flags(bio);
    if (length <= 0) {
        return 0;
    }
    const ssize_t sent =
        ::send(sslBioDescriptor(bio), data, static_cast<std::size_t>(length), MSG_NOSIGNAL);
    if (sent < 0 && sslBioRetryable(errno)) {
        BIO_set_retry_write(bio);
    }
    return static_cast<int>(sent);
}

int sslBioRead(BIO* bio, char* data, int length)
{
    BIO_clear_retry_flags(bio);
    if (length <= 0) {
        return 0;
    }
    const ssize_t received =
        ::recv(sslBioDescriptor(bio), data, static_cast<std::size_t>(length), 0);
    if (received < 0 && sslBioRetryable(errno)) {
        BIO_set_retry_read(bio);
    }
    return static_cast<int>(received);
}

long sslBioControl(BIO* bio, int command, long /*number*/, void* pointer)
{
    switch (command) {
    case BIO_C_GET_FD:
        if (pointer != nullptr) {
            *static_cast<int*>(pointer) = sslBioDescriptor(bio);
        }
        return sslBioDescriptor(bio);
    case BIO_CTRL_FLUSH:
    case BIO_CTRL_DUP:
        return 1;
    default:
        return 0;
    }
}

BIO_METHOD* sslNoSignalMethod()
{
    // Created once and kept for the process's lifetime.
    static BIO_METHOD* const method = [] {
        BIO_METHOD* created = BIO_meth_new(
            BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR, "no-signal socket");
        if (created != nullptr) {
            BIO_meth_set_write(created, sslBioWrite);
            BIO_meth_set_read(created, sslBioRead);
            BIO_meth_set_ctrl(created, sslBioControl);
        }
        return created;
    }();
    return method;
}

} // namespace

BIO* newNoSignalSocketBio(int descriptor)
{
    BIO_METHOD* method = sslNoSignalMethod();
    if (method == nullptr || descriptor < 0) {
        return nullptr;
    }
    BIO* bio = BIO_new(method);
    if (bio == nullptr) {
        return nullptr;
    }
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)));
    BIO_set_init(bio, 1);
    return bio;
}

} // namespace orv::base::net
