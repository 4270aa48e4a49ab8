#include "skins/guiboxlayout.h"

#include "controls/core/icontrol.h"
#include "controls/core/iwindow.h"
#include "controls/widgets/sclwidgetgrid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Poker::gui {

using scl::CPosition;
using scl::IWindow;

namespace {

// Layout arithmetic runs in 64 bits and is clamped back: rows whose windows do not all move
// together make a layout grow with every pass, and coordinates must saturate, not wrap.
std::int32_t boxLayoutClamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

CBoxLayoutItem::CBoxLayoutItem(IWindow* window, bool stretch, bool movable)
    : m_window(window), m_stretch(stretch), m_movable(movable)
{
    if (window != nullptr) {
        m_alive = window->liveRef();
        m_position = PresentPosition();
    }
}

IWindow* CBoxLayoutItem::Window() const
{
    return m_alive ? m_window : nullptr;
}

bool CBoxLayoutItem::IsShown() const
{
    const IWindow* window = Window();
    return window != nullptr && window->isWindow() && !window->isHidden();
}

CPosition CBoxLayoutItem::PresentPosition() const
{
    const IWindow* window = Window();
    if (window == nullptr) {
        return CPosition();
    }
    if (const auto* control = dynamic_cast<const scl::IControl*>(window)) {
        return control->designPosition();
    }
    return window->geometry();
}

void CBoxLayoutItem::UpdatePosition()
{
    m_position = PresentPosition();
}

void CBoxLayoutItem::Show()
{
    IWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    if (dynamic_cast<scl::CGrid*>(window) != nullptr) {
        window->setEnabled(true);
    }
    window->showWindow(true);
}

void CBoxLayoutItem::Hide()
{
    IWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    const scl::CLiveRef alive = m_alive;
    window->showWindow(false);
    if (alive && dynamic_cast<scl::CGrid*>(window) != nullptr) {
        window->setEnabled(false);
    }
}

void CBoxLayoutItem::SetTop(std::int32_t y)
{
    if (Window() == nullptr) {
        return;
    }
    CPosition position = PresentPosition();
    const std::int64_t distance = std::int64_t{y} - position.top();
    if (distance == 0) {
        return;
    }
    position.y = boxLayoutClamped(position.y + distance);
    SetGeometry(position);
}

void CBoxLayoutItem::SetTopAndHeight(std::int32_t y, std::int32_t height)
{
    if (Window() == nullptr) {
        return;
    }
    CPosition position = PresentPosition();
    const std::int64_t distance = std::int64_t{y} - position.top();
    if (distance == 0 && position.height == height) {
        return;
    }
    position.y = boxLayoutClamped(position.y + distance);
    position.height = height;
    SetGeometry(position);
}

void CBoxLayoutItem::SetGeometry(const CPosition& position)
{
    // A control's override of setGeometry records the position as its current one.
    if (IWindow* window = Window()) {
        window->setGeometry(position);
    }
}

void CBoxLayoutRow::RemoveItem(const CBoxLayoutItem* item)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [item](const CBoxLayoutItem& own) { return &own == item; });
    if (found != m_items.end()) {
        m_items.erase(found);
    }
}

CBoxLayoutItem* CBoxLayoutRow::FindItem(const IWindow* window)
{
    for (CBoxLayoutItem& item : m_items) {
        if (item.Window() == window) {
            return &item;
        }
    }
    return nullptr;
}

void CBoxLayoutRow::Show()
{
    // A copy: showing a window runs its handlers, which may change this row.
    const std::vector<CBoxLayoutItem> items = m_items;
    m_visible = true;
    for (CBoxLayoutItem item : items) {
        item.Show();
    }
}

void CBoxLayoutRow::Hide()
{
    const std::vector<CBoxLayoutItem> items = m_items;
    m_visible = false;
    for (CBoxLayoutItem item : items) {
        item.Hide();
    }
}

