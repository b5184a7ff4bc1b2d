// Curves entered without a radius or without transitions get those the
// design speed's criteria require, once the user has seen and agreed to
// them together with a change of the start chainage.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/super_rate.h"
#include "spread/spread_frame.h"

namespace {

// The criteria give angles in degrees while a PI's deflection is in radians, so the criteria angle
// is multiplied by this before the two are compared.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The horizontal criteria line: least radius, least curve length, the
// curve-length limit, and below an angle (degrees) a length added per its
// whole degrees.
struct CurveCriteria {
    double minRadius, minLength, lengthLimit, angle, addedLength;
};

CurveCriteria ReadCriteria(const char* line) {
    return {coreGetFieldDouble(line, 0.0, 1, ','), coreGetFieldDouble(line, 0.0, 2, ','),
            coreGetFieldDouble(line, 0.0, 3, ','), coreGetFieldDouble(line, 0.0, 4, ','),
            coreGetFieldDouble(line, 0.0, 5, ',')};
}

// An arc is radius times deflection, so this gives the least whole radius whose arc reaches the
// length: 100 over a deflection of 0.3 is 333.3, hence 334. A zero deflection has no arc at any
// radius and gives 0 instead of a division by zero; the caller then looks up no transition for it.
double RoundedUp(double length, double deflection) {
    return deflection == 0.0 ? 0.0 : std::ceil(length / deflection);
}

void Report(const char* line) {
    if (COutputWnd* output = roadState().output)
        output->Add(line);
}

}  // namespace

// Proposals are gathered from freshly computed curves, shown in one dialog with the start change,
// and written to the rows only after agreement. A refusal therefore drops the start change as well
// as the curves.
void CHorAlignment::UpdateCurvesFromCriteria(double startChange) {
    m_startChange = startChange;
    m_startChangeKind = 0;
    const int start = StartIndex();
    const HorDesignSettings& design = horDesignSettings();
    // Without design checks or a design speed no curves are proposed. The dialog then comes up
    // with a null list, and only when there is a start change to confirm.
    if (design.designOn == 0 || roadDesignSpeed() == 0) {
        if (startChange != 0.0 && !DisplayHorValidateDlg(nullptr, startChange, &m_startChangeKind))
            m_startChange = 0.0;
        return;
    }
    UI_LIST proposals;
    if (m_horizontalCriteria[0] != '\0') {
        const CurveCriteria f = ReadCriteria(m_horizontalCriteria);
        // The element method has its curves as elements: nothing to propose.
        const int count = roadModules().horizontal.elementMode == 1 ? (ValidateElements(), 0) : Compute(0);
        // The first and last points carry no curve, so q runs over the interior rows: with five
        // points it takes 1, 2 and 3. GetPIRow and PutPIRow count from one, hence q + 1, while
        // m_rows is indexed by q itself.
        for (int q = 1; q <= count - 2; ++q) {
            HorPIRow row;
            if (!GetPIRow(row, q + 1))
                continue;
            const HorCurveRec& pi = m_rows[static_cast<std::size_t>(q)];
            const double middle = (pi.bcChainage + pi.ecChainage) / 2.0;
            auto* proposal = new CHorValid;
            if (row.radius == 0.0) {
                double radius = f.minRadius;
                double length = f.minLength;
                // The addition depends on the criteria angle, not on how far the deflection falls
                // below it. With a least length of 100, an angle of 5 and 30 added, each
                // deflection under 5 degrees needs 100 + 30 * 5 = 250. CurveLabel works out its
                // minimum the same way, so the two must change together.
                if (pi.deflection < f.angle * kDegree)
                    length += f.addedLength * std::floor(f.angle);
                // The least radius is kept only if its arc is long enough. At a deflection of 0.05
                // a radius of 600 gives an arc of 30; for a length of 250 the radius is raised to
                // 5000.
                if (radius * pi.deflection < length)
                    radius = RoundedUp(length, pi.deflection);
                if (pi.deflection * pi.radius > f.lengthLimit)
                    radius = RoundedUp(f.lengthLimit, pi.deflection);
                proposal->radius = radius;
                proposal->radiusProposed = 1;
                if (radius != 0.0) {
                    // The turn is 1 or -1, so the radius is passed with the sign of the curve's
                    // direction.
                    const double transition = MinTransitionLength(pi.turn * radius, middle);
                    if (transition != 0.0) {
                        proposal->transition = transition;
                        proposal->transitionProposed = 1;
                    }
                }
            }
            // One transition that is not zero is enough to pass over this step.
            if (pi.trIn == 0.0 && pi.trOut == 0.0) {
                const double transition = MinTransitionLength(pi.turn * pi.radius, middle);
                if (transition != 0.0) {
                    proposal->transition = transition;
                    proposal->transitionProposed = 1;
                }
            }
            // A PI that needs neither value never enters the list, so its record is freed here.
            if (!proposal->radiusProposed && !proposal->transitionProposed) {
                delete proposal;
                continue;
            }
            proposal->piIndex = q;
            roadCopyName(proposal->name, sizeof proposal->name, row.name);
            proposals.Add(proposal);
        }
    }
    // The dialog is called even with an empty list, since the start change may still need an
    // answer.
    const bool shown = DisplayHorValidateDlg(&proposals, startChange, &m_startChangeKind);
    if (!shown) {
        m_startChange = 0.0;
        return;
    }
    // The start change agreed to stays in m_startChange on this path; only the curve changes are
    // left out.
    if (proposals.Count() == 0 || coreGetJobDefaultInt("RoadHDesign", "IgnoreZero", 0) != 0)
        return;
    if (COutputWnd* output = roadState().output)
        output->Clear();
    dbfDispStatus("Updating Horizontal Curves (Esc to cancel)", 1);
    char line[128];
    Report("");
    Report("  Updated Horizontal Curve data");
    Report("  =============================");
    Report("");
    std::snprintf(line, sizeof line, "  Design Speed = %d km/h", roadDesignSpeed());
    Report(line);
    Report("");
    for (auto* e = proposals.First(); e; e = e->Next()) {
        const auto& proposal = *static_cast<const CHorValid*>(e);
        HorCurveRec& pi = m_rows[static_cast<std::size_t>(proposal.piIndex)];
        HorPIRow row;
        // The row is read whole first, so that writing it back alters just the radius and
        // transitions. Both the row and m_rows get the new values, or the two would disagree.
        GetPIRow(row, proposal.piIndex + 1);
        if (proposal.radiusProposed) {
            row.radius = pi.radius = proposal.radius;
            std::snprintf(line, sizeof line, "  %d %s Radius changed to: %.0f", proposal.piIndex + start,
                          proposal.name, proposal.radius);
            Report(line);
        }
        if (proposal.transitionProposed) {
            // One length serves both ends and replaces whatever either end held.
            row.trIn = row.trOut = pi.trIn = pi.trOut = proposal.transition;
            if (proposal.transition != 0.0) {
                std::snprintf(line, sizeof line, "  %d %s Transition length changed to: %.0f",
                              proposal.piIndex + start, proposal.name, proposal.transition);
                Report(line);
            }
        }
        PutPIRow(row, proposal.piIndex + 1);
    }
    // Chainages run on from curve to curve, so a changed radius or transition moves the curves
    // after it and they are computed again.
    if (m_sheet)
        ComputeCurves(m_sheet->LastFilledRow() - 1, 1);
    dbfDispStatus(nullptr, 2);
}
