#include "protocol/records/server_info.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/wire_record.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;

// --- CServerInfo ----------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CServerInfo>()
{
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&CServerInfo::id), wire::field<wire::Text>(&CServerInfo::slot),
        wire::field<wire::Bool>(&CServerInfo::terminating),
        wire::field<wire::Bool>(&CServerInfo::isAppServer),
        wire::field<wire::Uint>(&CServerInfo::upTime), wire::field<wire::Text>(&CServerInfo::host),
        wire::field<wire::Uint>(&CServerInfo::port),
        wire::gated<wire::Text>(wire::above(245), &CServerInfo::wsURI, CStringUtf8()),
        wire::gated<wire::IntAsChar>(wire::above(253), &CServerInfo::type, ' '),
        wire::field<wire::CListForm<wire::Uint, wire::IntAsChar>>(&CServerInfo::gameTypes));
    return fields;
}

template class wire::CWireRecord<CServerInfo>;

bool CServerInfo::hasGameType(int gameType) const
{
    return std::find(gameTypes.begin(), gameTypes.end(), gameType) != gameTypes.end();
}

CStringUtf8 CServerInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CServerInfo( id=");
    text << id << ", slot=" << slot << ", terminating=" << wire::yesNoText(terminating)
         << ", upTime=" << upTime << ", isAppServer=" << wire::yesNoText(isAppServer)
         << ", host=" << host << ", port=" << port << ", wsURI=" << wsURI
         << ", type=" << wire::letterText(type) << ", gameTypes=";
    for (std::size_t i = 0; i < gameTypes.size(); ++i) {
        if (i != 0) {
            text << ",";
        }
        text << wire::converterKey(EValueTextConverterId::GameType, gameTypes[i]);
    }
    text << " )";
    return text.take();
}

// --- CTableEvent ----------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CTableEvent>()
{
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&CTableEvent::tableId),
                        wire::field<wire::UlongAsUchar>(&CTableEvent::playerEntryIdx),
                        wire::field<wire::IntAsChar>(&CTableEvent::eventType),
                        wire::field<wire::Text>(&CTableEvent::text));
    return fields;
}

template class wire::CWireRecord<CTableEvent>;

CStringUtf8 CTableEvent::toString(std::uint32_t) const
{
    wire::CRecordText out("CTableEvent( tableId=");
    out << tableId << ", playerEntryIdx=" << playerEntryIdx << ", eventType=" << eventType
        << ", text=" << text << " )";
    return out.take();
}

// --- CTranslation ---------------------------------------------------------------------------

void CTranslation::write(CSerializeOutStream& out) const
{
    wire::Text::write(out, key);
    wire::Text::write(out, text);
}

void CTranslation::read(CSerializeInStream& in)
{
    wire::Text::read(in, key);
    wire::Text::read(in, text);
}

std::uint64_t CTranslation::size(std::uint32_t) const
{
    return wire::Text::size(key) + wire::Text::size(text);
}

CStringUtf8 CTranslation::toString(std::uint32_t) const
{
    wire::CRecordText out("CTranslation( ");
    out << key << " := " << text << " )";
    return out.take();
}

} // namespace Poker
