// The horizontal commands' common opening: the current alignment is kept
// when the command can work on it and replaced only by a command that needs
// the spreadsheet it lacks.

#include "horizontal/alignment_commands.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/hor_state.h"
#include "roads/road_app.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// A current alignment that a road change left alive goes before a new one.
void DropCurrent() {
    HorizontalState& state = horState();
    if (!state.current)
        return;
    // The shared pointer and the current class are both cleared, so neither goes on referring to
    // the deleted alignment.
    delete state.current;
    state.current = nullptr;
    dbfSetCurrentClass(nullptr);
}

}  // namespace

int roadHorizontalCommandOpens() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen();
}

CHorAlignment* roadHorizontalCommandAlignment(HorCommandForm form, bool designStep) {
    HorizontalState& state = horState();
    // Cleared before the alignment is chosen: a query that keeps an existing one must not have it
    // deleted by roadDropTemporaryAlignment when it ends.
    if (form == HorCommandForm::Query)
        state.temporary = 0;
    CHorAlignment* current = state.current;
    // A direct command works on any alignment; the others keep only one
    // being edited in its spreadsheet.
    const bool keep = current && (form == HorCommandForm::Direct || current->Sheet() != nullptr);
    // An alignment with no spreadsheet is kept for Direct but replaced for Query and Graphical.
    if (keep) {
        dbfRoadOpen();
        return current;
    }
    if (!dbfRoadChangeOrExit())
        return nullptr;
    // In the Direct form this point is reached only when there was no current alignment on entry,
    // so there is none of its own to drop.
    if (form != HorCommandForm::Direct)
        DropCurrent();
    if (!designStep)
        dbfRoadSetWizardFlag(-1);
    CHorAlignment* made = roadHorizontalAlignment(form == HorCommandForm::Graphical ? 1 : 0);
    // Set only once the alignment exists, so a failed query leaves nothing marked for removal.
    if (made && form == HorCommandForm::Query)
        state.temporary = 1;
    return made;
}

void roadDropTemporaryAlignment() {
    HorizontalState& state = horState();
    // Without the flag the alignment belongs to the user's work and stays.
    if (!state.temporary || !state.current)
        return;
    state.temporary = 0;
    CHorAlignment* alignment = state.current;
    // Its function is ending already.
    alignment->SetCommandActive(false);
    // Both references are cleared before the delete, so neither leads to the alignment while its
    // destructor runs.
    state.current = nullptr;
    dbfSetCurrentClass(nullptr);
    delete alignment;
}

void roadHorizontalElementsFollowStoredPIs() {
    if (roadElementMethodSetting() == 1)
        return;
    HorizontalState& state = horState();
    // Taken before the next call, after which an alignment that was already there could not be
    // told from a new one.
    const bool made = !state.current;
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    if (!alignment || alignment->Sheet())
        return;
    // CHorAlignment::Compute limits its PI count by rowsRead when it does not read the sheet, so
    // the count has to match the array just read.
    state.rowsRead = alignment->ReadAlignment();
    alignment->WriteElementsFromPIs();
    // An alignment that was current before stays. One made here is flagged first, because
    // roadDropTemporaryAlignment does nothing without the flag.
    if (made) {
        state.temporary = 1;
        roadDropTemporaryAlignment();
    }
}

int roadHorizontalDirectCommand(int operation, bool designStep, const std::function<int(CHorAlignment&)>& run) {
    if (!roadHorizontalCommandOpens())
        return 0;
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Direct, designStep);
    if (!alignment)
        return 0;
    HorizontalState& state = horState();
    // Raised only after both early returns, so a command that stops there does not leave the road
    // marked busy.
    dbfRoadSetBusyFlag(1);
    state.escape = 0;
    state.operation = operation;
    alignment->SetCommandActive(false);
    if (designStep)
        RdShowPrompt();
    // Runs before the operation, which is handed the alignment and may rely on its stored data.
    if (!state.loaded)
        alignment->LoadFromDesignFile();
    const int result = run(*alignment);
    dbfRoadSetBusyFlag(0);
    return result;
}

void roadHorizontalEditStep(int run) {
    if (!run || !roadHorizontalCommandOpens())
        return;
    HorizontalState& state = horState();
    // An alignment already in its spreadsheet is brought forward with its edits. In every other
    // case the road change must succeed before a new one is made.
    if (state.current && state.current->Sheet()) {
        CSpreadFrame* sheet = state.current->Sheet();
        dbfRoadOpen();
        // Raising a window does not restore a minimised one, so it is restored first.
        if (sheet->IsIconic())
            sheet->ShowWindow(SW_SHOWNORMAL);
        RdShowPrompt();
        sheet->BringWindowToTop();
    } else {
        if (!dbfRoadChangeOrExit())
            return;
        DropCurrent();
        RdShowPrompt();
        // The steps after the branch use state.current unchecked, so a failure has to stop here.
        if (!roadHorizontalAlignment(1))
            return;
    }
    state.escape = 0;
    state.operation = kHorEditAlignment;
    state.current->SetCommandActive(false);
    ReadHorDesignCriteria();
    if (CCadWindow* cad = roadState().cad)
        cad->gsRefresh();
}
