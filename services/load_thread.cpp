#include "services/load_thread.h"

#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "base/system/main_thread_call.h"
#include "services/content_cleanup.h"
#include "services/network_client.h"
#include "services/settings.h"
#include "services/update_progress_notifier.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <ctime>
#include <thread>

namespace Poker::cc {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

orv::base::logging::CLogger& loadThreadLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("CC.Updater"));
    return logger;
}

// The status page's and the check address's replies: blanks, tabs, line feeds, vertical tabs
// and carriage returns around them do not count.
std::string loadThreadTrimmedLower(const CStringUtf8& text)
{
    std::string value = text.toLower().toStdString();
    const char* const blanks = " \t\n\v\r";
    const std::size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = value.find_last_not_of(blanks);
    return value.substr(first, last - first + 1);
}

bool loadThreadIsJsonObjectText(const std::string& text)
{
    return !text.empty() && text.front() == '{' && text.back() == '}';
}

bool loadThreadIsGoodCheckReply(const CStringUtf8& reply)
{
    const std::string text = loadThreadTrimmedLower(reply);
    return text == "ok" || text == "ok:0:success" ||
           (loadThreadIsJsonObjectText(text) && text.find("\"code\":0") != std::string::npos);
}

// "%1" and "%2" replaced; "%" before any other character gives that character; a trailing
// "%" is dropped.
CStringUtf8 loadThreadFormat(const CStringUtf8& format, const CStringUtf8& first,
                             const CStringUtf8& second)
{
    const std::string source = format.toStdString();
    std::string result;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '%') {
            result += source[i];
            continue;
        }
        if (++i == source.size()) {
            break;
        }
        if (source[i] == '1') {
            result += first.toStdString();
        } else if (source[i] == '2') {
            result += second.toStdString();
        } else {
            result += source[i];
        }
    }
    return CStringUtf8(result.c_str(), result.size());
}

} // namespace

ECancelUpdate::ECancelUpdate() : orv::base::EException("") {}

CLoadThread::CLoadThread(CNetworkClient* client, IUpdateProgressNotifier* notifier,
                         const CUpdaterOptions& options)
    : m_client(client), m_notifier(notifier), m_options(options),
      m_installer(options.contentFolder, options.applicationFolder, options.cacheFolder)
{
    m_options.maxParallelDownloads = std::max(1, m_options.maxParallelDownloads);
}

CLoadThread::~CLoadThread()
{
    removeAllDownloads();
}

void CLoadThread::setServer(const CStringUtf8& updateUrl, const CStringUtf8& checkUrl)
{
    CMutexLocker lock(m_mutex);
    m_serverUpdateUrl = updateUrl;
    if (!m_serverUpdateUrl.endsWith("/")) {
        m_serverUpdateUrl += "/";
    }
    m_serverCheckUrl = checkUrl;
}

void CLoadThread::cancel()
{
    m_cancelRequested.store(true);
    CMutexLocker lock(m_mutex);
    for (CFileDownload* download : m_downloads) {
        download->markCancelled();
        // A stalled transfer reports no progress: on the GUI thread it is aborted now, not at
        // its next report (the abort runs here, while the lock keeps the download listed).
        // Any other caller leaves it to the updater thread, which aborts what runs once it
        // sees the request; waiting for the GUI thread under the lock could deadlock.
        if (orv::base::system::isMainThread()) {
            download->cancelIfRunning();
        }
    }
}

void CLoadThread::run()
{
    m_running.store(true);
    m_paused.store(false);
    for (;;) {
        IniSections downloadList;
        IniSections newIndex;
        int outcome = stageDone;
        bool retryable = false;
        CStringUtf8 message;
        try {
            throwIfCancelled();
            if (m_paused.load()) {
                sleep(m_options.pollInterval);
                continue;
            }
            runPass(downloadList, newIndex);
        } catch (const ECancelUpdate&) {
            if (m_stage.load() < stageApply) {
                deleteTemporaryFiles(downloadList);
                deleteDownloadedIndex();
            }
            outcome = stageCancelled;
        } catch (const EServerMaintenance& e) {
            message = e.message();
            outcome = stageMaintenance;
        } catch (const orv::base::EIncorrectVersionError& e) {
            message = e.message();
            outcome = stageCancelled;
        } catch (const std::exception& e) {
            // Once moves have begun, the ".tmp" files left are pending moves, not garbage.
            if (m_stage.load() < stageApply) {
                deleteTemporaryFiles(downloadList);
                deleteDownloadedIndex();
            }
            message = CStringUtf8(e.what());
            outcome = stageFailed;
            retryable = true;
            ORV_LOG(loadThreadLogger(), orv::base::logging::WARN,
                    CStringUtf8("Update pass failed: ") + message);
        }
        const int stage = m_stage.load();
        if (m_notifier) {
            m_notifier->progress(stage, CStringUtf8(), 0, 0, kUpdateStepCount, kUpdateStepCount);
        }
        if (!m_notifier || m_paused.load()) {
            break;
        }
        if (retryable && stage == stageServerCheck) {
            m_paused.store(true);
            sleep(m_options.checkFailureDelay);
            m_notifier->finished(stageFailed, message);
        } else if (retryable) {
            m_notifier->finished(stageFailed, message);
            m_paused.store(true);
            m_notifier->askNextServer();
        } else {
            m_notifier->finished(outcome, message);
            break;
        }
    }
    m_running.store(false);
}

