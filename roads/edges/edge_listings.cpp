// The edge control listing and the kerb listing, and the two commands that
// run them on the current edge control.

#include "edges/edge_listings.h"

#include <cstdio>
#include <memory>
#include <string>

#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/kerb_group.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "edges/edge_commands.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_kerb_words.h"
#include "output/output_wnd.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// Slack at both ends of the range, so a chainage that equals a limit apart from rounding is still
// listed.
constexpr double kListTol = 1e-12;

// A value nothing set lists as 0.
double Shown(double v) {
    return EdgePointData::IsSet(v) ? v : 0.0;
}

int Shown(int v) {
    return EdgePointData::IsSet(v) ? v : 0;
}

// Compares the values as they are listed, so an unset value and a 0 count as the same.
bool Differs(double a, double b) {
    return !EdgeEqual(Shown(a), Shown(b));
}

// Looks at the crossfalls, and then at either the two widths of a single road or the six pivot
// distances of a dual one. A change of rounding or template alone therefore still lists as
// "Constant".
bool ControlVaries(const EdgePointData& previous, const EdgePointData& point, bool dual) {
    if (Differs(previous.leftCrossfall, point.leftCrossfall) || Differs(previous.rightCrossfall, point.rightCrossfall))
        return true;
    if (!dual)
        return Differs(previous.leftWidth, point.leftWidth) || Differs(previous.rightWidth, point.rightWidth);
    // Pointers to members let one loop compare the same field in both points. A new pivot distance
    // has to be added to this list to be noticed.
    for (double EdgePointData::*width :
         {&EdgePointData::leftClPivot, &EdgePointData::leftPivotSbp, &EdgePointData::leftPivotMbp,
          &EdgePointData::rightClPivot, &EdgePointData::rightPivotSbp, &EdgePointData::rightPivotMbp})
        if (Differs(previous.*width, point.*width))
            return true;
    return false;
}

std::string TemplateName(int number) {
    char name[64] = "";
    dbfGetTemplName(Shown(number), name);
    return name;
}

// The two layouts match the two formats in ListControlPoint, and each pair has to be changed
// together.
void ListControlHeading(COutputWnd& out, bool dual) {
    out.Add("  Edge Control Data");
    out.Add("  =================");
    out.Add("");
    if (dual) {
        out.Add("                                         <------- Left  CWay -------> <------- Right CWay ------->");
        out.Add("      Chainage  % Left   % Right  Round  CL/Pivot Pivot/SBP Pivot/MBP CL/Pivot Pivot/SBP Pivot/MBP "
                "Temp.");
        out.Add("  ============ ======== ======== ======= ======== ========= ========= ======== ========= ========= "
                "=====");
    } else {
        out.Add("      Chainage  % Left   % Right  Round   W. Left W. Right Temp.");
        out.Add("  ============ ======== ======== ======= ======== ======== =====");
    }
    out.Add("");
}

void ListControlPoint(COutputWnd& out, const EdgePointData& p, bool dual) {
    char line[256];
    const double chainage = dbfEquationChg(Shown(p.chainage));
    // The sheet's "% Left" is the fall to the left; 0 - x keeps a level
    // crossfall from listing as -0.000.
    const double left = 0.0 - Shown(p.leftCrossfall);
    // Adding 0.0 turns a negative zero into a plain one, for the same reason as on the left.
    const double right = Shown(p.rightCrossfall) + 0.0;
    // The point holds half the rounding and the list shows the whole: 0.5 lists as 1.000.
    const double round = 2.0 * Shown(p.halfRounding);
    const std::string name = TemplateName(p.templateIndex);
    if (dual)
        std::snprintf(line, sizeof line,
                      "  %12.3lf %8.3lf %8.3lf %7.3lf %8.3lf  %8.3lf  %8.3lf %8.3lf  %8.3lf  %8.3lf  %s", chainage, left,
                      right, round, Shown(p.leftClPivot), Shown(p.leftPivotSbp), Shown(p.leftPivotMbp),
                      Shown(p.rightClPivot), Shown(p.rightPivotSbp), Shown(p.rightPivotMbp), name.c_str());
    else
        std::snprintf(line, sizeof line, "  %12.3lf %8.3lf %8.3lf %7.3lf %8.3lf %8.3lf  %s", chainage, left, right,
                      round, Shown(p.leftWidth), Shown(p.rightWidth), name.c_str());
    out.Add(line);
}

