#pragma once
// Painted pictures and texts of the table scene and the lobby graphics, which are not Qt
// objects:
// - CImageWithPoint: a picture with the point where it is to be drawn;
// - CGraphicsText: a text item with the text part of a control (fonts, offsets, upper case)
//   and a control's position part. It measures itself (an item without an explicit width or
//   height takes its size from its text) and paints itself into a CImage.
//
// Threads: GUI thread only (painting into pixmaps).

#include "controls/core/sclcontrolposition.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

class CImageWithPoint : public CImage, public CPoint
{
public:
    CImageWithPoint() = default;
    // A transparent width x height picture at (x, y).
    CImageWithPoint(int atX, int atY, int width, int height);
    explicit CImageWithPoint(const CPoint& point) : CPoint(point) {}
    CImageWithPoint(const CPoint& point, const CImage& image) : CImage(image), CPoint(point) {}

    // Replaces the picture, keeps the point.
    CImageWithPoint& operator=(const CImage& image);
    void setPoint(const CPoint& point) { static_cast<CPoint&>(*this) = point; }
    const CPoint& point() const { return *this; }
};

class CGraphicsText : public CControlText, public CControlPosition<CGraphicsText>
{
public:
    CGraphicsText() = default;
    CGraphicsText(const CGraphicsText& other);
    // The text is kept as given (not upper-cased).
    explicit CGraphicsText(const orv::base::CStringUtf8& text);
    explicit CGraphicsText(const CPosition& position);
    CGraphicsText(const orv::base::CStringUtf8& text, const CPosition& position);
    CGraphicsText& operator=(const CGraphicsText& other);
    ~CGraphicsText() override;

    void getText(orv::base::CStringUtf8& out) const override;
    // Stores the shown form of the text (upper-cased when asked) and re-measures.
    void setText(const orv::base::CStringUtf8& text) override;
    void setFont(const CFontDesc& font) override;
    bool isAdjustFont() const override;
    void setAdjustFont(bool adjust) override;
    // Where the measured text starts inside the item, by the item's anchors.
    CPoint textOffsetTopLeft() const override;

    // The natural size: the text measured within the explicit width, if any.
    bool getControlSize(CSize& size) override;

    // The text as given, without upper-casing.
    void setTextRaw(const orv::base::CStringUtf8& text);
    void setPosition(const CPosition& position) override;
    // Lines of the last measurement; -1 when not measured since the last change.
    std::int32_t lineCount() const { return m_lineCount; }

    // Paints through the control text painter in the item's rectangle and anchors.
    void drawInto(CImage& image);
    // Paints with QPainter::drawText in `rect`, aligned by its anchors, in the normal font.
    void drawPlain(CImage& image, const CPosition& rect);

private:
    std::int32_t measuringWidth() const;
    // An SVG picture painted over keeps the painted pixels from now on.
    static void keepPaintedPixels(CImage& image);

    orv::base::CStringUtf8 m_text;
    bool m_adjustFont = false;
    std::int32_t m_lineCount = -1;
};

} // namespace Poker::scl
