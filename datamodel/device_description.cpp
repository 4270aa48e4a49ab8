#include "datamodel/device_description.h"

#include "platform/machine_id.h"

#include <QByteArray>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QSysInfo>

namespace Poker::cdm {

using orv::base::CStringUtf8;

namespace {

CStringUtf8 deviceUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CStringUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void deviceAppendItem(CStringUtf8& text, const char* key, const CStringUtf8& value)
{
    if (!value.isEmpty()) {
        text += key;
        text += value;
    }
}

} // namespace

CScreenSizes& CScreenSizes::instance()
{
    static CScreenSizes sizes;
    return sizes;
}

void CScreenSizes::setScreenSizes(const std::vector<CScreenSize>& sizes)
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_sizes = sizes;
}

std::vector<CScreenSize> CScreenSizes::screenSizes() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_sizes;
}

CStringUtf8 getPlatformUuid()
{
    const std::string id = orv::platform::machineId();
    return CStringUtf8(id.data(), id.size());
}

CDeviceFacts deviceFacts()
{
    CDeviceFacts facts;
    facts.osProductVersion = deviceUtf8(QSysInfo::productVersion());
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& system : interfaces) {
        CNetworkInterfaceFacts entry;
        entry.name = deviceUtf8(system.name());
        entry.hardwareAddress = deviceUtf8(system.hardwareAddress());
        entry.isLoopback = system.flags().testFlag(QNetworkInterface::IsLoopBack);
        facts.interfaces.push_back(std::move(entry));
    }
    facts.screens = CScreenSizes::instance().screenSizes();
    facts.machineId = getPlatformUuid();
    return facts;
}

CStringUtf8 getMacAddress(const std::vector<CNetworkInterfaceFacts>& interfaces)
{
    CStringUtf8 result;
    for (const CNetworkInterfaceFacts& entry : interfaces) {
        if (entry.isLoopback || entry.hardwareAddress.isEmpty()) {
            continue;
        }
        const bool wireless = entry.name == "wlan0";
        if (result.isEmpty() || wireless) {
            result = entry.hardwareAddress;
        }
        if (wireless) {
            break;
        }
    }
    return result;
}

CStringUtf8 getMacAddress()
{
    return getMacAddress(deviceFacts().interfaces);
}

CStringUtf8 getCpuId()
{
    return CStringUtf8();
}

CStringUtf8 getMotherboardId()
{
    return CStringUtf8();
}

CStringUtf8 getDeviceDescription(const CDeviceFacts& facts)
{
    const CStringUtf8 mac = getMacAddress(facts.interfaces);
    const CStringUtf8& deviceId = facts.machineId.isEmpty() ? mac : facts.machineId;
    const CStringUtf8 osVersion = facts.osProductVersion.replaced(';', ' ');

    CStringUtf8 text(256);
    text += "platform=M;os=M";
    deviceAppendItem(text, ";os_ver=", osVersion);
    deviceAppendItem(text, ";device_id=", deviceId);
    deviceAppendItem(text, ";mac=", mac);
    deviceAppendItem(text, ";cpu_id=", getCpuId());
    deviceAppendItem(text, ";motherboard_id=", getMotherboardId());
    text += ";res=";
    for (std::size_t i = 0; i < facts.screens.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += CStringUtf8::fromInt(facts.screens[i].width);
        text += 'x';
        text += CStringUtf8::fromInt(facts.screens[i].height);
    }
    return text;
}

CStringUtf8 getDeviceDescription()
{
    return getDeviceDescription(deviceFacts());
}

} // namespace Poker::cdm
