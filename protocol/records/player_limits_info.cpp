#include "protocol/records/player_limits_info.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

// The slots of the old form, in wire order.
constexpr std::uint32_t kPlayerLimitSlotOrder[] = {6, 1, 2, 3, 4, 5};
constexpr std::uint32_t kPlayerLimitsLastOldForm = 303;
constexpr wire::CVersionGate kPlayerLimitFutureGate = wire::above(313);

bool isPlayerLimitPeriodSlot(std::uint32_t type)
{
    return type == CPlayerLimitsInfo::kSelfRestriction;
}

} // namespace

CPlayerLimitsInfo::Limit CPlayerLimitsInfo::getLimit(std::uint32_t type) const
{
    const auto found = limits.find(type);
    return found == limits.end() ? Limit() : found->second;
}

void CPlayerLimitsInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, playerId);
    const bool oldForm = out.version() <= kPlayerLimitsLastOldForm;
    if (oldForm) {
        for (std::uint32_t type : kPlayerLimitSlotOrder) {
            const Limit limit = getLimit(type);
            wire::Bool::write(out, hasLimit(type));
            if (isPlayerLimitPeriodSlot(type)) {
                wire::Text::write(out, limit.start);
                wire::Text::write(out, limit.end);
            } else {
                wire::Money::write(out, limit.amount);
                wire::Text::write(out, limit.start);
            }
        }
    }
    wire::IntAsChar::write(out, moneyType);
    if (!oldForm) {
        wire::writeElementCount<wire::VarUint>(out, limits.size());
        for (const auto& entry : limits) {
            wire::VarUint::write(out, entry.first);
            wire::Text::write(out, entry.second.start);
            wire::Text::write(out, entry.second.end);
            wire::Money::write(out, entry.second.amount);
            wire::Money::write(out, entry.second.param);
            if (kPlayerLimitFutureGate.open(out.version())) {
                wire::Money::write(out, entry.second.futureAmount);
            }
        }
    }
}

void CPlayerLimitsInfo::read(CSerializeInStream& in)
{
    limits.clear();
    wire::Uint::read(in, playerId);
    const bool oldForm = in.version() <= kPlayerLimitsLastOldForm;
    if (oldForm) {
        for (std::uint32_t type : kPlayerLimitSlotOrder) {
            bool present = false;
            Limit limit;
            wire::Bool::read(in, present);
            if (isPlayerLimitPeriodSlot(type)) {
                wire::Text::read(in, limit.start);
                wire::Text::read(in, limit.end);
            } else {
                wire::Money::read(in, limit.amount);
                wire::Text::read(in, limit.start);
            }
            if (present && !in.failed()) {
                limits[type] = std::move(limit);
            }
        }
    }
    wire::IntAsChar::read(in, moneyType);
    if (!oldForm) {
        const std::size_t count = wire::readElementCount<wire::VarUint>(in);
        for (std::size_t i = 0; i < count && !in.failed(); ++i) {
            std::uint32_t type = 0;
            Limit limit;
            wire::VarUint::read(in, type);
            wire::Text::read(in, limit.start);
            wire::Text::read(in, limit.end);
            wire::Money::read(in, limit.amount);
            wire::Money::read(in, limit.param);
            if (kPlayerLimitFutureGate.open(in.version())) {
                wire::Money::read(in, limit.futureAmount);
            }
            limits[type] = std::move(limit);
        }
    }
}

std::uint64_t CPlayerLimitsInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + 1;
    if (version <= kPlayerLimitsLastOldForm) {
        for (std::uint32_t type : kPlayerLimitSlotOrder) {
            const Limit limit = getLimit(type);
            total += 1 + wire::Text::size(limit.start);
            total += isPlayerLimitPeriodSlot(type) ? wire::Text::size(limit.end)
                                                   : wire::Money::size(limit.amount);
        }
        return total;
    }
    total += wire::elementCountSize<wire::VarUint>(limits.size());
    for (const auto& entry : limits) {
        total += wire::VarUint::size(entry.first) + wire::Text::size(entry.second.start) +
                 wire::Text::size(entry.second.end) + wire::Money::size(entry.second.amount) +
                 wire::Money::size(entry.second.param);
        if (kPlayerLimitFutureGate.open(version)) {
            total += wire::Money::size(entry.second.futureAmount);
        }
    }
    return total;
}

CStringUtf8 CPlayerLimitsInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerLimits( playerId=");
    text << playerId << ", moneyType=" << moneyType << ", limits=[";
    for (const auto& entry : limits) {
        const Limit& limit = entry.second;
        text << "(type=" << entry.first;
        if (limit.amount != 0) {
            text << ", amount=" << limit.amount;
        }
        if (limit.param != 0) {
            text << ", param=" << limit.param;
        }
        if (limit.futureAmount != 0) {
            text << ", futureAmount=" << limit.futureAmount;
        }
        if (!limit.start.isEmpty()) {
            text << ", start=" << limit.start;
        }
        if (!limit.end.isEmpty()) {
            text << ", end=" << limit.end;
        }
        text << ")";
    }
    text << "])";
    return text.take();
}

} // namespace Poker
