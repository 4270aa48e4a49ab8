// Facts of the whole catalogue as the factory registered it: counts, ids, names, gates,
// defaults and kinds. They catch entries lost or changed in the catalogue's tables.

#include "protocol/catalogue/catalogue_table.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

class CatalogueFacts : public ::testing::Test
{
protected:
    const CMessageFactory& factory = CMessageFactory::instance();

    // The case fails (by the exception) rather than going on without the type.
    const CMessageType& type(const char* typeName) const
    {
        const CMessageType* found = factory.findType(CStringUtf8(typeName));
        if (found == nullptr) {
            throw std::runtime_error(std::string("no type ") + typeName);
        }
        return *found;
    }

    const CFieldDescriptor& field(const char* typeName, const char* fieldName) const
    {
        const CMessageType& found = type(typeName);
        for (std::size_t i = 0; i < found.fieldCount(); ++i) {
            if (std::strcmp(found.field(i).name(), fieldName) == 0) {
                return found.field(i);
            }
        }
        throw std::runtime_error(std::string("no field ") + typeName + "." + fieldName);
    }
};

TEST_F(CatalogueFacts, TypesAndIds)
{
    EXPECT_EQ(factory.typeCount(), 745u);
    std::set<int> unused;
    for (int id = 0; id <= 796; ++id) {
        if (factory.findType(id) == nullptr) {
            unused.insert(id);
        }
    }
    const std::set<int> expectedUnused = {
        35,  47,  56,  70,  74,  77,  147, 148, 149, 150, 208, 209, 220, 221, 222, 223, 226, 233,
        238, 239, 240, 241, 242, 243, 272, 273, 301, 302, 303, 305, 306, 372, 373, 374, 375, 376,
        377, 378, 379, 380, 392, 393, 396, 404, 405, 406, 407, 408, 409, 712, 713, 778};
    EXPECT_EQ(unused, expectedUnused);
    EXPECT_EQ(factory.findType(-1), nullptr);
    EXPECT_EQ(factory.findType(797), nullptr);
}

TEST_F(CatalogueFacts, FieldsGatesAndDefaults)
{
    std::size_t fields = 0, withoutFields = 0, responses = 0, deleted = 0, gated = 0, largest = 0;
    std::uint32_t newest = 0;
    std::set<std::uint32_t> gates;
    std::vector<std::string> srcMsgIdNotFirst;
    factory.forEachType([&](const CMessageType& type) {
        fields += type.fieldCount();
        withoutFields += type.fieldCount() == 0 ? 1 : 0;
        largest = std::max(largest, type.fieldCount());
        for (std::size_t i = 0; i < type.fieldCount(); ++i) {
            const CFieldDescriptor& field = type.field(i);
            deleted += field.isDeleted() ? 1 : 0;
            if (field.sinceVersion() != 0 && !field.isDeleted()) {
                ++gated;
                gates.insert(field.sinceVersion());
                newest = std::max(newest, field.sinceVersion());
            }
            if (std::strcmp(field.name(), "srcMsgId") == 0 && i != 0) {
                srcMsgIdNotFirst.push_back(type.name().c_str());
            }
        }
        responses += type.hasField("srcMsgId") ? 1 : 0;
    });
    EXPECT_EQ(fields, 2748u);
    EXPECT_EQ(withoutFields, 39u);
    EXPECT_EQ(largest, 75u);
    EXPECT_EQ(type("UserDetails").fieldCount(), 75u);
    EXPECT_EQ(responses, 130u);
    std::sort(srcMsgIdNotFirst.begin(), srcMsgIdNotFirst.end());
    EXPECT_EQ(srcMsgIdNotFirst, (std::vector<std::string>{"ConfigureClient", "GoToTable"}));
    EXPECT_EQ(deleted, 15u);
    EXPECT_EQ(gated, 222u);
    EXPECT_EQ(gates.size(), 71u);
    EXPECT_EQ(newest, 349u);
}

