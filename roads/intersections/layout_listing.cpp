// The layout listing in the report window: the four layout points, then
// each side's widths, crossfalls and grades with its curve layout.

#include <string>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "horizontal/line_format.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// One side's start on the intersecting road and end on the main road.
struct SideRows {
    const char* title;
    const char* underline;
    const char* heading;
    // The records are held by reference, so a SideRows must not outlive the intersection it lists.
    const LAYOUTPOINT& start;
    // Chooses the left or right width and crossfall of the start point. The end point has a flag
    // of its own because the two ends of one edge lie on opposite hands.
    bool startLeft;
    const LAYOUTPOINT& end;
    bool endLeft;
    const CURVELAYOUT& curve;
};

void ListSide(COutputWnd& out, const SideRows& side) {
    out.NewLine();
    out.Add(side.title);
    out.Add(side.underline);
    out.NewLine();
    out.Add(side.heading);
    out.Add("  ====             ==========   ========    =======");
    const LAYOUTPOINT& s = side.start;
    const LAYOUTPOINT& e = side.end;
    out.Add(LineFormatOf("  Start Point     %10.3lf %10.3lf %10.3lf",
                         side.startLeft ? s.widthLeft : s.widthRight,
                         side.startLeft ? s.crossfallLeft : s.crossfallRight, side.curve.leadInGrade)
                .c_str());
    out.Add(LineFormatOf("  End Point       %10.3lf %10.3lf %10.3lf",
                         side.endLeft ? e.widthLeft : e.widthRight,
                         side.endLeft ? e.crossfallLeft : e.crossfallRight, side.curve.leadOutGrade)
                .c_str());
}

// A lead-in or lead-out line: a curve's radius or a taper's 1 in n.
std::string PortionLine(const char* portion, int type, double radius, double taper, double offset) {
    // Every type but a curve prints as a taper, so callers leave out kPortionNone beforehand.
    if (type == kPortionCurve)
        return LineFormatOf("  %s Portion - Radius = %10.3lf       PI offset  %7.3lf", portion, radius,
                            offset);
    return LineFormatOf("  %s Portion - Taper  = 1 : %-10.3lf   PI offset  %7.3lf", portion, taper, offset);
}

}  // namespace

// Needs an existing report window, as the pointer is dereferenced at once. Escape ends the listing
// early but still passes through the closing lines.
void CRoadIntersection::ListLayout() {
    COutputWnd& out = *roadState().output;
    IntersectionValues& v = intersectionValues();
    out.Setup(1);
    dbfDispStatus("Listing intersection data (Esc to cancel)", 4);
    out.Add("  Intersection Data List");
    out.Add("  ======================");
    out.NewLine();
    out.Add("  Coordinates");
    out.Add("  ===========");
    out.NewLine();
    // The axis letters are single characters; the first heads the y column and the second the x
    // column, matching the order in which the rows print p.y and p.x.
    out.Add(LineFormatOf("  Item             Name            %c ord         %c ord        Elev", v.axes.first,
                         v.axes.second)
                .c_str());
    out.Add("  ====             ====            =====         =====        ====");
    // Indexed by LayoutPointIndex, so the order must follow that enum. Each text is padded to 13
    // characters to keep the columns in line.
    const char* items[kLayoutPoints] = {"Main Rd Left ", "Main Rd Right", "Intersection ", "Int. Road Pt."};
    for (int n = 0; n < kLayoutPoints; ++n) {
        const LAYOUTPOINT& p = layout[n];
        // The width 9 pads a name but does not cut it: one of 12 characters moves the numbers of
        // its row three places right.
        out.Add(LineFormatOf("  %s    %-9s %13.3lf %13.3lf %10.3lf", items[n], p.name, p.y, p.x, p.height)
                    .c_str());
    }
    const LAYOUTPOINT& road = layout[kIntersectingRoad];
    // Hands are as seen from the intersection point, so the left edge starts on the left of the
    // intersecting road but ends on the right of the main road left point. The right edge mirrors
    // this: right at its start, left at its end.
    const SideRows sides[] = {
        {"  Left Side Geometry",
         "  ==================", "  Item             Cway Width   % X fall    % Grade", road, true,
         layout[kMainRoadLeft], false, leftCurve},
        {"  Right Side Geometry",
         "  ===================", "  Item             Cway Width   % X Fall    % Grade", road, false,
         layout[kMainRoadRight], true, rightCurve},
    };
    for (const SideRows& side : sides) {
        // Escape is tested before each side and again before its curve layout. The break leaves
        // only the loop, so the last empty line and the final status call still run.
        if (dbfCheckEscape(v.escape, 1))
            break;
        ListSide(out, side);
        if (dbfCheckEscape(v.escape, 1))
            break;
        ListCurveLayout(side.curve);
    }
    out.NewLine();
    dbfDispStatus(nullptr, 5);
}

// The central radius is listed even when it is 0, while a lead portion gets a line only when it
// has a type.
void CRoadIntersection::ListCurveLayout(const CURVELAYOUT& curve) {
    COutputWnd& out = *roadState().output;
    out.NewLine();
    if (curve.leadInType != kPortionNone)
        out.Add(PortionLine("Lead In ", curve.leadInType, curve.leadInRadius, curve.leadInTaper,
                            curve.leadInPiOffset)
                    .c_str());
    out.Add(LineFormatOf("  Central  Portion - Radius = %10.3lf", curve.centralRadius).c_str());
    if (curve.leadOutType != kPortionNone)
        out.Add(PortionLine("Lead Out", curve.leadOutType, curve.leadOutRadius, curve.leadOutTaper,
                            curve.leadOutPiOffset)
                    .c_str());
}
