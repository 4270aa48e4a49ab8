#include "controls/widgets/qtcustomlabel.h"

#include "base/qt_text.h"
#include "config/desktop/desktop_services.h"
#include "controls/core/ihyperlink.h"
#include "controls/core/iinfotip.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/scltextpainter.h"
#include "controls/widgets/sclwidgetstatic.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

#include <optional>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

constexpr double kDisabledOpacity = 144.0 / 255.0;

int roundHalfAway(double value)
{
    return value < 0 ? -static_cast<int>(-value + 0.5) : static_cast<int>(value + 0.5);
}

// Draws the shown cell into the label's rectangle: letterboxed, cropped to cover, or
// stretched, as the static's aspect mode says.
void paintCell(QPainter& painter, const CWidgetStatic& shown, const CImage& cell, const QRect& all)
{
    const int iw = cell.width();
    const int ih = cell.height();
    if (iw <= 0 || ih <= 0) {
        return;
    }
    QRect target = all;
    CPosition source(0, 0, iw, ih);
    const int tw = all.width();
    const int th = all.height();
    if (tw != iw || th != ih) {
        const double ratio = static_cast<double>(iw) / ih;
        if (shown.keepAspectRatio()) {
            if (tw < roundHalfAway(ratio * th)) {
                const int drawnHeight = roundHalfAway(tw / ratio);
                target = QRect(all.x(), all.y() + (th - drawnHeight) / 2, tw, drawnHeight);
            } else {
                const int drawnWidth = roundHalfAway(ratio * th);
                target = QRect(all.x() + (tw - drawnWidth) / 2, all.y(), drawnWidth, th);
            }
        } else if (shown.keepAspectRatioByExpanding()) {
            const int croppedHeight =
                roundHalfAway(th / (static_cast<double>(tw) / static_cast<double>(iw)));
            if (croppedHeight < ih) {
                source = CPosition(0, (ih - croppedHeight) / 2, iw, croppedHeight);
            } else {
                const int croppedWidth =
                    roundHalfAway(tw / (static_cast<double>(th) / static_cast<double>(ih)));
                source = CPosition((iw - croppedWidth) / 2, 0, croppedWidth, ih);
            }
        }
    }
    if (target.size() != QSize(iw, ih)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    const CPosition destination(target.x(), target.y(), target.width(), target.height());
    if (source.x == 0 && source.y == 0 && source.width == iw && source.height == ih) {
        cell.draw(painter, destination);
    } else {
        CImage part;
        cell.copyRect(source, part, CPoint(-1, -1));
        part.draw(painter, destination);
    }
}

} // namespace

QtCustomLabel::QtCustomLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags())
{
    connect(this, &QLabel::linkActivated, this, &QtCustomLabel::onLinkClicked);
}

QtCustomLabel::~QtCustomLabel()
{
    disconnect(this, nullptr, this, nullptr);
}

CWidgetStatic* QtCustomLabel::owner() const
{
    return dynamic_cast<CWidgetStatic*>(IWindow::fromQObject(this));
}

void QtCustomLabel::showHelpHint()
{
    CWidgetStatic* shown = owner();
    if (shown == nullptr || !shown->isInfo() || shown->toolTip().isEmpty()) {
        return;
    }
    QApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, pos(), QCursor::pos()));
}

void QtCustomLabel::onLinkClicked(const QString& link)
{
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown == nullptr) {
        return;
    }
    if (auto* hyperLink = dynamic_cast<IHyperLink*>(shown)) {
        hyperLink->activate();
        return;
    }
    const CStringUtf8 url = fromQString(link);
    IStaticEvents* receiver = shown->eventProcessor();
    if (receiver != nullptr && receiver->linkActivated(shown, url)) {
        return;
    }
    // Only http, https and mailto reach the desktop; anything else is refused and logged.
    Poker::common::openUrlInBrowser(url);
}

bool QtCustomLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QLabel::event(event);
    }
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown == nullptr || !shown->isInfo()) {
        return QLabel::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    CStringUtf8 tip = shown->toolTip();
    bool show = false;
    if (m_tipEnabled) {
        if (IStaticEvents* receiver = shown->eventProcessor()) {
            show = receiver->toolTipRequested(shown, CPoint(help->globalX(), help->globalY()), tip);
        } else {
            show = !tip.isEmpty();
        }
    }
    if (show) {
        QToolTip::showText(help->globalPos(), toQString(tip), nullptr);
    } else {
        QToolTip::showText(QPoint(0, 0), QString(), nullptr);
        event->ignore();
    }
    return true;
}

void QtCustomLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    const CEventDeliveryScope scope;
    if (CWidgetStatic* shown = owner()) {
        shown->notifyClicked();
    }
}

void QtCustomLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown != nullptr && shown->isInfo()) {
        m_tipEnabled = !m_tipEnabled;
        showHelpHint();
    }
}

void QtCustomLabel::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown == nullptr) {
        return;
    }
    if (auto* hyperLink = dynamic_cast<IHyperLink*>(shown)) {
        hyperLink->applyHoverState();
        setCursor(Qt::PointingHandCursor);
    }
    if (shown->isInfo()) {
        m_tipEnabled = true;
        showHelpHint();
    }
}

void QtCustomLabel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (auto* hyperLink = dynamic_cast<IHyperLink*>(shown)) {
        hyperLink->applyHoverState();
        unsetCursor();
    }
}

void QtCustomLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown != nullptr && event->oldSize() != event->size()) {
        shown->refreshText(shown->shownText());
    }
}

void QtCustomLabel::paintEvent(QPaintEvent* event)
{
    if (movie() != nullptr) {
        QLabel::paintEvent(event);
    }
    const CEventDeliveryScope scope;
    CWidgetStatic* shown = owner();
    if (shown == nullptr) {
        return;
    }
    QRect textArea = rect();
    std::optional<QPainter> painter;
    if (dynamic_cast<IInfoTip*>(shown) != nullptr) {
        QStyleOptionFrame option;
        option.initFrom(this);
        {
            QStylePainter tipPainter(this);
            tipPainter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 96));
            option.rect = rect().adjusted(0, 0, -4, -4);
            tipPainter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        }
        const QMargins margins = contentsMargins();
        textArea = rect().marginsRemoved(margins);
    } else {
        painter.emplace(this);
        if ((shown->visualState() & visualDisabled) != 0) {
            painter->setOpacity(painter->opacity() * kDisabledOpacity);
        }
        if (movie() == nullptr && shown->hasShownCell()) {
            paintCell(*painter, *shown,
                      shown->images().imageAt(shown->imageColumn(), shown->imageRow()), rect());
        }
    }
    if (shown->characterImages() != nullptr) {
        return;
    }
    const QString text = shown->paintedText();
    if (text.isEmpty()) {
        return;
    }
    const bool hovered =
        dynamic_cast<IHyperLink*>(shown) != nullptr && (shown->visualState() & visualHovered) != 0;
    if (!painter) {
        painter.emplace(this);
    }
    int options = 0;
    if (shown->isAdjustFont()) {
        options |= textPainterShrinkToFit;
    }
    if (shown->isPlainText()) {
        options |= textPainterPlainText;
    }
    const CPosition& position = shown->position();
    paintControlText(*painter, text,
                     CPosition(textArea.x(), textArea.y(), textArea.width(), textArea.height()),
                     position.hAnchor, position.vAnchor,
                     hovered ? shown->hoverFont() : shown->font(), *shown, options);
}

} // namespace Poker::scl
