// A vertical alignment fitted to the ground sections of the open road: the
// ground line at an offset walked section by section into straight grades
// and curves, their VPIs written into a section of the design file, the run
// listed in the report window.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_vertical.h"
#include "shell/design_section.h"
#include "shell/road_state.h"
#include "vertical/terrain_fit.h"

namespace {

// How far along the chainage the second point of a trial grade line is set; the two points only
// give the line its direction.
constexpr double kFarLine = 100000.0;
// The least ratio of the smaller to the larger radius at which a section still belongs to the
// curve. Against a mean of 1000, a radius of 750 stays in and one of 650 does not.
constexpr double kMinRatio = 0.7;

// Chainages within the tolerance of each other are neither before nor after one another, so
// rounding in stored values does not move a limit by a section.
bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}

bool After(double a, double b) {
    return a > b + coreTolerance(b);
}

void Prompt(const char* text) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetPrompt(text);
}

void Status(const char* text) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetStatus(text);
}

// Gives the same result in either order, from 0 to 1 for radii that are not negative; two zeros
// count as equal.
double Ratio(double a, double b) {
    const double larger = std::max(a, b);
    return larger > 0.0 ? std::min(a, b) / larger : 1.0;
}

// Positive when a, b, c turn left.
double Turn(const FitPoint& a, const FitPoint& b, const FitPoint& c) {
    return (b.chainage - a.chainage) * (c.level - a.level) - (b.level - a.level) * (c.chainage - a.chainage);
}

// p, beyond every point's chainage, onto a hull chain: the upper one turns
// right only, the lower one left.
void Extend(std::vector<FitPoint>& chain, const FitPoint& p, bool upper) {
    // A point in line with its neighbours is dropped too, so the grades of the chain's edges
    // strictly fall or rise. The binary search in Extreme relies on that.
    while (chain.size() >= 2) {
        const double turn = Turn(chain[chain.size() - 2], chain.back(), p);
        if (upper ? turn < 0.0 : turn > 0.0)
            break;
        chain.pop_back();
    }
    chain.push_back(p);
}

// The hull's point highest above (upper) or lowest below a line of the
// grade: where the chain's edges, whose grades fall along an upper hull and
// rise along a lower one, pass the grade.
const FitPoint& Extreme(const std::vector<FitPoint>& chain, double grade, bool upper) {
    // Halves the chain, which must not be empty, until the edge grade passes the given one. With
    // upper points (0, 0), (1, 3), (2, 4), (3, 4) and grade 0.5, the edges rise 3, 1 and 0, so the
    // search ends at (2, 4), which is 3 above the line.
    std::size_t low = 0, high = chain.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const double rise = chain[mid + 1].level - chain[mid].level;
        const double along = grade * (chain[mid + 1].chainage - chain[mid].chainage);
        if (upper ? rise <= along : rise >= along)
            high = mid;
        else
            low = mid + 1;
    }
    return chain[low];
}

// The section after the cursor's.
bool Next(double& chainage) {
    return dbfNextChainage(chainage, 0) != 0 && chainage != kNoChainage;
}

}  // namespace

// Looks at the first and last points alone, so the section's points must run from left to right by
// offset.
bool FitSectionCovers(const XSECTION& section, double left, double right) {
    return section.count > 1 && section.points[0].offset <= left + coreTolerance(left) &&
           section.points[section.count - 1].offset >= right - coreTolerance(right);
}

double FitSectionLevel(const XSECTION& section, double offset) {
    if (const int segment = dbfSectTrav(offset, &section))
        return dbfInterpElevation(offset, segment, &section);
    if (section.count < 1)
        return 0.0;
    // Within the tolerance just past an end: that end's level.
    const SECTMEM& first = section.points[0];
    const SECTMEM& last = section.points[section.count - 1];
    return std::fabs(offset - first.offset) < std::fabs(offset - last.offset) ? first.elevation
                                                                              : last.elevation;
}

FitGroundWalk::FitGroundWalk(short layer, double offset, double last)
    : m_layer(layer), m_offset(offset), m_last(last), m_section(std::make_unique<XSECTION>()) {}

FitGroundWalk::~FitGroundWalk() = default;

bool FitGroundWalk::Ground(double chainage, FitPoint& point) {
    // One buffer serves every read of the walk, so its count and capacity are set afresh before
    // each.
    m_section->count = 0;
    m_section->capacity = kSectionCapacity;
    if (!dbfGrabSect(chainage, m_layer, m_section.get()) || !FitSectionCovers(*m_section, m_offset, m_offset))
        return false;
    point = {chainage, FitSectionLevel(*m_section, m_offset), ' '};
    return true;
}

