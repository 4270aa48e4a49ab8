// Fonts from the skin (font elements, their size variants and inherited attributes) and the
// small attribute readers that windows use on optional parts of a skin.

#include "base/exceptions.h"
#include "controls/core/sclcontroltext.h"
#include "skins/guiresloader.h"

#include <limits>
#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

CXmlElem resFontParent(const CXmlElem& node)
{
    TiXmlNode* parent = node.element()->Parent();
    return CXmlElem(parent != nullptr ? parent->ToElement() : nullptr);
}

CStringUtf8 resFontValue(const TiXmlAttribute& attribute)
{
    const std::string& value = attribute.ValueStr();
    return CStringUtf8(value.data(), value.size());
}

// The inherited attribute, or null; an XML error on the way counts as not found.
const TiXmlAttribute* resFontAttribute(const CXmlElem& node, const char* name)
{
    try {
        return CResLoader::findInheritedAttribute(node, name);
    } catch (const orv::base::xml::EXmlException&) {
        return nullptr;
    }
}

std::int32_t resFontQuality(const CStringUtf8& text, std::int32_t current)
{
    struct QualityWord
    {
        const char* word;
        std::int32_t code;
    };
    static const QualityWord words[] = {
        {"ANTIALIASED", scl::CFontDesc::kQualityAntialiased},
        {"CLEARTYPE", scl::CFontDesc::kQualityClearType},
        {"DEFAULT", scl::CFontDesc::kQualityDefault},
        {"DRAFT", scl::CFontDesc::kQualityDraft},
        {"NONANTIALIASED", scl::CFontDesc::kQualityNonAntialiased},
        {"PROOF", scl::CFontDesc::kQualityProof},
    };
    const CStringUtf8 upper = text.toUpper();
    for (const QualityWord& entry : words) {
        if (upper.startsWith(entry.word)) {
            return entry.code;
        }
    }
    return current;
}

// The variant's rules: "resize" from the element upwards, "resize-alt" likewise or a copy.
void resFontRules(const CResLoader& loader, const CXmlElem& element,
                  CResLoader::FontVariant& variant)
{
    if (!loader.readNodeResize(element, variant.rule, "resize")) {
        variant.rule = scl::CResizeRule();
    }
    if (!loader.readNodeResize(element, variant.altRule, "resize-alt")) {
        variant.altRule = variant.rule;
    }
}

} // namespace

const TiXmlAttribute* CResLoader::findInheritedAttribute(const CXmlElem& element,
                                                         const CStringUtf8& name)
{
    const TiXmlAttribute* own = element.findAttribute(name);
    if (own != nullptr) {
        return own;
    }
    const CStringUtf8 elementName = element.name();
    const bool isFont = elementName == "font";
    const CXmlElem parent = resFontParent(element);
    for (CXmlElem level = parent.isNull() ? CXmlElem() : resFontParent(parent); !level.isNull();
         level = resFontParent(level)) {
        const CXmlElem same = level.findChild(elementName);
        if (!same.isNull()) {
            const TiXmlAttribute* found = same.findAttribute(name);
            if (found != nullptr) {
                return found;
            }
        }
        if (!isFont) {
            const CXmlElem font = level.findChild("font");
            if (!font.isNull()) {
                const TiXmlAttribute* found = font.findAttribute(name);
                if (found != nullptr) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

void CResLoader::ParseSingleFontNode(const CXmlElem& fontNode, scl::CFontDesc& font)
{
    // A null element is the caller's mistake; it fails like any lookup on a null node.
    if (fontNode.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    font = scl::CFontDesc();
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "face")) {
        font.setFace(resFontValue(*a));
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "size")) {
        const double size = resFontValue(*a).toFloat();
        font.setPointSize(size);
        font.setBasePointSize(size);
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "bold")) {
        font.setBold(a->ValueStr() == "true");
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "italic")) {
        font.setItalic(a->ValueStr() == "true");
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "underline")) {
        font.setUnderline(a->ValueStr() == "true");
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "quality")) {
        font.setQuality(resFontQuality(resFontValue(*a), font.quality()));
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "color")) {
        CStringUtf8 text = resFontValue(*a);
        font.setColor(parseSkinColor(text));
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "shadow-blur-radius")) {
        const std::uint32_t radius = resFontValue(*a).toUInt32();
        const auto limit = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
        font.setShadowBlurRadius(static_cast<std::int32_t>(radius > limit ? limit : radius));
    }
    if (const TiXmlAttribute* a = resFontAttribute(fontNode, "shadow-color")) {
        CStringUtf8 text = resFontValue(*a);
        font.setShadowColor(parseSkinColor(text));
    }
    const TiXmlAttribute* offsetX = resFontAttribute(fontNode, "shadow-offset-x");
    const TiXmlAttribute* offsetY = resFontAttribute(fontNode, "shadow-offset-y");
    if (offsetX != nullptr || offsetY != nullptr) {
        const std::int32_t x = offsetX != nullptr ? resFontValue(*offsetX).toInt32() : 0;
        const std::int32_t y = offsetY != nullptr ? resFontValue(*offsetY).toInt32() : 0;
        font.setShadowOffset(scl::CPoint(x, y));
    }
}

