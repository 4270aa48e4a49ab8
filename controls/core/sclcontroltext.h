#pragma once
// The text half of every window, control and painted text item: three fonts (normal,
// alternative, hover), the upper-case and adjust-font flags, two text offsets, and the text
// measuring that layouts and auto-sized controls use. The text itself is not stored here:
// getText/setText are implemented by the backends on their Qt object and by the painted text
// item on a field of its own.
//
// The virtual operations below are, in this order, the first ones of IWindow and of the
// painted text item; IWindow overrides setFont, setAltFont, setHoverFont, setAdjustFont and
// setTextOffset so that a change reaches a live Qt object at once. A class that overrides the
// virtual setTextOffset (or setAltTextOffset) hides the four-integer overload: bring it back
// with `using CControlText::setTextOffset;`.
//
// GUI thread (measuring builds QFonts).

#include "base/string_utf8.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclgeometry.h"

#include <cstdint>

class QString;

namespace Poker::scl {

// Offset of a text inside its control, one value per edge.
struct CTextOffset
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const CTextOffset& a, const CTextOffset& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const CTextOffset& a, const CTextOffset& b) { return !(a == b); }
};

class CControlText
{
public:
    // Qt text flags of measuring: AlignLeft | TextExpandTabs, plus TextWordWrap for a text
    // with line feeds.
    static constexpr int kSingleLineFlags = 1025;
    static constexpr int kMultiLineFlags = 5121;

    CControlText() = default;
    CControlText(const CControlText&) = default;
    CControlText& operator=(const CControlText&) = default;

    virtual ~CControlText();

    virtual CFontDesc& font();
    virtual const CFontDesc& font() const;
    virtual void setFont(const CFontDesc& font);
    // Controls with visual states (buttons, check boxes) answer true while the alternative or
    // the hover font is in effect.
    virtual bool isAltFontActive() const;
    virtual CFontDesc& altFont();
    virtual const CFontDesc& altFont() const;
    virtual void setAltFont(const CFontDesc& font);
    virtual bool isHoverFontActive() const;
    virtual CFontDesc& hoverFont();
    virtual const CFontDesc& hoverFont() const;
    virtual void setHoverFont(const CFontDesc& font);
    virtual bool isUpperCase() const;
    virtual void setUpperCase(bool upperCase);
    // The control fits its font to its size instead of eliding the text.
    virtual bool isAdjustFont() const;
    virtual void setAdjustFont(bool adjustFont);
    virtual const CTextOffset& textOffset() const;
    virtual void setTextOffset(const CTextOffset& offset);
    // Set by the skin loader together with textOffset; a form's layout scales from it.
    virtual const CTextOffset& altTextOffset() const;
    virtual void setAltTextOffset(const CTextOffset& offset);
    // (left, top) and (right, bottom) of textOffset.
    virtual CPoint textOffsetTopLeft() const;
    virtual CPoint textOffsetBottomRight() const;
    virtual void getText(orv::base::CStringUtf8& out) const = 0;
    virtual void setText(const orv::base::CStringUtf8& text) = 0;
    // Pixel size of a text laid out with `font` (null: the font in effect), at most maxWidth
    // wide (0: no limit). Widths are laid-out widths x 1.25, rounded; heights as laid out.
    virtual CSize textSize(const orv::base::CStringUtf8& text, std::int32_t maxWidth,
                           const CFontDesc* font = nullptr) const;
    // The same, counting the laid-out lines (a wrapped line counts as several) into lineCount.
    virtual CSize textSize(const orv::base::CStringUtf8& text, std::int32_t maxWidth,
                           int* lineCount, const CFontDesc* font) const;
    // The text as shown: upper-cased by Unicode rules while isUpperCase, else unchanged.
    virtual orv::base::CStringUtf8 displayText(const orv::base::CStringUtf8& text) const;

    // The font in effect: the alternative one while isAltFontActive, else the hover one while
    // isHoverFontActive, else the normal one. Its colour is the text colour.
    const CFontDesc& effectiveFont() const;

    orv::base::CStringUtf8 text() const;
    void setTextOffset(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom);
    void setAltTextOffset(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom);

    // Not empty, holds "<", and holds one of "</", "/>", "/ >": "a < b" is plain text,
    // "<b>x</b>" and "line<br/>" are markup.
    static bool isMarkup(const orv::base::CStringUtf8& text);
    static bool isMarkup(const QString& text);
    // The text elided on the right to `width` pixels of the font with the given Qt text flags;
    // an empty text comes back without touching the font.
    static orv::base::CStringUtf8 elidedText(const orv::base::CStringUtf8& text,
                                             const CFontDesc& font, std::int32_t width, int flags);

private:
    CFontDesc m_normalFont;
    CFontDesc m_altFont;
    CFontDesc m_hoverFont;
    bool m_upperCase = false;
    bool m_adjustFont = false;
    CTextOffset m_textOffset;
    CTextOffset m_altTextOffset;
};

} // namespace Poker::scl
