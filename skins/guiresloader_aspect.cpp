// Screen aspect classes and the core picture loader: which of a picture's variants (aspect
// class, numbered size, pixel density) fits the layout being built, and colour fills.
//
// The variant search reads only picture headers (GetImageSize); exactly one file is decoded
// per picture, so a skin that ships many variants costs header reads, not decodes.

#include "controls/core/iform.h"
#include "controls/core/sclimage.h"
#include "controls/core/sclresizerule.h"
#include "skins/guiresdataprovider.h"
#include "skins/guiresloader.h"

#include <cmath>
#include <string>
#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

struct ResAspectRow
{
    double ratio;
    const char* name;
};

// Class i is row i - 1; class 4 on a phone uses kResAspectPhone16x9.
constexpr ResAspectRow kResAspectTable[] = {
    {812.0 / 375.0, "13x6"}, {37.0 / 18.0, "185x9"}, {2.0, "2x1"},
    {16.0 / 9.0, "16x9"},    {1.7, "17x10"},         {5.0 / 3.0, "5x3"},
    {1.6, "16x10"},          {1.5, "3x2"},           {4.0 / 3.0, "4x3"}};
constexpr double kResAspectPhone16x9 = 1.775;
constexpr std::int32_t kResAspectClasses = 9;

// The names tried, in order, when a picture has no variant for the class's own name.
std::vector<const char*> resAspectFallbacks(std::int32_t aspectType)
{
    switch (aspectType) {
    case 1:
    case 2:
    case 3:
    case 5:
        return {"16x9"};
    case 4:
        return {"17x10", "16x10"};
    case 7:
        return {"5x3", "16x9"};
    default:
        return {};
    }
}

CXmlElem resAspectParent(const CXmlElem& node)
{
    TiXmlNode* parent = node.element()->Parent();
    return CXmlElem(parent != nullptr ? parent->ToElement() : nullptr);
}

scl::CSize resAspectCell(const scl::CSize& size, std::int32_t columns, std::int32_t rows)
{
    return scl::CSize(size.width / columns, size.height / rows);
}

bool resAspectLarger(const scl::CSize& size, const scl::CSize& target)
{
    return size.width > target.width || size.height > target.height;
}

// One file of the variant search: the picture's variant, its cell, and the size compared
// with the target (the cell itself, or the scaling template's variant).
struct ResAspectCandidate
{
    CStringUtf8 file;
    scl::CSize cell;
    scl::CSize compare;
    bool valid = false;
};

} // namespace

double screenAspectTypeRatio(std::int32_t aspectType, bool phone)
{
    if (aspectType < 1 || aspectType > kResAspectClasses - 1) {
        return kResAspectTable[kResAspectClasses - 1].ratio;
    }
    if (aspectType == 4 && phone) {
        return kResAspectPhone16x9;
    }
    return kResAspectTable[aspectType - 1].ratio;
}

std::int32_t CResLoader::classifyScreenAspect(const scl::CSize& screen,
                                              const SafeAreaOffsets& insets,
                                              std::int32_t defaultType, bool phone)
{
    if (insets.left == 0 && insets.top == 0 && insets.right == 0 && insets.bottom == 0) {
        return defaultType;
    }
    const std::int64_t width = static_cast<std::int64_t>(screen.width) - insets.left - insets.right;
    const std::int64_t height =
        static_cast<std::int64_t>(screen.height) - insets.top - insets.bottom;
    if (width <= 0 || height <= 0) {
        return kResAspectClasses;
    }
    const double ratio = width > height ? static_cast<double>(width) / static_cast<double>(height)
                                        : static_cast<double>(height) / static_cast<double>(width);
    std::int32_t held = 1;
    double heldDifference = std::fabs(ratio - screenAspectTypeRatio(1, phone));
    for (std::int32_t type = 2; type <= kResAspectClasses; ++type) {
        const double difference = std::fabs(ratio - screenAspectTypeRatio(type, phone));
        if (difference < heldDifference) {
            held = type;
            heldDifference = difference;
        }
    }
    return held;
}

