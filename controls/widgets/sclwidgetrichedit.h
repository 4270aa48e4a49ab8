#pragma once
// The widget rich edit: IRichEdit over a QtCustomRichEdit (a QTextBrowser). Changes made by the
// program reach the browser with its signals blocked, so the receiver hears typing, pastes and
// the maximum-length cut only. Stored images are registered with every new document under
// their key; a key in an appended text becomes an image whose name is the key, which is how
// reading the text back finds the key again.
//
// The browser finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/irichedit.h"
#include "controls/widgets/sclwidgetcontrol.h"

class QTextBrowser;
class QTextCharFormat;
class QTextCursor;

namespace Poker::scl {

class CWidgetRichEdit : public CRichEditImpl<CWidgetControl>
{
public:
    explicit CWidgetRichEdit(IRichEditEvents* eventProcessor);
    ~CWidgetRichEdit() override;

    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, std::uint32_t flags, int id) override;
    void addImage(const orv::base::CStringUtf8& key, const CImage& image) override;
    void nextAlternateBlock() override;
    std::uint32_t textColor() const override;
    void setTextColor(std::uint32_t color) override;
    bool isBold() const override;
    void setBold(bool bold) override;
    bool isItalic() const override;
    void setItalic(bool italic) override;
    bool isUnderline() const override;
    void setUnderline(bool underline) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    bool openLinks() const override;
    void setOpenLinks(bool open) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    orv::base::CStringUtf8 html() const override;
    void setHtml(const orv::base::CStringUtf8& html) override;
    void setSelectable(bool selectable) override;
    void setAutoUrl(bool autoUrl) override;
    // -1 as needed, 0 always off, 1 always on (the skin's values).
    void setVerticalScrollBarPolicy(int policy) override;
    void setHorizontalScrollBarPolicy(int policy) override;
    void setTextColorIndex(int index) override;
    void applyFontPointSize(bool newTextOnly, double points) override;
    void registerImages() override;
    void setDocumentMargin(double margin) override;
    void setCustomContextMenu(bool custom) override;
    void setViewportEnabled(bool enabled) override;
    int plainTextLength() const override;
    orv::base::CStringUtf8 textWithImageKeys() const override;
    orv::base::CStringUtf8 textRange(int from, int to) const override;
    void insertText(int position, const orv::base::CStringUtf8& text) override;
    void appendText(const orv::base::CStringUtf8& text) override;
    void appendHtml(const orv::base::CStringUtf8& html) override;
    void clear() override;
    void clearText() override;
    void insertImage(int position, const orv::base::CStringUtf8& key) override;
    void appendImage(const orv::base::CStringUtf8& key) override;
    bool hasSelection() const override;
    std::pair<int, int> selection() const override;
    void selectAll() override;
    void deselect() override;
    void setSelection(int anchor, int position) override;
    void insertTextAtCursor(const orv::base::CStringUtf8& text) override;
    bool isScrolledToBottom() const override;
    void saveScrollPosition() override;
    void restoreScrollPosition() override;
    void scrollToTop() override;
    void scrollToBottom() override;
    int tableRowAt(const CPoint& point) const override;
    // The receiver, the colour check, then the maximum-length cut.
    void onTextChanged() override;
    void checkTextColor() override;
    void appendTextWithImages(const orv::base::CStringUtf8& text,
                              const std::vector<CImagePlacement>& placements) override;

    // Window text: plain text both ways.
    void getText(orv::base::CStringUtf8& text) const override;
    void setText(const orv::base::CStringUtf8& text) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The Qt object, or null before create.
    QTextBrowser* textBrowser() const;

protected:
    bool openLinkExternally(const orv::base::CStringUtf8& link) override;

private:
    QTextBrowser& requireBrowser() const;
    // The format appended text takes: the cursor's (its colour) with the widget's font, a
    // pixel size turned into points.
    QTextCharFormat appendFormat() const;
    // Registers the stored image of the key when the document lacks it; false when neither
    // knows the key.
    bool ensureImageResource(const orv::base::CStringUtf8& key);
    // The image of the key at the cursor; false (nothing inserted) for an unknown key.
    bool insertImageAtCursor(QTextCursor& cursor, const orv::base::CStringUtf8& key);
    // A document position clamped into the document.
    int clampedPosition(int position) const;
};

} // namespace Poker::scl
