#include "controls/widgets/sclwidgetinfotip.h"

#include "controls/core/sclfont.h"

#include <QLabel>
#include <QPalette>
#include <QToolTip>

namespace Poker::scl {

IInfoTip* IInfoTip::createInstance(int kind)
{
    if (kind == uiKindQuick) {
        // The Qt Quick backend fills this in when it exists.
        return nullptr;
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetInfoTip;
}

CWidgetInfoTip::CWidgetInfoTip() = default;

CWidgetInfoTip::~CWidgetInfoTip() = default;

void CWidgetInfoTip::create(IWindow* parent, const CPosition& position,
                            const orv::base::CStringUtf8& text, const CFontDesc& font,
                            std::uint32_t flags, std::int32_t id)
{
    CFontDesc tipFont = font;
    const QColor colour = QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText);
    tipFont.setColor(static_cast<std::uint32_t>(colour.red()) |
                     (static_cast<std::uint32_t>(colour.green()) << 8) |
                     (static_cast<std::uint32_t>(colour.blue()) << 16) |
                     (static_cast<std::uint32_t>(colour.alpha()) << 24));
    CWidgetStatic::create(parent, position, text, tipFont, flags, id);
    if (!isWindow()) {
        return;
    }
    finishTipCreation();
    label()->setContentsMargins(5, 3, 9, 7);
}

} // namespace Poker::scl
