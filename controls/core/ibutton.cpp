#include "controls/core/ibutton.h"

#include "controls/core/sclassert.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

bool buttonTextHasLineFeed(const CStringUtf8& text)
{
    return text.find(std::uint32_t('\n')) != text.end();
}

// The cell stretched to newWidth: caps of `cap` columns copied from both edges, every column
// between them a copy of the old middle column.
QPixmap stretchedButtonCell(const QPixmap& source, int cw, int ch, int newWidth, int cap)
{
    QImage old = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (old.size() != QSize(cw, ch)) {
        old = old.scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage stretched(newWidth, ch, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, cap, ch), old, QRect(0, 0, cap, ch));
    painter.drawImage(QRect(newWidth - cap, 0, cap, ch), old, QRect(cw - cap, 0, cap, ch));
    if (newWidth - 2 * cap > 0) {
        painter.drawImage(QRect(cap, 0, newWidth - 2 * cap, ch), old, QRect(cw / 2, 0, 1, ch));
    }
    painter.end();
    return QPixmap::fromImage(stretched);
}

} // namespace

IButton::IButton(IButtonEvents* eventProcessor, bool clickOnHold, bool adjustWidth)
    : m_clickOnHold(clickOnHold), m_adjustWidth(adjustWidth), m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "ibutton", "IButton");
}

IButton::~IButton() = default;

IControl& IButton::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "ibutton", "control");
    return *ptr;
}

const IControl& IButton::control() const
{
    const auto* ptr = dynamic_cast<const IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "ibutton", "control");
    return *ptr;
}

void IButton::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text,
                     const CFontDesc& font, unsigned /*flags*/, int /*id*/,
                     const CFontDesc* altFont, const CFontDesc* hoverFont)
{
    IControl& own = control();
    IWindow& window = own.window();
    if (!window.isWindow()) {
        return;
    }
    window.setFont(font);
    window.setAltFont(altFont != nullptr ? *altFont : font);
    window.setHoverFont(hoverFont != nullptr ? *hoverFont : font);
    own.setPosition(position);
    if (m_adjustWidth && !buttonTextHasLineFeed(text)) {
        fitImagesToText(text);
    }
}

void IButton::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                              const CFontDesc& font, const CImage& image, unsigned flags, int id,
                              const CFontDesc* altFont, const CFontDesc* hoverFont)
{
    if (!image.isNull()) {
        m_images.loadImage(image, 1, static_cast<unsigned>(imageRowCount(flags)));
    }
    create(parent, position, text, font, flags, id, altFont, hoverFont);
}

void IButton::setPushed(bool pushed)
{
    if (pushed == m_pushed) {
        return;
    }
    m_pushed = pushed;
    IWindow& window = control().window();
    if (window.isWindow()) {
        window.applyTextColor();
        window.invalidate();
    }
}

void IButton::setTextAlignment(int alignment)
{
    if (alignment == m_textAlignment) {
        return;
    }
    m_textAlignment = alignment;
    IWindow& window = control().window();
    if (window.isWindow()) {
        window.applyTextColor();
        window.invalidate();
    }
}

void IButton::setTextVerticalAlignment(int alignment)
{
    if (alignment == m_textVerticalAlignment) {
        return;
    }
    m_textVerticalAlignment = alignment;
    IWindow& window = control().window();
    if (window.isWindow()) {
        window.applyTextColor();
        window.invalidate();
    }
}

int IButton::imageRowCount(unsigned flags)
{
    if ((flags & styleSingleImage) != 0) {
        return 1;
    }
    return 2 + ((flags & styleHasHotImage) != 0 ? 1 : 0) +
           ((flags & styleHasDisabledImage) != 0 ? 1 : 0) +
           ((flags & styleHasPressedHotImage) != 0 ? 1 : 0);
}

CPosition IButton::textRect(CPosition rect) const
{
    const IWindow& window = control().window();
    if (rect.isNull()) {
        rect = window.clientRect();
    }
    const CTextOffset& offset = window.textOffset();
    if (offset.left != 0 || offset.top != 0 || offset.right != 0 || offset.bottom != 0) {
        rect.x += offset.left;
        rect.y += offset.top;
        rect.width -= offset.left + offset.right;
        rect.height -= offset.top + offset.bottom;
    } else if (rect.width > 10) {
        rect.x += 5;
        rect.width -= 10;
    }
    return rect;
}

void IButton::fitImagesToText(const CStringUtf8& text)
{
    IControl& own = control();
    if (own.position().hasWidth || own.isDefaultDrawing() || text.isEmpty() || m_images.isEmpty()) {
        return;
    }
    const std::int32_t textWidth = own.window().textSize(text, 0).width;
    const std::int32_t extra = textWidth + (m_images.cellHeight() * 5) / 4 - m_images.cellWidth();
    if (extra == 0) {
        return;
    }
    for (int row = 0; row < m_images.rows(); ++row) {
        for (int col = 0; col < m_images.cols(); ++col) {
            CImage& cell = m_images.imageAt(col, row);
            const int cw = cell.width();
            const int ch = cell.height();
            const int newWidth = cw + extra;
            const int narrower = std::min(cw, newWidth);
            int cap = ch;
            if (narrower < 2 * cap + 4) {
                if (narrower < 6) {
                    // Too narrow to keep two caps: the cells done so far stay done.
                    m_images.updateCellSize();
                    own.updatePosition();
                    return;
                }
                cap = (narrower - 4) / 2;
            }
            const QPixmap stretched = stretchedButtonCell(cell.pixmap(), cw, ch, newWidth, cap);
            cell = CImage();
            cell.setPixmap(stretched);
        }
    }
    m_images.updateCellSize();
    own.updatePosition();
}

IButton::CPaintRow IButton::paintRow(int visualState, unsigned flags, bool holdPending)
{
    const bool hovered = (visualState & visualHovered) != 0;
    if ((flags & styleSingleImage) != 0) {
        return {0, 1.0};
    }
    if ((visualState & visualDisabled) != 0) {
        if ((flags & styleHasDisabledImage) != 0) {
            return {(flags & styleHasHotImage) != 0 ? 3 : 2, 1.0};
        }
        return {0, kDisabledOpacity};
    }
    if ((visualState & visualPressed) != 0 && !holdPending) {
        return {hovered && (flags & styleHasPressedHotImage) != 0 ? 4 : 1, 1.0};
    }
    return {hovered && (flags & styleHasHotImage) != 0 ? 2 : 0, 1.0};
}

void IButton::notifyClicked()
{
    m_eventProcessor->buttonClicked(this);
}

bool IButton::layoutIcon(CControlScaler& scaler, bool resizing)
{
    if (m_icon.m_images.isEmpty()) {
        return false;
    }
    scaler.setRule(resizing ? m_icon.m_resizeAlt : m_icon.m_resize);
    const bool widthScaled = scaler.rule().wRule() == CResizeRule::kProportional;
    const bool heightScaled = scaler.rule().hRule() == CResizeRule::kProportional;
    if (!widthScaled && !heightScaled) {
        return false;
    }
    CSize cell = m_icon.m_designSize;
    if (widthScaled) {
        cell.width = scaler.scaleX(cell.width);
    }
    if (heightScaled) {
        cell.height = scaler.scaleY(cell.height);
    }
    m_icon.m_images.scaleCells(cell.width, cell.height);
    CPosition placed = m_icon.m_designPosition;
    scaler.scalePosition(placed);
    m_icon.m_position = placed;
    return true;
}

} // namespace Poker::scl
