/*
 * Checks whether an object can be seen from an eye a set distance along the road, and lists and
 * draws the stretches where it cannot. A check runs in order: the lists in the shared road state
 * are taken, the settings loaded, the interval fixed, then the scan fills the lists and the
 * drawing reads them. For each eye position the scan tests the line of sight against every section
 * up to the object and against the surface between neighbouring sections. Failures are kept as
 * runs, the left list for the ascending direction and the right list for the descending one.
 */
#include "vertical/sight_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/site/road_tin_export.h"
#include "database/strings/xsection.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "shell/road_state.h"
#include "vertical/sight_sections.h"
#include "vertical/vertical_commands.h"

namespace {

// Fifteen fields, so the measurement interval and the vertical display flag come from the
// fallbacks in ParseSightSettings, 50 and 0.
constexpr const char* kFreshLine = "300.0,1.5,0.25,0.0,0.0,7,8,0,0,2,0,0,1,-20,20";

// The envelopes' drawing layer when the settings name none.
constexpr const char* kUnnamedLayer = "SIGHT_CHECK";
constexpr int kEndCode = 116;  // the outer ends of the design section
constexpr short kLineRecord = 3;

// The tolerance scales with the second argument, so pass the value compared against there; for a
// reference of 0 only the absolute 1e-12 is left.
bool Near(double a, double reference) {
    return std::fabs(a - reference) <= 1e-12 * std::fabs(reference) + 1e-12;
}

// Takes the pointer by reference and clears it, because the road state's list pointers are tested
// for null to tell whether lists exist.
void FreeList(UI_LIST*& list) {
    delete list;
    list = nullptr;
}

void Report(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

// The sight line's level where it passes (x, y).
double SightLevel(const SightLine& s, double x, double y) {
    // Eye and object in one place would divide by zero below; the eye's level stands for the whole
    // line.
    if (s.length <= 0)
        return s.eye[2];
    // Distance from the eye carries no sign, so the point must lie on the sight line. Eye 101.5,
    // object 100.5, length 200: a point 50 along gives 101.5 - 1 * 50 / 200 = 101.25.
    const double along = std::hypot(x - s.eye[0], y - s.eye[1]);
    return s.eye[2] + (s.object[2] - s.eye[2]) * along / s.length;
}

// 0 vertical failure, 1 horizontal, -1 seen past this section.
int TestSection(const SightLine& s, const std::vector<CTinPnt*>& points) {
    // The first segment the sight line crosses in plan decides; later crossings of the same
    // section are not looked at.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const CTinPnt& a = *points[i];
        const CTinPnt& b = *points[i + 1];
        int onSight = 0, onSegment = 0;
        const PNT_2D_record at = coreIntersectionLines(s.eye[0], s.eye[1], s.object[0], s.object[1], a.x, a.y,
                                                       b.x, b.y, onSight, onSegment);
        if (!onSight || !onSegment)
            continue;
        // The slope is taken over the difference in offset. Two points at one offset, a vertical
        // face, have no slope to divide by, so the higher of them counts.
        const double across = b.offset - a.offset;
        const double level = std::fabs(across) > 1e-12
                                 ? a.z + (b.z - a.z) * std::hypot(at.x - a.x, at.y - a.y) / across
                                 : std::max(a.z, b.z);
        const double line = SightLevel(s, at.x, at.y);
        // A line that only touches the surface counts as hidden here, the tolerance being added to
        // the surface. PairBlocks is the other way round and lets a touching line pass.
        return level + (1e-12 * std::fabs(line) + 1e-12) >= line ? 0 : -1;
    }
    // No segment crossed means the line passes outside the section's width, which is the
    // horizontal failure.
    return 1;
}

int FirstWithCode(const std::vector<CTinPnt*>& p, int code, int fallback) {
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i]->code == code)
            return static_cast<int>(i);
    return fallback;
}

int LastWithCode(const std::vector<CTinPnt*>& p, int code, int fallback) {
    for (size_t i = p.size(); i-- > 0;)
        if (p[i]->code == code)
            return static_cast<int>(i);
    return fallback;
}

// The search starts at 1, so the first point is never taken as the split even at offset 0. Without
// a centre point the last index is returned, which is -1 for an empty list; BlockedBetween turns
// those away first.
int SingleSplit(const std::vector<CTinPnt*>& p) {
    for (size_t i = 1; i < p.size(); ++i)
        if (Near(p[i]->offset, 0))
            return static_cast<int>(i);
    return static_cast<int>(p.size()) - 1;
}

