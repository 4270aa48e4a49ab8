#pragma once
// The navigation of a touch-style panel: a stack of views (panels or other windows) of which only
// the top one is shown, a navigation bar (back button, title, right-hand button) whose texts
// follow the top view, and a horizontal slide when a view is pushed or popped. The same class,
// built empty, is the animation front end of single views that sit on no stack: slides from an
// edge, fades and animated resizes, each with its will and did notices.
//
// The controller is backend-neutral: it handles its views through IWindow and IForm and leaves
// the moving of pixels to an animator of the views' backend (QtViewStackAnimatorBase), which the
// backend library registers with setAnimatorFactory (initWidgetBackend for Qt Widgets).
//
// Ownership: the controller owns every entry of its stack (view and info) and closes and deletes
// them when they leave it, and it owns its animator. The navigation-bar controls and the
// listeners are not owned. A running animation is finished before any new transition is
// prepared, so a second push while a slide runs is never lost.
//
// Threads: GUI thread only. Listeners may be called from the animator's completion, also on the
// GUI thread; each notice walks a copy of the listener list, so listeners may register and
// unregister (themselves included) from inside a notice.

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/scllifetime.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::scl {

class CViewStackController;
class IWindow;
class QtViewStackAnimatorBase;

// Where the navigation bar's texts come from: the text of a key in the skin of the view's dialog
// (falling back to the application texts, then the key itself). The dialogs implement it.
class IViewStackTextSource
{
public:
    virtual ~IViewStackTextSource() = default;
    virtual orv::base::CStringUtf8 viewStackText(const orv::base::CStringUtf8& key) const = 0;
};

// What the navigation bar shows for one view. Made by the caller with new and owned by the
// controller from the moment it is handed over with its view.
class CViewStackItemInfo
{
public:
    CViewStackItemInfo(const IViewStackTextSource* textSource, const orv::base::CStringUtf8& title,
                       const orv::base::CStringUtf8& back, const orv::base::CStringUtf8& right);
    CViewStackItemInfo(const CViewStackItemInfo&) = delete;
    CViewStackItemInfo& operator=(const CViewStackItemInfo&) = delete;

    // The skin text of titleKey with every "&" doubled (the backend would take it for a
    // mnemonic), then each argument in turn put in for "%1" unchanged.
    orv::base::CStringUtf8 title() const;
    // The skin text of a key; empty for an empty key or without a text source.
    orv::base::CStringUtf8 text(const orv::base::CStringUtf8& key) const;

    const IViewStackTextSource* skin;
    orv::base::CStringUtf8 titleKey;
    // Names this view on the back button while the view directly above it is on top.
    orv::base::CStringUtf8 backKey;
    // Empty: the right-hand button is hidden while this view is on top.
    orv::base::CStringUtf8 rightKey;
    std::vector<orv::base::CStringUtf8> titleArgs;
};

// Every notice has an empty default; listeners pick theirs by controller and view. The info is
// null for views animated outside the stack.
class IViewStackControllerEvents
{
public:
    virtual void viewStackWillShowView(CViewStackController* controller, IWindow* view,
                                       const CViewStackItemInfo* info, bool animated);
    virtual void viewStackWillHideView(CViewStackController* controller, IWindow* view,
                                       bool animated);
    virtual void viewStackDidShowView(CViewStackController* controller, IWindow* view,
                                      const CViewStackItemInfo* info, bool animated);
    virtual void viewStackDidHideView(CViewStackController* controller, IWindow* view,
                                      bool animated);
    virtual void viewStackWillResizeView(CViewStackController* controller, IWindow* view,
                                         bool animated);
    virtual void viewStackDidResizeView(CViewStackController* controller, IWindow* view,
                                        bool animated);

protected:
    virtual ~IViewStackControllerEvents() = default;
};

// Edges of a view's parent for the single-view slides (two per axis; both or neither: no
// movement on that axis).
enum ViewSlideEdge : std::uint32_t
{
    slideEdgeLeft = 1,
    slideEdgeRight = 2,
    slideEdgeTop = 4,
    slideEdgeBottom = 8,
};

class CViewStackController
{
public:
    // Builds the animator of one backend kind for a controller; the backend libraries register
    // theirs (kind 0 widgets, 1 Qt Quick).
    using AnimatorFactory = std::function<QtViewStackAnimatorBase*(CViewStackController*)>;
    static void setAnimatorFactory(int kind, AnimatorFactory factory);

    // The stack {root}; the navigation bar is filled at once; no notice.
    CViewStackController(IWindow* rootView, CViewStackItemInfo* rootInfo, IWindow* backButton,
                         IWindow* title, IWindow* rightButton, bool rootHasBack);
    // No views and no bar: the single-view animations only.
    CViewStackController();
    ~CViewStackController();
    CViewStackController(const CViewStackController&) = delete;
    CViewStackController& operator=(const CViewStackController&) = delete;

    // --- the stack ------------------------------------------------------------------------------
    // push, popToView, show and hide need a stack made by the full constructor; the others are
    // safe on any stack.
    void push(IWindow* view, CViewStackItemInfo* info, bool animated);
    void pop(bool animated);
    void popToView(IWindow* view);
    void popToRoot(bool animated);
    // A hidden view in front of `before`; pushed without animation when `before` is not on the
    // stack. No notice.
    void insertView(IWindow* view, CViewStackItemInfo* info, IWindow* before);
    // The top view is popped without animation; any other is closed without a notice.
    void removeView(IWindow* view);
    // The first entry holding oldView holds newView instead; oldView is not closed.
    void replaceView(IWindow* oldView, IWindow* newView);
    void show();
    void hide();
    void placeTitleForBackButton(bool showBackButton);
    std::vector<IWindow*> views() const;
    const CViewStackItemInfo* itemInfoAt(unsigned index) const;
    bool isAnimating() const;

    // --- single views on no stack ----------------------------------------------------------------
    // The slides, the in/out effect and the resize finish a running animation first; the fades
    // show or hide at once while one runs. Edges: ViewSlideEdge bits.
    void slideInView(IWindow* view, std::uint32_t edges);
    void slideOutView(IWindow* view, std::uint32_t edges);
    // With start false the slides wait in the animator's group for a later call that starts it.
    void slideInViews(const std::vector<IWindow*>& views, std::uint32_t edges, bool start);
    void slideOutViews(const std::vector<IWindow*>& views, std::uint32_t edges, bool start);
    void slideInOutView(IWindow* view, bool in);
    // Fades `view` in over a snapshot of `viewToHide`, which is hidden.
    void fadeInView(IWindow* view, IWindow* viewToHide);
    void fadeOutView(IWindow* view);
    void resizeView(IWindow* view, const CPosition& target);

    // --- settings -----------------------------------------------------------------------------
    void setAnimationDuration(std::int32_t milliseconds) { m_animationDuration = milliseconds; }
    std::int32_t animationDuration() const { return m_animationDuration; }
    void setBackButtonEnabled(bool enabled) { m_backButtonEnabled = enabled; }
    bool isBackButtonEnabled() const { return m_backButtonEnabled; }
    void setUseBackText(bool use) { m_useBackText = use; }
    bool useBackText() const { return m_useBackText; }
    bool rootHasBack() const { return m_rootHasBack; }
    const CPosition& savedTitlePosition() const { return m_savedTitlePosition; }
    // The animator, null until the first animation (tests drive it to its end).
    QtViewStackAnimatorBase* animator() const;

    // --- listeners ----------------------------------------------------------------------------
    // A second registration moves the listener to the end.
    void addListener(IViewStackControllerEvents* listener);
    void removeListener(IViewStackControllerEvents* listener);
    bool hasListener(IViewStackControllerEvents* listener) const;

    // --- what the animator reports when a transition ends ----------------------------------------
    void notifyDidShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void notifyDidHide(IWindow* view, bool animated);
    void notifyDidResize(IWindow* view, bool animated);
    CLiveRef liveRef() const { return m_live.liveRef(); }
    // The info of the top entry (null on an empty stack).
    const CViewStackItemInfo* topInfo() const;
    // Closes a form with -1 (when its window exists) or destroys another window; then deletes it.
    static void closeView(IWindow* view);

private:
    struct CEntry
    {
        IWindow* view;
        CViewStackItemInfo* info;
    };
    enum class BackText
    {
        FromInfos,
        BundleFirst,
    };

    void notifyWillShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void notifyWillHide(IWindow* view, bool animated);
    void notifyWillResize(IWindow* view, bool animated);
    template <class Call> void notifyListeners(const Call& call);

    bool isAnimatorRunning() const;
    bool isGroupPending() const;
    void finishRunningAnimation();
    // Creates (or re-creates for another kind) the animator; null when the kind has none.
    QtViewStackAnimatorBase* readyAnimator(int kind);
    orv::base::CStringUtf8 backText(BackText source) const;
    void updateNavigationBar(BackText source);
    CPosition titlePositionBesideBackButton();
    static void takeView(IWindow* view);
    static void refreshView(IWindow* view);
    void removeTopEntryQuietly(IWindow* target, bool announceTarget);
    void slideViews(const std::vector<IWindow*>& views, std::uint32_t edges, bool show, bool start);

    std::vector<CEntry> m_views;
    IWindow* m_backButton = nullptr;
    IWindow* m_title = nullptr;
    IWindow* m_rightButton = nullptr;
    bool m_backButtonEnabled = true;
    CPosition m_savedTitlePosition;
    QPointer<QtViewStackAnimatorBase> m_animator;
    std::int32_t m_animationDuration = -1;
    bool m_rootHasBack = false;
    bool m_useBackText = true;
    std::vector<IViewStackControllerEvents*> m_listeners;
    // A listener may delete the controller from inside a notice (a panel done with it).
    CLiveObject m_live;
};

} // namespace Poker::scl
