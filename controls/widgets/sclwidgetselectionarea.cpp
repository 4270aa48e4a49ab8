#include "controls/widgets/sclwidgetselectionarea.h"

#include "base/qt_text.h"
#include "controls/core/istatic.h"
#include "controls/core/sclassert.h"
#include "controls/core/scleventdelivery.h"
#include "controls/core/sclfont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

constexpr int kSelectionMargin = CSelectionArea::kHandleMargin;

QWidget* selectionParentWidget(IWindow* parent)
{
    if (parent == nullptr || !parent->isWindow() || !parent->qObject()->isWidgetType()) {
        return nullptr;
    }
    return static_cast<QWidget*>(parent->qObject());
}

CPosition selectionPlainRect(const CPosition& r)
{
    return CPosition(r.left(), r.top(), r.width, r.height);
}

CPosition selectionEnlarged(const CPosition& r, int by)
{
    return CPosition(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

bool selectionHitRect(const CPoint& p, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2)
{
    return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
}

// One axis of a drag step: the leading edge (left or top) or the trailing edge (right or
// bottom) moves by d, narrowed to the bounds, the maximum extent and the minimum extent inside
// the handle margins, then applied.
struct CSelectionAxisLimits
{
    std::int64_t boundsStart;
    std::int64_t boundsExtent;
    std::int64_t maximumExtent;
    std::int64_t minimumExtent;
};

void selectionDragLeadingEdge(std::int64_t& pos, std::int64_t& extent, std::int64_t d,
                              const CSelectionAxisLimits& l)
{
    if (pos + d < l.boundsStart) {
        d = l.boundsStart - pos;
    }
    if (extent - d > l.maximumExtent) {
        d = extent - l.maximumExtent;
    }
    if ((extent - 2 * kSelectionMargin) - d < l.minimumExtent) {
        d = (extent - 2 * kSelectionMargin) - l.minimumExtent;
    }
    pos += d;
    extent -= d;
}

void selectionDragTrailingEdge(std::int64_t pos, std::int64_t& extent, std::int64_t d,
                               const CSelectionAxisLimits& l)
{
    const std::int64_t end = l.boundsStart + l.boundsExtent;
    if (pos + d + extent > end) {
        d = end - (pos + extent);
    }
    if (extent + d > l.maximumExtent) {
        d = l.maximumExtent - extent;
    }
    if ((extent - 2 * kSelectionMargin) + d < l.minimumExtent) {
        d = l.minimumExtent + 2 * kSelectionMargin - extent;
    }
    extent += d;
}

CSelectionAxisLimits horizontalLimits(const CSelectionArea::CDragLimits& l)
{
    return {l.bounds.x, l.bounds.width, l.maximum.width, l.minimum.width};
}

CSelectionAxisLimits verticalLimits(const CSelectionArea::CDragLimits& l)
{
    return {l.bounds.y, l.bounds.height, l.maximum.height, l.minimum.height};
}

void selectionDragLeft(std::int64_t& x, std::int64_t& w, std::int64_t dx,
                       const CSelectionArea::CDragLimits& l)
{
    selectionDragLeadingEdge(x, w, dx, horizontalLimits(l));
}

void selectionDragRight(std::int64_t x, std::int64_t& w, std::int64_t dx,
                        const CSelectionArea::CDragLimits& l)
{
    selectionDragTrailingEdge(x, w, dx, horizontalLimits(l));
}

void selectionDragTop(std::int64_t& y, std::int64_t& h, std::int64_t dy,
                      const CSelectionArea::CDragLimits& l)
{
    selectionDragLeadingEdge(y, h, dy, verticalLimits(l));
}

void selectionDragBottom(std::int64_t y, std::int64_t& h, std::int64_t dy,
                         const CSelectionArea::CDragLimits& l)
{
    selectionDragTrailingEdge(y, h, dy, verticalLimits(l));
}

// The outer height that keeps the picture's proportions for an outer width, and back; the
// proportions are those of the inner (selected) sizes.
std::int64_t selectionHeightForWidth(std::int64_t w, const CSelectionArea::CDragLimits& l)
{
    const std::int64_t inner = std::max<std::int64_t>(w - 2 * kSelectionMargin, 0);
    return inner * l.ratioHeight / l.ratioWidth + 2 * kSelectionMargin;
}

std::int64_t selectionWidthForHeight(std::int64_t h, const CSelectionArea::CDragLimits& l)
{
    const std::int64_t inner = std::max<std::int64_t>(h - 2 * kSelectionMargin, 0);
    return inner * l.ratioWidth / l.ratioHeight + 2 * kSelectionMargin;
}

std::int32_t selectionClampToInt(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

CSelectionArea::CSelectionArea(IControl* target, ISelectionAreaEvents* events)
    : m_targetControl(target), m_eventProcessor(events)
{}

CSelectionArea::~CSelectionArea()
{
    releaseWindowOnDestruction();
}

void CSelectionArea::create(IWindow* parent, const CStringUtf8& text, const CFontDesc& font,
                            std::uint32_t flags, int id)
{
    SCL_ASSERT(m_targetControl != nullptr, "m_targetControl != NULL", "sclselectionarea", "create");
    CSavedParams saved = saveParams(flags);
    auto* label = new QtSelectionArea(selectionParentWidget(parent));
    postCreateControlAndRestoreParams(label, id, saved);
    if (!isWindow()) {
        return;
    }
    const CPosition& design = m_targetControl->designPosition();
    label->setAlignment(static_cast<Qt::Alignment>(alignmentFlags(design.hAnchor, design.vAnchor)));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!text.isEmpty()) {
        setText(text);
    }
    setFont(font);
    resetSelection();
}

CPosition CSelectionArea::pictureRect() const
{
    if (const auto* picture = dynamic_cast<const IStatic*>(m_targetControl)) {
        if (picture->keepAspectRatio()) {
            return selectionPlainRect(picture->imageRectInParent());
        }
    }
    return selectionPlainRect(m_targetControl->position());
}

bool CSelectionArea::isSquareMode() const
{
    if (m_minimumSize.width > 0 && m_minimumSize.height > 0) {
        return m_minimumSize.width == m_minimumSize.height;
    }
    const CPosition& target = m_targetControl->position();
    return target.width == target.height;
}

void CSelectionArea::resetSelection()
{
    SCL_ASSERT(m_targetControl != nullptr, "m_targetControl != NULL", "sclselectionarea",
               "resetSelection");
    CPosition own =
        selectionEnlarged(selectionPlainRect(m_targetControl->position()), kSelectionMargin);
    own.hasWidth = true;
    own.hasHeight = true;
    setPosition(own);

    CPosition maximum = selectionEnlarged(pictureRect(), kSelectionMargin);
    if (isSquareMode()) {
        if (maximum.width > maximum.height) {
            maximum.x += (maximum.width - maximum.height) / 2;
            maximum.width = maximum.height;
        } else {
            maximum.y += (maximum.height - maximum.width) / 2;
            maximum.height = maximum.width;
        }
    }
    maximum.x -= own.x;
    maximum.y -= own.y;
    m_maximum = maximum;

    CPosition bounds = selectionEnlarged(pictureRect(), kSelectionMargin);
    bounds.x -= own.x;
    bounds.y -= own.y;
    if (bounds.width >= maximum.width && maximum.x < bounds.x) {
        bounds.width += bounds.x - maximum.x;
        bounds.x = maximum.x;
    }
    if (bounds.height >= maximum.height && maximum.y < bounds.y) {
        bounds.height += bounds.y - maximum.y;
        bounds.y = maximum.y;
    }
    m_bounds = bounds;
    m_selection = selectionEnlarged(maximum, -kSelectionMargin);
    invalidate();
}

CPosition CSelectionArea::selectionInPicture() const
{
    const CPosition picture = pictureRect();
    CPosition result = m_selection;
    result.x -= picture.x - m_position.left();
    result.y -= picture.y - m_position.top();
    return result;
}

void CSelectionArea::setMinimumSelectionSize(int width, int height)
{
    m_minimumSize = CSize(width, height);
}

CPosition CSelectionArea::outerRect() const
{
    return selectionEnlarged(m_selection, kSelectionMargin);
}

int CSelectionArea::hitTest(const CPosition& outer, const CPoint& point)
{
    constexpr int q = 2 * kSelectionMargin + 1;
    const std::int64_t l = outer.x;
    const std::int64_t t = outer.y;
    const std::int64_t r = std::int64_t(outer.x) + outer.width - 1;
    const std::int64_t b = std::int64_t(outer.y) + outer.height - 1;
    if (selectionHitRect(point, l, t, l + q - 1, t + q - 1)) {
        return regionTopLeft;
    }
    if (selectionHitRect(point, r + 1 - q, b + 1 - q, r, b)) {
        return regionBottomRight;
    }
    if (selectionHitRect(point, l, b + 1 - q, l + q - 1, b)) {
        return regionBottomLeft;
    }
    if (selectionHitRect(point, r + 1 - q, t, r, t + q - 1)) {
        return regionTopRight;
    }
    if (selectionHitRect(point, l, t + q, l + q - 1, b - q)) {
        return regionLeft;
    }
    if (selectionHitRect(point, r + 1 - q, t + q, r, b - q)) {
        return regionRight;
    }
    if (selectionHitRect(point, l + q, t, r - q, t + q - 1)) {
        return regionTop;
    }
    if (selectionHitRect(point, l + q, b + 1 - q, r - q, b)) {
        return regionBottom;
    }
    if (selectionHitRect(point, l + q, t + q, r - q, b - q)) {
        return regionInside;
    }
    return regionOutside;
}

void CSelectionArea::moveOuter(CPosition& outer, std::int64_t dx, std::int64_t dy,
                               const CPosition& bounds)
{
    const std::int64_t x = outer.x;
    const std::int64_t y = outer.y;
    const std::int64_t right = std::int64_t(bounds.x) + bounds.width;
    const std::int64_t bottom = std::int64_t(bounds.y) + bounds.height;
    if (x + dx + outer.width > right) {
        dx = right - (x + outer.width);
    }
    if (x + dx < bounds.x) {
        dx = bounds.x - x;
    }
    if (y + dy + outer.height > bottom) {
        dy = bottom - (y + outer.height);
    }
    if (y + dy < bounds.y) {
        dy = bounds.y - y;
    }
    outer.x = selectionClampToInt(x + dx);
    outer.y = selectionClampToInt(y + dy);
}

CPoint CSelectionArea::dragOuter(CPosition& outer, int region, std::int64_t dx, std::int64_t dy,
                                 const CDragLimits& limits)
{
    if (region == regionInside) {
        moveOuter(outer, dx, dy, limits.bounds);
        return CPoint();
    }
    std::int64_t x = outer.x;
    std::int64_t y = outer.y;
    std::int64_t w = outer.width;
    std::int64_t h = outer.height;
    const std::int64_t right = std::int64_t(limits.bounds.x) + limits.bounds.width;
    const std::int64_t bottom = std::int64_t(limits.bounds.y) + limits.bounds.height;
    CPoint correction;
    switch (region) {
    case regionLeft:
    case regionBottomLeft:
    case regionRight:
    case regionBottomRight: {
        if (region == regionLeft || region == regionBottomLeft) {
            selectionDragLeft(x, w, dx, limits);
        } else {
            selectionDragRight(x, w, dx, limits);
        }
        h = selectionHeightForWidth(w, limits);
        if (y + h > bottom) {
            const std::int64_t excess = y + h - bottom;
            y -= excess;
            correction.y = selectionClampToInt(-excess);
        }
        break;
    }
    case regionTop:
    case regionBottom: {
        if (region == regionTop) {
            selectionDragTop(y, h, dy, limits);
        } else {
            selectionDragBottom(y, h, dy, limits);
        }
        w = selectionWidthForHeight(h, limits);
        if (x + w > right) {
            const std::int64_t excess = x + w - right;
            x -= excess;
            correction.x = selectionClampToInt(-excess);
        }
        break;
    }
    case regionTopLeft: {
        const std::int64_t oldHeight = h;
        selectionDragLeft(x, w, dx, limits);
        if (y + dy < limits.bounds.y) {
            dy = limits.bounds.y - y;
        }
        if ((oldHeight - 2 * kSelectionMargin) - dy < limits.minimum.height) {
            dy = (oldHeight - 2 * kSelectionMargin) - limits.minimum.height;
        }
        h = selectionHeightForWidth(w, limits);
        if (y + h > bottom) {
            dy = bottom - (y + h);
        }
        y += dy;
        break;
    }
    case regionTopRight: {
        const std::int64_t oldHeight = h;
        selectionDragRight(x, w, dx, limits);
        h = selectionHeightForWidth(w, limits);
        if (y + h > bottom) {
            y -= y + h - bottom;
        } else {
            if (y + dy < limits.bounds.y) {
                dy = limits.bounds.y - y;
            }
            if ((oldHeight - 2 * kSelectionMargin) - dy < limits.minimum.height) {
                dy = (oldHeight - 2 * kSelectionMargin) - limits.minimum.height;
            }
            y += dy;
        }
        break;
    }
    default:
        return CPoint();
    }
    outer.x = selectionClampToInt(x);
    outer.y = selectionClampToInt(y);
    outer.width = selectionClampToInt(w);
    outer.height = selectionClampToInt(h);
    return correction;
}

CSelectionArea::CDragLimits CSelectionArea::dragLimits() const
{
    CDragLimits limits;
    limits.bounds = m_bounds;
    limits.maximum = m_maximum;
    limits.minimum = m_minimumSize;
    // The picture's proportions, as the largest selection has them.
    const std::int64_t innerWidth = m_maximum.width - 2 * kSelectionMargin;
    const std::int64_t innerHeight = m_maximum.height - 2 * kSelectionMargin;
    if (innerWidth > 0 && innerHeight > 0 && !isSquareMode()) {
        const std::int64_t divisor = std::gcd(innerWidth, innerHeight);
        limits.ratioWidth = innerWidth / divisor;
        limits.ratioHeight = innerHeight / divisor;
    }
    return limits;
}

void CSelectionArea::setOuter(const CPosition& outer)
{
    m_selection = selectionEnlarged(outer, -kSelectionMargin);
}

void CSelectionArea::notifyChanged()
{
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->selectionAreaChanged(this, m_selection);
    }
}

CPoint CSelectionArea::dragBy(int region, int dx, int dy)
{
    CPosition outer = outerRect();
    const CPoint correction = dragOuter(outer, region, dx, dy, dragLimits());
    setOuter(outer);
    notifyChanged();
    return correction;
}

void CSelectionArea::moveBy(std::int64_t dx, std::int64_t dy)
{
    CPosition outer = outerRect();
    moveOuter(outer, dx, dy, m_bounds);
    setOuter(outer);
    notifyChanged();
}

void CSelectionArea::getText(CStringUtf8& text) const
{
    text = m_text;
}

void CSelectionArea::setText(const CStringUtf8& text)
{
    const CStringUtf8 shown = displayText(text);
    auto* label = qobject_cast<QLabel*>(isWindow() ? qObject() : nullptr);
    if (shown != m_text) {
        m_text = shown;
        if (label != nullptr) {
            const bool wrap = toQString(shown).contains(QLatin1Char('\n'));
            label->setWordWrap(wrap);
            CStringUtf8 labelText = shown;
            if (!wrap && label->textFormat() != Qt::RichText) {
                labelText = elidedText(shown, font(), label->width(), 0);
            }
            const QSignalBlocker blocker(label);
            label->setText(toQString(labelText));
            invalidate();
        }
    }
    if (label == nullptr) {
        return;
    }
    const CPosition before = windowRect();
    updatePosition();
    const CPosition after = windowRect();
    if (after.width < before.width || after.height < before.height) {
        if (IWindow* parentWindow = parent(true)) {
            parentWindow->update();
        }
    }
}

CStringUtf8 CSelectionArea::textStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::textStyleSheet();
    sheet += "background-color: transparent; }";
    return sheet;
}

