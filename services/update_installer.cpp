#include "services/update_installer.h"

#include "base/directory.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "services/archive.h"
#include "services/update_paths.h"
#include "services/update_signature.h"

#include <QCoreApplication>
#include <QProcess>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace Poker::cc {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

const char* const kUnpackingSuffix = ".unpacking";
const char* const kSignatureSuffix = ".sig";
const char* const kInstallUpdateOption = "--install-update";
const char* const kWaitPidOption = "--wait-pid";
const char* const kArchiveOption = "--archive";
const char* const kFileOption = "--file";
const char* const kRelaunchOption = "--relaunch";

namespace {

logging::CLogger& installerLogger()
{
    static logging::CLogger logger(CStringUtf8("CC.UpdateInstaller"));
    return logger;
}

// The client that wrote "update.filelist" may still be ending when the next one starts.
constexpr int kPendingUpdateDelayMs = 2000;
const char* const kListWritingSuffix = ".writing";

bool installerIsContentSection(const CStringUtf8& section)
{
    return section.toLower() == "content";
}

bool installerIsApplicationSection(const CStringUtf8& section)
{
    return !installerIsContentSection(section);
}

bool installerIsRegularFile(const CStringUtf8& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The folder part of a path, ending with "/".
CStringUtf8 installerFolderOf(const CStringUtf8& path)
{
    const std::string_view text = path.view();
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string_view::npos ? CStringUtf8() : CStringUtf8(text.substr(0, slash + 1));
}

// An archive's entries as they will be written, checked before anything is.
struct PlannedEntry
{
    std::size_t index = 0;
    CStringUtf8 path;
    bool isDirectory = false;
};

[[noreturn]] void refuseEntry(const char* reason, const CStringUtf8& name,
                              const CStringUtf8& archivePath)
{
    throw CArchiveException(CStringUtf8(reason) + ": " + name, archivePath);
}

std::vector<PlannedEntry> planArchive(const CArchive& archive, const CStringUtf8& archivePath,
                                      const CStringUtf8& root, const CStringUtf8& suffix,
                                      const CArchiveUnpackLimits& limits)
{
    const CStringUtf8 destination = installerFolderOf(archivePath);
    const std::string_view fileName = archivePath.view().substr(destination.length());
    // The unpack folder: the archive's name without ".zip".
    const CStringUtf8 unpackFolder =
        CStringUtf8(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0)) + "/";

    const std::size_t count = archive.count();
    if (count > limits.maxEntries)
        throw CArchiveException(CStringUtf8("Archive has more than ") +
                                    CStringUtf8::fromUInt64(limits.maxEntries) + " entries",
                                archivePath);
    std::vector<PlannedEntry> plan;
    plan.reserve(count);
    std::unordered_set<CStringUtf8> names;
    std::unordered_map<CStringUtf8, bool> folderInside;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const CArchiveEntryInfo info = archive.entryInfo(i);
        CStringUtf8 name = info.name;
        if (info.isDirectory)
            name = CStringUtf8(name.view().substr(0, name.length() - 1));
        if (!isSafeArchiveEntryName(info.name) || !isSafeListKey(name))
            refuseEntry("Entry name leaves the unpack folder", info.name, archivePath);
        // A folder entry may be the unpack folder itself; a file lies inside it.
        if (!(info.isDirectory ? name + "/" : name).startsWith(unpackFolder))
            refuseEntry("Entry lies outside the archive's folder", info.name, archivePath);
        // The name another entry is written under before it is put in place.
        if (name.endsWith(kUnpackingSuffix))
            refuseEntry("Entry name is reserved", info.name, archivePath);
        if (info.isSymlink)
            refuseEntry("Entry is a symbolic link", info.name, archivePath);
        const std::uint32_t type = info.unixMode & S_IFMT;
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            refuseEntry("Entry is not a file or a folder", info.name, archivePath);
        if (info.isEncrypted)
            refuseEntry("Entry is encrypted", info.name, archivePath);
        if (!names.insert(name).second)
            refuseEntry("Duplicate entry name", info.name, archivePath);
        if (info.size > kCompressionRatioFloorBytes &&
            (info.compressedSize == 0 ||
             info.size / info.compressedSize >= limits.maxCompressionRatio))
            refuseEntry("Entry compression ratio exceeds the bound", info.name, archivePath);
        if (info.isDirectory && info.size != 0)
            refuseEntry("Folder entry holds data", info.name, archivePath);
        total += info.size;
        if (total > limits.maxTotalBytes)
            throw CArchiveException(CStringUtf8("Archive unpacks to more than ") +
                                        CStringUtf8::fromUInt64(limits.maxTotalBytes) + " bytes",
                                    archivePath);
        PlannedEntry entry;
        entry.index = i;
        entry.isDirectory = info.isDirectory;
        entry.path = destination + name + (info.isDirectory ? CStringUtf8() : suffix);
        // The verdict depends on the entry's folder only: judged once per folder.
        const CStringUtf8 entryFolder = installerFolderOf(entry.path);
        auto judged = folderInside.find(entryFolder);
        if (judged == folderInside.end())
            judged = folderInside.emplace(entryFolder, isPathInsideFolder(root, entry.path)).first;
        if (!judged->second)
            refuseEntry("Entry path leaves the update folder", info.name, archivePath);
        plan.push_back(std::move(entry));
    }
    return plan;
}

} // namespace

