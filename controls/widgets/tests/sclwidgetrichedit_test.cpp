#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclresizerule.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetrichedit.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {

class CRichEditUrlRecorder : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void handleUrl(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

const QChar kImageChar(QChar::ObjectReplacementCharacter);

class CRichEditRecorder : public IRichEditEvents
{
public:
    bool onRichEditAnchorClicked(IRichEdit* /*edit*/, const CStringUtf8& link) override
    {
        links.push_back(std::string(link.view()));
        return handleLinks;
    }
    void onRichEditTextChanged(IRichEdit* /*edit*/) override { ++changes; }
    void onRichEditContextMenu(IRichEdit* /*edit*/, const CPoint& global,
                               const CPoint& local) override
    {
        menus.push_back({global, local});
    }

    bool handleLinks = false;
    int changes = 0;
    std::vector<std::string> links;
    std::vector<std::pair<CPoint, CPoint>> menus;
};

// A one-colour picture, so that a test can tell which image the document shows.
CImage colourImage(std::uint32_t colour)
{
    return CImage(4, 4, colour);
}

class RichEditTest : public ::testing::Test
{
protected:
    void SetUp() override { initWidgetBackend(); }

    std::unique_ptr<CWidgetRichEdit> makeEdit(const CFontDesc& font = CFontDesc(),
                                              const char* text = "")
    {
        auto edit = std::make_unique<CWidgetRichEdit>(&recorder);
        edit->create(&top, CPosition(0, 0, 200, 120), CStringUtf8(text), font, 0, 5);
        return edit;
    }
    static QTextBrowser& browser(CWidgetRichEdit& edit) { return *edit.textBrowser(); }
    static QString plain(CWidgetRichEdit& edit) { return browser(edit).toPlainText(); }
    static void press(CWidgetRichEdit& edit, int key, const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit.textBrowser(), &event);
    }
    // The image names of the document in order, each with the colour of its resource.
    static std::vector<std::pair<std::string, QRgb>> shownImages(CWidgetRichEdit& edit)
    {
        std::vector<std::pair<std::string, QRgb>> images;
        QTextDocument* document = browser(edit).document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) {
                    continue;
                }
                const QString name = format.toImageFormat().name();
                const QImage image =
                    document->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
                images.emplace_back(name.toStdString(),
                                    image.isNull() ? QRgb(0) : image.pixel(1, 1));
            }
        }
        return images;
    }

    CTestTopLevel top{400, 300};
    CRichEditRecorder recorder;
};

TEST_F(RichEditTest, FactoryBuildsOnlyTheWidgetRichEdit)
{
    EXPECT_EQ(IRichEdit::createInstance(uiKindQuick, &recorder), nullptr);
    for (int kind : {2, -1}) {
        EXPECT_EQ(IRichEdit::createInstance(kind, &recorder), nullptr) << kind;
    }
    std::unique_ptr<IRichEdit> edit(IRichEdit::createInstance(uiKindWidgets, &recorder));
    EXPECT_NE(dynamic_cast<CWidgetRichEdit*>(edit.get()), nullptr);
}

TEST(RichEditDeathTest, ANullReceiverIsMisuse)
{
    EXPECT_DEATH(IRichEdit::createInstance(uiKindWidgets, nullptr), "m_eventProcessor != nullptr");
    EXPECT_DEATH(CWidgetRichEdit edit(nullptr), "m_eventProcessor != nullptr");
}

