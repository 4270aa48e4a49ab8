#pragma once
// Typed access to the user's persistent settings and to the INI files of the content folder
// ("Client.ini", "Loader.ini"). A CSettings lives for one operation: build it on the stack,
// read or write a few keys, let it go.
//
// Keys are UTF-8 texts; "/" separates groups ("Sounds/MasterVolume" lies in the group
// "Sounds"); in an INI file the first group is the section. Values are read back through
// QVariant's conversions: a stored text of digits reads as the integer it spells, an absent
// key gives the getter's default, a value that does not convert gives 0, false or empty.
//
// Threads: the GUI thread and the updater thread, each with its own short-lived objects;
// an object is used by one thread. Writes through the user scope are seen at once by every
// other CSettings of the process.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <memory>

class QByteArray;
class QSettings;
class QVariant;

namespace Poker::cc {

class CSettings : private orv::base::NoCopy
{
public:
    using CStringUtf8 = orv::base::CStringUtf8;

    // The user scope: the platform store of the current user under the process's
    // organisation and application names (on Linux an INI file under the XDG configuration
    // folder). Changes are written out by the platform store in its own time.
    CSettings();
    // The INI file at `iniPath` (UTF-8 values); changes are written out when this object is
    // destroyed. An absent or unreadable file reads as empty.
    explicit CSettings(const CStringUtf8& iniPath);
    ~CSettings();

    // --- Writing --------------------------------------------------------------------------

    void setValue(const CStringUtf8& key, const QVariant& value);
    void setString(const CStringUtf8& key, const CStringUtf8& value);
    // `length` bytes; a negative length means up to the terminating NUL. Null bytes with a
    // length of 0 or less store an empty byte array.
    void setBytes(const CStringUtf8& key, const void* bytes, std::int32_t length);
    void setInt(const CStringUtf8& key, std::int32_t value);
    void setUInt(const CStringUtf8& key, std::uint32_t value);
    void setInt64(const CStringUtf8& key, std::int64_t value);
    void setDouble(const CStringUtf8& key, double value);
    void setBool(const CStringUtf8& key, bool value);

    // Removes the key; a key that names a group removes the group and everything below it
    // ("Sounds" takes "Sounds/MasterVolume" and "Sounds/Custom/..." but leaves "Sound").
    void remove(const CStringUtf8& key);

    // --- Reading --------------------------------------------------------------------------

    QVariant value(const CStringUtf8& key, const QVariant& defaultValue) const;
    QVariant value(const CStringUtf8& key) const;
    // The text; a value an INI file holds with unquoted commas (which Qt reads as a list)
    // comes back joined with ",".
    CStringUtf8 getString(const CStringUtf8& key,
                          const CStringUtf8& defaultValue = CStringUtf8()) const;
    // Empty when absent.
    QByteArray getBytes(const CStringUtf8& key) const;
    std::int32_t getInt(const CStringUtf8& key, std::int32_t defaultValue = 0) const;
    std::uint32_t getUInt(const CStringUtf8& key, std::uint32_t defaultValue = 0) const;
    std::int64_t getInt64(const CStringUtf8& key, std::int64_t defaultValue = 0) const;
    double getDouble(const CStringUtf8& key, double defaultValue = 0.0) const;
    bool getBool(const CStringUtf8& key, bool defaultValue = false) const;

    // True when the key holds a value (also an empty text).
    bool hasValue(const CStringUtf8& key) const;

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_syncOnDestroy;
};

} // namespace Poker::cc
