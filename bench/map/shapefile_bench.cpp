// The shapefile import of 100,000 polygons of 50 vertices each (a name, a
// whole number and a decimal apiece) into a project database reached through
// unixODBC and the SQLite driver, beside GDAL's ogr2ogr converting the same
// file into an SQLite file in one transaction (-gt unlimited); and the export
// of the theme imported to a shapefile (in longitudes and latitudes) beside
// ogr2ogr converting its SQLite file back to one. Rounds alternate in one
// process; each side's results are checked after its first run: a row and an
// object per polygon with its vertices, the polygons GDAL stored; a record
// per polygon in both shapefiles, their vertices the polygons'.

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "imported_theme.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/exchange/shape_export.h"
#include "map/exchange/shape_import.h"
#include "platform/ui/modal_answers.h"
#include "sqlite_values.h"
#include "bench_project.h"

namespace {

constexpr int kShapeRounds = 3;
constexpr int kShapePolygons = 100000;
constexpr int kShapeVertices = 50;


// Vertex v of polygon i: a ring round the polygon's centre on a grid over
// both signs, clockwise as a shapefile's outline runs, each ring its own size.
void Vertex(int i, int v, double& x, double& y) {
    const double cx = -50.0 + (i % 400) * 0.25, cy = -25.0 + (i / 400) * 0.2;
    const double radius = 0.05 + (i % 7) * 0.01, angle = -2 * M_PI * v / kShapeVertices;
    x = cx + radius * std::cos(angle);
    y = cy + radius * std::sin(angle) * 0.75;
}

bool WriteParcels(const std::string& path) {
    SHPHandle shapes = SHPCreate(path.c_str(), SHPT_POLYGON);
    DBFHandle table = DBFCreate(path.c_str());
    if (shapes == nullptr || table == nullptr)
        return false;
    bool written = DBFAddField(table, "PARCEL", FTString, 12, 0) == 0 &&
                   DBFAddField(table, "LOTS", FTInteger, 6, 0) == 1 &&
                   DBFAddField(table, "AREA", FTDouble, 12, 4) == 2;
    std::vector<double> x(kShapeVertices + 1), y(kShapeVertices + 1);
    for (int i = 0; written && i < kShapePolygons; ++i) {
        for (int v = 0; v <= kShapeVertices; ++v)
            Vertex(i, v % kShapeVertices, x[v], y[v]);
        SHPObject* shape =
            SHPCreateSimpleObject(SHPT_POLYGON, kShapeVertices + 1, x.data(), y.data(), nullptr);
        written = SHPWriteObject(shapes, -1, shape) == i;
        SHPDestroyObject(shape);
        written = written && DBFWriteStringAttribute(table, i, 0, ("P" + std::to_string(i + 1)).c_str()) &&
                  DBFWriteIntegerAttribute(table, i, 1, i % 1000 - 500) &&
                  DBFWriteDoubleAttribute(table, i, 2, (i % 97) * 0.125 - 3);
    }
    SHPClose(shapes);
    DBFClose(table);
    return written;
}

// Vertex v of the polygon ogr2ogr stored under the parcel's name, "x y": the geometry
// is WKB, a byte order, the type, the ring count, the ring's point count,
// then the points.
std::string OgrVertex(const std::string& file, const std::string& name, int v) {
    const std::string wkb = Blob(file, "SELECT GEOMETRY FROM parcels WHERE parcel = '" + name + "'");
    const std::size_t offset = 13 + 16 * v;
    if (wkb.size() < offset + 16 || wkb[0] != 1)
        return "no little-endian WKB polygon of " + std::to_string(v + 1) + " vertices";
    double xy[2];
    std::memcpy(xy, wkb.data() + offset, sizeof xy);  // little-endian, as on this machine
    char text[64];
    std::snprintf(text, sizeof text, "%.9f %.9f", xy[0], xy[1]);
    return text;
}

// Empty when both sides hold every polygon alike, else what differs.
std::string ImportDiffers(const std::string& project, const std::string& ogr) {
    const std::string polygons = std::to_string(kShapePolygons);
    if (Scalar(project, "SELECT count(*) FROM Parcels_Atr") != polygons)
        return "attribute rows: " + Scalar(project, "SELECT count(*) FROM Parcels_Atr");
    // The label's row, then the outline's vertices without the closing one.
    if (Scalar(project, "SELECT count(*) FROM Parcels_Crd") !=
        std::to_string(kShapePolygons * (kShapeVertices + 1)))
        return "coordinate rows: " + Scalar(project, "SELECT count(*) FROM Parcels_Crd");
    if (Scalar(ogr, "SELECT count(*) FROM parcels") != polygons)
        return "ogr2ogr rows: " + Scalar(ogr, "SELECT count(*) FROM parcels");
    for (int i : {0, 1, 4999, kShapePolygons / 2, kShapePolygons - 1})
        for (int v : {0, 17, kShapeVertices - 1}) {
            const std::string name = "P" + std::to_string(i + 1);
            const std::string ours =
                Scalar(project,
                       "SELECT printf('%.9f %.9f', c.LONGITUDE, c.LATITUDE) FROM Parcels_Crd c "
                       "JOIN Parcels_Atr a ON a.GG_ID = c.ID WHERE c.SEQUENCE = " +
                           std::to_string(v + 1) + " AND a.PARCEL = '" + name + "'");
            if (ours.empty() || ours != OgrVertex(ogr, name, v))
                return name + " vertex " + std::to_string(v) + ": " + ours + " against " +
                       OgrVertex(ogr, name, v);
        }
    return {};
}

// A first run of each side, both checked, then the rounds alternating and
// checked again; the medians and their ratio as the counters, ours under
// its own name. A message box of ours, or a check's difference, ends it.
template <class Ours, class Theirs, class Check>
void MeasureBeside(benchmark::State& state, std::string& error, const std::string& oursName, Ours ours,
                   Theirs theirs, Check check) {
    for (auto _ : state) {
        if (!error.empty())
            break;
        ours();
        theirs();
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && error.empty())
                error = "the " + oursName + " said: " + record.text;
        if (error.empty())
            error = check();
        if (!error.empty())
            break;
        std::vector<double> oursSeconds, theirSeconds;
        AlternateRounds(
            kShapeRounds, [&] { oursSeconds.push_back(ours()); }, [&] { theirSeconds.push_back(theirs()); });
        if (error.empty())
            error = check();
        if (!error.empty())
            break;
        const double a = Median(oursSeconds), b = Median(theirSeconds);
        state.counters["polygons"] = kShapePolygons;
        state.counters[oursName + "_s"] = a;
        state.counters["ogr2ogr_s"] = b;
        state.counters["ratio"] = a / b;
    }
    if (!error.empty())
        state.SkipWithError(error.c_str());
}

