#pragma once
// The updater thread: before the lobby opens it brings the content, and when needed the
// application, up to date from one update server. It runs update passes until one ends in a
// final outcome: the service status page (maintenance), the server's check address, the index
// "Loader.ini" and its major-version check, the changed files downloaded as ".tmp" files
// (several at a time), moved into place and unpacked (CUpdateInstaller), the files the new
// index no longer wants deleted, and the application handed to its installer.
//
// Every address must be https, or http on this computer only: anything else is refused before
// any traffic with a text that names it. Keys from the index that are not plain relative paths
// are never fetched. The new index is put in place only when every entry of the pass was
// fetched and moved, so a pass that fetched less compares against the old index next time.
//
// Threads: the owner (the loader window, GUI thread) constructs it, calls setServer, starts
// `run` through orv::base::system::CThread, and calls setServer, resume and cancel while it
// runs; it joins the thread before destroying the object. The CFileDownload callbacks
// (onDownloadProgress, onDownloadFinished) run on the GUI thread, where the HTTP client lives;
// the GUI thread's event loop must keep running while the thread works.

#include "base/exceptions.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "base/system/thread.h"
#include "services/file_download.h"
#include "services/update_installer.h"
#include "services/update_list_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::cc {

class CNetworkClient;
class IUpdateProgressNotifier;

// A cancel requested by the owner; always an empty message.
class ECancelUpdate : public orv::base::EException
{
public:
    ECancelUpdate();
};

// The service is in maintenance; the message is the status page's.
class EServerMaintenance : public orv::base::EException
{
public:
    using orv::base::EException::EException;
};

struct CUpdaterOptions
{
    // Absolute folders ending with "/": the content folder ("Content" files and the local
    // index), the application folder ("App" files; empty when the application cannot be
    // updated from here) and the cache folder ("update.filelist").
    orv::base::CStringUtf8 contentFolder;
    orv::base::CStringUtf8 applicationFolder;
    orv::base::CStringUtf8 cacheFolder;
    // The service status address: "%1" the lobby host ("Connection/LobbyAddress" of the
    // content folder's "Client.ini", else defaultLobbyHost), "%2" the time in seconds; "%"
    // before any other character gives that character. Empty: no status page is read.
    orv::base::CStringUtf8 statusAddressFormat;
    orv::base::CStringUtf8 defaultLobbyHost;
    orv::base::CStringUtf8 productName = orv::base::CStringUtf8("Velmarquist");
    // File downloads listed at a time (the configuration's maxLoaderParallelDownloads).
    int maxParallelDownloads = 1;
    // How often the thread looks at running downloads and at the pause flag.
    std::chrono::milliseconds pollInterval{100};
    // The wait before a failed server check is reported.
    std::chrono::milliseconds checkFailureDelay{500};
    // The string bundle's text of a key; null gives the key itself.
    std::function<orv::base::CStringUtf8(const char* key)> text;
    // Opens a page in the system browser (the status page's "redirect-url"); null: nothing.
    std::function<void(const orv::base::CStringUtf8& url)> openUrl;
    // Seconds since 1970 for the addresses that must not be cached; null: the system clock.
    std::function<std::int64_t()> clock;
};

class CUpdater
{};

class CLoadThread : public CUpdater, public orv::base::system::IRunnable, public IDownloadNotifier
{
public:
    // `client` is the application's HTTP client (GUI thread); `notifier` may be null, and the
    // thread then ends after its first outcome.
    CLoadThread(CNetworkClient* client, IUpdateProgressNotifier* notifier,
                const CUpdaterOptions& options);
    ~CLoadThread() override;

    // --- GUI thread (the owner) ----------------------------------------------------------
    // "/" is appended to the update address when it lacks one; an empty check address means
    // no server check.
    void setServer(const orv::base::CStringUtf8& updateUrl, const orv::base::CStringUtf8& checkUrl);
    void resume() { m_paused.store(false); }
    // Ends the thread at its next check. On the GUI thread running downloads are aborted at
    // once; from another thread (a notifier call, say) the updater thread aborts them.
    void cancel();
    bool isRunning() const noexcept { return m_running.load(); }
    bool isPaused() const noexcept { return m_paused.load(); }
    // True when the pass handed the application to its installer: the client is to end.
    bool restartNeeded() const noexcept { return m_restartNeeded.load(); }
    int stage() const noexcept { return m_stage.load(); }
    // The number of waits of the poll interval so far (the passes' own waiting bound).
    std::size_t pollRounds() const noexcept { return m_pollRounds.load(); }
    // Before start: the operator key, launcher and sleeper of the installing side.
    CUpdateInstaller& installer() { return m_installer; }

