#include "base/exceptions.h"

#include "platform/posix_error.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace orv::base {

EException::EException(const char* message) : m_message(message)
{
    captureBacktrace();
}

EException::EException(const CStringUtf8& message) : m_message(message)
{
    captureBacktrace();
}

EException::~EException() = default;

const char* EException::what() const noexcept
{
    return m_message.c_str();
}

const CStringUtf8& EException::message() const noexcept
{
    return m_message;
}

const char* EException::backtrace() const noexcept
{
    return nullptr;
}

void EException::captureBacktrace() noexcept {}

EAnsiEncodingException::EAnsiEncodingException()
    : EEncodingException("CStringUtf8: ANSI encoding error.")
{}

EUtf8EncodingException::EUtf8EncodingException()
    : EEncodingException("CStringUtf8: UTF-8 encoding error.")
{}

EInternalEncodingException::EInternalEncodingException()
    : EEncodingException("CStringUtf8: Internal encoding error.")
{}

EUcs2EncodingException::EUcs2EncodingException()
    : EEncodingException("CStringUtf8: UCS-2 encoding error.")
{}

EUcs4EncodingException::EUcs4EncodingException()
    : EEncodingException("CStringUtf8: UCS-4 encoding error.")
{}

namespace net {

ENetStatusException::ENetStatusException(const char* text, int status)
    : ENetException(CStringUtf8(text) + errorDescription(status)), m_status(status)
{}

ENetStatusException::ENetStatusException(const CStringUtf8& text, int status)
    : ENetException(text + errorDescription(status)), m_status(status)
{}

} // namespace net

namespace xml {

EXmlNullNode::EXmlNullNode() : EXmlException("Access to Null Xml Node") {}

} // namespace xml

int getLastOSError() noexcept
{
    return errno;
}

CStringUtf8 errorDescription(int code)
{
    // Room for the prefix, a 32-bit number and the system's text.
    CStringUtf8 result(64);
    result += "[errorCode=";
    char digits[16];
    const auto converted = std::to_chars(digits, digits + sizeof(digits), code);
    result.append(digits, converted.ptr);
    result += "] ";
    char text[1024];
    if (platform::systemErrorText(code, text, sizeof(text))) {
        // The system's texts are ASCII in the C locale, but a translated catalogue may
        // hand back any encoding: keep what is valid, never throw while describing an error.
        if (CStringUtf8::isValidUtf8(text))
            result += text;
        else
            result += " no description";
    } else {
        result += " no description";
    }
    return result;
}

void throwOSError(const char* operation, int code)
{
    CStringUtf8 message(operation);
    message += ": ";
    message += errorDescription(code);
    throw EOSError(message);
}

void throwOSError(const CStringUtf8& operation, int code)
{
    throwOSError(operation.c_str(), code);
}

CStringUtf8 demangledTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const char* name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Type names are ASCII; be safe anyway, a report must not throw an encoding error.
    if (!CStringUtf8::isValidUtf8(name))
        return CStringUtf8("?");
    return CStringUtf8(name);
}

CStringUtf8 describeException(const std::exception& e)
{
    CStringUtf8 report(256);
    report += " Exception ";
    report += demangledTypeName(typeid(e));
    report += " caught. Message: ";
    // what() of a foreign exception may carry any bytes; the report itself stays valid
    // UTF-8 so that appenders which check it never reject it.
    const char* what = e.what();
    if (what != nullptr) {
        if (CStringUtf8::isValidUtf8(what)) {
            report += what;
        } else {
            for (const char* p = what; *p != '\0'; ++p) {
                const unsigned char byte = static_cast<unsigned char>(*p);
                if (byte < 0x80)
                    report += *p;
                else
                    report += '?';
            }
        }
    }
    if (const auto* ours = dynamic_cast<const EException*>(&e)) {
        const char* trace = ours->backtrace();
        if (trace != nullptr && *trace != '\0') {
            report += "\nBacktrace:\n";
            report += trace;
        }
    }
    return report;
}

CStringUtf8 describeUnknownException()
{
    return CStringUtf8(" Unknown exception caught.");
}

CStringUtf8 describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return describeException(e);
    } catch (...) {
        return describeUnknownException();
    }
}

} // namespace orv::base
