#pragma once
// The backend-neutral half of the view-stack animator: which views take part in the prepared
// transition, where the slides start and end, the clean-up when the transition is over and the
// did-notices back to the controller. The backends build the animations themselves (the Qt
// Widgets animator, QtViewStackAnimator) into one parallel group; everything of one transition
// runs in that group.
//
// Protocol: the controller finishes a running transition (completeAnimation), calls one entry
// operation (preparePush ... resizeView), sends its will-notices and calls start. The backend
// calls finish when its group has finished. While a transition runs every entry operation does
// nothing. Views are held through guarded pointers: a view deleted meanwhile is skipped.
//
// Dynamic properties set on the animated Qt objects: "slideInOut" (bool, shown or hidden),
// "originalPos" (QPoint, top-left before an edge slide), "isResizing" (bool); finish reads and
// removes them.
//
// Threads: GUI thread only.

#include "controls/core/sclgeometry.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace Poker::scl {

class CViewStackController;
class IWindow;

class QtViewStackAnimatorBase : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultDurationMs = 200;

    explicit QtViewStackAnimatorBase(CViewStackController* controller);
    // A running transition must have been completed first.
    ~QtViewStackAnimatorBase() override;

    // --- entry operations (nothing while a transition runs) -----------------------------------
    // Push slide: incoming comes in from the right over the outgoing view's width while outgoing
    // leaves to the left. removeOutgoing: outgoing is closed and deleted at the end.
    void preparePush(IWindow* outgoing, IWindow* incoming, bool removeOutgoing);
    // Pop slide: the reverse direction.
    void preparePop(IWindow* outgoing, IWindow* incoming, bool removeOutgoing);
    // A view slides to or from an edge of its parent (ViewSlideEdge bits); queued once.
    void prepareSlide(IWindow* view, bool show, std::uint32_t edges);
    // Opacity effect of one view ("slideInOut"); a shown view is made visible at once.
    void prepareSlideInOut(IWindow* view, bool show);
    // Cross-fade of one view over a snapshot of what lies behind it (the reference's look).
    void prepareFade(IWindow* view, IWindow* reference, bool show);
    // Animated move and resize of the view's frame to the target.
    void resizeView(IWindow* view, const CPosition& target);

    // Ends a running transition at once, its views at their end places, and finishes it
    // (notices sent as at its end).
    void completeAnimation();

    // Shows or hides window (when not null) and puts placed at pos (a control keeps it as its
    // position).
    static void placeWindows(IWindow* window, bool visible, IWindow* placed, const CPosition& pos);
    // What moves for a window: a form's scroll area when it has one, else its Qt object.
    static QObject* animatedObject(IWindow* window);
    // The frame geometry of a view: a form's content geometry, else its window rectangle.
    static CPosition viewGeometry(IWindow* window);

    // The controller is going away: no more notices reach it.
    void detachController() { m_controller = nullptr; }

    bool isAnimation() const { return m_isAnimation; }
    // A prepared group exists and has not been started.
    bool hasPendingGroup() const { return !m_group.isNull() && !m_isAnimation; }
    QObject* animationGroup() const { return m_group.data(); }
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }

    // --- backend ------------------------------------------------------------------------------
    virtual int uiKind() const = 0;
    virtual void start() = 0;

protected:
    // Moves the incoming view to its start (dx to the right of its place) and adds the slide.
    virtual void prepareSlideMove(int dx);
    // Start and end of the last queued edge slide, then its animation.
    virtual void prepareEdgeSlide(bool show, std::uint32_t edges);
    // The backend's own clean-up first, then this.
    virtual void finish();
    virtual void prepareCrossFadeAnimation(bool show, IWindow* reference) = 0;
    virtual void prepareOpacityFade(bool show) = 0;
    virtual void prepareResize(const CPosition& target) = 0;
    virtual void addSlideAnimations(IWindow* incoming, IWindow* outgoing, QPoint incomingEnd,
                                    QPoint outgoingEnd) = 0;
    virtual void addSlideViewAnimation(IWindow* view, bool show, bool horizontal, bool vertical,
                                       QPoint start, QPoint end) = 0;
    virtual void stop() = 0;

    // The wrapper of a guarded view, null when the object or its wrapper is gone.
    static IWindow* wrapperOf(const QPointer<QObject>& object);
    // Removes the opacity effects of a faded widget (the backend knows them).
    virtual void removeFadeEffects(QObject* /*view*/) {}

    CViewStackController* m_controller;
    QPointer<QObject> m_outgoing;
    QPointer<QObject> m_incoming;
    QPointer<QObject> m_single;
    std::vector<QPointer<QObject>> m_sliding;
    bool m_removeOutgoing = false;
    bool m_isAnimation = false;
    int m_duration = kDefaultDurationMs;
    QPointer<QObject> m_group;

private:
    void prepareSlideBetween(IWindow* outgoing, IWindow* incoming, bool removeOutgoing,
                             int direction);
};

} // namespace Poker::scl
