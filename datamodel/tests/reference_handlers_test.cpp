// The reference data and free texts as the handlers take them in: the lobby's custom texts
// (display flags, the rich text with its client links, and nothing of the server's text
// turning into markup), table texts, the versioned currency and country lists with the money
// type texts and the display money type, exchange rates, levels, quick-chat texts, the lobby
// chat and the security permissions.

#include "base/config/tests/config_log_capture.h"
#include "config/converters/application_texts.h"
#include "config/converters/converter_registry.h"
#include "config/poker_configuration.h"
#include "datamodel/tests/handler_test_support.h"
#include "game/currency_info.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/reference_data.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;
using orv::base::logcapture::CConfigLogCapture;

// --- Lobby and table custom texts --------------------------------------------------------

class LobbyCustomTextTest : public HandlerTest
{
protected:
    // Receives a lobby custom text; returns what the handlers posted.
    std::vector<CPostedNotification> lobbyText(int type, const char* xml,
                                               unsigned confirmationId = 0)
    {
        const auto message = make("LobbyCustomTextMessage");
        message->setValue<int>("type", type);
        message->setValue<CStringUtf8>("message", CStringUtf8(xml));
        message->setValue<unsigned int>("confirmationId", confirmationId);
        receive(message);
        return takeHandlerNotifications();
    }

    // The tag of the one text posted for `xml` (type 1911).
    CStringUtf8 tagOf(const char* xml)
    {
        const std::vector<CPostedNotification> posted = lobbyText(1911, xml);
        EXPECT_EQ(posted.size(), 1u) << xml;
        return posted.empty() ? CStringUtf8() : posted[0].param("tag");
    }

    // The one ERROR line of the handlers' logger, when a text was dropped.
    static std::string droppedWith(const CConfigLogCapture&)
    {
        const auto records = CConfigLogCapture::recordsOf("CDM.Handlers");
        EXPECT_EQ(records.size(), 1u);
        if (records.empty()) {
            return std::string();
        }
        EXPECT_EQ(records[0].level, "ERROR");
        return records[0].message;
    }
};

TEST_F(LobbyCustomTextTest, AnUnsupportedTypeIsLoggedAndDropped)
{
    CConfigLogCapture log;
    EXPECT_TRUE(lobbyText(1910, "<text>Hi</text>").empty());
    EXPECT_EQ(droppedWith(log), "LobbyCustomText message of unsupported type received: 1910");
}

TEST_F(LobbyCustomTextTest, TheDisplayFlagsCarryWhereTheTextShowsAndTheLow16BitsOfTheTimeout)
{
    const struct
    {
        int type;
        const char* attributes;
        std::uint32_t flags;
    } cases[] = {
        {1912, R"(timeout="30")", 0x60000 + 30},
        {1912, R"(timeout="30" lobby="true" table="false")", 0x60000 + 30},
        {1911, R"(timeout="30")", 0x30000 + 30},
        {1911, R"(timeout="30" lobby="true")", 0x10000 + 30},
        {1911, R"(timeout="30" table="true")", 0x20000 + 30},
        {1911, R"(timeout="30" lobby="true" table="true")", 0x30000 + 30},
        {1911, R"(timeout="30" lobby="false" table="TRUE")", 0x30000 + 30},
        {1911, R"(timeout="70000" lobby="true")", 0x10000 + (70000 & 0xFFFF)},
        {1911, R"(timeout="-1")", 0x3FFFF},
        {1911, "", 0x30000},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<text ") + c.attributes + ">Hi</text>";
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(xml);
        const std::vector<CPostedNotification> posted = lobbyText(c.type, xml.c_str());
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, ntLobbyCustomTextMessage);
        EXPECT_EQ(posted[0].param("intParam"),
                  CStringUtf8::fromInt(static_cast<std::int32_t>(c.flags)));
    }
}

