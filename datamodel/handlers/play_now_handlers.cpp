// The answer to a play-now request, the end of the player's run in a tournament, a sit-and-go
// rematch offer, the current game of a mixed-game table, a renewed login token, and the
// storing of a tournament's players list that the players handlers share. Worker thread,
// under the dispatcher's mutex.

#include "base/date_time.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/vector_field.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

constexpr int kPlayNowResponseType = 268;
// A play-now strategy that seats the player at a table made from a template.
const char* const kPlayNowTemplateStrategyKey = "TemplateTableId";
// The offer's time is taken a little early: the server started the rematch countdown before
// the message travelled.
constexpr std::int32_t kRematchReceivedAdvanceSeconds = -2;

} // namespace

void CClientDataModel::onClientPlayNowRequestResponse(CServerCB&, const MessagePtr& request,
                                                      const MessagePtr& response, const void*)
{
    // Anything else (a refusal, the time-out) is the asking window's, through the response
    // notification.
    if (response->type().id() != kPlayNowResponseType) {
        return;
    }
    // Tables the server opened from a template stay out of the lobby's lists; any other
    // answered table is shown.
    const bool fromTemplate =
        request->value<CStringUtf8>("strategy").view().find(kPlayNowTemplateStrategyKey) !=
        std::string_view::npos;
    for (const CTableInfo& table :
         response->field<CRecordVecHolder<CTableInfo>>("tables").elements()) {
        m_tables.applyTableWithRemovedFlag(table, fromTemplate);
    }
}

void CClientDataModel::onPlayerEndTournamentNotification(CServerCB&, const MessagePtr& message)
{
    const CTournamentInfoEx& tournament = message->value<CTournamentInfoEx>("tournament");
    const std::uint32_t tournamentId = tournament.id;
    if (tournament.contentKind != CTournamentInfo::kContentUnchanged) {
        m_tournaments.applyTournamentInfo(tournament);
        m_notifications.push(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
    }
    const CPlayerInTournamentInfo& player =
        message->value<CPlayerInTournamentInfo>("playerInTournament");
    if (player.entryState != CPlayerInTournamentInfo::kEntryUnchanged) {
        m_tournaments.updatePlayer(tournamentId, player);
        m_notifications.push(
            std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId));
    }
    auto ended = std::make_unique<CNotification>(ntPlayerEndTournament, tournamentId);
    ended->setParam(CStringUtf8("tableId"), message->value<unsigned int>("tableId"));
    ended->setParam(CStringUtf8("playerEntryIdx"), CStringUtf8::fromUInt64(player.plEntryIdx));
    ended->setParam(CStringUtf8("withPrize"), message->value<bool>("withPrize") ? "1" : "0");
    ended->setParam(CStringUtf8("proposeRematch"),
                    message->value<bool>("proposeRematch") ? "1" : "0");
    ended->setParam(CStringUtf8("text"), message->value<CStringUtf8>("text"));
    m_notifications.push(std::move(ended));
}

void CClientDataModel::onSngRematchInitial(CServerCB&, const MessagePtr& message)
{
    CRematchOffer offer;
    offer.tournamentId = message->value<unsigned int>("tournamentId");
    offer.isRematchStarted = message->value<bool>("isRematchStarted");
    offer.timeoutInSeconds = message->value<unsigned int>("timeoutInSeconds");
    CMutexLocker lock(m_modelMutex);
    // The first offer of a tournament holds: a repeated one must not restart its countdown.
    if (m_rematchOffers.count(offer.tournamentId) != 0) {
        return;
    }
    offer.receivedAt = Poker::addSeconds(Poker::currentDateTime(), kRematchReceivedAdvanceSeconds);
    m_rematchOffers.emplace(offer.tournamentId, std::move(offer));
}

void CClientDataModel::onMixedGameTypeChanged(CServerCB&, const MessagePtr& message)
{
    // The new game type reaches the table window in the message itself; the table keeps its
    // stored one.
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    m_tables.setMixedGameStakes(tableId, message->value<long long>("smallBlind"),
                                message->value<long long>("bigBlind"),
                                message->value<long long>("maxBetThreshold"));
    m_notifications.push(std::make_unique<CNotification>(ntMixedGameTypeChanged, tableId));
}

void CClientDataModel::onUpdateLoginToken(CServerCB&, const MessagePtr& message)
{
    // The saved login is the application manager's: it reads the same message.
    setLoginToken(message->value<CStringUtf8>("loginToken"), nullptr);
}

void CClientDataModel::storeTournamentPlayers(std::uint32_t tournamentId,
                                              std::vector<CPlayerInTournamentInfo> players,
                                              const void* owner)
{
    const bool anonymize =
        common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars != 0;
    const std::uint32_t ownPlayerId = m_account.getPlayerId();
    for (CPlayerInTournamentInfo& player : players) {
        if (anonymize) {
            player.displayName = getAnonymizedPlayerName(player.id, player.displayName);
            player.nick = getAnonymizedPlayerName(player.id, player.nick);
        }
        if (ownPlayerId != 0 && player.id == ownPlayerId &&
            player.entryState != CPlayerInTournamentInfo::kEntryUnchanged && player.tableId != 0) {
            m_tournaments.setEntrySeated(tournamentId, static_cast<std::int32_t>(player.plEntryIdx),
                                         true);
        }
    }
    m_tournaments.setPlayers(tournamentId, players);
    m_notifications.push(
        std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId, owner));
}

} // namespace Poker::cdm
