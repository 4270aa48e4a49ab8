#include "controls/widgets/qtformeventwatcher.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qtswipegesture.h"
#include "controls/widgets/sclwidgetform.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTapAndHoldGesture>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace Poker::scl {

namespace {

constexpr int kResizeSettleMs = 50;

CPoint roundedPoint(const QPointF& p)
{
    return CPoint(static_cast<std::int32_t>(std::lround(p.x())),
                  static_cast<std::int32_t>(std::lround(p.y())));
}

// The visible, enabled direct child button with the control id, or null.
QAbstractButton* dialogButton(IWindow& form, std::int32_t id)
{
    for (IWindow* child : form.childWindows()) {
        if (child->dlgCtrlID() != id || !child->isVisible() || !child->isEnabled()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(child->qObject())) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

QtFormEventWatcher::QtFormEventWatcher(IForm* form)
    : m_sclForm(form), m_formAlive(form->window().liveRef()), m_object(form->window().qObject())
{
    SCL_ASSERT(form->window().uiKind() == uiKindWidgets,
               "WIN( m_sclForm ).windowingSubsystem() == WindowingSubsystem::wsWidgets",
               "QtFormEventWatcher", "QtFormEventWatcher");
    m_object->installEventFilter(this);
    connect(m_object.data(), &QObject::destroyed, this, &QtFormEventWatcher::onDestroyed);
    m_focusObject = QGuiApplication::focusObject();
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this,
            &QtFormEventWatcher::onFocusObjectChanged);
}

QtFormEventWatcher::~QtFormEventWatcher()
{
    if (m_pendingTimer != nullptr) {
        m_pendingTimer->stop();
        m_pendingTimer->deleteLater();
    }
    if (!m_object.isNull()) {
        m_object->removeEventFilter(this);
    }
}

void QtFormEventWatcher::releaseForm()
{
    m_sclForm = nullptr;
    if (!m_object.isNull()) {
        m_object->removeEventFilter(this);
    }
}

void QtFormEventWatcher::onDestroyed(QObject* /*obj*/)
{
    // The close steps ran before the deletion began (destroyWindow); only let go here.
    m_sclForm = nullptr;
}

void QtFormEventWatcher::onFocusObjectChanged(QObject* obj)
{
    if (obj == m_focusObject.data()) {
        return;
    }
    const QPointer<QObject> previous = m_focusObject;
    // Remembered first: the hook may move the focus again, or let the form go.
    m_focusObject = obj;
    if (m_sclForm == nullptr || !m_formAlive || !m_sclForm->window().isWindow()) {
        return;
    }
    const CEventDeliveryScope delivery;
    m_sclForm->onFocusChanged(IWindow::fromQObject(previous.data()), IWindow::fromQObject(obj));
}

bool QtFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_sclForm == nullptr || !m_formAlive || m_suspendCount > 0 || watched != m_object ||
        !m_sclForm->window().isWindow() || m_sclForm->window().qObject() != watched) {
        return false;
    }
    const CEventDeliveryScope delivery;
    IForm& form = *m_sclForm;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Close:
        return handleClose(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        dragBorderless(event);
        break;
    default:
        break;
    }
    if (m_sclForm == nullptr || !m_formAlive) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        form.onMousePress(roundedPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                          mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        form.onMouseRelease(roundedPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                            mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        form.onMouseDoubleClick(roundedPoint(mouse->localPos()), mouse->button() == Qt::LeftButton,
                                mouse->button() == Qt::RightButton);
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        form.onMouseMove(roundedPoint(mouse->localPos()), (mouse->buttons() & Qt::LeftButton) != 0,
                         (mouse->buttons() & Qt::RightButton) != 0);
        return false;
    }
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::Enter:
        form.onMouseEnter(roundedPoint(static_cast<QEnterEvent*>(event)->localPos()));
        return false;
    case QEvent::Leave:
        form.onMouseLeave();
        return false;
    case QEvent::Move: {
        auto* move = static_cast<QMoveEvent*>(event);
        if (move->oldPos() != move->pos()) {
            form.onMoved(CPoint(move->oldPos().x(), move->oldPos().y()),
                         CPoint(move->pos().x(), move->pos().y()));
        }
        return false;
    }
    case QEvent::LayoutRequest:
        if (!form.isDialog() && !form.isPanel()) {
            CWidgetForm::applyOwnerScreen(widget);
        }
        return false;
    case QEvent::Resize: {
        if (!form.isDialog() && !form.isPanel()) {
            CWidgetForm::applyOwnerScreen(widget);
        }
        auto* resize = static_cast<QResizeEvent*>(event);
        handleResize(resize->oldSize(), resize->size());
        return false;
    }
    case QEvent::Show:
        applySizeRule();
        grabGestures(true);
        return false;
    case QEvent::Hide:
        grabGestures(false);
        return false;
    case QEvent::Gesture:
        return handleGesture(static_cast<QGestureEvent*>(event));
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        grabGestures(event->type() == QEvent::WindowActivate);
        if (!form.isDialog() && !form.isPanel()) {
            const bool active = event->type() == QEvent::WindowActivate;
            form.formActivated(active, active && form.isActiveForm(false));
        }
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        return form.onWheel(roundedPoint(wheel->position()),
                            delta.y() != 0 ? delta.y() : delta.x());
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->globalPos() != QPoint(0, 0)) {
            return form.onContextMenu(CPoint(menu->globalPos().x(), menu->globalPos().y()),
                                      CPoint(menu->pos().x(), menu->pos().y()),
                                      menu->reason() == QContextMenuEvent::Mouse);
        }
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        return form.onContextMenu(CPoint(origin.x(), origin.y()), CPoint(0, 0),
                                  menu->reason() == QContextMenuEvent::Mouse);
    }
    case QEvent::ToolTip:
        return forwardToolTip(widget, static_cast<QHelpEvent*>(event));
    default:
        return false;
    }
}