    // --- The updater thread ---------------------------------------------------------------
    void run() override;

    // --- GUI thread: CFileDownload callbacks ---------------------------------------------
    void onDownloadProgress(CFileDownload* download, const orv::base::CStringUtf8& targetPath,
                            int done, int total) override;
    void onDownloadFinished(CFileDownload* download, const orv::base::CStringUtf8& result) override;

    // The name shown for a file path: the text before the first ".tmp", without the content
    // or application folder in front.
    orv::base::CStringUtf8 displayName(const orv::base::CStringUtf8& path) const;

    // Steps of a pass, public for tests; updater thread.
    void checkMajorVersion(const orv::base::CStringUtf8& section, const IniSections& localVersions,
                           const IniSections& newVersions) const;
    void computeDownloadList(const IniSections& localFiles, const IniSections& newFiles,
                             IniSections& downloadList) const;
    void deleteTemporaryFiles(const IniSections& downloadList) const;

private:
    struct DownloadJob;

    // One pass, stages 1 to 5; the outcome is what it raises, or done.
    void runPass(IniSections& downloadList, IniSections& newIndex);
    void checkServiceStatus();
    void checkServer();
    void loadIndex(IniSections& downloadList, IniSections& newIndex);
    void downloadFiles(IniSections& downloadList);
    // Starts the listed downloads and polls them; returns when one or more finished and jobs
    // are left, or when none is listed any more.
    void waitForDownloads(std::size_t jobsTaken, std::size_t jobCount, bool listFull);
    void throwIfCancelled() const;
    // The server's index fetched by a pass that is not to put it in place.
    void deleteDownloadedIndex() const;
    void reportProgress(int stage, int step);

    // Lists a new download (not started).
    CFileDownload* addDownload(const orv::base::CStringUtf8& url,
                               const orv::base::CStringUtf8& targetPath);
    // Starts a listed download and polls until it ends; a cancel aborts it at once.
    void waitFor(CFileDownload* download);
    // Unlists and deletes (which aborts an unfinished request).
    void removeDownload(CFileDownload* download);
    void removeAllDownloads();
    // Raises ELogicError when `url` may not be fetched (https, or http on this computer).
    void requireAllowedAddress(const orv::base::CStringUtf8& url, const char* what) const;
    orv::base::CStringUtf8 text(const char* key) const;
    std::int64_t now() const;
    void sleep(std::chrono::milliseconds duration) const;
    // The error text with the first occurrence of `address` cut out.
    static orv::base::CStringUtf8 withoutAddress(const orv::base::CStringUtf8& error,
                                                 const orv::base::CStringUtf8& address);

    CNetworkClient* m_client;
    std::vector<CFileDownload*> m_downloads; // guarded by m_mutex
    mutable orv::base::system::CMutex m_mutex;
    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_running{false};
    // The server of setServer (guarded by m_mutex); each pass takes its own copy.
    orv::base::CStringUtf8 m_serverUpdateUrl;
    orv::base::CStringUtf8 m_serverCheckUrl;
    // The updater thread's copy for the pass in progress.
    orv::base::CStringUtf8 m_updateUrl;
    orv::base::CStringUtf8 m_checkUrl;
    orv::base::CStringUtf8 m_statusBody;
    IUpdateProgressNotifier* m_notifier;
    std::atomic<int> m_stage{0};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_restartNeeded{false};
    // False when a pass fetched less than its download list (the application archive alone).
    bool m_fetchedEverything = true;
    mutable std::atomic<std::size_t> m_pollRounds{0};
    CUpdaterOptions m_options;
    CUpdateInstaller m_installer;
};

} // namespace Poker::cc
