#pragma once
// The backend-neutral form: every top-level window, dialog and panel of the client. It owns the
// life of the form's Qt object (creation over an owner, showing, modal runs, ending with a
// result, closing with a veto), the window state, the form's event watcher, the list of the
// form's open message boxes and the data exchange with its controls.
//
// CFormImpl<W> joins IForm with a backend window class W; the backends' concrete forms
// (CWidgetForm) derive from it and supply the operations that need the Qt object. The kind
// flags (dialog, panel) are set by the creation operation and stay: a form that was a dialog is
// created again only as a dialog, which is how doModal runs one form object again and again.
//
// Nested loops: doModal and the blocking message boxes run the event loop inside the call. Any
// handler may delete the form meanwhile; both take a CLiveRef first and touch nothing of the
// form afterwards when it is dead (controls/README.md).
//
// Definitions that build widget classes (createInstance, the detached message boxes,
// closeWidget) live in the widget backend library (controls/widgets/sclwidgetform*.cpp): the
// core never names a widget class.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/imenu.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclformbackground.h"

#include <cstdint>
#include <functional>
#include <list>
#include <utility>

class QObject;

namespace Poker::scl {

class IControl;

// The message-box kinds; the question flag is separate (Yes and No instead of OK).
enum MessageBoxKind : int
{
    messageBoxInformation = 1,
    messageBoxWarning = 2,
    messageBoxError = 3,
    messageBoxQuestion = 4,
};

// Answers of the blocking message box (the values of QMessageBox::StandardButton).
enum MessageBoxAnswer : int
{
    messageBoxOk = 0x400,
    messageBoxYes = 0x4000,
    messageBoxNo = 0x10000,
    messageBoxCancel = 0x400000,
};

// Results of the skinnable message box and codes of the asynchronous answers.
enum MessageBoxResultCode : int
{
    messageBoxClosedCode = 0,
    messageBoxOkCode = 1,
    messageBoxYesCode = 5,
    messageBoxNoCode = 6,
};

// (result, state of the check box)
using CFormClosedCallback = std::function<void(int result, bool checked)>;

class IForm;

using CMessageBoxFactory = std::function<IForm*(
    int kind, const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
    bool question, const orv::base::CStringUtf8& checkBoxText, bool checked,
    const orv::base::CStringUtf8& firstButtonText, const orv::base::CStringUtf8& secondButtonText)>;

// The data a skinnable message box dialog is built from. A one-line text gains a "\n" so that
// the dialog's text area always holds at least two lines.
class CMessageBoxFormData
{
public:
    CMessageBoxFormData(int kind, const orv::base::CStringUtf8& text,
                        const orv::base::CStringUtf8& title, bool question,
                        const orv::base::CStringUtf8& checkBoxText, bool checked,
                        const orv::base::CStringUtf8& firstButtonText,
                        const orv::base::CStringUtf8& secondButtonText);
    virtual ~CMessageBoxFormData();

    virtual bool isCheckBoxChecked() const { return m_checked; }

    int m_kind;
    orv::base::CStringUtf8 m_text;
    orv::base::CStringUtf8 m_title;
    bool m_question;
    orv::base::CStringUtf8 m_checkBoxText;
    bool m_checked;
    orv::base::CStringUtf8 m_firstButtonText;
    orv::base::CStringUtf8 m_secondButtonText;
};

// What the form asks of its backend event watcher (a QObject of the backend).
class IFormEventWatcher
{
public:
    virtual void suspendWatching() = 0;
    virtual void resumeWatching() = 0;
    virtual bool isWatchingSuspended() const = 0;
    // The swipe or tap-and-hold flag changed: grab or release the gestures.
    virtual void gestureFlagsChanged() = 0;
    // The form lets the watcher go: no further calls reach the form.
    virtual void releaseForm() = 0;

protected:
    ~IFormEventWatcher() = default;
};

// What the form asks of the watcher of one of its asynchronous message boxes.
class IMessageBoxWatcher
{
public:
    // Delivers the answer of the finished box to the callback (codes above).
    virtual void finishMessageBox(QObject* finished, int value, bool question,
                                  const CFormClosedCallback& callback) = 0;

protected:
    ~IMessageBoxWatcher() = default;
};

// Forms receive the reports of their menu bar: a size change moves their controls (and resizes
// the window to its background); choices and popups are left to the derived forms.
class IForm : public CFormBackground, public IFormGeometry, public IMenuEvents
{
public:
    IForm();
    virtual ~IForm();
    IForm(const IForm&) = delete;
    IForm& operator=(const IForm&) = delete;

