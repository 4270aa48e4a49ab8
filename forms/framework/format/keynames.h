#pragma once
// The short English names of keyboard keys that the table windows' hot keys are written with
// ("F5", "Ctrl", "PgUp", "Q"), by the Windows virtual-key code of the key (27 Escape, 112 F1,
// 65 A). The keypad's digits and operators share the main keys' names.
//
// A plain value; built, used and dropped by one thread.

#include "base/string_utf8.h"

#include <cstdint>
#include <unordered_map>

namespace Poker::gui {

class CKeyNamesTable
{
public:
    CKeyNamesTable();

    // The key's name; empty for a code without one (Tab, the system keys ...).
    orv::base::CStringUtf8 keyName(std::uint32_t virtualKey) const;

private:
    std::unordered_map<std::uint32_t, orv::base::CStringUtf8> m_names;
};

// The Windows virtual-key code of a Qt key, for platforms whose native key codes are not those
// (X11 gives keysyms): letters and digits keep their codes, keypad digits and operators (with
// `keypad`) take the keypad's codes, and the keys of the table above take theirs. 0 for a key
// that has no code here.
std::uint32_t virtualKeyOfQtKey(int qtKey, bool keypad);

} // namespace Poker::gui
