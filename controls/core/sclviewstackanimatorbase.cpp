#include "controls/core/sclviewstackanimatorbase.h"

#include "controls/core/icontrol.h"
#include "controls/core/iform.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclviewstackcontroller.h"

#include <QVariant>

#include <algorithm>

namespace Poker::scl {

namespace {

const char* const kSlideInOutProperty = "slideInOut";
const char* const kOriginalPosProperty = "originalPos";
const char* const kIsResizingProperty = "isResizing";

QPoint topLeftOf(const CPosition& position)
{
    return {position.left(), position.top()};
}

// Reads a property and removes it from the object.
QVariant takeProperty(QObject* object, const char* name)
{
    QVariant value = object->property(name);
    object->setProperty(name, QVariant());
    return value;
}

void refreshForm(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view); form != nullptr && view->isWindow()) {
        form->checkForScrollable(0);
    }
}

} // namespace

QtViewStackAnimatorBase::QtViewStackAnimatorBase(CViewStackController* controller)
    : m_controller(controller)
{}

QtViewStackAnimatorBase::~QtViewStackAnimatorBase()
{
    SCL_ASSERT(!m_isAnimation, "!m_isAnimation", "QtViewStackAnimatorBase.cpp",
               "~QtViewStackAnimatorBase");
    delete m_group.data();
}

// --- entry operations ---------------------------------------------------------------------------

void QtViewStackAnimatorBase::preparePush(IWindow* outgoing, IWindow* incoming, bool removeOutgoing)
{
    prepareSlideBetween(outgoing, incoming, removeOutgoing, 1);
}

void QtViewStackAnimatorBase::preparePop(IWindow* outgoing, IWindow* incoming, bool removeOutgoing)
{
    prepareSlideBetween(outgoing, incoming, removeOutgoing, -1);
}

void QtViewStackAnimatorBase::prepareSlideBetween(IWindow* outgoing, IWindow* incoming,
                                                  bool removeOutgoing, int direction)
{
    if (m_isAnimation || !m_outgoing.isNull() || !m_incoming.isNull()) {
        return;
    }
    // The outgoing view's width is the distance: a slide without one has nothing to measure.
    if (outgoing == nullptr || !outgoing->isWindow()) {
        return;
    }
    m_outgoing = outgoing->qObject();
    m_incoming = incoming != nullptr && incoming->isWindow() ? incoming->qObject() : nullptr;
    m_removeOutgoing = removeOutgoing;
    prepareSlideMove(direction * viewGeometry(outgoing).width);
}

void QtViewStackAnimatorBase::prepareSlide(IWindow* view, bool show, std::uint32_t edges)
{
    if (m_isAnimation || view == nullptr || !view->isWindow()) {
        return;
    }
    QObject* object = view->qObject();
    const bool queued = std::any_of(m_sliding.begin(), m_sliding.end(),
                                    [object](const QPointer<QObject>& p) { return p == object; });
    if (queued) {
        return;
    }
    m_sliding.emplace_back(object);
    prepareEdgeSlide(show, edges);
}

void QtViewStackAnimatorBase::prepareSlideInOut(IWindow* view, bool show)
{
    if (m_isAnimation || !m_single.isNull() || view == nullptr || !view->isWindow()) {
        return;
    }
    m_single = view->qObject();
    m_single->setProperty(kSlideInOutProperty, show);
    prepareOpacityFade(show);
    if (show) {
        view->setVisible(true);
    }
}

void QtViewStackAnimatorBase::prepareFade(IWindow* view, IWindow* reference, bool show)
{
    if (m_isAnimation || !m_single.isNull() || view == nullptr || !view->isWindow()) {
        return;
    }
    m_single = view->qObject();
    prepareCrossFadeAnimation(show, reference);
}

