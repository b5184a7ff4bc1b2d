// An edge's key points with their levels and chainages, then the centres of
// its curves with their radii.

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "horizontal/line_format.h"
#include "intersections/edge_parts.h"
#include "intersections/intersection_module.h"
#include "intersections/intersection_report.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

// The level is worked out here from the chainage and the profile, so a row needs no stored level.
// At chainage 0 it is the profile's start level. The format must take one character and four
// doubles in this order, y before x.
void KeyPointRow(const char* format, char side, const PlanPoint& point, double chainage,
                 const EDGEPROFILE& profile) {
    IntersectionReportLine(LineFormatOf(format, side, point.y, point.x,
                                        CRoadIntersection::EdgeLevel(chainage, profile), chainage));
}

// A centre lies off the edge and has no chainage, so its row ends with the radius instead of level
// and chainage.
void CentreRow(const char* format, char side, const PlanPoint& centre, double radius) {
    IntersectionReportLine(LineFormatOf(format, side, centre.y, centre.x, radius));
}

}  // namespace

// Expects an edge whose points and chainages are already worked out, as nothing is fitted here.
void CRoadIntersection::ListEdge(const char* name, const EDGEGEOMETRY& edge) {
    IntersectionValues& v = intersectionValues();
    // The first letter marks the rows, so "Left" gives "L-Beg"; the name must not be empty.
    const char side = name[0];
    dbfDispStatus("Listing geometry (Esc to cancel)", 4);
    IntersectionReportTitle(std::string(name) + " Edge Alignment");
    IntersectionReportLine(LineFormatOf("  Name               %c             %c          Z          Chg",
                                        v.axes.first, v.axes.second));
    const EDGEPROFILE& z = edge.profile;
    KeyPointRow("  %c-Beg     %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.Beg, edge.chgBeg, z);
    // EdgeChainages sets no chainage for this point on an edge without a lead-in, so the row is
    // left out.
    if (HasLeadIn(edge))
        KeyPointRow("  %c-BCIn    %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.BCIn, edge.chgBCIn, z);
    KeyPointRow("  %c-BCC     %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.BCC, edge.chgBCC, z);
    KeyPointRow("  %c-ECC     %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.ECC, edge.chgECC, z);
    if (HasLeadOut(edge))
        KeyPointRow("  %c-ECOut   %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.ECOut, edge.chgECOut, z);
    KeyPointRow("  %c-End     %13.3lf %13.3lf %10.3lf %10.3lf", side, edge.End, edge.chgEnd, z);
    // Escape drops only the table of centres. The closing blank line and the status call below run
    // either way.
    if (!dbfCheckEscape(v.escape, 1)) {
        IntersectionReportNewLine();
        IntersectionReportTitle(std::string(name) + " Edge Geometry");
        IntersectionReportLine(LineFormatOf("  Name               %c             %c        Radius",
                                            v.axes.first, v.axes.second));
        IntersectionReportNewLine();
        // A taper also counts as a lead-in but is straight: the fit gives it a BCIn and no centre,
        // hence the second test.
        if (HasLeadIn(edge) && edge.leadInType == kPortionCurve)
            CentreRow("  %c-CCIn    %13.3lf %13.3lf %10.3lf", side, edge.CCIn, edge.leadInRadius);
        // Listed without a test, since a fitted edge has a central arc whatever its leads are.
        CentreRow("  %c-CC      %13.3lf %13.3lf %10.3lf", side, edge.CC, edge.centralRadius);
        if (HasLeadOut(edge) && edge.leadOutType == kPortionCurve)
            CentreRow("  %c-CCOut   %13.3lf %13.3lf %10.3lf", side, edge.CCOut, edge.leadOutRadius);
    }
    IntersectionReportNewLine();
    dbfDispStatus(nullptr, 5);
}
