#pragma once
// The one painter of control texts into pictures. The widget backend installs its full painter
// (shadows, shrink-to-fit, rich text) at start; until then, and in programs without widgets, a
// plain painter draws the text in the font's colour, aligned by the anchors inside the
// rectangle less the text offsets.
//
// Threads: GUI thread only (painting into pixmaps).

#include "controls/core/sclgeometry.h"

class QPainter;
class QString;

namespace Poker::scl {

class CControlText;
class CFontDesc;

// Option bits of the painters (other bits are ignored).
enum TextPainterOption : int
{
    // Lower the font's pixel size (down to 6) until the text fits the rectangle.
    textPainterShrinkToFit = 0x10000,
    // Outside data: never read as markup, "&" is not a mnemonic marker.
    textPainterPlainText = 0x20000,
};

using ControlTextPainter = void (*)(QPainter& painter, const QString& text, const CPosition& rect,
                                    int hAnchor, int vAnchor, const CFontDesc& font,
                                    const CControlText& textPart, int options);

// Null puts the plain painter back.
void setControlTextPainter(ControlTextPainter painter);
void paintControlText(QPainter& painter, const QString& text, const CPosition& rect, int hAnchor,
                      int vAnchor, const CFontDesc& font, const CControlText& textPart,
                      int options);

} // namespace Poker::scl