void QtViewStackAnimatorBase::resizeView(IWindow* view, const CPosition& target)
{
    if (m_isAnimation || !m_incoming.isNull() || view == nullptr || !view->isWindow()) {
        return;
    }
    m_incoming = view->qObject();
    m_incoming->setProperty(kIsResizingProperty, true);
    prepareResize(target);
}

void QtViewStackAnimatorBase::completeAnimation()
{
    // Views prepared without any animation (a backend that added none) are released too, or
    // they would block every later preparation of their kind.
    const bool prepared =
        !m_outgoing.isNull() || !m_incoming.isNull() || !m_single.isNull() || !m_sliding.empty();
    if (m_group.isNull() && !prepared) {
        return;
    }
    if (m_isAnimation) {
        stop();
    }
    const QPointer<QtViewStackAnimatorBase> self(this);
    finish();
    if (!self.isNull()) {
        delete m_group.data();
    }
}

// --- statics ------------------------------------------------------------------------------------

void QtViewStackAnimatorBase::placeWindows(IWindow* window, bool visible, IWindow* placed,
                                           const CPosition& pos)
{
    if (window != nullptr) {
        window->setVisible(visible);
    }
    if (placed == nullptr || !placed->isWindow()) {
        return;
    }
    if (auto* control = dynamic_cast<IControl*>(placed)) {
        control->setPosition(pos);
    } else {
        placed->setGeometry(pos);
    }
}

QObject* QtViewStackAnimatorBase::animatedObject(IWindow* window)
{
    if (window == nullptr || !window->isWindow()) {
        return nullptr;
    }
    if (auto* form = dynamic_cast<IForm*>(window)) {
        if (QObject* area = form->scrollArea()) {
            return area;
        }
    }
    return window->qObject();
}

CPosition QtViewStackAnimatorBase::viewGeometry(IWindow* window)
{
    if (auto* form = dynamic_cast<IForm*>(window)) {
        return form->contentGeometry();
    }
    return window->windowRect();
}

IWindow* QtViewStackAnimatorBase::wrapperOf(const QPointer<QObject>& object)
{
    return object.isNull() ? nullptr : IWindow::fromQObject(object.data());
}

// --- preparation --------------------------------------------------------------------------------

void QtViewStackAnimatorBase::prepareSlideMove(int dx)
{
    IWindow* incoming = wrapperOf(m_incoming);
    IWindow* outgoing = wrapperOf(m_outgoing);
    QPoint incomingEnd;
    QPoint outgoingEnd;
    if (incoming != nullptr) {
        const CPosition g = viewGeometry(incoming);
        incoming->move(g.left() + dx, g.top());
        incoming->setVisible(true);
        incomingEnd = topLeftOf(g);
    }
    if (outgoing != nullptr) {
        const CPosition g = viewGeometry(outgoing);
        outgoingEnd = QPoint(g.left() - dx, g.top());
    }
    addSlideAnimations(incoming, outgoing, incomingEnd, outgoingEnd);
}

void QtViewStackAnimatorBase::prepareEdgeSlide(bool show, std::uint32_t edges)
{
    if (m_sliding.empty()) {
        return;
    }
    IWindow* view = wrapperOf(m_sliding.back());
    if (view == nullptr) {
        return;
    }
    const CPosition g = viewGeometry(view);
    QPoint start = topLeftOf(g);
    QPoint end = start;
    view->qObject()->setProperty(kOriginalPosProperty, start);

    CSize parentSize;
    if (IWindow* parent = view->parent(true); parent != nullptr && parent->isWindow()) {
        const CPosition client = parent->clientRect();
        parentSize = CSize(client.width, client.height);
    }
    const std::uint32_t vertical = edges & (slideEdgeTop | slideEdgeBottom);
    const std::uint32_t horizontal = edges & (slideEdgeLeft | slideEdgeRight);
    const bool movesVertically = vertical == slideEdgeTop || vertical == slideEdgeBottom;
    const bool movesHorizontally = horizontal == slideEdgeLeft || horizontal == slideEdgeRight;
    if (movesVertically) {
        const int outside = vertical == slideEdgeBottom ? parentSize.height : -g.height;
        (show ? start : end).setY(outside);
    }
    if (movesHorizontally) {
        const int outside = horizontal == slideEdgeRight ? parentSize.width : -g.width;
        (show ? start : end).setX(outside);
    }
    view->move(start.x(), start.y());
    if (show) {
        view->setVisible(true);
    }
    view->qObject()->setProperty(kSlideInOutProperty, show);
    addSlideViewAnimation(view, show, movesHorizontally, movesVertically, start, end);
}

