#include "skins/guiresloader.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_limits.h"
#include "base/xml/xml_parser.h"
#include "config/converters/application_texts.h"
#include "controls/core/sclcontroltext.h"
#include "skins/guiresdataprovider.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <string>
#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

// Registered at start-up so the logging configuration can address the loader's category.
orv::base::logging::CLogger& resLoaderLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("ResLoader"));
    return logger;
}
[[maybe_unused]] const bool resLoaderLoggerRegistered = (resLoaderLogger(), true);

int resLoaderHexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#RRGGBB" or "#AARRGGBB" as 0xAABBGGRR; anything else 0.
std::uint32_t resLoaderColorFromHtml(const CStringUtf8& text)
{
    const std::size_t length = text.length();
    if ((length != 7 && length != 9) || text.c_str()[0] != '#') {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < length; ++i) {
        const int digit = resLoaderHexDigit(text.c_str()[i]);
        if (digit < 0) {
            return 0;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    const std::uint32_t alpha = length == 7 ? 0xFFU : (value >> 24) & 0xFFU;
    const std::uint32_t red = (value >> 16) & 0xFFU;
    const std::uint32_t green = (value >> 8) & 0xFFU;
    const std::uint32_t blue = value & 0xFFU;
    return (alpha << 24) | (blue << 16) | (green << 8) | red;
}

struct CResPathSpan
{
    std::size_t begin;
    std::size_t length;
};

// The non-empty elements between the "/" of a path, as byte ranges ("/" is ASCII, so no
// byte of a multi-byte character can be mistaken for it).
void resLoaderSplit(const CStringUtf8& path, std::vector<CResPathSpan>& spans)
{
    spans.clear();
    const char* text = path.c_str();
    const std::size_t end = path.length();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= end; ++i) {
        if (i == end || text[i] == '/') {
            if (i > start) {
                spans.push_back({start, i - start});
            }
            start = i + 1;
        }
    }
}

struct CResPathStep
{
    CStringUtf8 name;
    CStringUtf8 attrName;
    CStringUtf8 value;
};

bool resLoaderSameText(const std::string& tinyText, const CStringUtf8& text)
{
    return tinyText.size() == text.length() &&
           std::memcmp(tinyText.data(), text.c_str(), text.length()) == 0;
}

// The first child named `name` that passes the step's selector.
TiXmlElement* resLoaderMatch(TiXmlElement* parent, const CStringUtf8& name,
                             const CResPathStep& step)
{
    for (TiXmlElement* e = parent->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (!resLoaderSameText(e->ValueStr(), name)) {
            continue;
        }
        if (step.attrName.isEmpty()) {
            return e;
        }
        for (const TiXmlAttribute* a = e->FirstAttribute(); a != nullptr; a = a->Next()) {
            if (resLoaderSameText(a->NameTStr(), step.attrName)) {
                if (resLoaderSameText(a->ValueStr(), step.value)) {
                    return e;
                }
                break;
            }
        }
    }
    return nullptr;
}

enum class CResLookupOutcome
{
    found,
    missing,
    // The path is not in the plain form ("/" steps without empty ones): the XML layer's own
    // lookup of the path as written decides, with its errors.
    asWritten,
};

// One walk that answers every language variant and the plain path: variant i shares the plain
// path's first i elements, so it is tried from the plain walk's node at depth i. The order of
// the answers is that of trying variant 0, 1, ... and then the path as written.
CResLookupOutcome resLoaderLookup(TiXmlElement* root, const CStringUtf8& path,
                                  const INLSTagProvider* tags, TiXmlElement*& found)
{
    found = nullptr;
    if (root == nullptr) {
        return CResLookupOutcome::asWritten;
    }
    const char* text = path.c_str();
    const std::size_t end = path.length();
    bool plainForm = end > 0 && text[0] == '/';
    std::vector<CResPathStep> steps;
    steps.reserve(8);
    try {
        std::size_t pos = 0;
        while (pos < end) {
            if (text[pos] == '/') {
                if (pos + 1 < end && text[pos + 1] == '/') {
                    plainForm = false;
                }
                ++pos;
                continue;
            }
            CResPathStep step;
            pos = orv::base::xml::CXmlParser::path(path, pos, step.name, step.attrName, step.value);
            if (pos < end && text[pos] != '/') {
                return CResLookupOutcome::asWritten;
            }
            steps.push_back(std::move(step));
        }
    } catch (const orv::base::xml::EXmlPathError&) {
        return CResLookupOutcome::asWritten;
    }

    TiXmlElement* current = root;
    for (std::size_t i = 0; i < steps.size() && current != nullptr; ++i) {
        if (tags != nullptr) {
            const CStringUtf8 tagged = tags->GetTaggedName(steps[i].name);
            if (tagged != steps[i].name) {
                TiXmlElement* node = resLoaderMatch(current, tagged, steps[i]);
                for (std::size_t k = i + 1; k < steps.size() && node != nullptr; ++k) {
                    node = resLoaderMatch(node, steps[k].name, steps[k]);
                }
                if (node != nullptr) {
                    found = node;
                    return CResLookupOutcome::found;
                }
            }
        }
        current = resLoaderMatch(current, steps[i].name, steps[i]);
    }
    if (!plainForm) {
        return CResLookupOutcome::asWritten;
    }
    found = current;
    return current != nullptr ? CResLookupOutcome::found : CResLookupOutcome::missing;
}

} // namespace

std::uint32_t parseSkinColor(CStringUtf8& text)
{
    text = text.trimmed();
    if (text.isEmpty()) {
        return scl::CFontDesc::kDefaultColor;
    }
    return resLoaderColorFromHtml(text);
}

