#pragma once
// Fills any field of any catalogue message with a value other than its default, for the
// tests that walk the whole catalogue. Plain kinds get chosen values; a record field (and
// each of the two records put into a record list) is changed byte by byte through its own
// wire form, keeping every change that the record reads back and writes out unchanged, so
// no record needs a hand-written sample here, nor its class named.

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "game/states/client_seat.h"
#include "protocol/attribute_list.h"
#include "protocol/catalogue/catalogue_table.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/record_field.h"
#include "protocol/serialize_stream.h"
#include "protocol/simple_vector_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Poker::catalogue_test {

using orv::base::CStringUtf8;

inline CStringUtf8 sampleText(std::size_t seed)
{
    return CStringUtf8(("v" + std::to_string(seed) + "\xc3\xa9").c_str());
}

// Whether the holder's debug text depends only on its value (not a wire record's).
inline bool isPlainHolder(const CHolder& holder)
{
    return dynamic_cast<const CValueHolder<int>*>(&holder) != nullptr ||
           dynamic_cast<const CValueHolder<unsigned int>*>(&holder) != nullptr ||
           dynamic_cast<const CValueHolder<long long>*>(&holder) != nullptr ||
           dynamic_cast<const CValueHolder<double>*>(&holder) != nullptr ||
           dynamic_cast<const CValueHolder<bool>*>(&holder) != nullptr ||
           dynamic_cast<const CValueHolder<CStringUtf8>*>(&holder) != nullptr ||
           dynamic_cast<const CUIntListHolder*>(&holder) != nullptr ||
           dynamic_cast<const CIntListHolder*>(&holder) != nullptr ||
           dynamic_cast<const CFundsListHolder*>(&holder) != nullptr ||
           dynamic_cast<const CStringListHolder*>(&holder) != nullptr ||
           dynamic_cast<const CSelfHolder<CCardsSet>*>(&holder) != nullptr;
}

// A version at which the holder is on the wire.
inline std::uint32_t versionOnWire(const CHolder& holder)
{
    return holder.isDeleted() ? holder.sinceVersion() - 1 : kAllVersions;
}

inline std::vector<unsigned char> holderBytes(const CHolder& holder, std::uint32_t version)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(holder.size(version)));
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    holder.write(out);
    return bytes;
}

// Whether `bytes` read into the holder whole and write back the same; the holder then holds
// what they say.
inline bool readsBackExactly(CHolder& holder, const std::vector<unsigned char>& bytes,
                             std::uint32_t version)
{
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    try {
        holder.read(in);
    } catch (const orv::base::EException&) {
        return false;
    }
    return !in.failed() && in.bytesRead() == bytes.size() && holderBytes(holder, version) == bytes;
}

// Raises each byte of the holder's wire form in turn, keeping the raises that read back
// exactly (numbers, flags, letters and text characters; counts and lengths do not survive).
// Returns whether any byte changed.
inline bool mutateThroughWireForm(CHolder& holder)
{
    const std::uint32_t version = versionOnWire(holder);
    std::vector<unsigned char> kept = holderBytes(holder, version);
    bool changed = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::vector<unsigned char> trial = kept;
        trial[i] = static_cast<unsigned char>(trial[i] + 1);
        if (readsBackExactly(holder, trial, version)) {
            kept = std::move(trial);
            changed = true;
        }
    }
    if (!readsBackExactly(holder, kept, version)) {
        ADD_FAILURE() << "a record no longer reads its own bytes";
    }
    return changed;
}

// The label of field `index` of a catalogue type.
inline catalogue::CFieldLabel fieldLabel(const CMessageType& type, std::size_t index)
{
    static const std::map<int, const catalogue::CTypeEntry*> entries = [] {
        std::map<int, const catalogue::CTypeEntry*> byId;
        catalogue::forEachTypeEntry(
            [&](const catalogue::CTypeEntry& entry) { byId.emplace(entry.id, &entry); });
        return byId;
    }();
    const catalogue::CTypeEntry& entry = *entries.at(type.id());
    return catalogue::fieldKind(entry.fields.begin()[index].kind).label;
}