void BM_ShapefileImportBesideOgr2ogr(benchmark::State& state) {
    tBenchProject project;
    project.OpenEmpty();
    const std::string shp = project.Path("parcels.shp"), ogr = project.Path("ogr.sqlite");
    std::string error;
    if (!WriteParcels(shp))
        error = "the shapefile could not be written";
    CVLDatabase& database = *mapGetDatabase();
    auto ours = [&] {
        RemoveImportedTheme(database, "Parcels");
        uiClearAnswers();
        return Seconds([&] { mapImportArcView(shp, "Parcels", "Parcels_Atr", "Parcels_Crd", 0); });
    };
    auto theirs = [&] {
        std::filesystem::remove(ogr);
        const std::string command = "ogr2ogr -f SQLite -gt unlimited '" + ogr + "' '" + shp + "' 2>/dev/null";
        return Seconds([&] {
            if (std::system(command.c_str()) != 0)
                error = "ogr2ogr failed";
        });
    };
    MeasureBeside(state, error, "import", ours, theirs,
                  [&] { return ImportDiffers(project.ProjectFile(), ogr); });
    RemoveImportedTheme(database, "Parcels");
    mapState().projectOpen = 0;
    project.TearDown();
}

// Empty when the shapefile holds a record per polygon, the polygons'
// vertices in a sample of them within a millionth of a degree (ours come back
// from map coordinates), else what differs.
std::string ExportDiffers(const std::string& path, const std::string& side) {
    SHPHandle shapes = SHPOpen(path.c_str(), "rb");
    if (shapes == nullptr)
        return side + ": no shapefile " + path;
    int count = 0, type = 0;
    SHPGetInfo(shapes, &count, &type, nullptr, nullptr);
    std::string differs;
    if (count != kShapePolygons || type != SHPT_POLYGON)
        differs = side + ": " + std::to_string(count) + " records of type " + std::to_string(type);
    for (int i : {0, 1, 4999, kShapePolygons / 2, kShapePolygons - 1}) {
        if (!differs.empty())
            break;
        SHPObject* shape = SHPReadObject(shapes, i);
        if (shape == nullptr || shape->nVertices != kShapeVertices + 1) {
            differs = side + ": record " + std::to_string(i) + " is not a ring of " +
                      std::to_string(kShapeVertices);
        } else {
            // The ring may start at another vertex or run the other way.
            double x = 0, y = 0;
            for (int v = 0; v < kShapeVertices && differs.empty(); ++v) {
                bool found = false;
                for (int w = 0; w < kShapeVertices && !found; ++w) {
                    Vertex(i, w, x, y);
                    found = std::fabs(shape->padfX[v] - x) < 1e-6 && std::fabs(shape->padfY[v] - y) < 1e-6;
                }
                if (!found)
                    differs = side + ": record " + std::to_string(i) + " vertex " + std::to_string(v) +
                              " is none of the polygon's";
            }
        }
        SHPDestroyObject(shape);
    }
    SHPClose(shapes);
    return differs;
}

