#pragma once
// The program's exception tree. Exceptions are thrown by value and caught by reference;
// the whole message is composed before the object is thrown. Any thread.

#include "base/string_utf8.h"

#include <exception>
#include <typeinfo>

namespace orv::base {

// Root of every exception of the program: a message and, where the platform can capture
// one, a backtrace.
class EException : public std::exception
{
public:
    explicit EException(const char* message);
    explicit EException(const CStringUtf8& message);
    ~EException() override;

    const char* what() const noexcept override;
    virtual const CStringUtf8& message() const noexcept;
    // The captured call stack, or null when there is none (nothing is captured here).
    const char* backtrace() const noexcept;

protected:
    // Last step of every constructor: where a platform that can capture a call stack would
    // record it for backtrace(). Does nothing on this platform.
    void captureBacktrace() noexcept;

private:
    CStringUtf8 m_message;
};

// Violated preconditions and bad data.
class ELogicError : public EException
{
public:
    using EException::EException;
};

class EInvalidArgument : public ELogicError
{
public:
    using ELogicError::ELogicError;
};

// Failed operating-system calls; see throwOSError.
class EOSError : public EException
{
public:
    using EException::EException;
};

// Text-to-number conversions and unsupported string conversions.
class EConversionException : public EException
{
public:
    using EException::EException;
};

class EEncodingException : public EException
{
public:
    using EException::EException;
};

// "CStringUtf8: ANSI encoding error."
class EAnsiEncodingException : public EEncodingException
{
public:
    EAnsiEncodingException();
};

// "CStringUtf8: UTF-8 encoding error."
class EUtf8EncodingException : public EEncodingException
{
public:
    EUtf8EncodingException();
};

// "CStringUtf8: Internal encoding error."
class EInternalEncodingException : public EEncodingException
{
public:
    EInternalEncodingException();
};

// "CStringUtf8: UCS-2 encoding error."
class EUcs2EncodingException : public EEncodingException
{
public:
    EUcs2EncodingException();
};

// "CStringUtf8: UCS-4 encoding error."
class EUcs4EncodingException : public EEncodingException
{
public:
    EUcs4EncodingException();
};

// This client version must be replaced by a newer one (raised by the updater).
class EIncorrectVersionError : public EException
{
public:
    using EException::EException;
};

// The calling thread's errno.
int getLastOSError() noexcept;

// "[errorCode=" code "] " and the system's text for the code (" no description" in place
// of the text when the system has none).
CStringUtf8 errorDescription(int code);

// Throws EOSError with operation + ": " + errorDescription(code).
[[noreturn]] void throwOSError(const char* operation, int code);
[[noreturn]] void throwOSError(const CStringUtf8& operation, int code);

// The report text of a catch-and-log site, to be written after the site's own prefix:
// " Exception " + run-time type name + " caught. Message: " + what(), and for an
// EException with a non-empty backtrace "\nBacktrace:\n" + backtrace.
CStringUtf8 describeException(const std::exception& e);
// " Unknown exception caught."
CStringUtf8 describeUnknownException();
// Inside a catch block: describeException of the exception being handled, or
// describeUnknownException when it is not a std::exception.
CStringUtf8 describeCurrentException();
// The demangled name of a run-time type (the raw name when it cannot be demangled).
CStringUtf8 demangledTypeName(const std::type_info& type);

namespace net {

// Socket, address and TLS failures.
class ENetException : public EOSError
{
public:
    using EOSError::EOSError;
};

// The same with the numeric status kept; the message is the text followed directly by
// errorDescription(status).
class ENetStatusException : public ENetException
{
public:
    ENetStatusException(const char* text, int status);
    ENetStatusException(const CStringUtf8& text, int status);

    int getStatus() const noexcept { return m_status; }

private:
    int m_status;
};

} // namespace net

namespace xml {

// XML parse errors and writer misuse.
class EXmlException : public EException
{
public:
    using EException::EException;
};

// "Access to Null Xml Node"
class EXmlNullNode : public EXmlException
{
public:
    EXmlNullNode();
};

class EElementNotFound : public EXmlException
{
public:
    using EXmlException::EXmlException;
};

class EAttributeNotFound : public EXmlException
{
public:
    using EXmlException::EXmlException;
};

class EXmlPathError : public EXmlException
{
public:
    using EXmlException::EXmlException;
};

} // namespace xml

namespace logging {

// Logging configuration errors.
class ELoggingException : public EException
{
public:
    using EException::EException;
};

} // namespace logging

namespace config {

// Configuration loading and saving errors.
class EConfigException : public EException
{
public:
    using EException::EException;
};

} // namespace config

} // namespace orv::base
