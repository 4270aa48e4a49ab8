#include "base/exceptions.h"
#include "config/converters/application_texts.h"
#include "controls/core/sclnumbertext.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

// The interface language and the default locale of one case; both restored afterwards.
class NumberTextTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        setApplicationLanguage(CStringUtf8());
        QLocale::setDefault(QLocale::c());
    }
    static void use(const char* language, const char* defaultLocale)
    {
        setApplicationLanguage(CStringUtf8(language));
        QLocale::setDefault(QLocale(QString::fromLatin1(defaultLocale)));
    }
};

TEST_F(NumberTextTest, ParsesTheTextsOfTheDefaultLocaleTheLanguageAndEnglish)
{
    struct Case
    {
        const char* language;
        const char* defaultLocale;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", "C", "", 0.0},
        {"", "C", "12.5", 12.5},
        {"", "en_US", "1,234.5", 1234.5},
        {"de", "C", "12,5", 12.5},           // the language's comma
        {"", "de_DE", "12,5", 12.5},         // the default locale's comma
        {"de", "C", "1.234,5", 1234.5},      // with a group separator
        {"ru", "C", "1\u00A0234,5", 1234.5}, // no-break space groups
        {"fr", "C", "1\u202F234,5", 1234.5}, // narrow no-break space groups
        {"fr", "C", "0.25", 0.25},           // one English point still reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        use(c.language, c.defaultLocale);
        EXPECT_DOUBLE_EQ(parseFloat(CStringUtf8(c.text)), c.value);
    }
}

TEST_F(NumberTextTest, ABadNumberThrowsAndQuotesTheText)
{
    for (const char* text : {"1.2.3", "abc", "12 chips"}) {
        use("fr", "C");
        try {
            parseFloat(CStringUtf8(text));
            ADD_FAILURE() << text;
        } catch (const orv::base::EConversionException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Conversion to float: '") + text + "' has bad format.");
        }
    }
}

TEST_F(NumberTextTest, AmountsAreWrittenInFixedNotationWithTheDecimalsTheyNeed)
{
    struct Case
    {
        const char* language;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"", 1234567.0, "1,234,567"},     {"", 0.5, "0.5"},           {"", 2.0, "2"},
        {"", 1234.25, "1,234.25"},        {"", 0.000001, "0.000001"}, {"", -0.0, "0"},
        {"de", 1234567.5, "1.234.567,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        use(c.language, "C");
        EXPECT_EQ(formatFloat(c.value), CStringUtf8(c.text));
    }
    use("", "C");
    EXPECT_EQ(formatFloatSignificant(1234567.0), CStringUtf8("1.23457e+06"));
    // What is written reads back.
    use("de", "C");
    EXPECT_DOUBLE_EQ(parseFloat(formatFloat(98765.25)), 98765.25);
}

} // namespace
} // namespace Poker::scl
