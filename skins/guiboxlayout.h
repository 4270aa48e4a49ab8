#pragma once
// A vertical stack of rows of windows laid out at their design positions: visible rows are
// packed one under another from the top of the area they cover together, rows with stretchable
// windows share the height the other rows leave, and inside such a row every stretchable window
// gets an equal share of the row's height. Windows move only vertically. The main lobby keeps
// one, inserting and removing rows for the panels it shows and hides.
//
// Items keep their window through the wrapper's live reference: a window destroyed while its
// item is still in a row reads as null and is skipped, and a window event or the layout's
// callback that deletes windows, rows or the layout itself during a pass ends that pass safely.
//
// The present position of a window is a control's design position, else its geometry.
//
// Threads: GUI thread only.

#include "controls/core/sclgeometry.h"
#include "controls/core/scllifetime.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Poker::scl {
class IWindow;
} // namespace Poker::scl

namespace Poker::gui {

class CBoxLayoutItem
{
public:
    // Takes the window's present position as the stored one (all zero for a null window).
    CBoxLayoutItem(scl::IWindow* window, bool stretch, bool movable);

    // The window, or null when it was null or has been destroyed since.
    scl::IWindow* Window() const;
    bool IsStretch() const { return m_stretch; }
    bool IsMovable() const { return m_movable; }
    // The window exists, has its Qt object and is not hidden.
    bool IsShown() const;
    const scl::CPosition& StoredPosition() const { return m_position; }
    scl::CPosition PresentPosition() const;
    // The stored position becomes the present one.
    void UpdatePosition();

    // A grid is enabled before it is shown and disabled after it is hidden.
    void Show();
    void Hide();
    // Moves the window so that its top edge is at y (nothing when it is there already).
    void SetTop(std::int32_t y);
    void SetTopAndHeight(std::int32_t y, std::int32_t height);
    void SetGeometry(const scl::CPosition& position);

private:
    scl::IWindow* m_window = nullptr;
    scl::CLiveRef m_alive;
    bool m_stretch = false;
    bool m_movable = false;
    scl::CPosition m_position;
};

class CBoxLayoutRow
{
public:
    void AddItem(const CBoxLayoutItem& item) { m_items.push_back(item); }
    // Removes the element the pointer designates; any other pointer changes nothing.
    void RemoveItem(const CBoxLayoutItem* item);
    CBoxLayoutItem* FindItem(const scl::IWindow* window);
    const std::vector<CBoxLayoutItem>& Items() const { return m_items; }
    void Clear() { m_items.clear(); }

    void Show();
    void Hide();
    bool IsVisible() const { return m_visible; }
    bool IsEmpty() const { return m_items.empty(); }

    void UpdatePositions();
    // Bounding rectangles of the shown items' stored or present positions; all zero for none.
    scl::CPosition StoredBounds() const;
    scl::CPosition LiveBounds() const;

    // Moves every item by the same distance so that the row's top is at y; returns the distance
    // (0 for an invisible row).
    std::int32_t MoveTo(std::int32_t y) const;
    // Puts the row's top at y, gives its stretchable items equal shares of `height` beyond the
    // shown fixed items, and moves the movable items by what the stretchable ones before them
    // gained. Returns the distance the row's top moved (0 for an invisible row).
    std::int32_t LayoutStretch(std::int32_t y, std::int32_t height) const;

    bool HasStretch() const;
    bool HasMovable() const;
    std::int32_t StretchCount() const;
    // Summed stored heights of the shown items that do not stretch.
    std::int32_t FixedHeight() const;

private:
    std::vector<CBoxLayoutItem> m_items;
    bool m_visible = true;
};

class CBoxLayout
{
public:
    // Told after every layout pass with the layout and the reported shift of the rows.
    using Callback = std::function<void(CBoxLayout&, std::int32_t)>;

    CBoxLayout() = default;
    explicit CBoxLayout(Callback callback) : m_callback(std::move(callback)) {}

    // Each returns the new row's id; ids are never reused (not even after Clear).
    std::uint32_t AddRow(const CBoxLayoutRow& row);
    std::uint32_t InsertRowFirst(const CBoxLayoutRow& row);
    // Before the row with that id, or first when there is none.
    std::uint32_t InsertRowBefore(const CBoxLayoutRow& row, std::uint32_t beforeId);
    void RemoveRow(std::uint32_t id);
    // Valid until rows are added, inserted or removed.
    CBoxLayoutRow* FindRow(std::uint32_t id);
    void ShowRow(std::uint32_t id);
    void HideRow(std::uint32_t id);
    bool IsEmpty() const { return m_rows.empty(); }
    void Clear() { m_rows.clear(); }
    std::vector<std::uint32_t> RowIds() const;

    void UpdatePositions();
    void Layout();

    scl::CPosition LiveBounds() const;
    std::int32_t VisibleRowCount() const;
    std::int32_t VisibleStretchRowCount() const;
    // Summed stored heights of the visible rows without a stretchable item.
    std::int32_t FixedHeight() const;

private:
    std::vector<std::pair<std::uint32_t, CBoxLayoutRow>> m_rows;
    std::uint32_t m_nextId = 1;
    Callback m_callback;
    scl::CLiveObject m_live;
};

} // namespace Poker::gui
