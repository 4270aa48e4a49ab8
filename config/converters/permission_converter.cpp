// The permission enumeration: fixed rows for the system, client feature, table, tournament
// and casino rights, plus one generated "show tab" row per supported game type.

#include "base/string_utf8.h"
#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

// Keys keep their historical spellings ("system.sheduled-tournaments.show").
constexpr SValueTextRow kPermissionFixedRows[] = {
    {1, "system.table.create", "Create global table"},
    {2, "system.table.create.private", "Create private table"},
    {3, "system.table.create.permanent", "Create global permanent table"},
    {4, "system.table.create.balance", "Create global balance table template"},
    {5, "system.table.create.manual", "Create global manual table template"},
    {31, "system.tournament.create", "Create global tournament"},
    {32, "system.tournament.create.private", "Create private tournament"},
    {33, "system.tournament.create.manual", "Create manual tournament"},
    {34, "system.tournament.cancel", "Cancel tournament"},
    {35, "system.tournament.update", "Update tournament info"},
    {61, "system.player.kick", "Kick player from server"},
    {62, "system.player.ban", "Ban player"},
    {63, "system.player.unban", "Unban player"},
    {91, "system.lobbychat.send", "Send message to lobby chat"},
    {92, "system.server.stop", "Stop server"},
    {93, "system.maintenance.start", "Start maintenance mode"},
    {94, "system.lobbychat.show", "Show lobby chat"},
    {95, "system.player-country.show", "Allow show players country and flags"},
    {100, "system.cashier.show", "Show cashier dialog"},
    {101, "system.casino.show", "Show Casino tab button"},
    {102, "system.sports.show", "Show Sports book tab button"},
    {103, "system.promo.show", "Show Promo tab button"},
    {104, "system.mini-games.show", "Show Mini Games panel"},
    {105, "system.cash-tables.show", "Show Cash tables tab button"},
    {106, "system.fastfold-tables.show", "Show Rapid tables tab button"},
    {107, "system.sheduled-tournaments.show", "Show MTT tournaments tab button"},
    {108, "system.manual-tournaments.show", "Show manual tournaments"},
    {109, "system.sitandgo-tournaments.show", "Show SnG tournaments tab button"},
    {110, "system.spin-tournaments.show", "Show Spin tournaments tab button"},
    {111, "system.jackpot.show", "Show jackpot banner on lobby and tables"},
    {112, "system.tickets-list.show", "Show tournament tickets list"},
    {113, "system.hands-history.show", "Show Hands history dialog"},
    {114, "system.cashier.exchange.show", "Show Exchange tab in Cashier"},
    {115, "system.cashier.deposit.show", "Show Deposit tab in Cashier"},
    {116, "system.cashier.cashout.show", "Show Cashout tab in Cashier"},
    {117, "system.cashier.transfer.show", "Show Transfer tab in Cashier"},
    {118, "system.cashier.history.show", "Show History tab in Cashier"},
    {119, "system.cashier.redeem.show", "Show Redeem tab in Cashier"},
    {120, "system.table-settings.show", "Show Table settings panel"},
    {121, "system.tournament-settings.show", "Show Tournament settings panel"},
    {122, "system.chat-settings.show", "Show Chat settings panel"},
    {123, "system.table-themes-settings.show", "Show Table themes settings panel"},
    {124, "system.hot-keys-settings.show", "Show Hot keys settings panel"},
    {125, "system.rates-slider-settings.show", "Show Rates slider settings panel"},
    {126, "system.quick-seating-settings.show", "Show Buy-in/rebuy settings panel"},
    {127, "system.sound-settings.show", "Show Sound settings panel"},
    {128, "system.client-system-settings.show", "Show System settings panel"},
    {129, "system.cashier.cashout.cancel", "Enable cashout cancel in Cashier"},
    {130, "system.account.info.show", "Show Account Info panel"},
    {131, "system.account.change-password.show", "Show Change password panel"},
    {132, "system.account.change-address.show", "Show Change address panel"},
    {133, "system.account.verification.show", "Show Verification panel"},
    {134, "system.account.2fa.show", "Show 2FA settings panel"},
    {135, "system.account.responsible-gaming.show", "Show Responsible Gaming panel"},
    {136, "system.account.predefined-avatar.show", "Show Predefined tab on Change avatar panel"},
    {137, "system.account.custom-avatar.show", "Show Custom tab on Change avatar panel"},
    {138, "system.account.referral-program.show", "Show Referral Program panel"},
    {139, "system.main-lobby.show", "Show main lobby"},
    {140, "system.account.change-email.show", "Show Change email panel"},
    {141, "system.account.change-phone.show", "Show Change phone number panel"},
    {142, "system.my-games.hand-history.show",
     "Allows to show hand history (including Results, Tournaments, Cash Hands)"},
    {143, "system.my-games.statistics.show", "Allows to show statistics of player's games"},
    {144, "system.my-games.casino.show", "Allows to show casino games history"},
    {499, "system.player-transaction-permission.same-skin",
     "Allows to make transactions to players with same skin"},
    {500, "system.player-transaction-permission.another-skin",
     "Allows to make transactions to players with another skin"},
    {1001, "table.show.inlist", "Make table visible in tables list"},
    {1002, "table.select", "Allow subscribe to table as observer"},
    {1003, "table.sitdown", "Allow sit down to table"},
    {1004, "table.start", "Allow start table"},
    {1005, "table.stop", "Allow stop table"},
    {1006, "table.pause", "Allow pause table"},
    {1007, "table.chat.send-message", "Allow send message to table chat"},
    {1008, "table.chat.send-fast-message", "Allow send fast message to table chat"},
    {1009, "table.chat.send-emoji-message", "Allow send emoji message to table chat"},
    {1010, "table.replay.show-all-cards",
     "Allow show all players cards in replay of cash table game"},
    {2001, "tournament.show.inlist", "Make tournament visible in tournaments list"},
    {2002, "tournament.register", "Allow register in tournament"},
    {2003, "tournament.unregister", "Allow unregister from tournament"},
    {2004, "tournament.pause", "Allow pause tournament"},
    {2005, "tournament.view.lobby", "Allow view tournament lobby info"},
    {2006, "tournament.select.tables", "Allow select and open tournament tables"},
    {2007, "tournament.replay.show-all-cards",
     "Allow show all players cards in replay of tournament game"},
    {3001, "casino-game-group.hide-games",
     "Allows to show tables which are in specified game group"},
};
static_assert(std::size(kPermissionFixedRows) == 83);

