#include "controls/core/ihyperlink.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

CStringUtf8& fallbackLinkAddress()
{
    static CStringUtf8 address("https://www.velmarquist.com/");
    return address;
}

QString styledAnchor(const CStringUtf8& style, const QString& href, const QString& label)
{
    return QStringLiteral("<style type=text/css>a { %1 }</style><a href=\"%2\">%3</a>")
        .arg(toQString(style), href, label);
}

} // namespace

IHyperLinkEvents::~IHyperLinkEvents() = default;

bool IHyperLinkEvents::hyperLinkClicked(IHyperLink* /*sender*/)
{
    return false;
}

IHyperLink::IHyperLink(IHyperLinkEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr, "eventProcessor != nullptr", "ihyperlink", "IHyperLink");
}

IHyperLink::~IHyperLink() = default;

IHyperLinkEvents* IHyperLink::linkEventProcessor() const
{
    return static_cast<IHyperLinkEvents*>(linkStatic().eventProcessor());
}

CStringUtf8 IHyperLink::fallbackUrl()
{
    return fallbackLinkAddress();
}

void IHyperLink::setFallbackUrl(const CStringUtf8& url)
{
    fallbackLinkAddress() = url;
}

void IHyperLink::linkTextAndHref(const QString& markup, QString& text, QString& href)
{
    QTextDocument document;
    document.setHtml(markup);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor()) {
                href = fragment.charFormat().anchorHref();
                text = block.text();
                return;
            }
        }
    }
    text = markup;
    href.clear();
}

CStringUtf8 IHyperLink::url() const
{
    QString text;
    QString href;
    linkTextAndHref(toQString(linkStatic().shownText()), text, href);
    return fromQString(href);
}

CStringUtf8 IHyperLink::linkText() const
{
    QString text;
    QString href;
    linkTextAndHref(toQString(linkStatic().shownText()), text, href);
    return fromQString(text);
}

void IHyperLink::setUrl(const CStringUtf8& url)
{
    setLink(linkText(), url);
}

void IHyperLink::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text,
                        const CStringUtf8& url, const CFontDesc& font, const CFontDesc& hoverFont,
                        std::uint32_t /*flags*/, std::int32_t /*id*/)
{
    IControl& control = linkStatic().staticControl();
    IWindow& window = control.window();
    if (!window.isWindow()) {
        return;
    }
    window.setFont(font);
    window.setHoverFont(hoverFont);
    if (!text.isEmpty() || !url.isEmpty()) {
        setLink(text, url);
    }
    control.setPosition(position);
}

void IHyperLink::setLink(const CStringUtf8& text, const CStringUtf8& url)
{
    applyLink(text, url, false);
}

void IHyperLink::applyLink(const CStringUtf8& text, const CStringUtf8& url, bool plain)
{
    const IWindow& window = linkStatic().staticControl().window();
    const CStringUtf8 style = window.isWindow() ? window.styleSheet() : CStringUtf8();
    CStringUtf8 address = url;
    if (url.isEmpty()) {
        if (!plain) {
            QString ownText;
            QString ownHref;
            linkTextAndHref(toQString(text), ownText, ownHref);
            if (!ownHref.isEmpty()) {
                setLinkMarkup(fromQString(QStringLiteral("<style type=text/css>a { %1 }</style>%2")
                                              .arg(toQString(style), toQString(text))));
                return;
            }
        }
        address = text;
    }
    QUrl parsed(toQString(address), QUrl::TolerantMode);
    if (!parsed.isValid()) {
        parsed = QUrl(toQString(fallbackUrl()), QUrl::TolerantMode);
    }
    QString label = toQString(text.isEmpty() ? address : text).toHtmlEscaped();
    if (label.contains(QLatin1Char(' '))) {
        const bool trailing = label.endsWith(QLatin1Char(' '));
        label = label.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QStringLiteral("&nbsp;"));
        if (trailing) {
            label += QStringLiteral("&nbsp;");
        }
    }
    setLinkMarkup(fromQString(styledAnchor(style, parsed.toString(QUrl::FullyEncoded), label)));
}

void IHyperLink::activate()
{
    IHyperLinkEvents* receiver = linkEventProcessor();
    if (receiver != nullptr && receiver->hyperLinkClicked(this)) {
        return;
    }
    openInBrowser(url());
}

void IHyperLink::applyHoverState()
{
    IControl& control = linkStatic().staticControl();
    IWindow& window = control.window();
    if (!window.isWindow()) {
        return;
    }
    const bool hovered = (control.visualState() & visualHovered) != 0;
    window.applyFont(hovered ? window.hoverFont().qFont() : window.font().qFont());
    window.applyTextColor();
    setLink(linkText(), url());
}

} // namespace Poker::scl