TEST_F(LobbyCustomTextTest, ALinkBecomesAnAnchorJoinedByBlanks)
{
    const std::vector<CPostedNotification> posted = lobbyText(
        1912,
        R"(<text objectId="12" tournamentId="34">Hello<link type="table" id="7">here</link>!</text>)",
        56);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].param("tag"),
              CStringUtf8("Hello <a href=\"poker://table/7/0/0\">here</a> !"));
    EXPECT_EQ(posted[0].objectId(), 12u);
    EXPECT_EQ(posted[0].param("tournamentId"), CStringUtf8("34"));
    EXPECT_EQ(posted[0].param("confirmationId"), CStringUtf8("56"));
    EXPECT_EQ(posted[0].owner, nullptr);
}

TEST_F(LobbyCustomTextTest, TheTextIsBuiltFromItsRunsAndElements)
{
    const struct
    {
        const char* xml;
        const char* tag;
    } cases[] = {
        {R"(<text>A<link type="tournament" id="5" parentId="3" gt="72">lobby</link></text>)",
         R"(A <a href="poker://tournament/5/3/72">lobby</a>)"},
        {R"(<text><link type="cashier"/></text>)", R"(<a href="poker://cashier/0/0/0"></a>)"},
        // Other elements give their text only; comments give nothing but a blank.
        {R"(<text>Be <b>bold</b><!-- note -->now</text>)", "Be bold now"},
        // A wrapper element around the text element.
        {R"(<notice><text>Wrapped</text></notice>)", "Wrapped"},
        {R"(<text/>)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(tagOf(c.xml), CStringUtf8(c.tag));
    }
}

TEST_F(LobbyCustomTextTest, NothingTheServerWroteBecomesMarkup)
{
    const struct
    {
        const char* xml;
        const char* tag;
    } cases[] = {
        {"<text>&lt;b&gt;x&lt;/b&gt; &amp; \"q\"</text>",
         "&lt;b&gt;x&lt;/b&gt; &amp; &quot;q&quot;"},
        {"<text><![CDATA[<b>x</b>]]></text>", "&lt;b&gt;x&lt;/b&gt;"},
        {"<text><link type=\"table\">&lt;img src=x&gt;</link></text>",
         "<a href=\"poker://table/0/0/0\">&lt;img src=x&gt;</a>"},
        {"<text><link type='t\"&gt;&lt;script&gt;' id='1\"' gt='&amp;'>go</link></text>",
         "<a href=\"poker://t%22%3E%3Cscript%3E/1%22/0/%26\">go</a>"},
        {"<text><link type='table/9' id='7 8' gt='\xC3\xA9'>go</link></text>",
         "<a href=\"poker://table%2F9/7%208/0/%C3%A9\">go</a>"},
        {"<text><i>&lt;u&gt;</i></text>", "&lt;u&gt;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(tagOf(c.xml), CStringUtf8(c.tag));
    }
}

TEST_F(LobbyCustomTextTest, AMessageThatCannotBeReadIsLoggedAndDropped)
{
    const char* const cases[] = {
        R"(<text>Go <link id="7">here</link></text>)", // a link without its type
        "<text>unclosed",
        "<other>no text element</other>",
        "plain words",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        CConfigLogCapture log;
        EXPECT_TRUE(lobbyText(1911, xml).empty());
        EXPECT_EQ(droppedWith(log).rfind("Error parsing XML of LobbyCustomText message: ", 0), 0u);
    }
}

TEST_F(LobbyCustomTextTest, ANumberThatDoesNotConvertDropsTheText)
{
    EXPECT_TRUE(lobbyText(1911, R"(<text objectId="twelve">Hi</text>)").empty());
    EXPECT_TRUE(lobbyText(1911, R"(<text timeout="soon">Hi</text>)").empty());
}

TEST_F(LobbyCustomTextTest, ATableTextIsPassedOnAsItCame)
{
    const auto message = make("CustomTextMessage");
    message->setValue<unsigned int>("tableId", 88);
    message->setValue<int>("type", 3);
    message->setValue<CStringUtf8>("message", CStringUtf8("Dealer <change>"));
    receive(message);
    const std::vector<CPostedNotification> posted = takeHandlerNotifications();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, ntCustomTextMessage);
    EXPECT_EQ(posted[0].objectId(), 88u);
    EXPECT_EQ(posted[0].param("intParam"), CStringUtf8("3"));
    EXPECT_EQ(posted[0].param("tag"), CStringUtf8("Dealer <change>"));
}

// --- Currencies and exchange rates -------------------------------------------------------

CCurrencyInfo listedCurrency(std::uint32_t id, int moneyType, const char* alias, bool active,
                             bool isDefault = false)
{
    CCurrencyInfo info;
    info.setId(id);
    info.setMoneyType(moneyType);
    info.setAlias(CStringUtf8(alias));
    info.setName(CStringUtf8(alias) + CStringUtf8(" name"));
    info.setIsoCode(CStringUtf8(alias));
    info.setFormat(CStringUtf8("%1 ") + CStringUtf8(alias));
    std::uint32_t flags = info.flags() & ~(CCurrencyInfo::kActive | CCurrencyInfo::kDefault);
    if (active) {
        flags |= CCurrencyInfo::kActive;
    }
    if (isDefault) {
        flags |= CCurrencyInfo::kDefault;
    }
    info.setFlags(flags);
    return info;
}

class CurrencyListTest : public HandlerTest
{
protected:
    CurrencyListTest() : m_useDefault(common::pokerConfiguration().useDefaultMoneyTypeAsDisplay) {}
    // The money type texts are the process's: the next test starts from the compiled rows.
    ~CurrencyListTest() override
    {
        common::pokerConfiguration().useDefaultMoneyTypeAsDisplay = m_useDefault;
        loadMoneyTypeTable();
    }

    void receiveCurrencies(long long version, const std::vector<CCurrencyInfo>& currencies)
    {
        const auto message = make("CurrencyList");
        message->setValue<long long>("version", version);
        message->field<CRecordVecHolder<CCurrencyInfo>>("currencies").assign(currencies);
        receive(message);
    }

    static CValueTextItem moneyTypeRow(int moneyType)
    {
        return valueTextConverter(EValueTextConverterId::MoneyType).getItem(moneyType);
    }

private:
    bool m_useDefault;
};

TEST_F(CurrencyListTest, TheFirstListFillsTheStoreAndReplacesTheMoneyTypeTexts)
{
    receiveCurrencies(5,
                      {listedCurrency(1, 'R', "USD", true), listedCurrency(2, 'P', "PLAY", true)});

    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"81()"}));
    EXPECT_EQ(model.currencies().getListVersion(), 5u);
    EXPECT_EQ(model.currencies().getMoneyTypes(), std::vector<int>({'R', 'P'}));
    EXPECT_EQ(moneyTypeRow('R'), CValueTextItem('R', CStringUtf8("USD"), CStringUtf8("USD name"),
                                                CStringUtf8("%1 USD")));
    EXPECT_EQ(moneyTypeRow('T'),
              CValueTextItem('T', CStringUtf8("mt.tour"),
                             applicationText(CStringUtf8("enum.mt.tour")), CStringUtf8("%1")));
    // The compiled-in rows are gone.
    EXPECT_EQ(valueTextConverter(EValueTextConverterId::MoneyType).valueCount(), 3u);
}

