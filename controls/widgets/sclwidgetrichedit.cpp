#include "controls/widgets/sclwidgetrichedit.h"

#include "base/qt_text.h"
#include "config/desktop/desktop_services.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/widgets/qtcustomrichedit.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* richEditParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

std::uint32_t packedRichEditColor(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) |
           (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16) |
           (static_cast<std::uint32_t>(color.alpha()) << 24);
}

Qt::ScrollBarPolicy richEditScrollPolicy(int policy)
{
    switch (policy) {
    case 0:
        return Qt::ScrollBarAlwaysOff;
    case 1:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

bool canScroll(const QAbstractScrollArea& area, const QScrollBar* bar, bool vertical)
{
    const Qt::ScrollBarPolicy policy =
        vertical ? area.verticalScrollBarPolicy() : area.horizontalScrollBarPolicy();
    return bar != nullptr && policy != Qt::ScrollBarAlwaysOff && bar->minimum() < bar->maximum();
}

} // namespace

IRichEdit* IRichEdit::createInstance(int kind, IRichEditEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr, "m_eventProcessor != nullptr", "irichedit",
               "createInstance");
    if (kind == uiKindQuick) {
        return nullptr; // the Qt Quick backend will build its rich edit here
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetRichEdit(eventProcessor);
}

CWidgetRichEdit::CWidgetRichEdit(IRichEditEvents* eventProcessor)
    : CRichEditImpl<CWidgetControl>(eventProcessor)
{}

CWidgetRichEdit::~CWidgetRichEdit()
{
    releaseWindowOnDestruction();
}

QTextBrowser* CWidgetRichEdit::textBrowser() const
{
    return isWindow() ? qobject_cast<QTextBrowser*>(qObject()) : nullptr;
}

QTextBrowser& CWidgetRichEdit::requireBrowser() const
{
    QTextBrowser* browser = textBrowser();
    SCL_ASSERT(browser != nullptr, "isWindow()", "irichedit", "textBrowser");
    return *browser;
}

int CWidgetRichEdit::clampedPosition(int position) const
{
    const int last = requireBrowser().document()->characterCount() - 1;
    return std::clamp(position, 0, std::max(0, last));
}

void CWidgetRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                             const CFontDesc& font, std::uint32_t flags, int id)
{
    setDefaultDrawing(m_images.isEmpty());
    // The font set below replaces the widget font; a re-created control keeps its style flags.
    const bool recreating = isWindow();
    const bool bold = recreating && isBold();
    const bool italic = recreating && isItalic();
    const bool underline = recreating && isUnderline();
    CSavedParams saved = saveParams(flags);
    auto* browser = new QtCustomRichEdit(richEditParentWidget(parent));
    {
        // Before the restore, which may turn link navigation on again.
        const QSignalBlocker blocker(browser);
        browser->setAlignment(
            static_cast<Qt::Alignment>(alignmentFlags(position.hAnchor, position.vAnchor)));
        browser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        browser->setTabChangesFocus(true);
        browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        browser->setOpenExternalLinks(false);
        browser->setOpenLinks(false);
    }
    postCreateControlAndRestoreParams(browser, id, saved);
    if (!isWindow()) {
        return;
    }
    IRichEdit::create(parent, position, text, font, flags, id);
    if (recreating) {
        if (bold != isBold()) {
            setBold(bold);
        }
        if (italic != isItalic()) {
            setItalic(italic);
        }
        if (underline != isUnderline()) {
            setUnderline(underline);
        }
    }
    if (!text.isEmpty()) {
        const QSignalBlocker blocker(browser);
        browser->setText(toQString(text)); // skin texts: markup allowed
    }
}

void CWidgetRichEdit::addImage(const CStringUtf8& key, const CImage& image)
{
    IRichEdit::addImage(key, image);
    if (QTextBrowser* browser = textBrowser()) {
        QTextDocument* document = browser->document();
        const QSignalBlocker blocker(document);
        document->addResource(QTextDocument::ImageResource, QUrl(toQString(key)),
                              image.pixmap().toImage());
    }
}

