#include "protocol/catalogue/secret_fields.h"

#include <cstring>
#include <string>
#include <string_view>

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

const char* secretItemKey(const char* fieldName) noexcept
{
    for (const CSecretTextField& secret : kSecretTextFields) {
        if (std::strcmp(secret.fieldName, fieldName) == 0) {
            return secret.secretItemKey;
        }
    }
    return nullptr;
}

CStringUtf8 maskSecretItem(const CStringUtf8& text, const char* itemKey)
{
    const std::string_view whole = text.view();
    const std::string_view key(itemKey);
    std::size_t start = std::string_view::npos;
    if (whole.substr(0, key.size()) == key) {
        start = 0;
    } else {
        const std::size_t found = whole.find(";" + std::string(key));
        if (found != std::string_view::npos) {
            start = found + 1;
        }
    }
    if (start == std::string_view::npos) {
        return text;
    }
    const std::size_t valueStart = start + key.size();
    CStringUtf8 shown(whole.substr(0, valueStart));
    if (valueStart < whole.size()) {
        shown += kSecretMask;
    }
    return shown;
}

std::unique_ptr<CHolder> CSecretStringDescriptor::createHolder() const
{
    // The password holder is a string holder that masks its debug text; the descriptor's
    // default is always the empty text for these fields.
    if (const char* itemKey = secretItemKey(name())) {
        return std::make_unique<CSecretItemStringHolder>(*this, itemKey);
    }
    return std::make_unique<CPasswordStringHolder>(*this);
}

CStringUtf8 CSecretItemStringHolder::toString(std::uint32_t /*version*/) const
{
    return maskSecretItem(m_value, m_itemKey);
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
