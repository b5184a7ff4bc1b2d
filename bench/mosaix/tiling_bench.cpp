// Tiling a 20,000 x 20,000 RGB image into a tile file, side by side with
// GDAL's own way to the same end (gdal_translate to a tiled JPEG GeoTIFF, then
// gdaladdo overviews), and a redraw of a zoomed view over the tiles against
// GDAL reading the same window from its tiled file. Each reports its seconds,
// the reference's and the ratio (ours / reference).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "mosaix/mosaix_api.h"
#include "platform/gdi/dc.h"
#include "platform/imaging/kit_paint.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>

namespace {

namespace fs = std::filesystem;
constexpr int kSize = 20000;
constexpr int kTile = 512;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("mosaix_bench_" + std::to_string(::getpid()));
        fs::create_directories(f);
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("mosaix_bench_" + std::to_string(::getpid())));
        });
        return f;
    }();
    return folder;
}

// An aerial-like RGB image: smooth fields with fine texture, written by GDAL
// as an uncompressed striped GeoTIFF (the form a scanned or exported image comes in).
std::string SourceImage() {
    static const std::string path = [] {
        GDALAllRegister();
        const std::string p = (Folder() / "aerial.tif").string();
        GDALDatasetH ds =
            GDALCreate(GDALGetDriverByName("GTiff"), p.c_str(), kSize, kSize, 3, GDT_Byte, nullptr);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(kSize) * 3 * 256);
        for (int y0 = 0; y0 < kSize; y0 += 256) {
            const int n = std::min(256, kSize - y0);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const int yy = y0 + y;
                    const unsigned noise =
                        (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(yy) * 40503u) >> 28;
                    std::uint8_t* p3 = &rows[(static_cast<std::size_t>(y) * kSize + x) * 3];
                    p3[0] = static_cast<std::uint8_t>(((x / 300 + yy / 200) % 5) * 40 + noise);
                    p3[1] = static_cast<std::uint8_t>(((x / 450) % 3) * 60 + 40 + noise);
                    p3[2] = static_cast<std::uint8_t>((yy / 128 % 4) * 50 + noise);
                }
            if (GDALDatasetRasterIO(ds, GF_Write, 0, y0, kSize, n, rows.data(), kSize, n, GDT_Byte, 3, nullptr, 3,
                                    static_cast<GSpacing>(kSize) * 3, 1) != CE_None)
                std::abort();
        }
        double geo[6] = {0, 0.1, 0, 0, 0, -0.1};
        GDALSetGeoTransform(ds, geo);
        GDALClose(ds);
        return p;
    }();
    return path;
}

const std::string& GdalTiled() {
    static const std::string p = (Folder() / "gdal_tiled.tif").string();
    return p;
}

double TileWithMosaix() {
    const std::string image = SourceImage();
    fs::remove(Folder() / "aerial.bbf");
    return Seconds([&] {
        CMosaixPic* pic = nullptr;
        if (mosaixLoadPic(image.c_str(), ".", &pic, kTile, 20, 0, nullptr) != kMosaixOk)
            std::abort();
        mosaixFreePic(pic);
    });
}

double TileWithGdal() {
    const std::string image = SourceImage();
    fs::remove(GdalTiled());
    const std::string translate =
        "gdal_translate -q -co TILED=YES -co BLOCKXSIZE=512 -co BLOCKYSIZE=512 "
        "-co COMPRESS=JPEG -co PHOTOMETRIC=YCBCR '" +
        image + "' '" + GdalTiled() + "'";
    const std::string overviews =
        "gdaladdo -q -r average --config COMPRESS_OVERVIEW JPEG --config "
        "PHOTOMETRIC_OVERVIEW YCBCR '" +
        GdalTiled() + "' 2 4 8 16 32";
    return Seconds([&] {
        if (std::system(translate.c_str()) != 0 || std::system(overviews.c_str()) != 0)
            std::abort();
    });
}

void BM_TileFileAgainstGdalTiledGeoTiff(benchmark::State& state) {
    SourceImage();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours = TileWithMosaix();
        theirs = TileWithGdal();
        state.SetIterationTime(ours);
    }
    state.counters["mosaix_s"] = ours;
    state.counters["gdal_s"] = theirs;
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_TileFileAgainstGdalTiledGeoTiff)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A 1600 x 1000 view at full resolution over the middle of the image.
void BM_ZoomedRedraw(benchmark::State& state) {
    const std::string image = SourceImage();
    if (!fs::exists(Folder() / "aerial.bbf"))
        TileWithMosaix();
    if (!fs::exists(GdalTiled()))
        TileWithGdal();
    CMosaixPic* pic = nullptr;
    mosaixLoadPic(image.c_str(), ".", &pic, kTile, 20, 0, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap surface;
    surface.CreateCompatibleBitmap(&dc, 1600, 1000);
    dc.SelectObject(&surface);
    const auto ours = [&] {
        RECT src{9100, 9300, 10700, 10300}, dst{0, 0, 1600, 1000}, clip{};
        if (mosaixDisplayTiles(&dc, pic, &src, &dst, &clip, 25, 0, 0) != kMosaixOk)
            std::abort();
    };
    GDALDatasetH tiled = GDALOpen(GdalTiled().c_str(), GA_ReadOnly);
    BITMAPHANDLE window;
    const auto theirs = [&] {
        // GDAL reads the window from its tiled file, then it is painted the same way.
        L_CreateBitmap(&window, 1600, 1000, 24);
        int order[3] = {3, 2, 1};
        if (GDALDatasetRasterIO(tiled, GF_Read, 9100, 9300, 1600, 1000, window.Data.data(), 1600, 1000, GDT_Byte,
                                3, order, 3, static_cast<GSpacing>(window.BytesPerLine()), 1) != CE_None)
            std::abort();
        const RECT src{0, 0, 1600, 1000}, dst{0, 0, 1600, 1000};
        L_PaintDC(&dc, &window, &src, &dst, SRCCOPY);
        // A cold read each time, as our cache is emptied after every call.
        GDALFlushCache(tiled);
    };
    std::vector<double> a, b;
    for (auto _ : state) {
        AlternateRounds(
            5, [&] { a.push_back(Seconds(ours)); }, [&] { b.push_back(Seconds(theirs)); });
        state.SetIterationTime(Median(a));
    }
    state.counters["mosaix_ms"] = Median(a) * 1000;
    state.counters["gdal_ms"] = Median(b) * 1000;
    state.counters["ratio"] = Median(a) / Median(b);
    GDALClose(tiled);
    mosaixFreePic(pic);
}
BENCHMARK(BM_ZoomedRedraw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