// The joining line of points i and j blocks the sight line.
bool PairBlocks(const SightLine& s, const CTinPnt& a, const CTinPnt& b) {
    int onSight = 0, onJoin = 0;
    const PNT_2D_record at =
        coreIntersectionLines(s.eye[0], s.eye[1], s.object[0], s.object[1], a.x, a.y, b.x, b.y, onSight, onJoin);
    if (!onSight || !onJoin)
        return false;
    // Corresponding points that coincide in plan leave no join to interpolate along, so the first
    // one's level is used.
    const double join = std::hypot(b.x - a.x, b.y - a.y);
    const double level = join > 0 ? a.z + (b.z - a.z) * std::hypot(at.x - a.x, at.y - a.y) / join : a.z;
    const double line = SightLevel(s, at.x, at.y);
    // The surface must rise above the line by more than the tolerance; level with it does not
    // block.
    return level > line + 1e-12 * std::fabs(line) + 1e-12;
}

// Two walkers over corresponding points, one from (a, b) by step, the other
// from (c, d) against it, turn about, the second first, until they meet.
bool WalkPairs(const SightLine& s, const std::vector<CTinPnt*>& p, const std::vector<CTinPnt*>& q, int a, int b,
               int c, int d, int step) {
    const int np = static_cast<int>(p.size()), nq = static_cast<int>(q.size());
    auto inside = [&](int i, int j) { return i >= 0 && i < np && j >= 0 && j < nq; };
    // Met: the walker has reached or passed the other's place in a list.
    auto met = [step](int i, int other) { return step > 0 ? i > other : i < other; };
    // With step 1, a = b = 2 and c = d = 5 the pairs are tested in the order 5, 2, 4, 3, and the
    // walk ends when a becomes 4 while c is 3.
    while (true) {
        // The bounds test comes before the points are read, as the two sections may differ in
        // length. Equal places do not end the walk, so a pair both walkers land on is still
        // tested.
        if (!inside(c, d) || met(a, c) || met(b, d))
            return false;
        if (PairBlocks(s, *p[c], *q[d]))
            return true;
        c -= step;
        d -= step;
        if (!inside(a, b) || met(a, c) || met(b, d))
            return false;
        if (PairBlocks(s, *p[a], *q[b]))
            return true;
        a += step;
        b += step;
    }
}

// The surface joining corresponding points of two neighbouring sections
// rises into the line: each side walked from the split points outwards and
// from the outer ends inwards, and a dual road's median between its breaks.
bool BlockedBetween(const SightLine& s, const std::vector<CTinPnt*>& p, const std::vector<CTinPnt*>& q, bool dual) {
    // The last indices below would be -1 for an empty section, and there is no surface to join
    // anyway.
    if (p.empty() || q.empty())
        return false;
    const int lastP = static_cast<int>(p.size()) - 1, lastQ = static_cast<int>(q.size()) - 1;
    int leftP, leftQ, rightP, rightQ;
    // A dual road is split at its two median breaks, codes -101 and 101, falling back to the
    // section's ends; a single road has one split, so both sides start from the same point.
    if (dual) {
        leftP = FirstWithCode(p, -101, 0);
        leftQ = FirstWithCode(q, -101, 0);
        rightP = FirstWithCode(p, 101, lastP);
        rightQ = FirstWithCode(q, 101, lastQ);
    } else {
        leftP = rightP = SingleSplit(p);
        leftQ = rightQ = SingleSplit(q);
    }
    // Without the design section's end codes the walk starts at the ends.
    const int outerLeftP = FirstWithCode(p, kEndCode, 0), outerLeftQ = FirstWithCode(q, kEndCode, 0);
    const int outerRightP = LastWithCode(p, kEndCode, lastP), outerRightQ = LastWithCode(q, kEndCode, lastQ);
    // On the left the split walker goes down the indices and the outer one comes up; on the right
    // it is reversed.
    if (WalkPairs(s, p, q, leftP, leftQ, outerLeftP, outerLeftQ, -1) ||
        WalkPairs(s, p, q, rightP, rightQ, outerRightP, outerRightQ, 1))
        return true;
    // The median walk starts at the right break and goes down to the left one, hence step -1.
    return dual && WalkPairs(s, p, q, rightP, rightQ, leftP, leftQ, -1);
}

