#pragma once
// The crop rectangle of the avatar manager: a widget-only control laid over another control
// (the target) that shows a picture. It draws the selection with marching dashes and eight
// handles, lets the user move it and resize it by any handle with the mouse, or move it with the
// keyboard, and keeps it inside the picture, at least the minimum size, and in the picture's
// proportions (square for a square picture or a square minimum size). Every change reaches the
// receiver once.
//
// Geometry: the control is the target enlarged by the handle margin (2 px) on every side; the
// selection is kept in the control's coordinates; the outer rectangle W (the selection enlarged
// by the margin) is what the mouse grabs. The maximum rectangle X and the bounds B are taken at
// resetSelection, which the owner calls again after loading a new picture.
//
// The Qt object is a QtSelectionArea (a QLabel, so the control can also show a text). It finds
// its wrapper through IWindow::fromQObject at each call; the minimum size lives in the wrapper
// and survives a re-creation.
//
// Threads: GUI thread only (the dash timer too).

#include "base/string_utf8.h"
#include "controls/widgets/sclwidgetcontrol.h"

#include <QLabel>
#include <QPen>

#include <cstdint>

class QTimer;

namespace Poker::scl {

class CSelectionArea;

class ISelectionAreaEvents
{
public:
    virtual void selectionAreaChanged(CSelectionArea* area, const CPosition& selection) = 0;

protected:
    virtual ~ISelectionAreaEvents() = default;
};

class CSelectionArea : public CWidgetControl
{
public:
    // Regions of the outer rectangle, for hit tests, cursors and drags.
    enum Region : int
    {
        regionOutside = 0,
        regionInside = 1,
        regionLeft = 2,
        regionRight = 3,
        regionTop = 4,
        regionBottom = 5,
        regionTopLeft = 6,
        regionBottomRight = 7,
        regionBottomLeft = 8,
        regionTopRight = 9,
    };
    static constexpr int kHandleMargin = 2;

    // What a drag step is held to. Only the ratio of ratioWidth to ratioHeight counts.
    struct CDragLimits
    {
        CPosition bounds;
        CPosition maximum;
        CSize minimum;
        std::int64_t ratioWidth = 1;
        std::int64_t ratioHeight = 1;
    };

    // The target must outlive the control; the receiver may be null.
    CSelectionArea(IControl* target, ISelectionAreaEvents* events);
    ~CSelectionArea() override;

    // A null target is misuse.
    void create(IWindow* parent, const orv::base::CStringUtf8& text, const CFontDesc& font,
                std::uint32_t flags, int id);
    // Lays the control over the target and selects the largest allowed rectangle.
    void resetSelection();
    // In the control's coordinates.
    const CPosition& selection() const { return m_selection; }
    // Relative to the top-left of the shown picture.
    CPosition selectionInPicture() const;
    void setMinimumSelectionSize(int width, int height);
    CSize minimumSelectionSize() const { return m_minimumSize; }
    // A square minimum size, or without a minimum a square target.
    bool isSquareMode() const;
    // The rectangle the target's picture occupies, in the target's parent's coordinates.
    CPosition pictureRect() const;
    const CPosition& maximumRect() const { return m_maximum; }
    const CPosition& bounds() const { return m_bounds; }
    // The selection enlarged by the handle margin.
    CPosition outerRect() const;

    // One step of a drag of `region` by (dx, dy); returns how much the drag's last pointer
    // position must move with the rectangle (when it was pushed back inside the bounds).
    CPoint dragBy(int region, int dx, int dy);
    // Moves without resizing, held inside the bounds (keys).
    void moveBy(std::int64_t dx, std::int64_t dy);

    void getText(orv::base::CStringUtf8& text) const override;
    void setText(const orv::base::CStringUtf8& text) override;
    orv::base::CStringUtf8 textStyleSheet() const override;
    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(std::uint32_t newStyleFlags) override;
    void postCreateControlAndRestoreParams(QObject* object, std::int32_t id,
                                           CSavedParams& savedParams) override;
    void detach() override;

    // The region of a point against an outer rectangle: corners before edges.
    static int hitTest(const CPosition& outer, const CPoint& point);
    // One drag step on the outer rectangle `outer`; returns the pointer correction.
    static CPoint dragOuter(CPosition& outer, int region, std::int64_t dx, std::int64_t dy,
                            const CDragLimits& limits);
    // `outer` moved by (dx, dy), held inside the bounds.
    static void moveOuter(CPosition& outer, std::int64_t dx, std::int64_t dy,
                          const CPosition& bounds);

private:
    CDragLimits dragLimits() const;
    void setOuter(const CPosition& outer);
    void notifyChanged();

    IControl* m_targetControl;
    ISelectionAreaEvents* m_eventProcessor;
    CPosition m_selection;
    CPosition m_maximum;
    CPosition m_bounds;
    CSize m_minimumSize;
    orv::base::CStringUtf8 m_text;
};

class QtSelectionArea : public QLabel
{
    Q_OBJECT
public:
    explicit QtSelectionArea(QWidget* parent);
    ~QtSelectionArea() override;

    // The drag state ends (the wrapper lets the object go).
    void endDrag() { m_dragging = false; }
    bool isDragging() const { return m_dragging; }
    int region() const { return m_region; }
    const QPen& dashPen() const { return m_pen; }

public Q_SLOTS:
    void onTimerFired();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSelectionArea* owner() const;
    void hover(const QPoint& position);

    int m_cursorShape = 0;
    int m_region = 0;
    bool m_dragging = false;
    QPoint m_lastPosition;
    QTimer* m_timer;
    QPen m_pen;
};

} // namespace Poker::scl