void CWidgetRichEdit::nextAlternateBlock()
{
    if (m_alternateColor1 == 0 && m_alternateColor2 == 0) {
        return;
    }
    QTextBrowser& browser = requireBrowser();
    QTextCursor cursor = browser.textCursor();
    QTextBlockFormat format;
    format.setBackground(
        QBrush(qColorOf(m_alternateFirst ? m_alternateColor1 : m_alternateColor2)));
    {
        const QSignalBlocker blocker(&browser);
        cursor.mergeBlockFormat(format);
    }
    IRichEdit::nextAlternateBlock();
}

std::uint32_t CWidgetRichEdit::textColor() const
{
    return packedRichEditColor(requireBrowser().textColor());
}

void CWidgetRichEdit::setTextColor(std::uint32_t color)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    browser.setTextColor(qColorOf(color));
}

// The style flags are the widget font's (what the setters change), not the format at the
// cursor, so that a saved and restored control keeps them.
bool CWidgetRichEdit::isBold() const
{
    return requireBrowser().font().weight() > 74;
}

void CWidgetRichEdit::setBold(bool bold)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QFont font = browser.font();
    font.setWeight(bold ? 75 : 50);
    browser.setFont(font);
}

bool CWidgetRichEdit::isItalic() const
{
    return requireBrowser().font().italic();
}

void CWidgetRichEdit::setItalic(bool italic)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QFont font = browser.font();
    font.setItalic(italic);
    browser.setFont(font);
}

bool CWidgetRichEdit::isUnderline() const
{
    return requireBrowser().font().underline();
}

void CWidgetRichEdit::setUnderline(bool underline)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QFont font = browser.font();
    font.setUnderline(underline);
    browser.setFont(font);
}

bool CWidgetRichEdit::isReadOnly() const
{
    return requireBrowser().isReadOnly();
}

void CWidgetRichEdit::setReadOnly(bool readOnly)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    browser.setReadOnly(readOnly);
}

bool CWidgetRichEdit::openLinks() const
{
    return requireBrowser().openLinks();
}

void CWidgetRichEdit::setOpenLinks(bool open)
{
    requireBrowser().setOpenLinks(open);
}

int CWidgetRichEdit::cursorPosition() const
{
    return requireBrowser().textCursor().position();
}

void CWidgetRichEdit::setCursorPosition(int position)
{
    QTextBrowser& browser = requireBrowser();
    QTextCursor cursor = browser.textCursor();
    cursor.setPosition(clampedPosition(position));
    browser.setTextCursor(cursor);
}

CStringUtf8 CWidgetRichEdit::html() const
{
    return fromQString(requireBrowser().toHtml());
}

void CWidgetRichEdit::setHtml(const CStringUtf8& html)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    browser.setHtml(toQString(html));
}

void CWidgetRichEdit::setSelectable(bool selectable)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    Qt::TextInteractionFlags flags = browser.textInteractionFlags();
    flags.setFlag(Qt::TextSelectableByMouse, selectable);
    browser.setTextInteractionFlags(flags);
}

void CWidgetRichEdit::setAutoUrl(bool /*autoUrl*/) {}

void CWidgetRichEdit::setVerticalScrollBarPolicy(int policy)
{
    requireBrowser().setVerticalScrollBarPolicy(richEditScrollPolicy(policy));
}

void CWidgetRichEdit::setHorizontalScrollBarPolicy(int policy)
{
    requireBrowser().setHorizontalScrollBarPolicy(richEditScrollPolicy(policy));
}

void CWidgetRichEdit::setTextColorIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_colorSet.size())) {
        setTextColor(m_colorSet[static_cast<std::size_t>(index)]);
    }
}

void CWidgetRichEdit::applyFontPointSize(bool newTextOnly, double points)
{
    if (points <= 0) {
        return;
    }
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    browser.setFontPointSize(points);
    if (newTextOnly) {
        return;
    }
    const QTextCursor kept = browser.textCursor();
    QTextCursor all(browser.document());
    all.select(QTextCursor::Document);
    if (all.hasSelection()) {
        QTextCharFormat format;
        format.setFontPointSize(font().pointSize());
        all.mergeCharFormat(format);
    }
    browser.setTextCursor(kept);
}

