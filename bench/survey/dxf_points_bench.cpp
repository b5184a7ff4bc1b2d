// A DXF file of some 50 MB (points, lines, lightweight polylines of eight
// vertices and 3D faces in equal shares by count) turned into survey points:
// ours reads it with the DXF conversion's reader (surveyReadDxfFile on
// tDxfTokenizer) into a points file put in place whole, the reference reads
// it with OGR's DXF driver (GDALOpenEx) and writes the same point lines from
// its geometries through the same kind of file. "ratio" is ours over the
// reference; rounds alternate in one process.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "../ratio_rounds.h"
#include "core/atomic_file.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "platform/win/windefs.h"
#include "survey/conversions/dxf_points.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>
#include <ogr_api.h>

namespace {

constexpr int kDxfPointsRounds = 3;
constexpr std::uintmax_t kDxfPointsBytes = 50u << 20;

std::filesystem::path DxfPointsFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("tv_dxf_points_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The file, made once: groups as a CAD program writes them.
std::string DxfPointsFile() {
    const std::string path = (DxfPointsFolder() / "survey.dxf").string();
    if (std::filesystem::exists(path))
        return path;
    std::ofstream out(path);
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> coordinate(-50000, 50000), height(1000, 1800);
    auto c = [&](int code, double value) { out << code << "\n" << value << "\n"; };
    out.precision(10);
    out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; out.tellp() < static_cast<std::streamoff>(kDxfPointsBytes); ++i) {
        const double x = coordinate(random), y = coordinate(random), z = height(random);
        switch (i % 4) {
            case 0:
                out << "0\nPOINT\n8\nSPOTS\n";
                c(10, x), c(20, y), c(30, z);
                break;
            case 1:
                out << "0\nLINE\n8\nBREAK\n";
                c(10, x), c(20, y), c(30, z), c(11, x + 3.5), c(21, y - 2.25), c(31, z + 0.5);
                break;
            case 2:
                out << "0\nLWPOLYLINE\n100\nAcDbEntity\n8\nKERB\n100\nAcDbPolyline\n90\n8\n70\n0\n";
                c(38, z);
                for (int v = 0; v < 8; ++v)
                    c(10, x + v * 2.0), c(20, y + (v % 2) * 1.5);
                break;
            default:
                out << "0\n3DFACE\n8\nTIN\n";
                c(10, x), c(20, y), c(30, z), c(11, x + 5), c(21, y), c(31, z + 1), c(12, x), c(22, y + 5),
                    c(32, z + 2), c(13, x), c(23, y + 5), c(33, z + 2);
        }
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return path;
}

std::size_t OursDxfPoints(const std::string& dxfPath) {
    tDxfTokenizer dxf;
    dxf.Open(dxfPath);
    AtomicFile file((DxfPointsFolder() / "ours.dat").string());
    DxfPointsOutput output;
    output.file = file.Open();
    surveyReadDxfFile(dxf, output);
    file.Commit();
    return static_cast<std::size_t>(output.written);
}

// OGR's geometry of a feature as the same point lines: each part's points
// chained, a face closed on its first corner.
std::size_t OgrDxfPoints(const std::string& dxfPath) {
    GDALDatasetH dataset = GDALOpenEx(dxfPath.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
    AtomicFile file((DxfPointsFolder() / "ogr.dat").string());
    FILE* out = file.Open();
    std::size_t written = 0;
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    OGR_L_ResetReading(layer);
    for (OGRFeatureH feature; (feature = OGR_L_GetNextFeature(layer)) != nullptr; OGR_F_Destroy(feature)) {
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        if (geometry == nullptr)
            continue;
        OGRGeometryH ring = OGR_G_GetGeometryCount(geometry) > 0 ? OGR_G_GetGeometryRef(geometry, 0) : geometry;
        const int count = OGR_G_GetPointCount(ring);
        for (int i = 0; i < count; ++i) {
            const int link = i == 0 ? 0 : static_cast<int>(written);
            std::fprintf(out, "%.3lf,%.3lf,%.3lf,%d\n", OGR_G_GetX(ring, i), OGR_G_GetY(ring, i), OGR_G_GetZ(ring, i),
                         link);
            ++written;
        }
    }
    file.Commit();
    GDALClose(dataset);
    return written;
}

void DxfToPointsAgainstOgr(benchmark::State& state) {
    GDALAllRegister();
    const std::string path = DxfPointsFile();
    std::vector<double> ours, ogr;
    std::size_t oursPoints = 0, ogrPoints = 0;
    for (auto _ : state) {
        AlternateRounds(
            kDxfPointsRounds, [&] { ours.push_back(Seconds([&] { oursPoints = OursDxfPoints(path); })); },
            [&] { ogr.push_back(Seconds([&] { ogrPoints = OgrDxfPoints(path); })); });
    }
    const double o = Median(ours), g = Median(ogr);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["ours_s"] = o;
    state.counters["ogr_s"] = g;
    state.counters["ratio"] = o / g;
    state.counters["ours_points"] = static_cast<double>(oursPoints);
    state.counters["ogr_points"] = static_cast<double>(ogrPoints);
    std::filesystem::remove_all(DxfPointsFolder());
}

}  // namespace

BENCHMARK(DxfToPointsAgainstOgr)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
