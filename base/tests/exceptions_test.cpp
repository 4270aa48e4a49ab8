#include "base/exceptions.h"
#include "platform/posix_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

namespace base = orv::base;

namespace {

std::string systemText(int code)
{
    char buffer[1024];
    if (!orv::platform::systemErrorText(code, buffer, sizeof(buffer)))
        return " no description";
    return buffer;
}

std::string str(const base::CStringUtf8& text)
{
    return std::string(text.view());
}

template <typename Base> bool caughtAs(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const Base&) {
        return true;
    } catch (...) {
    }
    return false;
}

TEST(Exceptions, FixedTexts)
{
    const struct
    {
        std::function<void()> raise;
        const char* text;
    } cases[] = {
        {[] { throw base::EAnsiEncodingException(); }, "CStringUtf8: ANSI encoding error."},
        {[] { throw base::EUtf8EncodingException(); }, "CStringUtf8: UTF-8 encoding error."},
        {[] { throw base::EInternalEncodingException(); }, "CStringUtf8: Internal encoding error."},
        {[] { throw base::EUcs2EncodingException(); }, "CStringUtf8: UCS-2 encoding error."},
        {[] { throw base::EUcs4EncodingException(); }, "CStringUtf8: UCS-4 encoding error."},
        {[] { throw base::xml::EXmlNullNode(); }, "Access to Null Xml Node"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const base::EException& e) {
            EXPECT_STREQ(e.what(), c.text);
            EXPECT_EQ(e.message(), c.text);
            EXPECT_EQ(e.backtrace(), nullptr);
        }
    }
}

TEST(Exceptions, EachClassIsCaughtByItsBases)
{
    using namespace orv::base;
    // Every class, thrown with a message, must be caught by each of its bases and keep the
    // message in what() and message().
    const struct
    {
        const char* name;
        std::function<void()> raise;
        std::function<bool(const std::function<void()>&)> caughtByGroup;
    } cases[] = {
        {"ELogicError", [] { throw ELogicError("m"); }, caughtAs<ELogicError>},
        {"EInvalidArgument", [] { throw EInvalidArgument("m"); }, caughtAs<ELogicError>},
        {"EOSError", [] { throw EOSError("m"); }, caughtAs<EOSError>},
        {"ENetException", [] { throw net::ENetException("m"); }, caughtAs<EOSError>},
        {"ENetStatusException", [] { throw net::ENetStatusException("m", 1); },
         caughtAs<net::ENetException>},
        {"EConversionException", [] { throw EConversionException("m"); },
         caughtAs<EConversionException>},
        {"EAnsiEncodingException", [] { throw EAnsiEncodingException(); },
         caughtAs<EEncodingException>},
        {"EUtf8EncodingException", [] { throw EUtf8EncodingException(); },
         caughtAs<EEncodingException>},
        {"EInternalEncodingException", [] { throw EInternalEncodingException(); },
         caughtAs<EEncodingException>},
        {"EUcs2EncodingException", [] { throw EUcs2EncodingException(); },
         caughtAs<EEncodingException>},
        {"EUcs4EncodingException", [] { throw EUcs4EncodingException(); },
         caughtAs<EEncodingException>},
        {"EIncorrectVersionError", [] { throw EIncorrectVersionError(CStringUtf8("m")); },
         caughtAs<EIncorrectVersionError>},
        {"EXmlNullNode", [] { throw xml::EXmlNullNode(); }, caughtAs<xml::EXmlException>},
        {"EElementNotFound", [] { throw xml::EElementNotFound("m"); },
         caughtAs<xml::EXmlException>},
        {"EAttributeNotFound", [] { throw xml::EAttributeNotFound("m"); },
         caughtAs<xml::EXmlException>},
        {"EXmlPathError", [] { throw xml::EXmlPathError("m"); }, caughtAs<xml::EXmlException>},
        {"ELoggingException", [] { throw logging::ELoggingException("m"); },
         caughtAs<logging::ELoggingException>},
        {"EConfigException", [] { throw config::EConfigException("m"); },
         caughtAs<config::EConfigException>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.caughtByGroup(c.raise));
        EXPECT_TRUE(caughtAs<EException>(c.raise));
        EXPECT_TRUE(caughtAs<std::exception>(c.raise));
        try {
            c.raise();
        } catch (const EException& e) {
            EXPECT_EQ(e.what(), e.message().c_str());
        }
    }
    EXPECT_FALSE(caughtAs<EOSError>([] { throw ELogicError("m"); }));
    EXPECT_FALSE(caughtAs<EEncodingException>([] { throw EConversionException("m"); }));
}

TEST(Exceptions, ErrorDescriptionForm)
{
    EXPECT_EQ(str(base::errorDescription(ENOENT)),
              "[errorCode=" + std::to_string(ENOENT) + "] " + systemText(ENOENT));
    EXPECT_EQ(str(base::errorDescription(2)), "[errorCode=2] " + systemText(2));
    EXPECT_EQ(str(base::errorDescription(-1)), "[errorCode=-1] " + systemText(-1));
    EXPECT_TRUE(base::errorDescription(-1).startsWith("[errorCode=-1] "));
}

TEST(Exceptions, ThrowOSErrorComposesTheMessage)
{
    try {
        base::throwOSError("File tell", EBADF);
        FAIL() << "no exception";
    } catch (const base::EOSError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "File tell: [errorCode=" + std::to_string(EBADF) + "] " + systemText(EBADF));
    }
    errno = EACCES;
    EXPECT_EQ(base::getLastOSError(), EACCES);
}

TEST(Exceptions, NetStatusKeepsTheStatusAndAppendsTheDescription)
{
    const base::net::ENetStatusException e("CSimpleSocket: getpeername() failed", ECONNREFUSED);
    EXPECT_EQ(e.getStatus(), ECONNREFUSED);
    EXPECT_EQ(std::string(e.what()),
              "CSimpleSocket: getpeername() failed[errorCode=" + std::to_string(ECONNREFUSED) +
                  "] " + systemText(ECONNREFUSED));
}

TEST(Exceptions, CatchAndLogReportShape)
{
    try {
        throw base::EUtf8EncodingException();
    } catch (const std::exception& e) {
        EXPECT_EQ(base::describeException(e),
                  " Exception orv::base::EUtf8EncodingException caught. Message: "
                  "CStringUtf8: UTF-8 encoding error.");
    }
    try {
        throw base::net::ENetException("socket down");
    } catch (const base::EException& e) {
        EXPECT_EQ(base::describeException(e),
                  " Exception orv::base::net::ENetException caught. Message: socket down");
    }
    try {
        throw std::runtime_error("plain \xFF");
    } catch (const std::exception& e) {
        // A foreign message that is not UTF-8 still gives a valid report.
        const base::CStringUtf8 report = base::describeException(e);
        EXPECT_EQ(report, " Exception std::runtime_error caught. Message: plain ?");
        EXPECT_TRUE(report.isValid());
    }
    EXPECT_EQ(base::describeUnknownException(), " Unknown exception caught.");

    // Inside a catch block: the exception being handled, whatever its kind.
    try {
        throw base::ELogicError("bad");
    } catch (...) {
        EXPECT_EQ(base::describeCurrentException(),
                  " Exception orv::base::ELogicError caught. Message: bad");
    }
    try {
        throw 42;
    } catch (...) {
        EXPECT_EQ(base::describeCurrentException(), " Unknown exception caught.");
    }
}

} // namespace
