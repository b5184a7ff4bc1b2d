// The vertical alignment's commands: each ends the CAD function, keeps the
// current alignment when it can work on it and otherwise has the road
// function before it closed and a new one made.

#include "vertical/vertical_commands.h"

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "roads/road_vertical.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"
#include "vertical/design_criteria.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_dialog_runners.h"
#include "vertical/vertical_edit.h"

namespace {

constexpr const char* kNoClass = "Unable to create Vertical alignment class";

// The CAD function ended and its abort flag cleared; false without a
// terrain, when the command does nothing.
bool CommandOpens() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen() != 0;
}

bool ElementEntrySetting() {
    return coreGetDefaultInt("Vazuv", "Vertical", 0) == 1;
}

// The road function before closed (false when it may not be), then a new
// alignment made.
CVerticalAlignment* Rebuild(int load) {
    if (!dbfRoadChangeOrExit())
        return nullptr;
    return CVerticalAlignment::Create(load);
}

// The graphical commands and the carriageway dialog edit in the sheet:
// an alignment without one is replaced.
CVerticalAlignment* WithSheet() {
    CVerticalAlignment* current = verticalState().current;
    if (current && current->Sheet()) {
        dbfRoadOpen();
        return current;
    }
    return Rebuild(1);
}

// The listings and fits read the stored alignment, unless element entry
// is on and its sheet closed: the elements are then read afresh.
CVerticalAlignment* ForReading() {
    CVerticalAlignment* current = verticalState().current;
    const bool elements = ElementEntrySetting();
    if (current && !(elements && !current->Sheet())) {
        dbfRoadOpen();
        return current;
    }
    return Rebuild(elements ? 1 : 0);
}

void Graphical(int mode, const char* prompt, void (*press)(), bool refreshFirst) {
    if (!CommandOpens())
        return;
    CVerticalAlignment* alignment = WithSheet();
    if (!alignment)
        return;
    if (CSpreadFrame* sheet = alignment->Sheet())
        sheet->Sheet(1, 1);
    dbfRoadRedraw();
    dbfRoadSetFocus();
    if (alignment->ElementEntry())
        return;
    if (refreshFirst)
        dbfRoadRefresh();
    press();
    verticalSetPrompt(prompt);
    verticalState().mode = mode;
}

// A run over the stored alignment (a fit or a listing): the road busy
// while its dialog and listing run.
template <class Run>
void Fit(int mode, Run run) {
    if (!CommandOpens())
        return;
    CVerticalAlignment* alignment = ForReading();
    if (!alignment) {
        ErrorMessage(kNoClass);
        return;
    }
    dbfRoadSetBusyFlag(1);
    verticalState().mode = mode;
    run(*alignment);
    dbfRoadSetBusyFlag(0);
}

}  // namespace

void OpenVerticalAlignment(int open) {
    if (!open)
        return;
    dbfRoadInit(1, 0);
    VerticalEditState& state = verticalState();
    CVerticalAlignment* alignment = state.current;
    if (alignment && alignment->Sheet()) {
        dbfRoadOpen();
        CSpreadFrame* sheet = alignment->Sheet();
        if (sheet->IsIconic())
            sheet->ShowWindow(SW_SHOWNORMAL);
        sheet->BringWindowToTop();
    } else {
        alignment = Rebuild(1);
    }
    if (!alignment || !alignment->Sheet()) {
        ErrorMessage("Unable to create Vertical alignment spreadsheet");
        return;
    }
    RdShowPrompt();
    state.escape = 0;
    ReadVerticalCriteria();
    CSpreadFrame* sheet = alignment->Sheet();
    sheet->Sheet(1, 1);
    if (coreGetDefaultInt("Vazuv", "VertSpreadFocus", 0) != 0) {
        sheet->BringWindowToTop();
    } else {
        dbfRoadRedraw();
        dbfRoadSetFocus();
    }
}

