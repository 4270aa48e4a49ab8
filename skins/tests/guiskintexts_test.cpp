#include "base/exceptions.h"
#include "config/converters/application_texts.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/sclwidgetgrid.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "skins/guiskintexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using Entries = std::vector<CStringBundle::TKeyText>;

// A text source over strings the test fills; the application strings are the process's, set
// for the test and emptied afterwards.
class CTestTextSource : public CSkinLS
{
public:
    CSkinStrings& GetSkinStrings() override { return strings; }
    CSkinStrings strings;
};

class SkinTextsTest : public ::testing::Test
{
protected:
    void TearDown() override { setApplicationTexts({}, CStringUtf8()); }

    static void setApplicationTexts(const Entries& entries, const CStringUtf8& language)
    {
        withApplicationTexts([&](CStringBundle& bundle) { bundle.loadFromKeyTexts(entries); });
        setApplicationLanguage(language);
    }

    CTestTextSource source;
};

struct STextCase
{
    const char* name;
    Entries skin;
    const char* skinQualifier;
    Entries application;
    const char* applicationQualifier;
    const char* key;
    const char* expected;
    bool has;
};

TEST_F(SkinTextsTest, ResolvesSkinThenApplicationThenKey)
{
    const STextCase cases[] = {
        {"skin only", {{"k", "skin"}}, "", {}, "", "k", "skin", true},
        {"application only", {}, "", {{"k", "app"}}, "", "k", "app", true},
        {"both: the skin wins", {{"k", "skin"}}, "", {{"k", "app"}}, "", "k", "skin", true},
        {"neither: the key", {{"x", "skin"}}, "", {{"y", "app"}}, "", "k", "k", false},
        {"skin plain beats application tagged",
         {{"k", "skin"}},
         "ru",
         {{"k.ru", "app ru"}},
         "ru",
         "k",
         "skin",
         true},
        {"skin tagged first",
         {{"k", "plain"}, {"k.ru", "tagged"}},
         "ru",
         {},
         "",
         "k",
         "tagged",
         true},
        {"no qualifier: plain",
         {{"k", "plain"}, {"k.ru", "tagged"}},
         "",
         {},
         "",
         "k",
         "plain",
         true},
        {"each object its own qualifier",
         {{"k.de", "skin de"}},
         "ru",
         {{"k.ru", "app ru"}, {"k.de", "app de"}},
         "ru",
         "k",
         "app ru",
         true},
        {"tagged only in the skin, other language",
         {{"k.ru", "ru"}},
         "de",
         {},
         "",
         "k",
         "k",
         false},
        {"a text equal to its key is found", {{"k", "k"}}, "", {{"k", "app"}}, "", "k", "k", true},
        {"an empty text is found", {{"k", ""}}, "", {{"k", "app"}}, "", "k", "", true},
    };
    for (const STextCase& c : cases) {
        SCOPED_TRACE(c.name);
        source.strings.loadFromKeyTexts(c.skin);
        source.strings.setQualifier(CStringUtf8(c.skinQualifier));
        setApplicationTexts(c.application, CStringUtf8(c.applicationQualifier));
        EXPECT_EQ(source.GetText(CStringUtf8(c.key)), CStringUtf8(c.expected));
        EXPECT_EQ(source.GetFormat(CStringUtf8(c.key)), CStringUtf8(c.expected));
        EXPECT_EQ(source.HasText(CStringUtf8(c.key)), c.has);
        EXPECT_EQ(source.HasFormat(CStringUtf8(c.key)), c.has);
    }
}

TEST_F(SkinTextsTest, SkinStringsReadTheSkinFileAndFollowReloads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("strings.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dlg.caption:=Lobby\ndlg.caption.de:=Halle\nline:=a\\nb\n");
    }
    source.strings.loadFromFile(orv::base::fromQString(path));
    EXPECT_EQ(source.GetText(CStringUtf8("dlg.caption")), CStringUtf8("Lobby"));
    EXPECT_EQ(source.GetText(CStringUtf8("line")), CStringUtf8("a\nb"));
    source.strings.setQualifier(CStringUtf8("de"));
    EXPECT_EQ(source.GetText(CStringUtf8("dlg.caption")), CStringUtf8("Halle"));

    // A file that cannot be read leaves no stale texts behind.
    EXPECT_THROW(
        source.strings.loadFromFile(orv::base::fromQString(dir.filePath(QStringLiteral("none")))),
        orv::base::EOSError);
    EXPECT_FALSE(source.HasText(CStringUtf8("dlg.caption")));
    EXPECT_EQ(source.GetText(CStringUtf8("dlg.caption")), CStringUtf8("dlg.caption"));
}

