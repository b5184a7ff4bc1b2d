#pragma once
// The shapefile and MapInfo readers over a real project: files made by
// ogr2ogr from small GeoJSON texts in the test's own folder, and the
// objects read back from the project with sqlite3 beside those GDAL reads
// from the same file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "import_project_fixture.h"

// The objects GDAL reads from a file, one a line: "id previous labelX
// labelY count x1 y1 ...", then a tab and each field's text. In mode
// "parts" (the shapefile reader's) every part of every feature is an object
// numbered from 1 with the feature's previous part; rings stay in file
// order (no polygon assembly). In mode "first" (the MapInfo reader's) the
// first part of each feature of the kind the first point, line or region
// feature has, numbered by the feature's identifier, no part link. A line's
// label is the middle of its longest segment, a region's its ring's
// centroid by shapely, without its closing vertex. The kind found printed.
inline constexpr const char* kGdalObjectsPython = R"(
import sys, math
from osgeo import ogr
from shapely.geometry import Polygon
ogr.UseExceptions()
ds = ogr.Open(sys.argv[1]); layer = ds.GetLayer(0); d = layer.GetLayerDefn()
out = open(sys.argv[2], 'w'); every = sys.argv[3] == 'parts'
kinds = {'POINT': 0, 'LINESTRING': 1, 'MULTILINESTRING': 1, 'POLYGON': 2, 'MULTIPOLYGON': 2}
def parts(g):
    if g.GetGeometryName() in ('POLYGON', 'MULTILINESTRING', 'MULTIPOLYGON', 'MULTIPOINT'):
        return [r for i in range(g.GetGeometryCount()) for r in parts(g.GetGeometryRef(i))]
    return [g]
kind, oid = None, 1
for f in layer:
    g = f.GetGeometryRef()
    k = kinds.get(g.GetGeometryName()) if g is not None else None
    if k is None: continue
    if kind is None: kind = k
    if k != kind: continue
    prev = 0
    for p in (parts(g) if every else parts(g)[:1]):
        pts = [(q[0], q[1]) for q in p.GetPoints()]
        if kind == 0: label, kept = pts[0], pts[:1]
        elif kind == 1:
            s = max(range(len(pts) - 1), key=lambda i: (math.dist(pts[i], pts[i + 1]), -i))
            label, kept = ((pts[s][0] + pts[s + 1][0]) / 2, (pts[s][1] + pts[s + 1][1]) / 2), pts
        else:
            c = Polygon(pts).centroid
            label, kept = (c.x, c.y), pts[:-1]
        values = [f.GetFieldAsString(i) for i in range(d.GetFieldCount())]
        out.write(' '.join(repr(v) for v in [oid if every else f.GetFID(), prev, *label, len(kept)] +
                           [c for q in kept for c in q]) + '\t' + '\t'.join(values) + '\n')
        if every: prev = oid; oid += 1
print(kind)
)";

// A GeoJSON feature collection of the features' texts.
inline std::string GeoJsonFeatures(const std::string& features) {
    return R"({"type":"FeatureCollection","features":[)" + features + "]}";
}

