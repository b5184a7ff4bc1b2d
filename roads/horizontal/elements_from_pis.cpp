// Under the PI method [HorizontalElements] is a copy derived from the PIs:
// each computation resolves them into straights, transitions and arcs, one
// line per element start, in chainage order.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "shell/design_section.h"

namespace {

constexpr int kBearingDecimals = 8;

bool HasLength(double length) {
    return length > 1e-12;
}

// A transition's angle where it meets its circle; none without a radius,
// where the computation lays no transition on the ground either.
double TransitionAngle(double length, double radius) {
    return roadIsZero(radius) ? 0.0 : length / (2.0 * radius);
}

// An element's start along the road: its running chainage, the row as
// written, an arc's centre.
struct ElementStart {
    HorElementRow row;
    bool hasCentre = false;
    double centre[2] = {0.0, 0.0};
};

ElementStart Start(char type, double chainage, double radius, double y, double x, double bearing, int number) {
    ElementStart start;
    start.row.type = type;
    start.row.chainage = chainage;
    start.row.radius = radius;
    start.row.y = y;
    start.row.x = x;
    start.row.bearing = bearing;
    start.row.number = static_cast<short>(number);
    return start;
}

void AppendCurve(std::vector<ElementStart>& starts, const HorCurveRec& pi) {
    const double signedRadius = pi.turn * pi.radius;
    if (HasLength(pi.trIn))
        starts.push_back(Start('t', pi.btcChainage, 0.0, pi.btcY, pi.btcX, pi.backBearing, pi.number));
    ElementStart arc = Start('c', pi.bcChainage, signedRadius, pi.bcY, pi.bcX,
                             pi.backBearing + pi.turn * TransitionAngle(pi.trIn, pi.radius), pi.number);
    arc.hasCentre = true;
    arc.centre[0] = pi.centreY;
    arc.centre[1] = pi.centreX;
    starts.push_back(arc);
    const bool exit = HasLength(pi.trOut);
    // The exit transition carries its forward bearing at the arc's end.
    if (exit)
        starts.push_back(Start('t', pi.ecChainage, signedRadius, pi.ecY, pi.ecX,
                               pi.forwardBearing - pi.turn * TransitionAngle(pi.trOut, pi.radius), pi.number));
    // Without an exit transition the computation leaves the ETC's point
    // unset: the straight starts at the arc's end.
    starts.push_back(Start('s', pi.etcChainage, 0.0, exit ? pi.etcY : pi.ecY, exit ? pi.etcX : pi.ecX,
                           pi.forwardBearing, 0));
}

// Key chainages are whole millimetres: within half of one two starts are
// the same place.
bool SamePlace(double chainage, double next) {
    return std::fabs(next - chainage) < 5e-4;
}

// An element the next one starts where it starts has no length (an angle
// point's arc, the straight between touching curves): the element list
// takes none, as its chainages must rise.
std::vector<ElementStart> WithLength(const std::vector<ElementStart>& starts) {
    std::vector<ElementStart> kept;
    for (std::size_t j = 0; j < starts.size(); ++j)
        if (j + 1 == starts.size() || !SamePlace(starts[j].row.chainage, starts[j + 1].row.chainage))
            kept.push_back(starts[j]);
    return kept;
}

// Every chainage as the user reads it, with the road's equations, so the
// element list read back runs as the PIs do; the bearings D.MMSS with the
// decimals of their seconds, so they read back as computed.
std::vector<std::string> ElementLines(const HorCurveRec* pi, int count) {
    std::vector<ElementStart> starts;
    if (count < 1)
        return {};
    starts.push_back(Start('s', pi[0].radius, 0.0, pi[0].y, pi[0].x, pi[0].forwardBearing, 0));
    if (count >= 2) {
        for (int i = 1; i + 1 < count; ++i)
            AppendCurve(starts, pi[i]);
        const HorCurveRec& end = pi[count - 1];
        starts.push_back(Start('s', end.radius, 0.0, end.y, end.x, 0.0, 0));
    }
    starts = WithLength(starts);
    std::vector<std::string> lines;
    for (std::size_t j = 0; j < starts.size(); ++j) {
        HorElementRow row = starts[j].row;
        row.chainage = dbfEquationChg(row.chainage);
        // The end has no element after it, so no bearing: "0.000".
        const bool end = count >= 2 && j + 1 == starts.size();
        row.bearing = coreRadDms(row.bearing, 0);
        lines.push_back(roadDerivedElementLine(row, end ? 3 : kBearingDecimals,
                                               starts[j].hasCentre ? starts[j].centre : nullptr));
    }
    return lines;
}

}  // namespace

void CHorAlignment::WriteElementsFromPIs() {
    const int count = Compute(0);
    if (!m_designFile)
        return;
    // Without PIs stored the one "row" counted is no PI: the elements may be
    // the element method's own, and nothing derived replaces them.
    const bool noPIs = !m_sheet && !roadDesignSectionHasRow(m_designFile, kAlignmentSection);
    if (!noPIs)
        roadWriteDesignSection(*m_designFile, kElementSection, ElementLines(m_rows.get(), count));
    // A lone PI has no end chainage to move the dependent sections to: its
    // computation never ran.
    if (count >= 2)
        UpdateDependentSections(count - 1, *m_designFile);
    m_designFile->Save();
}
