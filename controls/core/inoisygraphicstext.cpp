#include "controls/core/inoisygraphicstext.h"

#include "controls/core/istatic.h"

namespace Poker::scl {

INoisyGraphicsText::INoisyGraphicsText() = default;

INoisyGraphicsText::~INoisyGraphicsText() = default;

void INoisyGraphicsText::render()
{
    IStatic& shown = noisyStatic();
    shown.images().clear();
    CImage image = m_background;
    if (image.isNull()) {
        const IWindow& window = shown.staticControl().window();
        const CPosition client = window.isWindow() ? window.clientRect() : CPosition();
        if (client.width <= 0 || client.height <= 0) {
            // Nothing to draw into: a window that does not exist has no client area.
            return;
        }
        image = CImage(client.width, client.height);
    }
    // The text is laid out over the whole picture with the item's anchors.
    CGraphicsText painted(*this);
    CPosition whole(0, 0, image.width(), image.height(), position().hAnchor, position().vAnchor);
    whole.moveLeft(0);
    whole.moveTop(0);
    whole.hasWidth = true;
    whole.hasHeight = true;
    painted.setPosition(whole);
    painted.drawInto(image);
    shown.images().loadImage(image, 1, 1);
    shown.showImage(0, 0);
    if (m_addNoise) {
        addNoise(image);
        shown.images().loadImage(image, 1, 1);
        shown.showImage(0, 0);
    }
}

} // namespace Poker::scl
