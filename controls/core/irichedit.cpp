#include "controls/core/irichedit.h"

#include "base/qt_text.h"
#include "controls/core/sclassert.h"

#include <QVector>

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;
using orv::base::fromQString;
using orv::base::toQString;

namespace {

std::u32string richEditCodePoints(const QString& text)
{
    const QVector<uint> ucs4 = text.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

// Removes every run that starts at `open` and ends after the next `close`; with `spared`, a
// run starting with it is kept and the scan resumes after its end. An opening without a
// closing after it stays, with the rest of the text.
QString removeRuns(const QString& text, const QString& open, const QString& close,
                   const QString& spared = QString())
{
    QString result;
    result.reserve(text.size());
    int from = 0;
    while (from < text.size()) {
        const int start = text.indexOf(open, from);
        if (start < 0) {
            break;
        }
        const int closing = text.indexOf(close, start + open.size());
        if (closing < 0) {
            break;
        }
        const int end = closing + close.size();
        result += text.midRef(from, start - from);
        if (!spared.isEmpty() && text.midRef(start).startsWith(spared)) {
            result += text.midRef(start, end - start);
        }
        from = end;
    }
    result += text.midRef(from);
    return result;
}

// One pass over the text, so that a decoded "&" never starts another entity: a typed "&lt;"
// (written "&amp;lt;") comes back as the four characters.
QString decodeRichEditEntities(const QString& text)
{
    static const struct
    {
        const char* entity;
        char character;
    } entities[] = {
        {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''},
    };
    QString result;
    result.reserve(text.size());
    int from = 0;
    while (from < text.size()) {
        const int amp = text.indexOf(QLatin1Char('&'), from);
        if (amp < 0) {
            break;
        }
        result += text.midRef(from, amp - from);
        from = amp + 1;
        result += QLatin1Char('&');
        for (const auto& entry : entities) {
            const QLatin1String entity(entry.entity);
            if (text.midRef(amp).startsWith(entity)) {
                result[result.size() - 1] = QLatin1Char(entry.character);
                from = amp + entity.size();
                break;
            }
        }
    }
    result += text.midRef(from);
    return result;
}

} // namespace

IRichEdit::IRichEdit(IRichEditEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr, "m_eventProcessor != nullptr", "irichedit",
               "IRichEdit");
}

IRichEdit::~IRichEdit()
{
    m_eventProcessor = nullptr;
}

IControl& IRichEdit::control()
{
    auto* ptr = dynamic_cast<IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "irichedit", "control");
    return *ptr;
}

const IControl& IRichEdit::control() const
{
    const auto* ptr = dynamic_cast<const IControl*>(this);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "irichedit", "control");
    return *ptr;
}

void IRichEdit::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& /*text*/,
                       const CFontDesc& font, std::uint32_t /*flags*/, int /*id*/)
{
    IControl& own = control();
    if (!own.window().isWindow()) {
        return;
    }
    own.window().setFont(font);
    setTextColor(font.color());
    own.setPosition(position);
}

void IRichEdit::addImage(const CStringUtf8& key, const CImage& image)
{
    const std::string name(key.view());
    const bool known = m_imageResources.count(name) != 0;
    m_imageResources[name] = image;
    if (known || key.isEmpty()) {
        return; // an empty key would match everywhere: stored, never searched
    }
    m_keyCodePoints.clear();
    for (const auto& entry : m_imageResources) {
        if (!entry.first.empty()) {
            const CStringUtf8 stored{std::string_view(entry.first)};
            m_keyCodePoints.emplace_back(richEditCodePoints(toQString(stored)), stored);
        }
    }
}

const CImage* IRichEdit::imageResource(const CStringUtf8& key) const
{
    const auto found = m_imageResources.find(std::string(key.view()));
    return found != m_imageResources.end() ? &found->second : nullptr;
}

void IRichEdit::nextAlternateBlock()
{
    m_alternateFirst = !m_alternateFirst;
}

void IRichEdit::onTextChanged()
{
    // The receiver may delete the control (a chat panel closed by its own input).
    const CLiveRef alive = control().window().liveRef();
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->onRichEditTextChanged(this);
    }
    if (alive) {
        checkTextColor();
    }
}

void IRichEdit::onContextMenuRequested(const CPoint& global, const CPoint& local)
{
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->onRichEditContextMenu(this, global, local);
    }
}