bool CSelectionArea::getControlSize(CSize& size)
{
    if (m_position.hasWidth && m_position.hasHeight) {
        size = m_designPosition.size();
        return true;
    }
    size = textSize(m_text, m_position.hasWidth ? m_designPosition.width : 0);
    return true;
}

CSavedParams CSelectionArea::saveParams(std::uint32_t newStyleFlags)
{
    auto* label = qobject_cast<QLabel*>(isWindow() ? qObject() : nullptr);
    const bool wrap = label != nullptr && label->wordWrap();
    CSavedParams saved = CWidgetControl::saveParams(newStyleFlags);
    if (!saved.empty()) {
        saved.emplace_front(wrap);
    }
    return saved;
}

void CSelectionArea::postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                                       CSavedParams& savedParams)
{
    bool wrap = false;
    const bool restoring = !savedParams.empty();
    if (restoring) {
        wrap = takeFrontSavedParam<bool>(savedParams);
    }
    CWidgetControl::postCreateControlAndRestoreParams(object, id, savedParams);
    auto* label = qobject_cast<QLabel*>(isWindow() ? qObject() : nullptr);
    if (restoring && label != nullptr && label->wordWrap() != wrap) {
        label->setWordWrap(wrap);
    }
}

void CSelectionArea::detach()
{
    if (auto* area = qobject_cast<QtSelectionArea*>(isWindow() ? qObject() : nullptr)) {
        area->endDrag();
    }
    CWidgetControl::detach();
}

