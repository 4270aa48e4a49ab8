#pragma once
// The text that tells the lobby server (field "deviceLabel" of SetDeviceLabel) and the
// analytics which device the client runs on:
//
//   platform=M;os=M[;os_ver=V][;device_id=D][;mac=A][;cpu_id=C][;motherboard_id=B];res=S
//
// V is the operating system's product version with each ';' turned into a blank, D the machine
// id (the hardware address when there is none), A the hardware address of "wlan0" or else of
// the first other interface that has one and is not a loopback, S each screen's
// "<width>x<height>" joined by ','. Optional items appear only when not empty. The server
// parses the letters of "platform" and "os": they stay 'M' whatever system the client runs on.
//
// The facts come from the system through deviceFacts(); the text itself is built from a
// CDeviceFacts value, so any fact can be given instead. The screen sizes belong to the GUI
// thread: it keeps CScreenSizes current, and every thread reads the copy.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"

#include <vector>

namespace Poker::cdm {

struct CNetworkInterfaceFacts
{
    orv::base::CStringUtf8 name;
    // The platform's form: hexadecimal byte pairs joined by ':'; empty when there is none.
    orv::base::CStringUtf8 hardwareAddress;
    bool isLoopback = false;
};

struct CScreenSize
{
    int width = 0;
    int height = 0;

    friend bool operator==(const CScreenSize& a, const CScreenSize& b)
    {
        return a.width == b.width && a.height == b.height;
    }
};

struct CDeviceFacts
{
    orv::base::CStringUtf8 osProductVersion;
    std::vector<CNetworkInterfaceFacts> interfaces; // in the system's order
    std::vector<CScreenSize> screens;               // in the system's order
    orv::base::CStringUtf8 machineId;               // empty when unknown
};

// The sizes of the screens in device-independent pixels, in the order of the GUI toolkit's
// screen list. Starts empty. Any thread; the GUI thread writes it whenever its screens change.
// A failed lock raises EOSError "lock mutex".
class CScreenSizes : private orv::base::NoCopy
{
public:
    // The copy the device description reads.
    static CScreenSizes& instance();

    void setScreenSizes(const std::vector<CScreenSize>& sizes);
    std::vector<CScreenSize> screenSizes() const;

private:
    mutable orv::base::system::CMutex m_mutex;
    std::vector<CScreenSize> m_sizes;
};

// The machine's identifier (the systemd/D-Bus machine id), empty when none can be read.
orv::base::CStringUtf8 getPlatformUuid();

// The facts of this machine now: the system's product version and network interfaces,
// CScreenSizes and the machine id. Any thread.
CDeviceFacts deviceFacts();

orv::base::CStringUtf8 getDeviceDescription();
orv::base::CStringUtf8 getDeviceDescription(const CDeviceFacts& facts);
orv::base::CStringUtf8 getMacAddress();
orv::base::CStringUtf8 getMacAddress(const std::vector<CNetworkInterfaceFacts>& interfaces);
// This platform offers neither: both are always empty, so their items are never written.
orv::base::CStringUtf8 getCpuId();
orv::base::CStringUtf8 getMotherboardId();

} // namespace Poker::cdm
