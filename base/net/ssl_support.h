#pragma once
// Internals of the TLS sockets shared by ssl_context.cpp and ssl_socket.cpp: the error texts
// built from OpenSSL's per-thread error queue, the owning memory BIO, and the socket BIO that
// never raises SIGPIPE. Includes OpenSSL: not for use outside base/net.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <openssl/bio.h>

namespace orv::base::net {

// "SSL ERRORS in operation: " + operation + "\n", then per queued error, oldest first:
// " " + ERR_error_string + " file='" + file + "' line=" + line + "\n". Empties the queue.
CStringUtf8 sslErrorText(const CStringUtf8& operation);
// Throws ENetException with sslErrorText(operation).
[[noreturn]] void raiseSSLError(const CStringUtf8& operation);

// The queued errors alone, in the form of sslErrorText; empties the queue.
CStringUtf8 sslQueuedErrors();

// "ResultCode(SSL_ERROR_...)" for an SSL_get_error value; SSL_ERROR_SYSCALL adds a blank and
// errorDescription(systemError).
CStringUtf8 sslResultText(int resultCode, int systemError);

// One OpenSSL memory BIO holding a PEM text. Throws the error text
// "CSSLBIOMem: CSSLBIOMem() failed" or "CSSLBIOMem: write() failed".
class CSSLBIOMem : private NoCopy
{
public:
    explicit CSSLBIOMem(const CStringUtf8& text);
    ~CSSLBIOMem();

    BIO* get() const noexcept { return m_bio; }

private:
    BIO* m_bio = nullptr;
};

// A BIO over a connected socket descriptor (not closed by the BIO) that sends with
// MSG_NOSIGNAL, so TLS writes to a closed connection fail with EPIPE instead of ending the
// process. Null when OpenSSL cannot create it.
BIO* newNoSignalSocketBio(int descriptor);

} // namespace orv::base::net