void CBoxLayoutRow::UpdatePositions()
{
    for (CBoxLayoutItem& item : m_items) {
        item.UpdatePosition();
    }
}

CPosition CBoxLayoutRow::StoredBounds() const
{
    CPosition bounds;
    for (const CBoxLayoutItem& item : m_items) {
        if (item.IsShown()) {
            bounds = bounds.united(item.StoredPosition());
        }
    }
    return bounds;
}

CPosition CBoxLayoutRow::LiveBounds() const
{
    CPosition bounds;
    for (const CBoxLayoutItem& item : m_items) {
        if (item.IsShown()) {
            bounds = bounds.united(item.PresentPosition());
        }
    }
    return bounds;
}

std::int32_t CBoxLayoutRow::MoveTo(std::int32_t y) const
{
    if (!m_visible) {
        return 0;
    }
    const std::int32_t distance = boxLayoutClamped(std::int64_t{y} - LiveBounds().top());
    // A copy: moving a window runs its handlers, which may change or remove this row.
    const std::vector<CBoxLayoutItem> items = m_items;
    for (CBoxLayoutItem item : items) {
        if (item.Window() != nullptr) {
            item.SetTop(boxLayoutClamped(std::int64_t{item.PresentPosition().top()} + distance));
        }
    }
    return distance;
}

std::int32_t CBoxLayoutRow::LayoutStretch(std::int32_t y, std::int32_t height) const
{
    if (!m_visible) {
        return 0;
    }
    const std::int32_t stretchCount = StretchCount();
    const std::int32_t share =
        stretchCount > 0 ? boxLayoutClamped((std::int64_t{height} - FixedHeight()) / stretchCount)
                         : 0;
    const std::int32_t distance = boxLayoutClamped(std::int64_t{y} - LiveBounds().top());
    std::int64_t growth = 0;
    const std::vector<CBoxLayoutItem> items = m_items;
    for (CBoxLayoutItem item : items) {
        if (item.IsStretch()) {
            const CPosition before = item.PresentPosition();
            item.SetTopAndHeight(boxLayoutClamped(growth + distance + before.top()), share);
            const CPosition after = item.PresentPosition();
            if (item.Window() != nullptr) {
                growth += std::int64_t{after.height} - before.height;
            }
        } else if (item.IsMovable()) {
            item.SetTop(boxLayoutClamped(growth + distance + item.PresentPosition().top()));
        }
    }
    return distance;
}

bool CBoxLayoutRow::HasStretch() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const CBoxLayoutItem& item) { return item.IsStretch(); });
}

bool CBoxLayoutRow::HasMovable() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const CBoxLayoutItem& item) { return item.IsMovable(); });
}

std::int32_t CBoxLayoutRow::StretchCount() const
{
    return static_cast<std::int32_t>(
        std::count_if(m_items.begin(), m_items.end(),
                      [](const CBoxLayoutItem& item) { return item.IsStretch(); }));
}

std::int32_t CBoxLayoutRow::FixedHeight() const
{
    std::int64_t height = 0;
    for (const CBoxLayoutItem& item : m_items) {
        if (!item.IsStretch() && item.IsShown()) {
            height += item.StoredPosition().height;
        }
    }
    return boxLayoutClamped(height);
}

std::uint32_t CBoxLayout::AddRow(const CBoxLayoutRow& row)
{
    const std::uint32_t id = m_nextId++;
    m_rows.emplace_back(id, row);
    return id;
}

std::uint32_t CBoxLayout::InsertRowFirst(const CBoxLayoutRow& row)
{
    const std::uint32_t id = m_nextId++;
    m_rows.emplace(m_rows.begin(), id, row);
    return id;
}

