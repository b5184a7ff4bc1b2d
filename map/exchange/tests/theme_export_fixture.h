#pragma once
// The file writers over a real project: a region, two line and a point
// theme with attribute columns of every kind the writers tell apart, the
// projection's hemisphere chosen by the test, the themes chosen through the
// queued answer of the theme list, and what GDAL reads from the files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command_output.h"
#include "gindex_fixture.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"

// The objects' longitudes and latitudes: west and east of the meridian 19,
// south of the equator, a square, a triangle and lines both ways.
inline const std::vector<tMapObject> kParcels = {
    {1, {{18.25, -33.75}, {18.2, -33.9}, {18.3, -33.9}, {18.3, -33.6}, {18.2, -33.6}}},
    {2, {{19.7, -34.3}, {19.9, -34.4}, {19.5, -34.2}, {19.9, -34.1}}},
};
inline const std::vector<tMapObject> kNorthPipes = {
    {7, {{18.5, -33.5}, {18.5, -33.5}, {18.75, -33.25}, {19.25, -33.125}}},
};
inline const std::vector<tMapObject> kSouthPipes = {
    {3, {{19.5, -34.5}, {19.5, -34.5}, {19.125, -34.75}}},
};
inline const std::vector<tMapObject> kWells = {
    {4, {{18.625, -33.125}, {18.625, -33.125}}},
    {9, {{19.375, -34.625}, {19.375, -34.625}}},
};

// The files as GDAL's drivers read them: per layer its fields, then each
// feature's vertices (map coordinates taken back to longitude and latitude
// on the Lo 19 system as PROJ has it, when asked) and its values.
inline constexpr const char* kReadPython = R"(
import sys
from osgeo import gdal, ogr
from pyproj import Transformer
ogr.UseExceptions()
gdal.PushErrorHandler('CPLQuietErrorHandler')
path, units = sys.argv[1], sys.argv[2]
back = Transformer.from_crs('+proj=tmerc +lat_0=0 +lon_0=19 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs',
                            'EPSG:4326', always_xy=True)
source = ogr.Open(path)
layer = source.GetLayer(0)
defn = layer.GetLayerDefn()
for i in range(defn.GetFieldCount()):
    f = defn.GetFieldDefn(i)
    print('D %s %s %d %d' % (f.GetName(), f.GetFieldTypeName(f.GetType()), f.GetWidth(), f.GetPrecision()))
for feature in layer:
    g = feature.GetGeometryRef()
    rings = [g.GetGeometryRef(i) for i in range(g.GetGeometryCount())] if g.GetGeometryCount() else [g]
    points = []
    for ring in rings:
        for x, y in ring.GetPoints():
            if units == 'map':
                x, y = back.transform(x, y)
            points.append('%.6f %.6f' % (x, y))
    values = [feature.GetFieldAsString(i) if feature.IsFieldSet(i) and not feature.IsFieldNull(i) else 'NULL'
              for i in range(defn.GetFieldCount())]
    print('F %s %d: %s | %s' % (g.GetGeometryName(), len(rings), ', '.join(points), ' | '.join(values)))
)";

class ThemeExportTest : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        m_out = m_folder.Path() + "/out";
        std::filesystem::create_directories(m_out);
        Hemisphere(0);
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        projSetSettingsSource({});
        projInitGlobalConstants();
        GindexTest::TearDown();
    }

    // The projection a Lo 19 system (transverse Mercator, WGS 84) in the
    // hemisphere given (0 southern) and of that projection number.
    static void Hemisphere(int hemisphere, int projection = 0) {
        s_hemisphere = hemisphere;
        s_projection = projection;
        projSetSettingsSource({&JobInt, nullptr, nullptr});
        projInitGlobalConstants();
    }

    // The four themes and their rows.
    void Open() {
        OpenProject(
            CoordTable("Parcels_Crd") +
            "CREATE TABLE Parcels_Atr (GG_ID LONG, OWNER CHAR(20), CONSTRUCTION_DATE CHAR(10), "
            "CONSTRUCTION_TYPE CHAR(12), AREA DOUBLE, PRICE NUMERIC(10,2), FLOORS SHORT);"
            "INSERT INTO Parcels_Atr VALUES (2, 'Smit', '', 'Steel', NULL, 1500.5, NULL),"
            " (1, 'Van der Merwe', '2001-02-03', 'Brick', 1234.5678, 99.25, -3);" +
            ThemeRow("Parcels", 2, "Parcels_Crd", "Parcels_Atr") + Rows(kParcels, "Parcels_Crd") +
            CoordTable("North_Crd") + "CREATE TABLE North_Atr (GG_ID LONG, DIAMETER DOUBLE);" +
            "INSERT INTO North_Atr VALUES (7, 110);" +
            ThemeRow("Water Pipes North", 1, "North_Crd", "North_Atr") + Rows(kNorthPipes, "North_Crd") +
            CoordTable("South_Crd") + "CREATE TABLE South_Atr (GG_ID LONG, DIAMETER DOUBLE);" +
            "INSERT INTO South_Atr VALUES (3, 75.5);" +
            ThemeRow("Water Pipes South", 1, "South_Crd", "South_Atr") + Rows(kSouthPipes, "South_Crd") +
            CoordTable("Wells_Crd") + "CREATE TABLE Wells_Atr (GG_ID LONG, NAME CHAR(16), DEPTH LONG);" +
            "INSERT INTO Wells_Atr VALUES (9, 'Spring', 40), (4, 'Dry well', 12);" +
            ThemeRow("Wells", 0, "Wells_Crd", "Wells_Atr") + Rows(kWells, "Wells_Crd"));
        ProjectSqlite("UPDATE Themes SET NumAttribRows = (SELECT count(*) FROM Parcels_Atr) WHERE Name = 'Parcels';");
        mapGetDatabase()->LoadThemes();
        // The themes' extents, as an import leaves them.
        mapGetDatabase()->m_pIndex->Reindex();
        mapState().projectOpen = 1;
    }

    // The theme list confirmed with these themes checked, in its order.
    CMultiSelectThemeDlg& Choose(const std::vector<std::string>& names) {
        std::string script;
        for (const std::string& name : names)
            script += "check 3031 " + name + "; ";
        uiQueueAnswer(IDOK, script + "press 1");
        m_chooser = std::make_unique<CMultiSelectThemeDlg>(&m_frame);
        EXPECT_EQ(m_chooser->DoModal(), IDOK);
        uiClearAnswers();
        return *m_chooser;
    }

    // GDAL's reading of a written file, units "map" or "degrees".
    std::vector<std::string> Read(const std::string& file, const std::string& units = "map") {
        const std::string script = m_folder.Path() + "/read.py";
        std::ofstream(script) << kReadPython;
        std::vector<std::string> lines;
        std::istringstream text(CommandOutput("/usr/bin/python3 '" + script + "' '" + file + "' " + units));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    std::string FileText(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string m_out;

private:
    static int JobInt(const char*, const char* key, int defaultValue) {
        const std::string k = key;
        return k == "Hemisphere" ? s_hemisphere : k == "Projection" ? s_projection
                                              : k == "PrimeMeridian" ? 19
                                                                     : defaultValue;
    }
    static inline int s_hemisphere = 0, s_projection = 0;
    std::unique_ptr<CMultiSelectThemeDlg> m_chooser;
};
