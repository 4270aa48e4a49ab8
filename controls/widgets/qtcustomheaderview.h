#pragma once
// The grid's horizontal header: paints skinned sections (background, pressed and hovered
// faces, sort marks, separators) when the grid has all those pictures, and turns a left click
// on a section into a move of the sort indicator. A click within 4 pixels of a section edge
// is a resize, not a sort. The view's indicator slot does the one sort of a click. The release
// reaches the header through Qt's implicit grab of the pressed widget.
//
// Threads: GUI thread only.

#include <QHeaderView>

namespace Poker::scl {

class QtCustomHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit QtCustomHeaderView(QWidget* tableView);
    ~QtCustomHeaderView() override;

    int hoveredSection() const { return m_hoveredSection; }
    int pressedSection() const { return m_pressedSection; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int sectionAt(const QPoint& point) const;

    int m_hoveredSection = -1;
    int m_pressedSection = -1;
};

} // namespace Poker::scl
