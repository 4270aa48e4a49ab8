// The steps of an update pass that decide what to fetch and fetch it.
#include "base/logging/logger.h"
#include "base/qt_text.h"
#include "services/content_cleanup.h"
#include "services/load_thread.h"
#include "services/update_paths.h"
#include "services/update_progress_notifier.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace Poker::cc {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

orv::base::logging::CLogger& loadFilesLogger()
{
    static orv::base::logging::CLogger logger(CStringUtf8("CC.Updater"));
    return logger;
}

CStringUtf8 loadFilesText(const QByteArray& bytes)
{
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Keys and version texts come from the server: each goes into the address percent-encoded,
// so that no text can add a query parameter or change the path.
CStringUtf8 loadFilesEncodedPath(const CStringUtf8& key)
{
    return loadFilesText(
        QUrl::toPercentEncoding(orv::base::toQString(key.replaced('\\', '/')), "/"));
}

CStringUtf8 loadFilesEncodedValue(const CStringUtf8& value)
{
    return loadFilesText(QUrl::toPercentEncoding(orv::base::toQString(value)));
}

const CStringUtf8* loadFilesMajor(const IniSection& section)
{
    for (const char* name : {"Major", "major"}) {
        const auto found = section.find(CStringUtf8(name));
        if (found != section.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

bool loadFilesExists(const CStringUtf8& path)
{
    return QFileInfo::exists(orv::base::toQString(path));
}

} // namespace

struct CLoadThread::DownloadJob
{
    CStringUtf8 target;
    CStringUtf8 url;
};

void CLoadThread::loadIndex(IniSections& downloadList, IniSections& newIndex)
{
    throwIfCancelled();
    m_stage.store(stageIndex);
    reportProgress(stageIndex, 2);

    const CStringUtf8 localIndex = m_options.contentFolder + kIndexFileName;
    IniSections localFiles;
    IniSections localVersions;
    readListFile(localIndex, localFiles, localVersions);
    reportProgress(stageIndex, 3);
    throwIfCancelled();

    const CStringUtf8 indexUrl =
        m_updateUrl + "content/" + kIndexFileName + "?version=" + CStringUtf8::fromInt64(now());
    requireAllowedAddress(indexUrl, "update");
    QDir().mkpath(orv::base::toQString(m_options.contentFolder));
    const CStringUtf8 downloadedIndex = localIndex + kDownloadSuffix;
    CStringUtf8 error;
    {
        CFileDownload* download = addDownload(indexUrl, downloadedIndex);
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
        throw orv::base::ELogicError(withoutAddress(error, m_updateUrl));
    }

    reportProgress(stageIndex, 4);
    newIndex.clear();
    IniSections newVersions;
    readListFile(downloadedIndex, newIndex, newVersions);
    const auto content = newIndex.find(CStringUtf8(kContentSection));
    if (content == newIndex.end() || content->second.empty()) {
        throw orv::base::ELogicError(text("common-string.incorrect-update-server-response"));
    }

    reportProgress(stageIndex, 5);
    throwIfCancelled();
    checkMajorVersion(CStringUtf8(kVersionSection), localVersions, newVersions);
    throwIfCancelled();
    checkMajorVersion(CStringUtf8(kVersionMacSection), localVersions, newVersions);
    throwIfCancelled();
    computeDownloadList(localFiles, newIndex, downloadList);
    throwIfCancelled();
    reportProgress(stageIndex, 6);
}

void CLoadThread::checkMajorVersion(const CStringUtf8& section, const IniSections& localVersions,
                                    const IniSections& newVersions) const
{
    const auto fresh = newVersions.find(section);
    if (fresh == newVersions.end()) {
        return;
    }
    const CStringUtf8* newMajor = loadFilesMajor(fresh->second);
    if (!newMajor) {
        return;
    }
    const auto local = localVersions.find(section);
    const CStringUtf8* localMajor =
        local == localVersions.end() ? nullptr : loadFilesMajor(local->second);
    if (localMajor && *localMajor == *newMajor) {
        return;
    }
    throw orv::base::EIncorrectVersionError(
        text("common-string.ask-install-new-version").arg(m_options.productName));
}

void CLoadThread::computeDownloadList(const IniSections& localFiles, const IniSections& newFiles,
                                      IniSections& downloadList) const
{
    for (const auto& [sectionName, entries] : newFiles) {
        IniSection& wanted = downloadList[sectionName];
        const CStringUtf8 folder = m_installer.sectionFolder(sectionName);
        const auto local = localFiles.find(sectionName);
        for (const auto& [key, value] : entries) {
            if (!isSafeListKey(key) || folder.isEmpty()) {
                ORV_LOG(loadFilesLogger(), orv::base::logging::WARN, "Update entry refused: [",
                        sectionName, "] ", key);
                continue;
            }
            if (local != localFiles.end()) {
                const auto same = local->second.find(key);
                if (same != local->second.end() && same->second == value) {
                    const bool archive = key.toLower().endsWith(".zip");
                    const CStringUtf8 present = archive ? key.mid(0, key.length() - 4) : key;
                    if (loadFilesExists(folder + present)) {
                        continue;
                    }
                }
            }
            wanted[key] = value;
        }
    }
}

void CLoadThread::downloadFiles(IniSections& downloadList)
{
    m_stage.store(stageDownload);
    reportProgress(stageDownload, 7);

    std::vector<DownloadJob> jobs;
    for (const auto& [sectionName, entries] : downloadList) {
        const CStringUtf8 folder = m_installer.sectionFolder(sectionName);
        const CStringUtf8 base = m_updateUrl + CUpdateInstaller::serverSubfolder(sectionName);
        for (const auto& [key, value] : entries) {
            const CStringUtf8 url = base + loadFilesEncodedPath(key);
            const CStringUtf8 version = CStringUtf8("?version=") + loadFilesEncodedValue(value);
            jobs.push_back({folder + key + kDownloadSuffix, url + version});
            if (isApplicationArchiveKey(key)) {
                // The installer verifies the archive against the signature beside it.
                jobs.push_back({folder + key + kSignatureSuffix + kDownloadSuffix,
                                url + kSignatureSuffix + version});
            }
        }
    }
    // When the application itself is updated, nothing else is fetched in this pass (the
    // relaunched client fetches the rest): the list keeps that entry alone.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].target.toLower().endsWith(".app.zip.tmp")) {
            continue;
        }
        std::vector<DownloadJob> application{jobs[i]};
        if (i + 1 < jobs.size() &&
            jobs[i + 1].target == jobs[i].target.mid(0, jobs[i].target.length() - 4) +
                                      kSignatureSuffix + kDownloadSuffix) {
            application.push_back(jobs[i + 1]);
        }
        m_fetchedEverything = application.size() == jobs.size();
        jobs.swap(application);
        for (auto& [sectionName, entries] : downloadList) {
            const CStringUtf8 folder = m_installer.sectionFolder(sectionName);
            for (auto entry = entries.begin(); entry != entries.end();) {
                if (folder + entry->first + kDownloadSuffix == jobs.front().target) {
                    ++entry;
                } else {
                    entry = entries.erase(entry);
                }
            }
        }
        break;
    }

    try {
        const std::size_t jobCount = jobs.size();
        const std::size_t limit = static_cast<std::size_t>(m_options.maxParallelDownloads);
        const CStringUtf8 indexTarget = CStringUtf8(kIndexFileName) + kDownloadSuffix;
        bool countReported = false;
        for (std::size_t taken = 1; taken <= jobCount; ++taken) {
            const DownloadJob& job = jobs[taken - 1];
            throwIfCancelled();
            const QString target = orv::base::toQString(job.target);
            QDir().mkpath(QFileInfo(target).absolutePath());
            const bool alreadyFetched =
                QFileInfo(target).fileName() == orv::base::toQString(indexTarget) &&
                QFileInfo::exists(target);
            if (!alreadyFetched) {
                if (!countReported) {
                    countReported = true;
                    if (m_notifier) {
                        m_notifier->setFileCount(jobCount);
                    }
                }
                addDownload(job.url, job.target);
            }
            std::size_t listed = 0;
            {
                CMutexLocker lock(m_mutex);
                listed = m_downloads.size();
            }
            if (listed >= limit || taken == jobCount) {
                waitForDownloads(taken, jobCount, listed >= limit);
            }
        }
    } catch (...) {
        removeAllDownloads();
        throw;
    }
}

void CLoadThread::waitForDownloads(std::size_t jobsTaken, std::size_t jobCount, bool listFull)
{
    const bool jobsLeft = jobsTaken < jobCount;
    for (;;) {
        std::vector<CFileDownload*> listed;
        {
            CMutexLocker lock(m_mutex);
            listed = m_downloads;
        }
        if (listed.empty()) {
            return;
        }
        for (auto download = listed.rbegin(); download != listed.rend(); ++download) {
            if (!(*download)->isStarted()) {
                (*download)->start(false);
            }
        }
        sleep(m_options.pollInterval);
        throwIfCancelled();
        bool anyFinished = false;
        for (auto download = listed.rbegin(); download != listed.rend(); ++download) {
            CFileDownload* finished = *download;
            if (!finished->isFinished()) {
                continue;
            }
            if (finished->hasError()) {
                throw orv::base::ELogicError(withoutAddress(finished->error(), m_updateUrl));
            }
            const CStringUtf8 name = displayName(finished->targetPath());
            removeDownload(finished);
            anyFinished = true;
            std::size_t stillListed = 0;
            {
                CMutexLocker lock(m_mutex);
                stillListed = m_downloads.size();
            }
            if (m_notifier) {
                m_notifier->fileDone(name, jobsTaken - stillListed, jobCount);
            }
        }
        if (listFull && !anyFinished) {
            continue;
        }
        if (jobsLeft) {
            return;
        }
    }
}

CStringUtf8 CLoadThread::displayName(const CStringUtf8& path) const
{
    const std::string text = path.toStdString();
    std::string name = text.substr(0, text.find(kDownloadSuffix));
    const std::string content = m_options.contentFolder.toStdString();
    const std::string application = m_options.applicationFolder.toStdString();
    if (!content.empty() && name.compare(0, content.size(), content) == 0) {
        name.erase(0, content.size());
    } else if (!application.empty() && name.compare(0, application.size(), application) == 0) {
        name.erase(0, application.size());
    }
    return CStringUtf8(name.c_str(), name.size());
}

void CLoadThread::deleteTemporaryFiles(const IniSections& downloadList) const
{
    for (const auto& [sectionName, entries] : downloadList) {
        const CStringUtf8 folder = m_installer.sectionFolder(sectionName);
        if (folder.isEmpty()) {
            continue;
        }
        for (const auto& entry : entries) {
            if (!isSafeListKey(entry.first)) {
                continue;
            }
            CUpdateInstaller::deleteFile(folder + entry.first + kDownloadSuffix);
            if (isApplicationArchiveKey(entry.first)) {
                CUpdateInstaller::deleteFile(folder + entry.first + kSignatureSuffix +
                                             kDownloadSuffix);
            }
        }
    }
}

} // namespace Poker::cc
