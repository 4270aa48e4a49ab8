#include "testlobby/lobby_auto_answers.h"

#include "base/date_time.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/vector_field.h"
#include "testlobby/lobby_configuration.h"

#include <algorithm>

namespace Poker::testlobby {

std::shared_ptr<CMessage> answerClientPing(const CMessage& request)
{
    std::shared_ptr<CMessage> result = CMessageFactory::instance().createInstance(kResultType);
    result->uintField("srcMsgId").setValue(request.id());
    result->intField("resultCode").setValue(0);
    return result;
}

namespace {

using orv::base::CStringUtf8;

constexpr int kServerVersionType = 669;
constexpr int kConfigureClientType = 7;
constexpr int kRulesConfigType = 154;
constexpr int kCurrencyListType = 444;
constexpr int kCountriesType = 475;
constexpr int kTournamentPlayersType = 28;
constexpr unsigned kLobbyProtocolVersion = 349;

std::shared_ptr<CMessage> lobbyAnswer(int type, const CMessage& request)
{
    std::shared_ptr<CMessage> answer = CMessageFactory::instance().createInstance(type);
    answer->uintField("srcMsgId").setValue(request.id());
    return answer;
}

} // namespace

std::shared_ptr<CMessage> answerClientVersion(const CMessage& request)
{
    std::shared_ptr<CMessage> answer =
        CMessageFactory::instance().createInstance(kServerVersionType);
    answer->stringField("version").setValue(CStringUtf8("velmarquist-testlobby"));
    answer->uintField("protocolVersion")
        .setValue(std::min(request.value<unsigned int>("protocolVersion"), kLobbyProtocolVersion));
    return answer;
}

std::shared_ptr<CMessage> answerGetClientConfig(const CMessage& request)
{
    std::shared_ptr<CMessage> answer = lobbyAnswer(kConfigureClientType, request);
    answer->stringField("convertersXML").setValue(CStringUtf8(lobbyConvertersXml().c_str()));
    answer->stringField("miniConfigXML").setValue(CStringUtf8(lobbyMiniConfigXml().c_str()));
    answer->stringField("serverUTCTime").setValue(Poker::utcNowAsString());
    answer->fundsField("convertersVersion").setValue(1);
    answer->fundsField("miniConfigVersion").setValue(1);
    return answer;
}

std::shared_ptr<CMessage> answerRulesConfigRequest(const CMessage& request)
{
    std::shared_ptr<CMessage> answer = lobbyAnswer(kRulesConfigType, request);
    answer->fundsField("prizeConfigVersion").setValue(1);
    answer->fundsField("levelsConfigVersion").setValue(1);
    return answer;
}

std::shared_ptr<CMessage> answerLogin(const CMessage& request)
{
    std::shared_ptr<CMessage> result = lobbyAnswer(kResultType, request);
    const std::string login = request.value<CStringUtf8>("login").c_str();
    const bool accepted = !login.empty() && !request.value<CStringUtf8>("password").isEmpty();
    result->intField("resultCode").setValue(accepted ? 2 : 3);
    if (accepted) {
        result->stringField("text").setValue(CStringUtf8::fromUInt(lobbyPlayerId(login)));
    }
    return result;
}

std::shared_ptr<CMessage> answerGetCurrencyList(const CMessage& request)
{
    std::shared_ptr<CMessage> answer = lobbyAnswer(kCurrencyListType, request);
    answer->fundsField("version").setValue(1);
    return answer;
}

std::shared_ptr<CMessage> answerGetCountries(const CMessage& request)
{
    std::shared_ptr<CMessage> answer = lobbyAnswer(kCountriesType, request);
    answer->fundsField("version").setValue(1);
    return answer;
}

CLobbyAutoAnswer answerWithResult(int resultCode)
{
    return [resultCode](const CMessage& request) {
        std::shared_ptr<CMessage> result = lobbyAnswer(kResultType, request);
        result->intField("resultCode").setValue(resultCode);
        return result;
    };
}

CLobbyAutoAnswer answerTournamentPlayers(std::int32_t totalAmount)
{
    return [totalAmount](const CMessage& request) {
        std::shared_ptr<CMessage> answer = lobbyAnswer(kTournamentPlayersType, request);
        const std::uint32_t tournamentId = request.value<unsigned int>("tournamentId");
        const std::int32_t offset = std::max(request.value<int>("offset"), 0);
        const std::int32_t amount = request.value<int>("amount");
        const std::int32_t end = amount < 0 ? totalAmount : std::min(totalAmount, offset + amount);
        auto& players = answer->field<CRecordVecHolder<CPlayerInTournamentInfo>>("players");
        for (std::int32_t index = offset; index < end; ++index) {
            CPlayerInTournamentInfo player;
            player.id = static_cast<std::uint32_t>(index + 1);
            player.tournamentId = tournamentId;
            player.nick = CStringUtf8("p") + CStringUtf8::fromInt(index + 1);
            players.add(player);
        }
        answer->uintField("tournamentId").setValue(tournamentId);
        answer->intField("offset").setValue(offset);
        answer->intField("totalAmount").setValue(totalAmount);
        return answer;
    };
}

std::map<int, CLobbyAutoAnswer> defaultAutoAnswers()
{
    return {
        {kClientPingType, &answerClientPing},
        {kClientVersionType, &answerClientVersion},
        {kGetClientConfigType, &answerGetClientConfig},
        {kRulesConfigRequestType, &answerRulesConfigRequest},
        {kLoginType, &answerLogin},
        {kGetCurrencyListType, &answerGetCurrencyList},
        {kGetCountriesType, &answerGetCountries},
    };
}

} // namespace Poker::testlobby
