// The surface pole listing: at each chainage of the range a string line
// from pole to pole on each side, in the plane of the section segment at
// that side's target offset and raised by the boning distance, the poles at
// distances from the centre line or relative to the section's points. A
// line whose target lies outside the section is told and shown as "no
// data", never with another chainage's values.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "runners/setting_out_runners.h"
#include "sections/chainage_range_walk.h"
#include "sections/section_wizard.h"
#include "sections/setout_pole_row.h"
#include "sections/setout_poles.h"
#include "sections/setout_report.h"
#include "sections/setout_work.h"
#include "shell/setout_commands.h"

namespace {

// As a count of points left or right, this means the section's first or last point instead of a
// number of steps.
constexpr int kOutermostPoint = 9;

ConstructionValues& SetOut() {
    return roadModules().construction;
}

// Targets are stored as distances outward from the centre line, so the left one lies at minus its
// value. Targets of 0 and 0 coincide, and so do -3 on the left and 3 on the right, both at offset
// 3.
bool LinesCoincide(const ConstructionValues& v) {
    return std::fabs(-v.poleTargets.left - v.poleTargets.right) <= sectionTol(v.poleTargets.right);
}

// An empty result is what FormatPoleRow prints as "no data"; the zeros of a line that was not
// found are not shown as measurements.
std::optional<double> Value(const PoleLine& line, double PoleLine::*field) {
    return line.found ? std::optional<double>(line.*field) : std::nullopt;
}

// One missing line is enough to leave the result empty, rather than passing the other line's level
// off as the lower of two.
std::optional<double> Lower(std::optional<double> a, std::optional<double> b) {
    return a && b ? std::optional<double>(std::min(*a, *b)) : std::nullopt;
}

std::optional<double> Spread(std::optional<double> a, std::optional<double> b) {
    return a && b ? std::optional<double>(std::fabs(*a - *b)) : std::nullopt;
}

// Escape polled within a chainage: the listing ends with a blank line and
// the status cleared.
bool EscapedWithin(int& escape) {
    // On Escape the listing is closed off here, so ListPoles must not write its own ending as
    // well.
    if (dbfCheckEscape(escape, 1) == 0 && escape == 0)
        return false;
    SetOutLine("");
    dbfDispStatus(nullptr, 5);
    return true;
}

}  // namespace

// Finds k, the first point at or beyond the origin counted from 1, and steps left and right from
// it. With points at -6, -3, 0, 3 and 6 and the origin at 0, k is 3; one point each way gives -3
// and 3, and the distances then move the poles further out. The section must have at least one
// point.
PoleOffsets RelativePoleOffsets(const XSECTION& section, double origin, int left, int right,
                                double leftDistance, double rightDistance) {
    const SECTMEM* p = section.points;
    const int n = section.count;
    // Stays one past the last point when the whole section lies left of the origin.
    int k = n + 1;
    for (int i = 1; i <= n; ++i)
        if (sectionAtLeast(p[i - 1].offset, origin)) {
            k = i;
            break;
        }
    // Counting back from beyond the last point with no points left names
    // no point: the last one is taken.
    const int leftPoint = left == kOutermostPoint || k - left <= 0 ? 1 : std::min(k - left, n);
    // With the origin at 1 in the same section, k is 4 and already lies to the right. It counts as
    // the first step, so one point right is the point at 3, not the one at 6.
    const int beyond = k <= n && sectionAbove(p[k - 1].offset, origin) ? 1 : 0;
    // With the origin before the first point and no points right, the first
    // point is the one before it.
    const int j = std::max(k + right - beyond, 1);
    // Stepping past the end stops at the last point.
    const int rightPoint = right == kOutermostPoint || j > n ? n : j;
    return {p[leftPoint - 1].offset - leftDistance, p[rightPoint - 1].offset + rightDistance};
}

