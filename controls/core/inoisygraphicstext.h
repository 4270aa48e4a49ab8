#pragma once
// A short text shown only as a picture speckled with dots (the anti-bot code dialog): a painted
// text item and a static at once. render() draws the text into the background (or a new image
// of the control's size), adds the dots when asked, and shows the result as the static's only
// cell; the text itself is never shown as text, so the owner may clear it right after.
//
// One text, one font and one position serve both halves: CNoisyGraphicsTextImpl<TStatic>
// routes the static window's text and font operations to the painted item and keeps both
// positions equal. Widgets only.
//
// Threads: GUI thread only.

#include "controls/core/sclgraphicstext.h"
#include "controls/core/sclimage.h"

namespace Poker::scl {

class CImageMatrix;
class IStatic;

class INoisyGraphicsText : public CGraphicsText
{
public:
    // Kind 0: CWidgetNoisyGraphicsText; every other kind: nullptr. Defined in the widgets
    // library (controls/widgets/sclwidgetnoisytext.cpp).
    static INoisyGraphicsText* createInstance(int kind);

    INoisyGraphicsText();
    ~INoisyGraphicsText() override;

    // Speckles the image (the backend).
    virtual void addNoise(CImage& image) = 0;
    virtual IStatic& noisyStatic() = 0;

    // Draws the current text and shows it (with dots while m_addNoise).
    void render();

    bool m_addNoise = false;
    // Drawn on when not null; else a new transparent image of the control's client size.
    CImage m_background;
};

template <class TStatic> class CNoisyGraphicsTextImpl : public INoisyGraphicsText, public TStatic
{
public:
    CNoisyGraphicsTextImpl() : TStatic(nullptr) {}
    ~CNoisyGraphicsTextImpl() override = default;

    IStatic& noisyStatic() override { return *this; }

    CFontDesc& font() override { return CGraphicsText::font(); }
    const CFontDesc& font() const override { return CGraphicsText::font(); }
    void setFont(const CFontDesc& font) override
    {
        CGraphicsText::setFont(font);
        if (TStatic::isWindow()) {
            TStatic::applyFont(font.qFont());
        }
    }
    void getText(orv::base::CStringUtf8& out) const override { CGraphicsText::getText(out); }
    void setText(const orv::base::CStringUtf8& text) override { CGraphicsText::setText(text); }

    void setPosition(const CPosition& position) override
    {
        CGraphicsText::setPosition(position);
        TStatic::setPosition(position);
    }
    void setResize(const CResizeRule& rules) override
    {
        CGraphicsText::setResize(rules);
        TStatic::setResize(rules);
    }
    void setResizeAlt(const CResizeRule& rules) override
    {
        CGraphicsText::setResizeAlt(rules);
        TStatic::setResizeAlt(rules);
    }
    // The static's natural size is the painted picture's (never the text's).
    bool getControlSize(CSize& size) override
    {
        return TStatic::m_images.isEmpty() ? CGraphicsText::getControlSize(size)
                                           : TStatic::getControlSize(size);
    }
    void updatePosition() override
    {
        CGraphicsText::updatePosition();
        TStatic::updatePosition();
    }
};

} // namespace Poker::scl
