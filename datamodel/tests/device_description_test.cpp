#include "datamodel/device_description.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Poker::cdm {
namespace {

using orv::base::CStringUtf8;

const CNetworkInterfaceFacts kLoopback{"lo", "00:00:00:00:00:00", true};
const CNetworkInterfaceFacts kWired{"eth0", "52:54:00:12:34:56", false};
const CNetworkInterfaceFacts kWireless{"wlan0", "AA:BB:CC:DD:EE:01", false};
const CNetworkInterfaceFacts kUpperWireless{"WLAN0", "AA:BB:CC:DD:EE:02", false};
const CNetworkInterfaceFacts kNoAddress{"tun0", "", false};
const char* const kUuid = "0123456789abcdef0123456789abcdef";

struct DeviceCase
{
    const char* what;
    CDeviceFacts facts;
    const char* mac;
    const char* description;
};

TEST(DeviceDescriptionTest, ItemsFollowTheFacts)
{
    const DeviceCase cases[] = {
        {"everything known",
         {"12", {kLoopback, kWired}, {{1440, 900}}, kUuid},
         "52:54:00:12:34:56",
         "platform=M;os=M;os_ver=12;device_id=0123456789abcdef0123456789abcdef;"
         "mac=52:54:00:12:34:56;res=1440x900"},
        {"no machine id: the address stands in",
         {"12", {kWired}, {{1440, 900}}, ""},
         "52:54:00:12:34:56",
         "platform=M;os=M;os_ver=12;device_id=52:54:00:12:34:56;mac=52:54:00:12:34:56;"
         "res=1440x900"},
        {"only loopback and address-less interfaces, no machine id",
         {"12", {kLoopback, kNoAddress}, {{800, 600}}, ""},
         "",
         "platform=M;os=M;os_ver=12;res=800x600"},
        {"no interface at all, machine id known",
         {"12", {}, {}, kUuid},
         "",
         "platform=M;os=M;os_ver=12;device_id=0123456789abcdef0123456789abcdef;res="},
        {"wlan0 after another interface wins",
         {"", {kNoAddress, kWired, kWireless}, {}, ""},
         "AA:BB:CC:DD:EE:01",
         "platform=M;os=M;device_id=AA:BB:CC:DD:EE:01;mac=AA:BB:CC:DD:EE:01;res="},
        {"wlan0 wins over whatever follows it",
         {"", {kWireless, kWired}, {}, kUuid},
         "AA:BB:CC:DD:EE:01",
         "platform=M;os=M;device_id=0123456789abcdef0123456789abcdef;mac=AA:BB:CC:DD:EE:01;"
         "res="},
        {"WLAN0 is just another interface",
         {"", {kWired, kUpperWireless}, {}, kUuid},
         "52:54:00:12:34:56",
         "platform=M;os=M;device_id=0123456789abcdef0123456789abcdef;mac=52:54:00:12:34:56;"
         "res="},
        {"';' in the version becomes a blank",
         {"12;build=7;", {}, {}, ""},
         "",
         "platform=M;os=M;os_ver=12 build=7 ;res="},
        {"two screens joined by ','",
         {"12", {}, {{1920, 1080}, {1280, 1024}}, ""},
         "",
         "platform=M;os=M;os_ver=12;res=1920x1080,1280x1024"},
        {"UTF-8 version text is kept",
         {"Debian GNU/Linux 12 (bookworm) \xc3\xa9", {}, {}, ""},
         "",
         "platform=M;os=M;os_ver=Debian GNU/Linux 12 (bookworm) \xc3\xa9;res="},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(getMacAddress(c.facts.interfaces), c.mac);
        EXPECT_EQ(getDeviceDescription(c.facts), c.description);
    }
    EXPECT_TRUE(getCpuId().isEmpty());
    EXPECT_TRUE(getMotherboardId().isEmpty());
}

TEST(DeviceDescriptionTest, SystemFactsGiveAWellFormedText)
{
    CScreenSizes::instance().setScreenSizes({{1024, 768}});
    const CDeviceFacts facts = deviceFacts();
    EXPECT_EQ(facts.machineId, getPlatformUuid());
    ASSERT_EQ(facts.screens.size(), 1u);
    const std::string text = getDeviceDescription().toStdString();
    EXPECT_EQ(text.rfind("platform=M;os=M", 0), 0u) << text;
    EXPECT_NE(text.find(";res=1024x768"), std::string::npos) << text;
    EXPECT_EQ(getMacAddress(), getMacAddress(facts.interfaces));
    CScreenSizes::instance().setScreenSizes({});
}

TEST(DeviceDescriptionTest, ScreenSizesAreReadWholeWhileTheGuiThreadWritesThem)
{
    CScreenSizes sizes;
    EXPECT_TRUE(sizes.screenSizes().empty());
    const std::vector<CScreenSize> one = {{1440, 900}};
    const std::vector<CScreenSize> two = {{1920, 1080}, {1280, 1024}};
    std::thread gui([&] {
        for (int i = 0; i < 2000; ++i) {
            sizes.setScreenSizes(i % 2 == 0 ? two : one);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const std::vector<CScreenSize> read = sizes.screenSizes();
        ASSERT_TRUE(read.empty() || read == one || read == two);
    }
    gui.join();
}

} // namespace
} // namespace Poker::cdm
