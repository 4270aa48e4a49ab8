#pragma once
// Amounts shown in a display money type: conversion into and out of it, display values typed
// in by the user, visibility at the display precision, and formatting with the separators of
// the client's language when the currency asks for them.
//
// Conversions and currency records come from the money helpers (game/money_helpers.h) and
// their registered currency source. Money type '_' as the display money type means none: the
// amount stays in its own money type; tournament chips ('T') are never converted.
//
// Any thread (the GUI thread in practice); the language code source must be safe to call
// from the calling thread.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {

class CCurrencyInfo;

// The amount in the display money type when one applies and the conversion succeeds, else
// unchanged; `currency` is filled for the money type the result is in (left as it is when
// there is no currency source or the money type is unknown).
std::int64_t toDisplayAmount(std::int64_t amount, int moneyType, CCurrencyInfo& currency,
                             int displayMoneyType);
// The reverse: from the display money type back into `moneyType` (reverse rate).
std::int64_t fromDisplayAmount(std::int64_t amount, int moneyType, int displayMoneyType);
// A value typed in display units as minor units of `moneyType` (the fraction beyond the
// display currency's precision is dropped toward zero).
std::int64_t displayValueToUnits(int moneyType, int displayMoneyType, double value);
// The amount is not 0 at the display currency's shown precision.
bool isAmountVisible(std::int64_t amount, int moneyType, int displayMoneyType);
// The amount in the display money type, formatted by its currency record; when the record has
// the "use-sys-locale" flag (and is not tournament chips), with the group separator and the
// decimal point of the client's language ("en" while no language is set).
orv::base::CStringUtf8 formatDisplayAmount(std::int64_t amount, int moneyType, int displayMoneyType,
                                           bool applyFormat, bool leadingZero, bool zeroFraction);

// The language code of the application texts (empty while none is set). Registered by the
// holder of the application's string bundle, which reads it under its own mutex; without a
// source the code is empty.
using LanguageCodeSource = orv::base::CStringUtf8 (*)();
void setLanguageCodeSource(LanguageCodeSource source) noexcept;

} // namespace Poker
