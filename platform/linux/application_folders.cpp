#include "platform/linux/application_folders.h"

#include "base/qt_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace Poker::platform {

using orv::base::CStringUtf8;

const char* const kProductFolderName = "Velmarquist";

namespace {

CStringUtf8 standardFolderOfProduct(QStandardPaths::StandardLocation location)
{
    return joinFolder(orv::base::fromQString(QStandardPaths::writableLocation(location)),
                      CStringUtf8(kProductFolderName));
}

// QCoreApplication::applicationDirPath would need the application object; the kernel's link
// gives the same answer at any time, symbolic links of the install resolved.
QString executableFolder()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return executable.isEmpty() ? QString() : QFileInfo(executable).absolutePath();
}

QString installPrefix()
{
    const QString bin = executableFolder();
    if (bin.isEmpty()) {
        return QString();
    }
    QDir prefix(bin);
    // An executable in "/" itself has no folder above; its prefix is "/" again.
    prefix.cdUp();
    return prefix.absolutePath();
}

} // namespace

CStringUtf8 joinFolder(const CStringUtf8& folder, const CStringUtf8& name)
{
    std::size_t length = folder.length();
    if (length == 0) {
        return CStringUtf8();
    }
    const char* text = folder.c_str();
    while (length > 0 && text[length - 1] == '/') {
        --length;
    }
    CStringUtf8 joined(text, length);
    joined += "/";
    if (!name.isEmpty()) {
        joined += name;
        joined += "/";
    }
    return joined;
}

CStringUtf8 getApplicationSupportFolder()
{
    return standardFolderOfProduct(QStandardPaths::GenericDataLocation);
}

CStringUtf8 getCachesFolder()
{
    return standardFolderOfProduct(QStandardPaths::GenericCacheLocation);
}

CStringUtf8 getBundleFolder()
{
    return joinFolder(orv::base::fromQString(executableFolder()), CStringUtf8());
}

CStringUtf8 getBundleParentFolder()
{
    return joinFolder(orv::base::fromQString(installPrefix()), CStringUtf8());
}

CStringUtf8 getBundleContentFolder()
{
    return joinFolder(orv::base::fromQString(installPrefix()),
                      CStringUtf8("share/velmarquist/content"));
}

} // namespace Poker::platform