    // The window half of this form.
    virtual IWindow& window() = 0;
    virtual const IWindow& window() const = 0;

    // A bare backend form: 0 widgets; 1 (Qt Quick) answers null until that backend exists;
    // any other kind null. Defined in the widget backend library.
    static IForm* createInstance(int kind);

    // --- IFormGeometry -------------------------------------------------------------------------
    CSize designSize() const override;
    CSize currentSize() const override;
    bool isResizing() const override;

    // --- state --------------------------------------------------------------------------------
    bool isDialog() const { return m_isDialog; }
    bool isPanel() const { return m_isPanel; }
    bool hasOwnWindow() const { return m_hasOwnWindow; }
    bool deleteWhenClosed() const { return m_deleteWhenClosed; }
    void setDeleteWhenClosed(bool on) { m_deleteWhenClosed = on; }
    virtual int orientation() const { return m_orientation; }
    virtual void setOrientation(int orientation) { m_orientation = orientation; }
    virtual bool isSwipeGestureEnabled() const { return m_swipeGesture; }
    virtual void setSwipeGestureEnabled(bool on);
    bool isTapAndHoldGestureEnabled() const { return m_tapAndHoldGesture; }
    void setTapAndHoldGestureEnabled(bool on);
    // "sclDlgModalResult" of the Qt object; 0 when absent or without a window.
    virtual int modalResult() const;
    virtual void setModalResult(int result);
    bool isBorderless() const;

    // --- creation -----------------------------------------------------------------------------
    virtual bool createTopLevelForm(IForm* owner);
    virtual bool createDialog(IForm* owner);
    virtual bool createPanel(IWindow* parent);

    // --- showing and ending --------------------------------------------------------------------
    // Runs the form as a modal dialog (creating it when needed) and answers its result; the
    // dialog's window is destroyed afterwards, the form object survives.
    virtual int doModal(IForm* owner, bool withoutActivation = false);
    // A non-blocking modal dialog; onClosed runs once when it has finished.
    virtual void show(IForm* owner, CFormClosedCallback onClosed, bool withoutActivation = false);
    virtual void endModal(int result);
    virtual void showDialog();
    virtual void close(int result);
    // The close veto hook.
    virtual bool canClose(int result);
    virtual void releaseWindowResources(int result);
    // Called by the backend's dialog class and watchers when the form's dialog or one of its
    // asynchronous boxes has finished.
    void onModalDialogFinished(QObject* watcher, QObject* finished, int result);

    // --- window state (panels: false / nothing) -------------------------------------------------
    virtual bool isMinimized() const = 0;
    virtual void minimize() = 0;
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;
    virtual void activate() = 0;
    virtual void restore() = 0;
    virtual void requestAttention(bool request) = 0;
    virtual std::uint32_t windowFlags() const = 0;
    virtual void setWindowFlags(std::uint32_t flags) = 0;
    void bringToFront();
    virtual void setBorderless();
    virtual void updateWindowButtons();
    // The form itself, or for a created panel the nearest enclosing form that is not one.
    IForm* hostForm();
    // Whether the user works in this form now: its host form's window is the active (or the
    // active modal) window and the application is active. With includeModal an active modal
    // window answers instead, unless it is a Qt message box of another form.
    bool isActiveForm(bool includeModal);
    // The application state the activity queries read (a Qt::ApplicationState value); tests
    // replace it, an empty function restores Qt's own.
    static int applicationState();
    static void setApplicationStateSource(std::function<int()> source);

    // --- menu bar ---------------------------------------------------------------------------
    // Top-level forms only: the form shows the menu bar (the form becomes its receiver and its
    // Qt object goes to the window) and moves its controls below it; removeMenuBar gives the
    // bar back to its menu and moves them up again.
    virtual void setMenuBar(IMenu* menu) = 0;
    virtual void removeMenuBar() = 0;
    void menuBarResized(IMenu* menu, const CSize& previous, const CSize& current) override;
    // dy = current height - previous height: unless a resize is in progress, the window is
    // resized to its background (the watcher does not hear of it), then the controls move by dy.
    virtual void onMenuBarResized(IMenu* menu, const CSize& previous, const CSize& current);
    // Moves every direct child control down by dy (design position and window).
    virtual void shiftControls(int dy);

