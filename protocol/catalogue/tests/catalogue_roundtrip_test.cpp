// Every type of the catalogue, created by id and by name, filled with non-default values
// (records included), written at each of its version boundaries and read back.

#include "base/exceptions.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/catalogue/tests/catalogue_test_support.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;
using orv::base::ELogicError;
using Bytes = std::vector<unsigned char>;

Bytes writtenAt(const CMessage& message, std::uint32_t version)
{
    Bytes bytes(static_cast<std::size_t>(message.size(version)) + 16);
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    message.write(out);
    EXPECT_FALSE(out.failed());
    bytes.resize(static_cast<std::size_t>(out.bytesWritten()));
    return bytes;
}

// The versions at which some field of the type starts or stops being on the wire, each with
// the version before it, and the two ends.
std::vector<std::uint32_t> boundaryVersions(const CMessageType& type)
{
    std::set<std::uint32_t> versions = {0u, 349u, kAllVersions};
    for (std::size_t i = 0; i < type.fieldCount(); ++i) {
        const std::uint32_t since = type.field(i).sinceVersion();
        if (since != 0) {
            versions.insert(since - 1);
            versions.insert(since);
        }
    }
    return {versions.begin(), versions.end()};
}

std::vector<const CMessageType*> typesInIdOrder(const CMessageFactory& factory)
{
    std::vector<const CMessageType*> types;
    factory.forEachType([&](const CMessageType& type) { types.push_back(&type); });
    std::sort(types.begin(), types.end(),
              [](const CMessageType* a, const CMessageType* b) { return a->id() < b->id(); });
    return types;
}

class CatalogueRoundTrip : public ::testing::Test
{
protected:
    const CMessageFactory& factory = CMessageFactory::instance();
};

TEST_F(CatalogueRoundTrip, EveryTypeByIdAndByName)
{
    for (const CMessageType* type : typesInIdOrder(factory)) {
        SCOPED_TRACE(type->name().c_str());
        const auto byId = factory.createInstance(type->id());
        EXPECT_EQ(&byId->type(), type);
        EXPECT_EQ(byId->holderCount(), type->fieldCount());
        EXPECT_NE(byId->id(), 0u);
        const auto byName = factory.createInstance(type->name());
        // A name registered twice reaches its later type; the earlier one only by id.
        EXPECT_EQ(byName->type().name(), type->name());
        EXPECT_EQ(factory.idOfType(type->name()), byName->type().id());
        EXPECT_EQ(factory.nameOfType(type->id()), type->name());
        for (std::size_t i = 0; i < byId->holderCount(); ++i) {
            // Lists answer from their elements: an empty one counts as set.
            const bool list = byId->holder(i).toString(0).view().substr(0, 6) == "array[";
            EXPECT_EQ(byId->holder(i).isSet(), list) << type->field(i).name();
        }
    }
}

TEST_F(CatalogueRoundTrip, FilledMessagesSurviveEveryVersionBoundary)
{
    std::vector<std::string> unfilled;
    for (const CMessageType* type : typesInIdOrder(factory)) {
        SCOPED_TRACE(type->name().c_str());
        const auto original = factory.createInstance(type->id());
        const auto defaults = factory.createInstance(type->id());
        for (std::size_t i = 0; i < original->holderCount(); ++i) {
            if (catalogue_test::fillWithSample(*original, i, factory)) {
                // Some records print only part of what they carry: their bytes judge them.
                const CHolder& filled = original->holder(i);
                const CHolder& initial = defaults->holder(i);
                const std::uint32_t onWire = catalogue_test::versionOnWire(filled);
                EXPECT_TRUE(filled.toString(kAllVersions) != initial.toString(kAllVersions) ||
                            catalogue_test::holderBytes(filled, onWire) !=
                                catalogue_test::holderBytes(initial, onWire))
                    << type->field(i).name() << " still holds its default";
            } else {
                unfilled.push_back(std::string(type->name().c_str()) + "." + type->field(i).name());
            }
        }

        for (const std::uint32_t version : boundaryVersions(*type)) {
            SCOPED_TRACE(version);
            const Bytes bytes = writtenAt(*original, version);
            ASSERT_EQ(bytes.size(), original->size(version));

            CSerializeInStream in(bytes.data(), bytes.size(), version);
            const auto copy = factory.readMessage(in);
            ASSERT_TRUE(copy);
            ASSERT_FALSE(in.failed());
            EXPECT_EQ(in.bytesRead(), bytes.size()) << "bytes left over";
            EXPECT_EQ(&copy->type(), type) << "read as another type";
            EXPECT_EQ(copy->id(), original->id());
            EXPECT_EQ(writtenAt(*copy, version), bytes);

            for (std::size_t i = 0; i < copy->holderCount(); ++i) {
                const CHolder& read = copy->holder(i);
                const char* name = type->field(i).name();
                EXPECT_TRUE(read.isSet()) << name;
                if (!read.isOnWire(version)) {
                    EXPECT_EQ(original->holder(i).size(version), 0u) << name;
                    EXPECT_EQ(read.toString(version), defaults->holder(i).toString(version))
                        << name << " changed without being on the wire";
                } else if (catalogue_test::isPlainHolder(read)) {
                    // Plain values and their lists print the same once read back; records
                    // may print what they hold in memory differently (an empty random block
                    // reads back as zeros), so the bytes above judge them.
                    EXPECT_EQ(read.toString(version), original->holder(i).toString(version))
                        << name;
                }
            }
        }
    }
    EXPECT_EQ(unfilled, std::vector<std::string>()) << "fields left at their default";
}

TEST_F(CatalogueRoundTrip, DeletedFieldsTravelOnlyToOlderPeersAndHaveNoName)
{
    std::size_t deleted = 0;
    for (const CMessageType* type : typesInIdOrder(factory)) {
        const auto message = factory.createInstance(type->id());
        for (std::size_t i = 0; i < type->fieldCount(); ++i) {
            const CFieldDescriptor& field = type->field(i);
            if (!field.isDeleted()) {
                continue;
            }
            ++deleted;
            SCOPED_TRACE(CStringUtf8(type->name()) + "." + field.name());
            ASSERT_GT(field.sinceVersion(), 0u);
            catalogue_test::fillWithSample(*message, i, factory);
            EXPECT_GT(message->holder(i).size(field.sinceVersion() - 1), 0u);
            EXPECT_EQ(message->holder(i).size(field.sinceVersion()), 0u);
            EXPECT_EQ(message->holder(i).size(kAllVersions), 0u);
            try {
                message->field<CHolder>(field.name());
                ADD_FAILURE() << "a deleted field answered to its name";
            } catch (const ELogicError& e) {
                EXPECT_EQ(CStringUtf8(e.what()), CStringUtf8("ERROR: deleted field: ") +
                                                     type->name() + "." + field.name());
            }
            EXPECT_NE(message->toString(kAllVersions).view().find(field.name()),
                      std::string_view::npos)
                << "debug texts show deleted fields too";
        }
    }
    EXPECT_EQ(deleted, 15u);
}

} // namespace
} // namespace Poker