CStringUtf8 xmlElementText(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    const TiXmlNode* first = element.element()->FirstChild();
    const TiXmlText* text = first != nullptr ? first->ToText() : nullptr;
    if (text == nullptr) {
        return CStringUtf8();
    }
    const std::string& value = text->ValueStr();
    return CStringUtf8(value.data(), value.size());
}

CResLoader::CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider)
    : m_dataProvider(dataProvider), m_tagProvider(tagProvider),
      m_document(std::make_unique<orv::base::xml::CXmlDocument>())
{}

CResLoader::~CResLoader() = default;

void CResLoader::load(const CStringUtf8& filePath)
{
    auto document = std::make_unique<orv::base::xml::CXmlDocument>();
    document->loadFile(filePath, orv::base::xml::CXmlLimits::skin());
    m_document = std::move(document);
}

CXmlElem CResLoader::rootNode() const
{
    return m_document->root();
}

std::vector<CStringUtf8> CResLoader::splitSkinPath(const CStringUtf8& path)
{
    std::vector<CResPathSpan> spans;
    resLoaderSplit(path, spans);
    std::vector<CStringUtf8> elements;
    elements.reserve(spans.size());
    for (const CResPathSpan& span : spans) {
        elements.emplace_back(path.c_str() + span.begin, span.length);
    }
    return elements;
}

CStringUtf8 CResLoader::languageVariantPath(const std::vector<CStringUtf8>& elements,
                                            std::size_t i) const
{
    CStringUtf8 variant;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        variant += '/';
        if (k != i || m_tagProvider == nullptr) {
            variant += elements[k];
            continue;
        }
        const std::string_view text = elements[k].view();
        const std::size_t bracket = std::min(text.find('['), text.size());
        variant += m_tagProvider->GetTaggedName(CStringUtf8(text.data(), bracket));
        variant.appendBytes(text.data() + bracket, text.size() - bracket);
    }
    return variant;
}

CXmlElem CResLoader::getNode(const CStringUtf8& path) const
{
    const CXmlElem root = rootNode();
    TiXmlElement* found = nullptr;
    if (resLoaderLookup(root.element(), path, m_tagProvider, found) == CResLookupOutcome::found) {
        return CXmlElem(found);
    }
    // The XML layer raises the error: element not found, path error or no document.
    return root.node(path);
}

bool CResLoader::hasNode(const CStringUtf8& path) const
{
    if (path.isEmpty()) {
        return false;
    }
    const CXmlElem root = rootNode();
    TiXmlElement* found = nullptr;
    switch (resLoaderLookup(root.element(), path, m_tagProvider, found)) {
    case CResLookupOutcome::found:
        return true;
    case CResLookupOutcome::missing:
        return false;
    case CResLookupOutcome::asWritten:
        break;
    }
    return root.hasNode(path);
}

CStringUtf8 CResLoader::getAttributeText(const CStringUtf8& path, const CStringUtf8& name) const
{
    const TiXmlAttribute* attribute = getNode(path).findAttribute(name);
    if (attribute == nullptr) {
        return CStringUtf8();
    }
    const std::string& value = attribute->ValueStr();
    return CStringUtf8(value.data(), value.size());
}

bool CResLoader::getBoolAttribute(const CStringUtf8& path, const CStringUtf8& name,
                                  bool& flag) const
{
    if (!hasNode(path)) {
        return false;
    }
    const TiXmlAttribute* attribute = getNode(path).findAttribute(name);
    if (attribute == nullptr) {
        return false;
    }
    const CStringUtf8 text = CStringUtf8(attribute->Value()).toLower();
    if (text == "true") {
        flag = true;
        return true;
    }
    if (text == "false") {
        flag = false;
        return true;
    }
    return false;
}

bool CResLoader::readCapitalize(const CStringUtf8& path, const CStringUtf8& childName) const
{
    const CXmlElem child = getNode(path).findChild(childName);
    if (child.isNull()) {
        return false;
    }
    const TiXmlAttribute* attribute = child.findAttribute("capitalize");
    return attribute != nullptr && attribute->ValueStr() == "true";
}

void CResLoader::applyCapitalize(const CXmlElem& node, scl::CControlText& text)
{
    const TiXmlAttribute* attribute = node.findAttribute("capitalize");
    if (attribute != nullptr) {
        text.setUpperCase(attribute->ValueStr() == "true");
    }
}

bool CResLoader::readElementText(const CStringUtf8& path, CStringUtf8& text,
                                 const CStringUtf8& childName) const
{
    const CXmlElem child = getNode(path).findChild(childName);
    if (child.isNull()) {
        return false;
    }
    text = xmlElementText(child);
    const TiXmlAttribute* capitalize = child.findAttribute("capitalize");
    if (capitalize != nullptr && capitalize->ValueStr() == "true") {
        const QByteArray upper =
            QString::fromUtf8(text.c_str(), static_cast<int>(text.length())).toUpper().toUtf8();
        text = CStringUtf8(upper.constData(), static_cast<std::size_t>(upper.size()));
    }
    return true;
}

std::int32_t CResLoader::loadResToBuffer(std::unique_ptr<char[]>& buffer,
                                         const CStringUtf8& name) const
{
    const auto failure = [&name]() {
        CStringUtf8 text = applicationText("res-loader.error.resource-file-not-found");
        text += name;
        return orv::base::EOSError(text);
    };
    const std::int32_t size = m_dataProvider->GetFileSize(name);
    if (size == -1) {
        throw failure();
    }
    buffer = std::make_unique<char[]>(static_cast<std::size_t>(size));
    if (!m_dataProvider->ReadFile(name, buffer.get(), size)) {
        throw failure();
    }
    return size;
}

} // namespace Poker::gui
