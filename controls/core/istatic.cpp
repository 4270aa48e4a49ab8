#include "controls/core/istatic.h"

#include "config/config_helpers.h"
#include "controls/core/sclassert.h"
#include "controls/core/sclcharacterimages.h"
#include "controls/core/sclfont.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Poker::scl {

using orv::base::CStringUtf8;
using Poker::common::roundToInt;

IStaticEvents::~IStaticEvents() = default;

void IStaticEvents::staticClicked(IStatic* /*sender*/) {}

bool IStaticEvents::linkActivated(IStatic* /*sender*/, const CStringUtf8& /*url*/)
{
    return false;
}

bool IStaticEvents::toolTipRequested(IStatic* /*sender*/, const CPoint& /*position*/,
                                     CStringUtf8& text)
{
    return !text.isEmpty();
}

IStatic::IStatic(CCharacterImages* characters) : m_characterImages(characters) {}

IStatic::~IStatic() = default;

bool IStatic::isRichText() const
{
    return !m_plainText && CControlText::isMarkup(m_text);
}

void IStatic::create(IWindow* /*parent*/, const CPosition& position, const CStringUtf8& text,
                     const CFontDesc& font, std::uint32_t /*flags*/, std::int32_t /*id*/)
{
    IControl& control = staticControl();
    IWindow& window = control.window();
    if (!window.isWindow()) {
        return;
    }
    if (!text.isEmpty()) {
        setText(text);
    } else if (m_characterImages != nullptr) {
        applyStaticText(m_text, m_plainText);
    }
    if (!m_images.isEmpty()) {
        showImage(m_imageColumn, m_imageRow);
    }
    window.setFont(font);
    control.setPosition(position);
}

void IStatic::showImage(int column, int row)
{
    m_imageColumn = column;
    m_imageRow = row;
    IControl& control = staticControl();
    IWindow& window = control.window();
    if (!m_images.isEmpty()) {
        control.updatePosition();
        if (window.isWindow()) {
            window.syncView();
        }
    } else if (window.isWindow()) {
        window.refreshText(m_text);
    }
}

void IStatic::setPlainText(const CStringUtf8& text)
{
    applyStaticText(text, true);
}

void IStatic::applyStaticText(const CStringUtf8& text, bool plain, bool force)
{
    IControl& control = staticControl();
    IWindow& window = control.window();
    const CStringUtf8 shown = window.displayText(text);
    if (force || shown != m_text || plain != m_plainText || m_characterImages != nullptr) {
        m_text = shown;
        m_plainText = plain;
        if (m_characterImages != nullptr) {
            const CImage rendered = m_characterImages->renderText(m_text);
            m_images.clear();
            if (!rendered.isNull()) {
                m_images.loadImage(rendered, 1, 1);
            }
        }
        if (window.isWindow()) {
            setWordWrap(m_text.find(std::uint32_t('\n')) != m_text.end());
            window.refreshText(m_text);
        }
    }
    if (!window.isWindow()) {
        return;
    }
    const CPosition before = window.windowRect();
    control.updatePosition();
    const CPosition after = window.windowRect();
    if (after.width < before.width || after.height < before.height) {
        // The parent paints the strip the control no longer covers.
        if (IWindow* parent = window.parent(false)) {
            parent->invalidate();
        }
    }
}

CSize IStatic::staticNaturalSize() const
{
    const IControl& control = staticControl();
    if (m_images.isEmpty()) {
        const CPosition& position = control.position();
        return control.window().textSize(m_text, position.hasWidth ? position.width : 0);
    }
    CSize size(m_images.cellWidth(), m_images.cellHeight());
    if (control.isScaledByForm()) {
        const CControlScaler scaler = control.controlScaler();
        size = CSize(scaler.scaleX(size.width), scaler.scaleY(size.height));
    }
    return size;
}

void IStatic::keepInsideParent()
{
    IControl& control = staticControl();
    IWindow& window = control.window();
    IWindow* parent = window.isWindow() ? window.parent(false) : nullptr;
    if (parent == nullptr || !parent->isWindow()) {
        return;
    }
    const CPosition r = parent->clientRect();
    // The position is adjusted in place: the auto-size step reads it back.
    CPosition& p = const_cast<CPosition&>(control.position());
    const std::int32_t left = p.left();
    const std::int32_t top = p.top();
    if (p.hAnchor != 0 && left < r.x && r.x < left + p.width) {
        p.width += (left - r.x) * (p.hAnchor == 1 ? 2 : 1);
    }
    if (p.vAnchor != 0 && top < r.y && r.y < top + p.height) {
        p.height += (top - r.y) * (p.vAnchor == 1 ? 2 : 1);
    }
    const std::int32_t rightEdge = r.x + r.width;
    if (!p.hasWidth && p.hAnchor != 2 && left < rightEdge && left + p.width > rightEdge) {
        const std::int32_t overhang = left + p.width - rightEdge;
        p.width -= p.hAnchor == 1 ? overhang * 2 + 1 : overhang;
    }
    const std::int32_t bottomEdge = r.y + r.height;
    if (!p.hasHeight && p.vAnchor != 2 && top < bottomEdge && top + p.height > bottomEdge) {
        const std::int32_t overhang = top + p.height - bottomEdge;
        p.height -= p.vAnchor == 1 ? overhang * 2 + 1 : overhang;
    }
    p.width = std::max(p.width, 0);
    p.height = std::max(p.height, 0);
}

