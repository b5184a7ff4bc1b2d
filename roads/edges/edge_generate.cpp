// Edge level generation: the crossfall breaks of the control points, then
// every road chainage of the range given its crossfalls, widths, template
// and kerbs from the points around it and stored by StoreLevelsAt.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "edges/edge_breaks.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "output/output_wnd.h"
#include "runners/earthworks_runners.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_list.h"
#include "shell/road_settings.h"
#include "shell/road_state.h"

namespace {

// Works out the road's edge levels over a range of chainages. GenerateLevels settles the range and
// the options, copies the control points, prepares their crossfall breaks and lets WalkRange step
// along the road. For each chainage WalkRange finds the points around it, interpolates the widths,
// picks template and kerbs and passes the lot to StoreLevelsAt. The breaks in m_breaks must belong
// to the same points as the walk, and the escape flag in the module values can stop the work on
// the way.
constexpr double kTol = 1e-12;

// The list's points as plain values, the list built first when needed.
std::vector<EdgePointData> GatherPoints(CEdgeControl& control) {
    std::vector<EdgePointData> points;
    EdgePointData first;
    // Asking for the first point is what gets the list built; the record itself is not used.
    // Without a first point the result is empty.
    if (!control.GetControlPoint(first, 1) || !control.ControlList())
        return points;
    points.reserve(static_cast<std::size_t>(control.ControlCount()));
    for (UI_ELEMENT* e = control.ControlList()->First(); e; e = e->Next())
        points.push_back(static_cast<EdgeElement*>(e)->Data());
    return points;
}

// An unset field counts as 0, so that its mark cannot get into the arithmetic.
double Value(double v) {
    return EdgePointData::IsSet(v) ? v : 0.0;
}

int Value(int v) {
    return EdgePointData::IsSet(v) ? v : 0;
}

EdgeProfile Profile(const std::vector<EdgePointData>& points, int count, const CrossfallBreak* breaks) {
    const EdgeValues& v = roadModules().edge;
    EdgeProfile profile;
    // The profile just points at the caller's points and breaks; both must outlive it and must not
    // be resized while it is in use.
    profile.points = points.data();
    profile.count = std::min(count, static_cast<int>(points.size()));
    profile.breaks = breaks;
    profile.toRunning = &dbfEquationChg;
    // The straights' crossfalls are kept as the sheet shows them.
    profile.normalLeft = -v.straightLeft;
    profile.normalRight = v.straightRight;
    profile.hasRangeEnd = true;
    // Copied at this moment, so GenerateLevels has to correct the stop before WalkRange builds its
    // profile.
    profile.rangeEnd = v.range.stop;
    return profile;
}

EdgeStringsHook& StringsHook() {
    static EdgeStringsHook hook = nullptr;
    return hook;
}

}  // namespace

// Keeps one hook, the last one set. Null switches it off, as GenerateLevels tests it before the
// call.
void edgeSetStringsHook(EdgeStringsHook hook) {
    StringsHook() = hook;
}

void CEdgeControl::PrepareBreaks(int count) {
    const std::vector<EdgePointData> points = GatherPoints(*this);
    // The count is capped at the points there are; with none left m_breaks is not touched.
    const int n = std::min(count, static_cast<int>(points.size()));
    if (n <= 0)
        return;
    SizeBreaks(n);
    edgePrepareBreaks(points.data(), n, m_breaks.data(), m_trhMethod == 1, &roadModules().edge.escape);
}

// Reads the breaks but does not work them out, so PrepareBreaks or GenerateLevels must have done
// that before for the same points. The two indices name the break to use on each side.
void CEdgeControl::CrossfallAt(double chainage, int leftIndex, int rightIndex, double& left, double& right,
                               int count) {
    const std::vector<EdgePointData> points = GatherPoints(*this);
    SizeBreaks(static_cast<int>(points.size()));
    edgeCrossfallAt(Profile(points, count, m_breaks.data()), chainage, leftIndex, rightIndex, left, right);
}

