#pragma once
// The coordinates of the control library: a point, a size, and the anchored rectangle that
// places every control, form, picture crop and sub-image.
//
// A CPosition stores one reference point, a size and per axis an anchor code saying whether
// the point is the near edge (0), the centre (1) or the far edge (any other value, 2 in use;
// exclusive) of the rectangle. Edges and centres are computed on demand, so a control pinned
// by its centre or its right edge keeps that pin when its size changes. Half sizes round half
// away from zero: an odd width puts its extra pixel left of (above) the centre.
//
// hasWidth/hasHeight say that the skin gave the size explicitly (otherwise it comes from the
// control's picture or text). Every constructor and every operation that returns a new
// rectangle clears them, and equality ignores them.
//
// Plain values: nothing allocates. Any thread.

#include <cstdint>

class QRect;

namespace Poker::scl {

struct CPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(std::int32_t px, std::int32_t py) : x(px), y(py) {}

    friend constexpr bool operator==(const CPoint& a, const CPoint& b)
    {
        return a.x == b.x && a.y == b.y;
    }
    friend constexpr bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
};

struct CSize
{
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr CSize() = default;
    constexpr CSize(std::int32_t w, std::int32_t h) : width(w), height(h) {}

    friend constexpr bool operator==(const CSize& a, const CSize& b)
    {
        return a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
};

class CPosition : public CPoint, public CSize
{
public:
    std::int32_t hAnchor = 0;
    std::int32_t vAnchor = 0;
    bool hasWidth = false;
    bool hasHeight = false;

    constexpr CPosition() = default;
    constexpr CPosition(const CPoint& point, const CSize& size, std::int32_t h, std::int32_t v)
        : CPoint(point), CSize(size), hAnchor(h), vAnchor(v)
    {}
    constexpr CPosition(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h,
                        std::int32_t hA = 0, std::int32_t vA = 0)
        : CPoint(px, py), CSize(w, h), hAnchor(hA), vAnchor(vA)
    {}
    // x and y are the rectangle's top-left whatever the anchors say; the anchors are stored
    // as given, so with anchor 1 the rectangle is then read as centred on r's top-left.
    explicit CPosition(const QRect& r, std::int32_t h = 0, std::int32_t v = 0);

    std::int32_t left() const;
    std::int32_t centerX() const;
    std::int32_t right() const; // exclusive
    std::int32_t top() const;
    std::int32_t centerY() const;
    std::int32_t bottom() const; // exclusive

    CPoint topLeft() const { return {left(), top()}; }
    CPoint topCenter() const { return {centerX(), top()}; }
    CPoint topRight() const { return {right(), top()}; }
    CPoint leftCenter() const { return {left(), centerY()}; }
    CPoint center() const { return {centerX(), centerY()}; }
    CPoint rightCenter() const { return {right(), centerY()}; }
    CPoint bottomLeft() const { return {left(), bottom()}; }
    CPoint bottomCenter() const { return {centerX(), bottom()}; }
    CPoint bottomRight() const { return {right(), bottom()}; }

    // Each moves x (or y) so that the named edge takes the value; size and anchors stay.
    void moveLeft(std::int32_t v);
    void moveCenterX(std::int32_t v);
    void moveRight(std::int32_t v);
    void moveTop(std::int32_t v);
    void moveCenterY(std::int32_t v);
    void moveBottom(std::int32_t v);

    CSize& size() { return *this; }
    const CSize& size() const { return *this; }
    CPoint& point() { return *this; }
    const CPoint& point() const { return *this; }

    // x, y, width and height all 0 (anchors and flags not looked at).
    bool isNull() const { return x == 0 && y == 0 && width == 0 && height == 0; }
    bool contains(const CPoint& p) const;
    // A null rectangle gives the other one unchanged (anchors and flags included); otherwise
    // the bounding rectangle with anchors 0.
    CPosition united(const CPosition& other) const;
    // As QRect intersects; anchors 0, an empty intersection (0, 0, 0, 0).
    CPosition intersected(const CPosition& other) const;
    QRect toQRect() const;
    // Each of x, y, width, height times factor, rounded half away from zero or truncated.
    CPosition scaled(double factor, bool roundToNearest) const;

    friend bool operator==(const CPosition& a, const CPosition& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
               a.hAnchor == b.hAnchor && a.vAnchor == b.vAnchor;
    }
    friend bool operator!=(const CPosition& a, const CPosition& b) { return !(a == b); }
};

} // namespace Poker::scl
