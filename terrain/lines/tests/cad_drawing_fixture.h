#pragma once
// The command fixture with a drawing to convert: straight lines and
// polylines (arcs as the vertex of their centre, kind 1 clockwise and 2
// anticlockwise) added to the CAD window on layers made visible or hidden,
// and the points and lines the commands made read back.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "poly_to_dtm_geometry.h"
#include "terrain_command_fixture.h"

class CadDrawingTest : public TerrainCommandTest {
protected:
    // A layer of that name, shown or hidden; its index.
    short Layer(const char* name, bool visible = true) {
        const int layer = m_cad->gsAddLayer(name);
        char stored[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        m_cad->gsGetLayerDefIndex(static_cast<short>(layer), stored, &visibility, &lock, &pen, &lineType,
                                  &width, &magnification, &second);
        m_cad->gsSetLayerDefIndex(static_cast<short>(layer), stored, visible ? 1 : 0, lock, pen, lineType,
                                  width, magnification, second);
        return static_cast<short>(layer);
    }
    // A line between world points (h, v).
    void CadLine(double h1, double v1, double h2, double v2, short layer = 0) {
        m_cad->gsSetLine(h1, v1, h2, v2);
        m_cad->gsSetPrimHeader(3, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        ASSERT_EQ(m_cad->gsAddPrim(), 0);
    }
    void CadPolyline(const std::vector<PolyVertex>& vertices, bool closed = false, short layer = 0) {
        m_cad->gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, 0.0f, 0);
        m_cad->gsSetPrimHeader(36, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        for (const PolyVertex& v : vertices)
            m_cad->gsSetPolyvertex(v.at.x, v.at.y, 0, 0, 0, v.kind);
        ASSERT_EQ(m_cad->gsAddPrim(), 0);
    }

    // The points by name then position: "name h v z surface".
    static std::vector<std::string> PointRecords() {
        std::vector<std::string> points;
        SURVCOORD rec{};
        char text[160];
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            std::snprintf(text, sizeof text, "%s %.3f %.3f %.3f %d", rec.name, rec.y, rec.x, rec.z,
                          rec.surface & 0xFF);
            points.emplace_back(text);
        }
        std::sort(points.begin(), points.end());
        return points;
    }
    // The point at a world point (h, v) within a millimetre; false when none.
    static bool PointAt(double h, double v, SURVCOORD& found) {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::hypot(rec.y - h, rec.x - v) < 0.001) {
                found = rec;
                return true;
            }
        return false;
    }
    static int PointCount() {
        int count = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ++count;
        return count;
    }
    static void RemoveAllPoints() {
        for (SURVCOORD rec{}; unsigned ref = dbfStartCoord(rec, nullptr);)
            dbfRemCoord(ref);
    }
    // Every line by its ends' positions, lower end first: "h1 v1 - h2 v2 B"
    // (F for a feature line); the points share names, so names would not do.
    static std::vector<std::string> LineRecords() {
        std::vector<std::string> lines;
        SURVCOORD rec{}, other{};
        char a[64], b[64], text[160];
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (int slot = 0; slot < kOwnLines; ++slot) {
                if (rec.lines[slot] == 0 || !dbfGrabCoord(other, rec.lines[slot]))
                    continue;
                std::snprintf(a, sizeof a, "%.3f %.3f", rec.y, rec.x);
                std::snprintf(b, sizeof b, "%.3f %.3f", other.y, other.x);
                const bool ordered = std::string(a) < std::string(b);
                std::snprintf(text, sizeof text, "%s - %s %c", ordered ? a : b, ordered ? b : a,
                              (rec.features >> slot & 1) != 0 ? 'F' : 'B');
                lines.emplace_back(text);
            }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};
