#pragma once
// Putting downloaded update files in place: each file lands beside its destination with
// ".tmp" appended and is renamed over the destination; archives are unpacked where they lie;
// moves that fail are remembered in "update.filelist" in the cache folder, completed at the
// next start or by the next pass; what only an installer outside the running client can place
// is handed to one.
//
// Everything here comes from the network and is refused, with a text naming it, when it would
// write outside its folder or run anything:
// - list keys are plain relative paths (isSafeListKey) whose joined path stays inside the
//   section's folder, symbolic links of existing folders followed (isPathInsideFolder);
// - an archive's entries are checked, all of them, before the first byte is written: names
//   (none ending with kUnpackingSuffix), file types (no links, devices, encrypted entries),
//   duplicates, the compression ratio (kMaxArchiveCompressionRatio) and the total size
//   (CArchiveUnpackLimits); every entry lies inside the archive's unpack folder (its path without
//   ".zip"), the folder the index's comparison and the clean-up treat as the archive's;
// - the application is replaced only from an application archive (a key ending with
//   ".app.zip") whose detached signature (".sig" beside it) verifies under the operator's key;
//   without a key or with a bad signature it is deleted and refused while content goes on;
// - installing runs one program with an argument vector (never a shell).
//
// A process killed at any point leaves each file old or new, never torn: files and archive
// entries are written under another name and renamed over the old file, and the new index
// "Loader.ini" is put in place last, only when nothing else of the pass is left, so that a
// pass that did not end compares against the old index and fetches again.
//
// One thread at a time: the updater thread, or the GUI thread at start-up before the updater
// exists. The hooks are called on that thread.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "services/update_list_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::cc {

// An entry whose unpacked size is more than this many times its packed size is refused (zip
// bombs); entries up to kCompressionRatioFloorBytes are let through whatever their ratio,
// since the total bound holds them.
constexpr std::uint64_t kMaxArchiveCompressionRatio = 200;
constexpr std::uint64_t kCompressionRatioFloorBytes = 1u << 20;
constexpr std::uint64_t kMaxArchiveUnpackedBytes = std::uint64_t(4) << 30;
constexpr std::uint64_t kMaxArchiveEntries = 100000;

// The name an entry or a moved file is written under before it is renamed into place.
extern const char* const kUnpackingSuffix; // ".unpacking"
// The detached signature beside an application archive.
extern const char* const kSignatureSuffix; // ".sig"

// The installer's command line: kInstallUpdateOption, kWaitPidOption <pid>, then for each item
// kArchiveOption or kFileOption with source and destination, then kRelaunchOption <program>
// and the relaunch arguments ("-f").
extern const char* const kInstallUpdateOption; // "--install-update"
extern const char* const kWaitPidOption;       // "--wait-pid"
extern const char* const kArchiveOption;       // "--archive"
extern const char* const kFileOption;          // "--file"
extern const char* const kRelaunchOption;      // "--relaunch"

// How long the installer waits for the client it replaces to end.
constexpr int kInstallWaitMs = 60000;

struct CArchiveUnpackLimits
{
    std::uint64_t maxTotalBytes = kMaxArchiveUnpackedBytes;
    std::uint64_t maxEntries = kMaxArchiveEntries;
    std::uint64_t maxCompressionRatio = kMaxArchiveCompressionRatio;
};

// The points of a move or an unpacking at which the failure hook is called (tests stop the
// sequence there, as a killed process would).
enum class UpdateInstallStep
{
    moveBeforeRename,           // the ".tmp" file is complete, the destination still old
    moveAfterRename,            // the destination is new
    unpackEntryStaged,          // an entry is written under its ".unpacking" name
    unpackEntryPlaced,          // the entry is renamed into place
    unpackBeforeArchiveRemoval, // every entry is in place, the archive still there
    listFileWritten,            // "update.filelist" is rewritten or deleted
};

class CUpdateInstaller : private orv::base::NoCopy
{
public:
    using FailureHook = std::function<void(UpdateInstallStep, const orv::base::CStringUtf8&)>;
    // Starts `program` detached with `arguments` (no shell); true when it started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    using Sleeper = std::function<void(int milliseconds)>;

    // Absolute folders, each ending with "/": the content folder ("Content" files), the folder
    // of the application ("App", "App-MacOSX" files; empty when the application cannot be
    // updated from here) and the cache folder (where "update.filelist" lives).
    CUpdateInstaller(const orv::base::CStringUtf8& contentFolder,
                     const orv::base::CStringUtf8& applicationFolder,
                     const orv::base::CStringUtf8& cacheFolder);
    ~CUpdateInstaller();

    // The operator's public key (PEM, Ed25519 or RSA); empty refuses every application archive.
    void setOperatorKey(const orv::base::CStringUtf8& publicKeyPem)
    {
        m_operatorKey = publicKeyPem;
    }
    void setArchiveLimits(const CArchiveUnpackLimits& limits) { m_limits = limits; }
    void setFailureHook(FailureHook hook) { m_failureHook = std::move(hook); }
    // Default: QProcess::startDetached.
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Default: the thread sleeps.
    void setSleeper(Sleeper sleeper) { m_sleeper = std::move(sleeper); }
    // The installer and the program it relaunches; both default to the running application.
    void setInstallerProgram(const QString& installer, const QString& relaunch);

    // The content folder for "Content" (ASCII case ignored), else the application folder.
    orv::base::CStringUtf8 sectionFolder(const orv::base::CStringUtf8& section) const;
    // "content/" for "Content" (ASCII case ignored), else empty: where the server keeps them.
    static orv::base::CStringUtf8 serverSubfolder(const orv::base::CStringUtf8& section);
    orv::base::CStringUtf8 updateListPath() const;

