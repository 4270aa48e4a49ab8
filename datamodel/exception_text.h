#pragma once
// The log text of an exception caught by the worker loop or the dispatcher: " Exception ",
// its type name, " caught. Message: " and its text (with "\nBacktrace:\n" and the backtrace
// when it carries one), or " Unknown exception caught." for anything not derived from
// std::exception. Any thread.

#include "base/string_utf8.h"

namespace Poker::cdm {

// Call only inside a catch block: describes the exception being handled.
orv::base::CStringUtf8 currentExceptionText();

} // namespace Poker::cdm
