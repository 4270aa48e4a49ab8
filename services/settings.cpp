#include "services/settings.h"

#include "base/qt_text.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstring>

namespace Poker::cc {

CSettings::CSettings() : m_settings(std::make_unique<QSettings>()), m_syncOnDestroy(false) {}

CSettings::CSettings(const CStringUtf8& iniPath)
    : m_settings(std::make_unique<QSettings>(orv::base::toQString(iniPath), QSettings::IniFormat)),
      m_syncOnDestroy(true)
{
    // The content folder's INI files are UTF-8; without a codec Qt would read their bytes
    // as Latin-1 and write non-ASCII text as escapes.
    m_settings->setIniCodec("UTF-8");
}

CSettings::~CSettings()
{
    if (m_syncOnDestroy)
        m_settings->sync();
}

void CSettings::setValue(const CStringUtf8& key, const QVariant& value)
{
    m_settings->setValue(orv::base::toQString(key), value);
}

void CSettings::setString(const CStringUtf8& key, const CStringUtf8& value)
{
    m_settings->setValue(orv::base::toQString(key), orv::base::toQString(value));
}

void CSettings::setBytes(const CStringUtf8& key, const void* bytes, std::int32_t length)
{
    const char* data = static_cast<const char*>(bytes);
    if (data == nullptr)
        length = 0;
    else if (length < 0)
        length = static_cast<std::int32_t>(std::strlen(data));
    m_settings->setValue(orv::base::toQString(key), QByteArray(data, length));
}

void CSettings::setInt(const CStringUtf8& key, std::int32_t value)
{
    m_settings->setValue(orv::base::toQString(key), QVariant(static_cast<int>(value)));
}

void CSettings::setUInt(const CStringUtf8& key, std::uint32_t value)
{
    m_settings->setValue(orv::base::toQString(key), QVariant(static_cast<uint>(value)));
}

void CSettings::setInt64(const CStringUtf8& key, std::int64_t value)
{
    m_settings->setValue(orv::base::toQString(key), QVariant(static_cast<qlonglong>(value)));
}

void CSettings::setDouble(const CStringUtf8& key, double value)
{
    m_settings->setValue(orv::base::toQString(key), QVariant(value));
}

void CSettings::setBool(const CStringUtf8& key, bool value)
{
    m_settings->setValue(orv::base::toQString(key), QVariant(value));
}

void CSettings::remove(const CStringUtf8& key)
{
    m_settings->remove(orv::base::toQString(key));
}

QVariant CSettings::value(const CStringUtf8& key, const QVariant& defaultValue) const
{
    return m_settings->value(orv::base::toQString(key), defaultValue);
}

QVariant CSettings::value(const CStringUtf8& key) const
{
    return m_settings->value(orv::base::toQString(key));
}

orv::base::CStringUtf8 CSettings::getString(const CStringUtf8& key,
                                            const CStringUtf8& defaultValue) const
{
    const QVariant stored = m_settings->value(orv::base::toQString(key));
    if (!stored.isValid())
        return defaultValue;
    // Qt reads an unquoted comma in an INI value as a list separator, and a list does not
    // convert to text: "a,b" would read as empty. Joined, the text comes back (spaces that
    // followed a comma excepted).
    const QString text = stored.userType() == QMetaType::QStringList
                             ? stored.toStringList().join(QLatin1Char(','))
                             : stored.toString();
    const QByteArray utf8 = text.toUtf8();
    return CStringUtf8(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QByteArray CSettings::getBytes(const CStringUtf8& key) const
{
    return m_settings->value(orv::base::toQString(key)).toByteArray();
}

std::int32_t CSettings::getInt(const CStringUtf8& key, std::int32_t defaultValue) const
{
    return m_settings->value(orv::base::toQString(key), QVariant(static_cast<int>(defaultValue)))
        .toInt();
}

std::uint32_t CSettings::getUInt(const CStringUtf8& key, std::uint32_t defaultValue) const
{
    return m_settings->value(orv::base::toQString(key), QVariant(static_cast<uint>(defaultValue)))
        .toUInt();
}

std::int64_t CSettings::getInt64(const CStringUtf8& key, std::int64_t defaultValue) const
{
    return m_settings
        ->value(orv::base::toQString(key), QVariant(static_cast<qlonglong>(defaultValue)))
        .toLongLong();
}

double CSettings::getDouble(const CStringUtf8& key, double defaultValue) const
{
    return m_settings->value(orv::base::toQString(key), QVariant(defaultValue)).toDouble();
}

bool CSettings::getBool(const CStringUtf8& key, bool defaultValue) const
{
    return m_settings->value(orv::base::toQString(key), QVariant(defaultValue)).toBool();
}

bool CSettings::hasValue(const CStringUtf8& key) const
{
    return m_settings->value(orv::base::toQString(key)).isValid();
}

} // namespace Poker::cc
