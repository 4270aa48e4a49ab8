#pragma once
// The widget check box and radio button: ICheckBox over QtCustomCheckBox (a QCheckBox) or, in
// radio mode, QtCustomRadioButton (a QRadioButton). A radio button made with the new-group flag
// (0x2000) starts an exclusive QButtonGroup owned by its parent widget; radio buttons made after
// it under the same parent join that group. A check box reports every change of its state, a
// radio button only becoming checked. With pictures both paint the row of their state at the
// left, vertically centred, and the text from the text offset; without them Qt paints.
//
// The Qt classes find their wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include "controls/core/icheckbox.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QCheckBox>
#include <QRadioButton>

class QButtonGroup;

namespace Poker::scl {

class CImageMatrix;

class CWidgetCheckBox : public CCheckBoxImpl<CWidgetControl>
{
public:
    explicit CWidgetCheckBox(ICheckBoxEvents* eventProcessor);
    ~CWidgetCheckBox() override;

    void create(IWindow* parent, const CPosition& position, const orv::base::CStringUtf8& text,
                const CFontDesc& font, unsigned flags, int id,
                const CFontDesc* altFont = nullptr) override;
    bool isDown() const override;
    bool isChecked() const override;
    void setChecked(bool checked, bool notify) override;
    void click() override;

    void refreshText(const orv::base::CStringUtf8& text) override;
    void getText(orv::base::CStringUtf8& text) const override;
    orv::base::CStringUtf8 textStyleSheet() const override;

    // The Qt object, or null before create.
    QAbstractButton* abstractButton() const;
    // Paints the picture row at the left and the text (pictures only).
    void paintIndicator(QWidget* widget, const QString& text, int row, double opacityFactor);
};

// The group new radio buttons join, or null.
QButtonGroup* currentRadioGroup();

class QtCustomCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    QtCustomCheckBox(QWidget* parent, const CImageMatrix& images);
    ~QtCustomCheckBox() override;

public Q_SLOTS:
    void onStateChanged(int state);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_mouseGrabbed = false;
};

class QtCustomRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    QtCustomRadioButton(QWidget* parent, const CImageMatrix& images, bool newGroup);
    ~QtCustomRadioButton() override;

public Q_SLOTS:
    void onStateChanged(bool checked);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_mouseGrabbed = false;
};

} // namespace Poker::scl
