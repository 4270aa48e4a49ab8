#include "datamodel/server_address.h"

namespace Poker {

orv::base::CStringUtf8 CServerAddress::toString() const
{
    orv::base::CStringUtf8 text = host;
    text += ":";
    text += orv::base::CStringUtf8::fromUInt(port);
    if (!wsUri.isEmpty()) {
        text += " wsURI=";
        text += wsUri;
    }
    return text;
}

} // namespace Poker
