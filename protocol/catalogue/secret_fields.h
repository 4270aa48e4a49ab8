#pragma once
// Fields that carry secrets as plain text (activation codes, a server's table passwords):
// on the wire they are ordinary texts, but debug texts, which the connection logs, show them
// masked like password fields. Password fields mask themselves (CPasswordStringHolder); this
// table names the plain-text ones, and the message factory gives them masking holders.
// Constant data: any thread.

#include "protocol/simple_vector_field.h"

#include <cstddef>

namespace Poker {

struct CSecretTextField
{
    const char* typeName;
    const char* fieldName;
};

inline constexpr CSecretTextField kSecretTextFields[] = {
    {"ActivateUser", "activationCode"},
    {"ActivateAccountByNick", "activationCode"},
    {"UserDetails", "activationCode"},
    {"PlayerRegisteredCallback", "activationCode"},
    {"ResendActivationCodeCallback", "activationCode"},
    {"emailChangedCallbackMessage", "activationCode"},
    {"TablesListForServer", "passwords"},
};

// What a secret shows in debug texts when it is not empty; an empty one shows empty.
inline constexpr const char* kSecretMask = "***";

bool isSecretTextField(const char* typeName, const char* fieldName) noexcept;

// A plain text field of kSecretTextFields: wire form and type name of a string field, the
// debug text of a password.
class CSecretStringDescriptor : public CStringFieldDescriptor
{
public:
    using CStringFieldDescriptor::CStringFieldDescriptor;
    std::unique_ptr<CHolder> createHolder() const override;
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
