// The DXF export of the 1,000,000-line drawing (target under 2 s), against a
// reference run in the same process: the same lines in world units written
// straight as the LINE groups of a DXF file (kind, handle, owner, layer,
// subclasses and the two points, each number formatted once) into one buffer
// and one write, which is as little as any writer of the same file can do.
// Rounds alternate between the two; the counters are the medians (ms), their
// ratio and the sizes of the two files.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_export.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "fixture_slot.h"
#include "million_lines.h"
#include "platform/ui/modal_answers.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDxfExportRounds = 3;

struct DxfExportFixture {
    bench::DrawingFolder folder{"cad_dxf_export_bench"};
    tCadEngine engine;
    DxfExportFixture() {
        cadSystemSettings().EnableDwgWizard = 0;
        bench::BuildMillionLines(engine);
        engine.GetVirtualDrawing().addpat("_");
    }
};

struct DxfExportLineWalk {
    tPatternWalk walk;
    tCadEngine* engine;
    std::string* out;
    std::uint64_t handle = 0x100;
    long count = 0;
};

void Number(std::string& out, int code, double value) {
    char digits[40];
    char* p = std::to_chars(digits, digits + sizeof digits, code).ptr;
    *p++ = '\n';
    p = std::to_chars(p, digits + sizeof digits, value).ptr;
    *p++ = '\n';
    out.append(digits, p);
}

void WriteLines(tPatternWalk* walk) {
    DxfExportLineWalk& w = *reinterpret_cast<DxfExportLineWalk*>(walk);
    tPatternHeader h(walk->object);
    for (const std::uint8_t* r = h.FirstElement(); r < h.End() && cadRecordLength(r) > 0;
         r += cadRecordLength(r)) {
        if (cadRecordType(r) != kRecLine)
            continue;
        double x1 = cadGet<double>(r, LineLayout::kX1), y1 = cadGet<double>(r, LineLayout::kY1);
        double x2 = cadGet<double>(r, LineLayout::kX2), y2 = cadGet<double>(r, LineLayout::kY2);
        w.engine->DrawingToWorld(x1, y1);
        w.engine->DrawingToWorld(x2, y2);
        char handle[24];
        const auto end = std::to_chars(handle, handle + sizeof handle, w.handle++, 16).ptr;
        std::string& out = *w.out;
        out += "0\nLINE\n5\n";
        out.append(handle, end);
        out += "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n";
        Number(out, 10, x1);
        Number(out, 20, y1);
        Number(out, 30, 0);
        Number(out, 11, x2);
        Number(out, 21, y2);
        Number(out, 31, 0);
        ++w.count;
    }
}

long WriteDxfExportReference(const fs::path& path, tCadEngine& engine) {
    std::string out = "0\nSECTION\n2\nENTITIES\n";
    DxfExportLineWalk lines{{}, &engine, &out};
    engine.ForEachPattern(WriteLines, &lines.walk);
    out += "0\nENDSEC\n0\nEOF\n";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
    return lines.count;
}

void BM_DxfExportMillionLinesAgainstPlainLineGroups(benchmark::State& state) {
    DxfExportFixture& f = bench::SharedFixture<DxfExportFixture>();
    const fs::path file = f.folder.path / "export.dxf", reference = f.folder.path / "reference.dxf";
    std::vector<double> ours, theirs;
    long lines = 0;
    int result = 0;
    for (auto _ : state) {
        AlternateRounds(
            kDxfExportRounds,
            [&] {
                uiQueueAnswer(IDOK);  // write everything
                uiQueueAnswer(IDOK);  // the closing message
                ours.push_back(Seconds([&] { result = cadExportDwg(f.engine, file.string()); }));
                uiClearAnswers();
            },
            [&] {
                theirs.push_back(Seconds([&] { lines = WriteDxfExportReference(reference, f.engine); }));
            });
    }
    if (result != 0)
        state.SkipWithError("the export failed");
    state.counters["reference_lines"] = static_cast<double>(lines);
    state.counters["export_ms"] = Median(ours) * 1e3;
    state.counters["reference_ms"] = Median(theirs) * 1e3;
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["export_MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
    state.counters["reference_MB"] = static_cast<double>(fs::file_size(reference)) / 1e6;
}
BENCHMARK(BM_DxfExportMillionLinesAgainstPlainLineGroups)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