QtSelectionArea::QtSelectionArea(QWidget* parent)
    : QLabel(parent), m_timer(new QTimer),
      m_pen(QBrush(Qt::yellow), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin)
{
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_timer, &QTimer::timeout, this, &QtSelectionArea::onTimerFired);
    m_timer->start(100);
}

QtSelectionArea::~QtSelectionArea()
{
    delete m_timer;
}

CSelectionArea* QtSelectionArea::owner() const
{
    return dynamic_cast<CSelectionArea*>(IWindow::fromQObject(this));
}

void QtSelectionArea::onTimerFired()
{
    const CEventDeliveryScope delivery;
    const QVector<qreal> pattern = m_pen.dashPattern();
    const qreal period = std::accumulate(pattern.begin(), pattern.end(), qreal(0));
    qreal offset = m_pen.dashOffset() + 1;
    if (offset >= period) {
        offset = 0;
    }
    m_pen.setDashOffset(offset);
    update();
}

void QtSelectionArea::hover(const QPoint& position)
{
    CSelectionArea* area = owner();
    if (area == nullptr) {
        return;
    }
    m_region = CSelectionArea::hitTest(area->outerRect(), CPoint(position.x(), position.y()));
    int shape = 0;
    switch (m_region) {
    case CSelectionArea::regionInside:
        shape = Qt::SizeAllCursor;
        break;
    case CSelectionArea::regionLeft:
    case CSelectionArea::regionRight:
        shape = Qt::SizeHorCursor;
        break;
    case CSelectionArea::regionTop:
    case CSelectionArea::regionBottom:
        shape = Qt::SizeVerCursor;
        break;
    case CSelectionArea::regionTopLeft:
    case CSelectionArea::regionBottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case CSelectionArea::regionBottomLeft:
    case CSelectionArea::regionTopRight:
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        break;
    }
    if (shape == m_cursorShape) {
        return;
    }
    m_cursorShape = shape;
    if (shape == 0) {
        unsetCursor();
    } else {
        setCursor(static_cast<Qt::CursorShape>(shape));
    }
}

