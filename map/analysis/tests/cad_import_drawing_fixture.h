#pragma once
// The drawing import over a drawing the test builds through the gs API:
// polylines, lines and texts with their identifiers and named objects, the
// drawing read back the same way, and the theme's rows as sqlite3 reads them
// beside the drawing's points in longitude and latitude.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad_import_fixture.h"
#include "map/analysis/import_from_cad.h"

using Points = std::vector<double>;  // x, y pairs

class CadImportDrawingTest : public CadImportTest {
public:
    void Polyline(long id, const Points& xy, bool closed) {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(36, id, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, 0, 0);
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
            w.gsSetPolyvertex(xy[i], xy[i + 1], 0, 0, 0, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Line(double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Text(long id, double x, double y, const char* text) {
        CCadWindow& w = Window();
        w.gsSetFont("Arial", 1, 2.0f, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetText(x, y, text);
        w.gsSetPrimHeader(6, id, 0, 0, 1, 1, 0, 0, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // The polylines of the drawing as the gs API reads them, by identifier.
    std::map<long, Points> DrawnPolylines() {
        CCadWindow& w = Window();
        std::map<long, Points> drawn;
        const long handle = w.gsGetListHandle(36, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 36)
                continue;
            short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0, spline = 0, closed = 0, count = 0;
            long identifier = 0, pen = 0, fill = 0, first = 0, second = 0;
            float width = 0;
            double carried = 0;
            w.gsGetPrimHeader(t, identifier, mark, layer, pen, lineType, width, fill, symbol);
            w.gsGetPolylineheader(spline, closed, first, second, width, carried, count);
            Points& xy = drawn[identifier];
            for (short i = 0; i < count; ++i) {
                double x = 0, y = 0;
                float a = 0, b = 0, c = 0;
                short kind = 0;
                w.gsGetPolyvertex(i, x, y, a, b, c, kind);
                xy.push_back(x);
                xy.push_back(y);
            }
        }
        return drawn;
    }
    // Each named object's hook point and the middle of its box, by name.
    std::map<std::string, std::pair<Points, Points>> DrawnObjects() {
        CCadWindow& w = Window();
        std::map<std::string, std::pair<Points, Points>> drawn;
        const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 2)
                continue;
            char parent[64] = {}, name[64] = {};
            short group = 0, state = 0, mark = 0, layer = 0;
            double x = 0, y = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
            float scaleX = 0, scaleY = 0, angle = 0;
            long hatch = 0;
            w.gsGetObjectExt(parent, name, group, x, y, scaleX, scaleY, angle, state, mark, layer, hatch,
                             minX, minY, maxX, maxY);
            drawn[name] = {{x, y}, {(minX + maxX) / 2, (minY + maxY) / 2}};
        }
        return drawn;
    }
    static Points LonLat(const Points& xy) {
        Points lonLat;
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
            double lon = 0, lat = 0;
            mapGetDatabase()->MapToLonLat(xy[i], xy[i + 1], lon, lat);
            lonLat.push_back(lon);
            lonLat.push_back(lat);
        }
        return lonLat;
    }
    // Each object's rows from SEQUENCE first on, longitude and latitude in turn.
    std::map<long, Points> Vertices(const std::string& theme, int first = 1) const {
        std::istringstream rows(
            ProjectSqlite("SELECT ID, printf('%.17g %.17g', LONGITUDE, LATITUDE) FROM \"" + theme +
                          "_Crd\" WHERE SEQUENCE >= " + std::to_string(first) + " ORDER BY ID, SEQUENCE;"));
        std::map<long, Points> vertices;
        std::string line;
        while (std::getline(rows, line)) {
            long id = 0;
            double lon = 0, lat = 0;
            if (std::sscanf(line.c_str(), "%ld|%lf %lf", &id, &lon, &lat) == 3) {
                vertices[id].push_back(lon);
                vertices[id].push_back(lat);
            }
        }
        return vertices;
    }
    static void ExpectNear(const Points& a, const Points& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    }
    // The wizard's script, then the conversion's own question.
    void Import(const std::string& wizard, const std::string& question = {}) {
        uiQueueAnswer(ID_WIZFINISH, wizard);
        if (!question.empty())
            uiQueueAnswer(IDOK, question);
        mapImportFromCAD();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
    }
    // A value of the object's attribute row.
    std::string Value(const std::string& theme, const std::string& field, long id) const {
        const std::string value = ProjectSqlite("SELECT " + field + " FROM \"" + theme +
                                                "_Atr\" WHERE GG_ID = " + std::to_string(id) + ";");
        return value.empty() ? value : value.substr(0, value.size() - 1);
    }
    // The map point of the object's label row.
    Points Label(const std::string& theme, long id) const {
        const std::map<long, Points> rows = Vertices(theme, 0);
        return rows.count(id) != 0 && rows.at(id).size() >= 2 ? Points{rows.at(id)[0], rows.at(id)[1]}
                                                              : Points{};
    }
};
