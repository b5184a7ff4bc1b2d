// Storing a drawing of 1,000,000 line elements (about 60 MB) against the
// plainest store of the same bytes the machine can do, in the same process
// with the rounds alternating, so that a shared machine's noise falls on both:
// - StoreAgainstPlainWrite: the STORE command with verification against
//   write + crc32 + fsync + read-back + crc32 + rename;
// - FirstStoreAgainstLater: the first store of a freshly built drawing
//   against the store that follows it.
// The counters are the medians of the rounds (ms) and their ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/store/element_records.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "million_lines.h"

namespace {

constexpr int kDrgRatioRounds = 7;
constexpr std::size_t kChunk = 1 << 20;

namespace fs = std::filesystem;

struct DrgRatioFolder : bench::DrawingFolder {
    DrgRatioFolder() : DrawingFolder("drg_ratio_bench") {}
};

std::unique_ptr<tCadEngine> MillionLineEngine() {
    auto engine = std::make_unique<tCadEngine>();
    bench::BuildMillionLines(*engine);
    return engine;
}

template <class F>
double Milliseconds(F&& f) {
    return 1e3 * Seconds(f);
}

// The plain store: the bytes written in large calls with zlib's crc32 of
// them, synced, read back with zlib's crc32 and renamed over the target.
bool PlainStore(const std::vector<std::uint8_t>& bytes, const fs::path& target) {
    const std::string temporary = target.string() + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    uLong written = crc32(0L, Z_NULL, 0);
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - at);
        written = crc32(written, bytes.data() + at, static_cast<uInt>(n));
        if (::write(fd, bytes.data() + at, n) != static_cast<ssize_t>(n))
            return ::close(fd), false;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        return false;
    fd = ::open(temporary.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    std::vector<std::uint8_t> buffer(kChunk);
    uLong read = crc32(0L, Z_NULL, 0);
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        read = crc32(read, buffer.data(), static_cast<uInt>(n));
    ::close(fd);
    return read == written && ::rename(temporary.c_str(), target.c_str()) == 0;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_StoreAgainstPlainWrite(benchmark::State& state) {
    DrgRatioFolder folder;
    auto engine = MillionLineEngine();
    const fs::path drawing = folder.path / "million.drg", plain = folder.path / "plain.drg";
    cadStoreDrawing(*engine, drawing.string(), 0, 0, 0);
    const std::vector<std::uint8_t> bytes = ReadFile(drawing);
    PlainStore(bytes, plain);
    for (auto _ : state) {
        std::vector<double> stores, plains;
        bool good = true;
        for (int round = 0; round < kDrgRatioRounds; ++round) {
            auto store = [&] {
                stores.push_back(
                    Milliseconds([&] { good &= cadStoreDrawing(*engine, drawing.string(), 0, 0, 0) == 0; }));
            };
            auto write = [&] { plains.push_back(Milliseconds([&] { good &= PlainStore(bytes, plain); })); };
            if (round % 2) {
                store();
                write();
            } else {
                write();
                store();
            }
        }
        if (!good)
            state.SkipWithError("a store failed");
        state.counters["store_ms"] = Median(stores);
        state.counters["plain_ms"] = Median(plains);
        state.counters["ratio"] = Median(stores) / Median(plains);
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["rounds"] = kDrgRatioRounds;
}
BENCHMARK(BM_StoreAgainstPlainWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstStoreAgainstLater(benchmark::State& state) {
    DrgRatioFolder folder;
    const fs::path drawing = folder.path / "million.drg";
    std::ofstream(drawing) << "an older drawing";  // every store replaces a file
    for (auto _ : state) {
        std::vector<double> firsts, laters;
        bool good = true;
        for (int round = 0; round < kDrgRatioRounds; ++round) {
            auto engine = MillionLineEngine();
            firsts.push_back(
                Milliseconds([&] { good &= cadStoreDrawing(*engine, drawing.string(), 0, 0, 0) == 0; }));
            laters.push_back(
                Milliseconds([&] { good &= cadStoreDrawing(*engine, drawing.string(), 0, 0, 0) == 0; }));
            engine.reset();
        }
        if (!good)
            state.SkipWithError("a store failed");
        state.counters["first_ms"] = Median(firsts);
        state.counters["later_ms"] = Median(laters);
        state.counters["ratio"] = Median(firsts) / Median(laters);
    }
    state.counters["rounds"] = kDrgRatioRounds;
}
BENCHMARK(BM_FirstStoreAgainstLater)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
