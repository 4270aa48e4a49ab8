// Geometry from the skin: positions and their nesting, resize rules, text offsets, the
// visibility and focus switches, and the scaling state of the window being built.

#include "base/exceptions.h"
#include "controls/core/iform.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclcontroltext.h"
#include "skins/guiresloader.h"

#include <tinyxml.h>

namespace Poker::gui {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;

namespace {

CResLoader::SafeAreaPanelTest& resGeometryPanelTest()
{
    static CResLoader::SafeAreaPanelTest test = nullptr;
    return test;
}

bool resGeometryIsValid(const scl::CSize& size)
{
    return size.width > 0 && size.height > 0;
}

bool resGeometryFlag(const CXmlElem& node, const char* name)
{
    const TiXmlAttribute* attribute = node.findAttribute(name);
    return attribute != nullptr && attribute->ValueStr() == "true";
}

// The element's parent when that is an element too; null at the root.
CXmlElem resGeometryParent(const CXmlElem& node)
{
    TiXmlNode* parent = node.element()->Parent();
    return CXmlElem(parent != nullptr ? parent->ToElement() : nullptr);
}

// The strict integer of an attribute; `value` untouched when it is missing.
void resGeometryInt(const CXmlElem& node, const char* name, std::int32_t& value)
{
    const TiXmlAttribute* attribute = node.findAttribute(name);
    if (attribute != nullptr) {
        value = CStringUtf8(attribute->Value()).toInt32();
    }
}

bool resGeometryWord(std::int32_t& anchor, const CXmlElem& node, const CStringUtf8& name,
                     const char* const (&words)[3])
{
    const TiXmlAttribute* attribute = node.findAttribute(name);
    if (attribute == nullptr) {
        return false;
    }
    for (std::int32_t i = 0; i < 3; ++i) {
        if (attribute->ValueStr() == words[i]) {
            anchor = i;
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t parseResizeRule(const CStringUtf8& text)
{
    return scl::CResizeRule::ruleFromLetter(text);
}

void readPositionElement(const CXmlElem& node, scl::CPosition& position)
{
    if (node.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    position = scl::CPosition(0, 0, 100, 20);
    resGeometryInt(node, "x", position.x);
    resGeometryInt(node, "y", position.y);
    if (node.hasAttribute("w")) {
        resGeometryInt(node, "w", position.width);
        position.hasWidth = true;
    }
    if (node.hasAttribute("h")) {
        resGeometryInt(node, "h", position.height);
        position.hasHeight = true;
    }
    CResLoader::readAlign(position.hAnchor, node, "align");
    CResLoader::readVAlign(position.vAnchor, node, "valign");
}

void shiftByAnchors(scl::CPosition& position)
{
    if (position.hasWidth) {
        if (position.hAnchor == 2) {
            position.x += position.width;
        } else if (position.hAnchor == 1) {
            position.x += position.width / 2;
        }
    }
    if (position.hasHeight) {
        if (position.vAnchor == 2) {
            position.y += position.height;
        } else if (position.vAnchor == 1) {
            position.y += position.height / 2;
        }
    }
}

void CResLoader::setScaling(const scl::CSize& designSize, const scl::CSize& targetSize)
{
    m_designSize = designSize;
    m_targetSize = targetSize;
}

void CResLoader::resetDesignSize()
{
    m_designSize = scl::CSize();
    m_targetSize = scl::CSize();
}

void CResLoader::setOffsets(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom)
{
    m_safeAreaOffsets = {left, top, right, bottom};
}

void CResLoader::resetOffsets()
{
    m_safeAreaOffsets = {};
}

bool CResLoader::needsScaling() const
{
    const SafeAreaOffsets& o = m_safeAreaOffsets;
    if (o.left != 0 || o.top != 0 || o.right != 0 || o.bottom != 0) {
        return true;
    }
    return resGeometryIsValid(m_designSize) && resGeometryIsValid(m_targetSize) &&
           m_designSize != m_targetSize;
}

scl::CControlScaler CResLoader::getScale() const
{
    scl::CSize design = m_designSize;
    scl::CSize target = m_targetSize;
    const SafeAreaOffsets& o = m_safeAreaOffsets;
    if (o.left != 0 || o.top != 0 || o.right != 0 || o.bottom != 0) {
        if (!resGeometryIsValid(design) && !resGeometryIsValid(target)) {
            design = scl::IForm::availableSize(nullptr);
            target = design;
        }
        target.width -= o.left + o.right;
        target.height -= o.top + o.bottom;
    }
    return scl::CControlScaler(design, target, scl::CResizeRule());
}

bool CResLoader::readNodePosition(const CXmlElem& positionNode, scl::CPosition& position,
                                  const CStringUtf8& name) const
{
    if (positionNode.isNull()) {
        return false;
    }
    readPositionElement(positionNode, position);
    if (!resGeometryFlag(positionNode, "abs")) {
        // The control's own element holds this position; the nesting starts one level up.
        const CXmlElem owner = resGeometryParent(positionNode);
        for (CXmlElem level = owner.isNull() ? CXmlElem() : resGeometryParent(owner);
             !level.isNull(); level = resGeometryParent(level)) {
            const CXmlElem enclosing = level.findChild(name);
            if (enclosing.isNull()) {
                continue;
            }
            scl::CPosition outer;
            readPositionElement(enclosing, outer);
            const scl::CPoint corner = outer.topLeft();
            position.x += corner.x;
            position.y += corner.y;
            if (resGeometryFlag(enclosing, "abs")) {
                break;
            }
        }
    }
    if (needsScaling()) {
        scl::CResizeRule rule;
        if (readNodeResize(positionNode, rule, "resize")) {
            scl::CControlScaler scaler = getScale();
            scaler.setRule(rule);
            scaler.scalePosition(position);
        }
    }
    return true;
}

bool CResLoader::readPosition(const CStringUtf8& path, scl::CPosition& position,
                              const CStringUtf8& name) const
{
    position = scl::CPosition(0, 0, 100, 20);
    const CXmlElem child = getNode(path).findChild(name);
    if (child.isNull()) {
        return false;
    }
    return readNodePosition(child, position, name);
}

void CResLoader::setSafeAreaPanelTest(SafeAreaPanelTest test)
{
    resGeometryPanelTest() = test;
}

bool CResLoader::applySafeAreaOffset(scl::IWindow* parent, scl::CPosition& position) const
{
    const SafeAreaPanelTest panelTest = resGeometryPanelTest();
    // A window without its Qt object yet is neither top-level nor a placed panel.
    const bool applies = parent == nullptr || (panelTest != nullptr && panelTest(parent)) ||
                         (parent->isWindow() && parent->isTopLevel());
    if (!applies) {
        return false;
    }
    position.x += m_safeAreaOffsets.left;
    position.y += m_safeAreaOffsets.top;
    return m_safeAreaOffsets.left != 0 || m_safeAreaOffsets.top != 0;
}

bool CResLoader::readNodeResize(const CXmlElem& node, scl::CResizeRule& rule,
                                const CStringUtf8& name) const
{
    CXmlElem ruleNode;
    if (node.name() == name) {
        ruleNode = node;
    } else {
        for (CXmlElem level = node; !level.isNull(); level = resGeometryParent(level)) {
            ruleNode = level.findChild(name);
            if (!ruleNode.isNull()) {
                break;
            }
        }
    }
    if (ruleNode.isNull()) {
        return false;
    }
    rule = scl::CResizeRule::fromSkinNode(ruleNode);
    return true;
}

bool CResLoader::readResize(const CStringUtf8& path, scl::CResizeRule& rule,
                            const CStringUtf8& name) const
{
    return readNodeResize(getNode(path), rule, name);
}

bool CResLoader::readAlign(std::int32_t& anchor, const CXmlElem& node, const CStringUtf8& name)
{
    static const char* const words[3] = {"left", "center", "right"};
    return resGeometryWord(anchor, node, name, words);
}

bool CResLoader::readVAlign(std::int32_t& anchor, const CXmlElem& node, const CStringUtf8& name)
{
    static const char* const words[3] = {"top", "middle", "bottom"};
    return resGeometryWord(anchor, node, name, words);
}

void CResLoader::readOffset(const CXmlElem& node, scl::CTextOffset& margins) const
{
    margins = scl::CTextOffset();
    const CXmlElem offset = node.findChild("offset");
    if (offset.isNull()) {
        return;
    }
    resGeometryInt(offset, "l", margins.left);
    resGeometryInt(offset, "t", margins.top);
    resGeometryInt(offset, "r", margins.right);
    resGeometryInt(offset, "b", margins.bottom);
    if (!needsScaling()) {
        return;
    }
    scl::CResizeRule rule;
    if (readNodeResize(offset, rule, "resize")) {
        scl::CControlScaler scaler = getScale();
        scaler.setRule(rule);
        margins.left = scaler.scaleX(margins.left);
        margins.right = scaler.scaleX(margins.right);
        margins.top = scaler.scaleY(margins.top);
        margins.bottom = scaler.scaleY(margins.bottom);
    }
}

bool CResLoader::isVisible(const CStringUtf8& path) const
{
    const TiXmlAttribute* attribute = getNode(path).findAttribute("visible");
    return attribute == nullptr || attribute->ValueStr() != "false";
}

bool CResLoader::isTabStop(const CStringUtf8& path) const
{
    const TiXmlAttribute* attribute = getNode(path).findAttribute("tabStop");
    return attribute == nullptr || attribute->ValueStr() != "false";
}

} // namespace Poker::gui
