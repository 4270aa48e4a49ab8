// The handlers of the reference data and free texts the servers push: the custom texts of the
// lobby and the tables, the currency list (which also refills the money type texts and may
// choose the display money type), the exchange rates, the countries, the player levels, the
// quick-chat texts, the lobby chat and the player's security permissions. Worker thread, under
// the dispatcher's mutex.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_document.h"
#include "config/converters/application_texts.h"
#include "config/converters/converter_registry.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <cstring>
#include <tinyxml.h>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
namespace logging = orv::base::logging;

logging::CLogger gReferenceLogger("CDM.Handlers");

// The two kinds of lobby custom text this client shows.
constexpr std::int32_t kLobbyTextWithPlaces = 1911;
constexpr std::int32_t kLobbyTextEverywhere = 1912;
// Where a lobby custom text shows, above its timeout in the display flags.
constexpr std::uint32_t kCustomTextInLobby = 0x10000;
constexpr std::uint32_t kCustomTextAtTables = 0x20000;
constexpr std::uint32_t kCustomTextEverywhere = 0x60000;
constexpr std::uint32_t kCustomTextTimeoutMask = 0xFFFF;
constexpr std::int32_t kTournamentChipsMoneyType = 'T';
constexpr std::int32_t kNoDisplayMoneyType = '_';

template <class Record>
const std::vector<Record>& referenceRecords(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

// The windows show the text as rich text: what the server wrote must stay text.
void appendCustomTextEscaped(CStringUtf8& out, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += *c;
            break;
        }
    }
}

// One part of a client link's path, percent-encoded: a part can then neither end the link's
// attribute nor add path parts of its own ("/"), whatever the server wrote.
void appendLinkPathPart(CStringUtf8& out, const char* part)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char* c = part; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
            byte == '~') {
            out += *c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}

// The element's own text: its first child when that is text, else nothing.
const char* customTextLeadingText(const TiXmlElement& element)
{
    const char* text = element.GetText();
    return text == nullptr ? "" : text;
}

const char* customTextAttribute(const TiXmlElement& element, const char* name, const char* fallback)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? fallback : value;
}

CXmlElem customTextElement(const CXmlElem& root)
{
    const CXmlElem direct = root.findChild(CStringUtf8("text"));
    if (!direct.isNull()) {
        return direct;
    }
    return CXmlElem(root.element()->FirstChildElement()).child(CStringUtf8("text"));
}

// The display flags: the low 16 bits of the timeout and where the text shows.
std::uint32_t customTextFlags(std::int32_t type, const TiXmlElement& text)
{
    const char* timeoutText = text.Attribute("timeout");
    const std::uint32_t timeout =
        timeoutText == nullptr ? 0u
                               : static_cast<std::uint32_t>(CStringUtf8(timeoutText).toInt32()) &
                                     kCustomTextTimeoutMask;
    if (type == kLobbyTextEverywhere) {
        return timeout | kCustomTextEverywhere;
    }
    std::uint32_t places = 0;
    if (std::strcmp(customTextAttribute(text, "lobby", ""), "true") == 0) {
        places |= kCustomTextInLobby;
    }
    if (std::strcmp(customTextAttribute(text, "table", ""), "true") == 0) {
        places |= kCustomTextAtTables;
    }
    return timeout | (places == 0 ? kCustomTextInLobby | kCustomTextAtTables : places);
}

// The text runs and inline elements joined by single blanks; "link" elements become anchors
// to client links "poker://type/id/parentId/gt". Everything taken from the server is escaped
// (the link's path parts percent-encoded): only the anchors are markup.
CStringUtf8 customTextHtml(const CXmlElem& textElement)
{
    CStringUtf8 html;
    for (TiXmlNode* node = textElement.element()->FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        if (!html.isEmpty() && !html.endsWith("\n") && !html.endsWith(" ")) {
            html += ' ';
        }
        if (const TiXmlText* run = node->ToText()) {
            appendCustomTextEscaped(html, run->Value());
        } else if (TiXmlElement* element = node->ToElement()) {
            if (std::strcmp(element->Value(), "link") != 0) {
                appendCustomTextEscaped(html, customTextLeadingText(*element));
                continue;
            }
            const CStringUtf8 type = CXmlElem(element).attributeValue(CStringUtf8("type"));
            html += "<a href=\"poker://";
            appendLinkPathPart(html, type.c_str());
            html += '/';
            appendLinkPathPart(html, customTextAttribute(*element, "id", "0"));
            html += '/';
            appendLinkPathPart(html, customTextAttribute(*element, "parentId", "0"));
            html += '/';
            appendLinkPathPart(html, customTextAttribute(*element, "gt", "0"));
            html += "\">";
            appendCustomTextEscaped(html, customTextLeadingText(*element));
            html += "</a>";
        }
    }
    return html;
}

} // namespace