bool FitGroundWalk::NextGround(double& chainage, FitPoint& point) {
    // The chainage moves on with each section tried, including those passed over, and so does the
    // file's cursor.
    while (Next(chainage))
        if (Ground(chainage, point))
            return true;
    return false;
}

// The chainage is both the place to start from and the result: the walk goes backwards from there
// until a section gives ground.
bool FitGroundWalk::LastCovered(double& chainage) {
    if (dbfFindChainage(chainage, 0) == 0 || chainage == kNoChainage)
        return false;
    FitPoint point;
    while (!Ground(chainage, point))
        if (dbfPrevChainage(chainage, 0) == 0 || chainage == kNoChainage)
            return false;
    return true;
}

bool FitGroundWalk::FindStraightEnd(const FitPoint& start, double tolerance, FitPoint& out) {
    double chainage = start.chainage;
    // The curve search reads one section past the end it reports, so the cursor is first put back
    // on the start.
    if (dbfFindChainage(chainage, 0) == 0 || chainage == kNoChainage)
        return false;
    FitPoint first;
    if (!Ground(chainage, first))
        return false;
    // The lists are members to be reused, and each straight starts them anew with its first point
    // in all three.
    m_points.assign(1, first);
    m_upper.assign(1, first);
    m_lower.assign(1, first);
    double gradeSum = 0.0;
    while (Before(chainage, m_last)) {
        FitPoint here;
        if (!NextGround(chainage, here) || After(chainage, m_last))
            return false;
        const FitPoint& previous = m_points.back();
        // Each interval weighs the same, whatever its length: 0.05 over 20 and 0.02 over 40 give
        // 0.035, not the overall 0.03. Successive sections must differ in chainage, or this
        // divides by zero.
        gradeSum += (here.level - previous.level) / (here.chainage - previous.chainage);
        m_points.push_back(here);
        Extend(m_upper, here, true);
        Extend(m_lower, here, false);
        const double grade = gradeSum / static_cast<double>(m_points.size() - 1);
        // The deviation of the whole list from the mean-grade line, measured
        // at the two points that can hold it.
        const std::vector<FitPoint> candidates = {Extreme(m_upper, grade, true),
                                                  Extreme(m_lower, grade, false)};
        const double d = MaxLineDeviation(candidates, first.chainage, first.level, first.chainage + kFarLine,
                                          first.level + kFarLine * grade);
        // Take levels 0, 1, 2, 2 at chainages 0, 20, 40, 60 and a tolerance of 0.5. At 60 the mean
        // grade is 0.0333 and the point at 40 lies about 0.67 off the line, so the straight ends.
        // The section before is at 40, and 40 measured along the sloping line gives chainage 39.98
        // and level 1.33.
        if (d >= tolerance - coreTolerance(tolerance)) {
            const FitPoint& before = m_points[m_points.size() - 2];
            const double along = before.chainage - first.chainage;
            const double length = std::hypot(1.0, grade);
            out = {first.chainage + along / length, first.level + along * grade / length, 'b'};
            return true;
        }
    }
    return false;
}

bool FitGroundWalk::FindCurveEnd(const FitPoint& from, FitPoint& out) {
    double chainage = 0.0;
    // The start is copied before anything is written to out, so the caller may pass the same point
    // for both. The other two points come from the sections after the cursor, which stands where
    // the straight was found to end.
    FitPoint window[3] = {from, {}, {}};
    for (int i = 1; i < 3; ++i)
        if (!NextGround(chainage, window[i]) || After(chainage, m_last))
            return false;
    int sign = 0;
    double mean = RadiusThroughPoints(window[0], window[1], window[2], sign);
    double sum = mean;
    int n = 1;
    while (!After(chainage, m_last)) {
        window[0] = window[1];
        window[1] = window[2];
        if (!NextGround(chainage, window[2]) || After(chainage, m_last))
            return false;
        // Three points in line leave this at 0, so a straight stretch inside a crest or sag counts
        // as a change of sign.
        int latest = 0;
        double q = RadiusThroughPoints(window[0], window[1], window[2], latest);
        ++n;
        if (latest != sign || Ratio(mean, q) < kMinRatio - coreTolerance(kMinRatio)) {
            const FitPoint candidate = window[2];
            FitPoint confirm;
            if (!NextGround(chainage, confirm) || After(chainage, m_last))
                return false;
            latest = 0;
            // The section after the doubtful one takes its place in the window. If that fits the
            // curve, the doubtful one was a single stray point: it is left out and the curve goes
            // on. If not, the curve ends at the doubtful section, not at this one.
            q = RadiusThroughPoints(window[0], window[1], confirm, latest);
            if (latest != sign || Ratio(mean, q) < kMinRatio - coreTolerance(kMinRatio)) {
                out = {candidate.chainage, candidate.level, 'e'};
                return true;
            }
            window[2] = confirm;
        }
        sum += q;
        mean = sum / n;
        sign = latest;
    }
    return false;
}

