#include "controls/core/sclbuttonsgroup.h"

#include "controls/core/ibutton.h"
#include "controls/core/sclassert.h"

#include <stdexcept>

namespace Poker::scl {

namespace {

IControl& groupMemberControl(IButton* button)
{
    auto* ptr = dynamic_cast<IControl*>(button);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "sclbuttonsgroup", "control");
    return *ptr;
}

const IControl& groupMemberControl(const IButton* button)
{
    const auto* ptr = dynamic_cast<const IControl*>(button);
    SCL_ASSERT(ptr != nullptr, "obj == nullptr || ptr != nullptr", "sclbuttonsgroup", "control");
    return *ptr;
}

bool groupMemberExists(const IButton* button)
{
    return groupMemberControl(button).window().isWindow();
}

} // namespace

void CButtonsGroup::append(IButton* button)
{
    CEntry entry;
    entry.pBtn = button;
    entry.nFlags = groupMemberControl(button).styleFlags();
    m_btns.push_back(entry);
}

void CButtonsGroup::addList(IButton* const* buttons, std::size_t count)
{
    SCL_ASSERT(buttons[0] != nullptr, "btn != 0", "sclbuttonsgroup", "add");
    for (std::size_t i = 0; i < count && buttons[i] != nullptr; ++i) {
        append(buttons[i]);
    }
}

void CButtonsGroup::clear()
{
    m_btns.clear();
}

void CButtonsGroup::pushLook(IButton* button)
{
    IControl& control = groupMemberControl(button);
    control.setStyleFlags(control.styleFlags() & ~(styleHotPair | styleHovered));
    button->setPushed(true);
}

void CButtonsGroup::release(CEntry& entry)
{
    groupMemberControl(entry.pBtn).setStyleFlags(entry.nFlags);
    entry.pBtn->setPushed(false);
}

void CButtonsGroup::reset()
{
    for (CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "reset");
        if (!groupMemberExists(entry.pBtn)) {
            continue;
        }
        if (entry.pBtn->isPushed() || entry.bChecked) {
            entry.bChecked = false;
            release(entry);
        }
    }
}

void CButtonsGroup::push(IButton* button)
{
    for (CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "push");
        if (!groupMemberExists(entry.pBtn)) {
            continue;
        }
        if (entry.pBtn != button) {
            if (entry.pBtn->isPushed() && !entry.bChecked) {
                release(entry);
            }
            continue;
        }
        if (!entry.pBtn->isPushed() || entry.bChecked) {
            entry.bChecked = false;
            pushLook(entry.pBtn);
        }
    }
}

void CButtonsGroup::pushById(std::int32_t id)
{
    const int index = indexOfId(id, "pushById");
    if (index >= 0) {
        push(m_btns[static_cast<std::size_t>(index)].pBtn);
    }
}

void CButtonsGroup::pushByIdx(std::size_t ctlIdx)
{
    SCL_ASSERT(ctlIdx < m_btns.size(), "ctlIdx < m_btns.size()", "sclbuttonsgroup", "pushByIdx");
    push(m_btns[ctlIdx].pBtn);
}

void CButtonsGroup::check(IButton* button, bool on)
{
    for (CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "check");
        if (entry.pBtn != button || !groupMemberExists(entry.pBtn)) {
            continue;
        }
        if (entry.bChecked && !on) {
            entry.bChecked = false;
            release(entry);
        } else if (!entry.pBtn->isPushed() && !entry.bChecked && on) {
            entry.bChecked = true;
            pushLook(entry.pBtn);
        }
        return;
    }
}

void CButtonsGroup::checkById(std::int32_t id, bool on)
{
    const int index = indexOfId(id, "checkById");
    if (index >= 0) {
        check(m_btns[static_cast<std::size_t>(index)].pBtn, on);
    }
}

void CButtonsGroup::checkByIdx(std::size_t ctlIdx, bool on)
{
    SCL_ASSERT(ctlIdx < m_btns.size(), "ctlIdx < m_btns.size()", "sclbuttonsgroup", "checkByIdx");
    check(m_btns[ctlIdx].pBtn, on);
}

