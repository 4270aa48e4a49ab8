#include "testlobby/lobby_auto_answers.h"

#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"

namespace Poker::testlobby {

std::shared_ptr<CMessage> answerClientPing(const CMessage& request)
{
    std::shared_ptr<CMessage> result = CMessageFactory::instance().createInstance(kResultType);
    result->uintField("srcMsgId").setValue(request.id());
    result->intField("resultCode").setValue(0);
    return result;
}

std::map<int, CLobbyAutoAnswer> defaultAutoAnswers()
{
    return {
        {kClientPingType, &answerClientPing},
    };
}

} // namespace Poker::testlobby