    // --- layout and geometry (iform_layout.cpp) --------------------------------------------------
    // Centres the window over its top-level parent (kept within the parent's screen) or on its
    // own screen.
    virtual void moveToCenter();
    // Moves rect into bounds (frame margins mw, mh); a rect larger than the bounds is centred.
    virtual void placeWithin(CPosition& rect, const CPosition& bounds, int frameWidth,
                             int frameHeight);
    // Through the resize hooks (beginResize, formResizing with edge 10, endResize); nothing for
    // the current rectangle.
    virtual void setFormGeometry(const CPosition& rect);
    void setFormGeometry(int x, int y, int w, int h);
    // Fits size to the ratio around the extras (extraWidth, extraHeight), rounding half away
    // from zero; fitToDesignAspect with the design size. The value-returning forms of the
    // background answer the same.
    using CFormBackground::fitToAspect;
    using CFormBackground::fitToDesignAspect;
    virtual void fitToAspect(CSize& size, const CSize& ratio) const;
    void fitToDesignAspect(CSize& size) const;
    // Lays every direct child control out again for a new client size: positions, text
    // offsets and fonts mapped from the design size into the largest area of the design aspect
    // centred in the new size (the full size while the user resizes), then the controls' inner
    // parts. Nothing for equal sizes or without a design size.
    void layoutControl(IControl* control, const CSize& target);
    bool isScaled() const;
    // Left/top and right/bottom insets of the form's screen (see setScreenInsets).
    std::pair<CPoint, CPoint> screenInsets() const;
    // The available geometry of the window's screen (the primary screen without a window).
    static CPosition availableGeometry(IWindow* window);
    static CSize screenSize(IWindow* window);
    static CSize availableSize(IWindow* window);
    // Screen data the program may set (zero: not used): a size replacing the screen's, and the
    // insets of the portrait (1) and landscape (2) orientations.
    static void setScreenSizeOverride(const CSize& size);
    static void setScreenInsets(int orientation, const CPoint& leftTop, const CPoint& rightBottom);

    // --- scrolling panels -------------------------------------------------------------------
    // The scroll area's frame geometry while the panel sits in one, else the window rectangle.
    virtual CPosition contentGeometry() const = 0;
    // The scroll area around the panel, or null.
    virtual QObject* scrollArea() const = 0;
    // Panels only: one that starts inside its parent's client area and overflows it by more
    // than 2 pixels is wrapped into a scroll area (bars shown when showScrollBars is non-zero,
    // else hidden with kinetic scrolling); one that fits again is taken out of it.
    virtual void checkForScrollable(int showScrollBars) = 0;
    // Stops the scrolling: bars off, kinetic scrolling off, both bars centred.
    virtual void centerScrollBars() = 0;

    // --- event watcher ----------------------------------------------------------------------
    bool isEventWatchingSuspended() const;
    void suspendEventWatching();
    void resumeEventWatching();

    // --- hooks the watcher calls -----------------------------------------------------------
    virtual bool keyPressed(int key, int modifiers, const orv::base::CStringUtf8& text);
    virtual void beginResize(const CPosition& windowRect);
    virtual void endResize(const CPosition& windowRect, bool relayout);
    // See layoutControl above.
    virtual void layoutControls(const CSize& oldSize, const CSize& newSize);
    virtual void onMoved(const CPoint& previous, const CPoint& current);
    virtual void formActivated(bool activated, bool activeForm);
    virtual bool formResizing(const CPosition& current, CPosition& next, int edge);
    virtual void onMouseMove(const CPoint& position, bool left, bool right);
    virtual void onMousePress(const CPoint& position, bool left, bool right);
    virtual void onMouseRelease(const CPoint& position, bool left, bool right);
    virtual void onMouseDoubleClick(const CPoint& position, bool left, bool right);
    virtual void onMouseEnter(const CPoint& position);
    virtual void onMouseLeave();
    virtual bool onContextMenu(const CPoint& globalPosition, const CPoint& position,
                               bool fromMouse);
    virtual bool onWheel(const CPoint& position, int delta);
    // A finished swipe: its ends in local coordinates, the sides it started from and went to
    // (left 1, right 2, up 4, down 8), the distances in millimetres (pixels without a
    // physical resolution).
    virtual void onSwipe(const CPoint& start, int originSides, const CPoint& end,
                         int directionSides, double dxMm, double dyMm);
    virtual void onTapAndHold(const CPoint& position);
    // The application's focus object changed (any window's): the wrappers of the old and the
    // new focus object, each null when the object has none.
    virtual void onFocusChanged(IWindow* previous, IWindow* current);

