/*
 * Cuts a section line across a family of strings and adds to an XSECTION one offset and level for
 * each string found to cross it. The walk starts at a first name and follows the children in each
 * header, either reading the strings file as it goes or using a copy taken beforehand by
 * dbfReadStringFamily. In each string the first crossing near the chainage is found, signed by its
 * side of the centre and given a code chosen from the name. Edited vertices passed by the caller
 * stand in for those stored under the edited name.
 */
#include "database/strings/cross_section_from_strings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "database/strings/xsection.h"
#include "string_family.h"

namespace {

// The crossing of the section line with a string, and the level there.
struct Crossing {
    PNT_2D_record point;  // x, y
    double level;
};

struct SectionLine {
    PNT_2D_record start;  // x, y
    PNT_2D_record centre;
    PNT_2D_record end;
};

// The join takes y before x; callers can keep to x, y points because the swap is made here.
double planDistance(const PNT_2D_record& a, const PNT_2D_record& b) {
    double distance = 0;
    double bearing = 0;
    coreSurvJoin(a.y, a.x, b.y, b.x, distance, bearing);
    return distance;
}

double bearingOf(const PNT_2D_record& from, const PNT_2D_record& to) {
    double distance = 0;
    double bearing = 0;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
    return bearing;
}

PNT_2D_record planOf(const CVertexEle& vertex) {
    return {vertex.m_x, vertex.m_y};
}

// The level is linear in plan distance from w: with levels 10 and 12 on a segment 20 long, a point
// 5 from w gets 10 + 5 * 2 / 20 = 10.5. The distance has no sign, so the point has to lie on the
// segment.
double levelAt(const CVertexEle& w, const CVertexEle& v, const PNT_2D_record& point) {
    const double length = planDistance(planOf(w), planOf(v));
    // Vertices at the same place in plan would make the division below fail, so the level of w
    // stands for both.
    if (length <= 1e-12) {
        return w.m_z;
    }
    return w.m_z + planDistance(planOf(w), point) * (v.m_z - w.m_z) / length;
}

double distanceToLine(const CVertexEle& vertex, const SectionLine& line) {
    PNT_2D_record foot{};
    double side = 0;
    double t = 0;
    return dbfDistToLine(line.start, line.end, planOf(vertex), foot, side, t);
}

// An isolated point (a vertex between two gaps) on the line counts as a crossing.
std::optional<Crossing> isolatedCrossing(const CVertexEle& w, const CVertexEle& v, const SectionLine& line) {
    // When both vertices are near enough, w wins. The vertex's own place is returned, not its foot
    // on the line.
    for (const CVertexEle* point : {&w, &v}) {
        if (distanceToLine(*point, line) < 0.1) {
            return Crossing{planOf(*point), point->m_z};
        }
    }
    return std::nullopt;
}

std::optional<Crossing> segmentCrossing(const CVertexEle& w, const CVertexEle& v, const SectionLine& line) {
    int onLine = 0;
    int onSegment = 0;
    const PNT_2D_record yx = coreIntersectionLines(line.start.y, line.start.x, line.end.y, line.end.x, w.m_y,
                                                   w.m_x, v.m_y, v.m_x, onLine, onSegment);
    // A crossing on the extension of either line does not count, so both flags must be set.
    if (!onLine || !onSegment) {
        return std::nullopt;
    }
    // The lines were passed with y first, so the result holds y in its x member and is swapped
    // back here.
    const PNT_2D_record point{yx.y, yx.x};
    return Crossing{point, levelAt(w, v, point)};
}

// The first crossing from the vertex at chainage - 100 on; segments that end
// at a gap are left out but for the string's last.
std::optional<Crossing> firstCrossing(UI_LIST& vertices, double chainage, const SectionLine& line) {
    int found = 0;
    // At chainage 250 the search starts from 150, so a string that crosses the line much earlier
    // as well does not give that crossing. The index is at least 1 because the segment tested is
    // the one ending at the vertex, and the list's first vertex has none.
    const int startIndex = std::max(dbfBinarySearch(&vertices, chainage - 100.0, found), 1);
    for (auto* v = static_cast<CVertexEle*>(vertices.Get(startIndex)); v; v = v->Next(false)) {
        const CVertexEle* w = v->Previous();
        if ((v->m_gap && v != vertices.Last()) || !w) {
            continue;
        }
        const std::optional<Crossing> crossing =
            v->m_gap && w->m_gap ? isolatedCrossing(*w, *v, line) : segmentCrossing(*w, *v, line);
        if (crossing) {
            return crossing;
        }
    }
    return std::nullopt;
}

// Negative on the far side of the centre from the line's end; directions are
// compared the short way round.
double offsetOf(const PNT_2D_record& point, const SectionLine& line) {
    double offset = planDistance(line.centre, point);
    // A line ending at its centre (a family cut to one side) has no end side:
    // all it crosses lies towards its start, on the negative side. Its end's
    // bearing would otherwise be the one a null join gives, due south, and
    // a section square to a string running due east or west would flip.
    if (planDistance(line.centre, line.end) <= 1e-9) {
        return offset < 0.00001 ? 0.0 : -offset;
    }
    // A point on the section line lies either towards the end or directly opposite, so the turn is
    // near 0 or near pi. Bearings of 6.28315 and 0.00001 differ by 6.28314, which folds to about
    // 0.00005 and keeps the offset positive.
    double turn = std::fabs(bearingOf(line.centre, point) - bearingOf(line.centre, line.end));
    if (turn > std::numbers::pi) {
        turn = 2.0 * std::numbers::pi - turn;
    }
    if (turn > 0.0001 + coreTolerance(0.0001)) {
        offset = -offset;
    }
    // A point practically at the centre has no meaningful bearing, so its sign is dropped along
    // with the tiny distance.
    return std::fabs(offset) < 0.00001 ? 0.0 : offset;
}

// The edited name is tested first, so an edited L_SHOULDER gets 't' and not its shoulder code.
char codeOf(const char* name, const char* editedName) {
    if (editedName && std::strcmp(name, editedName) == 0) {
        return 't';
    }
    if (std::strcmp(name, "L_SHOULDER") == 0) {
        // Where char is signed this value is held as -100, so code comparing it needs the same
        // cast.
        return static_cast<char>(156);
    }
    return std::strcmp(name, "R_SHOULDER") == 0 ? 'd' : ' ';
}

// Passed unchanged down the whole walk. The pointers are borrowed from the caller; file is null
// when the walk is over a copy, and the two edited members may be null.
struct SectionRequest {
    XSECTION* section;
    double chainage;
    SectionLine line;
    FILE* file;
    const char* editedName;
    UI_LIST* editedVertices;
};

void addCrossing(const char* name, UI_LIST& fileVertices, const SectionRequest& request) {
    // Set before the search, so the section gets its chainage even when no string crosses the
    // line. A walk that finds no vertices leaves it as it was.
    request.section->chainage = request.chainage;
    const bool edited =
        request.editedVertices && request.editedName && std::strcmp(name, request.editedName) == 0;
    UI_LIST& vertices = edited ? *request.editedVertices : fileVertices;
    if (const std::optional<Crossing> crossing = firstCrossing(vertices, request.chainage, request.line)) {
        dbfAddOffsetElevation(offsetOf(crossing->point, request.line), crossing->level, 0.0,
                              codeOf(name, request.editedName), request.section);
    }
}

void visitFamily(const char* name, const SectionRequest& request, VisitedStrings& visited) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, request.file);
    // Strings are told apart by position in the file, so one reached through two parents adds a
    // single point, and a circular chain of children ends.
    if (position == 0 || !visited.insert(position).second) {
        return;
    }
    // M_STRING gives no point of its own, but its children are still walked.
    if (std::strcmp(name, "M_STRING") != 0) {
        UI_LIST fileVertices(dbfStringCompareFunc);
        // Unreadable data costs only this string's point; its children are visited all the same.
        // Edited vertices are used only once the stored ones have been read.
        if (dbfGetStringData(position, &fileVertices, 0, 0, request.file)) {
            addCrossing(name, fileVertices, request);
        }
    }
    dbfForEachChild(header, [&](const char* child) { visitFamily(child, request, visited); });
}