bool FitCoveringSection(short layer, double left, double right, double last, double& chainage) {
    auto section = std::make_unique<XSECTION>();
    // Seeking from this far below any chainage lands on the road's first section.
    chainage = -kNoChainage;
    if (dbfFindChainage(chainage, 0) == 0 || chainage == kNoChainage)
        return false;
    while (true) {
        section->count = 0;
        section->capacity = kSectionCapacity;
        if (dbfGrabSect(chainage, layer, section.get()) && FitSectionCovers(*section, left, right))
            break;
        if (!Before(chainage, last))
            break;
        if (dbfNextChainage(chainage, 0) == 0 || chainage == kNoChainage)
            return false;
    }
    // The loop also stops at the last chainage, and a section found there does not count, since a
    // fit needs some length after its start.
    return Before(chainage, last);
}

namespace {

// For use once the road is open, as it closes it; returning false lets the caller leave in one
// statement.
bool Fail(const char* text) {
    ErrorMessage(text, roadFrameWindow());
    Prompt("");
    dbfRoadClose();
    return false;
}

}  // namespace

bool FitVertAlignment(int groundLayer, double offset, double tolerance, const char* sectionName,
                      double rounding, double gradeTolerance) {
    if (!dbfRoadChangeOrExit())
        return false;
    dbfRoadInit(1, 0);
    if (!dbfRoadOpen())
        return false;
    const short layer = static_cast<short>(groundLayer);
    // Seeking from the largest value lands on the road's last section; getting the same value back
    // means there is none.
    double last = kNoChainage;
    if (dbfFindChainage(last, 0) == 0 || last == kNoChainage)
        return Fail("Could not fit vertical alignment. Horizontal Alignment not co-ordinated.");
    double start = 0.0;
    if (!FitCoveringSection(layer, offset, offset, last, start))
        return Fail("Could not fit a vertical alignment, no ground cross sections found.");
    // The fit ends on the last section whose ground reaches the offset.
    FitGroundWalk walk(layer, offset, last);
    FitPoint point;
    // LastCovered moves last back to usable ground: with sections to 1000 but ground at the offset
    // only to 940, the fit ends at 940. It must still lie beyond the start.
    if (!walk.LastCovered(last) || !Before(start, last) || !walk.Ground(last, point))
        return Fail("Could not fit a vertical alignment, no ground cross sections found.");
    const FitPoint end{last, point.level, 'b'};
    double at = start;
    if (dbfFindChainage(at, 0) == 0 || !walk.Ground(start, point))
        return Fail("Could not fit a vertical alignment, no ground cross sections found.");
    point.code = 'e';

    Prompt("Extracting Vertical Alignment. Please Wait");
    COutputWnd* report = roadState().output;
    // When the report window cannot be set up the fit still runs, and list drops its lines.
    if (report && !report->Setup(1))
        report = nullptr;
    const auto list = [&](const char* text) {
        if (report)
            report->Add(text);
    };
    list("Vertical Alignment Extraction Results");
    list("----------------------------------------------");
    list("");

    // The walk took its own copy of the last chainage when it was made, before LastCovered moved
    // it back.
    walk.EndAt(last);
    std::vector<FitPoint> fitted;
    fitted.push_back(point);
    FitPoint found;
    // Each turn adds a 'b' where a straight ends and an 'e' where the following curve does. When a
    // straight runs to the end, the point pushed after the loop closes it.
    while (walk.FindStraightEnd(fitted.back(), tolerance, found)) {
        fitted.push_back(found);
        if (!walk.FindCurveEnd(found, found))
            break;
        fitted.push_back(found);
    }
    fitted.push_back(end);

    std::vector<VerticalRow> vpis = BuildFittedVPIs(fitted, rounding, gradeTolerance, [](double chainage) {
        char text[96];
        std::snprintf(text, sizeof text, "Writing to Design file: chg %.3f", chainage);
        Status(text);
    });
    Status("");
    // Curves are joined or shortened here before the rows are made, so the overlaps reported are
    // those left after both passes.
    RefineFittedCurves(vpis, rounding);

    std::vector<std::pair<int, int>> overlaps;
    std::vector<std::string> rows = FittedVPIRows(vpis, rounding, overlaps);
    if (INI_LIST* design = dbfGetDesFile())
        roadWriteDesignSection(*design, sectionName, rows);
    if (overlaps.empty()) {
        list("  No Overlapping curves");
    } else {
        list("  The following curves overlap and need manual editing");
        list("");
        for (const auto& [a, b] : overlaps) {
            char text[64];
            std::snprintf(text, sizeof text, "  Curve %d and %d", a, b);
            list(text);
        }
    }
    list("");
    Prompt("");
    dbfRoadClose();
    return true;
}
