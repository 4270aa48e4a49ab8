#include "controls/core/sclgeometry.h"

#include "config/config_helpers.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace Poker::scl {

namespace {

std::int32_t halfOf(std::int32_t extent)
{
    return Poker::common::roundToInt(extent * 0.5);
}

// The near edge of an axis from its reference value, extent and anchor code.
std::int32_t nearEdge(std::int32_t at, std::int32_t extent, std::int32_t anchor)
{
    if (anchor == 0) {
        return at;
    }
    if (anchor == 1) {
        return at - halfOf(extent);
    }
    return at - extent;
}

// The reference value that puts the near edge at `edge`.
std::int32_t referenceForNearEdge(std::int32_t edge, std::int32_t extent, std::int32_t anchor)
{
    if (anchor == 0) {
        return edge;
    }
    if (anchor == 1) {
        return edge + halfOf(extent);
    }
    return edge + extent;
}

std::int32_t scaleCoordinate(std::int32_t value, double factor, bool roundToNearest)
{
    const double product = value * factor;
    return roundToNearest ? Poker::common::roundToInt(product)
                          : static_cast<std::int32_t>(std::trunc(product));
}

} // namespace

CPosition::CPosition(const QRect& r, std::int32_t h, std::int32_t v)
    : CPoint(r.left(), r.top()), CSize(r.right() - r.left() + 1, r.bottom() - r.top() + 1),
      hAnchor(h), vAnchor(v)
{}

std::int32_t CPosition::left() const
{
    return nearEdge(x, width, hAnchor);
}

std::int32_t CPosition::centerX() const
{
    return left() + halfOf(width);
}

std::int32_t CPosition::right() const
{
    return left() + width;
}

std::int32_t CPosition::top() const
{
    return nearEdge(y, height, vAnchor);
}

std::int32_t CPosition::centerY() const
{
    return top() + halfOf(height);
}

std::int32_t CPosition::bottom() const
{
    return top() + height;
}

void CPosition::moveLeft(std::int32_t v)
{
    x = referenceForNearEdge(v, width, hAnchor);
}

void CPosition::moveCenterX(std::int32_t v)
{
    x = referenceForNearEdge(v - halfOf(width), width, hAnchor);
}

void CPosition::moveRight(std::int32_t v)
{
    x = referenceForNearEdge(v - width, width, hAnchor);
}

void CPosition::moveTop(std::int32_t v)
{
    y = referenceForNearEdge(v, height, vAnchor);
}

void CPosition::moveCenterY(std::int32_t v)
{
    y = referenceForNearEdge(v - halfOf(height), height, vAnchor);
}

void CPosition::moveBottom(std::int32_t v)
{
    y = referenceForNearEdge(v - height, height, vAnchor);
}

bool CPosition::contains(const CPoint& p) const
{
    const std::int32_t l = left();
    const std::int32_t t = top();
    return l <= p.x && p.x < l + width && t <= p.y && p.y < t + height;
}

CPosition CPosition::united(const CPosition& other) const
{
    if (isNull()) {
        return other;
    }
    if (other.isNull()) {
        return *this;
    }
    const std::int32_t l = std::min(left(), other.left());
    const std::int32_t t = std::min(top(), other.top());
    const std::int32_t r = std::max(right(), other.right());
    const std::int32_t b = std::max(bottom(), other.bottom());
    return CPosition(l, t, r - l, b - t);
}

CPosition CPosition::intersected(const CPosition& other) const
{
    const QRect common = toQRect().intersected(other.toQRect());
    if (common.isEmpty()) {
        return CPosition();
    }
    return CPosition(common);
}

QRect CPosition::toQRect() const
{
    return QRect(left(), top(), width, height);
}

CPosition CPosition::scaled(double factor, bool roundToNearest) const
{
    return CPosition(scaleCoordinate(x, factor, roundToNearest),
                     scaleCoordinate(y, factor, roundToNearest),
                     scaleCoordinate(width, factor, roundToNearest),
                     scaleCoordinate(height, factor, roundToNearest), hAnchor, vAnchor);
}

} // namespace Poker::scl
