#pragma once
// The Qt Widgets static: a QtCustomLabel that paints the static's picture cell and its text
// itself (through the control text painter), plays animated cells as movies, shows the tool
// tips of information markers at once, and reports presses and activated links. The
// hyperlink, the info tip and the noisy text are statics too (their own classes).
//
// The label's own text serves its size hint and its link handling; what is seen is painted.
//
// Threads: GUI thread only.

#include "controls/core/istatic.h"
#include "controls/widgets/sclwidgetcontrol.h"

class QLabel;
class QString;

namespace Poker::scl {

class CWidgetStatic : public CStaticImpl<CWidgetControl>
{
public:
    explicit CWidgetStatic(CCharacterImages* characters = nullptr);
    ~CWidgetStatic() override;

    bool isInfo() const override { return m_info; }
    void setInfo(bool info) override { m_info = info; }
    bool isRichText() const override;
    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, std::uint32_t flags, std::int32_t id) override;
    // The cell, then the movie of an animated cell started (kept when it already plays it).
    void showImage(int column, int row) override;
    bool wordWrap() const override;
    void setWordWrap(bool wrap) override;
    // Puts the shown text into the label (elided unless it wraps, is rich or adjusts its
    // font) and repaints; a static drawn with character images keeps the label empty.
    void refreshText(const orv::base::CStringUtf8& text) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    QLabel* label() const;
    // The text as painted now: empty with character images; elided like the label's.
    QString paintedText() const;

private:
    bool m_info = false;
};

} // namespace Poker::scl