TEST_F(CatalogueFacts, UnusualDefaults)
{
    // The defaults other than a label's own, with the int8 default that only fits as a byte.
    struct Case
    {
        const char* type;
        const char* field;
        const char* text; // the default's debug text
    };
    const Case cases[] = {
        {"Result", "resultCodeExt", "[i] -1"},
        {"Register", "gender", "[i] 32"},
        {"Register", "tfaType", "[i] 95"},
        {"Register", "needApprove", "true"},
        {"PlayerSeatedDownCallback", "tournamentType", "[i] 285"},
        {"GetClubOwnerHistoryStep1Total", "userId", "[j] 220"},
        {"ActivateRabbitHunting", "playerEntryIdx", "[j] 251"},
        {"UserDetails", "gender", "[i] 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        EXPECT_EQ(field(c.type, c.field).createHolder()->toString(kAllVersions),
                  CStringUtf8(c.text));
    }

    std::size_t unusual = 0;
    factory.forEachType([&](const CMessageType& type) {
        for (std::size_t i = 0; i < type.fieldCount(); ++i) {
            const auto holder = type.field(i).createHolder();
            if (std::strcmp(type.field(i).typeName(), "CMessage") != 0 && !holder->isEmpty() &&
                (dynamic_cast<CValueHolder<int>*>(holder.get()) != nullptr ||
                 dynamic_cast<CValueHolder<unsigned int>*>(holder.get()) != nullptr ||
                 dynamic_cast<CValueHolder<long long>*>(holder.get()) != nullptr ||
                 dynamic_cast<CValueHolder<double>*>(holder.get()) != nullptr ||
                 dynamic_cast<CValueHolder<bool>*>(holder.get()) != nullptr ||
                 dynamic_cast<CValueHolder<CStringUtf8>*>(holder.get()) != nullptr)) {
                ++unusual;
            }
        }
    });
    EXPECT_EQ(unusual, 20u);
}

TEST_F(CatalogueFacts, DuplicatedNamesReachTheLaterTypeByName)
{
    EXPECT_EQ(factory.idOfType(CStringUtf8("GetPlayerIdByNick")), 371);
    EXPECT_EQ(factory.idOfType(CStringUtf8("ClubTournamentRegistrationRequestList")), 569);

    const CMessageType* later = factory.findType(371);
    const CMessageType* earlier = factory.findType(210);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->name(), later->name());
    EXPECT_TRUE(later->hasField("email") && later->hasField("skinKey"));
    EXPECT_TRUE(earlier->hasField("playerNick") && earlier->hasField("skinKey"));
    EXPECT_FALSE(earlier->hasField("email"));
    EXPECT_EQ(factory.createInstance(210)->type().id(), 210);
    EXPECT_NE(factory.findType(568), nullptr);
    EXPECT_EQ(factory.nameOfType(568), CStringUtf8("ClubTournamentRegistrationRequestList"));

    // Names stand exactly as registered, blanks and case included.
    EXPECT_EQ(factory.idOfType(CStringUtf8("Server Result")), 120);
    EXPECT_EQ(factory.findType(CStringUtf8("server result")), nullptr);
    EXPECT_EQ(factory.idOfType(CStringUtf8("Chat")), 0);
}

TEST_F(CatalogueFacts, ClientUse)
{
    std::size_t sent = 0, received = 0, both = 0;
    factory.forEachType([&](const CMessageType& type) {
        switch (factory.clientUse(type.id())) {
        case catalogue::CClientUse::Sent:
            ++sent;
            break;
        case catalogue::CClientUse::Received:
            ++received;
            break;
        case catalogue::CClientUse::SentAndReceived:
            ++both;
            break;
        case catalogue::CClientUse::None:
            break;
        }
    });
    EXPECT_EQ(sent, 179u);
    EXPECT_EQ(received, 104u);
    EXPECT_EQ(both, 1u);
    EXPECT_EQ(factory.clientUse(0), catalogue::CClientUse::SentAndReceived);
    EXPECT_EQ(factory.clientUse(1), catalogue::CClientUse::Received);
    EXPECT_EQ(factory.clientUse(4), catalogue::CClientUse::Sent);
    EXPECT_EQ(factory.clientUse(120), catalogue::CClientUse::None);
}

