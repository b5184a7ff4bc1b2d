// The review listings of the vertical curves: every element of every curve,
// or a short block per curve, with the values failing the design criteria
// marked while the check is on. Chainages are printed as the user reads
// them, through the road's chainage equations.

#include <cmath>
#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"

namespace {

constexpr int kFullReview = 3;

// The criteria a listing marks against, as the criteria dialog or the
// opening for editing last took them.
struct ReviewCriteria {
    bool on = false;
    double maxGrade = 0.0;
    double crestK = 0.0;
    double sagK = 0.0;
    double minLength = 0.0;

    // The sign is dropped, so with a maximum of 6 a falling grade of -8 fails just as a rising one
    // of 8 does. The tolerance keeps a grade lying on the limit from failing through rounding.
    bool GradeFails(double grade) const {
        return on && std::fabs(grade) > maxGrade + verticalTolerance(maxGrade);
    }
    // Sags and crests have separate least K values, so the caller must classify the curve first,
    // with IsSag.
    bool KFails(double k, bool sag) const {
        const double least = sag ? sagK : crestK;
        return on && k < least - verticalTolerance(least);
    }
    bool LengthFails(double length) const { return on && length < minLength - verticalTolerance(minLength); }
};

// Returns a copy, so one listing is marked against the same limits from its first row to its last.
ReviewCriteria CriteriaInForce() {
    const VerticalValues& v = roadModules().vertical;
    ReviewCriteria c;
    c.on = v.designCriteria != 0;
    c.maxGrade = v.maxGrade;
    c.crestK = v.minKCrest;
    c.sagK = v.minKSag;
    c.minLength = v.minLength;
    return c;
}

// The grade rises through a sag: -2 into 3 gives -5, which is a sag, while 3 into -2 gives 5, a
// crest. Equal grades, or a difference within the small margin, count as a crest.
bool IsSag(double back, double front) {
    return back - front < -1e-12;
}

// A passing value still gets a blank, so the columns after it stay in line.
char Mark(bool fails) {
    return fails ? '*' : ' ';
}

// One side's heading: a single road's, or the left's with the road's
// title, or the right's.
void Heading(COutputWnd& report, int side, bool dual) {
    if (!dual || side == 0) {
        report.Add("  Vertical Curve Data");
        report.Add("  ===================");
    }
    if (!dual)
        return;
    if (side == 0) {
        report.Add("");
        report.Add("  L.H.S  Carriageway");
    } else {
        report.Add("  R.H.S  Carriageway");
    }
    report.Add("  ==================");
}

// A point's chainage and level line under its label.
void PointLine(COutputWnd& report, const char* label, int i, double chainage, double level) {
    // The chainage equation is applied here. Callers hand over the chainage as the point holds it;
    // converting it beforehand would apply the equation twice.
    char text[96];
    std::snprintf(text, sizeof text, "  %s%-5d %11.3lf %11.3lf", label, i, dbfEquationChg(chainage), level);
    report.Add(text);
}

// Works on the escape flag that ReviewCurves clears before it starts a listing.
bool EscapePressed() {
    return dbfCheckEscape(verticalState().escape, 1) != 0;
}

}  // namespace

// Needs a VPI with a neighbour before it, as the back grade is read from point i - 1, and curve
// points already computed by Gather. A circular curve's length comes from its two grades and its
// radius; for any other it is the distance in chainage, so a BVC at 100 and an EVC at 180 give 80.
double CVerticalAlignment::CurveLength(int side, int i) const {
    const VerticalPoint* p = Points(side);
    const VerticalPoint& v = p[i];
    if (CircularCurve(side, i))
        return dbfCalcCurveLength(p[i - 1].grade, v.grade, v.curveValue);
    return v.evcChainage - v.bvcChainage;
}

// A negative curve value makes a single curve parabolic even while circular curves are switched
// on, so one alignment can mix both kinds. Callers must ask curve by curve and not rely on
// Circles() alone.
bool CVerticalAlignment::CircularCurve(int side, int i) const {
    return Circles() && Points(side)[i].curveValue >= 0.0;
}

