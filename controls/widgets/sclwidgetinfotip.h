#pragma once
// The Qt Widgets info tip: a label drawn as a tool-tip panel over a 2-pixel drop shadow, its
// text in the application's tool-tip text colour, inside margins of 5, 3, 9 and 7 pixels.
//
// Threads: GUI thread only.

#include "controls/core/iinfotip.h"
#include "controls/widgets/sclwidgetstatic.h"

namespace Poker::scl {

class CWidgetInfoTip : public CInfoTipImpl<CWidgetStatic>
{
public:
    CWidgetInfoTip();
    ~CWidgetInfoTip() override;

    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, std::uint32_t flags, std::int32_t id) override;
};

} // namespace Poker::scl