// Returns 0 when there are no points, too many points or the range dialog is cancelled. A return
// of 1 says that the run was started, not that it got to the end: it is also given after Escape.
int CEdgeControl::GenerateLevels(int interactive) {
    EdgeValues& v = roadModules().edge;
    m_trhMethod = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1);
    // Edits still in the sheets are offered for saving first.
    if (m_pSpread)
        SaveIfModified(0);
    // Counted after the offer to save.
    int count = CheckOrder(0, 0.0);
    if (count == 0)
        return 0;
    if (count > v.maxRows) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "The maximum number of Edge control points = %d, exceeds the maximum of %d\n"
                      "Please increase this value under [Vazuv] [Spreadsheets] in the Option Settings",
                      count, v.maxRows);
        ErrorMessage(text);
        return 0;
    }
    if (interactive) {
        if (!DisplayEdgeRangeDetailsDlg(1))
            return 0;
    } else {
        v.levelLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
        v.layerWorkDepth = coreGetJobDefaultDouble("Areas", "LayerWork", 0.0);
        // The stored range is one text with a comma: "100,2500" starts at 100 and stops at 2500.
        char range[256] = "";
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        v.range.start = coreGetFieldDouble(range, 0.0, 1, ',');
        v.range.stop = coreGetFieldDouble(range, 0.0, 2, ',');
        // A stop of 0 means no limit, so a very large chainage takes its place and is brought down
        // below to one the road has.
        if (std::fabs(v.range.stop) <= kTol)
            v.range.stop = 2147483647.0;
    }
    // The range ends at a road chainage, the last at or before the stop:
    // the next one up lies outside what was asked for.
    double end = v.range.stop;
    // With road chainages each 20 and a stop of 1210, the search gives 1220, which is too far, so
    // the one before, 1200, becomes the stop. If the search gives one at or before the stop, that
    // one is taken.
    if (dbfFindChainage(end, 1) != 0 && end != kNoChainage) {
        double before = end;
        if (dbfRoundChg(end) <= dbfRoundChg(v.range.stop) + kTol)
            v.range.stop = end;
        else if (dbfPrevChainage(before, 1) != 0 && before != kNoChainage)
            v.range.stop = before;
    }

    COutputWnd* listing = nullptr;
    if ((interactive || GetDialogDisplayFlag(1)) && roadState().output && roadState().output->Setup(1))
        listing = roadState().output;
    // Set for this run and put back to null after the walk, so that later level work does not
    // write to this listing.
    edgeSetLevelListing(listing);
    // Cleared before the breaks are prepared, since edgePrepareBreaks and WalkRange both watch
    // this flag.
    v.escape = 0;
    dbfDispStatus("Calculating edge levels (Esc to cancel)", 4);

    // Copied afresh, and the count now comes from the list itself, so that points and breaks have
    // the same size.
    const std::vector<EdgePointData> points = GatherPoints(*this);
    count = static_cast<int>(points.size());
    SizeBreaks(count);
    edgePrepareBreaks(points.data(), count, m_breaks.data(), m_trhMethod == 1, &v.escape);
    if (!v.escape && count > 0) {
        // The walk's many small writes reach the file as a few large ones.
        dbfRoadHoldWrites();
        // WalkRange leaves its loop by break or return, so the held writes are released after an
        // early end too.
        WalkRange(points);
        dbfRoadReleaseWrites();
    }

    if (listing)
        listing->Add("");
    edgeSetLevelListing(nullptr);
    // The wait cursor goes with the text: a long operation left on keeps
    // the frame busy.
    dbfDispStatus(nullptr, 5);
    // A run stopped by Escape leaves the strings as they were.
    if (!v.escape && StringsHook() && roadOutputFlags(dbfCurrentRoadNumber()).strings != 0)
        StringsHook()(*this);
    SetProcessDone(6);
    return 1;
}