class ShapeImportTest : public ImportProjectTest {
protected:
    void SetUp() override {
        ImportProjectTest::SetUp();
        m_files = m_folder.Path() + "/files";
        std::filesystem::create_directories(m_files);
    }
    // The GeoJSON text converted by ogr2ogr to a file of that name and
    // driver ("ESRI Shapefile", "MapInfo File"; options such as "-dsco
    // FORMAT=MIF"); its path.
    std::string Convert(const std::string& name, const std::string& geojson,
                        const std::string& driver = "ESRI Shapefile", const std::string& options = {}) const {
        const std::string source = m_files + "/" + name + ".geojson";
        std::ofstream(source, std::ios::binary) << geojson;
        const std::string path = m_files + "/" + name;
        const std::string said = CommandOutput("ogr2ogr -f '" + driver + "' " + options + " '" + path + "' '" +
                                               source + "'");
        EXPECT_TRUE(std::filesystem::exists(path)) << said;
        return path;
    }
    // The lines kGdalObjectsPython writes for the file in the mode, and the
    // kind it found (-1 none).
    std::vector<std::string> GdalObjects(const std::string& path, const char* mode = "parts",
                                         int* kind = nullptr) const {
        const std::string out = m_files + "/gdal_objects.txt";
        std::ofstream(m_files + "/gdal_objects.py") << kGdalObjectsPython;
        const std::string said = CommandOutput("OGR_ORGANIZE_POLYGONS=SKIP /usr/bin/python3 '" + m_files +
                                               "/gdal_objects.py' '" + path + "' '" + out + "' " + mode);
        // The last line: GDAL's warnings come first.
        if (kind != nullptr) {
            const std::size_t end = said.find_last_not_of('\n');
            const std::string last = end == std::string::npos ? std::string()
                                                               : said.substr(said.rfind('\n', end) + 1, std::string::npos);
            *kind = last.empty() || last.starts_with("None") ? -1 : std::atoi(last.c_str());
        }
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_FALSE(lines.empty()) << said;
        return lines;
    }
    // The theme's objects as sqlite3 reads them from the project, in the
    // same form; skipped leading attribute columns (the key, the part link).
    std::vector<std::string> ProjectObjects(const std::string& coords, const std::string& attributes,
                                            int linkColumns) const {
        std::vector<std::string> lines;
        std::istringstream rows(ProjectSqlite(".mode tabs\nSELECT * FROM [" + attributes + "] ORDER BY GG_ID;"));
        for (std::string row; std::getline(rows, row);) {
            std::vector<std::string> fields = Split(row, '\t');
            const std::string id = fields[0];
            std::ostringstream line;
            line << id << ' ' << (linkColumns > 1 ? fields[1] : "0");
            std::istringstream vertices(ProjectSqlite(".mode list\nSELECT LONGITUDE, LATITUDE FROM [" + coords +
                                                      "] WHERE ID = " + id + " ORDER BY SEQUENCE;"));
            std::vector<std::string> points;
            for (std::string vertex; std::getline(vertices, vertex);) {
                const std::vector<std::string> xy = Split(vertex, '|');
                points.push_back(xy[0] + ' ' + xy[1]);
            }
            line << ' ' << (points.empty() ? std::string("none") : points[0]) << ' '
                 << (points.empty() ? 0 : points.size() - 1);
            for (std::size_t i = 1; i < points.size(); ++i)
                line << ' ' << points[i];
            line << '\t';
            for (std::size_t i = linkColumns; i < fields.size(); ++i)
                line << fields[i] << (i + 1 < fields.size() ? "\t" : "");
            lines.push_back(line.str());
        }
        return lines;
    }
    // Equal line by line, numbers within rounding of the texts sqlite3 and
    // Python print, other texts exactly.
    static void ExpectSameObjects(const std::vector<std::string>& ours, const std::vector<std::string>& gdal) {
        ASSERT_EQ(ours.size(), gdal.size()) << ::testing::PrintToString(ours) << ::testing::PrintToString(gdal);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            std::vector<std::string> a = Tokens(ours[i]), b = Tokens(gdal[i]);
            ASSERT_EQ(a.size(), b.size()) << ours[i] << "\n" << gdal[i];
            for (std::size_t t = 0; t < a.size(); ++t) {
                char *endA = nullptr, *endB = nullptr;
                const double x = std::strtod(a[t].c_str(), &endA), y = std::strtod(b[t].c_str(), &endB);
                if (!a[t].empty() && !b[t].empty() && *endA == '\0' && *endB == '\0')
                    EXPECT_NEAR(x, y, 1e-9 * std::max(1.0, std::fabs(y))) << ours[i] << "\n" << gdal[i];
                else
                    EXPECT_EQ(a[t], b[t]) << ours[i] << "\n" << gdal[i];
            }
        }
    }
    static std::vector<std::string> Split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream in(text);
        while (std::getline(in, part, separator))
            parts.push_back(part);
        if (!text.empty() && text.back() == separator)
            parts.emplace_back();
        return parts;
    }
    // The numbers before the tab one by one, then each field.
    static std::vector<std::string> Tokens(const std::string& line) {
        std::vector<std::string> fields = Split(line, '\t');
        std::vector<std::string> tokens;
        std::istringstream numbers(fields.empty() ? std::string() : fields[0]);
        for (std::string number; numbers >> number;)
            tokens.push_back(number);
        tokens.insert(tokens.end(), fields.begin() + (fields.empty() ? 0 : 1), fields.end());
        return tokens;
    }

    std::string m_files;
};