// One direction's runs as the scan records them.
struct RunListing {
    bool inProgress = false;
    std::string text;  // the run's opening (ascending) or closing (descending) text
    double first = 0;  // the listed run's first chainage
};

void RunText(char* out, size_t size, int kind, double chainage) {
    std::snprintf(out, size,
                  kind == 1 ? "Horizontally failed (Broken Line): %8.1f" : "Vertically failed (Solid Line):   %8.1f",
                  chainage);
}

// Closes a run by reading its end from the list's last element, so it must be called before a
// point of the next run is added.
void ListAscending(UI_LIST* list, const RunListing& run, bool always) {
    if (list == nullptr || list->Count() == 0 || run.text.empty())
        return;
    const auto* last = static_cast<HSightEle*>(list->Last());
    // A run of one position is not listed unless it is the last.
    if (!always && Near(run.first, last->chainage))
        return;
    char text[160];
    std::snprintf(text, sizeof text, "  %s - %8.1f Acending", run.text.c_str(), last->chainage);
    Report(text);
}

// The scan goes up the chainage, so a descending run's start is the point recorded last. The run's
// text already holds its lower end: positions 320 to 400 are listed as 400.0 - 320.0.
void ListDescending(UI_LIST* list, const RunListing& run) {
    if (list == nullptr || list->Count() == 0 || run.text.empty())
        return;
    const auto* last = static_cast<HSightEle*>(list->Last());
    char head[96], text[160];
    RunText(head, sizeof head, last->group, last->chainage);
    std::snprintf(text, sizeof text, "  %s %s", head, run.text.c_str());
    Report(text);
}

void RecordAscending(UI_LIST* list, RunListing& run, const double eye[3], double chainage, int kind) {
    const auto* last = static_cast<HSightEle*>(list->Last());
    // A new run starts after a gap, in an empty list, or where the kind of failure changes. The
    // old run is listed first, since its text and first chainage are overwritten just below.
    if (!run.inProgress || last == nullptr || last->group != kind) {
        if (last != nullptr)
            ListAscending(list, run, false);
        char text[96];
        RunText(text, sizeof text, kind, chainage);
        run.text = text;
        run.first = chainage;
    }
    // A change of kind is listed apart but drawn on from the point before.
    list->Add(new HSightEle(eye[1], eye[0], eye[2], chainage, run.inProgress ? 0 : 1, kind));
    run.inProgress = true;
}

void RecordDescending(UI_LIST* list, RunListing& run, const double eye[3], double chainage, int kind) {
    const auto* last = static_cast<HSightEle*>(list->Last());
    // Worked out before the point is added, because both the last element and inProgress change
    // further down.
    const bool starts = !run.inProgress || last == nullptr || last->group != kind;
    if (starts) {
        if (last != nullptr)
            ListDescending(list, run);
        char text[64];
        std::snprintf(text, sizeof text, "- %8.1f Decending", chainage);
        run.text = text;
    }
    // The start flag depends on inProgress and not on starts: after a change of kind the envelope
    // goes on from the previous point.
    list->Add(new HSightEle(eye[1], eye[0], eye[2], chainage, run.inProgress ? 0 : 1, kind));
    run.inProgress = true;
}

}  // namespace

SightDistSettings ParseSightSettings(const char* line) {
    SightDistSettings s;
    // A null or empty line reads as a fresh one; a line that is merely short keeps its own fields
    // and takes the fallback given for each of the others.
    if (line == nullptr || *line == '\0')
        line = kFreshLine;
    s.sightDistance = coreGetFieldDouble(line, 300, 1, ',');
    s.eyeHeight = coreGetFieldDouble(line, 1.5, 2, ',');
    s.objectHeight = coreGetFieldDouble(line, 0.25, 3, ',');
    s.eyeOffset = coreGetFieldDouble(line, 0.25, 4, ',');
    s.objectOffset = coreGetFieldDouble(line, 0.25, 5, ',');
    s.ascendingPen = coreGetFieldInt(line, 7, 6, ',');
    s.descendingPen = coreGetFieldInt(line, 8, 7, ',');
    s.chainDirection = coreGetFieldInt(line, 0, 8, ',');
    s.checkOn = coreGetFieldInt(line, 0, 9, ',');
    s.batterLayer = static_cast<short>(coreGetFieldInt(line, 0, 10, ','));
    s.envelopeToCad = coreGetFieldInt(line, 0, 11, ',');
    char layer[256] = "";
    coreGetField(line, kUnnamedLayer, layer, sizeof layer, 12, ',');
    s.envelopeLayer = layer;
    s.baseLayer = static_cast<short>(coreGetFieldInt(line, 1, 13, ','));
    s.leftReserve = coreGetFieldDouble(line, -20, 14, ',');
    s.rightReserve = coreGetFieldDouble(line, 20, 15, ',');
    s.measurementInterval = coreGetFieldInt(line, 50, 16, ',');
    s.showInVertical = coreGetFieldInt(line, 0, 17, ',');
    return s;
}