void CWidgetRichEdit::registerImages()
{
    QTextBrowser* browser = textBrowser();
    if (browser == nullptr) {
        return;
    }
    QTextDocument* document = browser->document();
    const QSignalBlocker blocker(document);
    for (const auto& [key, image] : m_imageResources) {
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QString::fromUtf8(key.data(), static_cast<int>(key.size()))),
                              image.pixmap().toImage());
    }
}

void CWidgetRichEdit::setDocumentMargin(double margin)
{
    requireBrowser().document()->setDocumentMargin(margin);
}

void CWidgetRichEdit::setCustomContextMenu(bool custom)
{
    requireBrowser().setContextMenuPolicy(custom ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void CWidgetRichEdit::setViewportEnabled(bool enabled)
{
    requireBrowser().viewport()->setEnabled(enabled);
}

int CWidgetRichEdit::plainTextLength() const
{
    // Every paragraph break and image counts one, as in the plain text; without building it.
    return std::max(0, requireBrowser().document()->characterCount() - 1);
}

CStringUtf8 CWidgetRichEdit::textWithImageKeys() const
{
    const QTextBrowser& browser = requireBrowser();
    const QTextCursor cursor = browser.textCursor();
    return extractTextWithImageKeys(cursor.hasSelection() ? cursor.selection().toHtml()
                                                          : browser.document()->toHtml());
}

CStringUtf8 CWidgetRichEdit::textRange(int from, int to) const
{
    QTextCursor cursor(requireBrowser().document());
    cursor.setPosition(clampedPosition(from));
    cursor.setPosition(clampedPosition(to), QTextCursor::KeepAnchor);
    return fromQString(cursor.selectedText());
}

void CWidgetRichEdit::insertText(int position, const CStringUtf8& text)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor(browser.document());
    cursor.setPosition(clampedPosition(position));
    cursor.insertText(toQString(text));
}

QTextCharFormat CWidgetRichEdit::appendFormat() const
{
    const QTextBrowser& browser = requireBrowser();
    QFont font = browser.font();
    if (font.pixelSize() > 0) {
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    }
    QTextCharFormat format = browser.currentCharFormat();
    format.setFont(font);
    return format;
}

void CWidgetRichEdit::appendText(const CStringUtf8& text)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    const QTextCharFormat format = appendFormat();
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(toQString(text), format);
    cursor.movePosition(QTextCursor::End);
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::appendHtml(const CStringUtf8& html)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(toQString(html));
    cursor.movePosition(QTextCursor::End);
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::clear()
{
    QTextBrowser& browser = requireBrowser();
    {
        const QSignalBlocker blocker(&browser);
        browser.clear();
    }
    registerImages(); // clearing the document dropped its resources
    applyFontPointSize(true, font().pointSize());
}

void CWidgetRichEdit::clearText()
{
    QTextBrowser& browser = requireBrowser();
    QTextDocument* document = browser.document();
    if (document == nullptr) {
        return;
    }
    {
        const QSignalBlocker blocker(document);
        document->setPlainText(QString());
    }
    registerImages();
    applyFontPointSize(false, font().pointSize());
}

bool CWidgetRichEdit::ensureImageResource(const CStringUtf8& key)
{
    QTextDocument* document = requireBrowser().document();
    const QUrl name(toQString(key));
    const QVariant known = document->resource(QTextDocument::ImageResource, name);
    if (known.canConvert<QImage>() && !known.value<QImage>().isNull()) {
        return true;
    }
    const CImage* stored = imageResource(key);
    if (stored == nullptr) {
        return false;
    }
    const QSignalBlocker blocker(document);
    document->addResource(QTextDocument::ImageResource, name, stored->pixmap().toImage());
    return true;
}

bool CWidgetRichEdit::insertImageAtCursor(QTextCursor& cursor, const CStringUtf8& key)
{
    if (!ensureImageResource(key)) {
        return false;
    }
    QTextImageFormat format;
    format.setName(toQString(key));
    cursor.insertImage(format);
    return true;
}

void CWidgetRichEdit::insertImage(int position, const CStringUtf8& key)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    cursor.setPosition(clampedPosition(position));
    insertImageAtCursor(cursor, key);
}