void QtSelectionArea::mousePressEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    QLabel::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) {
        return;
    }
    hover(event->pos());
    if (m_region != CSelectionArea::regionOutside) {
        m_dragging = true;
        m_lastPosition = event->pos();
    } else {
        m_dragging = false;
    }
}

void QtSelectionArea::mouseReleaseEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    QLabel::mouseReleaseEvent(event);
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        hover(event->pos());
    }
}

void QtSelectionArea::mouseMoveEvent(QMouseEvent* event)
{
    const CEventDeliveryScope delivery;
    if (!m_dragging) {
        hover(event->pos());
        return;
    }
    CSelectionArea* area = owner();
    if (area == nullptr) {
        return;
    }
    const QPoint position = event->pos();
    const QPoint delta = position - m_lastPosition;
    m_lastPosition = position;
    const CLiveRef alive = area->liveRef();
    const CPoint correction = area->dragBy(m_region, delta.x(), delta.y());
    if (!alive) {
        return;
    }
    m_lastPosition += QPoint(correction.x, correction.y);
    repaint();
}

void QtSelectionArea::keyPressEvent(QKeyEvent* event)
{
    const CEventDeliveryScope delivery;
    CSelectionArea* area = owner();
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    constexpr std::int64_t far = 214748364;
    switch (event->key()) {
    case Qt::Key_Home:
        dx = -far;
        dy = -far;
        break;
    case Qt::Key_End:
        dx = far;
        dy = far;
        break;
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_PageUp:
        dy = -10;
        break;
    case Qt::Key_PageDown:
        dy = 10;
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    if (area == nullptr) {
        return;
    }
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        dx *= 10;
        dy *= 10;
    }
    const CLiveRef alive = area->liveRef();
    area->moveBy(dx, dy);
    if (alive) {
        update();
    }
}

