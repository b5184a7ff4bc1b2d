// A skew cross section inserted into the road's chainage index: at a point
// with a skew angle, or where a section line crosses the alignment; the
// chainages around it coordinated again.

#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/graphical_snap.h"
#include "horizontal/hor_state.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/alignment_services.h"
#include "shell/road_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Both coordinates must equal the marker exactly; a point with just one of them at that value
// counts as given.
bool Unset(const double point[2]) {
    return point[0] == kSkewPointUnset && point[1] == kSkewPointUnset;
}

const char* Prompt(int mode, int k) {
    if (mode == 1)
        return "Indicate position for new chainage.";
    return k == 0 ? "Indicate a point on the new cross section, Left of the CL."
                  : "Indicate a point on the new cross section, Right of the CL.";
}

PNT_3D_record Record(const PlanPoint& p) {
    return {p.x, p.y, 0.0};
}

void Report(double chainage, int skew, int firstCall) {
    COutputWnd* output = roadState().output;
    if (!output)
        return;
    if (firstCall) {
        output->Add("  Chainage Insertion");
        output->Add("  ==================");
        output->Add("");
    }
    char line[80];
    // The two escaped bytes are the degree sign in UTF-8.
    std::snprintf(line, sizeof line, "  Inserted : %10.3lf at %d\xC2\xB0 skew", chainage, skew);
    output->Add(line);
}

// Steps 4 on of the insertion, on the alignment the command opened; the
// chainage inserted or kNoSkewSection.
double Insert(CHorAlignment& alignment, const double given[2][2], bool supplied, int mode, int skewDegrees,
              short& status, int firstCall) {
    HorizontalState& state = horState();
    state.rowsRead = alignment.ReadAlignment();
    state.piCount = alignment.Compute(0);
    // A line needs at least two intersection points. The general message is kept back when
    // TellRepeatedPI has answered nonzero.
    if (state.piCount < 2) {
        if (!alignment.TellRepeatedPI())
            ErrorMessage("No Horizontal alignment found");
        return kNoSkewSection;
    }
    ReadHorDesignCriteria();
    CCadWindow* cad = roadState().cad;
    if (cad)
        cad->gsRefresh();

    PlanPoint points[2];
    double chainage = 0.0;
    // Mode 1 knows its skew beforehand, for example 30 degrees as 0.5236 radians; otherwise the
    // skew stays 0 until IntersectSectionLine fills it in.
    double skew = mode == 1 ? skewDegrees * kPi / 180.0 : 0.0;
    // Mode 1 takes one point. Otherwise the first pass only gathers the left point, and the
    // crossing is sought on the second, when both are held.
    for (int k = 0; k < (mode == 1 ? 1 : 2); ++k) {
        PlanPoint& p = points[k];
        if (supplied) {
            // Given points hold x first, while the picking call below takes y before x.
            p = {given[k][0], given[k][1]};
        } else if (!cad || cad->gsGetPointFromUser(Prompt(mode, k), &p.y, &p.x) != 0) {
            status = 1;
            return kNoSkewSection;
        }
        // The user may have closed the alignment's window meanwhile.
        if (!state.current) {
            status = 1;
            ErrorMessage("Horizontal Alignment window has been closed. Terminating function");
            return kNoSkewSection;
        }
        state.currentPI = alignment.FindSegment(p);
        if (cad)
            SnapToSurveyPoint(*cad, p.y, p.x);
        // A chainage of 0 is a crossing at the start like any other: only
        // the search's own answer tells that there is none.
        if (mode == 1) {
            double found[2] = {};
            if (!alignment.ChainageAtPoint(p, 0, found))
                return kNoSkewSection;
            chainage = found[0];
        } else if (k == 1) {
            PNT_2D_record crossing{};
            double running = 0.0;
            if (!alignment.IntersectSectionLine(Record(points[0]), Record(points[0]), Record(points[1]), crossing,
                                                running, skew, supplied ? 0 : 1))
                return kNoSkewSection;
            // The crossing's running distance goes through dbfEquationChg before use; mode 1 uses
            // the chainage as found.
            chainage = dbfEquationChg(running);
        }
    }
    const double degrees = skew * 180.0 / kPi;
    // Only picked points are confirmed, so a caller that supplies its points is not stopped by a
    // question.
    if (!supplied) {
        char question[96];
        std::snprintf(question, sizeof question, "Insert Chainage %.3f at %.3f\xC2\xB0", chainage, degrees);
        if (MessageBox(nullptr, question, "Insert Chainage", MB_YESNO | MB_ICONQUESTION) != IDYES) {
            status = 2;
            return kNoSkewSection;
        }
    }
    // The alignment is tested again because its window may have been closed while the question
    // stood open. A road that fails to open leaves status at 0.
    if (!dbfRoadOpen() || !state.current) {
        if (!state.current)
            status = 1;
        return kNoSkewSection;
    }
    CHGBASE record{};
    // The insertion fills the record and gives its position; the changes made to this local copy
    // reach the index only through dbfStoreChg at that same position.
    const unsigned at = dbfInsertChainage(chainage, &record);
    // The skew is kept in whole degrees, halves rounded away from zero: 29.6 becomes 30 and -12.5
    // becomes -13, though the question showed three decimals.
    record.skew = static_cast<std::int16_t>(std::lround(degrees));
    record.switchedOff = 0;
    dbfStoreChg(at, &record);
    // Done after the store, so the record already carries its skew when the chainages around it
    // are coordinated.
    alignment.CoordinateAround(chainage);
    Report(record.chainage, record.skew, firstCall);
    return chainage;
}

}  // namespace

double DoSkewSectionInsert(const double first[2], const double second[2], int mode, int skewDegrees,
                           short& status, int firstCall) {
    // The user is asked only when both points are unset. Mode 1 reads just the first, so its
    // second may stay unset.
    const bool supplied = !(Unset(first) && Unset(second));
    const double given[2][2] = {{first[0], first[1]}, {second[0], second[1]}};
    // Status 1 means that the terrain, the alignment or a picked point was not to be had, 2 that
    // the question was declined. It also stays 0 when no alignment or crossing is found, so the
    // caller must test the returned chainage as well.
    status = 0;
    horState().temporary = 0;
    const int terrainOpen = roadHorizontalCommandOpens();
    if (CCadWindow* cad = roadState().cad)
        cad->SetFocus();
    if (!terrainOpen) {
        status = 1;
        return kNoSkewSection;
    }
    // A design step's wizard flag stays as it is.
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Query, true);
    if (!alignment) {
        status = 1;
        return kNoSkewSection;
    }
    // Insert has many ways out; calling it from here lets the temporary alignment be dropped after
    // every one of them.
    const double inserted = Insert(*alignment, given, supplied, mode, skewDegrees, status, firstCall);
    roadDropTemporaryAlignment();
    return inserted;
}
