#include "controls/core/sclcharacterimages.h"

#include <algorithm>

namespace Poker::scl {

CCharacterImages::CCharacterImages() = default;

CCharacterImages::~CCharacterImages() = default;

void CCharacterImages::setImage(const orv::base::CStringUtf8& character, const CImage& image)
{
    m_images[character] = image;
}

void CCharacterImages::clear()
{
    m_images.clear();
}

CImage CCharacterImages::renderText(const orv::base::CStringUtf8& text) const
{
    CImage result;
    const char* const end = text.c_str() + text.length();
    for (auto it = text.begin(); it != text.end();) {
        const char* start = it.ptr();
        ++it;
        const char* stop = std::min(it.ptr(), end);
        const auto found = m_images.find(orv::base::CStringUtf8(start, stop));
        if (found == m_images.end() || found->second.isNull()) {
            continue;
        }
        const CImage& glyph = found->second;
        const int x = result.width();
        // Widen first (the pixels drawn so far move onto the wider canvas), then draw.
        result.drawOnCanvas(0, x + glyph.width(), 0, std::max(result.height(), glyph.height()),
                            result);
        glyph.copyRect(glyph.rect(), result, CPoint(x, 0));
    }
    return result;
}

} // namespace Poker::scl
