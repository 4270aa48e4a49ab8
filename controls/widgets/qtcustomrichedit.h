#pragma once
// The QTextBrowser behind CWidgetRichEdit: reports text changes, link clicks and custom context
// menu requests to its wrapper's IRichEdit, paints the wrapper's background picture under the
// text, leaves Return and Enter to the parent (the form's default button) unless the wrapper
// accepts them, copies selections as text with image keys and pastes plain text only. Its
// document never looks images up at file addresses or on search paths: its resources are the
// control's named images.
//
// The browser finds its wrapper through IWindow::fromQObject at each call.
//
// Threads: GUI thread only.

#include <QTextBrowser>

namespace Poker::scl {

class QtCustomRichEdit : public QTextBrowser
{
    Q_OBJECT
public:
    explicit QtCustomRichEdit(QWidget* parent);
    ~QtCustomRichEdit() override;

public Q_SLOTS:
    void onTextChanged();
    void onAnchorClicked(const QUrl& link);
    void onCustomContextMenuRequested(const QPoint& pos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace Poker::scl