// The same walk over the copy; a name met again ends there as its block would.
void visitCopy(const char* name, const SectionRequest& request, const tStringFamilyCopy& family,
               std::set<std::string>& visited) {
    const auto found = family.strings.find(name);
    if (found == family.strings.end() || !visited.insert(name).second) {
        return;
    }
    if (std::strcmp(name, "M_STRING") != 0 && found->second.vertices) {
        addCrossing(name, *found->second.vertices, request);
    }
    dbfForEachChild(found->second.header, [&](const char* child) { visitCopy(child, request, family, visited); });
}

void readFamily(const char* name, FILE* file, tStringFamilyCopy& family, VisitedStrings& visited) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    // A name already in the copy is refused as well as a position already met, so the first string
    // read under a name is the one kept.
    if (position == 0 || !visited.insert(position).second || family.strings.count(name) != 0) {
        return;
    }
    // The entry is made before the vertices are read. If that read fails they stay null, which
    // visitCopy tests for, and the children can still be reached through the header.
    tStringFamilyCopy::String& copy = family.strings[name];
    copy.header = header;
    auto vertices = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    if (dbfGetStringData(position, vertices.get(), 0, 0, file)) {
        copy.vertices = std::move(vertices);
    }
    dbfForEachChild(header, [&](const char* child) { readFamily(child, file, family, visited); });
}

}  // namespace

// Only x and y of start and end are used; levels come from the strings alone.
void dbfCrossFromStrings(XSECTION* section, double chainage, const char* firstName, PNT_3D_record start,
                         PNT_2D_record centre, PNT_3D_record end, FILE* file, const char* editedName,
                         UI_LIST* editedVertices) {
    if (!section || !firstName) {
        return;
    }
    dbfResetStringFile(file, "");
    const SectionRequest request{section, chainage,   {{start.x, start.y}, centre, {end.x, end.y}},
                                 file,    editedName, editedVertices};
    VisitedStrings visited;
    visitFamily(firstName, request, visited);
}

void dbfReadStringFamily(const char* firstName, FILE* file, tStringFamilyCopy& family) {
    // Cleared before the name is tested, so a null name leaves an empty family and not the
    // previous one.
    family.strings.clear();
    if (!firstName) {
        return;
    }
    dbfResetStringFile(file, "");
    VisitedStrings visited;
    readFamily(firstName, file, family, visited);
}

// Gives the section without touching the file, so one copy can serve many sections. Strings
// written to the file after the copy was read do not show in it.
void dbfCrossFromFamily(XSECTION* section, double chainage, const char* firstName, PNT_3D_record start,
                        PNT_2D_record centre, PNT_3D_record end, const tStringFamilyCopy& family,
                        const char* editedName, UI_LIST* editedVertices) {
    if (!section || !firstName) {
        return;
    }
    const SectionRequest request{section, chainage,   {{start.x, start.y}, centre, {end.x, end.y}},
                                 nullptr, editedName, editedVertices};
    std::set<std::string> visited;
    visitCopy(firstName, request, family, visited);
}
