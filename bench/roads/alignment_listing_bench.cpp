// The review listing of a PI alignment of 200 and 2,000 PIs (every interior
// PI a curve with both transitions): computed, listed in the report window
// and written to its comma-separated file, beside plain sequential stdio
// writing the same report and file lines to a temporary file made durable
// and renamed into place. Rounds alternate in one process; us_per_pi is
// per PI.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "snake_design.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kAlignmentListingRounds = 5;

struct tListingSite : VazuvTest {
    void TestBody() override {}
    // The report window keeps every line, so that the reference writes
    // them all, and asks nothing before a report: the print manager is the
    // user's time, not the listing's.
    void Start() {
        SetUp();
        coreSetDefaultInt("ListingBench", "MaxLines", 1 << 20);
        coreSetDefaultInt("ListingBench", "Warn", 0);
        report = std::make_unique<COutputWnd>("ListingBench", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), report.get());
    }
    void Stop() {
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        report.reset();
        TearDown();
    }
    void Design(const std::string& text) { WriteDesign(1, text); }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    std::unique_ptr<COutputWnd> report;
};

std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The reference: the same lines printed in order and made durable.
void PlainWriteListing(const std::vector<std::string>& lines, const std::string& path) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file)
        std::abort();
    for (const std::string& line : lines) {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
    }
    std::fflush(file);
    fsync(fileno(file));
    std::fclose(file);
    std::filesystem::rename(temporary, path);
}

void BM_AlignmentListingBesidePlainWritingOfItsLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tListingSite site;
    site.Start();
    coreSetDefaultInt("Vazuv", "MaxHorCurve", count);
    site.Design(SnakeDesign(count));
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    if (!alignment)
        std::abort();
    horState().rowsRead = alignment->ReadAlignment();
    const std::string listing = site.Path("review.lst");
    const auto list = [&] {
        site.report->Clear();
        horState().escape = 0;
        uiQueueAnswer(IDYES);  // spreadsheet output
        uiQueueAnswer(IDOK, listing);
        if (std::filesystem::exists(listing))
            uiQueueAnswer(IDYES);  // replaced
        alignment->ListAlignment();
        uiClearAnswers();
    };
    list();
    std::vector<std::string> lines = FileLines(listing);
    if (lines.size() < static_cast<std::size_t>(count) * 4)
        std::abort();
    for (int i = 0; i < site.report->GetLineCount(); ++i)
        lines.push_back(site.report->GetLine(i));
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kAlignmentListingRounds, [&] { oursTimes.push_back(Seconds(list)); },
            [&] {
                plainTimes.push_back(Seconds([&] { PlainWriteListing(lines, site.Path("plain.lst")); }));
            });
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["ours_us_per_pi"] = Median(oursTimes) * 1e6 / count;
        state.counters["plain_us_per_pi"] = Median(plainTimes) * 1e6 / count;
        state.counters["ratio"] = Median(oursTimes) / Median(plainTimes);
    }
    dbfKillCurrentClass();
    coreSetDefault("Vazuv", "MaxHorCurve", nullptr);
    site.Stop();
}

}  // namespace

BENCHMARK(BM_AlignmentListingBesidePlainWritingOfItsLines)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
