/*
 * Does the file side of dragging a string family in plan. stringsLoadDragOutline climbs from a
 * picked string to its master and leaves the master's name, file position, reference point and
 * plan points in shared state. stringsMoveFamilyBy later takes the path and name from that state,
 * shifts the stored vertices and has the banks refreshed, so the load has to come first. Both open
 * the family file themselves and close it again before returning.
 */
#include "string_drag.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/strings/plot_settings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "strings_chain.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

// A plan point holds north in x and east in y, so code that draws these points has to swap them.
PNT_2D_record PlanOf(const CVertexEle& v) {
    return {v.m_x, v.m_y};
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

int stringsPlotPen(const char* family, const char* name) {
    char line[256] = "";
    coreGetJobDefault(dbfPlotSection(family).c_str(), name, "", line, sizeof line);
    return coreGetFieldInt(line, terrainState().defaultPen, 3, ',');
}

int stringsNearestIndex(double chainage, const PNT_2D_record& point, const UI_LIST& vertices) {
    int index = 0;
    for (const UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next(), ++index) {
        const auto* v = static_cast<const CVertexEle*>(e);
        if (v->m_chainage == chainage)
            return index;
        // The list is taken to run in rising chainage, so this vertex and the one before it
        // enclose the chainage. With vertices at 0, 10 and 20 and a chainage of 14, the choice is
        // between index 2 and index 1.
        if (v->m_chainage > chainage + coreTolerance(chainage)) {
            if (index == 0)
                return 0;
            const auto* before = static_cast<const CVertexEle*>(e->Previous());
            const double here = Distance(point, PlanOf(*v)), there = Distance(point, PlanOf(*before));
            // The earlier vertex wins only when it is nearer by more than the tolerance; a tie
            // goes to the later one.
            return there < here - coreTolerance(here) ? index - 1 : index;
        }
    }
    return 0;
}

bool stringsLoadDragOutline(const char* picked, int index, int& count, int& pen) {
    StringEditState& s = stringsEditState();
    FILE* file = stringsOpenFamilyFile(s.path);
    if (file == nullptr)
        return false;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    std::uint32_t position = dbfGetStringHeader(picked, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file) || index < 0 ||
        index >= vertices.Count()) {
        stringsCloseFamilyFile();
        return false;
    }
    const auto* grabbed = static_cast<const CVertexEle*>(vertices.Get(index));
    const double chainage = grabbed->m_chainage;
    const PNT_2D_record point = PlanOf(*grabbed);
    const std::string master = stringsMasterName(picked, file);
    UI_LIST masterVertices(dbfStringCompareFunc);
    // From here header and position serve the master instead of the picked string. An empty master
    // name gives position 0 and so takes the failure path below.
    position = master.empty() ? 0 : dbfGetStringHeader(master.c_str(), &header, file);
    if (position == 0 || !dbfGetStringData(position, &masterVertices, 0, 0, file) || masterVertices.Count() == 0) {
        stringsCloseFamilyFile();
        return false;
    }
    // This function writes the shared state only from here on, so an earlier failure leaves the
    // name, position and plan points as they were.
    std::snprintf(s.name, sizeof s.name, "%s", master.c_str());
    const int reference = stringsNearestIndex(chainage, point, masterVertices);
    count = masterVertices.Count();
    pen = stringsPlotPen(master.c_str(), master.c_str());
    s.masterPosition = position;
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    // Sized to the master's vertex count and filled one for one, so a plan point has the same
    // index as its vertex and reference can be used on the array.
    points.SetSize(count);
    int i = 0;
    for (const UI_ELEMENT* e = masterVertices.First(); e != nullptr; e = e->Next(), ++i)
        points[i] = PlanOf(*static_cast<const CVertexEle*>(e));
    s.dragReference = points[reference];
    stringsCloseFamilyFile();
    return true;
}

FamilyMove stringsMoveFamilyBy(double dy, double dx) {
    const StringEditState& s = stringsEditState();
    FILE* file = stringsOpenFamilyFile(s.path);
    if (file == nullptr)
        return FamilyMove::Unopened;
    const std::string master = s.name;
    bool moved = false;
    stringsWalkChain(file, master.c_str(), StringLink::FirstChild,
                     [&](const STR_HEADER& found, std::uint32_t position) {
                         STR_HEADER header = found;
                         const bool isMaster = master == header.name;
                         const bool chainage = std::strncmp(header.name, "CHG_", 4) == 0;
                         // Only these strings have their stored vertices shifted; the others keep
                         // theirs in this walk.
                         if (isMaster || chainage) {
                             UI_LIST vertices(dbfStringCompareFunc);
                             if (dbfGetStringData(position, &vertices, 0, 0, file)) {
                                 for (UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next()) {
                                     auto* v = static_cast<CVertexEle*>(e);
                                     // Inactive vertices are not shifted, though they are written
                                     // back with the rest of the list.
                                     if (v->m_active == 0)
                                         continue;
                                     // dy is the offset to the north and m_x the north coordinate,
                                     // so the pairs are crossed in name only.
                                     v->m_x += dy;
                                     v->m_y += dx;
                                 }
                                 dbfAddStringData(position, &vertices, 0, file);
                                 // One string read and written back is enough for Moved. When none
                                 // could be read the result is Unmoved.
                                 moved = true;
                             }
                         }
                         // A master whose children hang from it directly, not
                         // through a chainage string, is placed again itself.
                         if (chainage || (isMaster && std::strncmp(header.child1, "CHG_", 4) != 0)) {
                             // Read again after the vertices were written, so that the header
                             // going back with master set is the file's present one and not the
                             // copy handed in by the walk.
                             dbfGetStringHeader(found.name, &header, file);
                             header.master = 1;
                             dbfAddStringHeader(&header, file, s.path);
                         }
                         return true;
                     });
    // A toeline ending the chain finds its bank anew on the moved ground.
    stringsRefreshBanks(file, master.c_str());
    // Closed only after the bank refresh, which works on the same open file.
    stringsCloseFamilyFile();
    dbfStringsClose();
    return moved ? FamilyMove::Moved : FamilyMove::Unmoved;
}
