#pragma once
// The static control: a label, a picture, or a picture with a label, the most numerous control
// of the skins. IStatic keeps what both backends share: the shown text, the shown cell of the
// picture matrix, the character images that may draw the text instead of a font, the two
// aspect modes of the picture and the optional events receiver. CStaticImpl<TControlImpl>
// joins it to a backend control (CWidgetControl, later the Qt Quick one); the backend class
// (CWidgetStatic) builds and paints the Qt object.
//
// Factories: every control interface of this library has `createInstance(kind, ...)`: kind 0
// builds the Qt Widgets class, 1 the Qt Quick class, anything else returns nullptr and
// allocates nothing. Callers pass their parent's uiKind(), so a window tree never mixes
// backends. The factory builds the wrapper only; `create` builds the Qt object. The caller
// owns the result. Factories that build widget classes are defined in the widgets library.
//
// Texts: setText takes program and skin texts, which may carry markup (a text that looks like
// markup is shown as rich text). Outside data (player names, table titles, chat) goes through
// setPlainText, which never interprets markup or mnemonics.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcontrolbitmap.h"

#include <cstdint>

namespace Poker::scl {

class CCharacterImages;
class CFontDesc;
class IStatic;

// What a static reports; every operation has a default, so receivers override what they need.
class IStaticEvents
{
public:
    virtual ~IStaticEvents();

    // The mouse button went down on the static.
    virtual void staticClicked(IStatic* sender);
    // A link in the static's text was activated; true when the receiver handled it (otherwise
    // the backend hands http, https and mailto addresses to the desktop and refuses others).
    virtual bool linkActivated(IStatic* sender, const orv::base::CStringUtf8& url);
    // An information marker is about to show its tool tip at the global position; the receiver
    // may change the text. True shows it. By default: shown when the text is not empty.
    virtual bool toolTipRequested(IStatic* sender, const CPoint& position,
                                  orv::base::CStringUtf8& text);
};

class IStatic : public CControlBitmap
{
public:
    // Kind 0: CWidgetStatic; kind 1: nullptr until the Qt Quick backend exists; others:
    // nullptr. Defined in the widgets library (controls/widgets/sclwidgetstatic.cpp).
    static IStatic* createInstance(int kind, CCharacterImages* characters);

    explicit IStatic(CCharacterImages* characters);
    ~IStatic() override;

    // An information marker (skin attribute "info") shows its tool tip when the pointer enters
    // and toggles it at each click.
    virtual bool isInfo() const = 0;
    virtual void setInfo(bool info) = 0;
    // Whether the text is shown as rich text (never for a text set with setPlainText).
    virtual bool isRichText() const;
    // The common part the backend runs after building its Qt object: text (or re-rendered
    // character images), shown cell, font, position. Nothing while the window does not exist.
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const CFontDesc& font,
                        std::uint32_t flags, std::int32_t id);
    // Stores the shown cell; with pictures it re-places the control and refreshes its look,
    // without pictures it pushes the text again.
    virtual void showImage(int column, int row);
    virtual bool wordWrap() const = 0;
    virtual void setWordWrap(bool wrap) = 0;
    virtual void getText(orv::base::CStringUtf8& out) const = 0;
    // A program or skin text: markup is allowed.
    virtual void setText(const orv::base::CStringUtf8& text) = 0;
    // Outside data: shown exactly as given, no markup, no mnemonic.
    virtual void setPlainText(const orv::base::CStringUtf8& text);

    // The control half of this static (the backend template answers itself).
    virtual IControl& staticControl() = 0;
    virtual const IControl& staticControl() const = 0;

    // Re-renders the text when the window exists.
    void setCharacterImages(CCharacterImages* characters);
    CCharacterImages* characterImages() const { return m_characterImages; }
    // Loads a non-null image as the only cell, then create.
    void createWithImage(IWindow* parent, const CPosition& position,
                         const orv::base::CStringUtf8& text, const CFontDesc& font,
                         const CImage& image, std::uint32_t flags, std::int32_t id);
    // At most one of the two modes is on: setting one clears the other.
    void setKeepAspectRatio(bool keep);
    void setKeepAspectRatioByExpanding(bool keep);
    bool keepAspectRatio() const { return m_keepAspectRatio; }
    bool keepAspectRatioByExpanding() const { return m_keepAspectRatioByExpanding; }
    // Where the whole shown cell is drawn inside the control: letterboxed with
    // keepAspectRatio; with keepAspectRatioByExpanding covering the control, centred, and
    // reaching past its edges where the backend crops it; else the client rectangle.
    CPosition imageRect() const;
    CPosition imageRectInParent() const;
    void refreshImage() { showImage(m_imageColumn, m_imageRow); }
    int imageColumn() const { return m_imageColumn; }
    int imageRow() const { return m_imageRow; }
    // Whether the shown cell exists in the matrix (a skin may name one that does not).
    bool hasShownCell() const;
    // The receiver's staticClicked, when there is a receiver.
    void notifyClicked();

