// The string intersections a side road's design file records, fitted again
// after a template has been applied to the road: for the road's start and
// its end, the road pair cut at the crossing, both bell-mouths fitted,
// drawn, given levels and merged into the road's shoulders, and the main
// road's tie string between them recorded as a gap.

#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/string_edits.h"
#include "database/strings/strings_file.h"
#include "intersections/inter_gap.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "intersections/road_pair_files.h"
#include "intersections/str_intersection_sheet.h"
#include "intersections/string_lists.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "strings/road_strings.h"

namespace {

constexpr int kBellMouthSpacing = 5;

bool HasSection(INI_LIST& list, const char* section) {
    int first = 0, last = 0;
    return list.GetSectionLimits(section, &first, &last) != 0;
}

// The road a design file belongs to: the number between the last two dots
// of its name ("base.<road>.des"); 0 when there is none. The folder may
// hold dots of its own.
int RoadOfDesignFile(INI_LIST& design) {
    char path[MAX_PATH] = "";
    design.GetFileName(path);
    std::string name(path);
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t extension = name.rfind('.');
    if (extension == std::string::npos)
        return 0;
    name.erase(extension);
    const std::size_t dot = name.rfind('.');
    const char* number = name.c_str() + (dot == std::string::npos ? name.size() : dot + 1);
    char* end = nullptr;
    const long road = std::strtol(number, &end, 10);
    return end != number && *end == '\0' && road > 0 && road < 100000 ? static_cast<int>(road) : 0;
}

// One bell-mouth's points: its element list expanded, the ends at the
// heights of its first and last element; false when nothing fitted.
bool ExpandBellMouth(UI_LIST& elements, UI_LIST& points, const char* message) {
    if (elements.Count() <= 1) {
        ErrorMessage(message, intersectionOwner());
        return false;
    }
    RoadStringsAlongElements(&points, &elements, kBellMouthSpacing);
    if (points.Count() >= 2) {
        intersectionFirst(points)->m_z = intersectionFirst(elements)->m_z;
        intersectionLast(points)->m_z = intersectionLast(elements)->m_z;
    }
    return true;
}

void ShowBellMouth(const UI_LIST& points) {
    CCadWindow* cad = roadState().cad;
    if (cad == nullptr)
        return;
    const int pen = roadModules().intersection.pens[2];
    for (const CVertexEle* v = intersectionFirst(points); v != nullptr; v = v->Next(false))
        if (const CVertexEle* next = v->Next(false))
            cad->gsDisplayLine(v->m_y, v->m_x, next->m_y, next->m_x, pen, 1, 0.5f, nullptr);
}

// The refit's object: it leaves the module's intersection, its file name
// and its save offer, alone.
void RelayIntoRefit(INI_LIST& design) {
    CRoadIntersection refit{DetachedIntersection{}};
    refit.RelayStringIntersections(design);
}

[[maybe_unused]] const bool kRelaySet = (roadSetStringIntersectionRelay(&RelayIntoRefit), true);

}  // namespace

void CRoadIntersection::RelayStringIntersections(INI_LIST& design) {
    RefitStringIntersections(design);
}

void CRoadIntersection::RefitStringIntersections(INI_LIST& design) {
    leftMainPart = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    leftSidePart = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    rightMainPart = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    rightSidePart = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    UI_LIST tieString(dbfStringCompareFunc);
    const StringIntersectionLists lists{leftMainPart.get(), leftSidePart.get(), rightMainPart.get(),
                                        rightSidePart.get(), &tieString};
    CStrIntersectionDlg sheet("", nullptr, 0);
    sheet.SetStringLists(lists);
    const int sideRoad = RoadOfDesignFile(design);
    const struct {
        int direction;
        const char* mainKey;
        const char* sideKey;
    } joins[] = {{1, "MainStart", "SideStart"}, {-1, "MainEnd", "SideEnd"}};
    for (const auto& join : joins) {
        const int mainRoad = design.GetInt("Intersections", join.mainKey, 0);
        if (mainRoad <= 0)
            continue;
        for (UI_LIST* list :
             {lists.leftMain, lists.leftSide, lists.rightMain, lists.rightSide, lists.tieString})
            list->Destroy();
        std::uint32_t tieHeader = 0;
        const int sideFlag = design.GetInt("Intersections", join.sideKey, 0);
        // A pair that could not be loaded is fitted on what the lists hold;
        // a refused one has no main road to fit to.
        if (sheet.LoadRoadPair(lists, tieHeader, sideFlag, mainRoad, join.direction) != RoadPairLoad::Refused)
            FitStringIntersection(*lists.leftMain, *lists.leftSide, *lists.rightMain, *lists.rightSide,
                                  tieString, static_cast<long>(tieHeader), design, join.direction, sideRoad,
                                  mainRoad);
    }
}

void CRoadIntersection::FitStringIntersection(UI_LIST& leftMain, UI_LIST& leftSide, UI_LIST& rightMain,
                                              UI_LIST& rightSide, UI_LIST& tieString, long tieHeader,
                                              INI_LIST& design, int direction, int sideRoad, int mainRoad) {
    const bool start = direction > 0;
    if (sideRoad == 0)
        sideRoad = intersectionCurrentRoad();
    if (ReadCurveLayoutSection(start ? "LeftLayoutStart" : "LeftLayoutEnd", leftCurve, design) == 0)
        ErrorMessage("Unable to read Left Curve layout", intersectionOwner());
    if (ReadCurveLayoutSection(start ? "RightLayoutStart" : "RightLayoutEnd", rightCurve, design) == 0)
        ErrorMessage("Unable to read Right Curve layout", intersectionOwner());

    UI_LIST elements(dbfStringCompareFunc);
    UI_LIST left(dbfStringCompareFunc);
    UI_LIST right(dbfStringCompareFunc);
    BellMouthEnds ends;
    FitBellMouth(ends.left, elements, leftMain, leftSide, leftCurve, 1);
    ends.leftFitted = ExpandBellMouth(elements, left, "Cannot fit the specified LHS bell-mouth");
    elements.Destroy();
    FitBellMouth(ends.right, elements, rightMain, rightSide, rightCurve, -1);
    ends.rightFitted = ExpandBellMouth(elements, right, "Cannot fit the specified RHS bell-mouth");
    elements.Destroy();

    if (HasSection(design, "Intersections")) {
        const int road = design.GetInt("Intersections", start ? "MainStart" : "MainEnd", 1);
        std::string path;
        if (RoadStringsFile(road, path))
            if (const auto main = intersectionOpenStrings(path, intersectionOwner())) {
                const InterGap gap = FindInterGap(tieString, ends);
                dbfHideString(static_cast<std::uint32_t>(tieHeader), gap.from, gap.to, main->File(), mainRoad,
                              sideRoad, direction);
            }
    }
    ShowBellMouth(left);
    ShowBellMouth(right);
    ProfileBellMouth(left, leftCurve);
    ProfileBellMouth(right, rightCurve);
    if (MergeBellMouths(left, right, design, direction, sideRoad))
        dbfSetApplyTemHook(&RoadApplyTemplateHook);
}