bool QtFormEventWatcher::forwardToolTip(QWidget* widget, QHelpEvent* event)
{
    // A picture view that lets the mouse through to the form never sees the tool-tip request
    // itself: its scene answers it for the items under the point.
    QGraphicsView* view = nullptr;
    for (QGraphicsView* candidate : widget->findChildren<QGraphicsView*>()) {
        if (candidate->scene() != nullptr &&
            candidate->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            view = candidate;
            break;
        }
    }
    if (view == nullptr) {
        return false;
    }
    QWidget* under = widget->childAt(event->pos());
    if (under != nullptr && under != view) {
        return false;
    }
    QGraphicsSceneHelpEvent help(QEvent::GraphicsSceneHelp);
    help.setWidget(view->viewport());
    help.setScreenPos(event->globalPos());
    help.setScenePos(view->mapToScene(view->viewport()->mapFrom(widget, event->pos())));
    QCoreApplication::sendEvent(view->scene(), &help);
    event->setAccepted(help.isAccepted());
    return help.isAccepted();
}

bool QtFormEventWatcher::handleClose(QEvent* event)
{
    IForm& form = *m_sclForm;
    if (form.isDialog()) {
        // Widget dialogs close through QtCustomDialog::done.
        return false;
    }
    const int result = form.modalResult();
    const CLiveRef alive = m_formAlive;
    if (!form.canClose(result)) {
        event->ignore();
        if (alive && form.window().isWindow()) {
            form.window().qObject()->setProperty("sclDlgModalResult", QVariant());
        }
        return true;
    }
    if (alive) {
        form.releaseWindowResources(result);
    }
    return false;
}

