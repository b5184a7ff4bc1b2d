/*
 * Draws the alignment rows of the design file as straights and tangent arcs, without changing the
 * rows. Each call reads the section afresh and walks it from PI to PI, carrying the end of the
 * last curve as the start of the next straight. The end of the final leg is remembered between
 * calls, so a redraw can pass a zero point; it has to be forgotten when a new run starts.
 */
#include "design/road_from_dtm_preview.h"

#include <cmath>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/design_rows.h"
#include "horizontal/plan_geometry.h"
#include "shell/design_section.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr short kSolidLine = 1;
constexpr int kRowLimit = 1 << 20;

PlanPoint& RememberedEnd() {
    static PlanPoint end;
    return end;
}

bool NonZero(const PlanPoint& p) {
    return !roadIsZero(p.y) || !roadIsZero(p.x);
}

struct PreviewRow {
    PlanPoint at;
    double radius;
};

}  // namespace

void ForgetExtractPreviewEnd() {
    RememberedEnd() = {};
}

void DrawExtractPreview(INI_LIST* file, CCadWindow& cad, const PlanPoint& end) {
    if (NonZero(end))
        RememberedEnd() = end;
    std::vector<PreviewRow> rows;
    if (roadReadDesignSection(file, kAlignmentSection, kRowLimit, [&](int, const char* text) {
            const HorPIRow row = roadParsePILine(text);
            rows.push_back({{row.y, row.x}, row.radius});
        }) <= 0)
        return;
    const long pen = coreGetDefaultInt("Vazuv", "CLPen", 14);
    const PlanPoint remembered = RememberedEnd();
    PlanPoint p = rows.front().at;
    // The first row is only a starting point. With one row the loop does not run, and just the leg
    // to the remembered end is drawn.
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        const PreviewRow& pi = rows[k + 1];
        const PlanPoint towards = k + 2 < rows.size() ? rows[k + 2].at : remembered;
        const double b1 = plan::Bearing(rows[k].at, pi.at);
        const double b2 = plan::Bearing(pi.at, towards);
        double turn = b2 - b1;
        double side = turn < 0.0 ? -1.0 : 1.0;
        // A difference of half a circle or more is taken the short way round with the side
        // swapped: bearings of 350 and 10 degrees differ by -340, which becomes a turn of 20 to
        // the other side.
        if (std::fabs(turn) >= kPi) {
            turn = 2.0 * kPi - std::fabs(turn);
            side = -side;
        }
        // The curve begins and ends this far from the PI: radius 100 and a turn of 90 degrees give
        // 100. Radius 0 gives 0, so both points fall on the PI.
        const double tangent = pi.radius * std::tan(std::fabs(turn) / 2.0);
        const PlanPoint bc = plan::Polar(pi.at, b1 + kPi, tangent);
        const PlanPoint ec = plan::Polar(pi.at, b2, tangent);
        const PlanPoint centre = plan::Polar(bc, b1 + (side > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0), pi.radius);
        cad.gsDisplayLine(p.y, p.x, bc.y, bc.x, pen, kSolidLine, 0.0f, nullptr);
        // A PI without a radius turns at a point: no arc to draw.
        if (!roadIsZero(pi.radius))
            cad.gsDisplayArc(bc.y, bc.x, centre.y, centre.x, ec.y, ec.x, side > 0.0 ? 1 : 0, pen, kSolidLine,
                             0.0f, nullptr);
        p = ec;
    }
    if (NonZero(remembered))
        cad.gsDisplayLine(p.y, p.x, remembered.y, remembered.x, pen, kSolidLine, 0.0f, nullptr);
}
