#pragma once
// Fields that carry secrets as plain text (activation codes, a server's table passwords, the
// table password inside a play-now strategy): on the wire they are ordinary texts, but debug
// texts, which the connection logs, show them masked like password fields. Password fields
// (passwords, "auth", "oldAuth", "tfaAuth", "loginToken" ...) mask themselves
// (CPasswordStringHolder); this table names the plain-text ones, and the message factory gives
// them masking holders. Constant data: any thread.

#include "protocol/simple_vector_field.h"

#include <cstddef>

namespace Poker {

struct CSecretTextField
{
    const char* typeName;
    const char* fieldName;
    // Null: the whole text is secret. Otherwise the text is a list of "key=value" items joined
    // by ';' and everything after this item's key is secret (to the end of the text, so a
    // value that itself holds ';' stays hidden).
    const char* secretItemKey = nullptr;
};

inline constexpr CSecretTextField kSecretTextFields[] = {
    {"ActivateUser", "activationCode"},
    {"ActivateAccountByNick", "activationCode"},
    {"UserDetails", "activationCode"},
    {"PlayerRegisteredCallback", "activationCode"},
    {"ResendActivationCodeCallback", "activationCode"},
    {"emailChangedCallbackMessage", "activationCode"},
    {"TablesListForServer", "passwords"},
    // "TemplateTableId=100;...;SortBy=seated4-bankroll;Password=<table password>"
    {"ClientPlayNowRequest", "strategy", "Password="},
    {"InterserverPlayNowRequest", "strategy", "Password="},
};

// What a secret shows in debug texts when it is not empty; an empty one shows empty.
inline constexpr const char* kSecretMask = "***";

bool isSecretTextField(const char* typeName, const char* fieldName) noexcept;
// The secret item's key of the rows of `fieldName`, or null when the whole text is secret
// (every row of one field name masks it the same way).
const char* secretItemKey(const char* fieldName) noexcept;
// The debug text of a text whose items from `itemKey` on are secret: the text up to the end of
// the key, then the mask when anything follows it.
orv::base::CStringUtf8 maskSecretItem(const orv::base::CStringUtf8& text, const char* itemKey);

// A plain text field of kSecretTextFields: wire form and type name of a string field, the
// debug text of a password.
class CSecretStringDescriptor : public CStringFieldDescriptor
{
public:
    using CStringFieldDescriptor::CStringFieldDescriptor;
    std::unique_ptr<CHolder> createHolder() const override;
};

// A text whose items from a key on are secret (CSecretTextField::secretItemKey).
class CSecretItemStringHolder : public CPasswordStringHolder
{
public:
    CSecretItemStringHolder(const CFieldDescriptor& descriptor, const char* itemKey)
        : CPasswordStringHolder(descriptor), m_itemKey(itemKey)
    {}
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

private:
    const char* m_itemKey;
};

// A list of texts whose elements are all secrets.
class CSecretStringListHolder : public CStringListHolder
{
public:
    using CStringListHolder::CStringListHolder;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
};

class CSecretStringListDescriptor : public CStringListDescriptor
{
public:
    using CStringListDescriptor::CStringListDescriptor;
    std::unique_ptr<CHolder> createHolder() const override;
};

} // namespace Poker
