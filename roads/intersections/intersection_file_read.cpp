// Loading an ".int" file: its road layout, both curve layouts and, when the
// file has them, both edges' bell-mouth points.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "intersections/intersection_file_text.h"
#include "intersections/intersection_module.h"
#include "intersections/layout_rows.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

void Tell(const std::string& text) {
    ErrorMessage(text.c_str(), intersectionOwner());
}

std::string Trimmed(const std::string& line) {
    std::string s = line;
    // The trim works on the buffer, which leaves the string's own length unchanged. If the buffer
    // now holds "ab" in a string of length 5, the resize makes it 2, so that empty() and the
    // parsers see only the text.
    coreTrimStr(s.data());
    s.resize(std::strlen(s.c_str()));
    return s;
}

// A row that cannot stand: nothing there, or the next section's header.
bool NoRow(const std::string& row) {
    return row.empty() || row.front() == '[';
}

// A point's row holds commas and its name none, so a name may open with
// "[" and still be no header.
bool NoPointRow(const std::string& row) {
    // "[A,1,2" has a comma and goes on to the parser, while "[LeftLayout]" is refused as the next
    // header. An empty row has no comma either and is refused too.
    return NoRow(row) && row.find(',') == std::string::npos;
}

}  // namespace

int CRoadIntersection::LoadFile() {
    IntersectionValues& v = intersectionValues();
    v.fileName.clear();
    char path[260] = "";
    if (!dbfSelectOpenFile(path, sizeof path, "Intersection file to load", "Intersection", "int", 1))
        return 0;
    v.fileName = path;
    // The name is passed by reference, so LoadFrom must not change fileName while it still reads
    // from path.
    return LoadFrom(v.fileName);
}

// Returns 1 only when the road layout and both curves were read and no bell-mouth row was damaged.
// The sections are read straight into the members, so after a 0 some may be new and others old;
// the result has to reach layoutValid.
int CRoadIntersection::LoadFrom(const std::string& path) {
    IntersectionValues& v = intersectionValues();
    // The edges of an earlier calculation belong to the layout replaced.
    v.calculated = 0;
    v.bellmouth = 0;
    leftEdge = {};
    rightEdge = {};
    const std::optional<IntersectionFileText> file = IntersectionFileText::Read(path);
    if (!file)
        return 0;
    if (!ReadRoadLayout(*file)) {
        Tell("Unable to read Intersection layout");
        return 0;
    }
    if (!ReadCurveLayout("[LeftLayout]", leftCurve, *file)) {
        Tell("Unable to read Left Curve layout");
        return 0;
    }
    if (!ReadCurveLayout("[RightLayout]", rightCurve, *file)) {
        Tell("Unable to read Right Curve layout");
        return 0;
    }
    // Comes last because ReadCurveLayout resets the curve it fills, and the bell-mouth rows are
    // handed those same curves.
    const int bellmouth = ReadBellmouthLayout(*file);
    // A damaged row has already been told. A file without the section gives 0 and still loads.
    if (bellmouth < 0)
        return 0;
    // Set only now, so each earlier return leaves the 0 stored at the start.
    v.bellmouth = bellmouth;
    return 1;
}

int CRoadIntersection::ReadRoadLayout(const IntersectionFileText& file) {
    layout = {};
    const char* section = "[RoadLayout]";
    const std::optional<int> first = file.FindSection(section);
    if (!first)
        return 0;
    for (int n = 0; n < kLayoutPoints; ++n) {
        const std::string* line = file.Line(*first + n);
        if (line == nullptr)
            return 0;
        const std::string row = Trimmed(*line);
        // Refused without a message here, as LoadFrom tells that the layout is unreadable. A row
        // that is present but does not parse is shown with its place first.
        if (NoPointRow(row))
            return 0;
        if (!ReadLayoutPointRow(row, layout[n])) {
            Tell(RowFailure(row, file.Path(), section, LineNumber(*first + n + 1)));
            return 0;
        }
    }
    return 1;
}

int CRoadIntersection::ReadCurveLayout(const char* section, CURVELAYOUT& curve,
                                       const IntersectionFileText& file) {
    curve = {};
    const std::optional<int> first = file.FindSection(section);
    if (!first) {
        Tell(std::string("SeekFlag on ") + section + " failed");
        return 0;
    }
    // The parser is told the row's position, so the three rows must stand in their fixed order
    // directly below the header.
    for (int position = 0; position < 3; ++position) {
        const std::string* line = file.Line(*first + position);
        if (line == nullptr) {
            char text[300];
            std::snprintf(text, sizeof text, "FileTxtRead on %s at position %d failed", section, position);
            Tell(text);
            return 0;
        }
        const std::string row = Trimmed(*line);
        // Stricter than for points: a row opening with "[" is refused here even when it holds a
        // comma.
        if (NoRow(row) || !ReadCurveLayoutRow(row, position, curve)) {
            Tell(RowFailure(row, file.Path(), section, LineNumber(*first + position + 1)));
            return 0;
        }
    }
    return 1;
}

// 1 with both sides' points read, 0 without the section, -1 for a damaged
// row (told with where it stands).
int CRoadIntersection::ReadBellmouthLayout(const IntersectionFileText& file) {
    const char* section = "[BellmouthLayout]";
    const std::optional<int> first = file.FindSection(section);
    if (!first)
        return 0;
    // The first row after the header is the left side and the second the right; both arrays must
    // keep that order.
    EDGEGEOMETRY* edges[] = {&leftEdge, &rightEdge};
    CURVELAYOUT* curves[] = {&leftCurve, &rightCurve};
    for (int side = 0; side < 2; ++side) {
        const std::string* line = file.Line(*first + side);
        if (line == nullptr)
            break;
        if (!ReadBellmouthRow(*line, *edges[side], *curves[side])) {
            Tell(RowFailure(*line, file.Path(), section, LineNumber(*first + side + 1)));
            return -1;
        }
    }
    return 1;
}
