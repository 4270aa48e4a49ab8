#include "controls/widgets/sclwidgetviewstackanimator.h"

#include "controls/core/iform.h"
#include "controls/core/istatic.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclviewstackcontroller.h"
#include "controls/widgets/qtcustomgraphicsopacityeffect.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <vector>

namespace Poker::scl {

namespace {

const char* const kFadeInOutProperty = "fadeInOut";
const char* const kCalendarViewName = "qt_calendar_calendarview";

QWidget* widgetOf(IWindow* window)
{
    return window != nullptr && window->isWindow() ? qobject_cast<QWidget*>(window->qObject())
                                                   : nullptr;
}

// The widgets that draw themselves past their parent's opacity effect: the viewport of the
// first graphics view, and a calendar's cells.
std::vector<QWidget*> fadeTargets(QWidget* view)
{
    std::vector<QWidget*> targets{view};
    if (auto* graphics = view->findChild<QGraphicsView*>()) {
        targets.push_back(graphics->viewport());
    }
    if (auto* calendar = view->findChild<QCalendarWidget*>()) {
        for (QWidget* child :
             calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            targets.push_back(child);
            if (child->objectName() == QLatin1String(kCalendarViewName)) {
                for (QWidget* cell :
                     child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    targets.push_back(cell);
                }
            }
        }
    }
    return targets;
}

} // namespace

// --- CFadingPixmapItem
// ----------------------------------------------------------------------------

CFadingPixmapItem::CFadingPixmapItem(const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap) {}

CFadingPixmapItem::~CFadingPixmapItem() = default;

// --- QtViewStackAnimator
// --------------------------------------------------------------------------

QtViewStackAnimator::QtViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{}

QtViewStackAnimator::~QtViewStackAnimator()
{
    if (auto* running = qobject_cast<QParallelAnimationGroup*>(m_group.data())) {
        disconnect(running, nullptr, this, nullptr);
    }
    completeAnimation();
    delete m_overlay.data();
}

int QtViewStackAnimator::uiKind() const
{
    return uiKindWidgets;
}

int QtViewStackAnimator::edgeSlideDuration(int base, bool horizontal, bool show, bool staticControl)
{
    int duration = horizontal ? 2 * base : (show ? base : base + base / 2);
    if (staticControl) {
        duration *= 3;
    }
    return duration;
}

QParallelAnimationGroup* QtViewStackAnimator::group()
{
    auto* existing = qobject_cast<QParallelAnimationGroup*>(m_group.data());
    if (existing == nullptr) {
        existing = new QParallelAnimationGroup;
        m_group = existing;
    }
    return existing;
}

void QtViewStackAnimator::start()
{
    auto* prepared = qobject_cast<QParallelAnimationGroup*>(m_group.data());
    if (m_isAnimation || prepared == nullptr) {
        return;
    }
    m_isAnimation = true;
    connect(prepared, &QAbstractAnimation::finished, this, &QtViewStackAnimator::onAnimationDone);
    prepared->start(QAbstractAnimation::KeepWhenStopped);
}

void QtViewStackAnimator::stop()
{
    auto* running = qobject_cast<QParallelAnimationGroup*>(m_group.data());
    if (running == nullptr) {
        return;
    }
    // A transition cut short ends where it would have ended: a page pushed during a slide must
    // not leave the previous one half-way. The finish that follows is the caller's.
    disconnect(running, nullptr, this, nullptr);
    running->setCurrentTime(running->totalDuration());
    running->stop();
}

void QtViewStackAnimator::onAnimationDone()
{
    const CEventDeliveryScope delivery;
    finish();
}

void QtViewStackAnimator::addPosAnimation(QObject* target, QPoint from, QPoint to, int duration)
{
    if (target == nullptr) {
        return;
    }
    auto* animation = new QPropertyAnimation(target, QByteArrayLiteral("pos"));
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(from);
    animation->setEndValue(to);
    group()->addAnimation(animation);
}

void QtViewStackAnimator::addSlideAnimations(IWindow* incoming, IWindow* outgoing,
                                             QPoint incomingEnd, QPoint outgoingEnd)
{
    if (QObject* target = animatedObject(outgoing)) {
        if (auto* widget = qobject_cast<QWidget*>(target)) {
            addPosAnimation(target, widget->pos(), outgoingEnd, pushDuration(m_duration));
        }
    }
    if (QObject* target = animatedObject(incoming)) {
        if (auto* widget = qobject_cast<QWidget*>(target)) {
            addPosAnimation(target, widget->pos(), incomingEnd, pushDuration(m_duration));
        }
    }
}

void QtViewStackAnimator::addSlideViewAnimation(IWindow* view, bool show, bool horizontal,
                                                bool /*vertical*/, QPoint start, QPoint end)
{
    const bool staticControl = dynamic_cast<IStatic*>(view) != nullptr;
    addPosAnimation(animatedObject(view), start, end,
                    edgeSlideDuration(m_duration, horizontal, show, staticControl));
}

void QtViewStackAnimator::prepareOpacityFade(bool show)
{
    auto* widget = qobject_cast<QWidget*>(m_single.data());
    if (widget == nullptr) {
        return;
    }
    const double from = show ? 0.0 : 1.0;
    const double to = show ? 1.0 : 0.0;
    for (QWidget* target : fadeTargets(widget)) {
        target->setGraphicsEffect(createFadeEffect(group(), to, from));
    }
}

void QtViewStackAnimator::removeFadeEffects(QObject* view)
{
    auto* widget = qobject_cast<QWidget*>(view);
    if (widget == nullptr) {
        return;
    }
    for (QWidget* target : fadeTargets(widget)) {
        if (qobject_cast<QGraphicsOpacityEffect*>(target->graphicsEffect()) != nullptr) {
            target->setGraphicsEffect(nullptr);
        }
    }
}

void QtViewStackAnimator::prepareResize(const CPosition& target)
{
    if (m_isAnimation) {
        return;
    }
    IWindow* view = wrapperOf(m_incoming);
    QObject* object = m_incoming.data();
    if (view == nullptr || object == nullptr) {
        return;
    }
    const CPosition frame = viewGeometry(view);
    const int duration = resizeDuration(m_duration);
    if (frame.left() != target.left() || frame.top() != target.top()) {
        addPosAnimation(object, QPoint(frame.left(), frame.top()),
                        QPoint(target.left(), target.top()), duration);
    }
    const CPosition client = view->clientRect();
    // The frame ends at the target size: the client size changes by the same amount.
    const QSize endSize(client.width + target.width - frame.width,
                        client.height + target.height - frame.height);
    auto* animation = new QPropertyAnimation(object, QByteArrayLiteral("size"));
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(QSize(client.width, client.height));
    animation->setEndValue(endSize);
    group()->addAnimation(animation);
}

void QtViewStackAnimator::crossFadeWithoutAnimation(bool show)
{
    IWindow* view = wrapperOf(m_single);
    m_single.clear();
    if (view == nullptr) {
        return;
    }
    view->setVisible(show);
    if (show) {
        if (auto* form = dynamic_cast<IForm*>(view)) {
            form->checkForScrollable(0);
        }
        if (m_controller != nullptr) {
            m_controller->notifyDidShow(view, nullptr, true);
        }
    } else if (m_controller != nullptr) {
        m_controller->notifyDidHide(view, true);
    }
}

QPixmap QtViewStackAnimator::backgroundSnapshot(QWidget* view, IWindow* reference,
                                                bool topLevel) const
{
    const QSize size = view->size();
    QPixmap background(size);
    if (topLevel) {
        background.fill(Qt::black);
        QWidget* behind = widgetOf(reference);
        if (behind == nullptr) {
            behind = QApplication::activeWindow();
        }
        if (behind != nullptr && behind != view) {
            const QSize outer = view->frameGeometry().size();
            const QSize other = behind->frameGeometry().size();
            const QPoint offset((outer.width() - other.width()) / 2,
                                (outer.height() - other.height()) / 2);
            behind->render(&background, offset, QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        return background;
    }
    background.fill(Qt::transparent);
    // The windows behind the view, nearest first: the reference and its ancestors, or the
    // view's own ancestors.
    std::vector<IWindow*> behind;
    IWindow* next = reference != nullptr ? reference : IWindow::fromQObject(view);
    if (reference == nullptr && next != nullptr) {
        next = next->parent(true);
    }
    for (; next != nullptr && next->isWindow(); next = next->parent(true)) {
        behind.push_back(next);
    }
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    for (auto it = behind.rbegin(); it != behind.rend(); ++it) {
        QWidget* widget = widgetOf(*it);
        if (widget == nullptr) {
            continue;
        }
        const QRect region(widget->mapFromGlobal(origin), size);
        widget->render(&background, QPoint(0, 0), QRegion(region), QWidget::DrawWindowBackground);
        auto* form = dynamic_cast<IForm*>(*it);
        if (form != nullptr && form->hasBackgroundStatic()) {
            IStatic* picture = form->backgroundStatic();
            QWidget* pictureWidget = widgetOf(dynamic_cast<IWindow*>(picture));
            if (pictureWidget != nullptr && !pictureWidget->isHidden()) {
                const QRect own(pictureWidget->mapFromGlobal(origin), size);
                pictureWidget->render(&background, QPoint(0, 0), QRegion(own),
                                      QWidget::DrawChildren);
            }
        }
    }
    return background;
}

void QtViewStackAnimator::prepareCrossFadeAnimation(bool show, IWindow* reference)
{
    auto* view = qobject_cast<QWidget*>(m_single.data());
    if (view == nullptr) {
        crossFadeWithoutAnimation(show);
        return;
    }
    const bool topLevel = qobject_cast<QMainWindow*>(view) != nullptr;
    if (topLevel) {
        QWidget* behind = widgetOf(reference);
        if (behind == nullptr) {
            behind = QApplication::activeWindow();
        }
        // Nothing to fade from: the window changes at once, and the listeners still hear of it
        // (a panel waiting for the did-notice would wait for ever).
        if (reference == nullptr || behind == nullptr || behind == view) {
            crossFadeWithoutAnimation(show);
            return;
        }
        if (show) {
            view->setVisible(true);
        }
    }
    const QPixmap background = backgroundSnapshot(view, reference, topLevel);
    QPixmap snapshot(view->size());
    snapshot.fill(Qt::transparent);
    view->render(&snapshot, QPoint(0, 0), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QWidget* host = topLevel ? view : view->parentWidget();
    auto* overlay = new QGraphicsView(host);
    overlay->setBackgroundBrush(Qt::NoBrush);
    overlay->setFixedSize(view->size());
    overlay->move(topLevel ? QPoint(0, 0) : view->pos());
    overlay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    overlay->setFrameStyle(0);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!topLevel) {
        overlay->setWindowFlags(view->windowFlags());
    }
    auto* scene = new QGraphicsScene(0, 0, view->width(), view->height(), overlay);
    scene->setBackgroundBrush(Qt::NoBrush);
    auto* backItem = new CFadingPixmapItem(background);
    backItem->setZValue(1);
    scene->addItem(backItem);
    auto* viewItem = new CFadingPixmapItem(snapshot);
    viewItem->setZValue(100);
    if (show) {
        viewItem->setOpacity(0.0);
    }
    scene->addItem(viewItem);
    overlay->setScene(scene);
    m_overlay = overlay;

    if (!show && !topLevel) {
        view->setVisible(false);
    }
    overlay->show();
    overlay->raise();
    overlay->setProperty(kFadeInOutProperty, show);

    auto* animation = new QPropertyAnimation(viewItem, QByteArrayLiteral("opacity"));
    animation->setDuration(crossFadeDuration(m_duration, topLevel));
    animation->setEasingCurve(QEasingCurve::InSine);
    animation->setStartValue(show ? 0.0 : 1.0);
    animation->setEndValue(show ? 1.0 : 0.0);
    group()->addAnimation(animation);
}

void QtViewStackAnimator::finish()
{
    IWindow* notified = nullptr;
    bool shown = false;
    if (QGraphicsView* overlay = m_overlay.data()) {
        IWindow* view = wrapperOf(m_single);
        if (view != nullptr) {
            QWidget* widget = widgetOf(view);
            const bool overParent = widget != nullptr && overlay->parentWidget() == widget;
            shown = overlay->property(kFadeInOutProperty).toBool();
            if (shown && !overParent) {
                view->setVisible(true);
            } else if (!shown && overParent) {
                view->setVisible(false);
            }
            if (shown) {
                if (auto* form = dynamic_cast<IForm*>(view)) {
                    form->checkForScrollable(0);
                }
            }
            notified = view;
            m_single.clear();
        }
        // The scene and its items go with the overlay (the scene is its child).
        m_overlay.clear();
        delete overlay;
    }
    const QPointer<QtViewStackAnimator> self(this);
    const QPointer<QObject> notifiedObject = notified != nullptr ? notified->qObject() : nullptr;
    QtViewStackAnimatorBase::finish();
    if (self.isNull() || notified == nullptr || m_controller == nullptr ||
        wrapperOf(notifiedObject) != notified) {
        return;
    }
    if (shown) {
        m_controller->notifyDidShow(notified, nullptr, true);
    } else {
        m_controller->notifyDidHide(notified, true);
    }
}

} // namespace Poker::scl