struct CUpdateInstaller::Outcome
{
    IniSections pending;
    std::vector<CStringUtf8> refusals;
    bool keepListFile = false;
    bool contentRefused = false;
};

bool isApplicationArchiveKey(const CStringUtf8& key)
{
    return key.toLower().endsWith(".app.zip");
}

CUpdateInstaller::CUpdateInstaller(const CStringUtf8& contentFolder,
                                   const CStringUtf8& applicationFolder,
                                   const CStringUtf8& cacheFolder)
    : m_contentFolder(contentFolder), m_applicationFolder(applicationFolder),
      m_cacheFolder(cacheFolder)
{}

CUpdateInstaller::~CUpdateInstaller() = default;

void CUpdateInstaller::setInstallerProgram(const QString& installer, const QString& relaunch)
{
    m_installerProgram = installer;
    m_relaunchProgram = relaunch;
}

CStringUtf8 CUpdateInstaller::sectionFolder(const CStringUtf8& section) const
{
    return installerIsContentSection(section) ? m_contentFolder : m_applicationFolder;
}

CStringUtf8 CUpdateInstaller::serverSubfolder(const CStringUtf8& section)
{
    return installerIsContentSection(section) ? CStringUtf8("content/") : CStringUtf8();
}

CStringUtf8 CUpdateInstaller::updateListPath() const
{
    return m_cacheFolder + kUpdateListFileName;
}

void CUpdateInstaller::step(UpdateInstallStep at, const CStringUtf8& path) const
{
    if (m_failureHook)
        m_failureHook(at, path);
}

bool CUpdateInstaller::deleteFile(const CStringUtf8& path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return false;
    return std::remove(path.c_str()) == 0;
}

bool CUpdateInstaller::moveFile(const CStringUtf8& source, const CStringUtf8& destination) const
{
    if (!installerIsRegularFile(source))
        return false;
    step(UpdateInstallStep::moveBeforeRename, destination);
    // rename(2) replaces the destination in one step; removing it first would leave nothing
    // in its place should the rename then fail.
    if (std::rename(source.c_str(), destination.c_str()) != 0)
        return false;
    step(UpdateInstallStep::moveAfterRename, destination);
    return true;
}

CStringUtf8 CUpdateInstaller::rootFolderOf(const CStringUtf8& path) const
{
    if (!m_contentFolder.isEmpty() && path.startsWith(m_contentFolder))
        return m_contentFolder;
    if (!m_applicationFolder.isEmpty() && path.startsWith(m_applicationFolder))
        return m_applicationFolder;
    return CStringUtf8();
}