    // --- data exchange -------------------------------------------------------------------------
    // With fromControls the controls are read into the form's fields and the answer says
    // whether the values are acceptable; without, the fields are written into the controls.
    virtual bool exchangeData(bool fromControls);
    // Focuses the control and shows the "incorrect value" warning over the form.
    virtual void reportInvalidData(int ctrlId);

    // --- message boxes ---------------------------------------------------------------------
    virtual int messageBox(int kind, const orv::base::CStringUtf8& text,
                           const orv::base::CStringUtf8& title, bool question,
                           bool withoutActivation, const orv::base::CStringUtf8& checkBoxText,
                           bool* checked, const orv::base::CStringUtf8& firstButtonText,
                           const orv::base::CStringUtf8& secondButtonText) = 0;
    virtual void messageBoxAsync(int kind, const orv::base::CStringUtf8& text,
                                 const orv::base::CStringUtf8& title, bool question,
                                 bool withoutActivation, const orv::base::CStringUtf8& checkBoxText,
                                 bool checked, CFormClosedCallback callback,
                                 const orv::base::CStringUtf8& firstButtonText,
                                 const orv::base::CStringUtf8& secondButtonText) = 0;

    int showInformation(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                        const orv::base::CStringUtf8& buttonText = {},
                        bool withoutActivation = false);
    int showWarning(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                    const orv::base::CStringUtf8& buttonText = {}, bool withoutActivation = false);
    int showError(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                  const orv::base::CStringUtf8& buttonText = {}, bool withoutActivation = false);
    bool askQuestion(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                     const orv::base::CStringUtf8& yesText = {},
                     const orv::base::CStringUtf8& noText = {}, bool withoutActivation = false);
    bool askQuestion(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                     const orv::base::CStringUtf8& checkBoxText, bool* checked,
                     const orv::base::CStringUtf8& yesText, const orv::base::CStringUtf8& noText,
                     bool withoutActivation = false);
    void showInformationAsync(const orv::base::CStringUtf8& text,
                              const orv::base::CStringUtf8& title, CFormClosedCallback callback,
                              const orv::base::CStringUtf8& buttonText = {},
                              bool withoutActivation = false);
    void showWarningAsync(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                          CFormClosedCallback callback,
                          const orv::base::CStringUtf8& buttonText = {},
                          bool withoutActivation = false);
    void showErrorAsync(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                        CFormClosedCallback callback, const orv::base::CStringUtf8& buttonText = {},
                        bool withoutActivation = false);
    void askQuestionAsync(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                          CFormClosedCallback callback, const orv::base::CStringUtf8& yesText = {},
                          const orv::base::CStringUtf8& noText = {},
                          bool withoutActivation = false);

    // Boxes for code without a form: a windowless widget form shows the box and is deleted
    // once it has been answered. Defined in the widget backend library.
    static void showDetachedInformation(const orv::base::CStringUtf8& text,
                                        const orv::base::CStringUtf8& title,
                                        CFormClosedCallback callback,
                                        const orv::base::CStringUtf8& buttonText = {},
                                        bool withoutActivation = false);
    static void showDetachedWarning(const orv::base::CStringUtf8& text,
                                    const orv::base::CStringUtf8& title,
                                    CFormClosedCallback callback,
                                    const orv::base::CStringUtf8& buttonText = {},
                                    bool withoutActivation = false);
    static void showDetachedError(const orv::base::CStringUtf8& text,
                                  const orv::base::CStringUtf8& title, CFormClosedCallback callback,
                                  const orv::base::CStringUtf8& buttonText = {},
                                  bool withoutActivation = false);
    static void
    askDetachedQuestion(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& title,
                        CFormClosedCallback callback, const orv::base::CStringUtf8& yesText = {},
                        const orv::base::CStringUtf8& noText = {}, bool withoutActivation = false);

