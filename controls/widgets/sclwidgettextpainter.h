#pragma once
// The text painter of the widget backend, installed by initWidgetBackend in place of the core's
// plain one: line breaks, rich text through a text document, eliding at the right, shrinking
// the font until the text fits (never below 6 px), a blurred drop shadow and a fixed 95 %
// opacity. Statics, buttons, check boxes, progress bars, list cells and painted text items
// all draw their texts through it.
//
// Painting many controls repeatedly is the common case (a table repaints its statics on every
// change), so the fitted pixel size and the blurred shadow of a plain text are kept per text,
// rectangle and font; both caches are bounded.
//
// Threads: GUI thread only.

#include "controls/core/sclgeometry.h"

#include <QImage>

class QFont;
class QPainter;
class QRect;
class QString;

namespace Poker::scl {

class CControlText;
class CFontDesc;

// The smallest pixel size the shrink-to-fit step goes down to.
constexpr int kMinimumFittedPixelSize = 6;

// Paints `text` into `rect` less the text part's offsets, aligned by the anchor codes (0
// left/top, 1 centre, 2 right/bottom); `options` takes the TextPainterOption bits.
void drawControlText(QPainter& painter, const QString& text, const CPosition& rect, int hAnchor,
                     int vAnchor, const CFontDesc& font, const CControlText& textPart, int options);

// The pixel size the shrink-to-fit step ends at: the largest from the font's own down to 6 at
// which the text's bounding box (measured with the Qt text flags) lies inside the rectangle; 6
// when none fits.
int fittedPixelSize(const QString& text, const QRect& rect, int flags, const QFont& font);

// The blurred shadow image of a plain text drawn with the flags into a rectangle of `size`:
// (size + the shadow offset) large, the shadow colour where the text's blurred pixels are.
QImage plainTextShadow(const QString& text, const CSize& size, int flags, const QFont& font,
                       const CFontDesc& fontDesc, double opacity);

// Entries of the two caches (tests and benchmarks).
struct CTextPainterCacheCounts
{
    int fittedSizes = 0;
    int shadows = 0;
};
CTextPainterCacheCounts textPainterCacheCounts();
void clearTextPainterCaches();

} // namespace Poker::scl