bool CUpdateInstaller::unpackArchive(const CStringUtf8& archivePath, const CStringUtf8& suffix,
                                     std::vector<CStringUtf8>& written) const
{
    written.clear();
    m_lastUnpackError.clear();
    CStringUtf8 staged;
    try {
        const CStringUtf8 root = rootFolderOf(archivePath);
        if (root.isEmpty() || !isPathInsideFolder(root, archivePath))
            throw CArchiveException(CStringUtf8("Archive lies outside the update folders"),
                                    archivePath);
        CArchive archive(CArchive::kModeRead, archivePath);
        const std::vector<PlannedEntry> plan =
            planArchive(archive, archivePath, root, suffix, m_limits);
        for (const PlannedEntry& entry : plan) {
            if (entry.isDirectory) {
                if (!orv::base::system::createPath(entry.path))
                    throw CArchiveException(CStringUtf8("Cannot create the folder"), entry.path);
                continue;
            }
            // Written whole under another name, then renamed over the old file: a reader or a
            // killed process never meets half an entry under its real name.
            staged = entry.path + kUnpackingSuffix;
            // Whatever an earlier, cut-short unpacking left there goes first: opening would
            // follow a link.
            ::unlink(staged.c_str());
            archive.extract(entry.index, staged);
            step(UpdateInstallStep::unpackEntryStaged, entry.path);
            if (std::rename(staged.c_str(), entry.path.c_str()) != 0)
                throw CArchiveException(CStringUtf8("Cannot put the file in place"), entry.path);
            staged.clear();
            step(UpdateInstallStep::unpackEntryPlaced, entry.path);
            written.push_back(entry.path);
        }
        archive.close();
        step(UpdateInstallStep::unpackBeforeArchiveRemoval, archivePath);
        deleteFile(archivePath);
        return true;
    } catch (const CArchiveException& e) {
        if (!staged.isEmpty())
            deleteFile(staged);
        m_lastUnpackError = CStringUtf8("Error unpacking ") + archivePath + ": " + e.text();
        ORV_LOG(installerLogger(), logging::DEBUG, m_lastUnpackError);
        written.clear();
        return false;
    }
}

std::vector<CStringUtf8> CUpdateInstaller::unpackArchive(const CStringUtf8& archivePath,
                                                         const CStringUtf8& suffix) const
{
    std::vector<CStringUtf8> written;
    unpackArchive(archivePath, suffix, written);
    return written;
}

CStringUtf8 CUpdateInstaller::checkedDestination(const CStringUtf8& section, const CStringUtf8& key,
                                                 Outcome& outcome) const
{
    const CStringUtf8 folder = sectionFolder(section);
    const CStringUtf8 entry = CStringUtf8("[") + section + "] " + key;
    CStringUtf8 refusal;
    if (!isSafeListKey(key))
        refusal = CStringUtf8("Update entry refused, its path is not a plain relative one: ");
    else if (folder.isEmpty())
        refusal = CStringUtf8("Update entry refused, the application cannot be updated here: ");
    else if (!isPathInsideFolder(folder, folder + key))
        refusal = CStringUtf8("Update entry refused, its path leaves its folder: ");
    if (refusal.isEmpty())
        return folder + key;
    outcome.refusals.push_back(refusal + entry);
    outcome.contentRefused = outcome.contentRefused || installerIsContentSection(section);
    return CStringUtf8();
}

void CUpdateInstaller::applyEntry(const CStringUtf8& section, const CStringUtf8& key,
                                  const CStringUtf8& value, Outcome& outcome)
{
    const CStringUtf8 destination = checkedDestination(section, key, outcome);
    if (destination.isEmpty())
        return;
    // Besides its archive, the application brings only the archive's signature.
    if (installerIsApplicationSection(section) && !key.toLower().endsWith(".app.zip.sig")) {
        deleteFile(destination + kDownloadSuffix);
        outcome.refusals.push_back(
            CStringUtf8("Update entry refused, application files come only in a signed "
                        "application archive: [") +
            section + "] " + key);
        return;
    }
    // Without its ".tmp" file there is nothing to move: it was moved before the client that
    // listed it ended, or never fetched. Keeping it would keep the list for ever.
    const CStringUtf8 suffix = lowerCaseSuffix(destination);
    if (!installerIsRegularFile(destination + kDownloadSuffix)) {
        // An archive moved into place whose unpacking was cut short (it is deleted once
        // unpacked) is unpacked now.
        if (suffix == "zip" && installerIsRegularFile(destination))
            unpackContentArchive(destination, outcome);
        return;
    }
    if (!moveFile(destination + kDownloadSuffix, destination)) {
        outcome.pending[section][key] = value;
        return;
    }
    if (suffix == "zip") {
        unpackContentArchive(destination, outcome);
    } else if (suffix == "apk" || suffix == "aab") {
        outcome.pending[section][key] = value;
        outcome.keepListFile = true;
    }
}

