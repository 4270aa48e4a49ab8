// Reading a text file of a few MiB as lines, the way configuration, string bundles and
// update lists are read.
#include "base/file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::system::CFile;

// Writes a file of `bytes` bytes of mixed ASCII and multi-byte lines; removed when dropped.
class FileBenchFixture
{
public:
    explicit FileBenchFixture(std::size_t bytes)
    {
        char pattern[] = "/tmp/vq_file_bench_XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            std::abort();
        ::close(fd);
        m_path = pattern;
        std::string content;
        const char* pieces[] = {"key=value ", "\xC3\xA9t\xC3\xA9 ", "\xE2\x82\xAC 10 ",
                                "\xF0\x9F\x98\x80 "};
        for (int line = 0; content.size() < bytes; ++line) {
            for (int j = 0; j < 3 + line % 9; ++j)
                content += pieces[(line + j) % 4];
            content += (line % 3 == 0) ? "\r\n" : "\n";
        }
        std::FILE* out = std::fopen(m_path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
        m_size = content.size();
    }
    ~FileBenchFixture() { std::remove(m_path.c_str()); }

    const std::string& path() const { return m_path; }
    std::size_t size() const { return m_size; }

private:
    std::string m_path;
    std::size_t m_size = 0;
};

void BM_FileReadLines(benchmark::State& state)
{
    const FileBenchFixture file(static_cast<std::size_t>(state.range(0)) << 20);
    std::vector<CStringUtf8> lines;
    for (auto _ : state) {
        CFile f(CStringUtf8(file.path().c_str()), CFile::kRead);
        benchmark::DoNotOptimize(f.readLines(lines));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file.size()));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_FileReadLines)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FileReadLineByLine(benchmark::State& state)
{
    const FileBenchFixture file(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        CFile f(CStringUtf8(file.path().c_str()), CFile::kRead);
        std::size_t count = 0;
        while (!f.isEof()) {
            benchmark::DoNotOptimize(f.readLine());
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_FileReadLineByLine)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