bool CEdgeControl::LoadSectionTemplate(int number, bool& dual) {
    char name[32] = "";
    dbfGetTemplName(number, name);
    // Cleared first so that nothing of the last template remains, and again after a failed load,
    // which may have filled part of it.
    std::memset(&m_template, 0, sizeof m_template);
    if (!dbfRoadLoadTemplate(name, m_template)) {
        char text[96];
        std::snprintf(text, sizeof text, "Error loading template %d\nProcessing without template", number);
        ErrorMessage(text);
        std::memset(&m_template, 0, sizeof m_template);
        dual = false;
        return false;
    }
    // Type 1 is a single layout, type 2 and up a dual one.
    dual = m_template.type > 1;
    return true;
}

// Works with two chainages: c is the road's own and goes to StoreLevelsAt, while x, converted from
// it, is compared with the control points and breaks.
void CEdgeControl::WalkRange(const std::vector<EdgePointData>& points) {
    EdgeValues& v = roadModules().edge;
    const int count = static_cast<int>(points.size());
    const CrossfallBreak* breaks = m_breaks.data();
    const EdgeProfile profile = Profile(points, count, breaks);
    const bool dualRoad = edgeState().dualCarriageway != 0;
    const double first = dbfRoundChg(v.range.start);
    const double last = dbfRoundChg(v.range.stop);

    double c = v.range.start;
    if (dbfFindChainage(c, 1) == 0 || c == kNoChainage)
        return;
    v.changed = 0;
    // The break indices for left (s) and right (r) and the interval number k live outside the
    // loop, so each chainage starts from the place found for the one before.
    int s = 1, r = 1, k = 1;
    int inUse = 0;
    bool dual = false;
    bool headed = false;
    m_templateMismatch = 0;
    std::memset(&m_template, 0, sizeof m_template);
    do {
        const double rounded = dbfRoundChg(c);
        // The first chainage found can already lie past the stop, so the range is tested before
        // anything is stored.
        if (rounded < first - kTol || rounded > last + kTol || v.escape)
            break;
        const double x = dbfChgEquation(c);
        if (!edgeBreakBefore(breaks, count, x, 0, s) || !edgeBreakBefore(breaks, count, x, 1, r))
            break;
        const int covered = edgeIntervalAt(points.data(), count, x, k);
        // k counts from 1: for k = 3, A is points[2] and B is points[3]. At the last point B is
        // that same point. A is a copy because its codes may be replaced below.
        EdgePointData A = points[k - 1];
        const EdgePointData& B = points[std::min(k, count - 1)];
        // A point's template and kerbs apply from its own chainage on. The widths need no such
        // step, as interpolation reaches B's values there by itself.
        if (EdgeEqual(x, B.chainage)) {
            A.templateIndex = B.templateIndex;
            for (int EdgePointData::*kerb :
                 {&EdgePointData::leftKerbMinus, &EdgePointData::leftKerbPlus, &EdgePointData::rightKerbMinus,
                  &EdgePointData::rightKerbPlus, &EdgePointData::leftMedianKerbMinus,
                  &EdgePointData::leftMedianKerbPlus, &EdgePointData::leftShoulderKerbMinus,
                  &EdgePointData::leftShoulderKerbPlus, &EdgePointData::rightMedianKerbMinus,
                  &EdgePointData::rightMedianKerbPlus, &EdgePointData::rightShoulderKerbMinus,
                  &EdgePointData::rightShoulderKerbPlus})
                A.*kerb = B.*kerb;
        }
        double left = 0.0, right = 0.0;
        edgeCrossfallAt(profile, x, s, r, left, right);

        const int number = Value(A.templateIndex);
        // A template is loaded when the number changes, not at each chainage, so a failed load is
        // reported once and not again until another number comes.
        if (number != inUse && number != 0) {
            // A template of the other layout is told on the prompt and
            // offered for a fix in the template paths; after Cancel the run
            // goes on with it, after OK one that still does not fit ends it.
            if (LoadSectionTemplate(number, dual) && dual != dualRoad) {
                m_templateMismatch = 1;
                const char* text = edgeTemplateMismatchText(dual);
                if (CCadWindow* cad = roadState().cad)
                    cad->gsSetPrompt(text);
                if (DisplayTemplatePathsDlg()) {
                    dbfInitTemplateList();
                    if (LoadSectionTemplate(number, dual) && dual != dualRoad) {
                        ErrorMessage(text);
                        break;
                    }
                }
            }
        } else if (number == 0) {
            std::memset(&m_template, 0, sizeof m_template);
            dual = false;
        }
        inUse = number;

        // Before the first point its values hold: the first two points'
        // change run backwards would narrow the road to nothing.
        const double t = std::max(x - A.chainage, 0.0);
        // Points at the same chainage, or A and B being one point, would give a division by zero,
        // so a small length is used. When they are one point the change is 0 and the width simply
        // holds.
        double D = B.chainage - A.chainage;
        if (std::fabs(D) <= kTol)
            D = 0.0005;
        // Straight-line share: 3.5 at 100 and 4.5 at 200 give 3.5 + 1.0 * 25 / 100 = 3.75 at 125.
        auto along = [&](double EdgePointData::*field) {
            const double a = Value(A.*field);
            return a + (Value(B.*field) - a) * t / D;
        };
        EdgeLevelInput in;
        in.chainage = c;
        in.leftGrade = left;
        in.rightGrade = right;
        in.templateNumber = number;
        in.dual = dual ? 1 : 0;
        in.covered = covered;
        // The loaded template's layout decides here, not the road's, which matters when the user
        // cancelled the fix of a mismatch.
        if (dual) {
            in.leftWidth = along(&EdgePointData::leftClPivot);
            in.leftPivotSbp = along(&EdgePointData::leftPivotSbp);
            in.leftPivotMbp = along(&EdgePointData::leftPivotMbp);
            in.rightWidth = along(&EdgePointData::rightClPivot);
            in.rightPivotSbp = along(&EdgePointData::rightPivotSbp);
            in.rightPivotMbp = along(&EdgePointData::rightPivotMbp);
            // The sign of each side's crossfall chooses between its two kerb codes, and the median
            // takes the opposite one to the shoulder. A left crossfall of 2.5 gives the shoulder's
            // minus and the median's plus code; the right side mirrors this, and zero counts with
            // the other sign.
            const bool leftUp = left > kTol, rightDown = right < -kTol;
            in.leftShoulderKerb = Value(leftUp ? A.leftShoulderKerbMinus : A.leftShoulderKerbPlus);
            in.leftMedianKerb = Value(leftUp ? A.leftMedianKerbPlus : A.leftMedianKerbMinus);
            in.rightShoulderKerb = Value(rightDown ? A.rightShoulderKerbMinus : A.rightShoulderKerbPlus);
            in.rightMedianKerb = Value(rightDown ? A.rightMedianKerbPlus : A.rightMedianKerbMinus);
        } else {
            // A single road keeps at least 0.001 a side, so a zero or negative width is not passed
            // on.
            in.leftWidth = std::max(along(&EdgePointData::leftWidth), 0.001);
            in.rightWidth = std::max(along(&EdgePointData::rightWidth), 0.001);
            in.leftShoulderKerb = Value(left > kTol ? A.leftKerbMinus : A.leftKerbPlus);
            in.rightShoulderKerb = Value(right < -kTol ? A.rightKerbMinus : A.rightKerbPlus);
        }
        // The heading waits for the first chainage that is stored, because its layout is not known
        // before.
        if (!headed) {
            ListLevelsHeader(in.dual);
            headed = true;
        }
        StoreLevelsAt(in);
    } while (!v.escape && dbfNextChainage(c, 1) != 0 && c != kNoChainage);
}