std::uint32_t CBoxLayout::InsertRowBefore(const CBoxLayoutRow& row, std::uint32_t beforeId)
{
    const std::uint32_t id = m_nextId++;
    auto position = std::find_if(m_rows.begin(), m_rows.end(),
                                 [beforeId](const auto& entry) { return entry.first == beforeId; });
    if (position == m_rows.end()) {
        position = m_rows.begin();
    }
    m_rows.emplace(position, id, row);
    return id;
}

void CBoxLayout::RemoveRow(std::uint32_t id)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found != m_rows.end()) {
        m_rows.erase(found);
    }
}

CBoxLayoutRow* CBoxLayout::FindRow(std::uint32_t id)
{
    for (auto& entry : m_rows) {
        if (entry.first == id) {
            return &entry.second;
        }
    }
    return nullptr;
}

void CBoxLayout::ShowRow(std::uint32_t id)
{
    if (CBoxLayoutRow* row = FindRow(id)) {
        row->Show();
    }
}

void CBoxLayout::HideRow(std::uint32_t id)
{
    if (CBoxLayoutRow* row = FindRow(id)) {
        row->Hide();
    }
}

std::vector<std::uint32_t> CBoxLayout::RowIds() const
{
    std::vector<std::uint32_t> ids;
    ids.reserve(m_rows.size());
    for (const auto& entry : m_rows) {
        ids.push_back(entry.first);
    }
    return ids;
}

void CBoxLayout::UpdatePositions()
{
    for (auto& entry : m_rows) {
        entry.second.UpdatePositions();
    }
}

CPosition CBoxLayout::LiveBounds() const
{
    CPosition bounds;
    for (const auto& entry : m_rows) {
        if (entry.second.IsVisible()) {
            bounds = bounds.united(entry.second.LiveBounds());
        }
    }
    return bounds;
}

std::int32_t CBoxLayout::VisibleRowCount() const
{
    return static_cast<std::int32_t>(std::count_if(
        m_rows.begin(), m_rows.end(), [](const auto& entry) { return entry.second.IsVisible(); }));
}

std::int32_t CBoxLayout::VisibleStretchRowCount() const
{
    return static_cast<std::int32_t>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const auto& entry) {
            return entry.second.IsVisible() && entry.second.HasStretch();
        }));
}

std::int32_t CBoxLayout::FixedHeight() const
{
    std::int64_t height = 0;
    for (const auto& entry : m_rows) {
        if (entry.second.IsVisible() && !entry.second.HasStretch()) {
            height += entry.second.StoredBounds().height;
        }
    }
    return boxLayoutClamped(height);
}

void CBoxLayout::Layout()
{
    const CPosition total = LiveBounds();
    const std::int32_t stretchRows = VisibleStretchRowCount();
    const std::int32_t share =
        stretchRows > 0
            ? boxLayoutClamped((std::int64_t{total.height} - FixedHeight()) / stretchRows)
            : 0;
    std::int64_t y = total.top();
    std::int32_t reported = 0;

    // Moving windows runs their handlers, which may remove rows or windows, or destroy this
    // layout: each row is laid out from a copy, and the pass ends once the layout is gone.
    const scl::CLiveRef alive = m_live.liveRef();
    for (const std::uint32_t id : RowIds()) {
        const CBoxLayoutRow* found = FindRow(id);
        if (found == nullptr || !found->IsVisible()) {
            continue;
        }
        const CBoxLayoutRow row = *found;
        std::int32_t distance = 0;
        if (row.HasStretch()) {
            distance = row.LayoutStretch(boxLayoutClamped(y), share);
        } else if (row.HasMovable()) {
            distance = row.MoveTo(boxLayoutClamped(y));
        }
        if (!alive) {
            return;
        }
        if (std::llabs(std::int64_t{distance}) != std::llabs(std::int64_t{reported})) {
            reported = distance;
        }
        y += row.LiveBounds().height;
    }

    if (m_callback) {
        // The callback may replace itself or destroy this layout while it runs.
        const Callback callback = m_callback;
        callback(*this, reported);
    }
}

} // namespace Poker::gui
