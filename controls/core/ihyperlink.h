#pragma once
// A one-line link label built on a complete backend static: its text and address live in the
// static's rich text as one styled anchor ("<style type=text/css>a { style }</style><a
// href="address">text</a>"); it takes the hover font under the pointer, and when activated asks
// its receiver first and otherwise hands the address to the desktop, which opens only http,
// https and mailto addresses (anything else is refused and logged).
//
// CHyperLinkImpl<TStatic> joins the interface to a backend static (CWidgetStatic, later the
// Qt Quick one); the receiver lives in the static's events receiver.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/istatic.h"

#include <cstdint>

class QString;

namespace Poker::scl {

class IHyperLink;

class IHyperLinkEvents : public IStaticEvents
{
public:
    ~IHyperLinkEvents() override;
    // True when the receiver handled the click; otherwise the address goes to the desktop.
    virtual bool hyperLinkClicked(IHyperLink* sender);
};

class IHyperLink
{
public:
    // Kind 0: CWidgetHyperLink; kind 1: nullptr until the Qt Quick backend exists; others:
    // nullptr. Defined in the widgets library (controls/widgets/sclwidgethyperlink.cpp).
    static IHyperLink* createInstance(int kind, IHyperLinkEvents* eventProcessor);

    // A null receiver is misuse ("eventProcessor != nullptr").
    explicit IHyperLink(IHyperLinkEvents* eventProcessor);
    IHyperLink(const IHyperLink&) = delete;
    IHyperLink& operator=(const IHyperLink&) = delete;
    virtual ~IHyperLink();

    // The anchor's address in the current markup; empty without an anchor.
    virtual orv::base::CStringUtf8 url() const;
    // Keeps the link text.
    virtual void setUrl(const orv::base::CStringUtf8& url);
    // The common part the backend runs after building its label: fonts, link, position.
    virtual void create(IWindow* parent, const CPosition& position,
                        const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& url,
                        const CFontDesc& font, const CFontDesc& hoverFont, std::uint32_t flags,
                        std::int32_t id);
    // An empty url with a text that already holds an anchor keeps the text's markup; otherwise
    // the (escaped) text links to url, or to the text itself when url is empty. An address that
    // does not parse becomes the fallback address.
    virtual void setLink(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& url);
    // The receiver first; unhandled addresses go to the desktop (http, https, mailto only).
    virtual void activate();
    // Outside data as the link text: always escaped, never read as markup.
    virtual void setPlainText(const orv::base::CStringUtf8& text) = 0;

    // The static half of the link.
    virtual IStatic& linkStatic() = 0;
    virtual const IStatic& linkStatic() const = 0;

    // The link text of the current markup (non-breaking spaces read back as U+00A0).
    orv::base::CStringUtf8 linkText() const;
    // Picks the hover font while the pointer is over the link, else the normal one, and
    // rebuilds the anchor in its colour.
    void applyHoverState();
    IHyperLinkEvents* linkEventProcessor() const;

    // The first anchor of a rich text: its address and the text of its block; without one the
    // text is the markup itself and the address is empty.
    static void linkTextAndHref(const QString& markup, QString& text, QString& href);
    // Where a link whose address does not parse goes (a setting).
    static orv::base::CStringUtf8 fallbackUrl();
    static void setFallbackUrl(const orv::base::CStringUtf8& url);

protected:
    // The static's own text setter and the desktop call, which only the template and the
    // backend can reach.
    virtual void setLinkMarkup(const orv::base::CStringUtf8& markup) = 0;
    virtual bool openInBrowser(const orv::base::CStringUtf8& url) = 0;
    void applyLink(const orv::base::CStringUtf8& text, const orv::base::CStringUtf8& url,
                   bool plain);
};

template <class TStatic> class CHyperLinkImpl : public IHyperLink, public TStatic
{
public:
    explicit CHyperLinkImpl(IHyperLinkEvents* eventProcessor)
        : IHyperLink(eventProcessor), TStatic(nullptr)
    {
        TStatic::setEventProcessor(eventProcessor);
    }
    ~CHyperLinkImpl() override = default;

    IStatic& linkStatic() override { return *this; }
    const IStatic& linkStatic() const override { return *this; }

    void getText(orv::base::CStringUtf8& out) const override { out = linkText(); }
    // Keeps the address.
    void setText(const orv::base::CStringUtf8& text) override { setLink(text, url()); }
    void setPlainText(const orv::base::CStringUtf8& text) override { applyLink(text, url(), true); }
    // The larger of the text measured with the normal and with the hover font.
    bool getControlSize(CSize& size) override
    {
        const CPosition& position = TStatic::position();
        const std::int32_t maxWidth = position.hasWidth ? position.width : 0;
        const orv::base::CStringUtf8 text = linkText();
        const CSize normal = TStatic::textSize(text, maxWidth, &TStatic::font());
        const CSize hover = TStatic::textSize(text, maxWidth, &TStatic::hoverFont());
        size = CSize(normal.width > hover.width ? normal.width : hover.width,
                     normal.height > hover.height ? normal.height : hover.height);
        return true;
    }
    CSavedParams saveParams(std::uint32_t newStyleFlags) override
    {
        const orv::base::CStringUtf8 address =
            TStatic::isWindow() ? url() : orv::base::CStringUtf8();
        CSavedParams saved = TStatic::saveParams(newStyleFlags);
        saved.emplace_front(address);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override
    {
        const orv::base::CStringUtf8 address =
            savedParams.empty()
                ? orv::base::CStringUtf8()
                : IControl::takeFrontSavedParam<orv::base::CStringUtf8>(savedParams);
        TStatic::postCreateControlAndRestoreParams(object, id, savedParams);
        if (!address.isEmpty()) {
            setUrl(address);
        }
    }
    // A link is created only through IHyperLink::create.
    void create(IWindow* /*parent*/, const CPosition& /*position*/,
                const orv::base::CStringUtf8& /*text*/, const CFontDesc& /*font*/,
                std::uint32_t /*flags*/, std::int32_t /*id*/) override
    {}
    using IHyperLink::create;

protected:
    void setLinkMarkup(const orv::base::CStringUtf8& markup) override { TStatic::setText(markup); }
};

} // namespace Poker::scl
