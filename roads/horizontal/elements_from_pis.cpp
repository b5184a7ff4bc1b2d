// Under the PI method [HorizontalElements] is a copy derived from the PIs:
// each computation resolves them into straights, transitions and arcs, one
// line per element start, in chainage order.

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

std::string Line(char type, double chainage, double radius, double y, double x, double bearing, int number,
                 const double* centre = nullptr) {
    HorElementRow row;
    row.type = type;
    row.chainage = chainage;
    row.radius = radius;
    row.y = y;
    row.x = x;
    // The seconds keep their decimals, so the bearing reads back as computed.
    row.bearing = coreRadDms(bearing, 0);
    row.number = static_cast<short>(number);
    return roadDerivedElementLine(row, kBearingDecimals, centre);
}

// Interior chainages as the user reads them, with the road's equations.
void AppendCurve(std::vector<std::string>& lines, const HorCurveRec& pi) {
    const double signedRadius = pi.turn * pi.radius;
    if (HasLength(pi.trIn))
        lines.push_back(
            Line('t', dbfEquationChg(pi.btcChainage), 0.0, pi.btcY, pi.btcX, pi.backBearing, pi.number));
    const double centre[2] = {pi.centreY, pi.centreX};
    lines.push_back(Line('c', dbfEquationChg(pi.bcChainage), signedRadius, pi.bcY, pi.bcX,
                         pi.backBearing + pi.turn * TransitionAngle(pi.trIn, pi.radius), pi.number, centre));
    const bool exit = HasLength(pi.trOut);
    // The exit transition carries its forward bearing at the arc's end.
    if (exit)
        lines.push_back(Line('t', dbfEquationChg(pi.ecChainage), signedRadius, pi.ecY, pi.ecX,
                             pi.forwardBearing - pi.turn * TransitionAngle(pi.trOut, pi.radius), pi.number));
    // Without an exit transition the computation leaves the ETC's point
    // unset: the straight starts at the arc's end.
    lines.push_back(Line('s', dbfEquationChg(pi.etcChainage), 0.0, exit ? pi.etcY : pi.ecY,
                         exit ? pi.etcX : pi.ecX, pi.forwardBearing, 0));
}

// The first and last lines keep the start and end chainages as stored.
std::vector<std::string> ElementLines(const HorCurveRec* pi, int count) {
    std::vector<std::string> lines;
    if (count < 1)
        return lines;
    lines.push_back(Line('s', pi[0].radius, 0.0, pi[0].y, pi[0].x, pi[0].forwardBearing, 0));
    if (count < 2)
        return lines;
    for (int i = 1; i + 1 < count; ++i)
        AppendCurve(lines, pi[i]);
    const HorCurveRec& end = pi[count - 1];
    HorElementRow last;
    last.type = 's';
    last.chainage = end.radius;
    last.y = end.y;
    last.x = end.x;
    // The end has no element after it, so no bearing: "0.000".
    lines.push_back(roadDerivedElementLine(last, 3, nullptr));
    return lines;
}

}  // namespace

void CHorAlignment::WriteElementsFromPIs() {
    const int count = Compute(0);
    if (!m_designFile)
        return;
    roadWriteDesignSection(*m_designFile, kElementSection, ElementLines(m_rows.get(), count));
    // A lone PI has no end chainage to move the dependent sections to: its
    // computation never ran.
    if (count >= 2)
        UpdateDependentSections(count - 1, *m_designFile);
    m_designFile->Save();
}
