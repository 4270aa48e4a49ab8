#include "protocol/catalogue/secret_fields.h"

#include <cstring>

namespace Poker {

using orv::base::CStringUtf8;

bool isSecretTextField(const char* typeName, const char* fieldName) noexcept
{
    for (const CSecretTextField& secret : kSecretTextFields) {
        if (std::strcmp(secret.typeName, typeName) == 0 &&
            std::strcmp(secret.fieldName, fieldName) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<CHolder> CSecretStringDescriptor::createHolder() const
{
    // The password holder is a string holder that masks its debug text; the descriptor's
    // default is always the empty text for these fields.
    return std::make_unique<CPasswordStringHolder>(*this);
}

CStringUtf8 CSecretStringListHolder::toString(std::uint32_t /*version*/) const
{
    CStringUtf8 text(64);
    text += "array[ ";
    text += CStringUtf8::fromUInt64(count());
    text += " ]";
    for (std::size_t i = 0; i < count(); ++i) {
        text += "\n      [";
        text += CStringUtf8::fromUInt64(i);
        text += "] => ";
        if (!element(i).isEmpty()) {
            text += kSecretMask;
        }
    }
    return text;
}

std::unique_ptr<CHolder> CSecretStringListDescriptor::createHolder() const
{
    return std::make_unique<CSecretStringListHolder>(*this);
}

} // namespace Poker
