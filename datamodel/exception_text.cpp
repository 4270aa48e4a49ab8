#include "datamodel/exception_text.h"

#include "base/exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace Poker::cdm {

namespace {

orv::base::CStringUtf8 typeNameOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return orv::base::CStringUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace

orv::base::CStringUtf8 currentExceptionText()
{
    orv::base::CStringUtf8 text(256);
    try {
        throw;
    } catch (const orv::base::EException& error) {
        text += " Exception ";
        text += typeNameOf(error);
        text += " caught. Message: ";
        text += error.what();
        const char* backtrace = error.backtrace();
        if (backtrace && *backtrace) {
            text += "\nBacktrace:\n";
            text += backtrace;
        }
    } catch (const std::exception& error) {
        text += " Exception ";
        text += typeNameOf(error);
        text += " caught. Message: ";
        text += error.what();
    } catch (...) {
        text += " Unknown exception caught.";
    }
    return text;
}

} // namespace Poker::cdm