TEST_F(RichEditTest, ImageKeysShowAsImagesAndComeBackAsKeys)
{
    constexpr std::uint32_t smile = 0xFF00FF00;
    constexpr std::uint32_t colon = 0xFF0000FF;
    const QRgb smileRgb = qRgb(0, 255, 0);
    const QRgb colonRgb = qRgb(255, 0, 0);
    using Shown = std::vector<std::pair<std::string, QRgb>>;
    const struct
    {
        const char* what;
        std::vector<std::pair<const char*, std::uint32_t>> keys;
        const char* text;
        QString plain; // images as U+FFFC
        Shown images;
    } cases[] = {
        {"a key between words",
         {{":)", smile}},
         "hi :) :)",
         QStringLiteral("hi %1 %1").arg(kImageChar),
         {{":)", smileRgb}, {":)", smileRgb}}},
        {"a lone colon stays text",
         {{":)", smile}},
         "a : b :)",
         QStringLiteral("a : b %1").arg(kImageChar),
         {{":)", smileRgb}}},
        {"the colon's key comes first in byte order and hides the smile",
         {{":)", smile}, {":", colon}},
         "x :)",
         QStringLiteral("x %1)").arg(kImageChar),
         {{":", colonRgb}}},
        {"markup in a message is text",
         {{":)", smile}},
         "<b>bold</b> & <a href=\"file:///etc\">x</a> :)",
         QStringLiteral("<b>bold</b> & <a href=\"file:///etc\">x</a> %1").arg(kImageChar),
         {{":)", smileRgb}}},
        {"typed entities stay as typed",
         {{":)", smile}},
         "a &lt; b &amp; &apos;",
         QStringLiteral("a &lt; b &amp; &apos;"),
         {}},
        {"positions count characters",
         {{":)", smile}},
         "\xE2\x82\xAC\xC3\xBC:)!",
         QStringLiteral("\u20AC\u00FC%1!").arg(kImageChar),
         {{":)", smileRgb}}},
        {"lines stay lines",
         {{":)", smile}},
         "one\ntwo :)",
         QStringLiteral("one\ntwo %1").arg(kImageChar),
         {{":)", smileRgb}}},
        {"no keys", {}, "plain :)", QStringLiteral("plain :)"), {}},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit();
        for (const auto& [key, colour] : c.keys) {
            edit->addImage(CStringUtf8(key), colourImage(colour));
        }
        recorder.changes = 0;
        edit->appendWithImageKeys(CStringUtf8(c.text));
        EXPECT_EQ(plain(*edit), c.plain) << c.what;
        EXPECT_EQ(shownImages(*edit), c.images) << c.what;
        EXPECT_EQ(edit->textWithImageKeys(), CStringUtf8(c.text)) << c.what;
        EXPECT_EQ(edit->cursorPosition(), edit->plainTextLength()) << c.what;
        EXPECT_EQ(recorder.changes, 0) << c.what;
    }
}

TEST_F(RichEditTest, AppendedMessagesFollowEachOtherAndKeepTheTextColour)
{
    auto edit = makeEdit();
    edit->addImage(CStringUtf8(":)"), colourImage(0xFF00FF00));
    edit->addColor(0xFF0000FF);
    edit->addColor(0xFF00FF00);
    edit->setTextColorIndex(1);
    edit->appendWithImageKeys(CStringUtf8("first :)"));
    edit->appendText(CStringUtf8("\n"));
    edit->setTextColorIndex(0);
    edit->appendWithImageKeys(CStringUtf8("second"));
    EXPECT_EQ(edit->textWithImageKeys(), CStringUtf8("first :)\nsecond"));
    QTextCursor first(browser(*edit).document());
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(0, 255, 0));
    QTextCursor second(browser(*edit).document());
    second.movePosition(QTextCursor::End);
    EXPECT_EQ(second.charFormat().foreground().color(), QColor(255, 0, 0));
    // Outside the set nothing changes.
    edit->setTextColorIndex(2);
    edit->setTextColorIndex(-1);
    EXPECT_EQ(edit->textColor(), 0xFF0000FFU);
}

