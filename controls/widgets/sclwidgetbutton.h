#pragma once
// The widget push button: IButton over QtImageButton, a QPushButton that paints the state
// picture of the visual state, the icon and the text, delays the click of a press-and-hold
// button (200 ms, or the release when earlier), and in a dialog closes it directly: the button
// with control id 0 rejects it, the one with id 1 accepts it (neither reaches the receiver).
// Ids 1 and 5 are the dialog's default button. Without pictures Qt paints its own look.
//
// QtImageButton finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/ibutton.h"
#include "controls/widgets/sclpresstimer.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QPointer>
#include <QPushButton>

namespace Poker::scl {

class QtImageButton;

class CWidgetButton : public CButtonImpl<CWidgetControl>
{
public:
    CWidgetButton(IButtonEvents* eventProcessor, bool clickOnHold, bool adjustWidth);
    ~CWidgetButton() override;

    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, unsigned flags, int id, const CFontDesc* altFont = nullptr,
                const CFontDesc* hoverFont = nullptr) override;
    bool isDown() const override;
    void setDown(bool down) override;
    bool isCheckable() const override;
    void setCheckable(bool checkable) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool autoRepeat() const override;
    void setAutoRepeat(bool autoRepeat) override;
    void click() override;

    void setTabStop(bool tabStop) override;
    void refreshText(const orv::base::CStringUtf8& text) override;
    void getText(orv::base::CStringUtf8& text) const override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The Qt object, or null before create.
    QtImageButton* imageButton() const;
};

class QtImageButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(qreal totalOpacity READ totalOpacity WRITE setTotalOpacity)

public:
    // role: the control id (0 and 1 close a dialog, 1 and 5 are its default button).
    QtImageButton(const QString& text, int role, QWidget* parent, bool clickOnHold);
    ~QtImageButton() override;

    qreal totalOpacity() const { return m_totalOpacity; }
    void setTotalOpacity(qreal opacity);
    // A press-and-hold press whose 200 ms have not run out (drawn as not pressed).
    bool isHoldPending() const { return !m_pressTimer.isNull(); }

public Q_SLOTS:
    void onClick(bool checked);
    void onPress();
    void onPressTimerFired();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CWidgetButton* owner() const;
    void dropPressTimer();

    qreal m_totalOpacity = 1.0;
    QPointer<CPressTimer> m_pressTimer;
    bool m_mouseGrabbed = false;
};

} // namespace Poker::scl