// --- the end of a transition --------------------------------------------------------------------

void QtViewStackAnimatorBase::finish()
{
    // Everything is taken out first: a notice may start the next transition or delete the
    // controller, which detaches it from this animator.
    const QPointer<QObject> outgoing = m_outgoing;
    const QPointer<QObject> incoming = m_incoming;
    const QPointer<QObject> single = m_single;
    const std::vector<QPointer<QObject>> sliding = std::move(m_sliding);
    const bool removeOutgoing = m_removeOutgoing;
    m_outgoing.clear();
    m_incoming.clear();
    m_single.clear();
    m_sliding.clear();
    m_removeOutgoing = false;
    m_isAnimation = false;
    if (QObject* group = m_group.data()) {
        m_group.clear();
        group->deleteLater();
    }
    const QPointer<QtViewStackAnimatorBase> self(this);

    if (IWindow* view = wrapperOf(outgoing)) {
        if (m_controller != nullptr) {
            m_controller->notifyDidHide(view, true);
        }
        if (self.isNull()) {
            return;
        }
        if (view == wrapperOf(outgoing)) {
            if (removeOutgoing) {
                CViewStackController::closeView(view);
            } else {
                view->setVisible(false);
                if (IWindow* in = wrapperOf(incoming)) {
                    const CPosition g = viewGeometry(in);
                    view->move(g.left(), g.top());
                }
            }
        }
    }

    if (!single.isNull()) {
        const bool shown = takeProperty(single.data(), kSlideInOutProperty).toBool();
        removeFadeEffects(single.data());
        if (IWindow* view = wrapperOf(single)) {
            if (shown) {
                refreshForm(view);
                if (m_controller != nullptr) {
                    m_controller->notifyDidShow(view, nullptr, true);
                }
            } else {
                view->setVisible(false);
                if (m_controller != nullptr) {
                    m_controller->notifyDidHide(view, true);
                }
            }
            if (self.isNull()) {
                return;
            }
        }
    }

    for (const QPointer<QObject>& object : sliding) {
        if (object.isNull()) {
            continue;
        }
        const bool shown = takeProperty(object.data(), kSlideInOutProperty).toBool();
        const QPoint original = takeProperty(object.data(), kOriginalPosProperty).toPoint();
        IWindow* view = wrapperOf(object);
        if (view == nullptr) {
            continue;
        }
        if (shown) {
            if (topLeftOf(viewGeometry(view)) != original) {
                view->move(original.x(), original.y());
            }
            refreshForm(view);
            if (m_controller != nullptr) {
                m_controller->notifyDidShow(view, nullptr, true);
            }
        } else {
            view->setVisible(false);
            view->move(original.x(), original.y());
            if (m_controller != nullptr) {
                m_controller->notifyDidHide(view, true);
            }
        }
        if (self.isNull()) {
            return;
        }
    }

    if (IWindow* view = wrapperOf(incoming)) {
        refreshForm(view);
        const bool resized = takeProperty(incoming.data(), kIsResizingProperty).toBool();
        if (m_controller != nullptr) {
            if (resized) {
                m_controller->notifyDidResize(view, true);
            } else {
                m_controller->notifyDidShow(view, m_controller->topInfo(), true);
            }
        }
    }
}

} // namespace Poker::scl
