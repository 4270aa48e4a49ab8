#include "datamodel/requests/request_steps.h"

#include "base/logging/logger.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/server_cb.h"
#include "protocol/attribute_list.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/achievements.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/club_union.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gRequestsLogger(CStringUtf8("ClientDM.Requests"));

} // namespace

void CRequestField::applyTo(CMessage& message) const
{
    struct CApply
    {
        CMessage& message;
        const char* name;
        void operator()(std::uint32_t value) const { message.setValue<unsigned int>(name, value); }
        void operator()(std::int32_t value) const { message.setValue<int>(name, value); }
        void operator()(std::int64_t value) const
        {
            message.setValue<long long>(name, static_cast<long long>(value));
        }
        void operator()(bool value) const { message.setValue<bool>(name, value); }
        void operator()(double value) const { message.setValue<double>(name, value); }
        void operator()(const CStringUtf8* value) const
        {
            message.setValue<CStringUtf8>(name, *value);
        }
        void operator()(const std::vector<std::int32_t>* values) const
        {
            CIntListHolder& list = message.field<CIntListHolder>(name);
            for (const std::int32_t value : *values) {
                list.add(value);
            }
        }
        void operator()(const std::vector<std::uint32_t>* values) const
        {
            CUIntListHolder& list = message.field<CUIntListHolder>(name);
            for (const std::uint32_t value : *values) {
                list.add(value);
            }
        }
        void operator()(const std::vector<std::int64_t>* values) const
        {
            CFundsListHolder& list = message.field<CFundsListHolder>(name);
            for (const std::int64_t value : *values) {
                list.add(static_cast<long long>(value));
            }
        }
        void operator()(const std::vector<CChatMessageInfo>* values) const
        {
            auto& list = message.field<CRecordVecHolder<CChatMessageInfo>>(name);
            for (const CChatMessageInfo& value : *values) {
                list.add(value);
            }
        }
        void operator()(const std::vector<CPlayerOptionInfo>* values) const
        {
            auto& list = message.field<CRecordVecHolder<CPlayerOptionInfo>>(name);
            for (const CPlayerOptionInfo& value : *values) {
                list.add(value);
            }
        }
        void operator()(const CAttributesInfo* value) const
        {
            message.setValue<CAttributesInfo>(name, *value);
        }
        void operator()(const CTableInfo* value) const
        {
            message.setValue<CTableInfo>(name, *value);
        }
        void operator()(const CTournamentInfoEx* value) const
        {
            message.setValue<CTournamentInfoEx>(name, *value);
        }
        void operator()(const CClubUnionInfo* value) const
        {
            message.setValue<CClubUnionInfo>(name, *value);
        }
    };
    std::visit(CApply{message, m_name}, m_value);
}

std::shared_ptr<CMessage> buildRequest(int typeId, CRequestFields fields)
{
    std::shared_ptr<CMessage> message = CMessageFactory::instance().createInstance(typeId);
    for (const CRequestField& field : fields) {
        field.applyTo(*message);
    }
    return message;
}

void registerAndSend(CClientDataModel& model, const std::shared_ptr<CMessage>& message,
                     const void* owner)
{
    // Registered first, so that an answer always finds its request.
    model.dispatcher().registerRequest(model.lobbyServer(), message, owner);
    model.lobbyServer().send(message);
}

std::shared_ptr<CMessage> sendRequest(CClientDataModel& model, int typeId, CRequestFields fields,
                                      const void* owner)
{
    std::shared_ptr<CMessage> message = buildRequest(typeId, fields);
    registerAndSend(model, message, owner);
    return message;
}

void sendUnregistered(CServerCB& server, int typeId, CRequestFields fields)
{
    server.send(buildRequest(typeId, fields));
}

void sendUnregisteredIfConnected(CServerCB& server, int typeId, CRequestFields fields)
{
    server.sendNow(buildRequest(typeId, fields));
}

std::vector<std::int32_t> lowCardIndexes(const std::vector<std::uint64_t>& positions)
{
    std::vector<std::int32_t> indexes;
    indexes.reserve(positions.size());
    for (const std::uint64_t position : positions) {
        indexes.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(position)));
    }
    return indexes;
}

CStringUtf8 requestFailureText(const char* operation, const CStringUtf8& firstArgument,
                               const CStringUtf8& message)
{
    CStringUtf8 text("CClientDataModel::");
    text += operation;
    if (firstArgument.isEmpty()) {
        text += "(): ";
    } else {
        text += "( ";
        text += firstArgument;
        text += " ): ";
    }
    text += message;
    return text;
}

CStringUtf8 requestArgumentsText(std::uint32_t first, std::uint32_t second)
{
    CStringUtf8 text = CStringUtf8::fromUInt(first);
    text += ", ";
    text += CStringUtf8::fromUInt(second);
    return text;
}

logging::CLogger& requestsLogger()
{
    return gRequestsLogger;
}

void logRequestFailure(const char* operation, const CStringUtf8& firstArgument,
                       const orv::base::ELogicError& error)
{
    ORV_LOG(gRequestsLogger, logging::WARN,
            requestFailureText(operation, firstArgument, error.message()));
}

} // namespace Poker::cdm
