// Pictures of controls from the skin: state-picture matrices with per-cell trimming, single
// pictures with their "apply-to-scaled" rescale, design sizes, pictures with an anchor point,
// the window icon and picture fonts. Loading the file itself is loadImageVariant's job.
//
// Skin indexes are content, not program state: an "offset" naming a cell outside the matrix is
// skipped with a log line rather than reaching the matrix's fatal index check.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "controls/core/sclcharacterimages.h"
#include "controls/core/sclgraphicstext.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclimagematrix.h"
#include "controls/core/sclresizerule.h"
#include "skins/guiresloader.h"

#include <string>
#include <string_view>
#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

orv::base::logging::CLogger& resPicturesLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("Skins.Pictures"));
    return logger;
}

std::int32_t resPicturesInt(const CXmlElem& node, const char* name)
{
    const TiXmlAttribute* attribute = node.findAttribute(name);
    return attribute == nullptr ? 0 : CStringUtf8(attribute->Value()).toInt32();
}

CStringUtf8 resPicturesNumber(std::int32_t value)
{
    return CStringUtf8(std::string_view(std::to_string(value)));
}

} // namespace

bool CResLoader::loadImageMatrix(const CXmlElem& element, scl::CImageMatrix& matrix,
                                 std::int32_t columns, std::int32_t rows,
                                 const CStringUtf8& filePath) const
{
    if (element.isNull() || columns <= 0 || rows <= 0) {
        return false;
    }
    scl::CImage picture;
    bool scaled = false;
    scl::CSize described;
    if (!loadImageVariant(element, picture, scaled, described, filePath, columns, rows) ||
        picture.isNull()) {
        return false;
    }
    if (!matrix.loadImage(picture, static_cast<unsigned>(columns), static_cast<unsigned>(rows))) {
        return false;
    }

    const CXmlElem offsets = element.findChild("offsets");
    if (!offsets.isNull()) {
        std::vector<CXmlElem> entries;
        offsets.children("offset", entries);
        const std::int32_t cellWidth = matrix.cellWidth();
        const std::int32_t cellHeight = matrix.cellHeight();
        for (const CXmlElem& entry : entries) {
            const std::int32_t row = resPicturesInt(entry, "row");
            const std::int32_t col = resPicturesInt(entry, "col");
            if (row < 0 || col < 0 || row >= matrix.rows() || col >= matrix.cols()) {
                ORV_LOG(resPicturesLogger(), orv::base::logging::WARN, "Skin offset of cell (",
                        resPicturesNumber(col), ", ", resPicturesNumber(row), ") outside the ",
                        resPicturesNumber(matrix.cols()), " x ", resPicturesNumber(matrix.rows()),
                        " picture at ", entry.elementPath(), " skipped");
                continue;
            }
            const std::int32_t l = resPicturesInt(entry, "l");
            const std::int32_t t = resPicturesInt(entry, "t");
            const std::int32_t r = resPicturesInt(entry, "r");
            const std::int32_t b = resPicturesInt(entry, "b");
            if (l == 0 && t == 0 && r == 0 && b == 0) {
                continue;
            }
            if (cellWidth - l - r <= 0 || cellHeight - t - b <= 0 || l < 0 || t < 0 || r < 0 ||
                b < 0) {
                // Nothing, or a rectangle reaching outside the cell, is left: no picture.
                matrix.imageAt(col, row) = scl::CImage();
                continue;
            }
            matrix.trimCell(col, row, l, t, r, b);
        }
        matrix.updateCellSize();
    }

    scl::CResizeRule rule;
    if (needsScaling() && readNodeResize(element, rule) && rule.applyToScaled()) {
        scl::CControlScaler scaler = getScale();
        scaler.setRule(rule);
        if (scaled) {
            scaler.setSizes(picture.sizeRef(), scl::CSize(scaler.scaleX(described.width),
                                                          scaler.scaleY(described.height)));
        }
        const std::int32_t w = scaler.scaleX(matrix.cellWidth());
        const std::int32_t h = scaler.scaleY(matrix.cellHeight());
        if (w > 0 && h > 0) {
            matrix.scaleCells(w, h);
        }
    }
    return true;
}

bool CResLoader::loadImageMatrixNode(const CXmlElem& element, scl::CImageMatrix& matrix,
                                     const CStringUtf8& filePath) const
{
    const TiXmlAttribute* cols = element.findAttribute("cols");
    const TiXmlAttribute* rows = element.findAttribute("rows");
    const CXmlElem img = element.findChild("img");
    if (cols == nullptr || rows == nullptr || img.isNull()) {
        return false;
    }
    return loadImageMatrix(img, matrix, CStringUtf8(cols->Value()).toInt32(),
                           CStringUtf8(rows->Value()).toInt32(), filePath);
}