TEST_F(CatalogueFacts, FieldsPerLabel)
{
    using catalogue::CFieldLabel;
    std::map<CFieldLabel, std::size_t> fields;
    std::size_t fieldCount = 0;
    catalogue::forEachTypeEntry([&](const catalogue::CTypeEntry& type) {
        for (const catalogue::CFieldEntry& entry : type.fields) {
            ++fields[catalogue::fieldKind(entry.kind).label];
            ++fieldCount;
        }
    });
    const std::pair<CFieldLabel, std::size_t> expected[] = {
        {CFieldLabel::UInt32, 1180}, {CFieldLabel::String, 475},  {CFieldLabel::Bool, 243},
        {CFieldLabel::Int32, 163},   {CFieldLabel::Int64, 149},   {CFieldLabel::Int8, 127},
        {CFieldLabel::Password, 48}, {CFieldLabel::UIntList, 43}, {CFieldLabel::Double, 30},
        {CFieldLabel::IntList, 27},  {CFieldLabel::FundsList, 9}, {CFieldLabel::StringList, 7},
        {CFieldLabel::Cards, 4},     {CFieldLabel::Message, 2},
    };
    std::size_t plain = 0;
    for (const auto& [label, count] : expected) {
        EXPECT_EQ(fields[label], count) << static_cast<int>(label);
        plain += count;
    }
    EXPECT_EQ(fields[CFieldLabel::Record] + fields[CFieldLabel::RecordList] +
                  fields[CFieldLabel::ClientSeatList],
              fieldCount - plain);
}

TEST_F(CatalogueFacts, EveryKindIsDefinedOnceAndUsed)
{
    // One kind per label: the plain ones, then every record class as a list and as a single
    // record where the catalogue uses it so. A kind in two groups, or in none, is a slip of
    // the split over source files.
    using catalogue::CFieldKind;
    using catalogue::CFieldLabel;
    std::map<CFieldLabel, std::size_t> kinds;
    std::map<CFieldKind, std::size_t> definitions;
    for (const catalogue::CFieldKindGroup* group : catalogue::kFieldKindGroups) {
        for (std::size_t i = 0; i < group->count; ++i) {
            ++kinds[group->rows[i].label];
            ++definitions[group->rows[i].kind];
            EXPECT_EQ(&catalogue::fieldKind(group->rows[i].kind), &group->rows[i]);
        }
    }
    EXPECT_EQ(catalogue::kFieldKindCount, 136u);
    EXPECT_EQ(definitions.size(), catalogue::kFieldKindCount);
    for (const auto& [kind, count] : definitions) {
        EXPECT_EQ(count, 1u) << static_cast<int>(kind);
    }
    EXPECT_EQ(kinds[CFieldLabel::RecordList], 81u);
    EXPECT_EQ(kinds[CFieldLabel::Record], 40u);
    EXPECT_EQ(kinds[CFieldLabel::ClientSeatList], 1u);

    std::set<CFieldKind> used;
    catalogue::forEachTypeEntry([&](const catalogue::CTypeEntry& type) {
        for (const catalogue::CFieldEntry& entry : type.fields) {
            used.insert(entry.kind);
        }
    });
    EXPECT_EQ(used.size(), catalogue::kFieldKindCount);
}

TEST_F(CatalogueFacts, KindTypeNames)
{
    struct Case
    {
        const char* type;
        const char* field;
        const char* typeName;
    };
    const Case cases[] = {
        {"Result", "srcMsgId", "uint"},
        {"Result", "resultCode", "int"},
        {"Result", "resultCodeExt", "int"},
        {"Result", "text", "string"},
        {"Play", "funds", "Funds"},
        {"Login", "password", "PasswordString"},
        {"Login", "secondary", "bool"},
        {"SitDown", "playerCommands", "UIntList"},
        {"PlayEx", "cardIndexes", "IntList"},
        {"CreateTable", "mixedGameLowBets", "FundsList"},
        {"TablesListForServer", "passwords", "StringList"},
        {"ClientSeatsForReplay", "seats", "CClientSeatList"},
        {"FrontEndWrappedRequest", "payload", "CMessage"},
        {"TablesList", "tables", "CTablesInfo"},
        {"GameState", "gameState", "CClientGameState"},
        {"Chat", "chatMessage", "CChatMessagesInfo"},
        {"UserDetails", "activationCode", "string"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(field(c.type, c.field).typeName(), c.typeName) << c.type << "." << c.field;
    }
}

} // namespace
} // namespace Poker