// The branches here must match those of PrintPoleRow, since the columns line up only if both pick
// the same layout. Escape already set leaves the title without column headings.
void CSetOutWork::PrintPoleHeadings() {
    const ConstructionValues& v = SetOut();
    SetOutLine("  Final Surface Poles");
    SetOutPrintf("  ===================                Lines %.3lfm. above G.L.", v.boneDistance);
    SetOutLine("");
    if (v.escape != 0)
        return;
    const bool single = LinesCoincide(v);
    if (v.listType == 0 && single) {
        SetOutLine("        Stn.  L. Off    Left    Slope    Right    R. Off");
        SetOutLine("        ====  ======    ====    =====    =====    ======");
    } else if (v.listType == 0) {
        SetOutLine("                        Left Line                          Right Line");
        SetOutLine("             --------------------------------   --------------------------------");
        SetOutLine("        Stn.  CL.Off  Slope   Left    Right       Left    Right    Slope  CL.Off");
        SetOutLine("        ====  ======  =====   ====    =====       ====    =====    =====  ======");
    } else if (v.listType == 1) {
        SetOutLine("        Stn.   Slope  CL.Off   Elevs");
        SetOutLine("        ====   =====  ======   =====");
    } else {
        SetOutLine("        Stn.  L.Off  Slope   Elev    Dist     Dist    Elev    Slope  R.Off");
        SetOutLine("        ====  =====  =====  ======  ======   ======  ======   =====  =====");
    }
    SetOutLine("");
}

// Takes the two lines from poles, which ListPoles has just filled for this chainage. The pole
// offsets are passed in because both lines share them.
void CSetOutWork::PrintPoleRow(double chainage, double leftPole, double rightPole) {
    const ConstructionValues& v = SetOut();
    const PoleLine& l = poles[0];
    const PoleLine& r = poles[1];
    const auto SL = Value(l, &PoleLine::slope), SR = Value(r, &PoleLine::slope);
    const auto EL1 = Value(l, &PoleLine::leftElevation), EL2 = Value(l, &PoleLine::rightElevation);
    const auto ER1 = Value(r, &PoleLine::leftElevation), ER2 = Value(r, &PoleLine::rightElevation);
    // The relative poles have no offsets where neither target was found.
    const bool placed = l.found || r.found || v.command == kSetOutOffsetPoles;
    const std::optional<double> PL = placed ? std::optional<double>(leftPole) : std::nullopt;
    const std::optional<double> PR = placed ? std::optional<double>(rightPole) : std::nullopt;
    const bool single = LinesCoincide(v);
    auto line = [](const std::vector<PoleCell>& cells) { SetOutLine(FormatPoleRow(cells).c_str()); };
    // Both lines are the same here, so the left one's values stand for the pair.
    if (v.listType == 0 && single) {
        line({{"  ", 10, 2, chainage},
              {"  ", 6, 2, PL},
              {" ", 9, 3, EL1},
              {" ", 7, 2, SL},
              {" ", 9, 3, EL2},
              {"  ", 6, 2, PR}});
    } else if (v.listType == 0) {
        line({{"  ", 10, 2, chainage},
              {" ", 7, 2, PL},
              {" ", 6, 2, SL},
              {" ", 8, 3, EL1},
              {" ", 8, 3, EL2},
              {"   ", 8, 3, ER1},
              {" ", 8, 3, ER2},
              {" ", 6, 2, SR},
              {" ", 7, 2, PR}});
    } else if (v.listType == 1 && single) {
        // This layout uses one text row per pole: the first has the slope and the left pole, the
        // second the right pole alone.
        line({{"  ", 10, 2, chainage}, {"  ", 6, 2, SL}, {" ", 7, 2, PL}, {" ", 9, 3, EL1}});
        line({{"                     ", 7, 2, PR}, {" ", 9, 3, EL2}});
    } else if (v.listType == 1) {
        // Separate lines take four rows, two per line, with a blank row to divide the chainages.
        line({{"   ", 10, 2, chainage}, {"  ", 6, 2, SL}, {" ", 7, 2, PL}, {" ", 9, 3, EL1}});
        line({{"                     ", 7, 2, PR}, {" ", 9, 3, EL2}});
        line({{"              ", 6, 2, SR}, {" ", 7, 2, PL}, {" ", 9, 3, ER1}});
        line({{"                     ", 7, 2, PR}, {" ", 9, 3, ER2}});
        SetOutLine("");
    } else {
        // At each pole the lower of the two lines is given together with the distance between
        // them. Left-pole levels of 10.200 and 10.050 print as 10.050 and 0.150.
        line({{"  ", 10, 3, chainage},
              {" ", 6, 2, PL},
              {" ", 6, 2, SL},
              {" ", 8, 3, Lower(EL1, ER1)},
              {" ", 6, 3, Spread(EL1, ER1)},
              {"   ", 6, 3, Spread(EL2, ER2)},
              {" ", 8, 3, Lower(EL2, ER2)},
              {" ", 6, 2, SR},
              {" ", 6, 2, PR}});
    }
}

