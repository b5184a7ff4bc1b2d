// The sight distance profile: from positions along a chainage range, how
// far ahead the object stays in sight both ways, and the harmonic mean of
// those distances (VISI), on the check's placing and tests.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "shell/road_state.h"
#include "vertical/sight_distance.h"
#include "vertical/sight_sections.h"
#include "vertical/vertical_dialog_runners.h"

namespace {

// Without an output window the lines are dropped and the run goes on, so the results must not
// depend on this listing.
void ProfileLine(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

// The run's road handed to the visibility tests while it lasts.
class RoadInUse {
public:
    // The road is a local of the run, so the slot must be cleared however the run returns.
    // Declared after that road, this object is destroyed before it, and the slot never points to a
    // road already gone.
    RoadInUse(SightRoad*& slot, SightRoad* road) : m_slot(slot) { m_slot = road; }
    ~RoadInUse() { m_slot = nullptr; }
    RoadInUse(const RoadInUse&) = delete;
    RoadInUse& operator=(const RoadInUse&) = delete;

private:
    SightRoad*& m_slot;
};

}  // namespace

// The settings and the dual flag are loaded first because the dialog is shown with them. Anything
// but IDOK returns before the road is opened or the interval taken, so m_interval then keeps its
// earlier value.
int CSightDistance::PrepareProfile() {
    LoadSettings();
    m_dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0);
    if (DisplayVerSightDistDlg(m_dual, m_settings, 1) != IDOK)
        return 0;
    dbfRoadInit(0, 0);
    dbfRoadInit(1, 0);
    dbfRoadOpen();
    m_interval = SightCheckInterval(&m_intervalBelow);
    return 1;
}

// Lists m_interval and its fallback note as PrepareProfile left them, so it belongs after that
// call.
void CSightDistance::ReportSettings() {
    const SightDistSettings& s = *m_settings;
    char text[160];
    std::snprintf(text, sizeof text, "  Eye position           : height=%.3f m, offset=%.3f", s.eyeHeight,
                  s.eyeOffset);
    ProfileLine(text);
    std::snprintf(text, sizeof text, "  Object position        : height=%.3f m, offset=%.3f", s.objectHeight,
                  s.objectOffset);
    ProfileLine(text);
    std::snprintf(text, sizeof text, "  Check Interval         : %d m", m_interval);
    ProfileLine(text);
    if (m_intervalBelow)
        ProfileLine("  (the coordination interval is below 1 m: checked every 10 m)");
    ProfileLine("");
}

double CSightDistance::SightProfile(double first, double last) {
    if (CCadWindow* cad = roadState().cad)
        cad->SetFocus();
    char text[96];
    std::snprintf(text, sizeof text, "   Chainage Range: %.3f - %.3f", first, last);
    ProfileLine(text);
    ProfileLine("");
    const SightDistSettings& s = *m_settings;
    UI_LIST distances;
    const double visi = HarmonicMeanVisibility(&distances, first, last, m_interval, s.batterLayer,
                                               s.eyeHeight, s.eyeOffset, s.objectHeight, s.objectOffset);
    RdSetPrompt("");
    return visi;
}

