#include "controls/widgets/sclwidgetnoisytext.h"

#include "controls/core/sclfont.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRandomGenerator>

namespace Poker::scl {

INoisyGraphicsText* INoisyGraphicsText::createInstance(int kind)
{
    // Widgets only: there is no Qt Quick noisy text.
    if (kind != uiKindWidgets) {
        return nullptr;
    }
    return new CWidgetNoisyGraphicsText;
}

CWidgetNoisyGraphicsText::CWidgetNoisyGraphicsText() = default;

CWidgetNoisyGraphicsText::~CWidgetNoisyGraphicsText() = default;

void CWidgetNoisyGraphicsText::addNoise(CImage& image)
{
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0) {
        return;
    }
    QRandomGenerator generator(m_seed ? *m_seed : QRandomGenerator::global()->generate());
    const std::uint32_t colour = CGraphicsText::font().color();
    const auto red = static_cast<int>(colour & 0xFF);
    const auto green = static_cast<int>((colour >> 8) & 0xFF);
    const auto blue = static_cast<int>((colour >> 16) & 0xFF);
    QPainter painter(&image.pixmap());
    for (int x = 0; x < width; x += 3) {
        for (int y = 0; y < height; y += 2) {
            const QPoint point(static_cast<int>(generator.bounded(width)),
                               static_cast<int>(generator.bounded(height)));
            const int factor = static_cast<int>(generator.bounded(95)) + 160;
            painter.setPen(
                QColor(red * factor / 255, green * factor / 255, blue * factor / 255, 255));
            painter.drawPoints(&point, 1);
        }
    }
}

} // namespace Poker::scl
