// Compiled-in tables of the money and club enumerations.

#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

// Six keys occur twice, once with a character value and once with a number ("mtt.deposit" is
// 'D' and 605): a lookup by such a key finds the numbered row, which comes later.
constexpr SValueTextRow kMoneyTransactionTypeRows[] = {
    {'_', "mtt.unknown", "Unknown"},
    {'T', "mtt.to-table", "To Table"},
    {'F', "mtt.from-table", "From Table"},
    {'H', "mtt.unclaimed-money", "Unclaimed money"},
    {'I', "mtt.internal-deposit", "Internal Deposit"},
    {'J', "mtt.internal-deposit-rev", "Return Internal Deposit"},
    {'D', "mtt.deposit", "Deposit"},
    {605, "mtt.deposit", "Deposit"},
    {'W', "mtt.withdrawal", "Withdrawal"},
    {'B', "mtt.tournament-bye-in", "Tournament Buy In"},
    {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
    {586, "mtt.tournament-addon-fee", "Tournament Addon Fee"},
    {'C', "mtt.tournament-bye-in-rev", "Return tournament Buy In"},
    {'E', "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {614, "mtt.pended-tournament-prize", "Pended Tournament Prize"},
    {'G', "mtt.tournament-entry-fee-rev", "Return tournament Entry Fee"},
    {'R', "mtt.tournament-rebuy", "Tournament Rebuy"},
    {'1', "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy"},
    {'P', "mtt.tournament-prize", "Tournament Prize"},
    {'A', "mtt.affiliate-payment", "Affiliate Payment"},
    {'M', "mtt.to-player", "To Player"},
    {604, "mtt.to-player", "To Player"},
    {'O', "mtt.from-player", "From Player"},
    {'K', "mtt.rake", "Rake"},
    {'U', "mtt.convert-out", "Convert Out"},
    {'N', "mtt.convert-in", "Convert In"},
    {'V', "mtt.convert-rake", "Convert Rake"},
    {'Z', "mtt.jackpot", "Jackpot"},
    {'X', "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {'Q', "mtt.jackpot-room-fee", "Jackpot Room Fee"},
    {'2', "mtt.custom", "Custom In"},
    {607, "mtt.custom", "Custom In"},
    {'3', "mtt.custom-rev", "Custom Out"},
    {608, "mtt.custom-rev", "Custom Out"},
    {520, "mtt.ticket-to-money", "Ticket to Money"},
    {521, "mtt.ticket-to-money-rev", "Return Ticket to Money"},
    {530, "mtt.affiliate-benefit", "Affiliate Benefit"},
    {531, "mtt.affiliate-benefit-rev", "Return Affiliate Benefit"},
    {540, "mtt.player-rakeback", "Player Rakeback"},
    {541, "mtt.player-rakeback-rev", "Return Player Rakeback"},
    {550, "mtt.system-adjustment", "System Adjustment"},
    {551, "mtt.system-adjustment-rev", "Return System Adjustment"},
    {602, "mtt.declined-from-player", "Declined From Player"},
    {603, "mtt.declined-withdrawal", "Declined Withdrawal"},
    {590, "mtt.tournament-bounty-knockout-deposit", "Bounty Knockout Deposit"},
    {591, "mtt.tournament-bounty-knockout-deposit-return", "Return Bounty Knockout Deposit"},
    {593, "mtt.bnty-prize-from-casino", "Bounty Prize From Casino"},
    {592, "mtt.bnty-knockout-prize-to-winner", "Knockout Prize To Winner"},
    {594, "mtt.bnty-bounty-prize-to-winner", "Bounty Prize To Winner"},
    {595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner"},
    {'5', "mtt.insurance-commission", "Insurance fee from player"},
    {'6', "mtt.insurance-payment", "Insurance payment to player"},
    {'\\', "mtt.tournament-player-entry-fee", "Tournament Player Entry Fee"},
    {']', "mtt.tournament-player-entry-fee-rev", "Return Tournament Player Entry Fee"},
    {670, "mtt.tournament-token-prize", "Tournament Token Prize"},
};
static_assert(std::size(kMoneyTransactionTypeRows) == 57);

// The compiled-in money slots stand until the server's currency list replaces the rows.
constexpr SValueTextRow kMoneyTypeRows[] = {
    {'_', "mt.unknown", "Unknown"},   {'T', "mt.tour", "Tournament"},
    {'R', "mt.money-01", "Money 1"},  {'f', "mt.money-02", "Money 2"},
    {'g', "mt.money-03", "Money 3"},  {'h', "mt.money-04", "Money 4"},
    {'i', "mt.money-05", "Money 5"},  {'j', "mt.money-06", "Money 6"},
    {'k', "mt.money-07", "Money 7"},  {'l', "mt.money-08", "Money 8"},
    {'m', "mt.money-09", "Money 9"},  {'n', "mt.money-10", "Money 10"},
    {'o', "mt.money-11", "Money 11"}, {'q', "mt.money-12", "Money 12"},
    {'s', "mt.money-13", "Money 13"}, {'u', "mt.money-14", "Money 14"},
    {'v', "mt.money-15", "Money 15"}, {'w', "mt.money-16", "Money 16"},
    {'P', "mt.money-17", "Money 17"}, {'A', "mt.money-18", "Money 18"},
    {'B', "mt.money-19", "Money 19"}, {'C', "mt.money-20", "Money 20"},
    {'D', "mt.money-21", "Money 21"}, {'E', "mt.money-22", "Money 22"},
    {'x', "mt.money-23", "Money 23"}, {'y', "mt.money-24", "Money 24"},
    {'z', "mt.money-25", "Money 25"}, {'1', "mt.money-26", "Money 26"},
    {'2', "mt.money-27", "Money 27"}, {'3', "mt.money-28", "Money 28"},
    {'4', "mt.money-29", "Money 29"}, {'5', "mt.money-30", "Money 30"},
    {'6', "mt.money-31", "Money 31"}, {'7', "mt.money-32", "Money 32"},
    {'8', "mt.money-33", "Money 33"}, {'9', "mt.money-34", "Money 34"},
    {'0', "mt.money-35", "Money 35"}, {'!', "mt.money-36", "Money 36"},
    {'@', "mt.money-37", "Money 37"}, {'#', "mt.money-38", "Money 38"},
    {'$', "mt.money-39", "Money 39"}, {'%', "mt.money-40", "Money 40"},
    {'^', "mt.money-41", "Money 41"}, {'&', "mt.money-42", "Money 42"},
    {'*', "mt.money-43", "Money 43"}, {'<', "mt.money-44", "Money 44"},
    {'>', "mt.money-45", "Money 45"}, {'-', "mt.money-46", "Money 46"},
    {'+', "mt.money-47", "Money 47"}, {'=', "mt.money-48", "Money 48"},
    {';', "mt.money-49", "Money 49"}, {':', "mt.money-50", "Money 50"},
    {'?', "mt.money-51", "Money 51"}, {',', "mt.money-52", "Money 52"},
    {'.', "mt.money-53", "Money 53"}, {'{', "mt.money-54", "Money 54"},
    {'}', "mt.money-55", "Money 55"}, {'[', "mt.money-56", "Money 56"},
    {']', "mt.money-57", "Money 57"}, {'|', "mt.money-58", "Money 58"},
    {'~', "mt.money-59", "Money 59"},
};
static_assert(std::size(kMoneyTypeRows) == 61);

// The 'X' rows below are the ".unknown" rows of their enumerations.
constexpr SValueTextRow kClubMoneyTypeRows[] = {
    {'_', "cmt.unknown", "Unknown"},
    {'D', "cmt.diamonds", "Diamonds"},
    {'C', "cmt.chips", "Chips"},
    {'X', "cmt.club-chips", "Club chips"},
    {'A', "cmt.agent-chips", "Agent chips"},
};
static_assert(std::size(kClubMoneyTypeRows) == 5);

constexpr SValueTextRow kPlayerFeatureTypeRows[] = {
    {'X', "pft.unknown", "Unknown"},
    {'R', "pft.rabbit-hunting", "Rabbit hunting"},
};
static_assert(std::size(kPlayerFeatureTypeRows) == 2);

constexpr SValueTextRow kClubFeatureTypeRows[] = {
    {'X', "cft.unknown", "Unknown"},
    {'L', "cft.level", "Club level"},
};
static_assert(std::size(kClubFeatureTypeRows) == 2);

constexpr SValueTextRow kClubTransferOptionRows[] = {
    {'X', "cto.unknown", "Unknown"},
    {'A', "cto.option-01", "Club transfer option 1"},
    {'B', "cto.option-02", "Club transfer option 2"},
    {'C', "cto.option-03", "Club transfer option 3"},
    {'D', "cto.option-04", "Club transfer option 4"},
    {'E', "cto.option-05", "Club transfer option 5"},
    {'F', "cto.option-06", "Club transfer option 6"},
    {'G', "cto.option-07", "Club transfer option 7"},
    {'H', "cto.option-08", "Club transfer option 8"},
    {'I', "cto.option-09", "Club transfer option 9"},
    {'J', "cto.option-10", "Club transfer option 10"},
    {'K', "cto.option-11", "Club transfer option 11"},
    {'L', "cto.option-12", "Club transfer option 12"},
    {'M', "cto.option-13", "Club transfer option 13"},
    {'N', "cto.option-14", "Club transfer option 14"},
    {'O', "cto.option-15", "Club transfer option 15"},
    {'P', "cto.option-16", "Club transfer option 16"},
    {'Q', "cto.option-17", "Club transfer option 17"},
    {'R', "cto.option-18", "Club transfer option 18"},
    {'S', "cto.option-19", "Club transfer option 19"},
    {'T', "cto.option-20", "Club transfer option 20"},
};
static_assert(std::size(kClubTransferOptionRows) == 21);

constexpr SValueTextRow kClubTransferDirectionRows[] = {
    {'X', "ctd.unknown", "Unknown"},
    {'A', "ctd.transfer", "Club transfer direction"},
    {'C', "ctd.claimback", "Club claimback direction"},
};
static_assert(std::size(kClubTransferDirectionRows) == 3);

} // namespace

void loadMoneyTransactionTypeTable()
{
    loadCompiledValueTextTable<kMoneyTransactionTypeRows>(
        EValueTextConverterId::MoneyTransactionType);
}

void loadMoneyTypeTable()
{
    loadCompiledValueTextTable<kMoneyTypeRows>(EValueTextConverterId::MoneyType);
}

void loadClubMoneyTypeTable()
{
    loadCompiledValueTextTable<kClubMoneyTypeRows>(EValueTextConverterId::ClubMoneyType);
}

void loadPlayerFeatureTypeTable()
{
    loadCompiledValueTextTable<kPlayerFeatureTypeRows>(EValueTextConverterId::PlayerFeatureType);
}

void loadClubFeatureTypeTable()
{
    loadCompiledValueTextTable<kClubFeatureTypeRows>(EValueTextConverterId::ClubFeatureType);
}

void loadClubTransferOptionTable()
{
    loadCompiledValueTextTable<kClubTransferOptionRows>(EValueTextConverterId::ClubTransferOption);
}

void loadClubTransferDirectionTable()
{
    loadCompiledValueTextTable<kClubTransferDirectionRows>(
        EValueTextConverterId::ClubTransferDirection);
}

} // namespace Poker
