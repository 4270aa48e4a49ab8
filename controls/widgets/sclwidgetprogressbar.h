#pragma once
// The widget progress bar: IProgressBar over QtCustomProgressBar, a QProgressBar that with
// pictures draws the track (row 0 of a strip of two or more rows) over the whole bar, the part
// of the fill row that the value covers, unscaled from the left (vertical: from the top), and
// the centred value text. An empty range (maximum equal to minimum) draws no fill. Without
// pictures Qt paints.
//
// QtCustomProgressBar finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/iprogressbar.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QProgressBar>

namespace Poker::scl {

class CWidgetProgressBar : public CProgressBarImpl<CWidgetControl>
{
public:
    explicit CWidgetProgressBar(int orientation);
    ~CWidgetProgressBar() override;

    void setOrientation(int orientation) override;
    void setFormat(const orv::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& position, const CFontDesc& font, unsigned style,
                int id) override;
    int minimum() const override;
    void setMinimum(int value) override;
    int maximum() const override;
    void setMaximum(int value) override;
    int value() const override;
    void setValue(int value) override;
    bool isTextVisible() const override;
    void setTextVisible(bool visible) override;

    QProgressBar* progressBar() const;
    // The part of the bar the fill covers, in the bar's coordinates (empty: no fill).
    CPosition fillArea() const;
};

class QtCustomProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit QtCustomProgressBar(QWidget* parent);
    ~QtCustomProgressBar() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Poker::scl