bool QtFormEventWatcher::handleKey(QKeyEvent* event)
{
    IForm& form = *m_sclForm;
    const CLiveRef alive = m_formAlive;
    int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool mapsDialogKeys = !form.isDialog() && !form.isPanel() && form.window().isModal();
    if (mapsDialogKeys) {
        bool mapped = false;
        if (modifiers == Qt::ControlModifier && key == Qt::Key_Period) {
            key = Qt::Key_Escape;
            mapped = true;
        } else if (modifiers == Qt::NoModifier &&
                   (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            mapped = true;
        } else if ((modifiers & Qt::KeypadModifier) != 0 && key == Qt::Key_Enter) {
            mapped = true;
        }
        if (mapped) {
            QAbstractButton* button = nullptr;
            if (key == Qt::Key_Escape) {
                button = dialogButton(form.window(), 0);
                if (button == nullptr) {
                    button = dialogButton(form.window(), 6);
                }
            } else {
                button = dialogButton(form.window(), 1);
                if (button == nullptr) {
                    button = dialogButton(form.window(), 5);
                }
            }
            if (button != nullptr) {
                event->ignore();
                if (button->isEnabled()) {
                    button->click();
                }
                return true;
            }
            if (key == Qt::Key_Escape) {
                event->ignore();
                form.close(0);
                return true;
            }
        }
    }
    const bool handled = form.keyPressed(event->key(), static_cast<int>(modifiers),
                                         orv::base::fromQString(event->text()));
    return alive && handled;
}

void QtFormEventWatcher::gestureFlagsChanged()
{
    if (m_sclForm == nullptr || !m_sclForm->window().isWindow()) {
        return;
    }
    auto* widget = static_cast<QWidget*>(m_object.data());
    if (m_sclForm->isSwipeGestureEnabled() && widget->isVisible()) {
        grabGestures(true);
    } else {
        if (m_swipeType != Qt::CustomGesture) {
            widget->ungrabGesture(m_swipeType);
        }
        if (!m_sclForm->isTapAndHoldGestureEnabled() || !widget->isVisible()) {
            widget->ungrabGesture(Qt::TapAndHoldGesture);
        }
    }
}

void QtFormEventWatcher::grabGestures(bool grab)
{
    IForm& form = *m_sclForm;
    if (form.isDialog() || form.isPanel() || m_object.isNull()) {
        return;
    }
    auto* widget = static_cast<QWidget*>(m_object.data());
    if (form.isSwipeGestureEnabled()) {
        if (grab && m_swipeType == Qt::CustomGesture) {
            // Registered once; Qt owns the recognizer from here.
            m_swipeType = QGestureRecognizer::registerRecognizer(new QtGestureRecognizer);
        }
        if (grab) {
            widget->grabGesture(m_swipeType);
        } else if (m_swipeType != Qt::CustomGesture) {
            widget->ungrabGesture(m_swipeType);
        }
    }
    if (form.isTapAndHoldGestureEnabled()) {
        if (grab) {
            widget->grabGesture(Qt::TapAndHoldGesture);
        } else {
            widget->ungrabGesture(Qt::TapAndHoldGesture);
        }
    }
}

bool QtFormEventWatcher::handleGesture(QGestureEvent* event)
{
    IForm& form = *m_sclForm;
    auto* widget = static_cast<QWidget*>(m_object.data());
    if (QGesture* hold = event->gesture(Qt::TapAndHoldGesture)) {
        if (hold->state() != Qt::GestureStarted || !form.isTapAndHoldGestureEnabled()) {
            return false;
        }
        const QPoint local = widget->mapFromGlobal(hold->hotSpot().toPoint());
        form.onTapAndHold(CPoint(local.x(), local.y()));
        event->accept(hold);
        return true;
    }
    if (m_swipeType == Qt::CustomGesture) {
        return false;
    }
    auto* swipe = static_cast<QtSwipeGesture*>(event->gesture(m_swipeType));
    if (swipe == nullptr) {
        return false;
    }
    if (swipe->state() == Qt::GestureFinished) {
        // Sides: left 1, right 2, up 4, down 8; the swipe comes from the opposite ones.
        const int h = swipe->horizontalDirection();
        const int v = swipe->verticalDirection();
        const int toH = h == 2 ? 2 : (h == 1 ? 1 : 0);
        const int toV = v == 3 ? 4 : (v == 4 ? 8 : 0);
        const int fromH = h == 2 ? 1 : (h == 1 ? 2 : 0);
        const int fromV = v == 3 ? 8 : (v == 4 ? 4 : 0);
        if (toH != 0 || toV != 0) {
            const QPoint start = widget->mapFromGlobal(swipe->startPoint());
            const QPoint end = widget->mapFromGlobal(swipe->lastPoint());
            double dx = end.x() - start.x();
            double dy = end.y() - start.y();
            QScreen* screen = widget->screen();
            const double dpi = screen != nullptr ? screen->physicalDotsPerInch() : 0.0;
            if (dpi > 0.0) {
                dx /= dpi / 25.4;
                dy /= dpi / 25.4;
            }
            form.onSwipe(CPoint(start.x(), start.y()), fromH | fromV, CPoint(end.x(), end.y()),
                         toH | toV, dx, dy);
        }
        event->accept(swipe);
    }
    return true;
}

void QtFormEventWatcher::applySizeRule()
{
    IForm& form = *m_sclForm;
    if (m_sizeRuleApplied || form.isPanel()) {
        return;
    }
    m_sizeRuleApplied = true;
    if (!form.isManualResize()) {
        // Without manual resize the user cannot change the size (nor maximise the window).
        if (auto* widgetForm = dynamic_cast<CWidgetForm*>(&form)) {
            widgetForm->setFixedSizeRule();
        }
    }
}

void QtFormEventWatcher::handleResize(const QSize& oldSize, const QSize& newSize)
{
    IForm& form = *m_sclForm;
    if (!oldSize.isValid() || oldSize.width() < 0 || oldSize.height() < 0) {
        return;
    }
    const CPosition client = form.window().clientRect();
    if (newSize != QSize(client.width, client.height)) {
        return;
    }
    const bool topLevel = !form.isDialog() && !form.isPanel();
    if (topLevel && ((form.orientation() == 1 && newSize.height() < newSize.width()) ||
                     (form.orientation() == 2 && newSize.width() < newSize.height()))) {
        return;
    }
    const CLiveRef alive = m_formAlive;
    if (!form.isPanel() && form.isManualResize() && form.designSize().width > 0 &&
        !form.window().isHidden()) {
        if (!form.isResizing()) {
            form.beginResize(form.window().windowRect());
            if (!alive || m_sclForm == nullptr) {
                return;
            }
        }
        if (m_pendingTimer != nullptr) {
            m_pendingTimer->stop();
            m_pendingTimer->deleteLater();
        }
        m_pendingTimer = new QTimer(this);
        m_pendingTimer->setSingleShot(true);
        connect(m_pendingTimer, &QTimer::timeout, this, &QtFormEventWatcher::onResizeTimerFired);
        m_pendingTimer->start(kResizeSettleMs);
    }
    form.layoutControls(CSize(oldSize.width(), oldSize.height()),
                        CSize(newSize.width(), newSize.height()));
}

void QtFormEventWatcher::onResizeTimerFired()
{
    const CEventDeliveryScope delivery;
    if (m_pendingTimer != nullptr) {
        m_pendingTimer->deleteLater();
        m_pendingTimer = nullptr;
    }
    if (m_sclForm == nullptr || !m_formAlive || !m_sclForm->window().isWindow()) {
        return;
    }
    IForm& form = *m_sclForm;
    IWindow& window = form.window();
    const CPosition client = window.clientRect();
    const CSize fitted = form.fitToDesignAspect(CSize(client.width, client.height));
    const CLiveRef alive = m_formAlive;
    if (std::abs(fitted.width - client.width) >= 2 ||
        std::abs(fitted.height - client.height) >= 2) {
        ++m_suspendCount;
        window.setClientSize(fitted);
        --m_suspendCount;
    }
    form.endResize(window.windowRect(), true);
    if (!alive || m_sclForm == nullptr) {
        return;
    }
    form.layoutControls(CSize(client.width, client.height), fitted);
}

void QtFormEventWatcher::dragBorderless(QEvent* event)
{
    IForm& form = *m_sclForm;
    if (!form.isBorderless() || form.isDialog() || form.window().isModal()) {
        return;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint local = mouse->pos();
    if (event->type() == QEvent::MouseButtonPress && (mouse->buttons() & Qt::LeftButton) != 0) {
        m_dragAnchor = local;
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (mouse->buttons() & Qt::LeftButton) == 0) {
        m_dragAnchor = QPoint(INT_MIN, INT_MIN);
    } else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) != 0 &&
               m_dragAnchor.x() != INT_MIN) {
        const QPoint offset = local - m_dragAnchor;
        if (!offset.isNull()) {
            auto* widget = static_cast<QWidget*>(m_object.data());
            widget->move(widget->pos() + offset);
        }
    }
}

} // namespace Poker::scl