void CResLoader::detectScreenAspect(scl::IWindow* window)
{
    if (m_defaultScreenAspectType == 0) {
        m_defaultScreenAspectType = m_phoneDevice ? 4 : 9;
    }
    m_screenAspectType = classifyScreenAspect(scl::IForm::screenSize(window), m_safeAreaOffsets,
                                              m_defaultScreenAspectType, m_phoneDevice);
}

CStringUtf8 CResLoader::aspectNameOf(std::int32_t aspectType)
{
    if (aspectType < 1 || aspectType > kResAspectClasses) {
        return CStringUtf8(kResAspectTable[kResAspectClasses - 1].name);
    }
    return CStringUtf8(kResAspectTable[aspectType - 1].name);
}

CStringUtf8 CResLoader::aspectName() const
{
    return aspectNameOf(m_screenAspectType);
}

double CResLoader::screenAspectRatio() const
{
    return screenAspectTypeRatio(m_screenAspectType, m_phoneDevice);
}

void CResLoader::setScreenAspectType(std::int32_t aspectType)
{
    m_screenAspectType = aspectType;
    m_defaultScreenAspectType = aspectType;
}

CStringUtf8 CResLoader::variantFileName(const CStringUtf8& path, const CStringUtf8& suffix,
                                        bool dot)
{
    const std::string_view text = path.view();
    const std::size_t at = text.rfind('.');
    std::string result(text.substr(0, at == std::string_view::npos ? text.size() : at));
    if (dot) {
        result += '.';
    }
    result += suffix.view();
    if (at != std::string_view::npos) {
        result += text.substr(at);
    }
    return CStringUtf8(std::string_view(result));
}

CStringUtf8 CResLoader::numberedVariantFileName(const CStringUtf8& path, std::int32_t number,
                                                bool dot)
{
    return variantFileName(path, CStringUtf8(std::string_view(std::to_string(number))), dot);
}

bool CResLoader::readColorFill(const CXmlElem& node, scl::CSize& size, std::uint32_t& colour) const
{
    if (!readPlainSize(node, size)) {
        return false;
    }
    if (const TiXmlAttribute* attribute = node.findAttribute("color")) {
        CStringUtf8 text(attribute->Value());
        colour = parseSkinColor(text);
    }
    return true;
}

bool CResLoader::makeColourFillImage(const CXmlElem& element, scl::CImage& image) const
{
    scl::CSize size;
    std::uint32_t colour = 0xFF000000u;
    if (element.isNull() || !readColorFill(element, size, colour)) {
        return false;
    }
    image = scl::CImage(size.width, size.height, colour);
    return true;
}

