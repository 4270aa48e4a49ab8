#pragma once
// The logged-in player's account record as the UserDetails message describes it: the named
// attributes and the personal, contact, level and notification fields, each filled from the
// message field of the same name. A plain value used by one thread at a time; the account
// store holds one and hands out copies.

#include "base/string_utf8.h"

#include <cstdint>
#include <map>

namespace Poker::cdm {

struct CAccountData
{
    std::map<orv::base::CStringUtf8, orv::base::CStringUtf8> attributes;
    orv::base::CStringUtf8 nickName;
    orv::base::CStringUtf8 firstName;
    orv::base::CStringUtf8 familyName;
    orv::base::CStringUtf8 middleName;
    std::uint32_t countryId = 0;
    orv::base::CStringUtf8 state;
    orv::base::CStringUtf8 zipCode;
    orv::base::CStringUtf8 city;
    orv::base::CStringUtf8 phoneNumber;
    orv::base::CStringUtf8 eMail;
    orv::base::CStringUtf8 address;
    std::int32_t gender = ' ';
    std::uint32_t avatar = 0;
    orv::base::CStringUtf8 bonusCode;
    orv::base::CStringUtf8 referredBy;
    orv::base::CStringUtf8 tag;
    orv::base::CStringUtf8 pre;
    orv::base::CStringUtf8 dob;
    std::int32_t playerLevel = 0;
    bool needApprove = true;
    bool affiliate = false;
    bool pro = false;
    std::int32_t proColor = 0xFF0000; // 0xRRGGBB
    orv::base::CStringUtf8 displayName;
    orv::base::CStringUtf8 notes;
    orv::base::CStringUtf8 pendedEmail;
    bool verified = false;
    orv::base::CStringUtf8 notificationLang;
    bool sendSystemNotifications = true;
    bool sendInfoNotifications = true;
    std::uint32_t playerRateFloor = 0;
    std::uint32_t preferedCurrencyId = 0;
    std::int32_t tfaType = '_';
    std::uint32_t tfaFlags = 0;
    std::int32_t tfaAttemptsNumber = 0;
    std::uint32_t numRemainingRegistrationSteps = 0;
};

} // namespace Poker::cdm
