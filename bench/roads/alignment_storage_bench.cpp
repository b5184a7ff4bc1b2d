// A horizontal alignment of 1,638 and 16,384 PIs read from a road's design
// file into the PI array and written back (the file loaded, the section
// walked and each row parsed; the rows formatted, the section replaced and
// the file saved), beside plain sequential stdio of the same bytes: the same
// lines printed to a temporary file made durable and renamed into place,
// and read back line by line with the fields taken by strtod. The rounds
// alternate in the same process. Counters: microseconds a row, ours and the
// reference's, and their ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/ini_list.h"
#include "horizontal/design_rows.h"
#include "shell/design_section.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAlignmentStorageRounds = 7;

std::vector<HorPIRow> Alignment(int count) {
    std::vector<HorPIRow> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        HorPIRow& row = rows[static_cast<std::size_t>(i)];
        std::snprintf(row.name, sizeof row.name, "IP%d", i);
        row.radius = 300 + (i % 7) * 50.125;
        row.trIn = 40 + i % 3;
        row.trOut = 45.5;
        row.y = -30000 + i * 101.250001;
        row.x = 45000 + (i % 2 ? 80.5 : -80.5);
        row.offset = i % 5 == 0 ? -1.5 : 0;
    }
    return rows;
}

std::string Path(const char* name) {
    return (fs::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

// Ours: the design file's writer and the readers' walk.
void OursWrite(INI_LIST& design, const std::vector<HorPIRow>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.push_back(roadPILine(rows[i], static_cast<int>(i)));
    roadWriteDesignSection(design, kAlignmentSection, lines);
    if (!design.Save())
        std::abort();
}

int OursRead(INI_LIST& design, std::vector<HorCurveRec>& entries) {
    return roadReadDesignSection(&design, kAlignmentSection, static_cast<int>(entries.size()),
                                 [&](int i, const char* text) {
                                     const HorPIRow pi = roadParsePILine(text);
                                     HorCurveRec& entry = entries[static_cast<std::size_t>(i)];
                                     std::memcpy(entry.name, pi.name, sizeof entry.name);
                                     entry.radius = pi.radius;
                                     entry.trIn = pi.trIn;
                                     entry.trOut = pi.trOut;
                                     entry.y = pi.y;
                                     entry.x = pi.x;
                                     entry.number = pi.number;
                                     entry.offset = pi.offset;
                                 });
}

// The reference: the same bytes by plain stdio.
void PlainWriteRows(const std::string& path, const std::vector<HorPIRow>& rows) {
    const std::string temporary = path + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "w");
    std::fputs("[HorizontalAlignment]\n", out);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HorPIRow& r = rows[i];
        std::fprintf(out, "%s,%.3lf,%.3lf,%.3lf,%.6lf,%.6lf,%d,%.3lf\n", r.name, r.radius, r.trIn, r.trOut,
                     r.y, r.x, static_cast<int>(i), r.offset);
    }
    std::fflush(out);
    ::fsync(::fileno(out));
    std::fclose(out);
    std::rename(temporary.c_str(), path.c_str());
}

int PlainReadRows(const std::string& path, std::vector<HorCurveRec>& entries) {
    FILE* in = std::fopen(path.c_str(), "r");
    char line[512];
    int rows = 0;
    std::fgets(line, sizeof line, in);
    while (rows < static_cast<int>(entries.size()) && std::fgets(line, sizeof line, in)) {
        HorCurveRec& entry = entries[static_cast<std::size_t>(rows++)];
        char* at = std::strchr(line, ',');
        std::memcpy(entry.name, line, std::min<std::size_t>(static_cast<std::size_t>(at - line), 16));
        double* fields[] = {&entry.radius, &entry.trIn, &entry.trOut, &entry.y, &entry.x};
        for (double* field : fields)
            *field = std::strtod(at + 1, &at);
        entry.number = static_cast<short>(std::strtol(at + 1, &at, 10));
        entry.offset = std::strtod(at + 1, &at);
    }
    std::fclose(in);
    return rows;
}

void BM_AlignmentThroughTheDesignFileBesidePlainStdio(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<HorPIRow> rows = Alignment(count);
    std::vector<HorCurveRec> entries(static_cast<std::size_t>(count));
    const std::string ours = Path("_ours.des"), plain = Path("_plain.des");
    // Each round reads the file the round before wrote, as a command opens
    // the road's design file, reads its alignment and saves it again.
    {
        INI_LIST design(ours.c_str());
        OursWrite(design, rows);
    }
    PlainWriteRows(plain, rows);
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kAlignmentStorageRounds,
            [&] {
                oursTimes.push_back(Seconds([&] {
                    INI_LIST design(ours.c_str());
                    if (OursRead(design, entries) != count)
                        std::abort();
                    design.SetModified(TRUE);
                    OursWrite(design, rows);
                }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    if (PlainReadRows(plain, entries) != count)
                        std::abort();
                    PlainWriteRows(plain, rows);
                }));
            });
        state.counters["ours_us_per_row"] = Median(oursTimes) * 1e6 / count;
        state.counters["plain_us_per_row"] = Median(plainTimes) * 1e6 / count;
        state.counters["ratio"] = Median(oursTimes) / Median(plainTimes);
    }
    for (const std::string& path : {ours, plain, Path("_ours.bak")})
        fs::remove(path);
}

}  // namespace

BENCHMARK(BM_AlignmentThroughTheDesignFileBesidePlainStdio)
    ->Arg(1638)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