bool CResLoader::searchImageVariant(const CXmlElem& element, const scl::CResizeRule& rule,
                                    CStringUtf8& file, const scl::CSize& designCell,
                                    std::int32_t columns, std::int32_t rows) const
{
    scl::CControlScaler scaler = getScale();
    scaler.setRule(rule);
    const bool withTemplate = !rule.scalingTemplate().isEmpty();
    CStringUtf8 templateFile;
    scl::CSize target;
    scl::CSize templateSize;
    if (withTemplate) {
        templateFile = rule.scalingTemplate();
        if (!isRootPath(templateFile)) {
            templateFile = resolveImageSource(resAspectParent(element), templateFile);
        }
        if (!m_dataProvider->GetImageSize(templateFile, templateSize)) {
            return false;
        }
        target = scl::CSize(scaler.scaleX(templateSize.width), scaler.scaleY(templateSize.height));
    } else {
        target = scl::CSize(scaler.scaleX(designCell.width), scaler.scaleY(designCell.height));
    }

    // Reads the headers of one variant (and of the template's variant with the same suffix).
    const auto measure = [&](const CStringUtf8& picture, const CStringUtf8& templ,
                             ResAspectCandidate& candidate) {
        scl::CSize size;
        if (!m_dataProvider->GetImageSize(picture, size)) {
            return false;
        }
        candidate.file = picture;
        candidate.cell = resAspectCell(size, columns, rows);
        candidate.compare = candidate.cell;
        if (withTemplate && !m_dataProvider->GetImageSize(templ, candidate.compare)) {
            return false;
        }
        candidate.valid = true;
        return true;
    };

    CStringUtf8 picture = file;
    std::int32_t start = 1;
    std::vector<const char*> names{nullptr};
    for (const char* fallback : resAspectFallbacks(m_screenAspectType)) {
        names.push_back(fallback);
    }
    for (const char* name : names) {
        const CStringUtf8 suffix = name == nullptr ? aspectName() : CStringUtf8(name);
        const CStringUtf8 variant = variantFileName(picture, suffix, true);
        if (skinFileExists(variant)) {
            picture = variant;
            if (withTemplate) {
                templateFile = variantFileName(templateFile, suffix, true);
            }
            start = 0;
            break;
        }
    }

    ResAspectCandidate best;
    for (std::int32_t n = start; n <= 10; ++n) {
        ResAspectCandidate candidate;
        const bool readable =
            n == 0 ? measure(picture, templateFile, candidate)
                   : measure(numberedVariantFileName(picture, n, true),
                             numberedVariantFileName(templateFile, n, true), candidate);
        if (!readable) {
            break;
        }
        const bool larger = resAspectLarger(candidate.compare, target);
        if (n >= 1 && larger) {
            break;
        }
        best = candidate;
        if (candidate.compare == target || (n == 0 && larger)) {
            break;
        }
    }

    if (!scl::isHighDpiScreen()) {
        std::int32_t fitWidth = best.valid ? best.compare.width
                                           : (withTemplate ? templateSize.width : designCell.width);
        bool stop = false;
        for (const char* density : {"@2x", "@3x"}) {
            if (stop) {
                break;
            }
            ResAspectCandidate pass;
            for (std::int32_t n = 0; n <= 10; ++n) {
                const CStringUtf8 base =
                    n == 0 ? picture : numberedVariantFileName(picture, n, true);
                const CStringUtf8 templ =
                    n == 0 ? templateFile : numberedVariantFileName(templateFile, n, true);
                ResAspectCandidate candidate;
                if (!measure(variantFileName(base, density, false),
                             variantFileName(templ, density, false), candidate)) {
                    break;
                }
                const bool larger = resAspectLarger(candidate.compare, target);
                if (n >= 1 && larger) {
                    stop = true;
                    break;
                }
                pass = candidate;
                if (candidate.compare == target || (n == 0 && larger)) {
                    stop = true;
                    break;
                }
            }
            if (!pass.valid || pass.cell.width <= 0 || pass.cell.height <= 0 ||
                pass.compare.width <= 0 || fitWidth <= 0) {
                continue;
            }
            const double targetWidth = target.width;
            if (std::fabs(1.0 - targetWidth / pass.compare.width) <
                std::fabs(1.0 - targetWidth / fitWidth)) {
                best = pass;
                if (!withTemplate) {
                    fitWidth = pass.compare.width;
                }
                if (!stop && !resAspectLarger(target, best.compare)) {
                    stop = true;
                }
            }
        }
    }

    if (best.valid && best.cell.width > 0 && best.cell.height > 0) {
        file = best.file;
        return true;
    }
    return false;
}

