#pragma once
// The data of one list cell for one drawing: the texts, pictures and colours a row shows, by
// item name. The backend presets it from the cell's description (presetCellData), then hands
// it to the form, which changes items by name ("leftText", "rightImage", ...). Items are drawn
// at the sub-cell of the same name; an item whose name matches no sub-cell has no place.
//
// Plain values, built and used on the GUI thread.

#include "base/string_utf8.h"
#include "controls/core/sclimage.h"

#include <cstdint>
#include <vector>

namespace Poker::scl {

class CListCellDesc;
class CListHeaderCellDesc;

class CTouchedListViewCellItem
{
public:
    explicit CTouchedListViewCellItem(const orv::base::CStringUtf8& itemName = {});

    orv::base::CStringUtf8 name;
    CImage image;
    orv::base::CStringUtf8 text;
    std::uint32_t textColor = 0;
};

class CTouchedListViewCellData
{
public:
    // Six empty items: "leftImage", "leftText", "leftSubText", "rightImage", "rightText",
    // "rightSubText".
    CTouchedListViewCellData();

    // The first item with that name (byte for byte), null when absent.
    CTouchedListViewCellItem* item(const orv::base::CStringUtf8& itemName);
    const CTouchedListViewCellItem* item(const orv::base::CStringUtf8& itemName) const;

    CImage background;
    std::uint32_t backgroundColor = 0;
    std::vector<CTouchedListViewCellItem> items;
};

class CTouchedListViewHeaderCellData
{
public:
    // Empty items "text", "rightImage", "rightText", "rightSubText".
    CTouchedListViewHeaderCellData();

    CTouchedListViewCellItem* item(const orv::base::CStringUtf8& itemName);
    const CTouchedListViewCellItem* item(const orv::base::CStringUtf8& itemName) const;

    CImage background;
    std::uint32_t backgroundColor = 0;
    std::vector<CTouchedListViewCellItem> items;
};

// Before the form sees the data: one item per sub-cell in the sub-cells' order, with the
// sub-cell's text, its picture (row 1 when selected and there are two rows) and colour (the
// description's selected text colour when selected and that colour is not transparent, else
// the sub-cell font's), and the normal or selected fill colour. The background picture is
// left empty.
void presetCellData(const CListCellDesc& desc, bool selected, CTouchedListViewCellData& data);
// The same for a header cell, which is never selected; the fill is the description's colour.
void presetHeaderCellData(const CListHeaderCellDesc& desc, CTouchedListViewHeaderCellData& data);

// The pictures a backend draws under a cell's items, null where there is none.
struct CListCellBackground
{
    // The data's own background, or else the description's picture for the row: column 1 of
    // row 0 for odd rows when the matrix has two columns or more, else column 0.
    const CImage* picture = nullptr;
    // Row 1 of the same column, laid over while the cell is selected, the data brought no
    // picture and the matrix has more than one row.
    const CImage* selectedOverlay = nullptr;
};
CListCellBackground listCellBackground(const CListCellDesc& desc,
                                       const CTouchedListViewCellData& data, int row,
                                       bool selected);

} // namespace Poker::scl
