#include "controls/core/sclgraphicstext.h"

#include "base/qt_text.h"
#include "controls/core/icontrol.h"
#include "controls/core/sclcsscolor.h"
#include "controls/core/scltextpainter.h"

#include <QPainter>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

// The option value the text painter is given for painted text items.
constexpr int kPaintedTextOptions = 201;

} // namespace

CImageWithPoint::CImageWithPoint(int atX, int atY, int width, int height)
    : CImage(width, height), CPoint(atX, atY)
{}

CImageWithPoint& CImageWithPoint::operator=(const CImage& image)
{
    CImage::operator=(image);
    return *this;
}

CGraphicsText::CGraphicsText(const CGraphicsText& other)
    : CControlText(), CControlPosition<CGraphicsText>()
{
    *this = other;
}

CGraphicsText::CGraphicsText(const CStringUtf8& text) : m_text(text)
{
    updatePosition();
}

CGraphicsText::CGraphicsText(const CPosition& position)
{
    setPosition(position);
}

CGraphicsText::CGraphicsText(const CStringUtf8& text, const CPosition& position) : m_text(text)
{
    setPosition(position);
}

CGraphicsText::~CGraphicsText() = default;

CGraphicsText& CGraphicsText::operator=(const CGraphicsText& other)
{
    if (this == &other) {
        return *this;
    }
    m_text = other.m_text;
    m_adjustFont = other.m_adjustFont;
    m_lineCount = other.m_lineCount;
    CControlText::setFont(other.font());
    CControlText::setAltFont(other.altFont());
    CControlText::setHoverFont(other.hoverFont());
    CControlText::setUpperCase(other.isUpperCase());
    CControlText::setAdjustFont(other.CControlText::isAdjustFont());
    CControlText::setTextOffset(other.textOffset());
    CControlText::setAltTextOffset(other.altTextOffset());
    // The position part's own setPosition: the copied line count stays.
    CControlPosition<CGraphicsText>::setPosition(other.m_position);
    return *this;
}

void CGraphicsText::getText(CStringUtf8& out) const
{
    out = m_text;
}

void CGraphicsText::setText(const CStringUtf8& text)
{
    m_text = displayText(text);
    m_lineCount = -1;
    updatePosition();
}

void CGraphicsText::setTextRaw(const CStringUtf8& text)
{
    m_text = text;
    m_lineCount = -1;
    updatePosition();
}

void CGraphicsText::setFont(const CFontDesc& font)
{
    CControlText::setFont(font);
    m_lineCount = -1;
    updatePosition();
}

bool CGraphicsText::isAdjustFont() const
{
    return m_adjustFont;
}

void CGraphicsText::setAdjustFont(bool adjust)
{
    m_adjustFont = adjust;
}

void CGraphicsText::setPosition(const CPosition& position)
{
    m_lineCount = -1;
    CControlPosition<CGraphicsText>::setPosition(position);
}

std::int32_t CGraphicsText::measuringWidth() const
{
    return m_position.hasWidth ? m_position.width : 0;
}

bool CGraphicsText::getControlSize(CSize& size)
{
    size = textSize(m_text, measuringWidth(), &m_lineCount, nullptr);
    return true;
}

CPoint CGraphicsText::textOffsetTopLeft() const
{
    if (m_position.hAnchor == 0 && m_position.vAnchor == 0) {
        return CPoint(0, 0);
    }
    std::int32_t lines = 0;
    const CSize measured = textSize(m_text, measuringWidth(), &lines, nullptr);
    const auto along = [](std::int32_t anchor, std::int32_t extent, std::int32_t used) {
        if (anchor == 2) {
            return extent - used;
        }
        return anchor == 1 ? (extent - used) / 2 : 0;
    };
    return CPoint(along(m_position.hAnchor, m_position.width, measured.width),
                  along(m_position.vAnchor, m_position.height, measured.height));
}

void CGraphicsText::keepPaintedPixels(CImage& image)
{
    if (image.isSvg()) {
        const QPixmap painted = image.pixmap();
        image.setPixmap(painted);
    }
}

void CGraphicsText::drawInto(CImage& image)
{
    if (m_text.isEmpty() || image.isNull()) {
        return;
    }
    {
        QPainter painter(&image.pixmap());
        paintControlText(painter, orv::base::toQString(m_text), m_position, m_position.hAnchor,
                         m_position.vAnchor, font(), *this, kPaintedTextOptions);
    }
    keepPaintedPixels(image);
}

void CGraphicsText::drawPlain(CImage& image, const CPosition& rect)
{
    if (m_text.isEmpty() || image.isNull()) {
        return;
    }
    {
        QPainter painter(&image.pixmap());
        const std::uint32_t colour = font().color();
        painter.setPen(qColorOf(colour));
        painter.setFont(font().qFont());
        painter.drawText(rect.toQRect(), IControl::alignmentFlags(rect.hAnchor, rect.vAnchor),
                         orv::base::toQString(m_text));
    }
    keepPaintedPixels(image);
}

} // namespace Poker::scl
