// The string commands the command table binds: each passes the strings
// frame's checks, runs its worker, and has the view drawn again when the
// worker changed what it shows.

#include "terrain/strings_commands.h"

#include "cad/window/cad_window.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "settings_runner_string_query.h"
#include "string_child_create.h"
#include "string_copy.h"
#include "string_crossfall.h"
#include "terrain/long_sections.h"
#include "string_arc_fit_hook.h"
#include "string_delete_dlg.h"
#include "string_drag_hook.h"
#include "string_family_upkeep.h"
#include "string_horizontal_edit_command.h"
#include "string_ls_run.h"
#include "string_polyline.h"
#include "string_range_offsets.h"
#include "string_reheight.h"
#include "string_vertex_delete.h"
#include "string_vertex_edit.h"
#include "string_vertex_insert.h"
#include "string_vertex_move.h"
#include "string_vertical_range.h"
#include "strings_frame.h"
#include "strings_to_dtm.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// A worker that changed what the view shows has it drawn again; the
// family file it worked on is closed either way.
void RefreshAndClose(bool changed) {
    // A null CAD window only skips the repaint. The close stands outside both ifs, so it also runs
    // for a worker that changed nothing.
    if (changed)
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    // A command turned away by its checks returns before it gets to this helper, so nothing is
    // closed on that path.
    dbfStringsClose();
}

}  // namespace

// Ends without RefreshAndClose, so this function neither draws the view again nor closes the
// family file.
void stringsSelect() {
    // The order counts: the || stops at the first failure, so stringsCheckDefined is asked only
    // after stringsPrepareCommand has succeeded. A failure of either just returns.
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    dbfStringSelect();
}

// Asks only stringsPrepareCommand, as stringsPolyline does; the other commands here also need
// stringsCheckDefined to pass.
void stringsLongExtract() {
    if (!stringsPrepareCommand())
        return;
    // Nothing follows the begin call: no redraw and no close from here. The arc, vertex move and
    // drag commands end the same way.
    stringsLongExtractBegin();
}

void stringsQuery() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    // Starts at 0, so a dialog that leaves the byte alone counts as no change and the view is not
    // drawn again.
    std::uint8_t changed = 0;
    terrainStringQueryDialog(&changed);
    RefreshAndClose(changed != 0);
}

void stringsBanks() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsCreateChild() != 0);
}

void stringsDelete() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(terrainDeleteStringDialog() != 0);
}

void stringSelectName() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    terrainSelectStringDialog();
    // The dialog's outcome is not looked at, so the view is drawn again after every run of it.
    RefreshAndClose(true);
}

void stringsPolyline() {
    if (!stringsPrepareCommand())
        return;
    // Comes before the worker, and this is the one command here that calls it.
    terrainInitPointCommand();
    RefreshAndClose(stringsPolylineToString() != 0);
}

void stringsDtm() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    // One shared flag, returned by reference. Zeroing it first means stringsToDtm does not start
    // with a value left by an earlier command.
    terrainEscapeFlag() = 0;
    RefreshAndClose(stringsToDtm() != 0);
}

void stringsReheight() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    terrainEscapeFlag() = 0;
    RefreshAndClose(stringsReheightString() != 0);
}

void stringsRecalc() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsRecalcFamily() != 0);
}

void stringsVertexInactivate() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsDeleteVertices() != 0);
}

void stringsVertexEdit() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsEditVertex() != 0);
}

void stringsVerticalTaper() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsVerticalRange(VerticalRangeMode::Taper);
    // No result of stringsVerticalRange is used, so the redraw is asked for unconditionally. The
    // grade command differs only in the mode it passes.
    RefreshAndClose(true);
}

void stringsVerticalGrade() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsVerticalRange(VerticalRangeMode::Grade);
    RefreshAndClose(true);
}

void stringsCrossfall() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsCrossfallRange();
    RefreshAndClose(true);
}

void stringsHorizontalRangeEdit() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsEditOffsetRange() != 0);
}

void stringsHorizontalTaper() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    // The taper, grade, slope and curve commands share this worker and differ only in the
    // constant. None of them redraws or closes after it.
    stringsHorizontalEdit(kHorizontalTaper);
}

void stringsHorizontalGrade() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsHorizontalEdit(kHorizontalGrade);
}

void stringsHorizontalSlope() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsHorizontalEdit(kHorizontalSlope);
}

void stringsHorizontalCurve() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsHorizontalEdit(kHorizontalCurve);
}

void stringsHorizontal3PntFit() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsArcBegin();
}

void stringsVertexMove() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsVertexMoveBegin();
}

void stringsDrag() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    stringsDragBegin();
}

void stringsVertexInsert() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsInsertVertices() != 0);
}

void stringsMultipleInsert() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsMultipleInsertRange() != 0);
}

void stringsCopy() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    RefreshAndClose(stringsCopyString() != 0);
}

void stringsLongSection() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    // The editor is handed over as a function argument; a nonzero result from stringsViewString
    // has the view drawn again.
    RefreshAndClose(stringsViewString(stringsRunLongSectionEditor) != 0);
}
