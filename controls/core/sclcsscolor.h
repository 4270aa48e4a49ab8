#pragma once
// CSS text of the library's colours (0xAABBGGRR: red in the low byte, alpha in the top one),
// for style sheets: gradients, text colours, chat styles.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker::scl {

// "rgba( r, g, b, a )" with a = alpha / 255.0 ("%0.13g"), or "rgb( r, g, b )" without alpha.
orv::base::CStringUtf8 cssColor(std::uint32_t color, bool withAlpha);

} // namespace Poker::scl
