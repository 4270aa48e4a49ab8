#pragma once
// The library's colours (0xAABBGGRR: red in the low byte, alpha in the top one) as Qt colours
// and as CSS text for style sheets: gradients, text colours, chat styles.

#include "base/string_utf8.h"

#include <cstdint>

class QColor;

namespace Poker::scl {

// "rgba( r, g, b, a )" with a = alpha / 255.0 ("%0.13g"), or "rgb( r, g, b )" without alpha.
orv::base::CStringUtf8 cssColor(std::uint32_t color, bool withAlpha);
// The same colour, alpha included.
QColor qColorOf(std::uint32_t color);

} // namespace Poker::scl
