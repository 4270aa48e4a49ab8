#include "controls/core/sclcsscolor.h"

#include <QColor>

namespace Poker::scl {

orv::base::CStringUtf8 cssColor(std::uint32_t color, bool withAlpha)
{
    using orv::base::CStringUtf8;
    const CStringUtf8 red = CStringUtf8::fromUInt(color & 0xFFU);
    const CStringUtf8 green = CStringUtf8::fromUInt((color >> 8) & 0xFFU);
    const CStringUtf8 blue = CStringUtf8::fromUInt((color >> 16) & 0xFFU);
    CStringUtf8 css(withAlpha ? "rgba( " : "rgb( ");
    css += red;
    css += ", ";
    css += green;
    css += ", ";
    css += blue;
    if (withAlpha) {
        css += ", ";
        css += CStringUtf8::fromDouble(static_cast<double>((color >> 24) & 0xFFU) / 255.0);
    }
    css += " )";
    return css;
}

QColor qColorOf(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8) & 0xFFU),
                  static_cast<int>((color >> 16) & 0xFFU), static_cast<int>((color >> 24) & 0xFFU));
}

} // namespace Poker::scl