// Needs at least two gathered points, since the first and last are printed as Start and End
// without a check. Only the points between them have curves; a side of two points lists just its
// ends. Returns false when Escape stopped it.
bool CVerticalAlignment::ListInFull(int side, int count) {
    COutputWnd& report = *roadState().output;
    const VerticalPoint* p = Points(side);
    const ReviewCriteria criteria = CriteriaInForce();
    char text[192];
    std::snprintf(text, sizeof text, "  Start  %11.3lf %11.3lf", dbfEquationChg(p[0].chainage), p[0].level);
    report.Add(text);
    for (int i = 1; i < count - 1; ++i) {
        // A point holds the grade leaving it, so the grade coming into a VPI is the one stored at
        // the point before.
        const VerticalPoint& v = p[i];
        const double back = p[i - 1].grade;
        const double front = v.grade;
        const bool circular = CircularCurve(side, i);
        const double length = CurveLength(side, i);
        const double k = CurveK(side, i);
        std::snprintf(text, sizeof text, "  Elements of curve no. %5d %s", i,
                      circular ? "(Circular)" : "(Parabola)");
        report.Add(text);
        report.Add("  ===========================");
        report.Add("");
        // The two formats take the same arguments; the blanks in the second are as wide as the
        // marker, which keeps the length in its column.
        std::snprintf(text, sizeof text,
                      criteria.GradeFails(back)
                          ? "  Back Grade   %12.7lf [Exceeds criteria] Length In    %9.3lf"
                          : "  Back Grade   %12.7lf                    Length In    %9.3lf",
                      back, std::fabs(v.chainage - v.bvcChainage));
        report.Add(text);
        std::snprintf(text, sizeof text,
                      criteria.GradeFails(front)
                          ? "  Front Grade  %12.7lf [Exceeds criteria] Length Out   %9.3lf"
                          : "  Front Grade  %12.7lf                    Length Out   %9.3lf",
                      front, std::fabs(v.chainage - v.evcChainage));
        report.Add(text);
        const bool sag = IsSag(back, front);
        // Each of the three formats takes K alone, so the choice affects nothing but the remark
        // after it.
        const char* kFormat = !criteria.KFails(k, sag) ? "  K Value      %12.7lf"
                              : sag                    ? "  K Value      %12.7lf [Less than SAG criteria]"
                                                       : "  K Value      %12.7lf [Less than CREST criteria]";
        std::snprintf(text, sizeof text, kFormat, k);
        report.Add(text);
        report.Add("");
        // Checked in the middle of a curve's block, so a cancelled listing can end after the K
        // value with no VPI lines for that curve.
        if (EscapePressed())
            return false;
        report.Add("              Chainage   Elevation");
        report.Add("              ========   =========");
        std::snprintf(text, sizeof text,
                      criteria.LengthFails(length)
                          ? "  VPI%-5d %11.3lf %11.3lf             Curve Length %9.3lf [Less than criteria]"
                          : "  VPI%-5d %11.3lf %11.3lf             Curve Length %9.3lf",
                      i, dbfEquationChg(v.chainage), v.level, length);
        report.Add(text);
        if (circular) {
            std::snprintf(text, sizeof text, "                                               Radius %15.3lf",
                          v.curveValue);
            report.Add(text);
        }
        report.Add("");
        PointLine(report, "BVC", i, v.bvcChainage, v.bvcLevel);
        // A zero in either turn field is taken as no turning point, and a curve without length has
        // none. A curve entered on a falling grade turns at its lowest point, hence SAG: grades of
        // -2 and 3 print SAG, 3 and -2 print HOG.
        if (length != 0.0 && v.turnChainage != 0.0 && v.turnLevel != 0.0)
            PointLine(report, back < -1e-12 ? "SAG" : "HOG", i, v.turnChainage, v.turnLevel);
        PointLine(report, "EVC", i, v.evcChainage, v.evcLevel);
        report.Add("");
    }
    std::snprintf(text, sizeof text, "  End    %11.3lf %11.3lf", dbfEquationChg(p[count - 1].chainage),
                  p[count - 1].level);
    report.Add(text);
    return true;
}

