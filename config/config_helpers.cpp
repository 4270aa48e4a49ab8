#include "config/config_helpers.h"

#include "base/logging/logger.h"
#include "config/games_configuration.h"
#include "config/poker_configuration.h"
#include "game/game_parameters.h"
#include "protocol/attribute_list.h"

#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>

namespace Poker::common {

using orv::base::CStringUtf8;

namespace {

orv::base::logging::CLogger gConfigHelpersLogger("Poker.Common.ConfigHelpers");

// The display orders of the lists, every code of each (the enable flags filter them).
const std::vector<int>& gameTypeListTable(EGameTypeList list)
{
    static const std::vector<int> kHoldem = {'H', 'J', '6', 'Z'};
    static const std::vector<int> kOmaha = {'O', 'P', 'X', 'G', '[', ']', 'Y'};
    static const std::vector<int> kStud = {'S', 'T', 'R', '\\', '_', '`', 'a'};
    static const std::vector<int> kDraw = {'D', 'B', 'E', 'C', 'Q', '^'};
    static const std::vector<int> kChinese = {'N', 'F', 'U', 'I', 'M', 'L'};
    static const std::vector<int> kChineseAndHoldemVariant = {'N', 'F', 'U', 'I', 'M',
                                                              'L', 'J', '6', 'Z'};
    static const std::vector<int> kStudDrawAndVariant = {'S', 'T', 'R', 'D', 'B',  'E', 'C', 'Q',
                                                         '^', 'J', '6', 'Z', '\\', '_', '`', 'a'};
    static const std::vector<int> kRummy = {'A', 'V', 'W'};
    static const std::vector<int> kEnabled = {'H', 'O',  'P', 'X', 'G', '[', ']', 'Y', 'S', 'T',
                                              'R', 'D',  'B', 'E', 'C', 'Q', '^', 'N', 'F', 'U',
                                              'I', 'L',  'M', 'J', '#', '6', 'Z', 'K', 'A', 'V',
                                              'W', '\\', '_', '`', 'a', 'b', 'c', '"'};
    static const std::vector<int> kExtendedPoker = {'H', '6', 'O', 'P', 'X', 'G', '[',
                                                    ']', 'Y', 'S', 'T', 'R', 'D', 'B',
                                                    'E', 'C', 'K', 'Z', 'Q'};
    static const std::vector<int> kBasicPoker = {'H', 'O', 'P', 'X', 'G', '[', ']', 'Y',
                                                 'S', 'T', 'R', 'D', 'B', 'E', 'C'};
    switch (list) {
    case EGameTypeList::Holdem:
        return kHoldem;
    case EGameTypeList::Omaha:
        return kOmaha;
    case EGameTypeList::Stud:
        return kStud;
    case EGameTypeList::Draw:
        return kDraw;
    case EGameTypeList::Chinese:
        return kChinese;
    case EGameTypeList::ChineseAndHoldemVariant:
        return kChineseAndHoldemVariant;
    case EGameTypeList::StudDrawAndVariant:
        return kStudDrawAndVariant;
    case EGameTypeList::Rummy:
        return kRummy;
    case EGameTypeList::Enabled:
        return kEnabled;
    case EGameTypeList::ExtendedPoker:
        return kExtendedPoker;
    case EGameTypeList::BasicPoker:
        return kBasicPoker;
    }
    return kEnabled;
}

// A list that came out empty is built again on the next call; a non-empty one is kept.
const std::vector<int>& cachedGameTypeList(std::vector<int>& cache, EGameTypeList list)
{
    if (cache.empty()) {
        cache = filterGameTypes(list, *pokerConfiguration().gamesConfiguration);
    }
    return cache;
}

bool listHasGameType(const std::vector<int>& list, int gameType)
{
    return std::find(list.begin(), list.end(), gameType) != list.end();
}

} // namespace

// --- Game-type lists ------------------------------------------------------------------------

const std::vector<int>& gameTypeListCodes(EGameTypeList list)
{
    return gameTypeListTable(list);
}

std::vector<int> filterGameTypes(EGameTypeList list, const CPokerGamesConfiguration& games)
{
    const std::vector<int>& codes = gameTypeListTable(list);
    std::vector<int> result;
    result.reserve(codes.size());
    for (int code : codes) {
        if (games.isGameTypeEnabled(code)) {
            result.push_back(code);
        }
    }
    return result;
}

#define VQ_CH_CACHED_LIST(function, list)                                                          \
    const std::vector<int>& function()                                                             \
    {                                                                                              \
        static std::vector<int> cache;                                                             \
        return cachedGameTypeList(cache, EGameTypeList::list);                                     \
    }

VQ_CH_CACHED_LIST(holdemGameTypes, Holdem)
VQ_CH_CACHED_LIST(omahaGameTypes, Omaha)
VQ_CH_CACHED_LIST(studGameTypes, Stud)
VQ_CH_CACHED_LIST(drawGameTypes, Draw)
VQ_CH_CACHED_LIST(chineseGameTypes, Chinese)
VQ_CH_CACHED_LIST(chineseAndHoldemVariantGameTypes, ChineseAndHoldemVariant)
VQ_CH_CACHED_LIST(studDrawAndVariantGameTypes, StudDrawAndVariant)
VQ_CH_CACHED_LIST(rummyGameTypes, Rummy)
VQ_CH_CACHED_LIST(enabledGameTypes, Enabled)
VQ_CH_CACHED_LIST(extendedPokerGameTypes, ExtendedPoker)
VQ_CH_CACHED_LIST(basicPokerGameTypes, BasicPoker)

#undef VQ_CH_CACHED_LIST

bool isHoldemGameType(int gameType)
{
    return listHasGameType(holdemGameTypes(), gameType);
}

bool isOmahaGameType(int gameType)
{
    return listHasGameType(omahaGameTypes(), gameType);
}

bool isStudGameType(int gameType)
{
    return listHasGameType(studGameTypes(), gameType);
}

bool isDrawGameType(int gameType)
{
    return listHasGameType(drawGameTypes(), gameType);
}

bool isChineseOrHoldemVariantGameType(int gameType)
{
    return listHasGameType(chineseAndHoldemVariantGameTypes(), gameType);
}

bool isStudDrawOrVariantGameType(int gameType)
{
    return listHasGameType(studDrawAndVariantGameTypes(), gameType);
}

bool isRummyGameType(int gameType)
{
    return listHasGameType(rummyGameTypes(), gameType);
}

bool isEnabledGameType(int gameType)
{
    return listHasGameType(enabledGameTypes(), gameType);
}

bool isBasicPokerGameType(int gameType)
{
    return listHasGameType(basicPokerGameTypes(), gameType);
}

bool isChineseGameType(int gameType)
{
    if (gameType == 0) {
        return false;
    }
    // The game rules refuse a code they do not know.
    const Poker::CGameParameters parameters(gameType);
    switch (parameters.gameType) {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        return true;
    default:
        return false;
    }
}

// --- Paths ------------------------------------------------------------------------------------

CStringUtf8 avatarRelativePath(std::uint32_t id)
{
    CStringUtf8 path = CStringUtf8::fromUInt(id % 1000);
    path += "/";
    path += CStringUtf8::fromUInt(id);
    path += ".png";
    return path;
}

CStringUtf8 avatarPath(const CStringUtf8& folder, std::uint32_t id)
{
    CStringUtf8 path = folder;
    if (!path.endsWith("/")) {
        path += "/";
    }
    if (!path.endsWith("avatars/")) {
        path += "avatars/";
    }
    path += avatarRelativePath(id);
    return path;
}

bool documentsFolder(QString& folder)
{
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (locations.isEmpty()) {
        return false;
    }
    folder = locations.first();
    return true;
}

bool documentsFolder(CStringUtf8& folder)
{
    QString text;
    if (!documentsFolder(text)) {
        return false;
    }
    folder = utf8FromQString(text);
    return true;
}

bool picturesFolder(QString& folder)
{
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (locations.isEmpty()) {
        return false;
    }
    folder = locations.last();
    return true;
}

bool picturesFolder(CStringUtf8& folder)
{
    QString text;
    if (!picturesFolder(text)) {
        return false;
    }
    folder = utf8FromQString(text);
    return true;
}

// --- URL schemes -----------------------------------------------------------------------------

CStringUtf8 urlScheme(const CStringUtf8& text)
{
    if (text.isEmpty()) {
        return CStringUtf8();
    }
    const QString scheme = QUrl(qStringFromUtf8(text)).scheme();
    for (const QChar c : scheme) {
        if (!c.isLetter()) {
            return CStringUtf8();
        }
    }
    return utf8FromQString(scheme.toLower());
}

bool isBrowserUrlScheme(const CStringUtf8& scheme)
{
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// --- Records ------------------------------------------------------------------------------------

bool isTournamentPinnedToTop(const CAttributesMixin& tournament)
{
    return tournament.getIntAttribute("pinToTop", 0) == 1;
}

std::uint32_t seatRatingValue(std::uint32_t level, std::uint32_t playerRate)
{
    return pokerConfiguration().usePlayerLevelAsRaiting ? level + 1 : playerRate;
}

// --- Text and numbers -------------------------------------------------------------------------

CStringUtf8 utf8FromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString qStringFromUtf8(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.length()));
}

CStringUtf8 withTrailingNewline(const CStringUtf8& text)
{
    if (text.isEmpty() || text.endsWith("\n")) {
        return text;
    }
    return text + "\n";
}

void replaceAll(CStringUtf8& text, const CStringUtf8& pattern, const CStringUtf8& replacement)
{
    if (pattern.isEmpty()) {
        return;
    }
    const std::string_view source = text.view();
    const std::string_view needle = pattern.view();
    std::string result;
    result.reserve(source.size());
    std::size_t from = 0;
    for (std::size_t at = source.find(needle); at != std::string_view::npos;
         at = source.find(needle, from)) {
        result.append(source.substr(from, at - from));
        result.append(replacement.view());
        from = at + needle.size();
    }
    if (from == 0 && result.empty()) {
        return;
    }
    result.append(source.substr(from));
    text = CStringUtf8(result.data(), result.size());
}

int roundToInt(double value) noexcept
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

} // namespace Poker::common
