// Secrets never reach debug texts: password fields and the plain-text secrets of the table.

#include "protocol/catalogue/message_factory.h"
#include "protocol/catalogue/secret_fields.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace Poker {
namespace {

using orv::base::CStringUtf8;

const CMessageFactory& sharedFactory()
{
    return CMessageFactory::instance();
}

std::vector<unsigned char> holderWireBytes(const CHolder& holder)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(holder.size(349)));
    CSerializeOutStream out(bytes.data(), bytes.size(), 349);
    holder.write(out);
    EXPECT_FALSE(out.failed());
    return bytes;
}

TEST(SecretFields, EveryTableEntryNamesATextField)
{
    for (const CSecretTextField& secret : kSecretTextFields) {
        SCOPED_TRACE(std::string(secret.typeName) + "." + secret.fieldName);
        const CMessageType* type = sharedFactory().findType(CStringUtf8(secret.typeName));
        ASSERT_NE(type, nullptr);
        const int index = type->fieldIndex(secret.fieldName);
        const char* kind = type->field(static_cast<std::size_t>(index)).typeName();
        EXPECT_TRUE(std::strcmp(kind, "string") == 0 || std::strcmp(kind, "StringList") == 0);
    }
}

TEST(SecretFields, EveryPasswordAndSecretLookingTextIsMasked)
{
    // Every password field, and any text field whose name says it holds a secret (which must
    // then be in the table), prints the fixed mask.
    const auto looksSecret = [](std::string name) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* word : {"password", "auth", "token", "activationcode", "secret"}) {
            if (name.find(word) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    std::size_t passwords = 0, tableSecrets = 0;
    sharedFactory().forEachType([&](const CMessageType& type) {
        const auto message = sharedFactory().createInstance(type.id());
        for (std::size_t i = 0; i < type.fieldCount(); ++i) {
            const CFieldDescriptor& field = type.field(i);
            const std::string name = field.name();
            const bool password = std::strcmp(field.typeName(), "PasswordString") == 0;
            const bool text = std::strcmp(field.typeName(), "string") == 0 ||
                              std::strcmp(field.typeName(), "StringList") == 0;
            passwords += password ? 1 : 0;
            tableSecrets += isSecretTextField(type.name().c_str(), field.name()) ? 1 : 0;
            if (!password && !(text && looksSecret(name))) {
                continue;
            }
            SCOPED_TRACE(std::string(type.name().c_str()) + "." + name);
            CHolder& holder = message->holder(i);
            const bool list = dynamic_cast<CStringListHolder*>(&holder) != nullptr;
            if (auto* value = dynamic_cast<CValueHolder<CStringUtf8>*>(&holder)) {
                value->setValue(CStringUtf8("hunter2-\xc3\xa9"));
            } else if (auto* values = dynamic_cast<CStringListHolder*>(&holder)) {
                values->assign({CStringUtf8("hunter2-\xc3\xa9"), CStringUtf8()});
            } else {
                ADD_FAILURE() << "not a text holder";
                continue;
            }
            const CStringUtf8 text1 = message->toString(349);
            EXPECT_EQ(text1.view().find("hunter2"), std::string_view::npos) << text1.c_str();
            const std::string shown =
                name + "=" + (list ? "array[ 2 ]\n      [0] => ***\n      [1] => " : "***");
            EXPECT_NE(text1.view().find(shown), std::string_view::npos) << text1.c_str();
        }
    });
    EXPECT_EQ(passwords, 48u);
    EXPECT_EQ(tableSecrets, std::size(kSecretTextFields)) << "each table row names one field";
}

TEST(SecretFields, MaskHidesLengthAndFirstCharacter)
{
    const auto login = sharedFactory().createInstance(CStringUtf8("Login"));
    login->stringField("login").setValue(CStringUtf8("alice"));
    login->stringField("password").setValue(CStringUtf8("p\xc3\xa4ssw\xc3\xb6rd"));
    login->stringField("tfaAuth").setValue(CStringUtf8("12"));
    const std::string text = login->toString(349).c_str();
    EXPECT_NE(text.find("\n  login=alice"), std::string::npos) << "other texts print as they are";
    EXPECT_NE(text.find("\n  password=***\n"), std::string::npos);
    EXPECT_NE(text.find("\n  oldAuth=\n"), std::string::npos) << "an empty secret prints empty";
    EXPECT_NE(text.find("\n  tfaAuth=***\n"), std::string::npos);

    const auto details = sharedFactory().createInstance(CStringUtf8("UserDetails"));
    details->stringField("activationCode").setValue(CStringUtf8("A1B2C3"));
    EXPECT_EQ(details->value<CStringUtf8>("activationCode"), CStringUtf8("A1B2C3"))
        << "the value itself is untouched";
    EXPECT_NE(details->toString(349).view().find("activationCode=***"), std::string_view::npos);
}

// The debug text of each plain-text secret, and of the password fields that carry login tokens
// and session secrets, hides the value, while the wire carries the text exactly as an ordinary
// text field would.
struct SecretWireCase
{
    const char* typeName;
    const char* fieldName;
    const char* value;
    const char* shown; // what the debug text holds for the field ("\n": its line ends there)
};

TEST(SecretFields, DebugTextMasksWhileTheWireKeepsTheText)
{
    const SecretWireCase cases[] = {
        {"UpdateLoginToken", "loginToken", "tok-9f8e7d", "loginToken=***"},
        {"AuthState", "auth", "auth-5a4b", "auth=***"},
        {"Login", "oldAuth", "old-auth-77", "oldAuth=***"},
        {"Login", "tfaAuth", "123456", "tfaAuth=***"},
        {"ActivateAccountByNick", "activationCode", "A1B2C3", "activationCode=***"},
        {"ClientPlayNowRequest", "strategy",
         "TemplateTableId=100;PossibleMoneyTypes=82;PlayerCash=5000;SortBy=seated4-bankroll;"
         "Password=hunter2;PlayerCash=1",
         "strategy=TemplateTableId=100;PossibleMoneyTypes=82;PlayerCash=5000;"
         "SortBy=seated4-bankroll;Password=***\n"},
        {"ClientPlayNowRequest", "strategy", "Password=hunter2", "strategy=Password=***\n"},
        {"InterserverPlayNowRequest", "strategy", "TemplateTableId=7;Password=hunter2",
         "strategy=TemplateTableId=7;Password=***\n"},
    };
    // An ordinary text field gives the reference wire form.
    const auto reference = sharedFactory().createInstance(CStringUtf8("Login"));
    for (const SecretWireCase& c : cases) {
        SCOPED_TRACE(std::string(c.typeName) + "." + c.fieldName + " = " + c.value);
        const auto message = sharedFactory().createInstance(CStringUtf8(c.typeName));
        message->stringField(c.fieldName).setValue(CStringUtf8(c.value));
        const std::string text = message->toString(349).c_str();
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        EXPECT_EQ(text.find(std::string(c.value)), std::string::npos) << text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;

        reference->stringField("login").setValue(CStringUtf8(c.value));
        const CHolder& secret =
            message->holder(static_cast<std::size_t>(message->type().fieldIndex(c.fieldName)));
        const CHolder& plain =
            reference->holder(static_cast<std::size_t>(reference->type().fieldIndex("login")));
        EXPECT_EQ(holderWireBytes(secret), holderWireBytes(plain));
        EXPECT_EQ(message->value<CStringUtf8>(c.fieldName), CStringUtf8(c.value));
    }
}

TEST(SecretFields, SecretItemIsMaskedFromItsKeyToTheEnd)
{
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"SortBy=bankroll", "SortBy=bankroll"},
        {"SortBy=bankroll;Password=", "SortBy=bankroll;Password="},
        {"SortBy=bankroll;Password=a;b=c", "SortBy=bankroll;Password=***"},
        {"Password=x", "Password=***"},
        {"OldPassword=x", "OldPassword=x"},
        {"SortBy=bankroll;OldPassword=x;Password=y", "SortBy=bankroll;OldPassword=x;Password=***"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskSecretItem(CStringUtf8(c.text), "Password="), CStringUtf8(c.shown)) << c.text;
    }
}

TEST(SecretFields, RowsOfOneFieldNameMaskAlike)
{
    for (const CSecretTextField& row : kSecretTextFields) {
        const char* key = secretItemKey(row.fieldName);
        const bool same = (key == nullptr && row.secretItemKey == nullptr) ||
                          (key != nullptr && row.secretItemKey != nullptr &&
                           std::strcmp(key, row.secretItemKey) == 0);
        EXPECT_TRUE(same) << row.typeName << "." << row.fieldName;
    }
}

TEST(SecretFields, LookupIsExact)
{
    EXPECT_TRUE(isSecretTextField("UserDetails", "activationCode"));
    EXPECT_FALSE(isSecretTextField("UserDetails", "activationcode"));
    EXPECT_FALSE(isSecretTextField("Register", "activationCode"));
}

} // namespace
} // namespace Poker
