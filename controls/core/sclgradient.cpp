#include "controls/core/sclgradient.h"

#include "controls/core/sclcsscolor.h"

#include <QColor>
#include <QGradient>
#include <QLinearGradient>

#include <atomic>
#include <cmath>

namespace Poker::scl {

namespace {

std::atomic<GradientPaletteApplier>& gradientPaletteApplier()
{
    static std::atomic<GradientPaletteApplier> applier{nullptr};
    return applier;
}

std::uint32_t colorOfGradientStop(const QColor& color)
{
    const QRgb rgba = color.rgba();
    return static_cast<std::uint32_t>(qRed(rgba)) |
           (static_cast<std::uint32_t>(qGreen(rgba)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgba)) << 16) |
           (static_cast<std::uint32_t>(qAlpha(rgba)) << 24);
}

} // namespace

void setGradientPaletteApplier(GradientPaletteApplier applier)
{
    gradientPaletteApplier().store(applier);
}

CGradient::CGradient(std::int32_t type, std::unique_ptr<QGradient> gradient)
    : m_gradient(std::move(gradient)), m_type(type)
{}

CGradient::CGradient(const CGradient& other)
    : m_gradient(std::make_unique<QGradient>(*other.m_gradient)), m_type(other.m_type),
      m_empty(other.m_empty)
{}

CGradient& CGradient::operator=(const CGradient& other)
{
    if (this != &other) {
        *m_gradient = *other.m_gradient;
        m_type = other.m_type;
        m_empty = other.m_empty;
    }
    return *this;
}

CGradient::~CGradient() = default;

bool CGradient::addStop(double position, std::uint32_t color)
{
    // QGradient would warn and drop such a stop; a skin's bad number is refused here instead.
    if (!(position >= 0.0 && position <= 1.0)) {
        return false;
    }
    m_gradient->setColorAt(position, qColorOf(color));
    m_empty = false;
    return true;
}

bool CGradient::applyTo(QObject* qtObject) const
{
    const GradientPaletteApplier applier = gradientPaletteApplier().load();
    if (m_empty || applier == nullptr) {
        return false;
    }
    applier(qtObject, *m_gradient);
    return true;
}

orv::base::CStringUtf8 CGradient::stopsText() const
{
    orv::base::CStringUtf8 text;
    if (m_empty) {
        return text;
    }
    bool first = true;
    for (const QGradientStop& stop : m_gradient->stops()) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += "stop: ";
        text += orv::base::CStringUtf8::fromDouble(stop.first);
        text += " ";
        text += cssColor(colorOfGradientStop(stop.second), true);
    }
    return text;
}

CLinearGradient::CLinearGradient(const CPoint& start, const CPoint& end)
    : CGradient(kLinear, std::make_unique<QLinearGradient>(start.x, start.y, end.x, end.y)),
      m_start(start), m_end(end)
{}

orv::base::CStringUtf8 CLinearGradient::styleSheet() const
{
    using orv::base::CStringUtf8;
    CStringUtf8 css("qlineargradient(x1:");
    css += CStringUtf8::fromInt(m_start.x);
    css += ", y1:";
    css += CStringUtf8::fromInt(m_start.y);
    css += ", x2:";
    css += CStringUtf8::fromInt(m_end.x);
    css += ", y2:";
    css += CStringUtf8::fromInt(m_end.y);
    css += ", ";
    css += stopsText();
    css += ")";
    return css;
}

} // namespace Poker::scl