int SightCheckInterval(bool* below) {
    char text[256] = "";
    coreGetJobDefault("HorizCurve", "Coord", "", text, sizeof text);
    const double straights = coreGetFieldDouble(text, 10, 2, ',');
    const double curves = coreGetFieldDouble(text, 10, 7, ',');
    const double larger = std::max(straights, curves);
    // Written as a negated comparison so that a value that is not a number also fails. The upper
    // bound keeps the conversion to int in range, so below is also set for values over a million.
    const bool small = !(larger >= 1) || !std::isfinite(larger) || larger > 1e6;
    if (below != nullptr)
        *below = small;
    // Rounded up to whole metres, as the scan tests chainages with an integer remainder: spacings
    // of 10 and 12.5 give 13.
    return small ? 10 : static_cast<int>(std::ceil(larger));
}

CSightDistance::CSightDistance() : m_settings(new SightDistSettings) {}

CSightDistance::~CSightDistance() {
    // Lists that were there before this check, or were handed on by RunChecked, are left alone.
    if (m_ownsLists) {
        FreeList(roadState().leftSight);
        FreeList(roadState().rightSight);
    }
    delete m_settings;
}

// Takes both lists or neither: if either one exists already, someone else holds them and this
// object stays without ownership.
void CSightDistance::TakeLists() {
    if (roadState().leftSight != nullptr || roadState().rightSight != nullptr)
        return;
    roadState().leftSight = new UI_LIST;
    roadState().rightSight = new UI_LIST;
    m_ownsLists = 1;
}

void CSightDistance::LoadSettings() {
    char line[1024] = "";
    coreGetJobDefault("Vazuv", "SightDist", kFreshLine, line, sizeof line);
    *m_settings = ParseSightSettings(line);
    // Relies on TakeLists having run, which is why Prepare calls it first. With shared lists the
    // vertical display is switched off, whatever the stored line says.
    m_settings->listsShared = m_ownsLists ? 0 : 1;
    if (m_settings->listsShared)
        m_settings->showInVertical = 0;
}

void CSightDistance::Prepare() {
    TakeLists();
    LoadSettings();
    m_dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0);
}

void CSightDistance::RunChecked() {
    const SightDistSettings& s = *m_settings;
    // Only a check that owns its lists asks about changes and sets the road up anew. A refusal
    // returns before the road is opened, and the destructor then frees the lists.
    if (m_ownsLists) {
        if (!dbfRoadChangeOrExit())
            return;
        dbfRoadInit(1, 0);
    }
    dbfRoadOpen();
    dbfRoadSetBusyFlag(1);
    dbfRoadSetVerLegend();
    bool below = false;
    // Must come before the heading, which is given below, and before the scan, which steps by
    // m_interval.
    m_interval = SightCheckInterval(&below);
    RdSetPrompt("Calculating no sight envelope.");
    CCadWindow* cad = roadState().cad;
    if (cad)
        cad->SetFocus();
    if (COutputWnd* report = roadState().output)
        report->Setup(1);
    ListHeading(below);
    ScanEnvelopes(s.batterLayer, s.sightDistance, s.eyeHeight, s.eyeOffset, s.objectHeight, s.objectOffset);
    if (s.envelopeToCad == 1)
        DrawEnvelopes();
    RdSetPrompt("");
    dbfRoadRefresh();
    dbfRoadSetBusyFlag(0);
    // The lists pass to the vertical alignment for display. Clearing ownership keeps the
    // destructor from deleting them when this check ends.
    if (m_ownsLists && s.showInVertical == 1) {
        OpenVerticalAlignment(1);
        m_ownsLists = 0;
    }
    dbfRoadClose();
    if (cad)
        cad->gsRefresh();
}

