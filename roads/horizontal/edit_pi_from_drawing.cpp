// A PI picked on the CAD window edited in the PI Details dialog, its
// transitions taken from the design criteria when the user asks.

#include "cad/window/cad_window.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/graphical_paint.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_state.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

void CHorAlignment::EditPiFromDrawing(int row) {
    HorizontalState& state = horState();
    if (row < 1 || row > state.piCount)
        return;
    HorPIRow& edited = horDialogValues().editPI;
    if (!GetPIRow(edited, row))
        return;
    int autoTransition = 0;
    if (!DisplayHorEditDetailsDlg(row, StartIndex(), m_rows.get(), &autoTransition))
        return;
    CCadWindow* cad = roadState().cad;
    // The figures go while they still are the old curve's.
    if (cad)
        PaintAroundPI(*cad, *this, row, kXorDrawMode);
    if (autoTransition && row > 1 && row < state.piCount) {
        const HorCurveRec& pi = m_rows[static_cast<std::size_t>(row - 1)];
        const double middle = (pi.bcChainage + pi.ecChainage) / 2.0;
        edited.trIn = edited.trOut = MinTransitionLength(edited.radius * pi.turn, middle);
    }
    PutPIRow(edited, row);
    state.piCount = Compute(1);
    if (cad)
        PaintAroundPI(*cad, *this, row, kNormalDrawMode);
    if (m_sheet)
        m_sheet->Invalidate();
    PlotAlignment(1);
}