void QtSelectionArea::paintEvent(QPaintEvent* event)
{
    const CEventDeliveryScope delivery;
    QLabel::paintEvent(event);
    CSelectionArea* area = owner();
    if (area == nullptr) {
        return;
    }
    const CPosition outer = area->outerRect();
    const CPosition& selection = area->selection();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(m_pen.brush(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    constexpr int e = 2 * CSelectionArea::kHandleMargin;
    const int l = outer.x;
    const int t = outer.y;
    const int r = outer.x + outer.width - 1;
    const int b = outer.y + outer.height - 1;
    const int u = l + ((r - e) - l + 1) / 2;
    const int v = t + ((b - e) - t + 1) / 2;
    const auto square = [&painter](int x1, int y1, int x2, int y2) {
        painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    };
    square(l, t, l + e - 1, t + e - 1);
    square(u, t, u + e - 1, t + e - 1);
    square(r - e, t, r - 1, t + e - 1);
    square(r - e, v, r - 1, v + e - 1);
    square(r - e, b - e, r - 1, b - 1);
    square(u, b - e, u + e - 1, b - 1);
    square(l, b - e, l + e - 1, b - 1);
    square(l, v, l + e - 1, v + e - 1);
    painter.setPen(m_pen);
    painter.drawRect(QRect(selection.x, selection.y, selection.width - 1, selection.height - 1));
}

} // namespace Poker::scl