TEST_F(CurrencyListTest, AListThatIsNotNewerChangesNothingButIsStillAnnounced)
{
    receiveCurrencies(5, {listedCurrency(1, 'R', "USD", true)});
    takeNotifications();
    receiveCurrencies(5, {listedCurrency(3, 'E', "EUR", true)});
    receiveCurrencies(4, {listedCurrency(3, 'E', "EUR", true)});

    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"81()", "81()"}));
    EXPECT_EQ(model.currencies().getListVersion(), 5u);
    EXPECT_EQ(model.currencies().getMoneyTypes(), std::vector<int>({'R'}));
    EXPECT_EQ(moneyTypeRow('E'), defaultValueTextItem());

    receiveCurrencies(6, {listedCurrency(3, 'E', "EUR", true)});
    EXPECT_EQ(model.currencies().getListVersion(), 6u);
    EXPECT_EQ(model.currencies().getMoneyTypes(), std::vector<int>({'R', 'E'}));
    EXPECT_EQ(moneyTypeRow('E').key, CStringUtf8("EUR"));
    // The texts follow the last list alone.
    EXPECT_EQ(moneyTypeRow('R'), defaultValueTextItem());
}

TEST_F(CurrencyListTest, InactiveCurrenciesLeaveTheStoreButKeepTheirTexts)
{
    receiveCurrencies(1,
                      {listedCurrency(1, 'R', "USD", true), listedCurrency(2, 'P', "PLAY", true)});
    takeNotifications();
    receiveCurrencies(
        2, {listedCurrency(1, 'R', "USD", false), listedCurrency(2, 'P', "PLAY", false)});

    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"81()"}));
    EXPECT_TRUE(model.currencies().isEmpty());
    EXPECT_EQ(moneyTypeRow('R').key, CStringUtf8("USD"));
    EXPECT_EQ(moneyTypeRow('P').key, CStringUtf8("PLAY"));
    EXPECT_EQ(moneyTypeRow('T').key, CStringUtf8("mt.tour"));
}

