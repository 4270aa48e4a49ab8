#pragma once
// The wrapper every form, panel and control holds around exactly one Qt object: a QWidget
// (CWidgetWindow) or a QQuickItem / top-level QQuickWindow (the Qt Quick backend). Program
// logic calls these operations only; the backend window class turns them into Qt calls.
//
// Here: the link between wrapper and Qt object (a QPointer one way, the dynamic property
// "sclObjAddress" the other), the object name "ORV" + the object's address in upper-case hex
// (the backends' style sheets select it by "*#" + name), the control id and tag, the child
// wrappers, the ordered tear-down of a window tree, the screen, and the geometry conveniences.
// Its bases give every window the text part and the timers.
//
// Ownership: a wrapper is detached, attached without owning (attach(object, false): scroll
// bars, header views made elsewhere; Qt may delete them at any time and isWindow() turns
// false), or owning (postCreateWindow, attach(object, true)): destroyWindow and the
// destructor then delete the object and its children, child wrappers first. While Qt is
// delivering an event (CEventDeliveryScope) the deletion is deferred; see controls/README.md.
// Wrappers outlive nested event loops only if nobody deleted them meanwhile: liveRef().
//
// Threads: GUI thread only.

#include "controls/core/sclcontroltext.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/scllifetime.h"
#include "controls/core/scltimer.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <vector>

class QCursor;
class QFont;
class QObject;
class QScreen;

namespace Poker::scl {

class CImage;
class IWindow;

// Backend kinds; a parent's kind is passed to the factories of its children.
enum UiKind : int
{
    uiKindWidgets = 0,
    uiKindQuick = 1,
};

// The scroll-bar style sheets of the widget backend's scroll areas, grids, rich edits, combo
// boxes and lists: %1 the scroll bar's object name, %2 its background, %3 the top margin (px).
extern const char* const kVerticalScrollBarStyleTemplate;
extern const char* const kHorizontalScrollBarStyleTemplate;

// What a control asks of the form it sits in to scale itself: the form implements it.
class IFormGeometry
{
public:
    virtual CSize designSize() const = 0;
    virtual CSize currentSize() const = 0;
    // The form is being resized interactively: controls follow their alternative rules.
    virtual bool isResizing() const = 0;

protected:
    ~IFormGeometry() = default;
};

class IWindow : public CControlText, public CTimersHolder
{
public:
    IWindow() = default;
    ~IWindow() override;
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;

    // --- text part: a change on a live window reaches its Qt object at once -----------------
    void setFont(const CFontDesc& font) override;
    void setAltFont(const CFontDesc& font) override;
    void setHoverFont(const CFontDesc& font) override;
    void setAdjustFont(bool adjust) override;
    void setTextOffset(const CTextOffset& offset) override;
    using CControlText::setTextOffset;

    // --- the link to the Qt object -----------------------------------------------------------
    virtual void attach(QObject* object, bool ownsObject);
    virtual void detach();
    // Child wrappers first (forms among them closed with -1), then the object itself, hidden
    // first when it is a window; a Qt object deleted meanwhile by a sibling is skipped.
    virtual void destroyWindow();
    virtual void showWindow(bool show);

    // --- backend operations ------------------------------------------------------------------
    virtual int uiKind() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool hasFocus() const = 0;
    virtual bool isTabStop() const = 0;
    virtual void setTabStop(bool tabStop) = 0;
    virtual void setFocus() = 0;
    virtual bool isTopLevel() const = 0;
    // The wrapper of the Qt parent; a top-level window answers its owner only with includeOwner.
    virtual IWindow* parent(bool includeOwner) const = 0;
    // Re-parents the Qt object; only between wrappers of one backend.
    virtual void setParent(IWindow* parent) = 0;
    virtual QCursor cursor() const = 0;
    virtual void setCursor(const QCursor& cursor) = 0;
    virtual void unsetCursor() = 0;
    // A window: shown; a child: not explicitly hidden (whatever its ancestors).
    virtual bool isVisible() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isModal() const = 0;
    virtual bool isActive() const = 0;
    virtual bool isFullScreen() const = 0;
    // (0, 0) and the inner size.
    virtual CPosition clientRect() const = 0;
    // The outer (frame) geometry in parent or screen coordinates.
    virtual CPosition windowRect() const = 0;
    CPosition geometry() const { return windowRect(); }
    virtual CPoint mapFromGlobal(const CPoint& point) const = 0;
    virtual CPoint mapToGlobal(const CPoint& point) const = 0;
    virtual orv::base::CStringUtf8 styleSheet() const = 0;
    virtual bool isAncestorOf(const IWindow* other) const = 0;
    virtual bool close() = 0;
    virtual void update() = 0;
    virtual void lockUpdates(bool lock) = 0;
    // Draws the window's current look into the image at the offset; a null image is first made
    // at the window's size. False when nothing could be drawn.
    virtual bool renderTo(CImage& image, const CPoint& offset) = 0;
    virtual void setModality(int modality, bool applicationModal) = 0;
    // Moves to the rectangle's anchored top-left and makes the OUTER size its size.
    virtual void setGeometry(const CPosition& position) = 0;
    virtual void invalidate() = 0;
    virtual CSize minimumSize() const = 0;
    virtual void setMinimumSize(const CSize& size) = 0;
    // Acts only when isHidden() differs from the wanted state.
    virtual void setVisible(bool visible) = 0;
    virtual void applyFont(const QFont& font) = 0;
    // Hands a shown text to the Qt object; text controls override it.
    virtual void refreshText(const orv::base::CStringUtf8& text);
    // Pushes the colour of the font in effect to the Qt object.
    virtual void applyTextColor() = 0;
    virtual void syncView() = 0;
    virtual void lower() = 0;
    virtual void raise() = 0;
    // Only between wrappers of the same kind.
    virtual void stackUnder(IWindow* other) = 0;
    // Binds a Qt object this wrapper has just made: owned, named, id set, back pointer set.
    virtual void postCreateWindow(QObject* object, std::int32_t id);
    // The height of a shown menu bar of this window (a widget main window's), else 0; controls
    // placed in such a window move below it.
    virtual std::int32_t shownMenuBarHeight() const;

