#pragma once
// A tool-tip-like label that a window shows at a place of its choice (hints over the table):
// the tool-tip text colour, inner margins, one line centred (several lines left-aligned),
// hidden until placed with showAt. CInfoTipImpl<TStatic> joins it to a backend static.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/istatic.h"

#include <cstdint>

namespace Poker::scl {

class IInfoTip
{
public:
    // Width and height the panel adds around its text (the widget label's margins 5 + 9 and
    // 3 + 7).
    static constexpr std::int32_t kExtraWidth = 14;
    static constexpr std::int32_t kExtraHeight = 10;

    // Kind 0: CWidgetInfoTip; kind 1: nullptr until the Qt Quick backend exists; others:
    // nullptr. Defined in the widgets library (controls/widgets/sclwidgetinfotip.cpp).
    static IInfoTip* createInstance(int kind);

    IInfoTip() = default;
    IInfoTip(const IInfoTip&) = delete;
    IInfoTip& operator=(const IInfoTip&) = delete;
    virtual ~IInfoTip();

    // Places the tip (position and design position) and shows it.
    virtual void showAt(const CPosition& position) = 0;

    virtual IStatic& tipStatic() = 0;
    virtual const IStatic& tipStatic() const = 0;

    // The current text measured without a width limit or a font override.
    virtual CSize textExtent() const = 0;

protected:
    // The common part of creation once the backend built its label (the static's create
    // included): text centred vertically, the tip hidden until placed.
    virtual void finishTipCreation() = 0;
    // One line centred, several lines left-aligned, then a repaint.
    static void alignForText(const orv::base::CStringUtf8& text, CPosition& position,
                             CPosition& designPosition);
};

template <class TStatic> class CInfoTipImpl : public IInfoTip, public TStatic
{
public:
    CInfoTipImpl() : TStatic(nullptr) {}
    ~CInfoTipImpl() override = default;

    IStatic& tipStatic() override { return *this; }
    const IStatic& tipStatic() const override { return *this; }

    void setText(const orv::base::CStringUtf8& text) override
    {
        TStatic::setText(text);
        alignForText(TStatic::m_text, TStatic::m_position, TStatic::m_designPosition);
        if (TStatic::isWindow()) {
            TStatic::invalidate();
        }
    }
    void showAt(const CPosition& position) override
    {
        TStatic::m_position = position;
        TStatic::m_designPosition = position;
        TStatic::updatePosition();
        if (TStatic::isWindow()) {
            TStatic::setVisible(true);
        }
    }
    void setPosition(const CPosition& position) override { showAt(position); }
    // The text's size plus the panel's margins.
    CSize textSize(const orv::base::CStringUtf8& text, std::int32_t maxWidth,
                   const CFontDesc* font = nullptr) const override
    {
        CSize size = TStatic::textSize(text, maxWidth, font);
        size.width += kExtraWidth;
        size.height += kExtraHeight;
        return size;
    }
    using TStatic::textSize;
    CSize textExtent() const override { return TStatic::textSize(TStatic::m_text, 0, nullptr); }

protected:
    void finishTipCreation() override
    {
        TStatic::m_position.vAnchor = 1;
        TStatic::m_designPosition.vAnchor = 1;
        if (TStatic::isWindow()) {
            TStatic::setVisible(false);
        }
    }
};

} // namespace Poker::scl
