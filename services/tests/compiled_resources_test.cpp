#include "services/compiled_resources.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace Poker::cc {
namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

class CompiledResourcesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerCompiledResources(); }
};

TEST_F(CompiledResourcesTest, ChatViewFilesHoldTheirPlaceholders)
{
    struct Case
    {
        const char* path;
        int placeholders; // %1 .. %N must all be there, %N+1 must not
    };
    const Case cases[] = {
        {":/ChatViewTemplate.html", 4},
        {":/ChatViewBodyStyleTemplate.css", 7},
        {":/ChatViewMessageItemStyleTemplate.css", 6},
        {":/ChatViewMobileScrollBarStyleTemplate.css", 0},
        {":/ChatViewScript.js", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString text = readResource(QString::fromLatin1(c.path));
        ASSERT_FALSE(text.isEmpty());
        for (int n = 1; n <= c.placeholders; ++n) {
            EXPECT_TRUE(text.contains(QStringLiteral("%") + QString::number(n))) << n;
        }
        EXPECT_FALSE(text.contains(QStringLiteral("%") + QString::number(c.placeholders + 1)));
        // No "%%": the chat view may fill with QString::arg, which would leave it doubled.
        EXPECT_FALSE(text.contains(QStringLiteral("%%")));
    }
}

TEST_F(CompiledResourcesTest, PageLoadsTheScriptIntoTheContainerPageAndRefusesInlineScripts)
{
    const QString page = readResource(QStringLiteral(":/ChatViewTemplate.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(page.contains(QStringLiteral("<script src=\"ChatViewScript.js\"></script>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"chatMessagesContainer\"></div>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Content-Security-Policy")));
    EXPECT_FALSE(page.contains(QStringLiteral("unsafe-inline")));
    // The style holds the four placeholders in order; the script is the only one the page has.
    EXPECT_TRUE(page.contains(QStringLiteral("%1\n\n%2\n\n%3\n\n%4")));
    EXPECT_EQ(page.count(QStringLiteral("<script")), 1);
}

TEST_F(CompiledResourcesTest, BodyStyleFillsWithArgAndWithTheFillerAlike)
{
    const QString style = readResource(QStringLiteral(":/ChatViewBodyStyleTemplate.css"));
    const QStringList values = {QStringLiteral("Arial"),  QStringLiteral("12"),
                                QStringLiteral("normal"), QStringLiteral("4"),
                                QStringLiteral("5"),      QStringLiteral("6"),
                                QStringLiteral("7")};
    const QString filledByArg = style.arg(values.at(0), values.at(1), values.at(2), values.at(3),
                                          values.at(4), values.at(5), values.at(6));
    EXPECT_EQ(fillResourceTemplate(style, values), filledByArg);
    for (const char* expected :
         {"font-family: \"Arial\";", "font-size: 12px;", "font-style: normal;", "margin-left: 4px;",
          "margin-top: 5px;", "margin-right: 6px;", "margin-bottom: 7px;",
          "height: calc(100% - 5px - 7px);", "height: calc(100% + 5px + 7px);",
          "overflow: auto;"}) {
        EXPECT_TRUE(filledByArg.contains(QString::fromLatin1(expected))) << expected;
    }
    EXPECT_FALSE(filledByArg.contains(QRegularExpression(QStringLiteral("%[0-9]"))));
}

TEST_F(CompiledResourcesTest, MessageItemStyleGivesEachClassItsValues)
{
    const QString style = readResource(QStringLiteral(":/ChatViewMessageItemStyleTemplate.css"));
    const QString filled = fillResourceTemplate(
        style, {QStringLiteral("#101010"), QStringLiteral("1"), QStringLiteral("2"),
                QStringLiteral("#202020"), QStringLiteral("3"), QStringLiteral("4")});
    const int odd = filled.indexOf(QStringLiteral(".chatMessageItemOdd"));
    ASSERT_GT(odd, 0);
    const QString even = filled.left(odd);
    const QString oddBlock = filled.mid(odd);
    EXPECT_TRUE(even.startsWith(QStringLiteral(".chatMessageItemEven")));
    for (const QString& block : {even, oddBlock}) {
        EXPECT_TRUE(block.contains(QStringLiteral("display: block;")));
        EXPECT_TRUE(block.contains(QStringLiteral("overflow-wrap: break-word;")));
    }
    EXPECT_TRUE(even.contains(QStringLiteral("background-color: #101010;")));
    EXPECT_TRUE(even.contains(QStringLiteral("padding-left: 1px;")));
    EXPECT_TRUE(even.contains(QStringLiteral("padding-right: 2px;")));
    EXPECT_TRUE(oddBlock.contains(QStringLiteral("background-color: #202020;")));
    EXPECT_TRUE(oddBlock.contains(QStringLiteral("padding-left: 3px;")));
    EXPECT_TRUE(oddBlock.contains(QStringLiteral("padding-right: 4px;")));
}

TEST_F(CompiledResourcesTest, ScriptDefinesEveryFunctionTheChatViewCalls)
{
    const QString script = readResource(QStringLiteral(":/ChatViewScript.js"));
    for (const char* declaration :
         {"function chatViewMessagesParent()", "function chatViewCurrentScrollPos()",
          "function chatViewMaxScrollPos()", "function isChatViewScrolledAtBottom()",
          "function scrollChatViewToPosition(position)", "function scrollChatViewToBottom()",
          "function addChatMessageItem(messageHtml, useOddColor, manageScrolling, "
          "backgroundColor)",
          "function clearChatView()", "function appendChatViewSelection(node, text)",
          "function getChatViewSelection()", "function selectAllChatViewText()"}) {
        EXPECT_TRUE(script.contains(QString::fromLatin1(declaration))) << declaration;
    }
}

TEST_F(CompiledResourcesTest, CertificatesArePresentOnlyWhenTheBuildWasGivenThem)
{
    struct Case
    {
        const char* path;
        bool compiledIn;
    };
    const Case cases[] = {
        {":/certs/ca-certificate.crt", VQ_CA_CERTIFICATE_FILE_SET != 0},
        {":/certs/client_certificate.crt", VQ_CLIENT_CERTIFICATE_FILE_SET != 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        ASSERT_EQ(QFile::exists(path), c.compiledIn);
        if (c.compiledIn) {
            const QString pem = readResource(path);
            EXPECT_TRUE(pem.contains(QStringLiteral("-----BEGIN CERTIFICATE-----")));
            EXPECT_FALSE(pem.contains(QStringLiteral("PRIVATE KEY")));
        }
    }
}

TEST(ResourceTemplateFillTest, ReplacesEachPlaceholderOnceAndKeepsTheRest)
{
    struct Case
    {
        const char* templateText;
        const char* expected;
    };
    const QStringList values = {QStringLiteral("a"), QStringLiteral("%2"), QStringLiteral("c")};
    const Case cases[] = {
        {"%1-%2-%3", "a-%2-c"},        // a value holding "%2" is not filled again
        {"100%% of %1", "100% of a"},  // "%%" is one literal percent sign
        {"%%1", "%1"},                 // ... and what follows it is plain text
        {"%4 %0 %x", "%4 %0 %x"},      // no value, not a digit: unchanged
        {"100% - %3px", "100% - cpx"}, // a lone percent sign stays
        {"end%", "end%"},
        {"%12", "a2"}, // one digit only
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillResourceTemplate(QString::fromLatin1(c.templateText), values),
                  QString::fromLatin1(c.expected))
            << c.templateText;
    }
}

} // namespace
} // namespace Poker::cc
