#pragma once
// The multi-line rich text control: the chat views and chat inputs of tables and lobby, player
// notes, statistics and information texts. Beyond formatted text it carries three things of its
// own:
//   - named images (emoticons, symbols): a key written in an appended text shows as its image,
//     and reading the text back (textWithImageKeys, copying a selection) gives the key again;
//   - a colour set addressed by index and two alternating paragraph backgrounds, with which the
//     chat colours messages by kind and stripes them;
//   - a maximum length of the plain text.
// IRichEdit keeps all of that across re-creations of the Qt object; CRichEditImpl<TControlImpl>
// joins it to a backend control; the backend class (CWidgetRichEdit) implements the pure
// operations.
//
// Outside text (player names, chat lines) goes in through the plain-text paths only:
// appendText, appendWithImageKeys, appendTextWithImages, insertText, insertTextAtCursor and the
// window's setText never interpret markup. create's initial text, setHtml and appendHtml take
// markup and are for skin and program texts.
//
// Positions and lengths of placements count characters (code points) of the given text;
// positions inside the document are the backend's document positions.
//
// The factory's definition lives in the widgets library (it builds CWidgetRichEdit).
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclresizerule.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Poker::scl {

class IRichEdit;
class IWindow;

// Receiver of a rich edit's events; every operation has a default.
class IRichEditEvents
{
public:
    // A link was clicked; false lets the control open it in the system browser (only http,
    // https and mailto are handed over).
    virtual bool onRichEditAnchorClicked(IRichEdit* /*edit*/,
                                         const orv::base::CStringUtf8& /*link*/)
    {
        return false;
    }
    // The text changed: typing, and programmatic changes the backend does not silence.
    virtual void onRichEditTextChanged(IRichEdit* /*edit*/) {}
    // The context menu was asked for while the custom context menu is on.
    virtual void onRichEditContextMenu(IRichEdit* /*edit*/, const CPoint& /*global*/,
                                       const CPoint& /*local*/)
    {}

    virtual ~IRichEditEvents() = default;
};

// One image in a text appended with images: `length` characters from `position` (both in
// code points of the text) are shown as the image of `key`.
struct CImagePlacement
{
    std::int32_t position = 0;
    std::int32_t length = 0;
    orv::base::CStringUtf8 key;

    friend bool operator==(const CImagePlacement& a, const CImagePlacement& b)
    {
        return a.position == b.position && a.length == b.length && a.key == b.key;
    }
};

// A text cut at its image placements: a piece of plain text (key empty) or an image key.
struct CRichTextPiece
{
    QString text;
    orv::base::CStringUtf8 key;
};

class IRichEdit : public CControlBitmap
{
public:
    // kind 0 widgets, 1 Qt Quick (not built yet: nullptr), anything else nullptr. The caller
    // owns the result.
    static IRichEdit* createInstance(int kind, IRichEditEvents* eventProcessor);

    explicit IRichEdit(IRichEditEvents* eventProcessor);
    ~IRichEdit() override;

    // The backend builds its Qt object, then runs this common part: font, text colour of the
    // font, position. The text takes markup (skin and program texts only).
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const CFontDesc& font,
                        std::uint32_t flags, int id);
    // Stores the image under the key (replacing one with the same key); the backend also
    // registers it with its document.
    virtual void addImage(const orv::base::CStringUtf8& key, const CImage& image);
    // The paragraph at the cursor gets the next alternating background (backends); the base
    // only flips the choice.
    virtual void nextAlternateBlock();

    // Colours are 0xAABBGGRR.
    virtual std::uint32_t textColor() const = 0;
    virtual void setTextColor(std::uint32_t color) = 0;
    virtual bool isBold() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool isItalic() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool isUnderline() const = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Whether clicking a link navigates inside the control.
    virtual bool openLinks() const = 0;
    virtual void setOpenLinks(bool open) = 0;
    virtual int cursorPosition() const = 0;
    virtual void setCursorPosition(int position) = 0;
    virtual orv::base::CStringUtf8 html() const = 0;
    virtual void setHtml(const orv::base::CStringUtf8& html) = 0;
    virtual void setSelectable(bool selectable) = 0;
    // The skin's "autourl" switch; the widget backend does nothing with it.
    virtual void setAutoUrl(bool autoUrl) = 0;
    // The skin's scroll-bar values: -1 as needed, 0 always off, 1 always on.
    virtual void setVerticalScrollBarPolicy(int policy) = 0;
    virtual void setHorizontalScrollBarPolicy(int policy) = 0;
    // The colour set's colour at the index becomes the text colour; outside the set: nothing.
    virtual void setTextColorIndex(int index) = 0;
    // Nothing for points of 0 or less. Text typed next takes the size; unless newTextOnly, the
    // whole document takes the window font's point size, the selection being kept.
    virtual void applyFontPointSize(bool newTextOnly, double points) = 0;
    // Registers every stored image with the document again (after the document was reset).
    virtual void registerImages() = 0;
    virtual void setDocumentMargin(double margin) = 0;
    // true: context menu requests are reported (onRichEditContextMenu); false: standard menu.
    virtual void setCustomContextMenu(bool custom) = 0;
    // Enables or disables the text area (not the scroll bars).
    virtual void setViewportEnabled(bool enabled) = 0;
    virtual int plainTextLength() const = 0;
    // The selection, or the whole document without one, as text with every image turned into
    // its key (extractTextWithImageKeys).
    virtual orv::base::CStringUtf8 textWithImageKeys() const = 0;
    // The plain text between two document positions; the cursor and selection stay.
    virtual orv::base::CStringUtf8 textRange(int from, int to) const = 0;
    // Plain text at a document position.
    virtual void insertText(int position, const orv::base::CStringUtf8& text) = 0;
    // Drops the selection, appends plain text at the end in the window's font, leaves the
    // cursor at the end.
    virtual void appendText(const orv::base::CStringUtf8& text) = 0;
    // As appendText with markup (program texts only).
    virtual void appendHtml(const orv::base::CStringUtf8& html) = 0;
    // Empties the document; text typed next takes the window font's size.
    virtual void clear() = 0;
    // Replaces the document by empty plain text; the document takes the window font's size.
    virtual void clearText() = 0;
    // The image of the key at a document position or at the end; a key neither the document
    // nor the stored images know inserts nothing.
    virtual void insertImage(int position, const orv::base::CStringUtf8& key) = 0;
    virtual void appendImage(const orv::base::CStringUtf8& key) = 0;
    virtual bool hasSelection() const = 0;
    // (start, length) of the selection.
    virtual std::pair<int, int> selection() const = 0;
    virtual void selectAll() = 0;
    // Clears the visible selection; the cursor stays where it is.
    virtual void deselect() = 0;
    virtual void setSelection(int anchor, int position) = 0;
    // Plain text at the cursor, replacing the selection.
    virtual void insertTextAtCursor(const orv::base::CStringUtf8& text) = 0;
    virtual bool isScrolledToBottom() const = 0;
    virtual void saveScrollPosition() = 0;
    virtual void restoreScrollPosition() = 0;
    virtual void scrollToTop() = 0;
    virtual void scrollToBottom() = 0;
    // Row of the table cell under a point of the control, -1 outside tables.
    virtual int tableRowAt(const CPoint& point) const = 0;
    // The text changed: the receiver hears it, then the text colour is checked. Backends then
    // enforce the maximum length.
    virtual void onTextChanged();
    virtual void onContextMenuRequested(const CPoint& global, const CPoint& local);
    // When the text colour equals the background the text is shown on, it becomes the window
    // font's colour (empty colour set) or the set's first colour.
    virtual void checkTextColor() = 0;
    // Appends the text as plain text, the placed characters shown as images (placements
    // sorted by position; see splitAtPlacements).
    virtual void appendTextWithImages(const orv::base::CStringUtf8& text,
                                      const std::vector<CImagePlacement>& placements) = 0;

    void createWithBackground(IWindow* parent, const CPosition& position,
                              const orv::base::CStringUtf8& text, const CFontDesc& font,
                              const CImage& background, std::uint32_t flags, int id);
    static int backgroundImageStates(std::uint32_t flags);

    // 0xAABBGGRR; alpha 0 means transparent. Rebuilds the Qt object's style.
    void setBackgroundColor(std::uint32_t color);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    // 0 or less: no limit; applied at the next text change.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    // True when a limit is set and a plain text of this length exceeds it.
    bool exceedsMaxLength(int length) const { return m_maxLength > 0 && length > m_maxLength; }
    void setAcceptReturn(bool accept) { m_acceptReturn = accept; }
    bool acceptsReturn() const { return m_acceptReturn; }
    void addColor(std::uint32_t color) { m_colorSet.push_back(color); }
    // Ignored outside the set.
    void setColor(int index, std::uint32_t color);
    // 0 outside the set.
    std::uint32_t color(int index) const;
    const std::vector<std::uint32_t>& colorSet() const { return m_colorSet; }
    void setAlternateColor1(std::uint32_t color) { m_alternateColor1 = color; }
    void setAlternateColor2(std::uint32_t color) { m_alternateColor2 = color; }
    void setAlternateFirst(bool first) { m_alternateFirst = first; }
    std::uint32_t alternateColor1() const { return m_alternateColor1; }
    std::uint32_t alternateColor2() const { return m_alternateColor2; }
    bool isAlternateFirst() const { return m_alternateFirst; }
    // The skin path of an extra image set the skin loader registers.
    void setImageSetPath(const orv::base::CStringUtf8& path) { m_imageSetPath = path; }
    const orv::base::CStringUtf8& imageSetPath() const { return m_imageSetPath; }
    const std::map<std::string, CImage>& imageResources() const { return m_imageResources; }
    // The stored image of the key, or null.
    const CImage* imageResource(const orv::base::CStringUtf8& key) const;

    bool hasText() const { return plainTextLength() != 0; }
    orv::base::CStringUtf8 textInRange(int start, int length) const
    {
        return textRange(start, start + length);
    }
    orv::base::CStringUtf8 toHtml() const { return html(); }
    // Appends a text (a chat message) as plain text, every stored image key in it shown as its
    // image.
    void appendWithImageKeys(const orv::base::CStringUtf8& text);
    // A link click from the backend: the receiver, else the system browser.
    void onAnchorClicked(const orv::base::CStringUtf8& link);

    // Where the stored keys occur in the text: keys are searched in ascending byte order, each
    // occurrence left to right, and a found occurrence is blanked so that later keys cannot
    // match inside it. Sorted by position.
    std::vector<CImagePlacement> imagePlacements(const orv::base::CStringUtf8& text) const;
    // The text cut into plain pieces and image keys at the placements. Placements that overlap
    // an earlier one or lie outside the text are skipped; a length is cut at the text's end.
    static std::vector<CRichTextPiece>
    splitAtPlacements(const orv::base::CStringUtf8& text,
                      const std::vector<CImagePlacement>& placements);
    // The text of an HTML document (or fragment) with every image given as its source (its
    // key): the body only, tags removed, line feeds at both ends trimmed, entities decoded.
    static orv::base::CStringUtf8 extractTextWithImageKeys(const QString& html);

protected:
    IControl& control();
    const IControl& control() const;
    // Hands a link to the system browser (backend: only safe schemes).
    virtual bool openLinkExternally(const orv::base::CStringUtf8& link) = 0;

    std::uint32_t m_backgroundColor = 0;
    std::vector<std::uint32_t> m_colorSet;
    std::uint32_t m_alternateColor1 = 0;
    std::uint32_t m_alternateColor2 = 0;
    bool m_alternateFirst = true;
    std::int32_t m_savedScrollX = 0;
    std::int32_t m_savedScrollY = 0;
    IRichEditEvents* m_eventProcessor;
    std::int32_t m_maxLength = -1;
    orv::base::CStringUtf8 m_imageSetPath;
    bool m_acceptReturn = false;
    // Keys in byte order (std::string compares bytes).
    std::map<std::string, CImage> m_imageResources;

private:
    // The keys as code points, in byte order, kept with m_imageResources for the key search.
    std::vector<std::pair<std::u32string, orv::base::CStringUtf8>> m_keyCodePoints;
};