void CUpdateInstaller::unpackContentArchive(const CStringUtf8& path, Outcome& outcome)
{
    std::vector<CStringUtf8> written;
    if (unpackArchive(path, CStringUtf8(), written))
        return;
    // A content archive that breaks the rules would fail the installer as well: it goes, and
    // the next pass fetches it again, comparing against the old index.
    deleteFile(path);
    outcome.refusals.push_back(m_lastUnpackError);
    outcome.contentRefused = true;
}

void CUpdateInstaller::applyApplicationArchive(const CStringUtf8& section, const CStringUtf8& key,
                                               const CStringUtf8& value, Outcome& outcome)
{
    const CStringUtf8 destination = checkedDestination(section, key, outcome);
    if (destination.isEmpty())
        return;
    const CStringUtf8 source = destination + kDownloadSuffix;
    if (!installerIsRegularFile(source)) {
        // Moved by an earlier run and not unpacked: it waits for the installer.
        if (installerIsRegularFile(destination))
            outcome.pending[section][key] = value;
        return;
    }
    const CStringUtf8 signature = destination + kSignatureSuffix;
    if (installerIsRegularFile(signature + kDownloadSuffix))
        moveFile(signature + kDownloadSuffix, signature);
    const CStringUtf8 reason = verifyDetachedSignature(source, signature, m_operatorKey);
    if (!reason.isEmpty()) {
        deleteFile(source);
        outcome.refusals.push_back(CStringUtf8("Application update refused: ") + reason);
        return;
    }
    if (!moveFile(source, destination)) {
        outcome.pending[section][key] = value;
        return;
    }
    std::vector<CStringUtf8> written;
    if (!unpackArchive(destination, CStringUtf8(), written)) {
        // The application's folder may be closed to the running client: the installer
        // places it after the client ended.
        outcome.pending[section][key] = value;
        outcome.keepListFile = true;
    }
}

void CUpdateInstaller::writeUpdateList(const IniSections& pending) const
{
    // Written beside and renamed over the old list: a list cut short would lose moves.
    const CStringUtf8 path = updateListPath();
    const CStringUtf8 staged = path + kListWritingSuffix;
    writeListFile(staged, pending);
    if (std::rename(staged.c_str(), path.c_str()) != 0) {
        deleteFile(staged);
        orv::base::throwOSError(CStringUtf8("Rename file '") + path + "'", errno);
    }
}

void CUpdateInstaller::applyPendingMoves(IniSections& files, bool forceIndex)
{
    const CStringUtf8 content(kContentSection);
    const CStringUtf8 index(kIndexFileName);
    if (forceIndex)
        files[content].emplace(index, CStringUtf8());

    Outcome outcome;
    struct Deferred
    {
        CStringUtf8 section, key, value;
    };
    std::vector<Deferred> archives;
    std::vector<Deferred> indexEntries;
    for (const auto& [section, entries] : files) {
        for (const auto& [key, value] : entries) {
            if (installerIsContentSection(section) && key == index)
                indexEntries.push_back({section, key, value});
            else if (installerIsApplicationSection(section) && isApplicationArchiveKey(key))
                archives.push_back({section, key, value});
            else
                applyEntry(section, key, value, outcome);
        }
    }
    // After the signature files that came with them.
    for (const Deferred& archive : archives)
        applyApplicationArchive(archive.section, archive.key, archive.value, outcome);
    // The new index last: should anything of the pass be left, the old index stays, so the
    // next pass compares against it and fetches what is missing.
    // A content archive that was refused is fetched again only against the old index.
    for (const Deferred& entry : indexEntries) {
        const CStringUtf8 source = m_contentFolder + index + kDownloadSuffix;
        if (!installerIsRegularFile(source))
            continue;
        if (outcome.contentRefused)
            deleteFile(source);
        else if (!outcome.pending.empty() || !moveFile(source, m_contentFolder + index))
            outcome.pending[entry.section][entry.key] = entry.value;
    }

    if (!outcome.pending.empty()) {
        if (!outcome.keepListFile)
            writeUpdateList(outcome.pending);
    } else {
        deleteFile(updateListPath());
    }
    step(UpdateInstallStep::listFileWritten, updateListPath());
    files = std::move(outcome.pending);

    if (!outcome.refusals.empty()) {
        CStringUtf8 text;
        for (const CStringUtf8& refusal : outcome.refusals)
            text += (text.isEmpty() ? CStringUtf8() : CStringUtf8("\n")) + refusal;
        throw orv::base::ELogicError(text);
    }
}