void CSightDistance::ListHeading(bool intervalBelow) {
    const SightDistSettings& s = *m_settings;
    char text[160];
    std::snprintf(text, sizeof text, "  Check Sight Distance for %s", s.checkOn == 1 ? "RHS" : "LHS");
    Report(text);
    Report("  ================================");
    Report("");
    std::snprintf(text, sizeof text, "  Minimum Sight distance : %.3f m", s.sightDistance);
    Report(text);
    m_intervalBelow = intervalBelow;
    ReportSettings();
    Report("  Object not visible at chainage range(s):");
    Report("  ---------------------------------------");
    Report("");
}

// The section code that offsets are measured from: 0 on a single road, which makes PlacePoint skip
// the shift, else the right or left break by the side being checked.
int CSightDistance::MedianCode() const {
    if (!m_dual)
        return 0;
    return m_settings->checkOn == 1 ? 101 : -101;
}

// Fills result with x, y and level and returns 1, or 0 when the offset cannot be placed. The level
// is written before the position is known, so result is meaningful only after a 1.
int CSightDistance::PlacePoint(const CHGBASE& chainage, double offset, double height, short layer,
                               double result[3], int median) {
    // On a dual road the offset counts from the median break: a break at 3.5 and an offset of 1
    // give 4.5. If several points carry the code the last one wins; with no section or no such
    // code the shift stays 0.
    if (median != 0) {
        XSECTION section{};
        section.capacity = kSectionCapacity;
        double shift = 0;
        double at = chainage.chainage;
        dbfFindChainage(at, 0);
        if (dbfGrabSect(chainage.chainage, layer, &section))
            for (int i = 0; i < section.count; ++i)
                if (static_cast<signed char>(section.points[i].code) == median)
                    shift = section.points[i].offset;
        offset += shift;
    }
    result[2] = dbfInterpSecElevation(chainage.chainage, offset, layer) + height;
    // On the centre line the chainage's own position serves, with no section fetched.
    if (Near(offset, 0)) {
        result[0] = chainage.x;
        result[1] = chainage.y;
        return 1;
    }
    CHGBASE record = chainage;
    UI_LIST section;
    if (dbfGetCoordList(&record, &section, layer, -100, 100, 0, 0) == 0 || section.Count() < 2)
        return 0;
    std::vector<CTinPnt*> p;
    for (UI_ELEMENT* e = section.First(); e != nullptr; e = e->Next())
        p.push_back(static_cast<CTinPnt*>(e));
    for (size_t i = 0; i < p.size(); ++i) {
        if (Near(p[i]->offset, offset)) {
            result[0] = p[i]->x;
            result[1] = p[i]->y;
            return 1;
        }
        // Between two points the position is set out from the nearer-in one along their bearing:
        // with points at offsets 0 and 5, an offset of 2 lies 2 from the first. This needs the
        // points in rising offset order.
        if (i + 1 < p.size() && p[i]->offset < offset && offset < p[i + 1]->offset) {
            double distance = 0, direction = 0;
            coreSurvJoin(p[i]->y, p[i]->x, p[i + 1]->y, p[i + 1]->x, distance, direction);
            coreSurvPolar(p[i]->y, p[i]->x, direction, offset - p[i]->offset, result[1], result[0]);
            return 1;
        }
    }
    char text[96];
    std::snprintf(text, sizeof text, "Offset %.3f is not on the road carriageway.", offset);
    ErrorMessage(text);
    return 0;
}

int CSightDistance::BlockedBetweenSections(UI_LIST* previous, UI_LIST* current, const double eye[3],
                                           const double object[3]) const {
    std::vector<CTinPnt*> p, q;
    for (UI_ELEMENT* e = previous->First(); e != nullptr; e = e->Next())
        p.push_back(static_cast<CTinPnt*>(e));
    for (UI_ELEMENT* e = current->First(); e != nullptr; e = e->Next())
        q.push_back(static_cast<CTinPnt*>(e));
    return BlockedBetween(SightLine(eye, object), p, q, m_dual != 0) ? 1 : 0;
}