template <class TControlImpl> class CRichEditImpl : public IRichEdit, public TControlImpl
{
public:
    explicit CRichEditImpl(IRichEditEvents* eventProcessor) : IRichEdit(eventProcessor) {}
    ~CRichEditImpl() override = default;

    // Changing the font applies it to the whole text, then gives the selection back.
    void setFont(const CFontDesc& font) override
    {
        if (!TControlImpl::isWindow()) {
            TControlImpl::setFont(font);
            return;
        }
        const std::pair<int, int> kept = selection();
        selectAll();
        TControlImpl::setFont(font);
        setSelection(kept.first, kept.first + kept.second);
    }

    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool live = TControlImpl::isWindow();
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool links = false;
        bool readOnly = false;
        int cursor = 0;
        orv::base::CStringUtf8 text;
        if (live) {
            bold = isBold();
            italic = isItalic();
            underline = isUnderline();
            links = openLinks();
            readOnly = isReadOnly();
            cursor = cursorPosition();
            saveScrollPosition();
            // Read-only views (the chat history) keep their text too: a skin change must not
            // empty them.
            text = html();
        }
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        if (live && !saved.empty()) {
            saved.emplace_front(bold);
            saved.emplace_front(italic);
            saved.emplace_front(underline);
            saved.emplace_front(links);
            saved.emplace_front(readOnly);
            saved.emplace_front(cursor);
            saved.emplace_front(text);
        }
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        orv::base::CStringUtf8 text;
        int cursor = 0;
        bool readOnly = false;
        bool links = false;
        bool underline = false;
        bool italic = false;
        bool bold = false;
        if (!savedParams.empty()) {
            text = IControl::takeFrontSavedParam<orv::base::CStringUtf8>(savedParams);
            cursor = IControl::takeFrontSavedParam<int>(savedParams);
            readOnly = IControl::takeFrontSavedParam<bool>(savedParams);
            links = IControl::takeFrontSavedParam<bool>(savedParams);
            underline = IControl::takeFrontSavedParam<bool>(savedParams);
            italic = IControl::takeFrontSavedParam<bool>(savedParams);
            bold = IControl::takeFrontSavedParam<bool>(savedParams);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!TControlImpl::isWindow()) {
            return;
        }
        // The new document needs the images before the saved text refers to them.
        registerImages();
        if (readOnly != isReadOnly()) {
            setReadOnly(readOnly);
        }
        if (links != openLinks()) {
            setOpenLinks(links);
        }
        if (!text.isEmpty()) {
            setHtml(text);
        }
        if (cursor != cursorPosition()) {
            setCursorPosition(cursor);
        }
        if (underline != isUnderline()) {
            setUnderline(underline);
        }
        if (italic != isItalic()) {
            setItalic(italic);
        }
        if (bold != isBold()) {
            setBold(bold);
        }
        restoreScrollPosition();
    }

    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty()) {
            size = CSize(this->m_position.width, this->m_position.height);
            return true;
        }
        CSize cell(m_images.cellWidth(), m_images.cellHeight());
        if (this->isScaledByForm()) {
            const CControlScaler scaler = this->controlScaler();
            cell = CSize(scaler.scaleX(cell.width), scaler.scaleY(cell.height));
        }
        size = cell;
        return true;
    }

    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitMatrixToPosition(m_images, this->m_position);
    }

    // The form's layout ends with the document: images registered again and every text at the
    // size of the (rescaled) window font.
    void layoutInnerParts(CControlScaler& /*scaler*/, bool /*resizing*/) override
    {
        if (!TControlImpl::isWindow()) {
            return;
        }
        registerImages();
        applyFontPointSize(false, this->font().pointSize());
    }
};

} // namespace Poker::scl