void CLoadThread::runPass(IniSections& downloadList, IniSections& newIndex)
{
    {
        CMutexLocker lock(m_mutex);
        m_updateUrl = m_serverUpdateUrl;
        m_checkUrl = m_serverCheckUrl;
    }
    m_fetchedEverything = true;
    checkServiceStatus();
    checkServer();
    loadIndex(downloadList, newIndex);
    downloadFiles(downloadList);

    IniSections pendingVersions;
    readListFile(m_installer.updateListPath(), downloadList, pendingVersions);

    m_stage.store(stageApply);
    reportProgress(stageApply, 8);
    // The new index goes in place only when the pass fetched every entry it lists as changed:
    // otherwise the next pass would take the entries not fetched for current.
    m_installer.applyPendingMoves(downloadList, m_fetchedEverything);
    if (!m_fetchedEverything) {
        deleteDownloadedIndex();
    }
    deleteUnwantedContentFiles(m_options.contentFolder, newIndex, downloadList);
    const bool pending = std::any_of(downloadList.begin(), downloadList.end(),
                                     [](const auto& section) { return !section.second.empty(); });
    if (pending) {
        m_restartNeeded.store(m_installer.installApplicationUpdate(downloadList));
    }
}

void CLoadThread::deleteDownloadedIndex() const
{
    CUpdateInstaller::deleteFile(m_options.contentFolder + kIndexFileName + kDownloadSuffix);
}

void CLoadThread::checkServiceStatus()
{
    if (m_options.statusAddressFormat.isEmpty()) {
        return;
    }
    CStringUtf8 lobbyHost = m_options.defaultLobbyHost;
    {
        const CSettings clientIni(m_options.contentFolder + "Client.ini");
        lobbyHost = clientIni.getString(CStringUtf8("Connection/LobbyAddress"), lobbyHost);
    }
    const CStringUtf8 address =
        loadThreadFormat(m_options.statusAddressFormat, lobbyHost, CStringUtf8::fromInt64(now()));

    throwIfCancelled();
    m_stage.store(stageStatusPage);
    reportProgress(stageStatusPage, 0);
    m_statusBody = CStringUtf8();
    requireAllowedAddress(address, "status");

    CFileDownload* download = addDownload(address, CStringUtf8());
    struct Remover
    {
        CLoadThread& thread;
        CFileDownload* download;
        ~Remover() { thread.removeDownload(download); }
    } remover{*this, download};
    waitFor(download);
    if (download->hasError() || m_statusBody.isEmpty()) {
        return;
    }
    ORV_LOG(loadThreadLogger(), orv::base::logging::DEBUG, m_statusBody);
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(m_statusBody.c_str(), static_cast<int>(m_statusBody.length())));
    if (!document.isObject() || !document.object().contains(QStringLiteral("status"))) {
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue statusValue = object.value(QStringLiteral("status"));
    int status = 0;
    if (statusValue.isString()) {
        bool ok = false;
        status = statusValue.toString().toInt(&ok, 10);
        if (!ok) {
            return;
        }
    } else {
        status = statusValue.toInt(0);
    }
    if (status == 0) {
        return;
    }
    const QString message = object.value(QStringLiteral("message")).toVariant().toString();
    const QString redirect = object.value(QStringLiteral("redirect-url")).toVariant().toString();
    if (status == 2 && !redirect.isEmpty() && m_options.openUrl) {
        // Only a web page is opened for the server: no other scheme reaches the desktop.
        const QString scheme = QUrl(redirect).scheme().toLower();
        if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) {
            m_options.openUrl(orv::base::fromQString(redirect));
        }
    }
    throw EServerMaintenance(orv::base::fromQString(message));
}