// Both dialogs come before the report is set up, so cancelling either leaves nothing behind. Each
// chainage then fills poles side by side and prints them together.
void CSetOutWork::ListPoles() {
    ConstructionValues& v = SetOut();
    const bool relative = v.command == kSetOutRelativePoles;
    if (DisplayBTRangeDetailsDlg() == 0)
        return;
    if ((relative ? DisplayBTPoleRelativeDetailsDlg() : DisplayBTPoleCLDetailsDlg()) == 0)
        return;
    SetOutReportSetup();
    EmptySections();
    dbfDispStatus("Listing surface poles (Esc to cancel)", 4);
    PrintPoleHeadings();
    bool ended = false;
    WalkChainageRange(v.range.start, v.range.stop, v.escape, [&](double chainage) {
        XSECTION& section = check;
        section.capacity = kSectionCapacity;
        // A failed read is turned into an empty section, which the next test reports; the walk
        // then continues with the following chainage.
        if (dbfGrabSect(chainage, v.checkLayer, &section) == 0)
            section.count = 0;
        if (section.count < 2) {
            char text[96];
            std::snprintf(text, sizeof text, "Insufficient data at chainage %.3lf", chainage);
            ErrorMessage(text, roadFrameWindow());
            return true;
        }
        const SECTMEM* p = section.points;
        // The left distance is negated to give an offset. In relative mode these are placeholders
        // until a target has been found.
        PoleOffsets at{-v.poleOffsets.left, v.poleOffsets.right};
        bool placed = !relative;
        const double lift = v.boneDistance - v.layerDepth;
        for (int side = 0; side < 2; ++side) {
            const double target = side == 0 ? -v.poleTargets.left : v.poleTargets.right;
            PoleLine& line = poles[side];
            // Emptied first because poles is kept from one chainage to the next.
            line = {};
            // The result is the index of the segment's right-hand point, so i - 1 is the left one;
            // zero or less means the target is off the section.
            const int i = dbfSectTrav(target, &section);
            if (i > 0) {
                // Worked out at the first side that finds its target and reused for the other, so
                // both lines run between the same two poles.
                if (!placed) {
                    at = RelativePoleOffsets(section, v.originOffset, v.pointsLeft, v.pointsRight,
                                             v.poleOffsets.left, v.poleOffsets.right);
                    placed = true;
                }
                const SECTMEM& a = p[i - 1];
                const SECTMEM& b = p[i];
                // The guard in the divisor keeps two points at the same offset from dividing by
                // zero.
                const double slope =
                    (b.elevation - a.elevation) / (b.offset - a.offset + kSectionDivisorGuard);
                line.found = true;
                line.slope = slope * 100.0;
                // The segment's plane is carried on to both poles. From (0, 10.0) to (5, 9.8) the
                // slope is -0.04, so a pole at -1 gets 10.04 and one at 6 gets 9.76, before the
                // lift.
                line.leftElevation = slope * (at.left - a.offset) + a.elevation + lift;
                line.rightElevation = slope * (at.right - b.offset) + b.elevation + lift;
                // Slopes are given outward from the centre line.
                if (target < -1e-12)
                    line.slope = -line.slope;
            } else {
                // The other side is still tried, and the row is printed with the gaps marked.
                SetOutPrintf("  No data exists at target offset at chainage %.3lf", chainage);
            }
            // Polled after each side, so Escape here leaves this chainage without a row.
            if (EscapedWithin(v.escape)) {
                ended = true;
                return false;
            }
        }
        PrintPoleRow(chainage, at.left, at.right);
        return true;
    });
    // The blank line and the cleared status have already been done by EscapedWithin.
    if (ended)
        return;
    SetOutLine("");
    dbfDispStatus(nullptr, 5);
}
