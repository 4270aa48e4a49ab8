// The layout of a form's controls for a new size, the placement of the form's window, and the
// screen queries the skin loader and the dialog framework use.
#include "controls/core/icontrol.h"
#include "controls/core/iform.h"
#include "controls/core/sclresizerule.h"

#include <QGuiApplication>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QVariant>

#include <cmath>

namespace Poker::scl {

namespace {

// Frame margins assumed when the platform reports none yet (a window not shown).
constexpr std::int32_t kDefaultFrameWidth = 8;
constexpr std::int32_t kDefaultFrameHeight = 22;
// The edge code of a programmatic resize.
constexpr int kProgrammaticResizeEdge = 10;
// Top insets below this belong to the status bar area the window keeps anyway.
constexpr std::int32_t kStatusBarInset = 25;

struct CScreenData
{
    CSize sizeOverride;
    // [0] portrait, [1] landscape: left/top, right/bottom.
    CPoint insetsLeftTop[2];
    CPoint insetsRightBottom[2];
};

CScreenData& screenData()
{
    static CScreenData data;
    return data;
}

bool isPositive(const CSize& size)
{
    return size.width > 0 && size.height > 0;
}

std::int32_t roundHalfAway(double value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

QScreen* screenOf(IWindow* window)
{
    if (window != nullptr && window->isWindow()) {
        // A window placed for another screen than the one it is on yet ("ownerScreen").
        if (QObject* object = window->qObject()) {
            const QVariant owner = object->property("ownerScreen");
            if (auto* screen = qobject_cast<QScreen*>(owner.value<QObject*>())) {
                return screen;
            }
        }
        if (QScreen* screen = window->screen()) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

int landscapeOrientation(IWindow* window)
{
    auto* form = dynamic_cast<IForm*>(window);
    return form != nullptr ? form->orientation() : 0;
}

} // namespace

// --- layout -------------------------------------------------------------------------------------

bool IForm::isScaled() const
{
    return areaSize() != designSize();
}

void IForm::layoutControls(const CSize& oldSize, const CSize& newSize)
{
    const CSize design = designSize();
    if (!isPositive(oldSize) || !isPositive(design) || oldSize == newSize) {
        return;
    }
    if (!window().isWindow()) {
        return;
    }
    const CSize target(newSize.width - extraWidth(), newSize.height - extraHeight());
    for (IWindow* child : window().childWindows()) {
        if (auto* control = dynamic_cast<IControl*>(child)) {
            layoutControl(control, target);
        }
    }
}

void IForm::layoutControl(IControl* control, const CSize& target)
{
    const CSize design = designSize();
    if (control == nullptr || !isPositive(design)) {
        return;
    }
    const bool resizing = isResizing();
    // The largest area of the design aspect inside the target, centred in it.
    CSize kept = target;
    if (!resizing) {
        const double ratio = double(design.width) / double(design.height);
        kept.height = roundHalfAway(double(target.width) / ratio);
        if (kept.height > target.height) {
            kept.height = target.height;
            kept.width = roundHalfAway(ratio * double(target.height));
        }
    }
    const CResizeRule& rule = resizing ? control->altResizeRule() : control->resizeRule();
    CControlScaler scaler(design, kept, rule);
    CPosition placed = control->designPosition();
    scaler.scalePosition(placed);
    placed.x += (target.width - kept.width) / 2;
    placed.y += (target.height - kept.height) / 2;
    if (placed == control->position()) {
        return;
    }
    IWindow& window = control->window();
    window.setGeometry(placed);

    scaler.setRule(rule);
    const bool widthScaled = rule.wRule() == CResizeRule::kProportional;
    const bool heightScaled = rule.hRule() == CResizeRule::kProportional;
    if (widthScaled || heightScaled) {
        CTextOffset offset = window.altTextOffset();
        if (widthScaled) {
            offset.left = scaler.scaleX(offset.left);
            offset.right = scaler.scaleX(offset.right);
        }
        if (heightScaled) {
            offset.top = scaler.scaleY(offset.top);
            offset.bottom = scaler.scaleY(offset.bottom);
        }
        // A new offset reaches the Qt object at once (a style sheet): only when it changed.
        if (offset != window.textOffset()) {
            window.setTextOffset(offset);
        }
    }

    // The font, the alternative font and the hover font, each from its base size.
    const auto scaledFont = [&](CFontDesc font, bool& changed) {
        scaler.setRule(resizing ? font.altResizeRules() : font.resizeRules());
        changed = false;
        if (scaler.rule().hRule() == CResizeRule::kProportional) {
            const double size = scaler.scaleFontSize(font.basePointSize());
            if (size != font.pointSize()) {
                font.setPointSize(size);
                changed = true;
            }
        }
        return font;
    };
    bool changed = false;
    CFontDesc font = scaledFont(window.font(), changed);
    if (changed) {
        window.setFont(font);
    }
    font = scaledFont(window.altFont(), changed);
    if (changed) {
        window.setAltFont(font);
    }
    font = scaledFont(window.hoverFont(), changed);
    if (changed) {
        window.setHoverFont(font);
    }

    scaler.setRule(rule);
    control->layoutInnerParts(scaler, resizing);
}

// --- placement ----------------------------------------------------------------------------------

void IForm::moveToCenter()
{
    IWindow& own = window();
    if (!own.isWindow()) {
        return;
    }
    IWindow* parent = own.topLevelParent(true);
    const CPosition reference = parent != nullptr ? parent->windowRect() : availableGeometry(&own);
    const CPosition bounds = availableGeometry(parent != nullptr ? parent : &own);
    CPosition frame = own.windowRect();
    if (frame.isNull()) {
        return;
    }
    std::int32_t mw = 0;
    std::int32_t mh = 0;
    if (!(m_isPanel || isBorderless())) {
        const CPosition client = own.clientRect();
        mw = frame.width - client.width;
        mh = frame.height - client.height;
        if (mw < 1) {
            mw = kDefaultFrameWidth;
        }
        if (mh < 1) {
            mh = kDefaultFrameHeight;
        }
    }
    frame.x = reference.x + (reference.width - mw - frame.width) / 2;
    frame.y = reference.y + (reference.height - mh - frame.height) / 2;
    if (parent != nullptr) {
        placeWithin(frame, bounds, mw, mh);
    }
    own.setGeometry(frame);
}

void IForm::placeWithin(CPosition& rect, const CPosition& bounds, int frameWidth, int frameHeight)
{
    if (rect.width > bounds.width) {
        rect.x = bounds.left() + (bounds.width - frameWidth - rect.width) / 2;
    } else if (rect.left() < bounds.left()) {
        rect.x = bounds.left();
    } else if (rect.left() + rect.width > bounds.left() + bounds.width) {
        rect.x -= rect.left() + rect.width - (bounds.left() + bounds.width);
    }
    if (rect.height > bounds.height) {
        rect.y = bounds.top() + (bounds.height - frameHeight - rect.height) / 2;
    } else if (rect.top() < bounds.top()) {
        rect.y = bounds.top();
    } else if (rect.top() + rect.height > bounds.top() + bounds.height) {
        rect.y -= rect.top() + rect.height - (bounds.top() + bounds.height);
    }
}

void IForm::setFormGeometry(const CPosition& rect)
{
    const CPosition current = window().windowRect();
    if (rect == current) {
        return;
    }
    CPosition next = rect;
    beginResize(current);
    formResizing(current, next, kProgrammaticResizeEdge);
    window().setGeometry(next);
    endResize(next, next.width != current.width || next.height != current.height);
}

void IForm::setFormGeometry(int x, int y, int w, int h)
{
    setFormGeometry(CPosition(x, y, w, h, 0, 0));
}

void IForm::fitToAspect(CSize& size, const CSize& ratio) const
{
    size = fitToAspectAroundExtras(size, ratio);
}

void IForm::fitToDesignAspect(CSize& size) const
{
    fitToAspect(size, designSize());
}

// --- screens ------------------------------------------------------------------------------------

void IForm::setScreenSizeOverride(const CSize& size)
{
    screenData().sizeOverride = size;
}

void IForm::setScreenInsets(int orientation, const CPoint& leftTop, const CPoint& rightBottom)
{
    if (orientation != 1 && orientation != 2) {
        return;
    }
    screenData().insetsLeftTop[orientation - 1] = leftTop;
    screenData().insetsRightBottom[orientation - 1] = rightBottom;
}

CPosition IForm::availableGeometry(IWindow* window)
{
    QScreen* screen = screenOf(window);
    CPosition geometry = screen != nullptr ? CPosition(screen->availableGeometry()) : CPosition();
    const CSize& override = screenData().sizeOverride;
    if (isPositive(override)) {
        geometry.width = override.width;
        geometry.height = override.height;
        if (landscapeOrientation(window) == 2 && geometry.width < geometry.height) {
            std::swap(geometry.width, geometry.height);
        }
    }
    return geometry;
}

CSize IForm::screenSize(IWindow* window)
{
    CSize size = screenData().sizeOverride;
    if (!isPositive(size)) {
        QScreen* screen = screenOf(window);
        size = screen != nullptr ? CSize(screen->size().width(), screen->size().height()) : CSize();
    }
    if (landscapeOrientation(window) == 2 && size.height > size.width) {
        std::swap(size.width, size.height);
    }
    return size;
}

CSize IForm::availableSize(IWindow* window)
{
    const CPosition geometry = availableGeometry(window);
    return CSize(geometry.width, geometry.height);
}

std::pair<CPoint, CPoint> IForm::screenInsets() const
{
    const int orientation = this->orientation();
    if (!window().isWindow() || m_isPanel || (orientation != 1 && orientation != 2)) {
        return {};
    }
    CPoint leftTop = screenData().insetsLeftTop[orientation - 1];
    CPoint rightBottom = screenData().insetsRightBottom[orientation - 1];
    if (leftTop == CPoint() && rightBottom == CPoint()) {
        return {};
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    const Qt::ScreenOrientation shown =
        primary != nullptr ? primary->orientation() : Qt::PrimaryOrientation;
    if (shown == Qt::InvertedPortraitOrientation || shown == Qt::InvertedLandscapeOrientation) {
        if (orientation == 1) {
            std::swap(leftTop.y, rightBottom.y);
        } else {
            std::swap(leftTop.x, rightBottom.x);
        }
    }
    if (leftTop.y > 0 && leftTop.y < kStatusBarInset) {
        leftTop.y = 0;
    } else if (leftTop.y >= kStatusBarInset) {
        leftTop.y -= kStatusBarInset;
    }
    return {leftTop, rightBottom};
}

} // namespace Poker::scl