void fitMatrixToPosition(CImageMatrix& matrix, const CPosition& position)
{
    if (matrix.isEmpty() || !matrix.sourceImage().isSvg()) {
        return;
    }
    const bool widthDiffers = position.hasWidth && matrix.cellWidth() != position.width;
    const bool heightDiffers = position.hasHeight && matrix.cellHeight() != position.height;
    if ((!widthDiffers && !heightDiffers) || position.width <= 0 || position.height <= 0) {
        return;
    }
    const int cellWidth = position.hasWidth ? position.width : matrix.cellWidth();
    const int cellHeight = position.hasHeight ? position.height : matrix.cellHeight();
    const int cols = matrix.cols();
    const int rows = matrix.rows();
    CImage rendered;
    matrix.sourceImage().scaled(cellWidth * cols, cellHeight * rows, rendered);
    if (!rendered.isNull()) {
        matrix.loadImage(rendered, static_cast<unsigned>(cols), static_cast<unsigned>(rows));
    }
}

void IStatic::fitImagesToPosition()
{
    fitMatrixToPosition(m_images, staticControl().position());
}

void IStatic::showEnabledRow(bool enabled)
{
    const IControl& control = staticControl();
    if (m_images.rows() <= 1 || (control.styleFlags() & styleHasDisabledImage) == 0) {
        return;
    }
    const int disabledRow = (control.styleFlags() & styleHasHotImage) != 0 ? 2 : 1;
    showImage(m_imageColumn, enabled ? 0 : disabledRow);
}

void IStatic::setCharacterImages(CCharacterImages* characters)
{
    if (characters == m_characterImages) {
        return;
    }
    IWindow& window = staticControl().window();
    m_characterImages = characters;
    if (window.isWindow()) {
        if (characters == nullptr) {
            m_images.clear();
        }
        applyStaticText(m_text, m_plainText, true);
    }
}

void IStatic::createWithImage(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                              const CFontDesc& font, const CImage& image, std::uint32_t flags,
                              std::int32_t id)
{
    if (!image.isNull()) {
        m_images.loadImage(image, 1, 1);
    }
    create(parent, position, text, font, flags, id);
}

void IStatic::setKeepAspectRatio(bool keep)
{
    m_keepAspectRatio = keep;
    if (keep) {
        m_keepAspectRatioByExpanding = false;
    }
    IWindow& window = staticControl().window();
    if (window.isWindow()) {
        window.invalidate();
    }
}

void IStatic::setKeepAspectRatioByExpanding(bool keep)
{
    m_keepAspectRatioByExpanding = keep;
    if (keep) {
        m_keepAspectRatio = false;
    }
    IWindow& window = staticControl().window();
    if (window.isWindow()) {
        window.invalidate();
    }
}

bool IStatic::hasShownCell() const
{
    return !m_images.isEmpty() && m_imageColumn >= 0 && m_imageRow >= 0 &&
           m_imageColumn < m_images.cols() && m_imageRow < m_images.rows();
}

CPosition IStatic::imageRect() const
{
    const IControl& control = staticControl();
    const IWindow& window = control.window();
    CPosition r = window.isWindow()
                      ? window.clientRect()
                      : CPosition(0, 0, control.position().width, control.position().height);
    if (!hasShownCell()) {
        return r;
    }
    const CImage& cell = m_images.imageAt(m_imageColumn, m_imageRow);
    const int w = cell.width();
    const int h = cell.height();
    if (w <= 0 || h <= 0 || r.width <= 0 || r.height <= 0 || (r.width == w && r.height == h)) {
        return r;
    }
    const double ratio = static_cast<double>(w) / h;
    if (m_keepAspectRatio) {
        const int d = roundToInt(r.height * ratio);
        if (r.width < d) {
            const int newHeight = roundToInt(r.width / ratio);
            r.y += (r.height - newHeight) / 2;
            r.height = newHeight;
        } else {
            r.x += (r.width - d) / 2;
            r.width = d;
        }
    } else if (m_keepAspectRatioByExpanding) {
        // The picture covers the control; the part outside it is cropped when painted.
        const int d = roundToInt(r.height * ratio);
        if (r.width > d) {
            const int newHeight = roundToInt(r.width / ratio);
            r.y -= (newHeight - r.height) / 2;
            r.height = newHeight;
        } else {
            r.x -= (d - r.width) / 2;
            r.width = d;
        }
    }
    return r;
}

CPosition IStatic::imageRectInParent() const
{
    const IControl& control = staticControl();
    CPosition r = imageRect();
    r.x += control.position().left();
    r.y += control.position().top();
    return r;
}

void IStatic::notifyClicked()
{
    if (m_eventProcessor != nullptr) {
        m_eventProcessor->staticClicked(this);
    }
}

CStringUtf8 IStatic::escapeAmpersands(const CStringUtf8& text)
{
    const std::string_view bytes = text.view();
    std::string out;
    out.reserve(bytes.size() + 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (bytes[i] == '&') {
            const bool before = i > 0 && bytes[i - 1] == '&';
            const bool after = i + 1 < bytes.size() && bytes[i + 1] == '&';
            if (!before && !after) {
                out += '&';
            }
        }
    }
    return CStringUtf8(std::string_view(out));
}

CStringUtf8 IStatic::stripFirstAmpersand(const CStringUtf8& text)
{
    std::string bytes(text.view());
    const std::size_t at = bytes.find('&');
    if (at != std::string::npos) {
        bytes.erase(at, 1);
    }
    return CStringUtf8(std::string_view(bytes));
}

IStatic* IStatic::fromWindow(IWindow* window)
{
    auto* found = dynamic_cast<IStatic*>(window);
    SCL_ASSERT(window == nullptr || found != nullptr, "obj == nullptr || ptr != nullptr", "istatic",
               "fromWindow");
    return found;
}

} // namespace Poker::scl
