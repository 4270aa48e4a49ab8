#pragma once
// Free functions beside the client configuration: the enabled game types in their display
// orders, avatar paths, URL schemes and a few small text and number helpers. Opening links and
// screen sizes are desktop calls: config/desktop/desktop_services.h.
//
// Threads: the game-type lists, the URL and screen functions are for the GUI thread (the
// lists are cached without a lock); the text and number helpers may be called from any thread.

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

class QString;

namespace Poker {
class CAttributesMixin;
} // namespace Poker

namespace Poker::common {

class CPokerGamesConfiguration;

// --- Game-type lists (GUI thread) -----------------------------------------------------------

enum class EGameTypeList
{
    Holdem,
    Omaha,
    Stud,
    Draw,
    Chinese,
    ChineseAndHoldemVariant,
    StudDrawAndVariant,
    Rummy,
    Enabled,
    ExtendedPoker,
    BasicPoker,
};

// Every code of the list in display order, enabled or not.
const std::vector<int>& gameTypeListCodes(EGameTypeList list);
// The codes of the list that `games` enables, in display order.
std::vector<int> filterGameTypes(EGameTypeList list, const CPokerGamesConfiguration& games);

// The lists of the singleton's games configuration. Each is built on the first call that finds
// it empty and then kept: later changes of the flags do not reach a non-empty list.
const std::vector<int>& holdemGameTypes();
const std::vector<int>& omahaGameTypes();
const std::vector<int>& studGameTypes();
const std::vector<int>& drawGameTypes();
const std::vector<int>& chineseGameTypes();
const std::vector<int>& chineseAndHoldemVariantGameTypes();
const std::vector<int>& studDrawAndVariantGameTypes();
const std::vector<int>& rummyGameTypes();
const std::vector<int>& enabledGameTypes();
const std::vector<int>& extendedPokerGameTypes();
const std::vector<int>& basicPokerGameTypes();

// Membership in the list of the same name.
bool isHoldemGameType(int gameType);
bool isOmahaGameType(int gameType);
bool isStudGameType(int gameType);
bool isDrawGameType(int gameType);
bool isChineseOrHoldemVariantGameType(int gameType);
bool isStudDrawOrVariantGameType(int gameType);
bool isRummyGameType(int gameType);
bool isEnabledGameType(int gameType);
bool isBasicPokerGameType(int gameType);

// False for 0; ELogicError "Unknown game type: ..." for a code the game rules do not know;
// true for the Chinese poker games 'F', 'I', 'L', 'M', 'N', 'U' whether enabled or not.
bool isChineseGameType(int gameType);

// --- Paths ------------------------------------------------------------------------------------

// "<id % 1000>/<id>.png".
orv::base::CStringUtf8 avatarRelativePath(std::uint32_t id);
// The folder, "/" unless it ends with one, "avatars/" unless it ends with that, then the
// relative path.
orv::base::CStringUtf8 avatarPath(const orv::base::CStringUtf8& folder, std::uint32_t id);

// The first documents location (true), or false with `folder` unchanged when there is none.
bool documentsFolder(orv::base::CStringUtf8& folder);
bool documentsFolder(QString& folder);
// The last pictures location, likewise.
bool picturesFolder(orv::base::CStringUtf8& folder);
bool picturesFolder(QString& folder);

// --- URL schemes (any thread) -------------------------------------------------------------

// The scheme of the text as a URL, in lower case; empty for a text without one and for a
// scheme with any character that is not a letter ("svn+ssh").
orv::base::CStringUtf8 urlScheme(const orv::base::CStringUtf8& text);
// The schemes that may be handed to the desktop: http, https and mailto.
bool isBrowserUrlScheme(const orv::base::CStringUtf8& scheme);

// --- Records ------------------------------------------------------------------------------------

// The tournament's attribute "pinToTop" is 1.
bool isTournamentPinnedToTop(const CAttributesMixin& tournament);

// The rating shown on a seat: level + 1 when usePlayerLevelAsRaiting is set, else the rate.
std::uint32_t seatRatingValue(std::uint32_t level, std::uint32_t playerRate);
template <typename TSeat> std::uint32_t seatRatingValue(const TSeat& seat)
{
    return seatRatingValue(seat.level, seat.playerRate);
}

// --- Text and numbers (any thread) ----------------------------------------------------------

// The text between Qt's strings and the core's UTF-8 strings, at the Qt edges.
orv::base::CStringUtf8 utf8FromQString(const QString& text);
QString qStringFromUtf8(const orv::base::CStringUtf8& text);

// The text with a line feed appended unless it is empty or ends with one.
orv::base::CStringUtf8 withTrailingNewline(const orv::base::CStringUtf8& text);
// Replaces every occurrence left to right, never searching inside an inserted replacement;
// an empty pattern changes nothing.
void replaceAll(orv::base::CStringUtf8& text, const orv::base::CStringUtf8& pattern,
                const orv::base::CStringUtf8& replacement);
// Nearest int, halves away from zero; NaN gives 0, values beyond int give its ends.
int roundToInt(double value) noexcept;
inline bool intToBool(int value) noexcept
{
    return value != 0;
}

} // namespace Poker::common
