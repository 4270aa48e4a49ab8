#pragma once
// The QLabel behind every widget static (plain, hyperlink, info tip, noisy text). It finds its
// static through the window's "sclObjAddress" at each call and does nothing beyond QLabel's
// own behaviour once the static let it go. It paints the static's cell and text itself, shows
// an information marker's tool tip as soon as the pointer enters (a click toggles it), turns
// the hyperlink's hover state on and off, and reports presses and activated links.
//
// Threads: GUI thread only.

#include <QLabel>

namespace Poker::scl {

class CWidgetStatic;

class QtCustomLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QtCustomLabel(QWidget* parent);
    ~QtCustomLabel() override;

    // Posts a tool-tip event at the pointer for an information marker with a tool tip.
    void showHelpHint();
    bool isTipEnabled() const { return m_tipEnabled; }

public Q_SLOTS:
    void onLinkClicked(const QString& link);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CWidgetStatic* owner() const;

    bool m_tipEnabled = true;
};

} // namespace Poker::scl
