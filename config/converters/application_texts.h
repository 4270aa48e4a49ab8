#pragma once
// The application texts of the whole process: one strings bundle and the language qualifier
// its lookups use (empty for English). Created on first use, destroyed at exit.
//
// Any thread. Whoever reads or loads the bundle or the qualifier holds the holder's mutex
// first (the bundle's own lock comes second): applicationText and the other functions here do.

#include "base/string_utf8.h"
#include "base/system/mutex.h"

namespace Poker {

class CStringBundle;

// Runs `use` with the process-wide bundle while holding the holder's mutex (for loading).
template <typename Use> void withApplicationTexts(Use&& use);

// The text of `key` in the current language: the key itself when there is none.
orv::base::CStringUtf8 applicationText(const orv::base::CStringUtf8& key);
// The text of `key` in the current language into `text`; false (`text` untouched) when there
// is none.
bool findApplicationText(const orv::base::CStringUtf8& key, orv::base::CStringUtf8& text);
// The current language qualifier ("de", "ru", ...; empty for English).
orv::base::CStringUtf8 applicationLanguage();
void setApplicationLanguage(const orv::base::CStringUtf8& qualifier);

namespace detail {
orv::base::system::CMutex& applicationTextsMutex();
CStringBundle& applicationTextsBundle();
} // namespace detail

template <typename Use> void withApplicationTexts(Use&& use)
{
    orv::base::system::CMutexLocker lock(detail::applicationTextsMutex());
    use(detail::applicationTextsBundle());
}

} // namespace Poker