    // Removes a file (never a folder); true when it was removed.
    static bool deleteFile(const orv::base::CStringUtf8& path);
    // Renames the regular file `source` over `destination` in one step: the destination is
    // old or new, never missing, and stays old when the rename fails. A missing source (or one
    // that is not a regular file) fails and changes nothing.
    bool moveFile(const orv::base::CStringUtf8& source,
                  const orv::base::CStringUtf8& destination) const;

    // Unpacks the archive into its own folder (each entry's path + `suffix`), then deletes the
    // archive. True on success, with the files written in `written`. An archive that breaks
    // the rules above or cannot be read is logged ("Error unpacking <path>: <reason>") and
    // gives false; then nothing of it was written unless the failure came after the checks
    // (a full disk), in which case the entries placed so far are whole, and the archive stays.
    bool unpackArchive(const orv::base::CStringUtf8& archivePath,
                       const orv::base::CStringUtf8& suffix,
                       std::vector<orv::base::CStringUtf8>& written) const;
    // The same, giving only the files written (none after a failure).
    std::vector<orv::base::CStringUtf8> unpackArchive(const orv::base::CStringUtf8& archivePath,
                                                      const orv::base::CStringUtf8& suffix) const;
    // The text of the last failure of unpackArchive.
    const orv::base::CStringUtf8& lastUnpackError() const noexcept { return m_lastUnpackError; }

    // Moves every entry of `files` (section to key to version) from its ".tmp" file into place
    // and unpacks archives; with `forceIndex` the downloaded index "Loader.ini" is added to
    // "Content" and put in place last, only when everything else was. On return `files` holds
    // the entries still pending, and "update.filelist" holds them too (or is deleted when none
    // is left; it is left as it was when an application archive could not be unpacked, for the
    // installer). Entries that are refused are dropped (their ".tmp" deleted where the path is
    // safe) and, once everything else is done, orv::base::ELogicError lists them. A list file
    // that cannot be written raises orv::base::EOSError.
    void applyPendingMoves(IniSections& files, bool forceIndex);

    // At start-up: completes the moves "update.filelist" lists (after 2 seconds, when it
    // exists, for the client that wrote it to end). Nothing is raised: refusals and failures
    // (a list too large to read is deleted, one that cannot be written stays as it was) are
    // logged, and what stays pending is left to the next update pass.
    void completePendingUpdate();

    // Hands the pending entries to the installer: for each whose file exists, an archive
    // (verified again when it is an application archive) or a ".tmp" file and where it goes,
    // in one command line (kInstallUpdateOption ...), started through the launcher; once it
    // started, "update.filelist" is deleted. True when the installer was started and the client
    // is to end for the relaunch; false when there was nothing to hand over. An installer that
    // does not start, or refused entries and nothing started, raise orv::base::ELogicError.
    bool installApplicationUpdate(const IniSections& pending);

    // True for the installer's command line (its first argument is kInstallUpdateOption): the
    // application's start hands such a command line to runInstallCommand instead of starting.
    static bool isInstallCommand(const QStringList& arguments);
    // The installer's side, in a process of its own built with the same folders and key: waits
    // (up to kInstallWaitMs) for the client of kWaitPidOption to end, then for each item either
    // unpacks the archive where it lies (an application archive only when its signature still
    // verifies) or renames the ".tmp" file over its destination, each path checked to lie in
    // the content or the application folder; then relaunches the program through the launcher
    // with the arguments after it. True when every item was placed; what failed is logged, and
    // the relaunch happens either way once the client has ended.
    bool runInstallCommand(const QStringList& arguments);

private:
    struct Outcome;

    void step(UpdateInstallStep step, const orv::base::CStringUtf8& path) const;
    void applyEntry(const orv::base::CStringUtf8& section, const orv::base::CStringUtf8& key,
                    const orv::base::CStringUtf8& value, Outcome& outcome);
    void unpackContentArchive(const orv::base::CStringUtf8& path, Outcome& outcome);
    void applyApplicationArchive(const orv::base::CStringUtf8& section,
                                 const orv::base::CStringUtf8& key,
                                 const orv::base::CStringUtf8& value, Outcome& outcome);
    // The section's folder and the checked destination of `key`, or empty after noting the
    // refusal in `outcome`.
    orv::base::CStringUtf8 checkedDestination(const orv::base::CStringUtf8& section,
                                              const orv::base::CStringUtf8& key,
                                              Outcome& outcome) const;
    // The content or application folder that holds `path`, or empty.
    orv::base::CStringUtf8 rootFolderOf(const orv::base::CStringUtf8& path) const;
    void writeUpdateList(const IniSections& pending) const;
    void pause(int milliseconds) const;
    // One item of the installer's command line; the text of the failure, or empty.
    orv::base::CStringUtf8 installItem(bool isArchive, const orv::base::CStringUtf8& source,
                                       const orv::base::CStringUtf8& destination);

    orv::base::CStringUtf8 m_contentFolder;
    orv::base::CStringUtf8 m_applicationFolder;
    orv::base::CStringUtf8 m_cacheFolder;
    orv::base::CStringUtf8 m_operatorKey;
    CArchiveUnpackLimits m_limits;
    FailureHook m_failureHook;
    Launcher m_launcher;
    Sleeper m_sleeper;
    QString m_installerProgram;
    QString m_relaunchProgram;
    mutable orv::base::CStringUtf8 m_lastUnpackError;
};

// True for a key that names an application archive: ending with ".app.zip" (ASCII case
// ignored).
bool isApplicationArchiveKey(const orv::base::CStringUtf8& key);

} // namespace Poker::cc
