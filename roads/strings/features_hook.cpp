// The road's features after a recalculation of its strings (its string
// intersections fitted again, through the relay the intersections set at
// load), and the edge level generation's way to the shoulder strings (set
// at load: the edges come before this module).

#include <algorithm>
#include <cstdio>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/strings_file.h"
#include "edges/edge_control.h"
#include "strings/road_strings.h"
#include "strings/shoulder_steps.h"

namespace {

tStringIntersectionRelay intersectionRelay = nullptr;

bool CarriesIntersections(const UI_LIST& shoulder) {
    for (auto* v = static_cast<CVertexEle*>(shoulder.First()); v; v = v->Next(false))
        if (v->m_code == kIntersectionMark)
            return true;
    return false;
}

// The string intersections are laid again only where the design file has
// intersections; only then do the shoulders' template strings go, to be
// made again along the shoulders the intersections change.
bool IntersectionsToRelay(INI_LIST& design) {
    int first = 0, last = 0;
    return design.GetSectionLimits("Intersections", &first, &last) != 0;
}

void BuildFromEdges(CEdgeControl& control) {
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr)
        return;
    CRoadStrings builder;
    builder.BuildShoulderStrings(*design, control.ControlList(), control.Breaks(),
                                 std::min(control.ControlCount(), control.BreakCount()), 1);
}

[[maybe_unused]] const bool kStringsHookSet = (edgeSetStringsHook(&BuildFromEdges), true);

}  // namespace

void roadSetStringIntersectionRelay(tStringIntersectionRelay relay) {
    intersectionRelay = relay;
}

void RoadFeaturesHook(FILE* file) {
    STR_HEADER header;
    UI_LIST shoulder(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(kLeftShoulderName, &header, file);
    if (position != 0)
        dbfGetStringData(position, &shoulder, 0, 0, file);
    if (CarriesIntersections(shoulder))
        return;
    INI_LIST* design = dbfGetDesFile();
    if (design == nullptr || design->Count() == 0 || !IntersectionsToRelay(*design))
        return;
    // The refit works the strings files through handles of its own; the
    // file's header is read again at each call, so this one sees its work.
    if (intersectionRelay != nullptr)
        intersectionRelay(*design);
    const bool toe = dbfGetStringHeader(kLeftToeName, &header, file) != 0;
    for (const char* name : {kLeftShoulderName, kRightShoulderName})
        if (dbfGetStringHeader(name, &header, file) != 0)
            dbfDeleteChildren(&header, file, "");
    if (toe)
        dbfSetApplyTemHook(&RoadApplyTemplateHook);
}
