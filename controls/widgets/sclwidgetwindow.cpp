#include "controls/widgets/sclwidgetwindow.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclimage.h"

#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

QWidget* widgetOf(const IWindow* window)
{
    if (window == nullptr || !window->isWindow()) {
        return nullptr;
    }
    QObject* object = window->qObject();
    return object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

CPosition positionOf(const QRect& rect)
{
    return CPosition(rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

CWidgetWindow::CWidgetWindow(QObject* object, bool ownsObject)
{
    IWindow::attach(object, ownsObject);
}

CWidgetWindow::~CWidgetWindow()
{
    // While this class's operations still run: children first, the window hidden, then deleted.
    releaseWindowOnDestruction();
}

QWidget* CWidgetWindow::qWidget() const
{
    QObject* object = qObject();
    return object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

void CWidgetWindow::getText(CStringUtf8& text) const
{
    text = fromQString(qWidget()->windowTitle());
}

void CWidgetWindow::setText(const CStringUtf8& text)
{
    qWidget()->setWindowTitle(toQString(displayText(text)));
}

bool CWidgetWindow::isEnabled() const
{
    return !qWidget()->testAttribute(Qt::WA_Disabled);
}

void CWidgetWindow::setEnabled(bool enabled)
{
    qWidget()->setEnabled(enabled);
}

bool CWidgetWindow::hasFocus() const
{
    return qWidget()->hasFocus();
}

bool CWidgetWindow::isTabStop() const
{
    return (qWidget()->focusPolicy() & Qt::TabFocus) != 0;
}

void CWidgetWindow::setTabStop(bool tabStop)
{
    QWidget* widget = qWidget();
    const int policy = widget->focusPolicy();
    const int wanted = tabStop ? (policy | Qt::TabFocus) : (policy & ~Qt::TabFocus);
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(wanted));
}

void CWidgetWindow::setFocus()
{
    qWidget()->setFocus(Qt::MouseFocusReason);
}

bool CWidgetWindow::isTopLevel() const
{
    return (qWidget()->windowFlags() & Qt::Window) != 0;
}

IWindow* CWidgetWindow::parent(bool includeOwner) const
{
    const bool topLevel = isTopLevel();
    if (!includeOwner && topLevel) {
        return nullptr;
    }
    QWidget* widget = qWidget();
    if (IWindow* wrapper = fromQObject(widget->parent())) {
        return wrapper;
    }
    if (includeOwner && topLevel) {
        const QWindow* native = widget->windowHandle();
        if (native != nullptr && native->transientParent() != nullptr) {
            return fromQObject(native->transientParent());
        }
    }
    return nullptr;
}

void CWidgetWindow::setParent(IWindow* parent)
{
    QWidget* widget = qWidget();
    const Qt::WindowFlags flags = widget->windowFlags();
    widget->setParent(widgetOf(parent), flags);
}

QCursor CWidgetWindow::cursor() const
{
    return qWidget()->cursor();
}

void CWidgetWindow::setCursor(const QCursor& cursor)
{
    qWidget()->setCursor(cursor);
}

void CWidgetWindow::unsetCursor()
{
    qWidget()->unsetCursor();
}

bool CWidgetWindow::isVisible() const
{
    QWidget* widget = qWidget();
    return isTopLevel() ? widget->testAttribute(Qt::WA_WState_Visible)
                        : !widget->testAttribute(Qt::WA_WState_Hidden);
}

bool CWidgetWindow::isHidden() const
{
    return qWidget()->testAttribute(Qt::WA_WState_Hidden);
}

bool CWidgetWindow::isModal() const
{
    return qWidget()->windowModality() != Qt::NonModal;
}

bool CWidgetWindow::isActive() const
{
    return qWidget()->isActiveWindow();
}

bool CWidgetWindow::isFullScreen() const
{
    return (qWidget()->windowState() & Qt::WindowFullScreen) != 0;
}

CPosition CWidgetWindow::clientRect() const
{
    QWidget* widget = qWidget();
    return CPosition(0, 0, widget->width(), widget->height());
}

CPosition CWidgetWindow::windowRect() const
{
    QWidget* widget = qWidget();
    // Before its native window exists a window has no frame yet, and Qt 5 then answers a frame
    // rectangle one pixel smaller than the widget.
    if (widget->isWindow() && !widget->testAttribute(Qt::WA_WState_Created)) {
        return positionOf(widget->geometry());
    }
    return positionOf(widget->frameGeometry());
}

CPoint CWidgetWindow::mapFromGlobal(const CPoint& point) const
{
    const QPoint mapped = qWidget()->mapFromGlobal(QPoint(point.x, point.y));
    return CPoint(mapped.x(), mapped.y());
}

CPoint CWidgetWindow::mapToGlobal(const CPoint& point) const
{
    const QPoint mapped = qWidget()->mapToGlobal(QPoint(point.x, point.y));
    return CPoint(mapped.x(), mapped.y());
}

CStringUtf8 CWidgetWindow::styleSheet() const
{
    return textStyleSheet();
}

CStringUtf8 CWidgetWindow::textStyleSheet() const
{
    const CFontDesc& inEffect =
        isAltFontActive() ? altFont() : (isHoverFontActive() ? hoverFont() : font());
    CStringUtf8 sheet("*#");
    sheet += fromQString(qObject()->objectName());
    sheet += " { color: ";
    sheet += cssColor(inEffect.color(), true);
    sheet += ";";
    return sheet;
}

bool CWidgetWindow::isAncestorOf(const IWindow* other) const
{
    QWidget* otherWidget = widgetOf(other);
    return otherWidget != nullptr && qWidget()->isAncestorOf(otherWidget);
}

bool CWidgetWindow::close()
{
    return qWidget()->close();
}

void CWidgetWindow::update()
{
    QWidget* widget = qWidget();
    if (!widget->testAttribute(Qt::WA_UpdatesDisabled) &&
        widget->testAttribute(Qt::WA_WState_Visible)) {
        widget->update();
    }
}

void CWidgetWindow::lockUpdates(bool lock)
{
    QWidget* widget = qWidget();
    if (widget->updatesEnabled() == lock) {
        widget->setUpdatesEnabled(!lock);
    }
}

bool CWidgetWindow::renderTo(CImage& image, const CPoint& offset)
{
    QWidget* widget = qWidget();
    if (image.isNull()) {
        const CPosition outer = windowRect();
        image = CImage(outer.width, outer.height);
    }
    QPixmap& target = image.pixmap();
    if (target.isNull()) {
        return false;
    }
    widget->render(&target, QPoint(offset.x, offset.y), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return true;
}

void CWidgetWindow::setModality(int modality, bool applicationModal)
{
    qWidget()->setWindowModality(applicationModal ? Qt::ApplicationModal
                                                  : static_cast<Qt::WindowModality>(modality));
}

void CWidgetWindow::setGeometry(const CPosition& position)
{
    QWidget* widget = qWidget();
    // The rectangle is the outer one: take the frame's overhang off the inner size.
    const CPosition client = clientRect();
    const CPosition outer = windowRect();
    const std::int32_t dw = client.width - outer.width;
    const std::int32_t dh = client.height - outer.height;
    const CPoint topLeft = position.topLeft();
    // Only a real move: a window that has never been placed is centred over its owner when it
    // is first shown, which an explicit move to where it already is would prevent.
    if (CPoint(outer.left(), outer.top()) != topLeft) {
        widget->move(topLeft.x, topLeft.y);
    }
    widget->resize(position.width + dw, position.height + dh);
}

void CWidgetWindow::invalidate()
{
    update();
}

CSize CWidgetWindow::minimumSize() const
{
    const QSize size = qWidget()->minimumSize();
    return CSize(size.width(), size.height());
}

void CWidgetWindow::setMinimumSize(const CSize& size)
{
    qWidget()->setMinimumSize(size.width, size.height);
}

void CWidgetWindow::setVisible(bool visible)
{
    QWidget* widget = qWidget();
    const bool hidden = widget->testAttribute(Qt::WA_WState_Hidden);
    if (visible && hidden) {
        widget->show();
    } else if (!visible && !hidden) {
        widget->hide();
    }
}

void CWidgetWindow::applyFont(const QFont& font)
{
    qWidget()->setFont(font);
}

void CWidgetWindow::applyTextColor()
{
    CStringUtf8 sheet = styleSheet().trimmed();
    if (sheet.isEmpty()) {
        return;
    }
    if (sheet.find(std::uint32_t('{')) != sheet.end() && !sheet.endsWith(CStringUtf8("}"))) {
        sheet += " }";
    }
    qWidget()->setStyleSheet(toQString(sheet));
}

void CWidgetWindow::syncView()
{
    invalidate();
}

void CWidgetWindow::lower()
{
    qWidget()->lower();
}

void CWidgetWindow::raise()
{
    qWidget()->raise();
}

void CWidgetWindow::stackUnder(IWindow* other)
{
    if (other == nullptr || other->uiKind() != uiKind()) {
        return;
    }
    if (QWidget* otherWidget = widgetOf(other)) {
        qWidget()->stackUnder(otherWidget);
    }
}

void CWidgetWindow::postCreateWindow(QObject* object, std::int32_t id)
{
    IWindow::postCreateWindow(object, id);
    applyTextColor();
}

std::int32_t CWidgetWindow::shownMenuBarHeight() const
{
    const auto* mainWindow = qobject_cast<const QMainWindow*>(qObject());
    const QWidget* menu = mainWindow != nullptr ? mainWindow->menuWidget() : nullptr;
    return menu != nullptr && !menu->isHidden() ? menu->height() : 0;
}

QList<QObject*> CWidgetWindow::childObjects() const
{
    QList<QObject*> widgets;
    for (QObject* child : qObject()->children()) {
        if (child->isWidgetType()) {
            widgets.append(child);
        }
    }
    return widgets;
}

QObject* CWidgetWindow::lookThroughChild(QObject* child) const
{
    const auto* area = qobject_cast<const QScrollArea*>(child);
    return area != nullptr ? area->widget() : nullptr;
}

void CWidgetWindow::hideForDestruction(QObject* object)
{
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow()) {
            widget->hide();
        } else if (CEventDeliveryScope::isActive()) {
            // Deleted later: out of sight and out of the layout at once.
            widget->hide();
        }
    }
}

QScreen* CWidgetWindow::backendScreen() const
{
    // A child is on the screen of its outermost wrapped ancestor.
    const IWindow* at = this;
    for (IWindow* up = at->parent(false); up != nullptr; up = up->parent(false)) {
        at = up;
    }
    QWidget* widget = widgetOf(at);
    const QWindow* native = widget != nullptr ? widget->windowHandle() : nullptr;
    return native != nullptr ? native->screen() : nullptr;
}

} // namespace Poker::scl