TEST_F(CurrencyListTest, TheFirstListSetsTheDefaultCurrencyAsTheDisplayMoneyTypeWhenNoneIsChosen)
{
    const struct
    {
        const char* name;
        bool useDefault;
        int chosenBefore;
        bool storeFilledBefore;
        int displayAfter;
    } cases[] = {
        {"first list", true, '_', false, 'E'},
        {"the option is off", false, '_', false, '_'},
        {"the player has chosen", true, 'P', false, 'P'},
        {"a later list", true, '_', true, '_'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CClientDataModel fresh(handlerTestSettings(), CDataModelOptions{false});
        common::pokerConfiguration().useDefaultMoneyTypeAsDisplay = c.useDefault;
        fresh.setPreferredMoneyType(c.chosenBefore);
        if (c.storeFilledBefore) {
            fresh.currencies().applyCurrency(listedCurrency(9, 'P', "PLAY", true));
        }
        const auto message = make("CurrencyList");
        message->setValue<long long>("version", 1);
        // The first active default currency in list order decides.
        message->field<CRecordVecHolder<CCurrencyInfo>>("currencies")
            .assign({listedCurrency(1, 'R', "USD", false, true),
                     listedCurrency(3, 'E', "EUR", true, true),
                     listedCurrency(4, 'G', "GBP", true, true)});
        fresh.dispatcher().dispatch(fresh.lobbyServer(), roundTrip(*message));
        EXPECT_EQ(fresh.getPreferredMoneyType(), c.displayAfter);
    }
}

TEST_F(CurrencyListTest, ExchangeRatesAreKeptPerPairAndAlwaysAnnounced)
{
    const auto rate = [](std::uint32_t from, std::uint32_t to, std::int64_t value) {
        CCurrencyExchangeRateInfo info;
        info.setCurrencyFromId(from);
        info.setCurrencyToId(to);
        info.setRate(value);
        return info;
    };
    const auto receiveRates = [&](const std::vector<CCurrencyExchangeRateInfo>& rates) {
        const auto message = make("CurrencyExchangeRateList");
        message->field<CRecordVecHolder<CCurrencyExchangeRateInfo>>("currencyExchangeRates")
            .assign(rates);
        receive(message);
    };
    const auto stored = [&](std::uint32_t from, std::uint32_t to) -> std::int64_t {
        CCurrencyExchangeRateInfoEx found;
        return model.exchangeRates().getExchangeRate(from, to, found) ? found.rate() : -1;
    };

    receiveRates({rate(1, 2, 150), rate(2, 1, 66)});
    receiveRates({rate(1, 2, 160)});
    receiveRates({});

    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"82()", "82()", "82()"}));
    EXPECT_EQ(stored(1, 2), 160);
    EXPECT_EQ(stored(2, 1), 66);
    EXPECT_EQ(stored(1, 3), -1);
}