class CTextsGridRows : public scl::IGridEvents
{
public:
    int rowCount(scl::CGrid*) override { return 0; }
    CStringUtf8 gridRowColData(scl::CGrid*, int, const CStringUtf8&) override
    {
        return CStringUtf8();
    }
};

class SkinTextsControlsTest : public SkinTextsTest
{
protected:
    void SetUp() override { scl::initWidgetBackend(); }

    scl::testctl::CTestTopLevel top;
    CTextsGridRows rows;
};

TEST_F(SkinTextsControlsTest, ColumnTitlesComeFromKeysThatHaveTexts)
{
    scl::CGrid grid(&rows);
    grid.create(&top, scl::CPosition(0, 0, 300, 200), scl::CFontDesc(), scl::CFontDesc(), 0, 7);
    grid.addColumn(CStringUtf8("Name"), CStringUtf8("name"), 100, 0, 0, 0xFF000000, false);
    grid.addColumn(CStringUtf8("Chips"), CStringUtf8("chips"), 100, 0, 0, 0xFF000000, false);
    grid.addColumn(CStringUtf8("Seat"), CStringUtf8("seat"), 100, 0, 0, 0xFF000000, false);
    source.strings.loadFromKeyTexts({{"lst.hdr.name", "Player"}});
    setApplicationTexts({{"lst.hdr.seat", "Place"}}, CStringUtf8());

    source.LoadColumnTitles(CStringUtf8("other.hdr."), grid);
    EXPECT_EQ(grid.columnTitle(CStringUtf8("name")), CStringUtf8("Name"));
    EXPECT_EQ(grid.columnTitle(CStringUtf8("seat")), CStringUtf8("Seat"));

    source.LoadColumnTitles(CStringUtf8("lst.hdr."), grid);
    EXPECT_EQ(grid.columnTitle(CStringUtf8("name")), CStringUtf8("Player"));
    EXPECT_EQ(grid.columnTitle(CStringUtf8("chips")), CStringUtf8("Chips"));
    EXPECT_EQ(grid.columnTitle(CStringUtf8("seat")), CStringUtf8("Place"));

    scl::CGrid empty(&rows);
    empty.create(&top, scl::CPosition(0, 0, 300, 200), scl::CFontDesc(), scl::CFontDesc(), 0, 8);
    source.LoadColumnTitles(CStringUtf8("lst.hdr."), empty);
    EXPECT_TRUE(empty.columnIds().empty());
}

TEST_F(SkinTextsControlsTest, KeyedTextsReachCreatedWindowsOnly)
{
    scl::CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    scl::testctl::CTestLabel label;
    label.create(&form, scl::CPosition(0, 0, 100, 20), CStringUtf8("before"), 0, 5);
    scl::testctl::CTestLabel detached; // never created: no child with id 6 exists
    source.strings.loadFromKeyTexts({{"lbl", "after"}, {"caption", "Lobby"}});

    auto textOf = [](const scl::IWindow& window) {
        CStringUtf8 text;
        window.getText(text);
        return text;
    };
    source.LoadChildText(&form, 5, CStringUtf8("missing"));
    EXPECT_EQ(textOf(label), CStringUtf8("before"));
    source.LoadChildText(&form, 6, CStringUtf8("lbl"));
    EXPECT_EQ(textOf(label), CStringUtf8("before"));
    source.LoadChildText(&form, 5, CStringUtf8("lbl"));
    EXPECT_EQ(textOf(label), CStringUtf8("after"));

    source.LoadFormText(&form, CStringUtf8("missing"));
    EXPECT_NE(textOf(form), CStringUtf8("missing"));
    source.LoadFormText(&form, CStringUtf8("caption"));
    EXPECT_EQ(textOf(form), CStringUtf8("Lobby"));
}

} // namespace
} // namespace Poker::gui