int CButtonsGroup::indexOfPushed() const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        const CEntry& entry = m_btns[i];
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "pushedIndex");
        if (groupMemberExists(entry.pBtn) && entry.pBtn->isPushed() && !entry.bChecked) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CButtonsGroup::pushedIndex() const
{
    return indexOfPushed();
}

std::int32_t CButtonsGroup::pushedDlgCtrlID() const
{
    const int index = indexOfPushed();
    return index < 0 ? -1
                     : groupMemberControl(m_btns[static_cast<std::size_t>(index)].pBtn)
                           .window()
                           .dlgCtrlID();
}

IButton* CButtonsGroup::pushedButton() const
{
    const int index = indexOfPushed();
    return index < 0 ? nullptr : m_btns[static_cast<std::size_t>(index)].pBtn;
}

bool CButtonsGroup::isPushedById(std::int32_t id) const
{
    const int index = indexOfId(id, "isPushedById");
    return index >= 0 && m_btns[static_cast<std::size_t>(index)].pBtn->isPushed();
}

std::vector<std::int32_t> CButtonsGroup::checkedIndexes() const
{
    std::vector<std::int32_t> indexes;
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        const CEntry& entry = m_btns[i];
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "checkedIndexes");
        if (entry.bChecked && groupMemberExists(entry.pBtn)) {
            indexes.push_back(static_cast<std::int32_t>(i));
        }
    }
    return indexes;
}

std::vector<std::int32_t> CButtonsGroup::checkedDlgCtrlIDs() const
{
    std::vector<std::int32_t> ids;
    for (const CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "checkedDlgCtrlIDs");
        if (entry.bChecked && groupMemberExists(entry.pBtn)) {
            ids.push_back(groupMemberControl(entry.pBtn).window().dlgCtrlID());
        }
    }
    return ids;
}

void CButtonsGroup::enableWindow(bool enable)
{
    for (CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "enableWindow");
        if (groupMemberExists(entry.pBtn)) {
            groupMemberControl(entry.pBtn).window().setEnabled(enable);
        }
    }
}

void CButtonsGroup::showWindow(bool show)
{
    for (CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "showWindow");
        if (groupMemberExists(entry.pBtn)) {
            groupMemberControl(entry.pBtn).window().showWindow(show);
        }
    }
}

bool CButtonsGroup::isWindow() const
{
    for (const CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "isWindow");
        if (groupMemberExists(entry.pBtn)) {
            return true;
        }
    }
    return false;
}

IButton* CButtonsGroup::buttonAt(std::size_t index) const
{
    return m_btns.at(index).pBtn;
}

IButton* CButtonsGroup::buttonById(std::int32_t id) const
{
    const int index = indexOfId(id, "buttonById");
    return index < 0 ? nullptr : m_btns[static_cast<std::size_t>(index)].pBtn;
}

int CButtonsGroup::buttonIndex(const IButton* button) const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        SCL_ASSERT(m_btns[i].pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "buttonIndex");
        if (m_btns[i].pBtn == button) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CButtonsGroup::buttonWithDlgCtlIdIndex(std::int32_t id) const
{
    return indexOfId(id, "buttonWithDlgCtlIdIndex");
}

int CButtonsGroup::indexOfId(std::int32_t id, const char* operation) const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        SCL_ASSERT(m_btns[i].pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", operation);
        const IWindow& window = groupMemberControl(m_btns[i].pBtn).window();
        if (window.isWindow() && window.dlgCtrlID() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

IButton* CButtonsGroup::mostLeftTabButton() const
{
    IButton* best = nullptr;
    std::int32_t bestLeft = 0;
    for (const CEntry& entry : m_btns) {
        SCL_ASSERT(entry.pBtn != nullptr, "m_btns[i].pBtn", "sclbuttonsgroup", "mostLeftTabButton");
        const IControl& control = groupMemberControl(entry.pBtn);
        if (!control.window().isWindow() || !control.window().isEnabled()) {
            continue;
        }
        const std::int32_t left = control.position().left();
        if (best == nullptr || left < bestLeft) {
            best = entry.pBtn;
            bestLeft = left;
        }
    }
    return best;
}

} // namespace Poker::scl