void CWidgetRichEdit::appendImage(const CStringUtf8& key)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    if (insertImageAtCursor(cursor, key)) {
        cursor.movePosition(QTextCursor::End);
        browser.setTextCursor(cursor);
    }
}

bool CWidgetRichEdit::hasSelection() const
{
    return requireBrowser().textCursor().hasSelection();
}

std::pair<int, int> CWidgetRichEdit::selection() const
{
    const QTextCursor cursor = requireBrowser().textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void CWidgetRichEdit::selectAll()
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    browser.selectAll();
}

void CWidgetRichEdit::deselect()
{
    // The widget's own cursor: clearing a copy's selection would leave the visible one.
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::setSelection(int anchor, int position)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.setPosition(clampedPosition(anchor));
    cursor.setPosition(clampedPosition(position), QTextCursor::KeepAnchor);
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::insertTextAtCursor(const CStringUtf8& text)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    QTextCursor cursor = browser.textCursor();
    cursor.insertText(toQString(text));
    browser.setTextCursor(cursor);
}

bool CWidgetRichEdit::isScrolledToBottom() const
{
    const QScrollBar* bar = requireBrowser().verticalScrollBar();
    return bar != nullptr && bar->value() >= bar->maximum();
}

void CWidgetRichEdit::saveScrollPosition()
{
    const QTextBrowser& browser = requireBrowser();
    const QScrollBar* horizontal = browser.horizontalScrollBar();
    const QScrollBar* vertical = browser.verticalScrollBar();
    m_savedScrollX = horizontal != nullptr ? horizontal->value() : 0;
    m_savedScrollY = vertical != nullptr ? vertical->value() : 0;
}

void CWidgetRichEdit::restoreScrollPosition()
{
    QTextBrowser& browser = requireBrowser();
    if (QScrollBar* horizontal = browser.horizontalScrollBar()) {
        horizontal->setValue(m_savedScrollX);
    }
    if (QScrollBar* vertical = browser.verticalScrollBar()) {
        vertical->setValue(m_savedScrollY);
    }
}