TEST_F(RichEditTest, ASelectionGivesItsOwnTextAndCopiesAsKeys)
{
    auto edit = makeEdit();
    edit->addImage(CStringUtf8(":)"), colourImage(0xFF00FF00));
    edit->appendWithImageKeys(CStringUtf8("ab :) cd"));
    const struct
    {
        int anchor;
        int position;
        const char* expected;
    } cases[] = {
        {3, 4, ":)"},
        {0, 2, "ab"},
        {6, 2, " :) c"},
    };
    for (const auto& c : cases) {
        edit->setSelection(c.anchor, c.position);
        EXPECT_EQ(edit->textWithImageKeys(), CStringUtf8(c.expected)) << c.expected;
        browser(*edit).copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.expected))
            << c.expected;
    }
}

TEST_F(RichEditTest, UnknownKeysInsertNothingAndImagesSurviveAReset)
{
    auto edit = makeEdit();
    edit->appendImage(CStringUtf8("nope"));
    edit->insertImage(0, CStringUtf8("nope"));
    EXPECT_EQ(edit->plainTextLength(), 0);

    edit->addImage(CStringUtf8(":("), colourImage(0xFF0000FF));
    edit->clear();
    edit->appendImage(CStringUtf8(":("));
    edit->clearText();
    edit->appendText(CStringUtf8("x"));
    edit->insertImage(0, CStringUtf8(":("));
    using Shown = std::vector<std::pair<std::string, QRgb>>;
    EXPECT_EQ(shownImages(*edit), (Shown{{":(", qRgb(255, 0, 0)}}));
    EXPECT_EQ(edit->textWithImageKeys(), CStringUtf8(":(x"));
}

