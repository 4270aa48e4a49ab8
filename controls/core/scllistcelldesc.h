#pragma once
// What a kind of list cell looks like, as the skin describes it: its size, background, colours
// and the named sub-cells with their places, fonts and pictures. A touched list view keeps one
// list of cell descriptions and one of header cell descriptions and draws every cell from one
// of them.
//
// Geometry read from the skin is kept twice: the design values as loaded (saveDesignGeometry,
// called once by the loader) and the current values, which scale() derives from the design
// values, so scaling again never compounds rounding.
//
// Plain values: any thread, no locking; the list owning them is used on the GUI thread.

#include "base/string_utf8.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclgeometry.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/sclresizerule.h"

#include <cstdint>
#include <vector>

namespace Poker::scl {

class CControlScaler;

class CListSubCellDesc
{
public:
    explicit CListSubCellDesc(const orv::base::CStringUtf8& subCellId = {});

    // Rescales from designPosition and the font's base point size, with the sub-cell's rule
    // and then the font's rule of the asked layout.
    void scale(CControlScaler& scaler, bool altLayout);
    void saveDesignPosition() { designPosition = position; }

    orv::base::CStringUtf8 id;
    CPosition position;
    CFontDesc font;
    bool capitalize = false;
    CResizeRule resizeRules;
    CResizeRule altResizeRules;
    // Row 0 normal, row 1 selected.
    CImageMatrix images;
    orv::base::CStringUtf8 text;
    CPosition designPosition;
};

// The sub-cells of one description, in drawing order, with lookups by id (byte for byte).
class CListSubCells
{
public:
    std::vector<CListSubCellDesc>& list() { return m_list; }
    const std::vector<CListSubCellDesc>& list() const { return m_list; }

    CListSubCellDesc* find(const orv::base::CStringUtf8& id);
    const CListSubCellDesc* find(const orv::base::CStringUtf8& id) const;
    // An empty id is ignored; a sub-cell with the same id is overwritten, else appended.
    void set(const CListSubCellDesc& subCell);
    void resetTo(const std::vector<const char*>& ids);
    void scale(CControlScaler& scaler, bool altLayout);
    void saveDesignPositions();

private:
    std::vector<CListSubCellDesc> m_list;
};

class CListCellDesc
{
public:
    // Where an embedded control is centred when the skin gives no place: the cell's centre.
    static constexpr CPoint kCellCenter{-666, -666};

    // Six default sub-cells: "leftImage", "leftText", "leftSubText", "rightImage",
    // "rightText", "rightSubText".
    explicit CListCellDesc(const orv::base::CStringUtf8& cellId = {});

    CListSubCellDesc* subCellDesc(const orv::base::CStringUtf8& subCellId)
    {
        return subCells.find(subCellId);
    }
    const CListSubCellDesc* subCellDesc(const orv::base::CStringUtf8& subCellId) const
    {
        return subCells.find(subCellId);
    }
    void setSubCellDesc(const CListSubCellDesc& subCell) { subCells.set(subCell); }

    void saveDesignGeometry();
    // Size, control centre (unless it means the cell's centre) and sub-cells, from the design
    // values. The scaler's rule is replaced along the way.
    void scale(CControlScaler& scaler, bool altLayout);

    orv::base::CStringUtf8 id;
    CSize size;
    CResizeRule resizeRules;
    CResizeRule altResizeRules;
    // Alpha 0: each sub-cell keeps its font colour while the cell is selected.
    std::uint32_t selectedTextColor = 0;
    // Row 0 normal, row 1 selected; column 1 for odd rows when there are two columns.
    CImageMatrix background;
    std::uint32_t normalColor = 0;
    std::uint32_t selectedColor = 0;
    CPoint controlCenter = kCellCenter;
    CListSubCells subCells;
    CSize designSize;
    CPoint designControlCenter = kCellCenter;
};

class CListHeaderCellDesc
{
public:
    // Default sub-cells: "text", "rightImage", "rightText", "rightSubText".
    explicit CListHeaderCellDesc(const orv::base::CStringUtf8& cellId = {});

    CListSubCellDesc* subCellDesc(const orv::base::CStringUtf8& subCellId)
    {
        return subCells.find(subCellId);
    }
    const CListSubCellDesc* subCellDesc(const orv::base::CStringUtf8& subCellId) const
    {
        return subCells.find(subCellId);
    }
    void setSubCellDesc(const CListSubCellDesc& subCell) { subCells.set(subCell); }

    void saveDesignGeometry();
    void scale(CControlScaler& scaler, bool altLayout);

    orv::base::CStringUtf8 id;
    CSize size;
    CResizeRule resizeRules;
    CResizeRule altResizeRules;
    CImageMatrix background;
    std::uint32_t color = 0;
    CListSubCells subCells;
    CSize designSize;
};

// The lookups a list runs on its description lists (cells or header cells). The lists are
// never empty after the list's construction; an empty one is a programming error (fatal).

// The description with that id. Otherwise the first one for an empty id; the first one taking
// the id while its own is still empty; else a new description with that id, appended.
// `emptyCheck` names the list in the assertion ("!m_cellDesc.empty()").
CListCellDesc& cellDescFor(std::vector<CListCellDesc>& descs, const orv::base::CStringUtf8& id,
                           const char* emptyCheck);
CListHeaderCellDesc& cellDescFor(std::vector<CListHeaderCellDesc>& descs,
                                 const orv::base::CStringUtf8& id, const char* emptyCheck);
// The description with that id, else the first one; never adds.
const CListCellDesc& cellDescFor(const std::vector<CListCellDesc>& descs,
                                 const orv::base::CStringUtf8& id, const char* emptyCheck);
const CListHeaderCellDesc& cellDescFor(const std::vector<CListHeaderCellDesc>& descs,
                                       const orv::base::CStringUtf8& id, const char* emptyCheck);
bool hasCellDescFor(const std::vector<CListCellDesc>& descs, const orv::base::CStringUtf8& id);
bool hasCellDescFor(const std::vector<CListHeaderCellDesc>& descs,
                    const orv::base::CStringUtf8& id);
std::vector<orv::base::CStringUtf8> cellDescIdsOf(const std::vector<CListCellDesc>& descs);
std::vector<orv::base::CStringUtf8> cellDescIdsOf(const std::vector<CListHeaderCellDesc>& descs);

} // namespace Poker::scl