// --- Countries, levels, quick-chat texts --------------------------------------------------

using ReferenceListsTest = HandlerTest;

TEST_F(ReferenceListsTest, ACountryListIsTakenOnlyWhenNewer)
{
    const auto receiveCountries = [&](long long version, std::vector<const char*> names) {
        const auto message = make("Countries");
        message->setValue<long long>("version", version);
        std::vector<CCountryInfo> countries;
        std::uint32_t id = 1;
        for (const char* name : names) {
            CCountryInfo country;
            country.id = id++;
            country.name = CStringUtf8(name);
            countries.push_back(country);
        }
        message->field<CRecordVecHolder<CCountryInfo>>("countries").assign(countries);
        receive(message);
    };
    const auto storedNames = [&] {
        std::vector<std::string> names;
        for (const CCountryInfo& country : model.countries().getCountries()) {
            names.emplace_back(country.name.view());
        }
        return names;
    };

    receiveCountries(5, {"Aland", "Belize"});
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"83()"}));
    receiveCountries(5, {"Chad"});
    receiveCountries(3, {"Chad"});
    EXPECT_TRUE(takeHandlerNotifications().empty());
    EXPECT_EQ(storedNames(), std::vector<std::string>({"Aland", "Belize"}));
    EXPECT_EQ(model.countries().getVersion(), 5);

    receiveCountries(6, {"Chad"});
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"83()"}));
    EXPECT_EQ(storedNames(), std::vector<std::string>({"Chad"}));
    EXPECT_EQ(model.countries().getVersion(), 6);
}

TEST_F(ReferenceListsTest, EachLevelsListReplacesTheTableLaterIdsWinning)
{
    const auto level = [](std::uint32_t id, const char* name, std::int64_t minCash) {
        CPlayerLevelInfo info;
        info.id = id;
        info.name = CStringUtf8(name);
        info.minCashAmount = minCash;
        info.permissions = CPlayerLevelInfo::kAllowUseChat;
        return info;
    };
    const auto receiveLevels = [&](const std::vector<CPlayerLevelInfo>& levels) {
        const auto message = make("PlayerLevels");
        message->field<CRecordVecHolder<CPlayerLevelInfo>>("levels").assign(levels);
        receive(message);
    };

    receiveLevels({level(1, "Bronze", 0), level(2, "Silver", 100), level(2, "Gold", 500)});
    std::map<std::uint32_t, CPlayerLevelInfo> stored = model.getLevelInfos();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[2].name, CStringUtf8("Gold"));
    EXPECT_EQ(stored[2].minCashAmount, 500);
    EXPECT_TRUE(stored[1].allowUseChat());

    receiveLevels({level(3, "Platinum", 900)});
    stored = model.getLevelInfos();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin()->first, 3u);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(ReferenceListsTest, EachQuickChatListReplacesTheTable)
{
    const auto text = [](std::uint32_t id, const char* key, const char* translated) {
        CFastMessageInfo info;
        info.id = id;
        info.message_name = CStringUtf8(key);
        info.translated_name = CStringUtf8(translated);
        return info;
    };
    const auto receiveTexts = [&](const std::vector<CFastMessageInfo>& texts) {
        const auto message = make("FastMessages");
        message->field<CRecordVecHolder<CFastMessageInfo>>("messages").assign(texts);
        receive(message);
    };

    receiveTexts({text(1, "gl", "Good luck"), text(2, "nh", "Nice hand"), text(2, "vnh", "Wow")});
    std::map<std::uint32_t, CFastMessageInfo> stored = model.getFastMessages();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[2].message_name, CStringUtf8("vnh"));
    EXPECT_EQ(stored[2].translated_name, CStringUtf8("Wow"));

    receiveTexts({text(5, "ty", "Thanks")});
    stored = model.getFastMessages();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin()->first, 5u);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

