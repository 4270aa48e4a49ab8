// Unpacking a downloaded content archive through the updater's policy: about 50 MB in 2,000
// files spread over 20 folders of the archive's own folder, every entry checked before the
// first is written, each written under its ".unpacking" name and renamed into place. The
// archive is written once with libzip; each iteration links it back into the content folder
// (unpacking deletes it) and unpacks it over the files of the iteration before.
#include "services/update_installer.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

using orv::base::CStringUtf8;

constexpr int kUnpackBenchFiles = 2000;
constexpr std::size_t kUnpackBenchFileSize = 25 << 10;

class ContentUnpackBenchFixture
{
public:
    ContentUnpackBenchFixture()
    {
        if (!m_folder.isValid() || !QDir(m_folder.path()).mkpath(QStringLiteral("content")))
            std::abort();
        // Text-like bytes from a 64-letter alphabet: they pack to about three quarters.
        std::vector<char> data(kUnpackBenchFileSize * 4);
        std::uint32_t state = 54321;
        for (char& c : data) {
            state = state * 1103515245u + 12345u;
            c = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \n"[(state >> 16) %
                                                                                    64];
        }
        int error = 0;
        zip_t* archive = zip_open(sourcePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (archive == nullptr)
            std::abort();
        for (int i = 0; i < kUnpackBenchFiles; ++i) {
            const char* bytes = data.data() + (i % 3) * kUnpackBenchFileSize;
            zip_source_t* source = zip_source_buffer(archive, bytes, kUnpackBenchFileSize, 0);
            const std::string name =
                "skins/skin" + std::to_string(i % 20) + "/file" + std::to_string(i) + ".bin";
            if (source == nullptr || zip_file_add(archive, name.c_str(), source, 0) < 0)
                std::abort();
        }
        if (zip_close(archive) != 0)
            std::abort();
    }

    std::string sourcePath() const { return m_folder.path().toStdString() + "/source.zip"; }
    std::string contentFolder() const { return m_folder.path().toStdString() + "/content/"; }
    std::string cacheFolder() const { return m_folder.path().toStdString() + "/"; }

private:
    QTemporaryDir m_folder;
};

void BM_ContentArchiveUnpackPolicy(benchmark::State& state)
{
    const ContentUnpackBenchFixture fixture;
    Poker::cc::CUpdateInstaller installer(CStringUtf8(fixture.contentFolder().c_str()),
                                          CStringUtf8(),
                                          CStringUtf8(fixture.cacheFolder().c_str()));
    const std::string archive = fixture.contentFolder() + "skins.zip";
    const CStringUtf8 archivePath(archive.c_str());
    std::vector<CStringUtf8> written;
    for (auto _ : state) {
        state.PauseTiming();
        if (::link(fixture.sourcePath().c_str(), archive.c_str()) != 0)
            std::abort();
        state.ResumeTiming();
        if (!installer.unpackArchive(archivePath, CStringUtf8(), written) ||
            written.size() != static_cast<std::size_t>(kUnpackBenchFiles)) {
            state.SkipWithError(installer.lastUnpackError().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kUnpackBenchFiles *
                            static_cast<std::int64_t>(kUnpackBenchFileSize));
}
BENCHMARK(BM_ContentArchiveUnpackPolicy)->Unit(benchmark::kMillisecond);

} // namespace
