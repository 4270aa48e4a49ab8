#pragma once
// How coordinates read from a skin follow a form that is shown at another size than the one it
// was designed for.
//
// A CResizeRule holds one rule code per axis and kind (x positions, y positions, widths,
// heights): fixed (the value is kept), shift (the value moves by the size difference) or
// proportional (the value is multiplied by the size ratio), plus a few flags and a table of
// extra factors by scale range. A CControlScaler pairs a rule with a design size and a current
// size and maps design values to current ones.
//
// Rules read from the skin round their results half away from zero; rules built in code
// truncate toward zero. Plain values: any thread, no locking.

#include "base/string_utf8.h"
#include "controls/core/sclgeometry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv::base::xml {
class CXmlElem;
}

namespace Poker::scl {

class CResizeRule
{
public:
    static constexpr std::int32_t kFixed = 0;
    static constexpr std::int32_t kShift = 1;
    static constexpr std::int32_t kProportional = 2;

    // (from, factor), ascending by from.
    using ScalingTable = std::vector<std::pair<float, float>>;

    CResizeRule() = default;
    CResizeRule(std::int32_t xRule, std::int32_t yRule, std::int32_t wRule, std::int32_t hRule);

    // The code of a rule letter of the skin: "K" proportional, "D" shift, anything else fixed.
    static std::int32_t ruleFromLetter(const orv::base::CStringUtf8& letter);

    // Reads the rule element itself (a "resize" or "resize-alt" node; finding it is the skin
    // loader's job): the letters "x", "y", "w", "h", the flags "apply-to-scaled",
    // "save-proportions" and "scale-pos-on-proportional-resizing" (true exactly for the text
    // "true"), "scaling-template", and every "scaling" child's "from" and "factor". The rule
    // rounds. A "scaling" child without "from" or "factor" throws EAttributeNotFound, one whose
    // number does not parse EConversionException; a null node throws EXmlNullNode.
    static CResizeRule fromSkinNode(const orv::base::xml::CXmlElem& node);

    std::int32_t xRule() const { return m_xRule; }
    std::int32_t yRule() const { return m_yRule; }
    std::int32_t wRule() const { return m_wRule; }
    std::int32_t hRule() const { return m_hRule; }
    void setXRule(std::int32_t rule) { m_xRule = rule; }
    void setYRule(std::int32_t rule) { m_yRule = rule; }
    void setWRule(std::int32_t rule) { m_wRule = rule; }
    void setHRule(std::int32_t rule) { m_hRule = rule; }

    // Carried for the picture loader; nothing here reads it.
    bool applyToScaled() const { return m_applyToScaled; }
    void setApplyToScaled(bool on) { m_applyToScaled = on; }
    // Proportional widths and heights use the smaller of the two axis factors.
    bool saveProportions() const { return m_saveProportions; }
    void setSaveProportions(bool on) { m_saveProportions = on; }
    // With saveProportions, proportional positions use the smaller factor too.
    bool scalePosOnProportionalResizing() const { return m_scalePosOnProportionalResizing; }
    void setScalePosOnProportionalResizing(bool on) { m_scalePosOnProportionalResizing = on; }
    // Carried for the picture loader; nothing here interprets it.
    const orv::base::CStringUtf8& scalingTemplate() const { return m_scalingTemplate; }
    void setScalingTemplate(const orv::base::CStringUtf8& name) { m_scalingTemplate = name; }
    // Results rounded half away from zero (true) or truncated toward zero (false).
    bool rounds() const { return m_round; }
    void setRounds(bool on) { m_round = on; }

    const ScalingTable& scaling() const { return m_scaling; }
    // A pair with exactly the same from is replaced; the table stays sorted by from.
    void addScaling(float from, float factor);
    void clearScaling() { m_scaling.clear(); }

    // The value mapped by one rule code: `factor` is the proportional factor of the axis,
    // `delta` its size difference (current - design).
    std::int32_t apply(std::int32_t rule, std::int32_t value, float factor,
                       std::int32_t delta) const;
    // The table's extra factor for a scale ratio: above 1 the last pair whose from <= ratio,
    // below 1 the first whose from >= ratio; 1 when none applies.
    float scalingFactorFor(float ratio) const;

    friend bool operator==(const CResizeRule& a, const CResizeRule& b);
    friend bool operator!=(const CResizeRule& a, const CResizeRule& b) { return !(a == b); }

private:
    std::int32_t m_xRule = kFixed;
    std::int32_t m_yRule = kFixed;
    std::int32_t m_wRule = kFixed;
    std::int32_t m_hRule = kFixed;
    bool m_applyToScaled = false;
    bool m_saveProportions = false;
    bool m_scalePosOnProportionalResizing = false;
    orv::base::CStringUtf8 m_scalingTemplate;
    bool m_round = false;
    ScalingTable m_scaling;
};

class CControlScaler
{
public:
    CControlScaler() = default;
    CControlScaler(const CSize& design, const CSize& current);
    explicit CControlScaler(const CResizeRule& rule);
    CControlScaler(const CSize& design, const CSize& current, const CResizeRule& rule);

    void setSizes(const CSize& design, const CSize& current);
    void setRule(const CResizeRule& rule) { m_rule = rule; }

    const CSize& designSize() const { return m_designSize; }
    const CSize& currentSize() const { return m_currentSize; }
    const CResizeRule& rule() const { return m_rule; }

    // Design coordinates in, current ones out. An axis whose design extent is not positive
    // has nothing to scale against: its proportional factor is 1.
    std::int32_t scalePosX(std::int32_t x) const;
    std::int32_t scalePosY(std::int32_t y) const;
    // As the positions, then the full design extent maps onto exactly the full current one
    // when rounding missed it by 1, and a positive value never maps below 1.
    std::int32_t scaleX(std::int32_t width) const;
    std::int32_t scaleY(std::int32_t height) const;
    // Only a proportional height rule changes a font size; a positive size stays >= 1.
    double scaleFontSize(double size) const;

    void scalePoint(CPoint& point) const;
    void scaleSize(CSize& size) const;
    // Anchors and the explicit-size flags are kept.
    void scalePosition(CPosition& position) const;

private:
    float widthFactor() const;
    float heightFactor() const;
    float keptAspectFactor() const;
    std::int32_t snapAndFloor(std::int32_t value, std::int32_t result, std::int32_t designExtent,
                              std::int32_t currentExtent) const;

    CSize m_designSize;
    CSize m_currentSize;
    CResizeRule m_rule;
};

} // namespace Poker::scl