// --- Lobby chat and permissions ----------------------------------------------------------

CChatMessageInfo lobbyChatLine(const char* time, std::uint32_t authorId, const char* text)
{
    CChatMessageInfo line;
    line.creationTime = CStringUtf8(time);
    line.authorId = authorId;
    line.author = CStringUtf8("player");
    line.message = CStringUtf8(text);
    return line;
}

class LobbyChatTest : public HandlerTest
{
protected:
    void chat(std::uint32_t tableId, const std::vector<CChatMessageInfo>& lines)
    {
        const auto message = make("Chat");
        message->setValue<unsigned int>("tableId", tableId);
        message->field<CRecordVecHolder<CChatMessageInfo>>("chatMessage").assign(lines);
        receive(message);
    }

    std::vector<std::string> storedTexts()
    {
        std::vector<std::string> texts;
        for (const CChatMessageInfo& line : model.chat().getMessagesFrom(0)) {
            texts.emplace_back(line.message.view());
        }
        return texts;
    }
};

TEST_F(LobbyChatTest, LinesAreKeptInTimeOrderOnceAndOthersLinesCountAsUnread)
{
    logIn(7);
    chat(0, {lobbyChatLine("2026-01-01 10:00:00", 8, "first"),
             lobbyChatLine("2026-01-01 09:59:59", 8, "older"),
             lobbyChatLine("2026-01-01 10:00:00", 8, "first"),
             lobbyChatLine("2026-01-01 10:00:00", 7, "mine"),
             lobbyChatLine("2026-01-01 10:00:01", 9, "later")});
    EXPECT_EQ(storedTexts(), std::vector<std::string>({"first", "mine", "later"}));
    EXPECT_EQ(model.chat().getUnreadCount(), 2u);
    EXPECT_EQ(model.chat().getFirstUnreadIndex(), 0);

    // A later message does not reorder what is stored: older lines stay out.
    chat(0, {lobbyChatLine("2026-01-01 10:00:00", 8, "late arrival")});
    EXPECT_EQ(storedTexts(), std::vector<std::string>({"first", "mine", "later"}));
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(LobbyChatTest, ATablesChatLeavesTheLobbyChatAlone)
{
    chat(12, {lobbyChatLine("2026-01-01 10:00:00", 8, "at the table")});
    EXPECT_TRUE(storedTexts().empty());
    EXPECT_EQ(model.chat().getUnreadCount(), 0u);
    EXPECT_TRUE(takeHandlerNotifications().empty());
}

TEST_F(LobbyChatTest, ThePermissionsAreReplacedAndAnnounced)
{
    EXPECT_TRUE(model.accountStore().hasSecurityPermission(200 + 'H'));
    const auto message = make("PlayerSecurityPermissions");
    message->field<CUIntListHolder>("permissions").assign({91, 5, 91});
    receive(message);
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"111()"}));
    EXPECT_TRUE(model.accountStore().hasSecurityPermission(91));
    EXPECT_TRUE(model.accountStore().hasSecurityPermission(5));
    // The built-in game type permissions went with the rest.
    EXPECT_FALSE(model.accountStore().hasSecurityPermission(200 + 'H'));

    message->field<CUIntListHolder>("permissions").assign({});
    receive(message);
    EXPECT_FALSE(model.accountStore().hasSecurityPermission(91));
    EXPECT_EQ(takeBriefs(), std::vector<std::string>({"111()"}));
}

} // namespace
} // namespace Poker::cdm
