#pragma once
// The widget slider: ITrackBar over QtCustomSlider, a QSlider with tracking that paints the
// groove picture over the whole control, the progress fill from the start up to the middle of
// the handle, and the handle picture (its hover row while hovered). Every slider uses one
// process-wide proxy style under which no mouse button jumps to the clicked point and the left
// and middle buttons move by a page. Without groove or handle pictures Qt paints; without a
// fill picture no fill is drawn.
//
// QtCustomSlider finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "base/string_utf8.h"
#include "controls/core/itrackbar.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QProxyStyle>
#include <QSlider>

namespace Poker::scl {

class CWidgetTrackBar : public CTrackBarImpl<CWidgetControl>
{
public:
    explicit CWidgetTrackBar(ITrackBarEvents* eventProcessor);
    ~CWidgetTrackBar() override;

    void create(IWindow* parent, const CPosition& position, unsigned flags, int id) override;
    int minimum() const override;
    void setMinimum(int value) override;
    int maximum() const override;
    void setMaximum(int value) override;
    int singleStep() const override;
    void setSingleStep(int value) override;
    int pageStep() const override;
    void setPageStep(int value) override;
    int value() const override;
    void setValue(int value) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;

    // Empty without handle pictures (no style sheet then); otherwise the groove and handle
    // rules that give Qt's handle the picture's length and the text offsets as margins.
    orv::base::CStringUtf8 textStyleSheet() const override;

    QSlider* slider() const;
};

// Every "%1" to "%5" becomes its number; "%" before any other character yields that character,
// a final "%" is dropped.
orv::base::CStringUtf8 formatSliderStyleSheet(const char* sheetTemplate, int a1, int a2, int a3,
                                              int a4, int a5);

extern const char* const kVerticalSliderStyleTemplate;
extern const char* const kHorizontalSliderStyleTemplate;

class CWidgetTrackBarProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Made on first use, deleted with the application.
    static CWidgetTrackBarProxyStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    CWidgetTrackBarProxyStyle();
};

class QtCustomSlider : public QSlider
{
    Q_OBJECT
public:
    QtCustomSlider(bool vertical, QWidget* parent);
    ~QtCustomSlider() override;

    // The handle rectangle as the style lays it out.
    QRect handleRect() const;

public Q_SLOTS:
    void onValueChanged(int value);
    void onSliderReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Poker::scl