// Gives a record list two records read from zero bytes (numbers zero, texts and lists empty),
// then changes them through their wire form. Returns false when the records refuse zeros.
inline bool fillRecordList(CHolder& holder)
{
    const std::uint32_t version = versionOnWire(holder);
    std::vector<unsigned char> bytes(1u << 16, 0);
    bytes[0] = 2; // the 2-byte count, low byte first
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    try {
        holder.read(in);
    } catch (const orv::base::EException&) {
        return false;
    }
    if (in.failed()) {
        return false;
    }
    mutateThroughWireForm(holder);
    return true;
}

// Sets holder `index` of `message` to a value that differs from the field's default.
// Returns false when no value other than the default could be made (a record without any
// field that survives a changed byte).
inline bool fillWithSample(CMessage& message, std::size_t index, const CMessageFactory& factory)
{
    CHolder& holder = message.holder(index);
    const std::size_t seed = index + 1;

    if (auto* byteInt = dynamic_cast<CVHolder<int, CAsSerializer<int, char>>*>(&holder)) {
        int value = static_cast<int>(seed % 100) + 1;
        if (value == byteInt->value()) {
            ++value;
        }
        byteInt->setValue(value);
        return true;
    }
    if (auto* boolean = dynamic_cast<CValueHolder<bool>*>(&holder)) {
        boolean->setValue(!boolean->value());
        return true;
    }
    if (auto* number = dynamic_cast<CValueHolder<int>*>(&holder)) {
        number->setValue(-1000 - static_cast<int>(seed));
        return true;
    }
    if (auto* number = dynamic_cast<CValueHolder<unsigned int>*>(&holder)) {
        number->setValue(0x80000000u + static_cast<unsigned int>(seed));
        return true;
    }
    if (auto* funds = dynamic_cast<CValueHolder<long long>*>(&holder)) {
        // Every length class of the money form in turn.
        static const long long kForms[] = {-31, 0x1FFFFF, -(1LL << 36), 1LL << 40};
        funds->setValue(kForms[seed % 4]);
        return true;
    }
    if (auto* real = dynamic_cast<CValueHolder<double>*>(&holder)) {
        real->setValue(0.25 + static_cast<double>(seed));
        return true;
    }
    if (auto* text = dynamic_cast<CValueHolder<CStringUtf8>*>(&holder)) {
        text->setValue(sampleText(seed));
        return true;
    }
    if (auto* list = dynamic_cast<CUIntListHolder*>(&holder)) {
        list->assign({1u, 0xFFFFFFFFu, static_cast<unsigned int>(seed)});
        return true;
    }
    if (auto* list = dynamic_cast<CIntListHolder*>(&holder)) {
        list->assign({-1, static_cast<int>(seed)});
        return true;
    }
    if (auto* list = dynamic_cast<CFundsListHolder*>(&holder)) {
        list->assign({-(1LL << 40), 31, static_cast<long long>(seed)});
        return true;
    }
    if (auto* list = dynamic_cast<CStringListHolder*>(&holder)) {
        list->assign({CStringUtf8("a"), sampleText(seed)});
        return true;
    }
    if (auto* seats = dynamic_cast<CSeatListHolder<CClientSeat>*>(&holder)) {
        seats->add(CClientSeat());
        seats->add(CClientSeat());
        mutateThroughWireForm(holder);
        return true;
    }
    if (auto* cards = dynamic_cast<CSelfHolder<CCardsSet>*>(&holder)) {
        cards->mutableValue().addCards({0, 51, static_cast<int>(seed % 52)});
        cards->markSet();
        return true;
    }
    if (auto* nested = dynamic_cast<CMessageHolder*>(&holder)) {
        auto inner = factory.createInstance(CStringUtf8("Result"));
        inner->stringField("text").setValue(sampleText(seed));
        nested->setMessage(inner);
        return true;
    }
    if (fieldLabel(message.type(), index) == catalogue::CFieldLabel::RecordList) {
        return fillRecordList(holder);
    }
    if (auto* attributes = dynamic_cast<CSelfHolder<CAttributesInfo>*>(&holder)) {
        // An empty attribute list has nothing but its count to change.
        attributes->mutableValue().setAttribute(CStringUtf8("Key"), sampleText(seed));
        attributes->markSet();
        return true;
    }
    // A single record.
    const bool changed = mutateThroughWireForm(holder);
    holder.markSet();
    return changed;
}

} // namespace Poker::catalogue_test