TEST_F(RichEditTest, PicturesNeverComeFromFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("smile.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_ARGB32).save(path));
    auto edit = makeEdit();
    browser(*edit).setSearchPaths({folder.path()});
    // File addresses and names on the search paths. (A bare path is read by Qt's own image
    // drawing, which the control leaves alone: no outside text becomes markup.)
    for (const QString& name :
         {QUrl::fromLocalFile(path).toString(), QStringLiteral("smile.png")}) {
        edit->setHtml(orv::base::fromQString(QStringLiteral("<p>x<img src=\"%1\"></p>").arg(name)));
        const QVariant loaded =
            browser(*edit).document()->resource(QTextDocument::ImageResource, QUrl(name));
        EXPECT_FALSE(loaded.isValid()) << name.toStdString();
        edit->appendImage(orv::base::fromQString(name));
        EXPECT_EQ(edit->plainTextLength(), 2) << name.toStdString();
    }
}

TEST_F(RichEditTest, TheMaximumLengthCutsTypingToPlainText)
{
    const struct
    {
        const char* what;
        int maxLength;
        const char* before;
        QString typed;
        QString expected;
        int changes;
    } cases[] = {
        {"a sixth character", 5, "abcde", QStringLiteral("f"), QStringLiteral("abcde"), 2},
        {"within the limit", 5, "abcd", QStringLiteral("e"), QStringLiteral("abcde"), 1},
        {"no limit", 0, "abcdef", QStringLiteral("g"), QStringLiteral("abcdefg"), 1},
        {"never half a character", 3, "ab", QString::fromUtf8("\xF0\x9F\x82\xA1"),
         QStringLiteral("ab"), 2},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit();
        edit->setMaxLength(c.maxLength);
        edit->appendText(CStringUtf8(c.before));
        // A blue first character in a red text: the cut keeps one format only.
        QTextCursor cursor(browser(*edit).document());
        QTextCharFormat colour;
        colour.setForeground(QColor(255, 0, 0));
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(colour);
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        colour.setForeground(QColor(0, 0, 255));
        cursor.mergeCharFormat(colour);
        edit->setCursorPosition(edit->plainTextLength());
        recorder.changes = 0;
        press(*edit, Qt::Key_unknown, c.typed);
        EXPECT_EQ(plain(*edit), c.expected) << c.what;
        EXPECT_EQ(recorder.changes, c.changes) << c.what;
        EXPECT_EQ(edit->cursorPosition(), c.expected.size()) << c.what;
        QTextCursor first(browser(*edit).document());
        first.setPosition(1);
        EXPECT_EQ(first.charFormat().foreground().color() == QColor(0, 0, 255), c.changes == 1)
            << c.what << ": only the cut drops the formatting";
    }
}

// A receiver that closes the panel holding the control from inside its own event.
class CDeletingReceiver : public IRichEditEvents
{
public:
    bool onRichEditAnchorClicked(IRichEdit* /*edit*/, const CStringUtf8& /*link*/) override
    {
        edit.reset();
        return false;
    }
    void onRichEditTextChanged(IRichEdit* /*edit*/) override { edit.reset(); }
    std::unique_ptr<CWidgetRichEdit> edit;
};

TEST_F(RichEditTest, AReceiverMayDeleteTheControlInsideItsEvent)
{
    CRichEditUrlRecorder opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "handleUrl");
    for (const bool viaLink : {false, true}) {
        CDeletingReceiver receiver;
        receiver.edit = std::make_unique<CWidgetRichEdit>(&receiver);
        receiver.edit->create(&top, CPosition(0, 0, 200, 120), CStringUtf8(), CFontDesc(), 0, 5);
        receiver.edit->setMaxLength(2);
        receiver.edit->appendText(CStringUtf8("ab"));
        receiver.edit->setBackgroundColor(0xFFFFFFFF);
        const QPointer<QTextBrowser> qtObject = receiver.edit->textBrowser();
        if (viaLink) {
            Q_EMIT qtObject->anchorClicked(QUrl(QStringLiteral("https://example.com")));
        } else {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("c"));
            QApplication::sendEvent(qtObject, &event);
        }
        EXPECT_EQ(receiver.edit, nullptr) << viaLink;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(qtObject.isNull()) << viaLink;
        QGuiApplication::restoreOverrideCursor();
    }
    EXPECT_TRUE(opened.urls.empty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST_F(RichEditTest, ABackgroundPictureGivesTheControlItsSize)
{
    const struct
    {
        const char* what;
        CImage background;
        CSize expected;
    } cases[] = {
        {"no picture: the position's size", CImage(), CSize(200, 120)},
        {"a picture: its size", CImage(50, 30, 0xFF00FF00), CSize(50, 30)},
    };
    for (const auto& c : cases) {
        CWidgetRichEdit edit(&recorder);
        edit.createWithBackground(&top, CPosition(0, 0, 200, 120), CStringUtf8(), CFontDesc(),
                                  c.background, 0, 5);
        CSize size;
        EXPECT_TRUE(edit.getControlSize(size)) << c.what;
        EXPECT_EQ(size, c.expected) << c.what;
        EXPECT_EQ(edit.isDefaultDrawing(), c.background.isNull()) << c.what;
        EXPECT_EQ(IRichEdit::backgroundImageStates(0xFFFF), 1);
    }
}

TEST_F(RichEditTest, ReturnGoesToTheDefaultButtonUnlessAccepted)
{
    for (const bool accept : {false, true}) {
        CWidgetWindow dialog(new QDialog, true);
        auto* dialogWidget = static_cast<QDialog*>(dialog.qObject());
        auto* button = new QPushButton(QStringLiteral("Send"), dialogWidget);
        button->setDefault(true);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        CWidgetRichEdit edit(&recorder);
        edit.create(&dialog, CPosition(0, 30, 200, 100), CStringUtf8(), CFontDesc(), 0, 5);
        edit.setAcceptReturn(accept);
        dialogWidget->show();
        edit.appendText(CStringUtf8("hello"));
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            press(edit, key, QStringLiteral("\r"));
        }
        EXPECT_EQ(clicks, accept ? 0 : 2) << accept;
        EXPECT_EQ(edit.textBrowser()->document()->blockCount(), accept ? 3 : 1) << accept;
        dialogWidget->hide();
    }
}