int CreateVerticalAlignment(int askRange) {
    if (!CommandOpens())
        return 0;
    VerticalEditState& state = verticalState();
    CVerticalAlignment* alignment = state.current;
    if (!alignment || (!alignment->Sheet() && ElementEntrySetting()))
        alignment = Rebuild(0);
    RdShowPrompt();
    if (!alignment) {
        ErrorMessage(kNoClass);
        return 0;
    }
    state.escape = 0;
    state.mode = 6;
    return alignment->GenerateLevels(askRange) ? 1 : 0;
}

int GenerateSingleVLevels() {
    CVerticalAlignment* alignment = ForReading();
    if (!alignment) {
        ErrorMessage(kNoClass);
        return 0;
    }
    RdShowPrompt();
    verticalState().mode = 6;
    return alignment->GenerateLevels(0) ? 1 : 0;
}

void roadVerticalGraphicalInsert() {
    Graphical(2, "Indicate position for new alignment point", dbfRoadPressInsertButton, false);
}

void roadVerticalGraphicalDelete() {
    Graphical(1, "Indicate alignment point to delete", dbfRoadPressDeleteButton, false);
}

void roadVerticalGraphicalEdit() {
    Graphical(0, "Indicate alignment point to edit", dbfRoadPressEditButton, false);
}

void roadVerticalGraphicalMove() {
    Graphical(8, "Indicate alignment point to move", dbfRoadPressMoveButton, true);
}

// The listings mark against the criteria of the design speed: an alignment
// made for the listing starts without them.
void roadVerticalReviewAlignment() {
    Fit(3, [](CVerticalAlignment& alignment) {
        ReadVerticalCriteria();
        alignment.ReviewCurves(3);
    });
}

void roadVerticalAbridgedReview() {
    Fit(12, [](CVerticalAlignment& alignment) {
        ReadVerticalCriteria();
        alignment.ReviewCurves(12);
    });
}

void roadVerticalKValue() {
    Fit(5, [](CVerticalAlignment& alignment) {
        if (!DisplayKFitDetailsDlg())
            return;
        const VerticalValues& v = roadModules().vertical;
        double length = 0.0;
        alignment.CurveLengthFromK(verticalState().activeSide, v.fitCurve, v.kValue, length);
    });
}

void roadVerticalFitCurve() {
    Fit(4, [](CVerticalAlignment& alignment) {
        if (!DisplayVerCurveFitDlg())
            return;
        const VerticalValues& v = roadModules().vertical;
        double length = 0.0, k = 0.0;
        alignment.CurveLengthThrough(verticalState().activeSide, v.fitCurve, v.fitChainage, v.fitElevation, length,
                                     k);
    });
}

void roadVerticalCarriageWay() {
    if (!CommandOpens())
        return;
    CVerticalAlignment* alignment = WithSheet();
    if (!alignment || !alignment->Sheet()) {
        ErrorMessage("The Vertical alignment spreadsheet has to be open before running this function");
        return;
    }
    VerticalEditState& state = verticalState();
    state.escape = 0;
    if (!DisplayCarriageWayDlg())
        return;
    verticalShowActiveSide();
    state.moving = 0;
    alignment->Sheet()->Sheet(state.activeSide + 1, 1);
}

void VerticalGroundLines(CVerticalAlignment* alignment) {
    if (!alignment) {
        ErrorMessage(kNoClass);
        return;
    }
    verticalState().escape = 0;
    if (!DisplayVerGroundDlg())
        return;
    char design[260] = "";
    dbfFileName(design, "des", 32, 0);
    alignment->LoadCrossingPipes(design);
    alignment->ReadGroundLines();
    alignment->BuildGroundLine();
    dbfRoadRefresh();
}

void roadVerticalGroundLines() {
    if (!CommandOpens())
        return;
    VerticalGroundLines(WithSheet());
}

void roadVerticalEditStep(int open) {
    if (CommandOpens())
        OpenVerticalAlignment(open);
}