bool CResLoader::loadNodeImage(const CXmlElem& element, scl::CImage& image,
                               const CStringUtf8& filePath) const
{
    bool scaled = false;
    scl::CSize described;
    if (!loadImageVariant(element, image, scaled, described, filePath, 1, 1)) {
        return false;
    }
    scl::CResizeRule rule;
    if (needsScaling() && readNodeResize(element, rule) && rule.applyToScaled()) {
        scl::CControlScaler scaler = getScale();
        scaler.setRule(rule);
        if (scaled) {
            scaler.setSizes(image.sizeRef(), scl::CSize(scaler.scaleX(described.width),
                                                        scaler.scaleY(described.height)));
        }
        const scl::CSize mapped(scaler.scaleX(image.width()), scaler.scaleY(image.height()));
        if (mapped != image.sizeRef() && mapped.width > 0 && mapped.height > 0) {
            scl::CImage resized;
            image.scaled(mapped.width, mapped.height, resized);
            image = std::move(resized);
        }
    }
    return true;
}

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image,
                           const CStringUtf8& elementName, const CStringUtf8& filePath) const
{
    const CXmlElem child = getNode(path).findChild(elementName);
    return !child.isNull() && loadNodeImage(child, image, filePath);
}

bool CResLoader::getImageDesignSize(const CXmlElem& element, scl::CSize& size) const
{
    if (readPlainSize(element, size)) {
        return true;
    }
    const TiXmlAttribute* src = element.findAttribute("src");
    if (src == nullptr) {
        return false;
    }
    const TiXmlAttribute* w = element.findAttribute("w");
    const TiXmlAttribute* h = element.findAttribute("h");
    if (w != nullptr && h != nullptr) {
        size = scl::CSize(CStringUtf8(w->Value()).toInt32(), CStringUtf8(h->Value()).toInt32());
        return true;
    }
    const CXmlElem pos = element.findChild("pos");
    if (!pos.isNull()) {
        scl::CPosition position;
        readPositionElement(pos, position);
        size = position.size();
        return true;
    }
    TiXmlNode* parent = element.element()->Parent();
    const CStringUtf8 file = resolveImageSource(
        CXmlElem(parent != nullptr ? parent->ToElement() : nullptr), CStringUtf8(src->Value()));
    return m_dataProvider->GetImageSize(file, size);
}

bool CResLoader::loadImageWithPoint(const CStringUtf8& path, scl::CImageWithPoint& image) const
{
    const CXmlElem node = getNode(path);
    const CXmlElem img = node.findChild("img");
    const CXmlElem pos = node.findChild("pos");
    if (img.isNull() || pos.isNull() || !loadNodeImage(img, image, CStringUtf8())) {
        return false;
    }
    scl::CPosition position;
    if (!readNodePosition(pos, position, "pos")) {
        return false;
    }
    position.width = image.width();
    position.height = image.height();
    static_cast<scl::CPoint&>(image) = position.topLeft();
    return true;
}

bool CResLoader::loadNodeImageWithPoint(const CXmlElem& node, scl::CImageWithPoint& image) const
{
    const CXmlElem img = node.findChild("img");
    if (!img.isNull()) {
        loadNodeImage(img, image, CStringUtf8());
    }
    const CXmlElem pos = node.findChild("pos");
    scl::CPosition position;
    if (pos.isNull() || !readNodePosition(pos, position, "pos")) {
        return false;
    }
    position.width = image.width();
    position.height = image.height();
    static_cast<scl::CPoint&>(image) = position.topLeft();
    return true;
}

void CResLoader::loadWindowIcon(scl::CImage& image) const
{
    const CXmlElem img = getNode("/icon").findChild("img");
    if (img.isNull() || !loadNodeImage(img, image, CStringUtf8())) {
        image = scl::CImage();
    }
}

bool CResLoader::loadCharImages(const CStringUtf8& path, scl::CCharacterImages& images) const
{
    images.clear();
    const CXmlElem node = getNode(path);
    std::vector<CXmlElem> children;
    node.children("img", children);
    for (const CXmlElem& child : children) {
        const TiXmlAttribute* character = child.findAttribute("char");
        if (character == nullptr) {
            continue;
        }
        scl::CImage picture;
        if (loadNodeImage(child, picture, CStringUtf8())) {
            images.setImage(CStringUtf8(character->Value()), picture);
        }
    }
    return true;
}

} // namespace Poker::gui