// The section itself is tested first, and the surface back to the previous one only if the line
// clears it. A block between sections counts as a vertical failure, 0; -1 means still in sight.
int SightLineFails(const SightLine& line, const SightSection& previous, const SightSection& current, bool dual) {
    const int kind = TestSection(line, current.points);
    if (kind < 0 && BlockedBetween(line, previous.points, current.points, dual))
        return 0;
    return kind;
}

void CSightDistance::ScanEnvelopes(short batterLayer, double sightDistance, double eyeHeight, double eyeOffset,
                                   double objectHeight, double objectOffset) {
    const SightDistSettings& set = *m_settings;
    SightRoad road(batterLayer, set.leftReserve, set.rightReserve, set.baseLayer);
    // A single road is checked both ways in one pass, a dual road only in the direction set for
    // the chosen carriageway.
    const bool ascending = !m_dual || set.chainDirection == 0;
    const bool descending = !m_dual || set.chainDirection == 1;
    // Both old lists go, even when only one is filled again; the unused one stays null, which the
    // listing and drawing helpers accept.
    FreeList(roadState().leftSight);
    FreeList(roadState().rightSight);
    if (ascending)
        roadState().leftSight = new UI_LIST;
    if (descending)
        roadState().rightSight = new UI_LIST;
    // Count() - 1 below would wrap round to a huge index for a road without sections.
    if (road.Count() == 0)
        return;
    const int median = MedianCode();
    const int interval = std::max(1, m_interval);
    const size_t last = road.Count() - 1;
    const double end = road.Chainage(last);
    RunListing up, down;
    size_t si = 0;
    int cancelled = 0;
    bool listClosing = true;
    // Positions lie only on the check interval: a road whose sections all
    // lie off it is checked nowhere, which must not read as a clean result.
    bool checkedAny = false;
    // Positions run to the road's last chainage: bounded by the last far
    // chainage instead, a sight of one interval would stop after the first.
    while (si < last) {
        // Only the whole metres count: with an interval of 10, a section at 100.7 is checked and
        // one at 105 is passed over.
        while (si < last && static_cast<long long>(std::trunc(road.Chainage(si))) % interval != 0)
            ++si;
        if (si >= last)
            break;
        checkedAny = true;
        road.Forget(si);
        const double s = road.Chainage(si);
        const CHGBASE* atS = road.Record(si);
        if (atS == nullptr)
            break;
        const SightSection* previous = road.Section(si);
        if (previous == nullptr) {
            listClosing = false;
            break;
        }
        double upEye[3], upObject[3], downEye[3], downObject[3];
        // Travelling back, the eye stands at the far end and the object here, and the offsets
        // change sign because the driver's side is reversed.
        if (!PlacePoint(*atS, eyeOffset, eyeHeight, batterLayer, upEye, median) ||
            !PlacePoint(*atS, -objectOffset, objectHeight, batterLayer, downObject, median))
            break;
        // Near the road's end the sight is cut short: from 850 with a sight of 300 on a road
        // ending at 1000 the object stands at 1000.
        const double want = std::min(s + sightDistance, end);
        // The first chainage at or after the object's: s itself for a sight
        // of nothing, which leaves no section between to hide it.
        size_t fi = si;
        while (fi < last && road.Chainage(fi) < want && !Near(road.Chainage(fi), want))
            ++fi;
        // The object stands on a real section, so the line can be longer than asked: wanting 350
        // with sections every 20 m puts it at 360.
        const double f = road.Chainage(fi);
        const CHGBASE* atF = road.Record(fi);
        if (atF == nullptr || !PlacePoint(*atF, objectOffset, objectHeight, batterLayer, upObject, median) ||
            !PlacePoint(*atF, -eyeOffset, eyeHeight, batterLayer, downEye, median))
            break;
        const SightLine upLine(upEye, upObject), downLine(downEye, downObject);
        // -1 stands for not hidden so far; the first failure met along the line sets the kind and
        // later sections do not change it.
        int upKind = -1, downKind = -1;
        bool walkedPast = true;
        if (dbfCheckEscape(cancelled, 1) || cancelled)
            walkedPast = false;
        // Runs up to and including the object's section. The section at the eye is not tested
        // itself, only used as the near edge of the first surface.
        for (size_t wi = si + 1; wi <= fi && walkedPast; ++wi) {
            const SightSection* current = road.Section(wi);
            if (current == nullptr) {
                walkedPast = false;
                break;
            }
            if (ascending && upKind < 0)
                upKind = SightLineFails(upLine, *previous, *current, m_dual != 0);
            if (descending && downKind < 0)
                downKind = SightLineFails(downLine, *previous, *current, m_dual != 0);
            previous = current;
            // Nothing more can be learnt once every direction being checked has failed.
            if ((!ascending || upKind >= 0) && (!descending || downKind >= 0)) {
                walkedPast = false;
                break;
            }
        }
        // An ascending failure is recorded at the eye's chainage s, a descending one at f, where
        // its eye stands.
        if (ascending && upKind >= 0)
            RecordAscending(roadState().leftSight, up, upEye, s, upKind);
        if (descending && downKind >= 0) {
            const auto* lastPoint = static_cast<HSightEle*>(roadState().rightSight->Last());
            // Once per far chainage, whatever hid the object from it: a short
            // road's last chainage, or a section beyond several positions'
            // reach, is the far end of many positions.
            if (lastPoint == nullptr || !Near(lastPoint->chainage, f))
                RecordDescending(roadState().rightSight, down, downEye, f, downKind);
        }
        // Tested after recording, so what was found before the cancel stays in the lists and the
        // open runs are still listed below.
        if (cancelled) {
            MessageBox(nullptr, "Sight distance checking has canceled by the user. Results might not be complete",
                         "Canceled by User", MB_OK | MB_ICONWARNING);
            break;
        }
        // A run ends only where the line was followed to the object and stayed clear. A walk cut
        // short proves nothing about visibility, so it leaves the runs open.
        if (walkedPast) {
            if (upKind < 0)
                up.inProgress = false;
            if (downKind < 0)
                down.inProgress = false;
        }
        ++si;
    }
    if (!checkedAny) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "No section before the road's end lies on the check interval of %d m: no sight distance was "
                      "checked.",
                      interval);
        Report(text);
        ErrorMessage(text);
        return;
    }
    if (!listClosing)
        return;
    // Runs are otherwise listed when the next one starts, so the last of each direction is listed
    // here, even an ascending one of a single position.
    ListAscending(roadState().leftSight, up, true);
    ListDescending(roadState().rightSight, down);
}