// One column of a kerb line: the kerb's name, then the edge point's offset
// and level, or "no edge point" when the section has no point of the code.
std::string KerbColumn(CEdgeControl& control, const XSECTION& section, int code, int kerb) {
    const std::string name = dbfGetKerbString(&control.KerbGroups(), kerb);
    char text[96];
    // The position is 1-based, hence the at - 1 below, and it is checked at both ends before the
    // array is read. Both formats fill the same width, since 18 characters equal 8 for the offset,
    // a space and 9 for the level, so the bars stay in line.
    const int at = dbfRelativePtno(code, section);
    if (at < 1 || at > section.count)
        std::snprintf(text, sizeof text, "%-10s %-18s |", name.c_str(), "no edge point");
    else
        std::snprintf(text, sizeof text, "%-10s %8.3lf %9.3lf |", name.c_str(), section.points[at - 1].offset,
                      section.points[at - 1].elevation);
    return text;
}

// Describes one table of the kerb listing. Left and right mean the table's columns, not
// carriageways, and each point code must be paired with the record word that holds the kerb of
// that same point.
struct KerbPass {
    const char* title;
    const char* underline;
    int leftCode;
    EdgeKerbWordAt leftWord;
    int rightCode;
    EdgeKerbWordAt rightWord;
};

void ListKerbHeading(COutputWnd& out, const KerbPass& pass) {
    char line[160];
    out.Add("");
    out.Add(pass.title);
    out.Add(pass.underline);
    out.Add("");
    std::snprintf(line, sizeof line, "       Stn. |%-30s |%-30s", "LEFT", "RIGHT");
    out.Add(line);
    std::snprintf(line, sizeof line, "            |%-10s |%-18s|%-10s |%-18s|", "", "Carriageway Edge", "",
                  "Carriageway Edge");
    out.Add(line);
    std::snprintf(line, sizeof line, "            |%-10s |%-8s %-9s|%-10s |%-8s %-9s|", "Kerb", "Offset", "Elevation",
                  "Kerb", "Offset", "Elevation");
    out.Add(line);
    out.Add("  ----------|------------------------------|------------------------------|");
}

// One pass over the range; false once Escape was pressed.
bool ListKerbPass(CEdgeControl& control, COutputWnd& out, const KerbPass& pass) {
    EdgeValues& v = roadModules().edge;
    ListKerbHeading(out, pass);
    const double first = dbfRoundChg(v.range.start);
    const double last = dbfRoundChg(v.range.stop);
    double c = v.range.start;
    // An empty road is not a cancelled one, so the result is still true and a following pass may
    // run.
    if (dbfFindChainage(c, 1) == 0 || c == kNoChainage)
        return true;
    // One buffer serves the whole pass, which is why its count, capacity and chainage are set
    // again before each read.
    auto section = std::make_unique<XSECTION>();
    // In a do-while loop, continue jumps to the condition, so a skipped chainage still moves on to
    // the next. With a start of 100 and a last road chainage of 80, the search gives 80, it is
    // skipped, and the loop ends when no next one is found.
    do {
        const double rounded = dbfRoundChg(c);
        if (rounded > last + kListTol)
            break;
        // The search gives the last chainage when none lies at or above the
        // start.
        if (rounded < first - kListTol)
            continue;
        // Cleared for each chainage, so that no kerbs are carried over from the section before.
        LAYBASE record{};
        dbfGrabLayer(c, v.levelLayer, &record);
        section->count = 0;
        section->capacity = kSectionCapacity;
        section->chainage = c;
        // With a count of 0, KerbColumn rejects whatever position it gets, so both columns show
        // "no edge point" and the chainage still has its line.
        if (!dbfGrabSect(c, v.levelLayer, section.get()))
            section->count = 0;
        char head[32];
        std::snprintf(head, sizeof head, "  %9.3lf |", dbfChgEquation(c));
        const std::string line = head + KerbColumn(control, *section, pass.leftCode, edgeKerbWord(record, pass.leftWord)) +
                                 KerbColumn(control, *section, pass.rightCode, edgeKerbWord(record, pass.rightWord));
        out.Add(line.c_str());
        // Tested after the line is added, so the list ends on a complete line; false also keeps
        // the caller from starting another pass.
        if (dbfCheckEscape(v.escape, 1))
            return false;
    } while (dbfNextChainage(c, 1) != 0 && c != kNoChainage);
    return true;
}

}  // namespace