void BM_ShapefileExportBesideOgr2ogr(benchmark::State& state) {
    tBenchProject project;
    project.OpenEmpty();
    const std::string shp = project.Path("parcels.shp"), ogr = project.Path("ogr.sqlite");
    const std::string ours = project.Path("ours"), theirs = project.Path("theirs");
    std::string error;
    CVLDatabase& database = *mapGetDatabase();
    RemoveImportedTheme(database, "Parcels");
    if (!WriteParcels(shp))
        error = "the shapefile could not be written";
    mapImportArcView(shp, "Parcels", "Parcels_Atr", "Parcels_Crd", 0);
    if (std::system(("ogr2ogr -f SQLite -gt unlimited '" + ogr + "' '" + shp + "' 2>/dev/null").c_str()) != 0)
        error = "ogr2ogr could not make the SQLite file";
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && error.empty())
            error = "the import said: " + record.text;
    uiQueueAnswer(IDOK, "check 3031 Parcels; press 1");
    CMultiSelectThemeDlg chooser(&project.Frame());
    if (chooser.DoModal() != IDOK)
        error = "the theme list did not take the theme";
    auto runOurs = [&] {
        std::filesystem::remove_all(ours);
        std::filesystem::create_directories(ours);
        uiClearAnswers();
        std::string folder = ours;
        return Seconds([&] { mapExportShape(folder, 3, 1, chooser); });
    };
    auto runTheirs = [&] {
        std::filesystem::remove_all(theirs);
        const std::string command = "ogr2ogr -f 'ESRI Shapefile' '" + theirs + "' '" + ogr + "' 2>/dev/null";
        return Seconds([&] {
            if (std::system(command.c_str()) != 0)
                error = "ogr2ogr failed";
        });
    };
    const auto differs = [&] {
        std::string found = ExportDiffers(ours + "/PARCELS.shp", "export");
        return found.empty() ? ExportDiffers(theirs + "/parcels.shp", "ogr2ogr") : found;
    };
    MeasureBeside(state, error, "export", runOurs, runTheirs, differs);
    RemoveImportedTheme(database, "Parcels");
    mapState().projectOpen = 0;
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_ShapefileImportBesideOgr2ogr)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapefileExportBesideOgr2ogr)->Iterations(1)->Unit(benchmark::kMillisecond);