void CSightDistance::DrawEnvelopes() {
    CCadWindow* cad = roadState().cad;
    if (cad == nullptr)
        return;
    const SightDistSettings& s = *m_settings;
    // A drawing layer needs a name: none typed is the layer a line without
    // one stands for, not envelopes left out without a word.
    const bool unnamed = s.envelopeLayer.find_first_not_of(' ') == std::string::npos;
    const std::string name = unnamed ? kUnnamedLayer : s.envelopeLayer;
    // An existing layer of that name is reused and a new one added only when none is found;
    // without either nothing is drawn.
    int layer = cad->gsGetLayerIndexFromName(name.c_str());
    if (layer < 0)
        layer = cad->gsAddLayer(name.c_str());
    if (layer < 0)
        return;
    auto draw = [&](UI_LIST* list, int pen) {
        if (list == nullptr)
            return;
        // Each line joins a point to the next one, so a list with a single point draws nothing.
        for (UI_ELEMENT* e = list->First(); e != nullptr && e->Next() != nullptr; e = e->Next()) {
            const auto* a = static_cast<HSightEle*>(e);
            const auto* b = static_cast<HSightEle*>(e->Next());
            // A point that starts a run is not joined to the one before it, which leaves the
            // visible stretch between two runs open.
            if (b->startsRun)
                continue;
            // The style follows the first point's kind, so the line leading into a change of kind
            // still has the earlier kind's style.
            cad->gsSetPrimHeader(kLineRecord, 0, 0, static_cast<short>(layer), pen, a->group == 1 ? 21 : 1, 2.0f,
                                 0, 0);
            cad->gsSetLine(a->y, a->x, b->y, b->x);
            cad->gsAddPrim();
        }
    };
    // The same choice of directions as in ScanEnvelopes, so only lists filled by the scan are
    // drawn, each with its own pen.
    if (!m_dual || s.chainDirection == 0)
        draw(roadState().leftSight, s.ascendingPen);
    if (!m_dual || s.chainDirection == 1)
        draw(roadState().rightSight, s.descendingPen);
}