void CLoadThread::checkServer()
{
    if (m_checkUrl.isEmpty()) {
        return;
    }
    throwIfCancelled();
    m_stage.store(stageServerCheck);
    reportProgress(stageServerCheck, 1);
    requireAllowedAddress(m_checkUrl, "check");

    CFileDownload* download = addDownload(m_checkUrl, CStringUtf8());
    CStringUtf8 error;
    {
        struct Remover
        {
            CLoadThread& thread;
            CFileDownload* download;
            ~Remover() { thread.removeDownload(download); }
        } remover{*this, download};
        waitFor(download);
        error = download->error();
    }
    if (!error.isEmpty()) {
        throw orv::base::ELogicError(withoutAddress(error, m_checkUrl));
    }
    if (m_notifier) {
        m_notifier->finished(stageServerCheck, CStringUtf8());
    }
}

void CLoadThread::onDownloadProgress(CFileDownload* download, const CStringUtf8& targetPath,
                                     int done, int total)
{
    if (m_stage.load() != stageDownload || !m_notifier) {
        return;
    }
    std::size_t position = 0;
    std::size_t count = 0;
    {
        CMutexLocker lock(m_mutex);
        const auto found = std::find(m_downloads.begin(), m_downloads.end(), download);
        if (found == m_downloads.end()) {
            return;
        }
        position = static_cast<std::size_t>(found - m_downloads.begin());
        count = m_downloads.size();
    }
    m_notifier->progress(stageDownload, displayName(targetPath), position, count, done, total);
}

void CLoadThread::onDownloadFinished(CFileDownload* download, const CStringUtf8& result)
{
    const int stage = m_stage.load();
    if (stage == stageStatusPage) {
        m_statusBody = result;
        if (!loadThreadIsJsonObjectText(loadThreadTrimmedLower(result))) {
            download->setError(CStringUtf8(CNetworkClient::kOperationFailedText));
        }
    } else if (stage == stageServerCheck) {
        if (download->hasError() || !loadThreadIsGoodCheckReply(result)) {
            download->setError(CStringUtf8(CNetworkClient::kOperationFailedText));
        }
    }
}

CFileDownload* CLoadThread::addDownload(const CStringUtf8& url, const CStringUtf8& targetPath)
{
    auto* download = new CFileDownload(m_client, url, targetPath, this);
    CMutexLocker lock(m_mutex);
    m_downloads.push_back(download);
    return download;
}

void CLoadThread::waitFor(CFileDownload* download)
{
    download->start(false);
    while (!download->isFinished()) {
        sleep(m_options.pollInterval);
        if (m_cancelRequested.load()) {
            download->cancelIfRunning();
        }
    }
    throwIfCancelled();
}

void CLoadThread::removeDownload(CFileDownload* download)
{
    {
        CMutexLocker lock(m_mutex);
        m_downloads.erase(std::remove(m_downloads.begin(), m_downloads.end(), download),
                          m_downloads.end());
    }
    delete download;
}

void CLoadThread::removeAllDownloads()
{
    std::vector<CFileDownload*> listed;
    {
        CMutexLocker lock(m_mutex);
        listed.swap(m_downloads);
    }
    for (CFileDownload* download : listed) {
        delete download;
    }
}

void CLoadThread::requireAllowedAddress(const CStringUtf8& url, const char* what) const
{
    const QUrl parsed(orv::base::toQString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    bool allowed = parsed.isValid() && !parsed.host().isEmpty() && scheme == QLatin1String("https");
    if (!allowed && parsed.isValid() && scheme == QLatin1String("http")) {
        const QString host = parsed.host();
        const QHostAddress address(host);
        allowed = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                  (!address.isNull() && address.isLoopback());
    }
    if (!allowed) {
        throw orv::base::ELogicError(CStringUtf8("Refused ") + what +
                                     " address: https is required for another computer: " + url);
    }
}

void CLoadThread::throwIfCancelled() const
{
    if (m_cancelRequested.load()) {
        throw ECancelUpdate();
    }
}

void CLoadThread::reportProgress(int stage, int step)
{
    if (m_notifier) {
        m_notifier->progress(stage, CStringUtf8(), 0, 0, step, kUpdateStepCount);
    }
}

CStringUtf8 CLoadThread::text(const char* key) const
{
    return m_options.text ? m_options.text(key) : CStringUtf8(key);
}

std::int64_t CLoadThread::now() const
{
    return m_options.clock ? m_options.clock() : static_cast<std::int64_t>(std::time(nullptr));
}

void CLoadThread::sleep(std::chrono::milliseconds duration) const
{
    ++m_pollRounds;
    std::this_thread::sleep_for(duration);
}

CStringUtf8 CLoadThread::withoutAddress(const CStringUtf8& error, const CStringUtf8& address)
{
    const std::string text = error.toStdString();
    const std::string cut = address.toStdString();
    const std::size_t at = cut.empty() ? std::string::npos : text.find(cut);
    if (at == std::string::npos) {
        return error;
    }
    const std::string result = text.substr(0, at) + text.substr(at + cut.size());
    return CStringUtf8(result.c_str(), result.size());
}

} // namespace Poker::cc
