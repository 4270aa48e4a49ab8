#include "config/converters/application_texts.h"
#include "config/converters/strings_bundle.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

TEST(ApplicationTextsTest, LooksUpInTheCurrentLanguageAndFallsBackToTheKey)
{
    withApplicationTexts([](CStringBundle& bundle) {
        bundle.setString(CStringUtf8("greeting"), CStringUtf8("Hello"));
        bundle.setString(CStringUtf8("greeting.de"), CStringUtf8("Hallo"));
    });
    EXPECT_EQ(applicationText(CStringUtf8("greeting")), CStringUtf8("Hello"));
    setApplicationLanguage(CStringUtf8("de"));
    EXPECT_EQ(applicationLanguage(), CStringUtf8("de"));
    EXPECT_EQ(applicationText(CStringUtf8("greeting")), CStringUtf8("Hallo"));
    EXPECT_EQ(applicationText(CStringUtf8("no.such.key")), CStringUtf8("no.such.key"));
    setApplicationLanguage(CStringUtf8());
    withApplicationTexts([](CStringBundle& bundle) { bundle.clear(); });
}

} // namespace
} // namespace Poker