void CUpdateInstaller::pause(int milliseconds) const
{
    if (m_sleeper)
        m_sleeper(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void CUpdateInstaller::completePendingUpdate()
{
    // The client starts whatever happens here: what cannot be completed is logged and left to
    // the next update pass.
    IniSections files;
    IniSections versions;
    try {
        if (!readListFile(updateListPath(), files, versions))
            return;
    } catch (const orv::base::EException& e) {
        ORV_LOG(installerLogger(), logging::WARN, e.message());
        deleteFile(updateListPath());
        return;
    }
    pause(kPendingUpdateDelayMs);
    try {
        applyPendingMoves(files, false);
    } catch (const orv::base::EException& e) {
        ORV_LOG(installerLogger(), logging::WARN, e.message());
    }
}

bool CUpdateInstaller::installApplicationUpdate(const IniSections& pending)
{
    Outcome outcome;
    QStringList items;
    for (const auto& [section, entries] : pending) {
        for (const auto& [key, value] : entries) {
            const CStringUtf8 path = checkedDestination(section, key, outcome);
            if (path.isEmpty())
                continue;
            const bool isArchive = lowerCaseSuffix(path) == "zip";
            if (installerIsApplicationSection(section) && !isApplicationArchiveKey(key))
                continue;
            const CStringUtf8 source = isArchive ? path : path + kDownloadSuffix;
            if (!installerIsRegularFile(source))
                continue;
            if (isArchive && isApplicationArchiveKey(key)) {
                const CStringUtf8 reason =
                    verifyDetachedSignature(source, path + kSignatureSuffix, m_operatorKey);
                if (!reason.isEmpty()) {
                    deleteFile(source);
                    outcome.refusals.push_back(CStringUtf8("Application update refused: ") +
                                               reason);
                    continue;
                }
            }
            items << QLatin1String(isArchive ? kArchiveOption : kFileOption)
                  << orv::base::toQString(source)
                  << orv::base::toQString(isArchive ? installerFolderOf(path) : path);
        }
    }

    CStringUtf8 refusals;
    for (const CStringUtf8& refusal : outcome.refusals)
        refusals += (refusals.isEmpty() ? CStringUtf8() : CStringUtf8("\n")) + refusal;
    if (items.isEmpty()) {
        if (!refusals.isEmpty())
            throw orv::base::ELogicError(refusals);
        return false;
    }
    if (!refusals.isEmpty())
        ORV_LOG(installerLogger(), logging::WARN, refusals);

    const QString application = QCoreApplication::applicationFilePath();
    const QString installer = m_installerProgram.isEmpty() ? application : m_installerProgram;
    const QString relaunch = m_relaunchProgram.isEmpty() ? application : m_relaunchProgram;
    QStringList arguments;
    arguments << QLatin1String(kInstallUpdateOption) << QLatin1String(kWaitPidOption)
              << QString::number(QCoreApplication::applicationPid());
    arguments += items;
    arguments << QLatin1String(kRelaunchOption) << relaunch << QStringLiteral("-f");
    // An argument vector: no shell ever sees a path that came from the server.
    const bool started = m_launcher ? m_launcher(installer, arguments)
                                    : QProcess::startDetached(installer, arguments);
    if (!started)
        throw orv::base::ELogicError(CStringUtf8("Could not start the installer ") +
                                     orv::base::fromQString(installer));
    deleteFile(updateListPath());
    return true;
}

bool CUpdateInstaller::isInstallCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.front() == QLatin1String(kInstallUpdateOption);
}

CStringUtf8 CUpdateInstaller::installItem(bool isArchive, const CStringUtf8& source,
                                          const CStringUtf8& destination)
{
    const CStringUtf8 root = rootFolderOf(source);
    if (root.isEmpty() || !isPathInsideFolder(root, source) ||
        !isSafeListKey(CStringUtf8(source.view().substr(root.length()))))
        return CStringUtf8("Install item refused, it lies outside the update folders: ") + source;
    if (isArchive) {
        if (lowerCaseSuffix(source) != "zip" || destination != installerFolderOf(source))
            return CStringUtf8("Install item refused, not an archive unpacked where it lies: ") +
                   source;
        if (root == m_applicationFolder || isApplicationArchiveKey(source)) {
            const CStringUtf8 reason =
                verifyDetachedSignature(source, source + kSignatureSuffix, m_operatorKey);
            if (!reason.isEmpty())
                return CStringUtf8("Application update refused: ") + reason;
        }
        std::vector<CStringUtf8> written;
        return unpackArchive(source, CStringUtf8(), written) ? CStringUtf8() : m_lastUnpackError;
    }
    if (source != destination + kDownloadSuffix || !isPathInsideFolder(root, destination))
        return CStringUtf8("Install item refused, not a downloaded file beside its place: ") +
               source;
    if (root == m_applicationFolder)
        return CStringUtf8("Install item refused, application files come only in a signed "
                           "application archive: ") +
               source;
    return moveFile(source, destination) ? CStringUtf8() : CStringUtf8("Could not move ") + source;
}

bool CUpdateInstaller::runInstallCommand(const QStringList& arguments)
{
    auto fail = [](const CStringUtf8& text) {
        ORV_LOG(installerLogger(), logging::ERROR, text);
        return false;
    };
    // --install-update --wait-pid <pid> (--archive|--file <source> <destination>)*
    // --relaunch <program> <arguments...>
    if (!isInstallCommand(arguments) || arguments.size() < 5 ||
        arguments[1] != QLatin1String(kWaitPidOption))
        return fail(CStringUtf8("Not an install command"));
    bool isNumber = false;
    const qint64 pid = arguments[2].toLongLong(&isNumber);
    if (!isNumber || pid <= 1)
        return fail(CStringUtf8("Install command without the client's process id"));
    struct Item
    {
        bool isArchive;
        CStringUtf8 source, destination;
    };
    std::vector<Item> items;
    int at = 3;
    while (at + 2 < arguments.size() && (arguments[at] == QLatin1String(kArchiveOption) ||
                                         arguments[at] == QLatin1String(kFileOption))) {
        items.push_back({arguments[at] == QLatin1String(kArchiveOption),
                         orv::base::fromQString(arguments[at + 1]),
                         orv::base::fromQString(arguments[at + 2])});
        at += 3;
    }
    if (at + 1 >= arguments.size() || arguments[at] != QLatin1String(kRelaunchOption))
        return fail(CStringUtf8("Install command without the program to relaunch"));
    const QString relaunch = arguments[at + 1];
    const QStringList relaunchArguments = arguments.mid(at + 2);

    // The client ends after it started us; until then its files are in use.
    int waited = 0;
    while (::kill(static_cast<pid_t>(pid), 0) == 0) {
        if (waited >= kInstallWaitMs)
            return fail(CStringUtf8("The client did not end; nothing was installed"));
        pause(100);
        waited += 100;
    }

    bool placed = true;
    for (const Item& item : items) {
        const CStringUtf8 failure = installItem(item.isArchive, item.source, item.destination);
        if (!failure.isEmpty()) {
            fail(failure);
            placed = false;
        }
    }
    if (placed)
        deleteFile(updateListPath());
    const bool started = m_launcher ? m_launcher(relaunch, relaunchArguments)
                                    : QProcess::startDetached(relaunch, relaunchArguments);
    if (!started)
        fail(CStringUtf8("Could not relaunch ") + orv::base::fromQString(relaunch));
    return placed;
}

} // namespace Poker::cc