void CResLoader::ParseFontNode(const CXmlElem& fontNode, std::vector<FontVariant>& variants) const
{
    if (fontNode.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    variants.clear();
    std::vector<CXmlElem> children;
    fontNode.children(fontNode.name(), children);
    if (children.empty()) {
        FontVariant variant;
        ParseSingleFontNode(fontNode, variant.font);
        resFontRules(*this, fontNode, variant);
        variants.push_back(std::move(variant));
        return;
    }
    for (const CXmlElem& child : children) {
        const TiXmlAttribute* w = child.findAttribute("w");
        const TiXmlAttribute* h = child.findAttribute("h");
        if (w == nullptr || h == nullptr) {
            continue;
        }
        FontVariant variant;
        variant.width = resFontValue(*w).toInt32();
        variant.height = resFontValue(*h).toInt32();
        ParseSingleFontNode(child, variant.font);
        resFontRules(*this, child, variant);
        variants.push_back(std::move(variant));
    }
}

bool CResLoader::readFont(const CStringUtf8& path, scl::CFontDesc& font,
                          const CStringUtf8& name) const
{
    return readNodeFont(getNode(path), font, name);
}

bool CResLoader::readNodeFont(const CXmlElem& node, scl::CFontDesc& font,
                              const CStringUtf8& name) const
{
    font = scl::CFontDesc();
    CXmlElem fontNode;
    for (CXmlElem level = node; !level.isNull(); level = resFontParent(level)) {
        fontNode = level.findChild(name);
        if (!fontNode.isNull()) {
            break;
        }
    }
    if (fontNode.isNull()) {
        return false;
    }
    std::vector<FontVariant> variants;
    ParseFontNode(fontNode, variants);
    if (variants.empty()) {
        return true;
    }
    if (!needsScaling()) {
        const FontVariant& first = variants.front();
        font = first.font;
        font.setResizeRules(first.rule);
        font.setAltResizeRules(first.altRule);
        return true;
    }
    scl::CControlScaler scaler = getScale();
    const FontVariant* chosen = &variants.front();
    const scl::CSize& target = scaler.currentSize();
    for (auto it = variants.rbegin(); it != variants.rend(); ++it) {
        if (it->width <= target.width && it->height <= target.height) {
            chosen = &*it;
            break;
        }
    }
    font = chosen->font;
    font.setResizeRules(chosen->rule);
    font.setAltResizeRules(chosen->altRule);
    scaler.setRule(chosen->rule);
    const double size = scaler.scaleFontSize(font.pointSize());
    font.setPointSize(size);
    font.setBasePointSize(size);
    return true;
}

std::int32_t CResLoader::leadingInt(const CStringUtf8& text)
{
    const char* p = text.c_str();
    const char* end = p + text.length();
    while (p < end &&
           (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::int64_t value = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit) {
            value = limit;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool CResLoader::getAttribute(const CStringUtf8& path, const CStringUtf8& name,
                              CStringUtf8& text) const
{
    if (!hasNode(path)) {
        return false;
    }
    const TiXmlAttribute* attribute = getNode(path).findAttribute(name);
    if (attribute == nullptr) {
        return false;
    }
    text = resFontValue(*attribute);
    return true;
}

bool CResLoader::getAttributeInt(const CStringUtf8& path, const CStringUtf8& name,
                                 std::int32_t& value) const
{
    CStringUtf8 text;
    if (!getAttribute(path, name, text)) {
        return false;
    }
    value = leadingInt(text);
    return true;
}

bool CResLoader::readAttributeMap(const CStringUtf8& path,
                                  std::map<CStringUtf8, std::int32_t>& values) const
{
    const CXmlElem node = getNode(path);
    values.clear();
    for (const TiXmlAttribute* a = node.element()->FirstAttribute(); a != nullptr; a = a->Next()) {
        const std::string& name = a->NameTStr();
        values[CStringUtf8(name.data(), name.size())] = leadingInt(resFontValue(*a));
    }
    return true;
}

bool CResLoader::readIntList(const CStringUtf8& path, const CStringUtf8& childName,
                             const CStringUtf8& name, std::vector<std::int32_t>& values) const
{
    const CXmlElem node = getNode(path);
    values.clear();
    std::vector<CXmlElem> children;
    node.children(childName, children);
    for (const CXmlElem& child : children) {
        const TiXmlAttribute* attribute = child.findAttribute(name);
        if (attribute != nullptr) {
            values.push_back(leadingInt(resFontValue(*attribute)));
        }
    }
    return true;
}

void CResLoader::fillDefaultColors(std::vector<std::uint32_t>& colors,
                                   const std::vector<CStringUtf8>& names, bool transparentDefaults)
{
    colors.assign(names.size(), transparentDefaults ? 0U : scl::CFontDesc::kDefaultColor);
}

void CResLoader::loadOffsets(const CStringUtf8& path, scl::CTextOffset& margins) const
{
    margins = scl::CTextOffset();
    if (hasNode(path)) {
        readOffset(getNode(path), margins);
    }
}

void CResLoader::readColorSet(const CXmlElem& node, const CStringUtf8& childName,
                              bool transparentDefaults, std::vector<std::uint32_t>& colors,
                              const std::vector<CStringUtf8>& names)
{
    const std::uint32_t fallback = transparentDefaults ? 0U : scl::CFontDesc::kDefaultColor;
    colors.clear();
    const CXmlElem child = node.findChild(childName);
    for (const CStringUtf8& name : names) {
        const TiXmlAttribute* attribute = child.isNull() ? nullptr : child.findAttribute(name);
        if (attribute == nullptr) {
            colors.push_back(fallback);
            continue;
        }
        CStringUtf8 text = resFontValue(*attribute);
        colors.push_back(parseSkinColor(text));
    }
}

void CResLoader::loadColorList(const CStringUtf8& path, const CStringUtf8& childName,
                               bool transparentDefaults, std::vector<std::uint32_t>& colors,
                               const std::vector<CStringUtf8>& names) const
{
    if (!hasNode(path)) {
        fillDefaultColors(colors, names, transparentDefaults);
        return;
    }
    readColorSet(getNode(path), childName, transparentDefaults, colors, names);
}

void CResLoader::loadColorListByNames(const CStringUtf8& path, const CStringUtf8& childName,
                                      bool transparentDefaults, std::vector<std::uint32_t>& colors,
                                      std::initializer_list<const char*> names) const
{
    loadColorList(path, childName, transparentDefaults, colors,
                  std::vector<CStringUtf8>(names.begin(), names.end()));
}

void CResLoader::readColorListByNames(const CXmlElem& node, const CStringUtf8& childName,
                                      bool transparentDefaults, std::vector<std::uint32_t>& colors,
                                      std::initializer_list<const char*> names)
{
    readColorSet(node, childName, transparentDefaults, colors,
                 std::vector<CStringUtf8>(names.begin(), names.end()));
}

std::pair<std::uint32_t, std::uint32_t> CResLoader::readBackgroundColors(const CXmlElem& node)
{
    const CXmlElem child = node.findChild("background_colors");
    if (child.isNull()) {
        return {0U, 0U};
    }
    const auto colour = [&child](const char* name) {
        const TiXmlAttribute* attribute = child.findAttribute(name);
        if (attribute == nullptr) {
            return 0U;
        }
        CStringUtf8 text = resFontValue(*attribute);
        return parseSkinColor(text);
    };
    return {colour("even"), colour("odd")};
}

std::pair<std::uint32_t, std::uint32_t>
CResLoader::loadBackgroundColors(const CStringUtf8& path) const
{
    if (!hasNode(path)) {
        return {0U, 0U};
    }
    return readBackgroundColors(getNode(path));
}

} // namespace Poker::gui
