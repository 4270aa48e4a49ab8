#pragma once
// The Qt Widgets noisy text: a painted text shown as the static's picture and speckled with
// dots in shades of the font's colour. The dots come from a generator of its own (never the
// process-wide C library one), freshly seeded at each render unless a seed was fixed.
//
// Threads: GUI thread only.

#include "controls/core/inoisygraphicstext.h"
#include "controls/widgets/sclwidgetstatic.h"

#include <QtGlobal>

#include <optional>

namespace Poker::scl {

class CWidgetNoisyGraphicsText : public CNoisyGraphicsTextImpl<CWidgetStatic>
{
public:
    CWidgetNoisyGraphicsText();
    ~CWidgetNoisyGraphicsText() override;

    // ceil(width / 3) x ceil(height / 2) opaque dots at random places, each in the normal
    // font's colour with red, green and blue scaled by a random 160..254 / 255.
    void addNoise(CImage& image) override;

    // Every following addNoise starts from this seed (tests); nullopt: a fresh seed each time.
    void setNoiseSeed(std::optional<quint32> seed) { m_seed = seed; }

private:
    std::optional<quint32> m_seed;
};

} // namespace Poker::scl