    // --- the Qt object -----------------------------------------------------------------------
    QObject* qObject() const;
    bool isWindow() const { return !m_window.isNull(); }
    bool ownsWindow() const { return m_ownsWindow; }
    // -1 without a live object or without an id.
    std::int32_t dlgCtrlID() const;
    void setDlgCtrlID(std::int32_t id);
    orv::base::CStringUtf8 ctrlTag() const;
    void setCtrlTag(const orv::base::CStringUtf8& tag);
    // The wrappers of the direct children in Qt's order, looking through the scroll areas the
    // backends insert for scrollable forms.
    std::vector<IWindow*> childWindows() const;
    IWindow* childWindowByDlgCtrlID(std::int32_t id) const;
    IWindow* topLevelParent(bool includeOwner) const;
    IWindow* topLevelWindow(bool includeOwner);
    // The nearest ancestor (owners not followed) that is a form, as its window, else null.
    IWindow* parentForm() const;
    QScreen* screen() const;
    CLiveRef liveRef() const { return m_live.liveRef(); }

    // --- geometry conveniences (through setGeometry, anchors 0) -------------------------------
    void move(std::int32_t x, std::int32_t y);
    void move(const CPoint& point) { move(point.x, point.y); }
    void setGeometry(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    void resize(std::int32_t width, std::int32_t height);
    void resize(const CSize& size) { resize(size.width, size.height); }
    // Grows or shrinks the outer size by the client size's difference; a full-screen window
    // also moves by minus half of it, so that it stays centred.
    void setClientSize(std::int32_t width, std::int32_t height);
    void setClientSize(const CSize& size) { setClientSize(size.width, size.height); }
    void setMinimumSize(std::int32_t width, std::int32_t height)
    {
        setMinimumSize(CSize(width, height));
    }
    // Position forms: the point is mapped, size and anchors copied.
    CPosition mapFromGlobal(const CPosition& position) const;
    CPosition mapToGlobal(const CPosition& position) const;

    void attach(const IWindow& other);

    // --- static ------------------------------------------------------------------------------
    // The wrapper recorded on the object, or null.
    static IWindow* fromQObject(const QObject* object);
    static std::vector<IWindow*> topLevelWindows();
    // The visible wrapper of the focus object or of its nearest wrapped ancestor, else null.
    static IWindow* focusWindow();
    static void showAllTopLevelWindows();
    static CPoint cursorPos();
    static void setCursorPos(const CPoint& point);
    static void setCursorPos(std::int32_t x, std::int32_t y) { setCursorPos(CPoint(x, y)); }
    // "ORV" + the object's address in upper-case hex.
    static QString objectNameFor(const QObject* object);

protected:
    // Tear-down of a child by its parent's destroyWindow; a form closes itself with -1 instead.
    virtual void destroyAsChildWindow();
    // The backend's candidate children of the Qt object, in Qt's order; by default its
    // QObject children.
    virtual QList<QObject*> childObjects() const;
    // A child without a wrapper that stands for the one inside it (a scroll area's widget, a
    // scroll view's content item), or null.
    virtual QObject* lookThroughChild(QObject* child) const;
    // Hides a top-level Qt object before it is deleted.
    virtual void hideForDestruction(QObject* object);
    // The screen of the Qt object as the backend sees it, or null.
    virtual QScreen* backendScreen() const;
    // The form this window is, as a layout source; forms answer themselves.
    virtual const IFormGeometry* asFormGeometry() const;

    // The owning tear-down for destructors: backend window classes call it first in their
    // destructor (while their own operations still run); ~IWindow calls it again, harmlessly.
    void releaseWindowOnDestruction();

    QPointer<QObject> m_window;
    bool m_ownsWindow = false;

private:
    friend class IControl;
    void setBackPointer(QObject* object);
    // destroyWindow's tear-down of the Qt object without virtual dispatch to derived classes.
    void destroyWindowHere();

    CLiveObject m_live;
};

} // namespace Poker::scl
