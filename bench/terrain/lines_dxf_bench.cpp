// The terrain's line and DXF commands at 100,000 and 1,000,000 points, each
// beside a reference in the same run with the rounds alternating.
//
// The terrain DXF export (terrainExportDXF, its dialogs answered OK) of the
// survey's points, each joined by a line to the one after it, shown with
// their lines, beside writing the same bytes with one plain buffered write
// (fopen, one fwrite, fclose). To show where the time goes, the site
// display's entities alone written to a plain file (dbfSiteExport, site_s)
// and the plain write followed by fsync (synced_s: the export writes beside
// the target and syncs before it renames) are timed as well. Counters: the
// medians of each (export_s, plain_s, site_s, synced_s), the export over the
// plain write (target at most 1.5), the export per point, and the file's
// size.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/site/site_export.h"
#include "platform/ui/modal_answers.h"
#include "stored_lines.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain/terrain_dxf_export.h"
#include "terrain_site.h"

namespace {

constexpr int kDxfRounds = 3;
constexpr unsigned kDxfSeed = 121;

void ExportDxf(const std::string& path) {
    std::filesystem::remove(path);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the layer list
    uiQueueAnswer(IDOK);  // each feature's layer
    uiQueueAnswer(IDOK, path);
    terrainExportDXF();
}

long Occurrences(const std::string& text, const std::string& what) {
    long count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The entities alone, as the export writes them between its header and end.
bool ExportSiteEntities(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    dbfSiteExport(0, file);
    return std::fclose(file) == 0;
}

// The bytes written with one call, synced to the disk or not.
bool WritePlainly(const std::string& bytes, const std::string& path, bool sync) {
    std::filesystem::remove(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (sync)
        ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

void BM_TerrainDxfExportBesidePlainWrite(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kDxfSeed);
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(SiteLayoutOf(survey))))
        return;
    const std::vector<unsigned> refs = AddSurveyToDatabase(survey);
    std::vector<tStoredLine> chain;
    for (std::size_t i = 1; i < refs.size(); ++i)
        chain.emplace_back(refs[i - 1], refs[i]);
    AddPlainLines(chain);
    dbfToggleLines();
    // The export writes what the view shows: the whole site.
    site.Cad().gsZoomRect(survey.west - 10, survey.south - 10, survey.west + survey.side + 10,
                          survey.south + survey.side + 10);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    coreSetDefaultInt("DXF Export", "LayerCount", 1);
    coreSetDefault("DXF Export", "Layer1", "SURVEY");

    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string dxf = (folder / "terrain_bench.dxf").string();
    const std::string plain = (folder / "terrain_bench_plain.dxf").string();
    ExportDxf(dxf);
    std::string bytes;
    {
        std::ifstream in(dxf, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<double> ours, theirs, entities, synced;
    bool written = !bytes.empty();
    for (auto _ : state)
        AlternateRounds(
            kDxfRounds, [&] { ours.push_back(Seconds([&] { ExportDxf(dxf); })); },
            [&] {
                theirs.push_back(Seconds([&] { written = WritePlainly(bytes, plain, false) && written; }));
                entities.push_back(Seconds([&] { written = ExportSiteEntities(plain) && written; }));
                synced.push_back(Seconds([&] { written = WritePlainly(bytes, plain, true) && written; }));
            });
    const bool same = std::filesystem::exists(dxf) && std::filesystem::file_size(dxf) == bytes.size();
    const long pointsWritten = Occurrences(bytes, "\r\nPOINT\r\n"),
               lines = Occurrences(bytes, "\r\nLINE\r\n");
    std::filesystem::remove(dxf);
    std::filesystem::remove(plain);
    site.TearDown();
    if (!written || !same || points != pointsWritten || lines != points - 1) {
        state.SkipWithError(!written ? "the file could not be written"
                            : !same  ? "the exports differ in size"
                                     : "the export left points or lines out");
        return;
    }
    const double a = Median(ours), b = Median(theirs);
    state.counters["export_s"] = a;
    state.counters["plain_s"] = b;
    state.counters["site_s"] = Median(entities);
    state.counters["synced_s"] = Median(synced);
    state.counters["export_over_plain"] = a / b;
    state.counters["export_per_point_us"] = a / points * 1e6;
    state.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_TerrainDxfExportBesidePlainWrite)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
