/*
 * Keeps at most one pipe control alive and runs the pipe commands' work on it. RunPipeCommand
 * makes the control when there is none, and its constructor registers ClosePipeControl as the
 * closer, opens the road and fills the sheet. The control ends through that closer, while a sheet
 * closed by the user comes in through OnPipeSheetClosed; m_closing keeps the two paths from
 * running into each other.
 */
#include "pipes/pipe_control.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/road_window_host.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/message_box.h"
#include "runners/runner_steps.h"
#include "shell/module_resets.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

CPipeControl*& Instance() {
    static CPipeControl* control = nullptr;
    return control;
}

// A function-local static is ready whenever another file's initialiser registers its calls,
// whatever order the files are initialised in.
PipeViewCalls& ViewCalls() {
    static PipeViewCalls calls;
    return calls;
}

}  // namespace

CPipeControl::CPipeControl() {
    // Registered before anything else, so that a road function starting
    // later ends this one whatever the building came to.
    dbfSetCurrentClass(&ClosePipeControl);
    dbfRoadInit(1, 0);
    section.capacity = kSectionCapacity;
    section.count = 0;
    InitPipeGlobals();
    if (SetupSheet() == 0)
        return;
    LoadNodes();
    const PipeViewCalls& view = ViewCalls();
    if (view.setView)
        view.setView(*this);
    if (view.drawView)
        view.drawView(*this);
    dbfRoadSetRedrawLimits();
}

CPipeControl::~CPipeControl() {
    ClearCadPrompt();
    m_closing = true;
    dbfRoadNoButtonPressed();
    dbfCloseRoadWindow();
    if (m_sheet) {
        // DropSheet clears m_sheet, so the pointer is kept for DestroyWindow. The close hook is
        // gone by then, so destroying the frame does not call OnPipeSheetClosed.
        CSpreadFrame* sheet = m_sheet;
        DropSheet();
        sheet->DestroyWindow();
    }
}

void CPipeControl::DropSheet() {
    m_sheet->SetCloseHook(nullptr);
    m_sheet->SetEditHook(nullptr);
    // Asked while m_sheet is still set: saving reads the rows through it, and AskSaveNodes does
    // nothing without a sheet.
    AskSaveNodes();
    m_sheet = nullptr;
}

void CPipeControl::OnPipeSheetClosed() {
    CPipeControl* control = Instance();
    if (control == nullptr || control->m_closing || control->m_sheet == nullptr)
        return;
    control->m_closing = true;
    dbfCloseRoadWindow();
    control->DropSheet();  // the frame closes itself
    dbfRoadChangeOrExit();
}

CPipeControl* pipeControl() {
    return Instance();
}

void ClosePipeControl() {
    CPipeControl* control = Instance();
    // Cleared before the delete, so pipeControl() gives null while the destructor runs.
    Instance() = nullptr;
    delete control;
    dbfSetCurrentClass(nullptr);
}

void roadSetPipeViewCalls(const PipeViewCalls& calls) {
    ViewCalls() = calls;
}

const PipeViewCalls& pipeViewCalls() {
    return ViewCalls();
}


void RunPipeCommand(bool busy, bool keepEscape, void (*work)(CPipeControl&, bool made)) {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return;
    bool made = false;
    if (Instance() == nullptr) {
        if (dbfRoadChangeOrExit() == 0)
            return;
        // Instance() is set only once the constructor has returned; until then pipeControl() is
        // null, which is why the view calls are handed the control.
        Instance() = new CPipeControl;
        made = true;
        if (!Instance()->HasSheet()) {
            // The control is never used without its sheet.
            ClosePipeControl();
            MessageBox(nullptr, "The Pipe Alignment spreadsheet could not be made", "Pipe Alignment",
                       MB_OK | MB_ICONERROR);
            return;
        }
    }
    if (!keepEscape) {
        int cancelled = 0;
        dbfCheckEscape(cancelled, 1);
    }
    if (busy)
        dbfRoadSetBusyFlag(1);
    work(*Instance(), made);
    if (busy)
        dbfRoadSetBusyFlag(0);
    // Looked up again because the work may have ended the control. A new control counts as
    // building until its first command's work is done.
    if (CPipeControl* control = Instance())
        control->EndBuilding();
}
