#pragma once
// The grid index over a real project: one region theme whose coordinate
// table the test fills, the cache files in a temporary folder of the test's
// own, and the differential script run by /usr/bin/python3 with shapely.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "map/database/vl_database.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

// One object: its reference point (SEQUENCE 0) and its vertices (1 to n).
struct tMapObject {
    int id;
    std::vector<std::pair<double, double>> rows;  // longitude, latitude
};

// The head of the differential scripts: shapely, the input's lines ("E" the
// extents, "O id values..." an object, any other letter a query's values),
// and the grid read independently: a cell's column or row by truncating
// n x offset / size toward zero and clamping it, a rectangle as the two
// cells of its corners (a MultiPoint, whose envelope is its cell rectangle).
inline constexpr const char* kGridPython = R"(
import math, sys, warnings
warnings.simplefilter('ignore')
from shapely.geometry import MultiPoint, Point, LineString, Polygon, box
from shapely.ops import nearest_points
from shapely.strtree import STRtree
n = 100
objects, queries = [], []
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == 'E': E = [float(v) for v in f[1:]]
    elif f[0] == 'O': objects.append((int(f[1]), [float(x) for x in f[2:]]))
    else: queries.append([float(v) for v in f[1:]])
W, H = E[2] - E[0], E[3] - E[1]
def cell(offset, size):
    if not size > 0: return 0
    return min(max(math.trunc(n * offset / size), 0), n - 1)
def cells(l, b, r, t):
    return MultiPoint([(cell(l - E[0], W), cell(b - E[1], H)), (cell(r - E[0], W), cell(t - E[1], H))])
def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
)";

class GindexTest : public ThemeDatabaseTest {
protected:
    static constexpr const char* kCoords = "Zones Coords";

    void SetUp() override {
        ThemeDatabaseTest::SetUp();
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                                   m_folder.Path() + "/Datums.INI");
        m_temp = m_folder.Path() + "/tmp";
        std::filesystem::create_directories(m_temp);
        const char* old = std::getenv("TMPDIR");
        m_savedTemp = old ? old : "";
        m_hadTemp = old != nullptr;
        ::setenv("TMPDIR", m_temp.c_str(), 1);
    }
    void TearDown() override {
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeDatabaseTest::TearDown();
        if (m_hadTemp)
            ::setenv("TMPDIR", m_savedTemp.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // The objects' rows inserted into a coordinate table.
    static std::string Rows(const std::vector<tMapObject>& objects, const std::string& table = kCoords) {
        std::ostringstream sql;
        sql.precision(17);
        sql << "BEGIN;";
        for (const tMapObject& o : objects)
            for (std::size_t s = 0; s < o.rows.size(); ++s)
                sql << "INSERT INTO [" << table << "] VALUES (" << o.id << ", " << s << ", " << o.rows[s].first
                    << ", " << o.rows[s].second << ", 0, 0);";
        sql << "COMMIT;";
        return sql.str();
    }

    // The project with the theme "Zones" over the objects, listed in the
    // theme list; its masks not yet computed.
    CTheme& OpenZones(const std::vector<tMapObject>& objects) {
        OpenProject(CoordTable(kCoords) + ThemeRow("Zones", 2, kCoords, "Zones Attributes") + Rows(objects));
        auto* theme = new CRegionTheme("Zones", kCoords, "Zones Attributes");
        mapGetDatabase()->m_ThemeList->Add(theme);
        return *theme;
    }
    CGIndex& Index() { return *mapGetDatabase()->m_pIndex; }

    // The IDs of the rows a walk over the rectangle returns, and whether it
    // read the database (1) or the cache (0).
    std::set<int> Walk(const CadRect& rect, int* writing = nullptr) {
        CCoordIterator walk(kCoords, &rect);
        if (writing)
            *writing = walk.IsWriting();
        std::set<int> ids;
        int id, sequence, mask;
        double lon, lat;
        while (walk.GetNextRow(id, sequence, lon, lat, mask) == 0)
            ids.insert(id);
        return ids;
    }
    std::string CacheFile() {
        const CadRect none{0, 0, 0, 0};
        CCoordIterator namer(kCoords, &none);
        return namer.GetCacheFile();
    }

    // The script's input of the index's extents and the objects: per row its
    // longitude and latitude, and with mapUnits its map coordinates too.
    std::string GridInput(const std::vector<tMapObject>& objects, bool mapUnits) {
        const CadRect e = *Index().GetExtents();
        std::ostringstream input;
        input.precision(17);
        input << "E " << e.left << " " << e.bottom << " " << e.right << " " << e.top << "\n";
        for (const tMapObject& o : objects) {
            input << "O " << o.id;
            for (const auto& [lon, lat] : o.rows) {
                input << " " << lon << " " << lat;
                double x, y;
                if (mapUnits) {
                    mapGetDatabase()->MapFromLonLat(lon, lat, x, y);
                    input << " " << x << " " << y;
                }
            }
            input << "\n";
        }
        return input.str();
    }

    // Runs the script over the input; its output's lines.
    std::vector<std::string> Python(const std::string& script, const std::string& input) {
        const std::string scriptFile = m_folder.Path() + "/check.py", in = m_folder.Path() + "/input.txt",
                          out = m_folder.Path() + "/output.txt";
        std::ofstream(scriptFile) << script;
        std::ofstream(in) << input;
        const int status = std::system(("/usr/bin/python3 '" + scriptFile + "' '" + in + "' > '" + out + "'").c_str());
        EXPECT_EQ(status, 0);
        std::ifstream lines(out);
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);)
            result.push_back(line);
        return result;
    }

    std::string m_temp;

private:
    std::string m_savedTemp;
    bool m_hadTemp = false;
};
