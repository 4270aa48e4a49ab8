#pragma once
// Makes a set of buttons behave as a tab bar or a set of radio buttons: at most one of them is
// pushed at a time, and pushing one releases the one pushed before. Each button can also be
// checked on its own: it then shows pushed without taking part in the selection.
//
// A plain value member of a form: it owns no button, receives no events and sends none. The
// pushed state lives in the buttons (IButton::setPushed). Buttons whose window does not exist
// are skipped by every walk except add, clear, buttonIndex, buttonAt and the size queries.
//
// Threads: GUI thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::scl {

class IButton;

class CButtonsGroup
{
public:
    CButtonsGroup() = default;

    // Appends each button of the list up to the first null (callers end it with one); the
    // first must not be null.
    template <class... Rest> void add(IButton* first, Rest... rest)
    {
        IButton* const buttons[] = {first, static_cast<IButton*>(rest)...};
        addList(buttons, sizeof...(Rest) + 1);
    }
    void clear();
    // Every pushed or checked button is unchecked and released.
    void reset();
    void push(IButton* button);
    void pushById(std::int32_t id);
    void pushByIdx(std::size_t ctlIdx);
    void check(IButton* button, bool on);
    void checkById(std::int32_t id, bool on);
    void checkByIdx(std::size_t ctlIdx, bool on);

    int pushedIndex() const;
    std::int32_t pushedDlgCtrlID() const;
    IButton* pushedButton() const;
    bool isPushedById(std::int32_t id) const;
    std::vector<std::int32_t> checkedIndexes() const;
    std::vector<std::int32_t> checkedDlgCtrlIDs() const;

    void enableWindow(bool enable);
    void showWindow(bool show);
    bool isWindow() const;
    bool isEmpty() const { return m_btns.empty(); }
    std::size_t count() const { return m_btns.size(); }
    // Out of range: std::out_of_range.
    IButton* buttonAt(std::size_t index) const;
    IButton* buttonById(std::int32_t id) const;
    int buttonIndex(const IButton* button) const;
    int buttonWithDlgCtlIdIndex(std::int32_t id) const;
    // The enabled existing button with the smallest left edge (the first added on a tie).
    IButton* mostLeftTabButton() const;

private:
    struct CEntry
    {
        IButton* pBtn = nullptr;
        bool bChecked = false;
        std::uint32_t nFlags = 0;
    };

    void addList(IButton* const* buttons, std::size_t count);
    void append(IButton* button);
    static void pushLook(IButton* button);
    static void release(CEntry& entry);
    // The index of the first existing button with the id, -1 when none.
    int indexOfId(std::int32_t id, const char* operation) const;
    int indexOfPushed() const;

    std::vector<CEntry> m_btns;
};

} // namespace Poker::scl
