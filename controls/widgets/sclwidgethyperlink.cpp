#include "controls/widgets/sclwidgethyperlink.h"

#include "config/desktop/desktop_services.h"
#include "controls/core/sclcsscolor.h"
#include "controls/widgets/qtcustomlabel.h"

namespace Poker::scl {

using orv::base::CStringUtf8;

IHyperLink* IHyperLink::createInstance(int kind, IHyperLinkEvents* eventProcessor)
{
    if (kind == uiKindQuick) {
        // The Qt Quick backend fills this in when it exists.
        return nullptr;
    }
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetHyperLink(eventProcessor);
}

CWidgetHyperLink::CWidgetHyperLink(IHyperLinkEvents* eventProcessor)
    : CHyperLinkImpl(eventProcessor)
{}

CWidgetHyperLink::~CWidgetHyperLink() = default;

void CWidgetHyperLink::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                              const CStringUtf8& url, const CFontDesc& font,
                              const CFontDesc& hoverFont, std::uint32_t flags, std::int32_t id)
{
    const std::uint32_t linkFlags = flags + 4;
    CSavedParams saved = saveParams(linkFlags);
    QWidget* parentWidget = nullptr;
    if (parent != nullptr && parent->isWindow() && parent->qObject()->isWidgetType()) {
        parentWidget = static_cast<QWidget*>(parent->qObject());
    }
    auto* newLabel = new QtCustomLabel(parentWidget);
    postCreateControlAndRestoreParams(newLabel, id, saved);
    if (!isWindow()) {
        return;
    }
    newLabel->setAlignment(
        static_cast<Qt::Alignment>(IControl::alignmentFlags(position.hAnchor, position.vAnchor)));
    newLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    newLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    newLabel->setTextFormat(Qt::RichText);
    newLabel->setOpenExternalLinks(false);
    IHyperLink::create(parent, position, text, url, font, hoverFont, linkFlags, id);
}

CStringUtf8 CWidgetHyperLink::textStyleSheet() const
{
    const bool hovered = isWindow() && (visualState() & visualHovered) != 0;
    const CFontDesc& inEffect = hovered ? hoverFont() : font();
    CStringUtf8 style("background-color: transparent;color: ");
    style += cssColor(inEffect.color(), true);
    style += ";";
    if (!inEffect.isUnderline()) {
        style += "text-decoration: none;";
    }
    return style;
}

bool CWidgetHyperLink::openInBrowser(const CStringUtf8& url)
{
    // Only http, https and mailto reach the desktop; anything else is refused and logged.
    return Poker::common::openUrlInBrowser(url);
}

} // namespace Poker::scl