// The generated rows sit at 200 + game type, between the client feature rows (up to 144) and
// the transfer rows (499, 500).
constexpr std::int32_t kPermissionGameTabBase = 200;
constexpr std::int32_t kPermissionLowestGameType = -200;
constexpr std::int32_t kPermissionHighestGameType = 199;

} // namespace

void loadPermissionTable(const std::set<std::int32_t>& supportedGameTypes)
{
    using orv::base::CStringUtf8;

    std::vector<CValueTextItem> rows = compiledValueTextItems<kPermissionFixedRows>();
    rows.reserve(rows.size() + supportedGameTypes.size());
    const CValueTextConverter& gameTypes = valueTextConverter(EValueTextConverterId::GameType);
    for (const std::int32_t gameType : supportedGameTypes) {
        // A game type that would leave 0..399 would collide with the fixed rows.
        if (gameType < kPermissionLowestGameType || gameType > kPermissionHighestGameType) {
            continue;
        }
        const CValueTextItem gameTypeRow = gameTypes.getItem(gameType);
        CStringUtf8 key(64);
        key += "system.";
        key += gameTypeRow.key;
        key += ".show";
        CStringUtf8 text(64);
        text += "Show tab with game '";
        text += CStringUtf8::fromInt(gameTypeRow.value);
        text += "'";
        rows.emplace_back(kPermissionGameTabBase + gameType, std::move(key), std::move(text),
                          CStringUtf8("%1"));
    }
    valueTextConverter(EValueTextConverterId::Permission).setItems(rows);
}

void loadPermissionTable()
{
    loadPermissionTable(compiledGameTypeValues());
}

} // namespace Poker
