#pragma once
// The Qt Widgets view-stack animator: the transitions of the view-stack controller as
// QPropertyAnimations in one QParallelAnimationGroup. Push and pop slide both views' "pos";
// edge slides move one view's "pos"; the in/out effect animates opacity effects on the view
// (and on a graphics view's viewport and a calendar's cells, which ignore their parent's
// effect); a cross-fade lays a QGraphicsView overlay with two snapshots (what lies behind the
// view, and the view) over the view and fades the second; a resize animates "pos" and "size".
//
// Durations derive from the base duration D (200 ms unless the controller sets another): a
// push or pop D, an edge slide with a horizontal part 2 D, vertical only D to show and 1.5 D to
// hide (three times that for a static control), the in/out effect 150 ms, a cross-fade 3 D for
// a top-level window and D otherwise, a resize D / 2.
//
// Threads: GUI thread only; Qt's animation timer drives the group.

#include "controls/core/sclviewstackanimatorbase.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QPointer>

class QParallelAnimationGroup;
class QWidget;

namespace Poker::scl {

// A pixmap item of the cross-fade overlay whose opacity is animated ("opacity").
class CFadingPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit CFadingPixmapItem(const QPixmap& pixmap);
    ~CFadingPixmapItem() override;
};

class QtViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT

public:
    explicit QtViewStackAnimator(CViewStackController* controller);
    ~QtViewStackAnimator() override;

    int uiKind() const override;
    // Starts the prepared group; nothing while running or with nothing prepared.
    void start() override;

    // The durations of the transitions for a base duration (the table above).
    static int pushDuration(int base) { return base; }
    static int edgeSlideDuration(int base, bool horizontal, bool show, bool staticControl);
    static int fadeDuration() { return 150; }
    static int crossFadeDuration(int base, bool topLevel) { return topLevel ? 3 * base : base; }
    static int resizeDuration(int base) { return base / 2; }

    // The cross-fade overlay while one is prepared or running, else null.
    QGraphicsView* overlay() const { return m_overlay.data(); }

protected:
    void finish() override;
    void prepareCrossFadeAnimation(bool show, IWindow* reference) override;
    void prepareOpacityFade(bool show) override;
    void prepareResize(const CPosition& target) override;
    void addSlideAnimations(IWindow* incoming, IWindow* outgoing, QPoint incomingEnd,
                            QPoint outgoingEnd) override;
    void addSlideViewAnimation(IWindow* view, bool show, bool horizontal, bool vertical,
                               QPoint start, QPoint end) override;
    void stop() override;
    void removeFadeEffects(QObject* view) override;

private:
    void onAnimationDone();
    QParallelAnimationGroup* group();
    void addPosAnimation(QObject* target, QPoint from, QPoint to, int duration);
    // Shows or hides the single view at once and reports it, when there is nothing to fade.
    void crossFadeWithoutAnimation(bool show);
    QPixmap backgroundSnapshot(QWidget* view, IWindow* reference, bool topLevel) const;

    QPointer<QGraphicsView> m_overlay;
};

} // namespace Poker::scl
