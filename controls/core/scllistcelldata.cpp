#include "controls/core/scllistcelldata.h"

#include "controls/core/scllistcelldesc.h"

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

template <class TItems>
auto findListCellItem(TItems& items, const CStringUtf8& name) -> decltype(&items.front())
{
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&name](const auto& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

std::vector<CTouchedListViewCellItem> namedListCellItems(std::initializer_list<const char*> names)
{
    std::vector<CTouchedListViewCellItem> items;
    items.reserve(names.size());
    for (const char* name : names) {
        items.emplace_back(CStringUtf8(name));
    }
    return items;
}

// Cell (col, row) of the matrix, null when the matrix holds no such cell.
const CImage* listCellMatrixImage(const CImageMatrix& matrix, int col, int row)
{
    if (col < 0 || row < 0 || col >= matrix.cols() || row >= matrix.rows()) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(col + row * matrix.cols());
    return index < matrix.cellCount() ? &matrix.imageAt(col, row) : nullptr;
}

void presetListCellItems(const CListSubCells& subCells, bool selected,
                         std::uint32_t selectedTextColor,
                         std::vector<CTouchedListViewCellItem>& items)
{
    const bool useSelectedColor = selected && (selectedTextColor >> 24) != 0;
    items.clear();
    items.reserve(subCells.list().size());
    for (const CListSubCellDesc& sub : subCells.list()) {
        CTouchedListViewCellItem& item = items.emplace_back(sub.id);
        item.textColor = useSelectedColor ? selectedTextColor : sub.font.color();
        const int imageRow = selected && sub.images.rows() > 1 ? 1 : 0;
        if (const CImage* image = listCellMatrixImage(sub.images, 0, imageRow)) {
            item.image = *image;
        }
        item.text = sub.text;
    }
}

} // namespace

CTouchedListViewCellItem::CTouchedListViewCellItem(const CStringUtf8& itemName) : name(itemName) {}

CTouchedListViewCellData::CTouchedListViewCellData()
    : items(namedListCellItems(
          {"leftImage", "leftText", "leftSubText", "rightImage", "rightText", "rightSubText"}))
{}

CTouchedListViewCellItem* CTouchedListViewCellData::item(const CStringUtf8& itemName)
{
    return findListCellItem(items, itemName);
}

const CTouchedListViewCellItem* CTouchedListViewCellData::item(const CStringUtf8& itemName) const
{
    return findListCellItem(items, itemName);
}

CTouchedListViewHeaderCellData::CTouchedListViewHeaderCellData()
    : items(namedListCellItems({"text", "rightImage", "rightText", "rightSubText"}))
{}

CTouchedListViewCellItem* CTouchedListViewHeaderCellData::item(const CStringUtf8& itemName)
{
    return findListCellItem(items, itemName);
}

const CTouchedListViewCellItem*
CTouchedListViewHeaderCellData::item(const CStringUtf8& itemName) const
{
    return findListCellItem(items, itemName);
}

void presetCellData(const CListCellDesc& desc, bool selected, CTouchedListViewCellData& data)
{
    presetListCellItems(desc.subCells, selected, desc.selectedTextColor, data.items);
    data.backgroundColor = selected ? desc.selectedColor : desc.normalColor;
}

void presetHeaderCellData(const CListHeaderCellDesc& desc, CTouchedListViewHeaderCellData& data)
{
    presetListCellItems(desc.subCells, false, 0, data.items);
    data.backgroundColor = desc.color;
}

CListCellBackground listCellBackground(const CListCellDesc& desc,
                                       const CTouchedListViewCellData& data, int row, bool selected)
{
    CListCellBackground result;
    if (!data.background.isNull()) {
        result.picture = &data.background;
        return result;
    }
    const int col = desc.background.cols() >= 2 && row % 2 != 0 ? 1 : 0;
    result.picture = listCellMatrixImage(desc.background, col, 0);
    if (selected && desc.background.rows() > 1) {
        result.selectedOverlay = listCellMatrixImage(desc.background, col, 1);
    }
    return result;
}

} // namespace Poker::scl
