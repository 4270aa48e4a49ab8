#pragma once
// Colour gradients that paint a control's background and print themselves as a Qt style-sheet
// gradient ("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgba( ... ), ...)").
//
// Painting needs a widget's palette, which the core cannot reach: the widget backend installs
// the function that does it (setGradientPaletteApplier). Until then applyTo answers false.
//
// Colours are 0xAABBGGRR. GUI thread (the applier touches widgets).

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"

#include <cstdint>
#include <memory>

class QGradient;
class QObject;

namespace Poker::scl {

// Sets the palette of `target` (when it is a widget) to one whose Window brush is `gradient`
// in every colour group.
using GradientPaletteApplier = void (*)(QObject* target, const QGradient& gradient);
// Installed once by the widget backend; null removes it.
void setGradientPaletteApplier(GradientPaletteApplier applier);

class CGradient
{
public:
    static constexpr std::int32_t kLinear = 0;

    CGradient(const CGradient& other);
    CGradient& operator=(const CGradient& other);
    virtual ~CGradient();

    virtual orv::base::CStringUtf8 styleSheet() const = 0;

    std::int32_t type() const { return m_type; }
    bool isEmpty() const { return m_empty; }
    const QGradient& gradient() const { return *m_gradient; }

    // A stop at a position from 0 to 1; a position outside that range (or not a number) is
    // refused with false and nothing added. A stop at an existing position replaces it.
    bool addStop(double position, std::uint32_t color);
    // Paints the Qt object's background with the gradient. False without stops or while no
    // backend has installed its applier; true once handed to it.
    bool applyTo(QObject* qtObject) const;
    // "stop: <position> <rgba colour>" per stop in position order, joined by ", "; empty
    // without stops.
    orv::base::CStringUtf8 stopsText() const;

protected:
    CGradient(std::int32_t type, std::unique_ptr<QGradient> gradient);

private:
    std::unique_ptr<QGradient> m_gradient;
    std::int32_t m_type;
    bool m_empty = true;
};

class CLinearGradient : public CGradient
{
public:
    CLinearGradient(const CPoint& start, const CPoint& end);

    // "qlineargradient(x1:<x>, y1:<y>, x2:<x>, y2:<y>, <stopsText>)".
    orv::base::CStringUtf8 styleSheet() const override;

    const CPoint& start() const { return m_start; }
    const CPoint& end() const { return m_end; }

private:
    CPoint m_start;
    CPoint m_end;
};

} // namespace Poker::scl