// For each position the target moves ahead until it is hidden or the road ends, and the last
// target seen gives the distance. The result is the count divided by the sum of the reciprocals:
// distances of 100 and 50 give 2 / (0.01 + 0.02) = 66.667.
double CSightDistance::HarmonicMeanVisibility(UI_LIST* result, double first, double last, int interval,
                                              short batterLayer, double eyeHeight, double eyeOffset,
                                              double objectHeight, double objectOffset) {
    const SightDistSettings& set = *m_settings;
    const int median = MedianCode();
    double roadEnd = 2147483647.0;
    SightRoad road(batterLayer, set.leftReserve, set.rightReserve, set.baseLayer);
    if (dbfFindChainage(roadEnd, 0) == 0 || roadEnd == kNoChainage || road.Count() == 0) {
        ErrorMessage("You must have a complete road design in order to run this function.");
        return -1;
    }
    // The end is taken from the collected chainages, as the targets are looked up there and the
    // end test below must agree with them.
    roadEnd = road.Chainage(road.Count() - 1);
    const RoadInUse inUse(m_road, &road);
    // A step of 0 or less would measure the same position for ever.
    const int step = set.measurementInterval >= 1 ? set.measurementInterval : 50;
    // At least 1, or the target would not move ahead.
    const double check = std::max(1, interval);
    ProfileLine("      Chainage Sight Distance Fail");
    ProfileLine("      -------- -------------- ----");
    int counted = 0;
    double sum = 0;
    bool zero = false;
    int cancelled = 0;
    // Closes one position. A distance of 0 has no reciprocal, so it only sets the flag that makes
    // the whole mean 0.
    auto count = [&](double s, double lastSeen, short failure, bool hidden) {
        // Chainages are whole millimetres: a difference just short of the
        // whole metre is that metre.
        const double distance = std::floor(lastSeen - s + coreTolerance(lastSeen));
        if (result != nullptr)
            result->Add(new HSightEle(0, 0, 0, s, 0, static_cast<int>(distance)));
        char text[96];
        std::snprintf(text, sizeof text, "   %11.3f %11.0f", s, distance);
        std::string line = text;
        // The letters give direction and cause, so failure -2 is listed as D.V. Hidden with
        // failure 0 means the test lacked data, and no letters follow.
        if (hidden) {
            line += "    ";
            if (failure != 0)
                line += std::string(failure > 0 ? " A." : " D.") + (std::abs(failure) == 1 ? "H" : "V");
        }
        ProfileLine(line.c_str());
        ++counted;
        if (distance <= 0)
            zero = true;
        else
            sum += 1 / distance;
    };
    // A start between two chainages moves up to the next one, and the first target is looked up
    // from there rather than from the value passed in.
    size_t si = road.Find(first);
    size_t ti = road.Find(road.Chainage(si) + check);
    bool stop = false;
    while (!stop) {
        // Positions only move forward, so sections behind this one are not needed again. The entry
        // at si itself is kept, which leaves atS valid while the targets advance.
        road.Forget(si);
        const double s = road.Chainage(si);
        const CHGBASE* atS = road.Record(si);
        if (atS == nullptr)
            break;
        // Each position measures from its own chainage.
        double lastSeen = s;
        // With position 100 and a check interval of 10, a target seen at 130 and hidden at 140
        // gives a distance of 30.
        while (true) {
            const CHGBASE* atT = road.Record(ti);
            // Leaving here skips count, so a position broken off halfway does not enter the mean.
            if (atT == nullptr || dbfCheckEscape(cancelled, 1) || cancelled) {
                stop = true;
                break;
            }
            short failure = 0;
            if (!IsVisible(*atS, *atT, batterLayer, eyeHeight, eyeOffset, objectHeight, objectOffset, median,
                           failure)) {
                count(s, lastSeen, failure, true);
                break;
            }
            lastSeen = road.Chainage(ti);
            const double next = lastSeen + check;
            // At the road's end the distance runs to the last target seen, with no failure listed
            // although nothing hid the object.
            if (next > roadEnd + coreTolerance(roadEnd)) {
                count(s, lastSeen, 0, false);
                break;
            }
            ti = road.Find(next);
            // A target that does not advance would be tested for ever.
            if (ti == si || road.Chainage(ti) <= lastSeen)
                break;
        }
        // The step is added to the chainage actually used, not to a fixed grid: with chainages
        // every 20 m and a step of 50, positions 0, 60 and 120 follow each other. The first target
        // is then simply the next chainage of the road.
        si = road.Find(s + step);
        ti = si + 1;
        // Find gives the last chainage for anything beyond it, so ti reaching Count is what ends
        // the run at the road's end.
        if (stop || ti >= road.Count() || road.Chainage(si) > last + coreTolerance(last))
            break;
    }
    // The sum stays 0 when no position was counted, and the division must not be reached then.
    const double visi = zero || std::fabs(sum) <= 1e-12 ? 0 : counted / sum;
    char text[64];
    std::snprintf(text, sizeof text, "  VISI = %.3f m", visi);
    ProfileLine(text);
    ProfileLine("");
    return cancelled ? -1 : visi;
}

// Tests both directions over the same sections, walking from the position towards the target and
// stopping at the first that hides either line.
int CSightDistance::IsVisible(const CHGBASE& position, const CHGBASE& target, short batterLayer,
                              double eyeHeight, double eyeOffset, double objectHeight, double objectOffset,
                              int median, short& failure) {
    failure = 0;
    const SightDistSettings& set = *m_settings;
    std::optional<SightRoad> own;
    SightRoad* road = m_road;
    // The run's road is used only if it was built with the same layer, reserves and base.
    // Otherwise a road is built for this one call, which walks all chainages again.
    if (road == nullptr || !road->Reads(batterLayer, set.leftReserve, set.rightReserve, set.baseLayer))
        road = &own.emplace(batterLayer, set.leftReserve, set.rightReserve, set.baseLayer);
    const size_t si = road->Find(position.chainage);
    // Find may answer with the next higher chainage, so a position that is not itself a chainage
    // of the road is refused.
    if (si == SightRoad::kNone || !coreNear(road->Chainage(si), position.chainage))
        return 0;
    const SightSection* previous = road->Section(si);
    if (previous == nullptr)
        return 0;
    // Looking back along the road swaps the sides, so the descending eye and object take the
    // negated offsets and the eye stands at the target.
    double upEye[3], downObject[3], upObject[3], downEye[3];
    if (!PlacePoint(position, eyeOffset, eyeHeight, batterLayer, upEye, median) ||
        !PlacePoint(position, -objectOffset, objectHeight, batterLayer, downObject, median) ||
        !PlacePoint(target, objectOffset, objectHeight, batterLayer, upObject, median) ||
        !PlacePoint(target, -eyeOffset, eyeHeight, batterLayer, downEye, median))
        return 0;
    const SightLine up(upEye, upObject), down(downEye, downObject);
    // Only sections strictly between position and target are tested, each paired with the one
    // before it. For 0 to 30 with chainages every 10 the pairs are 0-10 and 10-20.
    for (size_t i = si + 1; i < road->Count(); ++i) {
        const double c = road->Chainage(i);
        if (c > target.chainage || coreNear(c, target.chainage))
            break;
        const SightSection* current = road->Section(i);
        // Past the road's data nothing is known to hide the object.
        if (current == nullptr)
            return 1;
        // Ascending goes first, so it is the one reported when both lines fail at the same
        // section.
        const int upKind = SightLineFails(up, *previous, *current, m_dual != 0);
        if (upKind >= 0) {
            failure = static_cast<short>(upKind == 1 ? 1 : 2);
            return 0;
        }
        const int downKind = SightLineFails(down, *previous, *current, m_dual != 0);
        if (downKind >= 0) {
            failure = static_cast<short>(downKind == 1 ? -1 : -2);
            return 0;
        }
        previous = current;
    }
    return 1;
}