TEST_F(RichEditTest, PastingTakesPlainTextOnly)
{
    const struct
    {
        const char* what;
        const char* plainText; // null: not offered
        const char* html;      // null: not offered
        bool image;
        QString expected;
    } cases[] = {
        {"plain text", "chips", nullptr, false, QStringLiteral("a chips")},
        {"markup alone", nullptr, "<b>x</b><img src=\"file:///etc/x.png\">", false,
         QStringLiteral("a ")},
        {"a picture alone", nullptr, nullptr, true, QStringLiteral("a ")},
        {"markup with its text: the text, as text", "<b>x</b>", "<b>x</b>", false,
         QStringLiteral("a <b>x</b>")},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit();
        edit->appendText(CStringUtf8("a "));
        auto* data = new QMimeData;
        if (c.plainText != nullptr) {
            data->setText(QString::fromUtf8(c.plainText));
        }
        if (c.html != nullptr) {
            data->setHtml(QString::fromUtf8(c.html));
        }
        if (c.image) {
            data->setImageData(QImage(4, 4, QImage::Format_ARGB32));
        }
        QGuiApplication::clipboard()->setMimeData(data);
        browser(*edit).paste();
        EXPECT_EQ(plain(*edit), c.expected) << c.what;
        EXPECT_TRUE(shownImages(*edit).empty()) << c.what;
    }
}

TEST_F(RichEditTest, TheMenusDeleteRemovesTheSelectionOnly)
{
    auto edit = makeEdit();
    edit->appendText(CStringUtf8("keep this text"));
    edit->setSelection(4, 9);
    std::unique_ptr<QMenu> menu(browser(*edit).createStandardContextMenu());
    QAction* remove = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Delete"))) {
            remove = action;
        }
    }
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(plain(*edit), QStringLiteral("keep text"));
}

TEST_F(RichEditTest, DeselectClearsTheVisibleSelection)
{
    auto edit = makeEdit();
    edit->appendText(CStringUtf8("some text"));
    edit->setSelection(2, 6);
    EXPECT_EQ(edit->selection(), std::make_pair(2, 4));
    edit->deselect();
    EXPECT_FALSE(browser(*edit).textCursor().hasSelection());
    EXPECT_FALSE(edit->hasSelection());
    EXPECT_EQ(edit->cursorPosition(), 6);
    edit->selectAll();
    EXPECT_EQ(edit->selection(), std::make_pair(0, 9));
}

TEST_F(RichEditTest, AlternateBlocksStripeOnlyWithAColour)
{
    const struct
    {
        std::uint32_t first;
        std::uint32_t second;
        std::vector<QColor> backgrounds; // of the paragraphs after three calls; invalid: none
        bool firstNext;
    } cases[] = {
        {0, 0, {QColor(), QColor(), QColor()}, true},
        {0xFF0000FF, 0xFF00FF00, {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 0, 0)}, false},
        {0xFF0000FF, 0, {QColor(255, 0, 0), QColor(0, 0, 0, 0), QColor(255, 0, 0)}, false},
    };
    for (const auto& c : cases) {
        auto edit = makeEdit();
        edit->setAlternateColor1(c.first);
        edit->setAlternateColor2(c.second);
        for (int line = 0; line < 3; ++line) {
            if (line > 0) {
                edit->appendText(CStringUtf8("\n"));
            }
            edit->appendText(CStringUtf8("line"));
            edit->nextAlternateBlock();
        }
        EXPECT_EQ(edit->isAlternateFirst(), c.firstNext) << c.first << "/" << c.second;
        QTextBlock block = browser(*edit).document()->begin();
        for (const QColor& expected : c.backgrounds) {
            ASSERT_TRUE(block.isValid());
            const QBrush brush = block.blockFormat().background();
            EXPECT_EQ(brush.style() == Qt::NoBrush ? QColor() : brush.color(), expected)
                << c.first << "/" << c.second;
            block = block.next();
        }
    }
}