bool CResLoader::loadImageVariant(const CXmlElem& element, scl::CImage& image, bool& scaled,
                                  scl::CSize& size, const CStringUtf8& path, std::int32_t columns,
                                  std::int32_t rows) const
{
    scaled = false;
    if (element.isNull() || columns < 1 || rows < 1) {
        return false;
    }
    if (path.isEmpty()) {
        scl::CSize fillSize;
        std::uint32_t colour = 0xFF000000u;
        if (readColorFill(element, fillSize, colour)) {
            size = fillSize;
            if (!needsScaling()) {
                image = scl::CImage(fillSize.width, fillSize.height, colour);
                return true;
            }
            scaled = true;
            scl::CResizeRule rule;
            scl::CSize filled = fillSize;
            if (readNodeResize(element, rule)) {
                scl::CControlScaler scaler = getScale();
                scaler.setRule(rule);
                const scl::CSize cell = resAspectCell(fillSize, columns, rows);
                filled = scl::CSize(scaler.scaleX(cell.width) * columns,
                                    scaler.scaleY(cell.height) * rows);
            }
            // A fill is the same colour at any size: made at the final size, never rescaled.
            image = scl::CImage(filled.width, filled.height, colour);
            return true;
        }
    }

    CStringUtf8 file = path;
    if (file.isEmpty()) {
        const TiXmlAttribute* src = element.findAttribute("src");
        if (src == nullptr) {
            return false;
        }
        file = resolveImageSource(resAspectParent(element), CStringUtf8(src->Value()));
    }

    if (!needsScaling()) {
        if (!m_dataProvider->LoadImage(file, image)) {
            return false;
        }
        size = image.sizeRef();
    } else {
        if (!m_dataProvider->GetImageSize(file, size)) {
            return false;
        }
        const scl::CSize designCell = resAspectCell(size, columns, rows);
        CStringUtf8 chosen = file;
        scl::CResizeRule rule;
        if (readNodeResize(element, rule) &&
            searchImageVariant(element, rule, chosen, designCell, columns, rows)) {
            if (!m_dataProvider->LoadImage(chosen, image)) {
                return false;
            }
            scaled = true;
        } else if (!m_dataProvider->LoadImage(file, image)) {
            return false;
        }
    }

    if (!path.isEmpty()) {
        return true;
    }
    // Maps a rectangle measured on the file to the picture that was loaded (a variant).
    const auto toLoaded = [&](const scl::CSize& measured) {
        return scl::CControlScaler(
            measured, image.sizeRef(),
            scl::CResizeRule(scl::CResizeRule::kProportional, scl::CResizeRule::kProportional,
                             scl::CResizeRule::kProportional, scl::CResizeRule::kProportional));
    };
    const CXmlElem pos = element.findChild("pos");
    if (!pos.isNull()) {
        scl::CPosition rect;
        readPositionElement(pos, rect);
        const scl::CSize measured = size;
        size = rect.size();
        if (scaled) {
            const scl::CControlScaler scaler = toLoaded(measured);
            rect.x = scaler.scalePosX(rect.x);
            rect.y = scaler.scalePosY(rect.y);
            rect.width = scaler.scaleX(rect.width / columns) * columns;
            rect.height = scaler.scaleY(rect.height / rows) * rows;
        }
        image.setSourceRect(scl::CPosition(rect.x, rect.y, rect.width, rect.height));
    }
    const TiXmlAttribute* w = element.findAttribute("w");
    const TiXmlAttribute* h = element.findAttribute("h");
    if (w != nullptr && h != nullptr) {
        const scl::CSize measured = size;
        size = scl::CSize(CStringUtf8(w->Value()).toInt32(), CStringUtf8(h->Value()).toInt32());
        scl::CSize wanted = size;
        if (scaled) {
            const scl::CControlScaler scaler = toLoaded(measured);
            wanted = scl::CSize(scaler.scaleX(size.width / columns) * columns,
                                scaler.scaleY(size.height / rows) * rows);
        }
        if (wanted.width > 0 && wanted.height > 0 && wanted != image.sizeRef()) {
            scl::CImage resized;
            image.scaled(wanted.width, wanted.height, resized);
            image = std::move(resized);
        }
    }
    return true;
}

bool CResLoader::loadImageFile(const CStringUtf8& skinPath, scl::CImage& image,
                               const CStringUtf8& filePath) const
{
    // Through the provider like every other skin picture, so the file stays inside the skin.
    const bool loaded = m_dataProvider->LoadImage(filePath, image);
    if (loaded && needsScaling()) {
        scl::CResizeRule rule;
        if (readResize(skinPath, rule)) {
            scl::CControlScaler scaler = getScale();
            scaler.setRule(rule);
            scl::CImage resized;
            image.scaled(scaler.scaleX(image.width()), scaler.scaleY(image.height()), resized);
            image = std::move(resized);
        }
    }
    return loaded;
}

} // namespace Poker::gui