    void trackMessageBox(QObject* box);
    void untrackMessageBox(QObject* box);
    bool hasMessageBoxes() const { return !m_messageBoxes.empty(); }
    // Closes the newest box and reports (0, false) to its callback.
    void closeLastMessageBox();
    // Closes every box, newest first, each callback getting (0, false); the list is emptied
    // first, so a box opened by a callback is tracked anew and stays open.
    void closeMessageBoxes();

    static const CMessageBoxFactory& messageBoxFactory();
    static void setMessageBoxFactory(CMessageBoxFactory factory);
    // A callback that does nothing, for boxes whose answer nobody needs.
    static const CFormClosedCallback& noOpCallback();

protected:
    // The backend builds its Qt object over the owner (a parent window for panels).
    virtual QObject* createUnderlyingObject(IWindow* owner) = 0;
    virtual QObject* createEventWatcher() = 0;
    // Runs the created dialog's own modal loop; answers its result.
    virtual int execDialog() = 0;
    // Ends the created dialog through the backend dialog's finishing protocol.
    virtual void doneDialog(int result) = 0;
    // Marks a dialog shown by show() as modal.
    virtual void markShowModal() = 0;
    // Owner adjustment: a modal window already open over the owner becomes the owner.
    virtual IWindow* adjustOwner(IWindow* owner, QObject* object) = 0;
    // Makes the object appear without taking the focus from the window the user works in.
    virtual void prepareShowWithoutActivation(IWindow* owner, QObject* object) = 0;
    // Closes a tracked box (closeWidget of the backend).
    virtual void closeMessageBoxWindow(QObject* box) = 0;
    // The state of the first visible check box among the direct children (false: none).
    virtual bool firstCheckBoxChecked() const;
    // The backend's active window and active modal window (null: none).
    virtual QObject* activeWindowObject() const = 0;
    virtual QObject* activeModalObject() const = 0;

    // The form part of postCreateWindow, after the window's own.
    void postCreateForm();
    // Tear-down of the window: the watcher, then the background's window; the caller then
    // destroys the window itself.
    void destroyFormParts();
    void deleteEventWatcher();
    IWindow* resolveOwner(IForm* owner);

    struct CMessageBoxEntry
    {
        QObject* box;
        bool question;
        CFormClosedCallback callback;
    };
    std::list<CMessageBoxEntry>& messageBoxEntries() { return m_messageBoxes; }

    bool m_isDialog = false;
    bool m_isPanel = false;
    bool m_deleteWhenClosed = false;
    std::int32_t m_orientation = 0;
    bool m_resizing = false;
    bool m_hasOwnWindow = true;

private:
    IFormEventWatcher* watcher() const;
    bool createWithOwner(IWindow* owner);
    void finishOwnDialog(int result);

    std::list<CMessageBoxEntry> m_messageBoxes;
    QPointer<QObject> m_eventWatcher;
    CFormClosedCallback m_onClosed;
    // The result the dialog finished with, for a modal run whose Qt object went meanwhile.
    int m_finishedResult = 0;
    bool m_finished = false;
    bool m_swipeGesture = false;
    bool m_tapAndHoldGesture = false;
};

// Joins IForm with a backend window class; the backends' forms derive from it.
template <class W> class CFormImpl : public W, public IForm
{
public:
    CFormImpl() = default;
    ~CFormImpl() override { tearDownForm(); }

    IWindow& window() override { return *this; }
    const IWindow& window() const override { return *this; }
    // close() is the window's own close request, close(result) the form's close protocol.
    using IForm::close;
    using W::close;

    void postCreateWindow(QObject* object, std::int32_t id) override
    {
        W::postCreateWindow(object, id);
        postCreateForm();
    }
    void destroyWindow() override
    {
        destroyFormParts();
        W::destroyWindow();
    }
    // The host form's window is the backend's active window.
    bool isActive() const override
    {
        auto* self = const_cast<CFormImpl*>(this);
        IForm* host = self->hostForm();
        if (host == nullptr || !host->window().isWindow()) {
            return false;
        }
        QObject* active = activeWindowObject();
        return active != nullptr && host->window().qObject() == active;
    }

protected:
    const IFormGeometry* asFormGeometry() const override { return this; }
    // A form torn down as a child of another window closes itself instead.
    void destroyAsChildWindow() override { close(-1); }
    // Concrete forms call it first in their destructor, while their operations still run.
    void tearDownForm()
    {
        destroyFormParts();
        IWindow::releaseWindowOnDestruction();
    }
};

} // namespace Poker::scl
