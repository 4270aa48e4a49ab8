#pragma once
// A bitmap font: single characters mapped to the images that draw them. Statics given one
// render their text as one image of these pictures (prize amounts and similar figures).
//
// GUI thread only, like CImage.

#include "base/string_utf8.h"
#include "controls/core/sclimage.h"

#include <map>

namespace Poker::scl {

class CCharacterImages
{
public:
    CCharacterImages();
    ~CCharacterImages();

    // Stores a copy under the character (one UTF-8 sequence), replacing an earlier one.
    void setImage(const orv::base::CStringUtf8& character, const CImage& image);
    void clear();
    bool isEmpty() const { return m_images.empty(); }

    // The characters side by side without spacing, top edges aligned; characters without an
    // image are skipped. A null image when none of them has one.
    CImage renderText(const orv::base::CStringUtf8& text) const;

private:
    std::map<orv::base::CStringUtf8, CImage> m_images; // ordered by bytes
};

} // namespace Poker::scl