void ListControl() {
    CEdgeControl* control = edgeState().current;
    COutputWnd* out = roadState().output;
    if (!control || !out || !out->Setup(1))
        return;
    EdgeValues& v = roadModules().edge;
    dbfDispStatus("Listing edge details", 4);
    const bool dual = edgeState().dualCarriageway != 0;
    ListControlHeading(*out, dual);
    EdgePointData previous, point;
    // Points are numbered from 1 and the loop ends at the first number that gives none. From the
    // second point on, a line comparing it with the one before goes between the two. Left
    // crossfalls of 2, 2 and 3 with all else equal list as point, Constant, point, Varies, point.
    for (int n = 1; control->GetControlPoint(point, n); ++n) {
        if (n > 1) {
            char line[32];
            std::snprintf(line, sizeof line, "  %10s", ControlVaries(previous, point, dual) ? "Varies" : "Constant");
            out->Add(line);
        }
        ListControlPoint(*out, point, dual);
        previous = point;
        // Leaves the loop rather than the function, so the closing blank line and the second
        // status call still follow.
        if (dbfCheckEscape(v.escape, 1))
            break;
    }
    out->Add("");
    dbfDispStatus(nullptr, 5);
}

void ListEdgeKerbs(CEdgeControl& control, COutputWnd& listing) {
    static const KerbPass kSingle{"  Kerb Data",          "  =========",  -100, kLeftShoulderKerbWord,
                                  100,                    kRightShoulderKerbWord};
    static const KerbPass kDualLeft{"  Kerb Data: Left Carriageway", "  ===========================", -100,
                                    kLeftShoulderKerbWord, -101, kLeftMedianKerbWord};
    // The columns run by increasing offset, so the right carriageway has its median on the left
    // and its shoulder on the right, the reverse of the left carriageway.
    static const KerbPass kDualRight{"  Kerb Data: Right Carriageway", "  ============================", 101,
                                     kRightMedianKerbWord, 100, kRightShoulderKerbWord};
    if (edgeState().dualCarriageway == 0) {
        ListKerbPass(control, listing, kSingle);
        return;
    }
    // The right carriageway is listed only if Escape did not end the left one.
    if (ListKerbPass(control, listing, kDualLeft))
        ListKerbPass(control, listing, kDualRight);
}

void roadEdgeReviewControl() {
    if (!EdgeListingControl())
        return;
    dbfRoadSetBusyFlag(1);
    // Cleared before the run, so that an Escape left from an earlier command does not end this
    // list after its first point.
    roadModules().edge.escape = 0;
    ListControl();
    dbfRoadSetBusyFlag(0);
}

void roadEdgeListKerbs() {
    CEdgeControl* control = EdgeListingControl();
    if (!control)
        return;
    dbfRoadSetBusyFlag(1);
    roadModules().edge.escape = 0;
    // The road is opened before the range is asked for, and after a successful opening it is
    // closed whether the dialog is accepted or cancelled. The busy flag is cleared even when the
    // opening fails.
    if (dbfRoadOpen()) {
        COutputWnd* out = roadState().output;
        // The order of the tests matters: the report window is set up only after the range has
        // been accepted, so cancelling the dialog leaves the report as it was.
        if (DisplayEdgeRangeDetailsDlg(0) && out && out->Setup(1))
            ListEdgeKerbs(*control, *out);
        dbfRoadClose();
    }
    dbfRoadSetBusyFlag(0);
}
