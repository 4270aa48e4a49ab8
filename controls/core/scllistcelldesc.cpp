#include "controls/core/scllistcelldesc.h"

#include "controls/core/sclassert.h"

#include <algorithm>

namespace Poker::scl {

using orv::base::CStringUtf8;

namespace {

const std::vector<const char*> kListCellDefaultSubCells = {
    "leftImage", "leftText", "leftSubText", "rightImage", "rightText", "rightSubText"};
const std::vector<const char*> kListHeaderDefaultSubCells = {"text", "rightImage", "rightText",
                                                             "rightSubText"};

template <class TDesc> TDesc* findListCellDesc(std::vector<TDesc>& descs, const CStringUtf8& id)
{
    const auto it = std::find_if(descs.begin(), descs.end(),
                                 [&id](const TDesc& desc) { return desc.id == id; });
    return it == descs.end() ? nullptr : &*it;
}

template <class TDesc>
TDesc& listCellDescOrAdded(std::vector<TDesc>& descs, const CStringUtf8& id, const char* emptyCheck)
{
    SCL_ASSERT(!descs.empty(), emptyCheck, "itouchedlistview", "cellDesc");
    if (TDesc* found = findListCellDesc(descs, id)) {
        return *found;
    }
    if (id.isEmpty()) {
        return descs.front();
    }
    if (descs.front().id.isEmpty()) {
        descs.front().id = id;
        return descs.front();
    }
    descs.emplace_back(id);
    return descs.back();
}

template <class TDesc>
const TDesc& listCellDescOrFirst(const std::vector<TDesc>& descs, const CStringUtf8& id,
                                 const char* emptyCheck)
{
    SCL_ASSERT(!descs.empty(), emptyCheck, "itouchedlistview", "cellDesc");
    const auto it = std::find_if(descs.begin(), descs.end(),
                                 [&id](const TDesc& desc) { return desc.id == id; });
    return it == descs.end() ? descs.front() : *it;
}

template <class TDesc> std::vector<CStringUtf8> listCellDescIds(const std::vector<TDesc>& descs)
{
    std::vector<CStringUtf8> ids;
    ids.reserve(descs.size());
    for (const TDesc& desc : descs) {
        ids.push_back(desc.id);
    }
    return ids;
}

template <class TDesc> bool hasListCellDesc(const std::vector<TDesc>& descs, const CStringUtf8& id)
{
    return std::any_of(descs.begin(), descs.end(),
                       [&id](const TDesc& desc) { return desc.id == id; });
}

} // namespace

CListSubCellDesc::CListSubCellDesc(const CStringUtf8& subCellId) : id(subCellId) {}

void CListSubCellDesc::scale(CControlScaler& scaler, bool altLayout)
{
    scaler.setRule(altLayout ? altResizeRules : resizeRules);
    position = designPosition;
    scaler.scalePosition(position);
    scaler.setRule(altLayout ? font.altResizeRules() : font.resizeRules());
    font.setPointSize(scaler.scaleFontSize(font.basePointSize()));
}

CListSubCellDesc* CListSubCells::find(const CStringUtf8& id)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(),
                                 [&id](const CListSubCellDesc& sub) { return sub.id == id; });
    return it == m_list.end() ? nullptr : &*it;
}

const CListSubCellDesc* CListSubCells::find(const CStringUtf8& id) const
{
    return const_cast<CListSubCells*>(this)->find(id);
}

void CListSubCells::set(const CListSubCellDesc& subCell)
{
    if (subCell.id.isEmpty()) {
        return;
    }
    if (CListSubCellDesc* existing = find(subCell.id)) {
        *existing = subCell;
    } else {
        m_list.push_back(subCell);
    }
}

void CListSubCells::resetTo(const std::vector<const char*>& ids)
{
    m_list.clear();
    m_list.reserve(ids.size());
    for (const char* id : ids) {
        m_list.emplace_back(CStringUtf8(id));
    }
}

void CListSubCells::scale(CControlScaler& scaler, bool altLayout)
{
    for (CListSubCellDesc& sub : m_list) {
        sub.scale(scaler, altLayout);
    }
}

void CListSubCells::saveDesignPositions()
{
    for (CListSubCellDesc& sub : m_list) {
        sub.saveDesignPosition();
    }
}

CListCellDesc::CListCellDesc(const CStringUtf8& cellId) : id(cellId)
{
    subCells.resetTo(kListCellDefaultSubCells);
}

void CListCellDesc::saveDesignGeometry()
{
    designSize = size;
    designControlCenter = controlCenter;
    subCells.saveDesignPositions();
}

void CListCellDesc::scale(CControlScaler& scaler, bool altLayout)
{
    scaler.setRule(altLayout ? altResizeRules : resizeRules);
    size = designSize;
    scaler.scaleSize(size);
    if (designControlCenter != kCellCenter) {
        controlCenter = designControlCenter;
        scaler.scalePoint(controlCenter);
    }
    subCells.scale(scaler, altLayout);
}

CListHeaderCellDesc::CListHeaderCellDesc(const CStringUtf8& cellId) : id(cellId)
{
    subCells.resetTo(kListHeaderDefaultSubCells);
}

void CListHeaderCellDesc::saveDesignGeometry()
{
    designSize = size;
    subCells.saveDesignPositions();
}

void CListHeaderCellDesc::scale(CControlScaler& scaler, bool altLayout)
{
    scaler.setRule(altLayout ? altResizeRules : resizeRules);
    size = designSize;
    scaler.scaleSize(size);
    subCells.scale(scaler, altLayout);
}

CListCellDesc& cellDescFor(std::vector<CListCellDesc>& descs, const CStringUtf8& id,
                           const char* emptyCheck)
{
    return listCellDescOrAdded(descs, id, emptyCheck);
}

CListHeaderCellDesc& cellDescFor(std::vector<CListHeaderCellDesc>& descs, const CStringUtf8& id,
                                 const char* emptyCheck)
{
    return listCellDescOrAdded(descs, id, emptyCheck);
}

const CListCellDesc& cellDescFor(const std::vector<CListCellDesc>& descs, const CStringUtf8& id,
                                 const char* emptyCheck)
{
    return listCellDescOrFirst(descs, id, emptyCheck);
}

const CListHeaderCellDesc& cellDescFor(const std::vector<CListHeaderCellDesc>& descs,
                                       const CStringUtf8& id, const char* emptyCheck)
{
    return listCellDescOrFirst(descs, id, emptyCheck);
}

bool hasCellDescFor(const std::vector<CListCellDesc>& descs, const CStringUtf8& id)
{
    return hasListCellDesc(descs, id);
}

bool hasCellDescFor(const std::vector<CListHeaderCellDesc>& descs, const CStringUtf8& id)
{
    return hasListCellDesc(descs, id);
}

std::vector<CStringUtf8> cellDescIdsOf(const std::vector<CListCellDesc>& descs)
{
    return listCellDescIds(descs);
}

std::vector<CStringUtf8> cellDescIdsOf(const std::vector<CListHeaderCellDesc>& descs)
{
    return listCellDescIds(descs);
}

} // namespace Poker::scl
