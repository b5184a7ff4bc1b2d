// Importing a DXF drawing of about 100 MB (lines, polylines, circles and
// texts on twenty layers, written by the benchmark) into a drawing, against
// two independent readers of the same file run side by side in the same
// process: ezdxf (Debian's python3-ezdxf) reading it, and GDAL's ogr2ogr
// reading it into memory. The counters are the seconds of each (median of
// the rounds) and the ratios reference / ours: at least 10 against ezdxf,
// at least 1 against ogr2ogr.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_import.h"
#include "million_lines.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr int kDxfImportRounds = 3;
constexpr std::size_t kTargetBytes = 100u << 20;

// A drawing of R2000 groups: header, a layer table and the entities.
void WriteDrawing(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n0.0\n20\n0.0\n30\n0.0\n9\n$"
        "EXTMAX\n10\n"
        "100000.0\n20\n100000.0\n30\n0.0\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n20\n",
        f);
    for (int l = 0; l < 20; ++l)
        std::fprintf(f, "0\nLAYER\n2\nLAYER_%02d\n70\n0\n62\n%d\n6\nCONTINUOUS\n", l, l % 7 + 1);
    std::fputs("0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", f);
    unsigned seed = 7;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) * (100000.0 / 65535.0);
    };
    long handle = 0x100;
    while (std::ftell(f) < static_cast<long>(kTargetBytes)) {
        const int layer = static_cast<int>(handle % 20);
        const double x = next(), y = next();
        switch (handle % 10) {
            case 0:
                std::fprintf(f,
                             "0\nLWPOLYLINE\n5\n%lX\n100\nAcDbEntity\n8\nLAYER_%"
                             "02d\n100\nAcDbPolyline\n90\n4\n70\n1\n",
                             handle, layer);
                for (int k = 0; k < 4; ++k)
                    std::fprintf(f, "10\n%.6f\n20\n%.6f\n", x + 10 * (k & 1), y + 10 * (k >> 1));
                break;
            case 1:
                std::fprintf(
                    f,
                    "0\nCIRCLE\n5\n%lX\n100\nAcDbEntity\n8\nLAYER_%02d\n100\nAcDbCircle\n10\n%.6f\n20\n%.6f\n"
                    "30\n0.0\n40\n%.6f\n",
                    handle, layer, x, y, 1 + next() / 1000);
                break;
            case 2:
                std::fprintf(
                    f,
                    "0\nTEXT\n5\n%lX\n100\nAcDbEntity\n8\nLAYER_%02d\n100\nAcDbText\n10\n%.6f\n20\n%.6f\n30\n"
                    "0.0\n40\n2.5\n1\nPOINT %ld\n100\nAcDbText\n",
                    handle, layer, x, y, handle);
                break;
            default:
                std::fprintf(
                    f,
                    "0\nLINE\n5\n%lX\n100\nAcDbEntity\n8\nLAYER_%02d\n100\nAcDbLine\n10\n%.6f\n20\n%.6f\n30\n"
                    "0.0\n11\n%.6f\n21\n%.6f\n31\n0.0\n",
                    handle, layer, x, y, x + next() / 100, y + next() / 100);
                break;
        }
        ++handle;
    }
    std::fputs("0\nENDSEC\n0\nEOF\n", f);
    std::fclose(f);
}

bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

void ImportAgainstIndependentReaders(benchmark::State& state) {
    bench::DrawingFolder folder("dxf_import_bench");
    const std::string path = (folder.path / "big.dxf").string();
    WriteDrawing(path);
    const bool haveEzdxf = Run("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null");
    const bool haveOgr = Run("command -v ogr2ogr >/dev/null");
    if (!haveEzdxf || !haveOgr) {
        state.SkipWithError("python3-ezdxf and gdal-bin are needed (scripts/packages.txt)");
        return;
    }
    const std::string ezdxf =
        "/usr/bin/python3 -c 'import ezdxf,sys; ezdxf.readfile(sys.argv[1])' '" + path + "'";
    const std::string ogr = "ogr2ogr -f Memory /vsimem/out '" + path + "' 2>/dev/null";
    std::vector<double> ours, theirs, gdal;
    for (auto _ : state) {
        for (int round = 0; round < kDxfImportRounds; ++round) {
            ours.push_back(Seconds([&] {
                auto engine = std::make_unique<tCadEngine>();
                cadSystemSettings().EnableDwgWizard = 0;
                uiQueueAnswer(IDNO);
                if (cadImportDwg(*engine, path, 1) != 1)
                    state.SkipWithError("the import failed");
                uiClearAnswers();
            }));
            gdal.push_back(Seconds([&] { Run(ogr); }));
            // ezdxf takes a minute a round: one round of it.
            if (round == 0)
                theirs.push_back(Seconds([&] { Run(ezdxf); }));
        }
    }
    const double o = Median(ours), e = Median(theirs), g = Median(gdal);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["ours_s"] = o;
    state.counters["ezdxf_s"] = e;
    state.counters["ogr2ogr_s"] = g;
    state.counters["ezdxf_ratio"] = e / o;
    state.counters["ogr2ogr_ratio"] = g / o;
}
BENCHMARK(ImportAgainstIndependentReaders)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