// Has the same needs and result as ListInFull. Each grade appears once: the Start row carries the
// first one and each VPI row the grade leaving it, so the End row has none.
bool CVerticalAlignment::ListInShort(int side, int count) {
    COutputWnd& report = *roadState().output;
    const VerticalPoint* p = Points(side);
    const ReviewCriteria criteria = CriteriaInForce();
    char text[192];
    // A radius column too when curves are circular.
    const bool circles = Circles();
    if (criteria.on) {
        report.Add("  Items marked as * fail the design criteria check");
        report.Add("");
    }
    if (circles) {
        report.Add("              Chainage   Elevation    VC Len   K Val    Grade   Radius");
        report.Add("              ========   =========    ======   =====    =====   ======");
    } else {
        report.Add("              Chainage   Elevation    VC Len   K Val    Grade");
        report.Add("              ========   =========    ======   =====    =====");
    }
    std::snprintf(text, sizeof text, "  Start    %11.3lf %11.3lf                   %8.4lf%c",
                  dbfEquationChg(p[0].chainage), p[0].level, p[0].grade,
                  Mark(criteria.GradeFails(p[0].grade)));
    report.Add(text);
    const char* separator = circles ? "  --------------------------------------------------------------------"
                                    : "  -----------------------------------------------------------";
    for (int i = 1; i < count - 1; ++i) {
        const VerticalPoint& v = p[i];
        const double length = CurveLength(side, i);
        const double k = CurveK(side, i);
        report.Add(separator);
        PointLine(report, "BVC", i, v.bvcChainage, v.bvcLevel);
        // The length written is kept because the radius is appended to the same line.
        const int used =
            std::snprintf(text, sizeof text, "  VPI%-5d %11.3lf %11.3lf %9.3lf%c%7.3lf%c%8.4lf%c", i,
                          dbfEquationChg(v.chainage), v.level, length, Mark(criteria.LengthFails(length)), k,
                          Mark(criteria.KFails(k, IsSag(p[i - 1].grade, v.grade))), v.grade,
                          Mark(criteria.GradeFails(v.grade)));
        // snprintf returns the length it wanted, which can exceed the buffer, or a negative number
        // on failure. In both cases the radius is left off, as the offset would fall outside the
        // text. A parabola in this column shows 0.000.
        if (circles && used > 0 && used < static_cast<int>(sizeof text))
            std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), "%8.3lf",
                          CircularCurve(side, i) ? v.curveValue : 0.0);
        report.Add(text);
        PointLine(report, "EVC", i, v.evcChainage, v.evcLevel);
        // Checked after the EVC row, so a cancelled short listing ends on a complete curve but
        // lacks its End row.
        if (EscapePressed())
            return false;
    }
    report.Add(separator);
    std::snprintf(text, sizeof text, "  End      %11.3lf %11.3lf", dbfEquationChg(p[count - 1].chainage),
                  p[count - 1].level);
    report.Add(text);
    report.Add("");
    return true;
}

void CVerticalAlignment::ReviewCurves(int mode) {
    VerticalEditState& state = verticalState();
    // Cleared first, or an Escape left from an earlier command could stop this listing at its
    // first curve.
    state.escape = 0;
    dbfDispStatus("Listing curves (Esc to cancel)", 4);
    // A side of fewer than two VPIs has no grade to list.
    int counts[2] = {Gather(0, 1), Gather(1, 1)};
    // Bringing short sides down to zero lets the tests below compare with zero alone.
    for (int& count : counts)
        if (count < 2)
            count = 0;
    COutputWnd* report = roadState().output;
    if ((counts[0] == 0 && counts[1] == 0) || report == nullptr) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    // The right side alone decides this. Counts of 5 and 0 list one road without side headings;
    // counts of 0 and 5 print the left heading with nothing under it and then list the right.
    const bool dual = counts[1] != 0;
    for (int side = 0; side < (dual ? 2 : 1); ++side) {
        if (!report->Setup(0))
            break;
        Heading(*report, side, dual);
        // Gathered again just before listing, so that the points and the shared point count belong
        // to this side. The overlap argument is 0 here because the first gathers already passed 1.
        const int count = Gather(side, 0);
        // The count is tested first because both listings read the last point at count - 1. A side
        // too short to list still counts as listed, so the loop goes on to the next.
        const bool listed =
            count < 2 || (mode == kFullReview ? ListInFull(side, count) : ListInShort(side, count));
        if (!listed) {
            // What was written stays; the listing ends there.
            report->Add("");
            break;
        }
        report->Add("");
    }
    // The loop is left by break and not by return, so the status line is also reset after a cancel
    // or a failed setup.
    dbfDispStatus(nullptr, 5);
}
