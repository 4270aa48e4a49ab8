#pragma once
// The base of every widget control: the control template over the widget window, plus the tool
// tip, which needs the QWidget. A non-empty tip is shown in the tool-tip text colour of the
// application palette, read at each call.
//
// Threads: GUI thread only.

#include "controls/core/icontrol.h"
#include "controls/widgets/sclwidgetwindow.h"

namespace Poker::scl {

class CWidgetControl : public CControlImpl<CWidgetWindow>
{
public:
    CWidgetControl() = default;
    CWidgetControl(QObject* object, bool ownsObject);
    ~CWidgetControl() override;

    orv::base::CStringUtf8 toolTip() const override;
    void setToolTip(const orv::base::CStringUtf8& tip) override;
};

} // namespace Poker::scl