    IStaticEvents* eventProcessor() const { return m_eventProcessor; }
    void setEventProcessor(IStaticEvents* receiver) { m_eventProcessor = receiver; }
    // The shown text (after upper-casing).
    const orv::base::CStringUtf8& shownText() const { return m_text; }
    // Whether the current text came through setPlainText.
    bool isPlainText() const { return m_plainText; }

    // "a&b" gives "a&&b"; an "&" next to another "&" stays as it is.
    static orv::base::CStringUtf8 escapeAmpersands(const orv::base::CStringUtf8& text);
    // The text without its first "&".
    static orv::base::CStringUtf8 stripFirstAmpersand(const orv::base::CStringUtf8& text);
    // The static of a window built by a static factory; a window that is not one is misuse.
    static IStatic* fromWindow(IWindow* window);

protected:
    // The text setter of both backends: upper-casing, character images, word wrap on exactly
    // when the text has a line feed, the push to the Qt object, re-placing; a control that
    // shrank repaints its parent.
    void applyStaticText(const orv::base::CStringUtf8& text, bool plain, bool force = false);
    // The natural size: the text's (wrapped at an explicit width) or the cell's (scaled with
    // the form).
    CSize staticNaturalSize() const;
    // Keeps an auto-sized static inside its parent's client rectangle.
    void keepInsideParent();
    // SVG sheets are re-rendered at the position's explicit size; raster sheets stay.
    void fitImagesToPosition();
    // The enabled look of a multi-state static: row 0 enabled, else the disabled row.
    void showEnabledRow(bool enabled);

    CCharacterImages* m_characterImages = nullptr;
    IStaticEvents* m_eventProcessor = nullptr;
    orv::base::CStringUtf8 m_text;
    std::int32_t m_imageColumn = 0;
    std::int32_t m_imageRow = 0;
    bool m_keepAspectRatio = false;
    bool m_keepAspectRatioByExpanding = false;
    bool m_plainText = false;
};

// Fits a picture matrix to a position: only SVG sheets, re-rendered so that each cell has the
// position's explicit width and height. The button and the other bitmap controls use it too.
void fitMatrixToPosition(CImageMatrix& matrix, const CPosition& position);

template <class TControlImpl> class CStaticImpl : public IStatic, public TControlImpl
{
public:
    explicit CStaticImpl(CCharacterImages* characters) : IStatic(characters) {}
    ~CStaticImpl() override = default;

    IControl& staticControl() override { return *this; }
    const IControl& staticControl() const override { return *this; }

    // The position update (auto-size included), then the pictures fitted to it.
    void updatePosition() override
    {
        TControlImpl::updatePosition();
        fitImagesToPosition();
    }
    void setEnabled(bool enabled) override
    {
        TControlImpl::setEnabled(enabled);
        showEnabledRow(enabled);
    }
    void getText(orv::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const orv::base::CStringUtf8& text) override { applyStaticText(text, false); }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const bool wrap = TControlImpl::isWindow() ? wordWrap() : false;
        CSavedParams saved = TControlImpl::saveParams(newStyleFlags);
        saved.emplace_front(wrap);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        const bool wrap =
            savedParams.empty() ? false : IControl::takeFrontSavedParam<bool>(savedParams);
        TControlImpl::postCreateControlAndRestoreParams(object, id, savedParams);
        if (wrap != wordWrap()) {
            setWordWrap(wrap);
        }
    }
    bool getControlSize(CSize& size) override
    {
        size = staticNaturalSize();
        return true;
    }
    void afterAutoSize() override { keepInsideParent(); }
};

} // namespace Poker::scl
