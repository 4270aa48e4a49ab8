#include "controls/core/sclcontroltext.h"

#include "base/qt_text.h"
#include "config/config_helpers.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QVector>

#include <algorithm>
#include <limits>
#include <string_view>

namespace Poker::scl {

namespace {

constexpr std::int32_t kUnlimited = std::numeric_limits<std::int32_t>::max();

std::int32_t saturatedTextHeight(std::int64_t height)
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(height, kUnlimited));
}

} // namespace

CControlText::~CControlText() = default;

CFontDesc& CControlText::font()
{
    return m_normalFont;
}

const CFontDesc& CControlText::font() const
{
    return m_normalFont;
}

void CControlText::setFont(const CFontDesc& font)
{
    m_normalFont = font;
}

bool CControlText::isAltFontActive() const
{
    return false;
}

CFontDesc& CControlText::altFont()
{
    return m_altFont;
}

const CFontDesc& CControlText::altFont() const
{
    return m_altFont;
}

void CControlText::setAltFont(const CFontDesc& font)
{
    m_altFont = font;
}

bool CControlText::isHoverFontActive() const
{
    return false;
}

CFontDesc& CControlText::hoverFont()
{
    return m_hoverFont;
}

const CFontDesc& CControlText::hoverFont() const
{
    return m_hoverFont;
}

void CControlText::setHoverFont(const CFontDesc& font)
{
    m_hoverFont = font;
}

bool CControlText::isUpperCase() const
{
    return m_upperCase;
}

void CControlText::setUpperCase(bool upperCase)
{
    m_upperCase = upperCase;
}

bool CControlText::isAdjustFont() const
{
    return m_adjustFont;
}

void CControlText::setAdjustFont(bool adjustFont)
{
    m_adjustFont = adjustFont;
}

const CTextOffset& CControlText::textOffset() const
{
    return m_textOffset;
}

void CControlText::setTextOffset(const CTextOffset& offset)
{
    m_textOffset = offset;
}

const CTextOffset& CControlText::altTextOffset() const
{
    return m_altTextOffset;
}

void CControlText::setAltTextOffset(const CTextOffset& offset)
{
    m_altTextOffset = offset;
}

CPoint CControlText::textOffsetTopLeft() const
{
    return {m_textOffset.left, m_textOffset.top};
}

CPoint CControlText::textOffsetBottomRight() const
{
    return {m_textOffset.right, m_textOffset.bottom};
}

CSize CControlText::textSize(const orv::base::CStringUtf8& text, std::int32_t maxWidth,
                             const CFontDesc* font) const
{
    int lineCount = 0;
    return textSize(text, maxWidth, &lineCount, font);
}

CSize CControlText::textSize(const orv::base::CStringUtf8& text, std::int32_t maxWidth,
                             int* lineCount, const CFontDesc* font) const
{
    int ignoredLines = 0;
    int& lines = lineCount != nullptr ? *lineCount : ignoredLines;
    lines = 0;
    if (text.isEmpty()) {
        return {};
    }
    // 0 means no limit; a negative width (a control narrower than its offsets) leaves the
    // least room there is rather than a negative rectangle.
    const std::int32_t limit = maxWidth == 0 ? kUnlimited : std::max(maxWidth, 1);
    const CFontDesc& desc = font != nullptr ? *font : effectiveFont();
    const QFontMetrics& metrics = desc.fontMetrics();

    QString qtext = orv::base::toQString(text);
    int flags = kSingleLineFlags;
    if (qtext.contains(QLatin1Char('\n'))) {
        flags = kMultiLineFlags;
        if (qtext.endsWith(QLatin1Char('\n'))) {
            qtext.chop(1);
        }
        if (qtext.isEmpty()) {
            return {};
        }
    }

    const QRect lineRect = metrics.boundingRect(
        QRect(QPoint(0, 0), QPoint(kUnlimited - 1, kUnlimited - 1)), flags, QStringLiteral("W"));
    const int lineHeight = std::max(1, lineRect.height());

    const QRect layoutRect(0, 0, limit, kUnlimited);
    std::int32_t widest = 0;
    std::int64_t height = 0;
    for (const QStringRef& line : qtext.splitRef(QLatin1Char('\n'))) {
        const QRect r = metrics.boundingRect(layoutRect, flags, line.toString());
        const std::int32_t width = std::min(Poker::common::roundToInt(r.width() * 1.25), limit);
        widest = std::max(widest, width);
        height += r.height();
        lines += Poker::common::roundToInt(static_cast<double>(r.height()) / lineHeight);
    }
    return {widest, saturatedTextHeight(height)};
}

orv::base::CStringUtf8 CControlText::displayText(const orv::base::CStringUtf8& text) const
{
    if (!isUpperCase()) {
        return text;
    }
    return orv::base::fromQString(orv::base::toQString(text).toUpper());
}

const CFontDesc& CControlText::effectiveFont() const
{
    if (isAltFontActive()) {
        return altFont();
    }
    if (isHoverFontActive()) {
        return hoverFont();
    }
    return font();
}

orv::base::CStringUtf8 CControlText::text() const
{
    orv::base::CStringUtf8 out;
    getText(out);
    return out;
}

void CControlText::setTextOffset(std::int32_t left, std::int32_t top, std::int32_t right,
                                 std::int32_t bottom)
{
    setTextOffset(CTextOffset{left, top, right, bottom});
}

void CControlText::setAltTextOffset(std::int32_t left, std::int32_t top, std::int32_t right,
                                    std::int32_t bottom)
{
    setAltTextOffset(CTextOffset{left, top, right, bottom});
}

bool CControlText::isMarkup(const orv::base::CStringUtf8& text)
{
    const std::string_view view = text.view();
    if (view.empty() || view.find('<') == std::string_view::npos) {
        return false;
    }
    return view.find("</") != std::string_view::npos || view.find("/>") != std::string_view::npos ||
           view.find("/ >") != std::string_view::npos;
}

bool CControlText::isMarkup(const QString& text)
{
    if (text.isEmpty() || !text.contains(QLatin1Char('<'))) {
        return false;
    }
    return text.contains(QLatin1String("</")) || text.contains(QLatin1String("/>")) ||
           text.contains(QLatin1String("/ >"));
}

orv::base::CStringUtf8 CControlText::elidedText(const orv::base::CStringUtf8& text,
                                                const CFontDesc& font, std::int32_t width,
                                                int flags)
{
    if (text.isEmpty()) {
        return text;
    }
    return orv::base::fromQString(
        font.fontMetrics().elidedText(orv::base::toQString(text), Qt::ElideRight, width, flags));
}

} // namespace Poker::scl
