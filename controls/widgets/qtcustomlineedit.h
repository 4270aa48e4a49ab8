#pragma once
// The QLineEdit behind CWidgetEdit: reports focus and text changes to its wrapper's IEdit,
// paints the wrapper's background picture under the text, and turns key presses into hot-key
// texts while the wrapper captures hot keys.
//
// Threads: GUI thread only.

#include <QLineEdit>

namespace Poker::scl {

class QtCustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    QtCustomLineEdit(const QString& text, QWidget* parent);
    ~QtCustomLineEdit() override;

public Q_SLOTS:
    void onTextChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Poker::scl