// A bar that can move moves; only without one does the cursor go, so that a new chat line
// does not drop the reader's selection.
void CWidgetRichEdit::scrollToTop()
{
    QTextBrowser& browser = requireBrowser();
    QScrollBar* bar = browser.verticalScrollBar();
    if (canScroll(browser, bar, true)) {
        bar->setValue(bar->minimum());
        return;
    }
    QTextCursor cursor = browser.textCursor();
    if (cursor.atStart() && !cursor.hasSelection()) {
        return;
    }
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::scrollToBottom()
{
    QTextBrowser& browser = requireBrowser();
    QScrollBar* bar = browser.verticalScrollBar();
    if (canScroll(browser, bar, true)) {
        bar->setValue(bar->maximum());
        return;
    }
    QTextCursor cursor = browser.textCursor();
    if (cursor.atEnd() && !cursor.hasSelection()) {
        return;
    }
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    browser.setTextCursor(cursor);
}

int CWidgetRichEdit::tableRowAt(const CPoint& point) const
{
    const QTextBrowser& browser = requireBrowser();
    const QPoint inViewport = browser.viewport()->mapFrom(&browser, QPoint(point.x, point.y));
    const QTextCursor cursor = browser.cursorForPosition(inViewport);
    const QTextTable* table = cursor.currentTable();
    return table != nullptr ? table->cellAt(cursor).row() : -1;
}

void CWidgetRichEdit::onTextChanged()
{
    const CLiveRef alive = liveRef();
    IRichEdit::onTextChanged();
    if (!alive || !isWindow() || !exceedsMaxLength(plainTextLength())) {
        return;
    }
    QTextBrowser& browser = requireBrowser();
    int cut = m_maxLength;
    // Never half a character: a cut between the halves of a surrogate pair keeps neither.
    const QString plain = browser.document()->toPlainText();
    if (cut > 0 && cut < plain.size() && plain.at(cut - 1).isHighSurrogate() &&
        plain.at(cut).isLowSurrogate()) {
        --cut;
    }
    // Not silenced: the receiver hears the cut as a change.
    browser.setPlainText(toQString(textRange(0, cut)));
    if (!alive || !isWindow()) {
        return;
    }
    setCursorPosition(cut);
}

void CWidgetRichEdit::checkTextColor()
{
    if (!isWindow()) {
        return;
    }
    const QTextBrowser& browser = requireBrowser();
    const QTextCharFormat format = browser.currentCharFormat();
    // What the eye sees: a format without a brush shows the control's colours (the palette's
    // text colour; without a background colour there is none to clash with).
    std::uint32_t background = 0;
    if (format.background().style() != Qt::NoBrush) {
        background = packedRichEditColor(format.background().color());
    } else if ((m_backgroundColor & 0xFF000000U) != 0) {
        background = m_backgroundColor;
    } else {
        return;
    }
    const std::uint32_t text = format.foreground().style() != Qt::NoBrush
                                   ? packedRichEditColor(format.foreground().color())
                                   : packedRichEditColor(browser.palette().color(QPalette::Text));
    if (text != background) {
        return;
    }
    if (m_colorSet.empty()) {
        setTextColor(font().color());
    } else {
        setTextColorIndex(0);
    }
}

void CWidgetRichEdit::appendTextWithImages(const CStringUtf8& text,
                                           const std::vector<CImagePlacement>& placements)
{
    QTextBrowser& browser = requireBrowser();
    const QSignalBlocker blocker(&browser);
    const QTextCharFormat format = appendFormat();
    QTextCursor cursor = browser.textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    for (const CRichTextPiece& piece : splitAtPlacements(text, placements)) {
        if (piece.key.isEmpty()) {
            cursor.insertText(piece.text, format);
        } else {
            insertImageAtCursor(cursor, piece.key);
        }
    }
    cursor.movePosition(QTextCursor::End);
    browser.setTextCursor(cursor);
}

void CWidgetRichEdit::getText(CStringUtf8& text) const
{
    const QTextBrowser* browser = textBrowser();
    text = browser != nullptr ? fromQString(browser->toPlainText()) : CStringUtf8();
}

void CWidgetRichEdit::setText(const CStringUtf8& text)
{
    if (QTextBrowser* browser = textBrowser()) {
        const QSignalBlocker blocker(browser);
        browser->setPlainText(toQString(text));
    }
}

CStringUtf8 CWidgetRichEdit::textStyleSheet() const
{
    CStringUtf8 base = CRichEditImpl<CWidgetControl>::textStyleSheet();
    const auto brace = base.find(std::uint32_t('{'));
    CStringUtf8 sheet = base;
    if (brace != base.end()) {
        sheet = base.subString(base.begin(), brace);
        sheet += "{ ";
    }
    if ((m_backgroundColor & 0xFF000000U) != 0) {
        sheet += "background-color: ";
        sheet += cssColor(m_backgroundColor, true);
        sheet += ";";
    } else {
        sheet += "background-color: transparent;";
    }
    sheet += " border: none;";
    const CTextOffset& margins = textOffset();
    sheet += " margin-left: ";
    sheet += CStringUtf8::fromInt(margins.left);
    sheet += "px; margin-right: ";
    sheet += CStringUtf8::fromInt(margins.right);
    sheet += "px; margin-top: ";
    sheet += CStringUtf8::fromInt(margins.top);
    sheet += "px; margin-bottom: ";
    sheet += CStringUtf8::fromInt(margins.bottom);
    sheet += "px; }";
    return sheet;
}

bool CWidgetRichEdit::openLinkExternally(const CStringUtf8& link)
{
    // Only http, https and mailto reach the desktop; anything else is refused and logged.
    return Poker::common::openUrlInBrowser(link);
}

} // namespace Poker::scl
