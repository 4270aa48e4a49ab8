#include "protocol/catalogue/message_factory.h"

#include "base/exceptions.h"
#include "protocol/catalogue/secret_fields.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <vector>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::ELogicError;

namespace {

constexpr std::size_t kTypeIdBytes = 2;

[[noreturn]] void throwUnknownTypeName(const CStringUtf8& typeName)
{
    throw ELogicError(CStringUtf8("CMessageFactory::createInstance. Unknown message type name '%1'")
                          .arg(typeName));
}

// The descriptor factory of one field: its kind's, or the masking form of a plain text field
// that carries a secret.
CFieldSpec::Factory descriptorFactory(const char* typeName, const char* fieldName,
                                      const catalogue::CFieldKindRow& kind)
{
    if (kind.label == catalogue::CFieldLabel::String && isSecretTextField(typeName, fieldName)) {
        return &createFieldDescriptor<CSecretStringDescriptor>;
    }
    if (kind.label == catalogue::CFieldLabel::StringList &&
        isSecretTextField(typeName, fieldName)) {
        return &createFieldDescriptor<CSecretStringListDescriptor>;
    }
    return kind.create;
}

std::unique_ptr<CMessageType> buildCatalogueType(const catalogue::CTypeEntry& entry)
{
    if (entry.fields.size() == 0) {
        return std::make_unique<CMessageType>(entry.id, entry.name);
    }
    std::vector<std::unique_ptr<CFieldDescriptor>> owned;
    owned.reserve(entry.fields.size());
    for (const catalogue::CFieldEntry& field : entry.fields) {
        CFieldSpec spec;
        spec.name = field.name;
        spec.sinceVersion = field.gate.version;
        spec.deleted = field.gate.deleted;
        spec.comment = field.comment;
        spec.defaultNumber = field.defaultValue;
        spec.defaultReal = static_cast<double>(spec.defaultNumber);
        spec.create = descriptorFactory(entry.name, spec.name, catalogue::fieldKind(field.kind));
        owned.emplace_back(spec.create(spec));
    }
    std::vector<CFieldDescriptor*> raw;
    raw.reserve(owned.size());
    for (const auto& descriptor : owned) {
        raw.push_back(descriptor.get());
    }
    auto type = std::make_unique<CMessageType>(entry.id, entry.name, raw.size(), raw.data());
    for (auto& descriptor : owned) {
        (void)descriptor.release(); // the type owns them now
    }
    return type;
}

} // namespace

CMessageFactory& CMessageFactory::instance()
{
    static CMessageFactory factory;
    static const bool installed = (setMessageCreator(&factory), true);
    (void)installed;
    return factory;
}

// Builds the factory during static initialisation, before main and before any thread.
static const CMessageFactory& g_messageFactoryAtStart = CMessageFactory::instance();

CMessageFactory::CMessageFactory()
{
    registerCatalogue();
}

CMessageFactory::CMessageFactory(EmptyTag) {}

CMessageFactory::~CMessageFactory()
{
    if (messageCreator() == this) {
        setMessageCreator(nullptr);
    }
}

void CMessageFactory::registerCatalogue()
{
    std::size_t catalogueSize = 0;
    for (const catalogue::CTypeFamily* family : catalogue::kTypeFamilies) {
        catalogueSize += family->count;
    }
    m_byId.reserve(catalogueSize);
    m_byName.reserve(catalogueSize);
    catalogue::forEachTypeEntry([this](const catalogue::CTypeEntry& entry) {
        registerType(buildCatalogueType(entry));
        m_clientUse.emplace(entry.id, entry.use);
    });
}

void CMessageFactory::registerType(std::unique_ptr<CMessageType> type)
{
    if (!type) {
        throw ELogicError("CMessageFactory::registerType: no type");
    }
    const int id = type->id();
    if (m_byId.count(id) != 0) {
        throw ELogicError("ERROR: Message type already exists!!!");
    }
    const CMessageType* registered = type.get();
    m_byName.reserve(m_byName.size() + 1);
    m_byId.emplace(id, std::move(type));
    m_byName.insert_or_assign(registered->name(), registered);
}

std::shared_ptr<CMessage> CMessageFactory::createInstance(int typeId, SessionPtr session) const
{
    const CMessageType* type = findType(typeId);
    if (type == nullptr) {
        throw ELogicError(
            CStringUtf8("CMessageFactory::createInstance. Trying create message of unknown type %1")
                .arg(CStringUtf8::fromInt(typeId)));
    }
    return std::make_shared<CMessage>(*type, std::move(session), nextMessageId());
}

std::shared_ptr<CMessage> CMessageFactory::createInstance(const CStringUtf8& typeName,
                                                          SessionPtr session) const
{
    const CMessageType* type = findType(typeName);
    if (type == nullptr) {
        throwUnknownTypeName(typeName);
    }
    return std::make_shared<CMessage>(*type, std::move(session), nextMessageId());
}

std::shared_ptr<CMessage> CMessageFactory::createMessage(int typeId) const
{
    return createInstance(typeId);
}

std::shared_ptr<CMessage> CMessageFactory::readMessage(CSerializeInStream& in,
                                                       SessionPtr session) const
{
    std::shared_ptr<CMessage> message = Poker::readMessage(in, *this);
    if (message) {
        message->setSession(std::move(session));
    }
    return message;
}

std::shared_ptr<CMessage> CMessageFactory::readMessageWithNewId(CSerializeInStream& in,
                                                                SessionPtr session) const
{
    const std::shared_ptr<CMessage> received = readMessage(in, session);
    if (!received || in.failed()) {
        return received;
    }
    // A message takes its id from its bytes: give a fresh message of the same type the
    // received bytes with its own id in place of the sender's.
    const std::uint32_t version = in.version();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(received->size(version)));
    CSerializeOutStream out(bytes.data(), bytes.size(), version);
    received->write(out);
    std::shared_ptr<CMessage> renumbered = createInstance(received->type().id(), session);
    const std::uint32_t id = renumbered->id();
    for (std::size_t i = 0; i < sizeof id; ++i) {
        bytes[kTypeIdBytes + i] = static_cast<unsigned char>(id >> (8 * i));
    }
    CSerializeInStream again(bytes.data() + kTypeIdBytes, bytes.size() - kTypeIdBytes, version);
    renumbered->read(again);
    return renumbered;
}

CStringUtf8 CMessageFactory::nameOfType(int typeId) const
{
    const CMessageType* type = findType(typeId);
    return type != nullptr ? type->name() : CStringUtf8();
}

int CMessageFactory::idOfType(const CStringUtf8& typeName) const
{
    const CMessageType* type = findType(typeName);
    if (type == nullptr) {
        throwUnknownTypeName(typeName);
    }
    return type->id();
}

const CMessageType* CMessageFactory::findType(int typeId) const noexcept
{
    const auto found = m_byId.find(typeId);
    return found != m_byId.end() ? found->second.get() : nullptr;
}

const CMessageType* CMessageFactory::findType(const CStringUtf8& typeName) const noexcept
{
    const auto found = m_byName.find(typeName);
    return found != m_byName.end() ? found->second : nullptr;
}

catalogue::CClientUse CMessageFactory::clientUse(int typeId) const noexcept
{
    const auto found = m_clientUse.find(typeId);
    return found != m_clientUse.end() ? found->second : catalogue::CClientUse::None;
}

std::uint32_t CMessageFactory::nextMessageId() const noexcept
{
    std::uint32_t id = m_lastMessageId.fetch_add(1, std::memory_order_relaxed) + 1;
    while (id == 0) {
        id = m_lastMessageId.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return id;
}

} // namespace Poker
