// Unpacking a downloaded content archive: about 50 MB in 2,000 files spread over 20 folders,
// the way an update unpacks skins. The archive is written once with libzip; each iteration
// opens it and extracts every entry.
#include "services/archive.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

using orv::base::CStringUtf8;

constexpr int kArchiveBenchFiles = 2000;
constexpr std::size_t kArchiveBenchFileSize = 25 << 10;

// A temporary folder with the archive in it; removed with everything unpacked when dropped.
class ArchiveBenchFixture
{
public:
    ArchiveBenchFixture()
    {
        char pattern[] = "/tmp/vq_archive_bench_XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            std::abort();
        m_folder = pattern;
        // Text-like bytes from a 64-letter alphabet: they pack to about three quarters.
        m_data.resize(kArchiveBenchFileSize * 4);
        std::uint32_t state = 12345;
        for (char& c : m_data) {
            state = state * 1103515245u + 12345u;
            c = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \n"[(state >> 16) %
                                                                                    64];
        }
        int error = 0;
        zip_t* archive = zip_open(archivePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (archive == nullptr)
            std::abort();
        for (int i = 0; i < kArchiveBenchFiles; ++i) {
            const char* bytes = m_data.data() + (i % 3) * kArchiveBenchFileSize;
            zip_source_t* source = zip_source_buffer(archive, bytes, kArchiveBenchFileSize, 0);
            const std::string name =
                "skin" + std::to_string(i % 20) + "/file" + std::to_string(i) + ".bin";
            if (source == nullptr || zip_file_add(archive, name.c_str(), source, 0) < 0)
                std::abort();
        }
        if (zip_close(archive) != 0)
            std::abort();
    }
    ~ArchiveBenchFixture()
    {
        const std::string command = "rm -rf '" + m_folder + "'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", m_folder.c_str());
    }

    std::string archivePath() const { return m_folder + "/content.zip"; }
    std::string unpackFolder() const { return m_folder + "/unpacked/"; }

private:
    std::string m_folder;
    std::vector<char> m_data;
};

void BM_ArchiveExtractAll(benchmark::State& state)
{
    const ArchiveBenchFixture fixture;
    const CStringUtf8 path(fixture.archivePath().c_str());
    const std::string folder = fixture.unpackFolder();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        Poker::cc::CArchive archive(Poker::cc::CArchive::kModeRead, path);
        for (std::size_t i = 0; i < archive.count(); ++i) {
            const Poker::cc::CArchiveEntryInfo info = archive.entryInfo(i);
            archive.extract(i, CStringUtf8((folder + info.name.c_str()).c_str()));
            bytes += static_cast<std::int64_t>(info.size);
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ArchiveExtractAll)->Unit(benchmark::kMillisecond);

} // namespace
