#pragma once
// The Qt Widgets hyperlink: a rich-text label whose links react to the mouse but never open by
// themselves; activation goes through IHyperLink::activate. Its style sheet is the link style
// ("background-color: transparent;color: <colour>;" plus "text-decoration: none;" for a font
// without underline) in the hover font's colour while the pointer is over it.
//
// Threads: GUI thread only.

#include "controls/core/ihyperlink.h"
#include "controls/widgets/sclwidgetstatic.h"

namespace Poker::scl {

class CWidgetHyperLink : public CHyperLinkImpl<CWidgetStatic>
{
public:
    explicit CWidgetHyperLink(IHyperLinkEvents* eventProcessor);
    ~CWidgetHyperLink() override;

    using CHyperLinkImpl<CWidgetStatic>::create;
    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const orv::base::CStringUtf8& url, const CFontDesc& font,
                const CFontDesc& hoverFont, std::uint32_t flags, std::int32_t id) override;
    orv::base::CStringUtf8 textStyleSheet() const override;

protected:
    bool openInBrowser(const orv::base::CStringUtf8& url) override;
};

} // namespace Poker::scl