TEST_F(RichEditTest, LinksAskTheReceiverAndOnlyWebLinksLeave)
{
    CRichEditUrlRecorder opened;
    for (const char* scheme : {"http", "https", "file"}) {
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &opened, "handleUrl");
    }
    auto edit = makeEdit();
    const struct
    {
        bool handled;
        const char* url;
        bool leaves;
    } cases[] = {
        {true, "https://example.com/rules", false},
        {false, "https://example.com/rules", true},
        {false, "file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        recorder.links.clear();
        recorder.handleLinks = c.handled;
        opened.urls.clear();
        Q_EMIT browser(*edit).anchorClicked(QUrl(QString::fromUtf8(c.url)));
        EXPECT_EQ(recorder.links, std::vector<std::string>{c.url}) << c.url;
        EXPECT_EQ(opened.urls.size(), c.leaves ? 1U : 0U) << c.url;
        QGuiApplication::restoreOverrideCursor();
    }
    for (const char* scheme : {"http", "https", "file"}) {
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
}

TEST_F(RichEditTest, ACustomContextMenuIsReported)
{
    auto edit = makeEdit();
    edit->setCustomContextMenu(true);
    EXPECT_EQ(browser(*edit).contextMenuPolicy(), Qt::CustomContextMenu);
    Q_EMIT browser(*edit).customContextMenuRequested(QPoint(7, 9));
    ASSERT_EQ(recorder.menus.size(), 1U);
    const QPoint global = browser(*edit).mapToGlobal(QPoint(7, 9));
    EXPECT_EQ(recorder.menus[0].first.x, global.x());
    EXPECT_EQ(recorder.menus[0].first.y, global.y());
    EXPECT_EQ(recorder.menus[0].second.x, 7);
    EXPECT_EQ(recorder.menus[0].second.y, 9);
    edit->setCustomContextMenu(false);
    EXPECT_EQ(browser(*edit).contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(RichEditTest, ReCreationKeepsTheDocumentAndTheFlags)
{
    for (const bool readOnly : {false, true}) {
        auto edit = makeEdit();
        edit->addImage(CStringUtf8(":)"), colourImage(0xFF00FF00));
        edit->appendWithImageKeys(CStringUtf8("gg :) wp"));
        edit->setReadOnly(readOnly);
        edit->setOpenLinks(true);
        edit->setBold(true);
        edit->setItalic(true);
        edit->setCursorPosition(2);
        edit->create(&top, CPosition(0, 0, 200, 120), CStringUtf8(), CFontDesc(), 0, 5);
        ASSERT_TRUE(edit->isWindow());
        EXPECT_EQ(edit->textWithImageKeys(), CStringUtf8("gg :) wp")) << readOnly;
        using Shown = std::vector<std::pair<std::string, QRgb>>;
        EXPECT_EQ(shownImages(*edit), (Shown{{":)", qRgb(0, 255, 0)}})) << readOnly;
        EXPECT_EQ(edit->isReadOnly(), readOnly);
        EXPECT_TRUE(edit->openLinks());
        EXPECT_TRUE(edit->isBold());
        EXPECT_TRUE(edit->isItalic());
        EXPECT_FALSE(edit->isUnderline());
        EXPECT_EQ(edit->cursorPosition(), 2) << readOnly;
        EXPECT_FALSE(edit->hasSelection()) << readOnly;
    }
}

TEST_F(RichEditTest, TheStyleSheetDropsTheTextColourAndSetsBackgroundAndMargins)
{
    auto edit = makeEdit();
    edit->setTextOffset(CTextOffset{1, 2, 3, 4});
    const QString name = browser(*edit).objectName();
    const struct
    {
        std::uint32_t background;
        const char* declaration;
    } cases[] = {
        {0, "background-color: transparent;"},
        {0xFFFF0000, "background-color: rgba( 0, 0, 255, 1 );"},
    };
    for (const auto& c : cases) {
        edit->setBackgroundColor(c.background);
        const QString expected = QStringLiteral("*#%1 { %2 border: none; margin-left: 1px; "
                                                "margin-right: 3px; margin-top: 2px; "
                                                "margin-bottom: 4px; }")
                                     .arg(name, QString::fromUtf8(c.declaration));
        EXPECT_EQ(orv::base::toQString(edit->textStyleSheet()), expected);
        EXPECT_EQ(browser(*edit).styleSheet(), expected);
    }
}

TEST_F(RichEditTest, ScrollBarsFollowTheSkinsValues)
{
    auto edit = makeEdit();
    const struct
    {
        int value;
        Qt::ScrollBarPolicy policy;
    } cases[] = {
        {-1, Qt::ScrollBarAsNeeded},
        {0, Qt::ScrollBarAlwaysOff},
        {1, Qt::ScrollBarAlwaysOn},
        {7, Qt::ScrollBarAsNeeded},
    };
    for (const auto& c : cases) {
        edit->setVerticalScrollBarPolicy(c.value);
        edit->setHorizontalScrollBarPolicy(c.value);
        EXPECT_EQ(browser(*edit).verticalScrollBarPolicy(), c.policy) << c.value;
        EXPECT_EQ(browser(*edit).horizontalScrollBarPolicy(), c.policy) << c.value;
    }
}

TEST_F(RichEditTest, ScrollingMovesTheBarAndKeepsTheReadersSelection)
{
    auto edit = makeEdit();
    top.widget()->show();
    for (int line = 0; line < 60; ++line) {
        edit->appendText(CStringUtf8(line == 0 ? "line" : "\nline"));
    }
    QScrollBar* bar = browser(*edit).verticalScrollBar();
    ASSERT_LT(bar->minimum(), bar->maximum());
    edit->setSelection(0, 4);
    edit->scrollToTop();
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_FALSE(edit->isScrolledToBottom());
    edit->scrollToBottom();
    EXPECT_TRUE(edit->isScrolledToBottom());
    EXPECT_EQ(edit->selection(), std::make_pair(0, 4));

    bar->setValue(bar->maximum() / 2);
    edit->saveScrollPosition();
    const int kept = bar->value();
    edit->scrollToTop();
    edit->restoreScrollPosition();
    EXPECT_EQ(bar->value(), kept);

    // Without a bar that can move, the cursor goes.
    edit->setVerticalScrollBarPolicy(0);
    edit->scrollToTop();
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_FALSE(edit->hasSelection());
    edit->scrollToBottom();
    EXPECT_EQ(edit->cursorPosition(), edit->plainTextLength());
    top.widget()->hide();
}

TEST_F(RichEditTest, TextRangesAndInsertsUseDocumentPositions)
{
    auto edit = makeEdit();
    edit->appendText(CStringUtf8("hello world"));
    edit->setSelection(0, 5);
    EXPECT_EQ(edit->textRange(6, 11), CStringUtf8("world"));
    EXPECT_EQ(edit->textInRange(0, 5), CStringUtf8("hello"));
    EXPECT_EQ(edit->textRange(6, 500), CStringUtf8("world"));
    EXPECT_EQ(edit->selection(), std::make_pair(0, 5));
    edit->insertText(5, CStringUtf8(","));
    edit->insertText(-3, CStringUtf8(">"));
    EXPECT_EQ(plain(*edit), QStringLiteral(">hello, world"));
    edit->setCursorPosition(1);
    edit->insertTextAtCursor(CStringUtf8("<i>"));
    EXPECT_EQ(plain(*edit), QStringLiteral("><i>hello, world"));
    EXPECT_TRUE(edit->hasText());
    edit->setText(CStringUtf8("<b>plain</b>"));
    EXPECT_EQ(plain(*edit), QStringLiteral("<b>plain</b>"));
    EXPECT_EQ(edit->text(), CStringUtf8("<b>plain</b>"));
}

TEST_F(RichEditTest, TableRowsUnderAPoint)
{
    auto edit = makeEdit();
    top.widget()->show();
    edit->setHtml(CStringUtf8("<table><tr><td>a</td></tr><tr><td>b</td></tr></table><p>after</p>"));
    QTextDocument* document = browser(*edit).document();
    const auto pointOf = [&](const QString& text) {
        const QTextCursor found = document->find(text);
        const QRect r = browser(*edit).cursorRect(found);
        const QPoint p = browser(*edit).viewport()->mapTo(&browser(*edit), r.center());
        return CPoint(p.x(), p.y());
    };
    EXPECT_EQ(edit->tableRowAt(pointOf(QStringLiteral("a"))), 0);
    EXPECT_EQ(edit->tableRowAt(pointOf(QStringLiteral("b"))), 1);
    EXPECT_EQ(edit->tableRowAt(pointOf(QStringLiteral("after"))), -1);
    top.widget()->hide();
}

TEST_F(RichEditTest, InvisibleTextGetsAVisibleColour)
{
    const struct
    {
        const char* what;
        std::uint32_t background;
        std::uint32_t text;
        std::vector<std::uint32_t> colours;
        std::uint32_t expected;
    } cases[] = {
        {"white on white, no set: the font's colour", 0xFFFFFFFF, 0xFFFFFFFF, {}, 0xFF336699},
        {"white on white: the set's first colour",
         0xFFFFFFFF,
         0xFFFFFFFF,
         {0xFF0000FF, 0xFF00FF00},
         0xFF0000FF},
        {"visible text stays", 0xFFFFFFFF, 0xFF000000, {0xFF0000FF}, 0xFF000000},
        {"no background: nothing to clash with", 0, 0xFF000000, {}, 0xFF000000},
    };
    for (const auto& c : cases) {
        CFontDesc font;
        font.setColor(0xFF336699);
        auto edit = makeEdit(font);
        for (std::uint32_t colour : c.colours) {
            edit->addColor(colour);
        }
        edit->setBackgroundColor(c.background);
        edit->setTextColor(c.text);
        edit->appendText(CStringUtf8("abc"));
        press(*edit, Qt::Key_Left);
        EXPECT_EQ(edit->textColor(), c.expected) << c.what;
        edit->setTextColor(c.text);
        press(*edit, Qt::Key_unknown, QStringLiteral("x"));
        EXPECT_EQ(edit->textColor(), c.expected) << c.what << " (typing)";
    }
}

TEST_F(RichEditTest, TheFormLayoutRescalesTheWholeDocument)
{
    CFontDesc font;
    font.setPointSize(10);
    auto edit = makeEdit(font);
    edit->addImage(CStringUtf8(":)"), colourImage(0xFF00FF00));
    edit->appendWithImageKeys(CStringUtf8("one :)"));
    browser(*edit).document()->clear(); // a reset drops the images
    edit->appendWithImageKeys(CStringUtf8("two :)"));
    edit->setSelection(0, 2);
    CFontDesc bigger = font;
    bigger.setPointSize(14);
    edit->setFont(bigger);
    CControlScaler scaler;
    edit->layoutInnerParts(scaler, false);
    using Shown = std::vector<std::pair<std::string, QRgb>>;
    EXPECT_EQ(shownImages(*edit), (Shown{{":)", qRgb(0, 255, 0)}}));
    QTextCursor cursor(browser(*edit).document());
    for (int position = 1; position <= 3; ++position) {
        cursor.setPosition(position);
        EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 14.0) << position;
    }
    EXPECT_EQ(edit->selection(), std::make_pair(0, 2));
    EXPECT_DOUBLE_EQ(browser(*edit).fontPointSize(), 14.0);
    edit->applyFontPointSize(false, 0);
    EXPECT_DOUBLE_EQ(browser(*edit).fontPointSize(), 14.0);
}

} // namespace
} // namespace Poker::scl

#include "sclwidgetrichedit_test.moc"
