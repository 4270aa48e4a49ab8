#include "controls/core/sclresizerule.h"

#include "base/xml/xml_elem.h"
#include "config/config_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Poker::scl {

namespace {

// Truncation toward zero that saturates instead of overflowing (a huge factor from a skin
// must not turn into undefined behaviour).
std::int32_t truncateScaled(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

float narrowScaleToFloat(double value)
{
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    if (value > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

float axisScaleFactor(std::int32_t design, std::int32_t current)
{
    if (design <= 0) {
        return 1.0F;
    }
    return static_cast<float>(current) / static_cast<float>(design);
}

// current - design without overflow.
std::int32_t axisSizeChange(std::int32_t design, std::int32_t current)
{
    const std::int64_t change = static_cast<std::int64_t>(current) - design;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(change, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

bool ruleFlagAttribute(const orv::base::xml::CXmlElem& node, const char* name, bool current)
{
    if (!node.hasAttribute(name)) {
        return current;
    }
    return node.attributeValue(name) == "true";
}

} // namespace

CResizeRule::CResizeRule(std::int32_t xRule, std::int32_t yRule, std::int32_t wRule,
                         std::int32_t hRule)
    : m_xRule(xRule), m_yRule(yRule), m_wRule(wRule), m_hRule(hRule)
{}

std::int32_t CResizeRule::ruleFromLetter(const orv::base::CStringUtf8& letter)
{
    if (letter == "K") {
        return kProportional;
    }
    if (letter == "D") {
        return kShift;
    }
    return kFixed;
}

CResizeRule CResizeRule::fromSkinNode(const orv::base::xml::CXmlElem& node)
{
    CResizeRule rule;
    const auto letterOf = [&node](const char* name) {
        return node.hasAttribute(name) ? ruleFromLetter(node.attributeValue(name)) : kFixed;
    };
    rule.m_xRule = letterOf("x");
    rule.m_yRule = letterOf("y");
    rule.m_wRule = letterOf("w");
    rule.m_hRule = letterOf("h");
    rule.m_applyToScaled = ruleFlagAttribute(node, "apply-to-scaled", false);
    rule.m_saveProportions = ruleFlagAttribute(node, "save-proportions", false);
    rule.m_scalePosOnProportionalResizing =
        ruleFlagAttribute(node, "scale-pos-on-proportional-resizing", false);
    if (node.hasAttribute("scaling-template")) {
        rule.m_scalingTemplate = node.attributeValue("scaling-template");
    }
    rule.m_round = true;

    std::vector<orv::base::xml::CXmlElem> steps;
    node.children("scaling", steps);
    for (const orv::base::xml::CXmlElem& step : steps) {
        const double from = step.attributeValue("from").toFloat();
        const double factor = step.attributeValue("factor").toFloat();
        rule.addScaling(narrowScaleToFloat(from), narrowScaleToFloat(factor));
    }
    return rule;
}

void CResizeRule::addScaling(float from, float factor)
{
    const auto same = std::find_if(m_scaling.begin(), m_scaling.end(),
                                   [from](const auto& pair) { return pair.first == from; });
    if (same != m_scaling.end()) {
        same->second = factor;
        return;
    }
    const auto at = std::upper_bound(
        m_scaling.begin(), m_scaling.end(), from,
        [](float value, const std::pair<float, float>& pair) { return value < pair.first; });
    m_scaling.insert(at, {from, factor});
}

float CResizeRule::scalingFactorFor(float ratio) const
{
    if (ratio > 1.0F) {
        for (auto it = m_scaling.rbegin(); it != m_scaling.rend(); ++it) {
            if (it->first <= ratio) {
                return it->second;
            }
        }
    } else if (ratio < 1.0F) {
        for (const auto& pair : m_scaling) {
            if (pair.first >= ratio) {
                return pair.second;
            }
        }
    }
    return 1.0F;
}

std::int32_t CResizeRule::apply(std::int32_t rule, std::int32_t value, float factor,
                                std::int32_t delta) const
{
    double result = 0.0;
    if (rule == kProportional) {
        result = static_cast<double>(value) * static_cast<double>(factor);
        result *= static_cast<double>(scalingFactorFor(factor));
    } else if (rule == kShift) {
        result = static_cast<double>(value) + static_cast<double>(delta);
        // The moved value's ratio to the original picks the table's factor; a value of 0 has
        // no ratio, so it is moved only.
        if (value != 0) {
            const float ratio = narrowScaleToFloat(result / static_cast<double>(value));
            result *= static_cast<double>(scalingFactorFor(ratio));
        }
    } else {
        return value;
    }
    return m_round ? Poker::common::roundToInt(result) : truncateScaled(result);
}

bool operator==(const CResizeRule& a, const CResizeRule& b)
{
    return a.m_xRule == b.m_xRule && a.m_yRule == b.m_yRule && a.m_wRule == b.m_wRule &&
           a.m_hRule == b.m_hRule && a.m_applyToScaled == b.m_applyToScaled &&
           a.m_saveProportions == b.m_saveProportions &&
           a.m_scalePosOnProportionalResizing == b.m_scalePosOnProportionalResizing &&
           a.m_scalingTemplate == b.m_scalingTemplate && a.m_round == b.m_round &&
           a.m_scaling == b.m_scaling;
}

CControlScaler::CControlScaler(const CSize& design, const CSize& current)
    : m_designSize(design), m_currentSize(current)
{}

CControlScaler::CControlScaler(const CResizeRule& rule) : m_rule(rule) {}

CControlScaler::CControlScaler(const CSize& design, const CSize& current, const CResizeRule& rule)
    : m_designSize(design), m_currentSize(current), m_rule(rule)
{}

void CControlScaler::setSizes(const CSize& design, const CSize& current)
{
    m_designSize = design;
    m_currentSize = current;
}

float CControlScaler::widthFactor() const
{
    return axisScaleFactor(m_designSize.width, m_currentSize.width);
}

float CControlScaler::heightFactor() const
{
    return axisScaleFactor(m_designSize.height, m_currentSize.height);
}

float CControlScaler::keptAspectFactor() const
{
    return std::min(widthFactor(), heightFactor());
}

std::int32_t CControlScaler::scalePosX(std::int32_t x) const
{
    const bool keepAspect = m_rule.saveProportions() && m_rule.scalePosOnProportionalResizing();
    return m_rule.apply(m_rule.xRule(), x, keepAspect ? keptAspectFactor() : widthFactor(),
                        axisSizeChange(m_designSize.width, m_currentSize.width));
}

std::int32_t CControlScaler::scalePosY(std::int32_t y) const
{
    const bool keepAspect = m_rule.saveProportions() && m_rule.scalePosOnProportionalResizing();
    return m_rule.apply(m_rule.yRule(), y, keepAspect ? keptAspectFactor() : heightFactor(),
                        axisSizeChange(m_designSize.height, m_currentSize.height));
}

std::int32_t CControlScaler::snapAndFloor(std::int32_t value, std::int32_t result,
                                          std::int32_t designExtent,
                                          std::int32_t currentExtent) const
{
    if (value == designExtent && (static_cast<std::int64_t>(result) - currentExtent == 1 ||
                                  static_cast<std::int64_t>(currentExtent) - result == 1)) {
        result = currentExtent;
    }
    if (result <= 0 && value > 0) {
        result = 1;
    }
    return result;
}

std::int32_t CControlScaler::scaleX(std::int32_t width) const
{
    const float factor = m_rule.saveProportions() ? keptAspectFactor() : widthFactor();
    const std::int32_t result = m_rule.apply(
        m_rule.wRule(), width, factor, axisSizeChange(m_designSize.width, m_currentSize.width));
    return snapAndFloor(width, result, m_designSize.width, m_currentSize.width);
}

std::int32_t CControlScaler::scaleY(std::int32_t height) const
{
    const float factor = m_rule.saveProportions() ? keptAspectFactor() : heightFactor();
    const std::int32_t result = m_rule.apply(
        m_rule.hRule(), height, factor, axisSizeChange(m_designSize.height, m_currentSize.height));
    return snapAndFloor(height, result, m_designSize.height, m_currentSize.height);
}

double CControlScaler::scaleFontSize(double size) const
{
    if (m_rule.hRule() != CResizeRule::kProportional) {
        return size;
    }
    const float factor = m_rule.saveProportions() ? keptAspectFactor() : heightFactor();
    double result = size * static_cast<double>(factor);
    if (result <= 0.0 && size > 0.0) {
        result = 1.0;
    }
    return result;
}

void CControlScaler::scalePoint(CPoint& point) const
{
    point.x = scalePosX(point.x);
    point.y = scalePosY(point.y);
}

void CControlScaler::scaleSize(CSize& size) const
{
    size.width = scaleX(size.width);
    size.height = scaleY(size.height);
}

void CControlScaler::scalePosition(CPosition& position) const
{
    scalePoint(position.point());
    scaleSize(position.size());
}

} // namespace Poker::scl
