#pragma once
// Where a polyline's points go as worked out apart from the terrain library,
// by ezdxf's bulge arithmetic in Python: the polyline as the CAD window holds
// it, its points one per vertex and at a spacing.

#include <sstream>
#include <string>
#include <vector>

#include "poly_to_dtm_geometry.h"
#include "script_output.h"

// A vertex as a drawing file gives it: the bulge is that of the edge to the next.
struct BulgeVertex {
    double x, y, bulge;
};

struct PolyReference {
    PolylineRead line;
    std::vector<PNT_2D_record> byVertex;
    std::vector<PNT_2D_record> spaced;
};

inline std::string PolyRefNumber(double v) {
    std::ostringstream text;
    text.precision(17);
    text << v;
    return text.str();
}

inline PolyReference PolylineReference(double spacing, const std::vector<BulgeVertex>& vertices) {
    std::string command = "/usr/bin/python3 " TV_SOURCE_DIR
                          "/terrain/lines/tests/data/polyline_points_reference.py " +
                          PolyRefNumber(spacing);
    for (const BulgeVertex& v : vertices)
        command += " " + PolyRefNumber(v.x) + "," + PolyRefNumber(v.y) + "," + PolyRefNumber(v.bulge);
    std::istringstream lines(CommandOutput(command));
    PolyReference ref;
    std::string tag;
    double x = 0, y = 0;
    while (lines >> tag >> x >> y) {
        if (tag == "V") {
            PolyVertex v;
            v.at = {x, y};
            lines >> v.kind;
            ref.line.vertices.push_back(v);
        } else {
            (tag == "M" ? ref.byVertex : ref.spaced).push_back({x, y});
        }
    }
    ref.line.count = static_cast<int>(ref.line.vertices.size());
    return ref;
}
