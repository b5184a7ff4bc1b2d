// The curve fit: one curve's radius through a point of the point database,
// shown, and put into the spreadsheet when the user agrees.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/point_lookup.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/curve_fit.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "platform/ui/message_box.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/road_state.h"

// The radius comes from the alignment as just computed, and every refusal returns before anything
// is written, so a failed fit leaves both the sheet and the PI array as they were.
void CHorAlignment::FitCurve() {
    const int start = StartIndex();
    const int count = Compute(0);
    if (count < 3) {
        ErrorMessage("You have NO horizontal alignment", roadFrameWindow());
        return;
    }
    if (!DisplayHorCurveFitDlg())
        return;
    const HorDialogValues& values = horDialogValues();
    const int curve = values.fitCurveNumber;
    // The first and last PIs have no curve: with 5 PIs, curves 1 to 3 are accepted.
    if (curve < 1 || curve > count - 2) {
        ErrorMessage("Invalid curve number", roadFrameWindow());
        return;
    }
    char name[sizeof values.fitPointName];
    std::snprintf(name, sizeof name, "%s", values.fitPointName);
    SURVCOORD point{};
    if (dbfLookup(kLookupAsk, name, point) == 0) {
        ErrorMessage("Fit point not found", roadFrameWindow());
        return;
    }
    // The fit takes a single transition length, the mean: 30 in and 50 out are fitted as 40, while
    // the two entered lengths are shown and stored.
    const double transition = (values.fitTransitionIn + values.fitTransitionOut) / 2.0;
    double radius = 0.0;
    HorCurveRec& pi = m_rows[static_cast<std::size_t>(curve)];
    if (FitCurveRadius(pi, transition, {point.y, point.x}, radius) != CurveFitResult::Found) {
        ErrorMessage("You have a data problem", roadFrameWindow());
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text,
                  "Calculated radius for curve %d\nRadius %.3lf\nTransition In %7.3lf\nTransition Out %7.3lf",
                  curve + start, radius, values.fitTransitionIn, values.fitTransitionOut);
    // Without a sheet the result is only shown and pi stays unchanged.
    if (!m_sheet) {
        InfoMessage(text, roadFrameWindow());
        return;
    }
    if (MessageBox(roadFrameWindow(), text, "Alter Alignment with calculated values?",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    HorPIRow row;
    // Sheet rows count from 1 and the array from 0, so curve 2 is m_rows[2] but row 3. Reading the
    // row first keeps its other fields when it is put back.
    GetPIRow(row, curve + 1);
    row.radius = pi.radius = radius;
    row.trIn = pi.trIn = values.fitTransitionIn;
    row.trOut = pi.trOut = values.fitTransitionOut;
    PutPIRow(row, curve + 1);
    if (CCadWindow* cad = roadState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}