void IRichEdit::createWithBackground(IWindow* parent, const CPosition& position,
                                     const CStringUtf8& text, const CFontDesc& font,
                                     const CImage& background, std::uint32_t flags, int id)
{
    if (!background.isNull()) {
        m_images.loadImage(background, 1, 1);
    }
    create(parent, position, text, font, flags, id);
}

int IRichEdit::backgroundImageStates(std::uint32_t /*flags*/)
{
    return 1;
}

void IRichEdit::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    IWindow& window = control().window();
    if (window.isWindow()) {
        window.applyTextColor();
    }
}

void IRichEdit::setColor(int index, std::uint32_t color)
{
    if (index >= 0 && index < static_cast<int>(m_colorSet.size())) {
        m_colorSet[static_cast<std::size_t>(index)] = color;
    }
}

std::uint32_t IRichEdit::color(int index) const
{
    if (index >= 0 && index < static_cast<int>(m_colorSet.size())) {
        return m_colorSet[static_cast<std::size_t>(index)];
    }
    return 0;
}

void IRichEdit::appendWithImageKeys(const CStringUtf8& text)
{
    appendTextWithImages(text, imagePlacements(text));
}

void IRichEdit::onAnchorClicked(const CStringUtf8& link)
{
    const CLiveRef alive = control().window().liveRef();
    if (m_eventProcessor != nullptr && m_eventProcessor->onRichEditAnchorClicked(this, link)) {
        return;
    }
    if (alive) {
        openLinkExternally(link);
    }
}

std::vector<CImagePlacement> IRichEdit::imagePlacements(const CStringUtf8& text) const
{
    std::vector<CImagePlacement> placements;
    if (m_keyCodePoints.empty() || text.isEmpty()) {
        return placements;
    }
    std::u32string work = richEditCodePoints(toQString(text));
    for (const auto& [key, name] : m_keyCodePoints) {
        std::size_t at = work.find(key);
        while (at != std::u32string::npos) {
            placements.push_back(CImagePlacement{static_cast<std::int32_t>(at),
                                                 static_cast<std::int32_t>(key.size()), name});
            std::fill_n(work.begin() + static_cast<std::ptrdiff_t>(at), key.size(), U' ');
            at = work.find(key, at + key.size());
        }
    }
    // Found occurrences are blanked, so positions differ (except for keys made of blanks,
    // whose overlaps the split skips anyway).
    std::sort(
        placements.begin(), placements.end(),
        [](const CImagePlacement& a, const CImagePlacement& b) { return a.position < b.position; });
    return placements;
}

std::vector<CRichTextPiece>
IRichEdit::splitAtPlacements(const CStringUtf8& text,
                             const std::vector<CImagePlacement>& placements)
{
    std::vector<CRichTextPiece> pieces;
    const std::u32string points = richEditCodePoints(toQString(text));
    const auto total = static_cast<std::int64_t>(points.size());
    std::int64_t done = 0;
    const auto piece = [&points](std::int64_t from, std::int64_t to) {
        return QString::fromUcs4(points.data() + from, static_cast<int>(to - from));
    };
    for (const CImagePlacement& placement : placements) {
        if (placement.position < done || placement.position >= total || placement.length < 0 ||
            placement.key.isEmpty()) {
            continue;
        }
        if (placement.position > done) {
            pieces.push_back(CRichTextPiece{piece(done, placement.position), CStringUtf8()});
        }
        pieces.push_back(CRichTextPiece{QString(), placement.key});
        done = std::min<std::int64_t>(total, std::int64_t{placement.position} + placement.length);
    }
    if (done < total) {
        pieces.push_back(CRichTextPiece{piece(done, total), CStringUtf8()});
    }
    return pieces;
}

CStringUtf8 IRichEdit::extractTextWithImageKeys(const QString& html)
{
    QString text = html;
    const int body = text.indexOf(QLatin1String("<body"));
    if (body > 0) {
        text.remove(0, body);
    }
    const int bodyEnd = text.indexOf(QLatin1String("</body>"));
    if (bodyEnd >= 0) {
        text.truncate(bodyEnd);
    }
    text = removeRuns(text, QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<img"));
    text = removeRuns(text, QStringLiteral("<"), QStringLiteral("src=\""));
    text = removeRuns(text, QStringLiteral("\""), QStringLiteral(">"));
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('\n')) {
        --end;
    }
    int start = 0;
    while (start < end && text.at(start) == QLatin1Char('\n')) {
        ++start;
    }
    return fromQString(decodeRichEditEntities(text.mid(start, end - start)));
}

} // namespace Poker::scl
