// The fitted bell-mouths merged into the side road's shoulder strings: each
// shoulder trimmed back to where its bell-mouth begins and the bell-mouth
// appended beyond its join end as intersection vertices ('i'), which the
// strings' recalculation keeps as they are.

#include <cmath>
#include <numbers>

#include "core/file_functions.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/strings_file.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "intersections/road_pair_files.h"
#include "intersections/string_lists.h"
#include "strings/shoulder_steps.h"
#include "strings/string_steps.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr char kIntersectionVertex = 'i';

double Distance(const CVertexEle& a, const CVertexEle& b) {
    return std::hypot(a.m_y - b.m_y, a.m_x - b.m_x);
}

double Bearing(const CVertexEle& from, const CVertexEle& to) {
    return coreSurvDirection(from.m_y, from.m_x, to.m_y, to.m_x);
}

bool HasStrings(FILE* file, const char* name) {
    STR_HEADER header;
    return dbfGetStringHeader(name, &header, file) != 0;
}

// One shoulder of the side road given its bell-mouth; false when the road
// has no such shoulder.
bool MergeShoulder(CRoadIntersection& ri, const char* name, UI_LIST& bellMouth, int direction,
                   const OpenStringsFile& strings) {
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader(name, &header, strings.File());
    if (position == 0) {
        ErrorMessage("The Main Road has no Shoulder string", intersectionOwner());
        return false;
    }
    UI_LIST shoulder(dbfStringCompareFunc);
    dbfGetStringData(position, &shoulder, 0, 0, strings.File());
    // The merged shoulder is drawn: the side road is the current road.
    roadShowString(name, true);
    dbfAddStringHeader(&header, strings.File(), strings.Path());
    ri.JoinBellMouth(shoulder, bellMouth, direction, strings.Header().surface);
    dbfAddStringData(position, &shoulder, shoulder.Count(), strings.File());
    return true;
}

}  // namespace

bool CRoadIntersection::RoadStringsFile(int road, std::string& path) {
    path = intersectionStringsFile(road);
    if (coreFileExist(path.c_str()) != 0)
        return true;
    ErrorMessage("The Intersecting Road you selected does not exist", intersectionOwner());
    return false;
}

bool CRoadIntersection::MergeBellMouths(UI_LIST& left, UI_LIST& right, INI_LIST& design, int direction,
                                        int sideRoad) {
    const bool start = direction >= 1;
    int mainRoad = 0, sideFlag = 0;
    int first = 0, last = 0;
    if (design.GetSectionLimits("Intersections", &first, &last) != 0) {
        mainRoad = design.GetInt("Intersections", start ? "MainStart" : "MainEnd", 1);
        sideFlag = design.GetInt("Intersections", start ? "SideStart" : "SideEnd", 0);
    }
    std::string path;
    if (!RoadStringsFile(mainRoad, path))
        return false;
    {
        const auto main = intersectionOpenStrings(path, intersectionOwner());
        // Without the tie string nothing is merged, and nothing of the side
        // road is to be made again.
        if (main == nullptr)
            return false;
        if (!HasStrings(main->File(), sideFlag != 0 ? kLeftShoulderName : kRightShoulderName)) {
            ErrorMessage("The Main Road has no Shoulder string", intersectionOwner());
            return false;
        }
    }
    if (!RoadStringsFile(sideRoad, path))
        return false;
    const auto side = intersectionOpenStrings(path, intersectionOwner());
    if (side == nullptr)
        return false;
    const bool end = direction < 1;
    if (MergeShoulder(*this, end ? kRightShoulderName : kLeftShoulderName, left, direction, *side))
        MergeShoulder(*this, end ? kLeftShoulderName : kRightShoulderName, right, direction, *side);
    return HasStrings(side->File(), kLeftToeName);
}

void CRoadIntersection::JoinBellMouth(UI_LIST& shoulder, UI_LIST& bellMouth, int direction,
                                      unsigned short surface) {
    const CVertexEle* b0 = intersectionFirst(bellMouth);
    if (shoulder.Count() < 2 || bellMouth.Count() < 2 || b0 == nullptr)
        return;
    // From the join end inward to the first vertex farther from the
    // bell-mouth's start than the one before it.
    const bool inward = direction >= 1;
    CVertexEle* p = inward ? intersectionFirst(shoulder) : intersectionLast(shoulder);
    double previous = 2147483647.0;
    for (; p != nullptr; p = intersectionStep(p, inward)) {
        const double distance = Distance(*p, *b0);
        if (distance > previous)
            break;
        previous = distance;
    }
    if (p == nullptr)
        return;
    const CVertexEle* q = intersectionStep(p, inward);
    if (q == nullptr)
        return;
    const double alpha = Bearing(*q, *p);
    const double beta = direction > 0 ? Bearing(*q, *b0) : Bearing(*b0, *p);
    if (AngleDifference(beta, alpha) > kPi / 2.0)
        p = intersectionStep(p, !inward);
    // p and all between it and the join end go, with their terrain points.
    for (CVertexEle* v = inward ? intersectionFirst(shoulder) : intersectionLast(shoulder); v != nullptr;) {
        CVertexEle* next = intersectionStep(v, inward);
        const bool stop = v == p;
        std::uint16_t onSurface = surface;
        if (const unsigned point = v->PointRef(onSurface); point != 0)
            dbfRemCoord(point);
        shoulder.Subtract(v);
        delete v;
        if (stop)
            break;
        v = next;
    }
    const CVertexEle* e = inward ? intersectionFirst(shoulder) : intersectionLast(shoulder);
    if (e == nullptr)
        return;
    const double value = e->m_carried;
    double chainage = e->m_chainage - direction * Distance(*e, *b0);
    for (const CVertexEle* b = b0; b != nullptr; b = b->Next(false)) {
        auto* v = new CVertexEle(*b);
        v->ResetVertexRef();
        v->m_pointRef = 0;
        v->m_chainage = chainage;
        v->m_code = kIntersectionVertex;
        v->m_carried = value;
        shoulder.Add(v);
        if (const CVertexEle* next = b->Next(false))
            chainage -= direction * Distance(*b, *next);
    }
}