void CClientDataModel::onLobbyCustomTextMessage(CServerCB&, const MessagePtr& message)
{
    const std::int32_t type = message->value<int>("type");
    if (type != kLobbyTextWithPlaces && type != kLobbyTextEverywhere) {
        ORV_LOG(
            gReferenceLogger, logging::ERROR,
            "LobbyCustomText message of unsupported type received: ", CStringUtf8::fromInt(type));
        return;
    }
    const CStringUtf8& fragment = message->value<CStringUtf8>("message");
    const std::uint32_t confirmationId = message->value<unsigned int>("confirmationId");
    try {
        orv::base::xml::CXmlDocument document;
        CStringUtf8 wrapped("<xml>");
        wrapped += fragment;
        wrapped += "</xml>";
        const CXmlElem text =
            customTextElement(document.parse(wrapped, orv::base::xml::CXmlLimits::server()));
        const TiXmlElement& attributes = *text.element();
        const char* objectId = attributes.Attribute("objectId");
        const char* tournamentId = attributes.Attribute("tournamentId");
        auto notification = std::make_unique<CNotification>(
            ntLobbyCustomTextMessage, objectId == nullptr ? 0u : CStringUtf8(objectId).toUInt32());
        notification->setParam(CStringUtf8("tournamentId"),
                               tournamentId == nullptr ? 0u : CStringUtf8(tournamentId).toUInt32());
        notification->setParam(CStringUtf8("confirmationId"), confirmationId);
        notification->setIntParam(static_cast<std::int32_t>(customTextFlags(type, attributes)));
        notification->setTag(customTextHtml(text));
        m_notifications.push(std::move(notification));
    } catch (const orv::base::xml::EXmlException& error) {
        ORV_LOG(gReferenceLogger, logging::ERROR,
                "Error parsing XML of LobbyCustomText message: ", error.what());
    }
}

void CClientDataModel::onCustomTextMessage(CServerCB&, const MessagePtr& message)
{
    auto notification = std::make_unique<CNotification>(ntCustomTextMessage,
                                                        message->value<unsigned int>("tableId"));
    notification->setIntParam(message->value<int>("type"));
    notification->setTag(message->value<CStringUtf8>("message"));
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onCurrencyList(CServerCB&, const MessagePtr& message)
{
    const auto version = static_cast<std::uint64_t>(message->value<long long>("version"));
    const std::uint64_t stored = m_currencies.getListVersion();
    if (stored != 0 && version <= stored) {
        m_notifications.push(std::make_unique<CNotification>(ntCurrenciesUpdate));
        return;
    }
    const bool wasEmpty = m_currencies.isEmpty();
    std::vector<CValueTextItem> moneyTypes;
    // The rows follow the list, inactive currencies included, so that amounts of a currency
    // that was just switched off still show its name.
    for (const CCurrencyInfo& currency : referenceRecords<CCurrencyInfo>(*message, "currencies")) {
        m_currencies.applyCurrency(currency);
        moneyTypes.emplace_back(currency.moneyType(), currency.alias(), currency.name(),
                                currency.format());
    }
    moneyTypes.emplace_back(kTournamentChipsMoneyType, CStringUtf8("mt.tour"),
                            applicationText(CStringUtf8("enum.mt.tour")), CStringUtf8("%1"));
    valueTextConverter(EValueTextConverterId::MoneyType).setItems(moneyTypes);
    m_currencies.setListVersion(version);

    if (common::pokerConfiguration().useDefaultMoneyTypeAsDisplay) {
        const std::int32_t defaultMoneyType = m_currencies.getDefaultMoneyType();
        // Only the first list chooses, and only for a player who has not chosen.
        if (wasEmpty && getPreferredMoneyType() == kNoDisplayMoneyType &&
            defaultMoneyType != kNoDisplayMoneyType) {
            setPreferredMoneyType(defaultMoneyType);
        }
    }
    m_notifications.push(std::make_unique<CNotification>(ntCurrenciesUpdate));
}

void CClientDataModel::onCurrencyExchangeRateList(CServerCB&, const MessagePtr& message)
{
    for (const CCurrencyExchangeRateInfo& rate :
         referenceRecords<CCurrencyExchangeRateInfo>(*message, "currencyExchangeRates")) {
        m_exchangeRates.setExchangeRate(rate);
    }
    m_notifications.push(std::make_unique<CNotification>(ntCurrencyExchangeRatesUpdate));
}

void CClientDataModel::onCountries(CServerCB&, const MessagePtr& message)
{
    const auto version = static_cast<std::uint64_t>(message->value<long long>("version"));
    const auto stored = static_cast<std::uint64_t>(m_countries.getVersion());
    if (stored != 0 && version <= stored) {
        return;
    }
    m_countries.setCountries(referenceRecords<CCountryInfo>(*message, "countries"));
    m_countries.setVersion(static_cast<std::int64_t>(version));
    m_notifications.push(std::make_unique<CNotification>(ntCountryListUpdated));
}

void CClientDataModel::onPlayerLevels(CServerCB&, const MessagePtr& message)
{
    setPlayerLevels(referenceRecords<CPlayerLevelInfo>(*message, "levels"));
}

void CClientDataModel::onFastMessages(CServerCB&, const MessagePtr& message)
{
    setFastMessages(referenceRecords<CFastMessageInfo>(*message, "messages"));
}

void CClientDataModel::onChat(CServerCB&, const MessagePtr& message)
{
    // Table chat goes to the table windows with the received message itself.
    if (message->value<unsigned int>("tableId") != 0) {
        return;
    }
    for (const CChatMessageInfo& line :
         referenceRecords<CChatMessageInfo>(*message, "chatMessage")) {
        m_chat.addMessage(line);
    }
}

void CClientDataModel::onPlayerSecurityPermissions(CServerCB&, const MessagePtr& message)
{
    std::vector<std::int32_t> permissions;
    for (const unsigned int code : message->field<CUIntListHolder>("permissions").elements()) {
        permissions.push_back(static_cast<std::int32_t>(code));
    }
    m_account.setSecurityPermissions(permissions);
    m_notifications.push(std::make_unique<CNotification>(ntPlayerSecurityPermissionsUpdated));
}

} // namespace Poker::cdm
