#include "config/sections/client_add_money_limits_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

orv::base::logging::CLogger gAddMoneyLimitsLogger("Poker.CClientAddMoneyLimistConfig");

} // namespace

CClientAddMoneyLimistConfig::CClientAddMoneyLimistConfig()
{
    setDefaults();
}

CClientAddMoneyLimistConfig::~CClientAddMoneyLimistConfig() = default;

void CClientAddMoneyLimistConfig::setDefaults()
{
    AddMoneyLimit limit;
    limit.moneyType = 'P';
    limit.amountFrom = 50000;
    limit.amountLimit = 200000;
    limit.amountStep = 200000;
    limit.useTimeLimitation = false;
    m_limits.assign(1, limit);
}

void CClientAddMoneyLimistConfig::configure(const CXmlElem& element)
{
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    std::vector<AddMoneyLimit> fresh;
    sections::forEachChildNamed(element, "item", [&fresh](const CXmlElem& item) {
        const CStringUtf8 moneyTypeText = item.attributeValue("money-type");
        AddMoneyLimit limit;
        limit.moneyType = sections::enumFromKey(EValueTextConverterId::MoneyType, moneyTypeText);
        if (limit.moneyType == 0) {
            ORV_LOG(gAddMoneyLimitsLogger, orv::base::logging::WARN, "Unknown money type ",
                    moneyTypeText);
            return;
        }
        limit.amountFrom = sections::int64Attribute(item, "amount-from");
        limit.amountLimit = sections::int64Attribute(item, "amount-limit");
        limit.amountStep = sections::int64Attribute(item, "amount-step");
        limit.useTimeLimitation = item.attributeValue("use-time-limitation") == "true";
        fresh.push_back(limit);
    });
    m_limits = std::move(fresh);
}

void CClientAddMoneyLimistConfig::save(CXmlWriter& writer) const
{
    for (const AddMoneyLimit& limit : m_limits) {
        writer.writeStartElement("item");
        writer.writeAttribute("money-type",
                              sections::enumKey(EValueTextConverterId::MoneyType, limit.moneyType));
        writer.writeAttribute("amount-from", CStringUtf8::fromInt64(limit.amountFrom));
        writer.writeAttribute("amount-limit", CStringUtf8::fromInt64(limit.amountLimit));
        writer.writeAttribute("amount-step", CStringUtf8::fromInt64(limit.amountStep));
        writer.writeAttribute("use-time-limitation", limit.useTimeLimitation ? "true" : "false");
        writer.writeEndElement();
    }
}

bool CClientAddMoneyLimistConfig::hasMoneyType(std::int32_t moneyType) const
{
    for (const AddMoneyLimit& limit : m_limits) {
        if (limit.moneyType == moneyType) {
            return true;
        }
    }
    return false;
}

const CClientAddMoneyLimistConfig::AddMoneyLimit&
CClientAddMoneyLimistConfig::getLimit(std::int32_t moneyType) const
{
    for (const AddMoneyLimit& limit : m_limits) {
        if (limit.moneyType == moneyType) {
            return limit;
        }
    }
    throw orv::base::ELogicError("deposit item not found");
}

void CClientAddMoneyLimistConfig::forEachLimit(
    const std::function<void(const AddMoneyLimit&)>& callback) const
{
    for (const AddMoneyLimit& limit : m_limits) {
        callback(limit);
    }
}

CStringUtf8 CClientAddMoneyLimistConfig::toXml() const
{
    CXmlWriter writer;
    writer.writeStartElement("client-add-money-limits");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
