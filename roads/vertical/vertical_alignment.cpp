// The vertical alignment made, registered as the Database library's current
// class and taken down again, its edits offered for saving on the way.

#include "vertical/vertical_alignment.h"

#include <new>

#include "cad/window/cad_window.h"

#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "runners/runner_steps.h"
#include "runners/user_lines.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// Tells the main frame to go on with the design sequence from a step.
constexpr UINT kResumeRoadSequence = 6052;
constexpr int kSequenceWaitsForVertical = 3;

// The sight-distance results are made with the alignment and go with it.
void MakeSightLists() {
    // A list already there is kept with its contents; only a null pointer gets a new one.
    RoadState& road = roadState();
    for (UI_LIST** list : {&road.leftSight, &road.rightSight})
        if (!*list)
            *list = new UI_LIST;
}

void FreeSightLists() {
    RoadState& road = roadState();
    for (UI_LIST** list : {&road.leftSight, &road.rightSight}) {
        // Nulling after the delete lets the next alignment's MakeSightLists see an empty slot and
        // allocate again.
        delete *list;
        *list = nullptr;
    }
}

}  // namespace

CVerticalAlignment* CVerticalAlignment::Create(int load) {
    VerticalEditState& state = verticalState();
    try {
        auto* made = new CVerticalAlignment(load);
        // The pointer is published only once construction has finished, so code run by the
        // constructor can't reach the new object through the state.
        state.current = made;
        state.creating = 0;
        return made;
    } catch (const std::bad_alloc&) {
        state.creating = 0;
        return nullptr;
    }
}

CVerticalAlignment::CVerticalAlignment(int load) {
    // Only a stored 1 selects circles; a missing key or a value such as 2 gives parabolas.
    m_circular = dbfGetRoadDefaultInt("DesignCriteria", "VertCurveCircular", 0) == 1 ? 1 : 0;
    dbfRoadSetBusyFlag(1);
    VerticalEditState& state = verticalState();
    // The reset below returns every shared field to its default, so the current pointer is carried
    // across it by hand.
    CVerticalAlignment* const current = state.current;
    state = VerticalEditState{};
    state.current = current;
    // Stays set after the constructor ends; Create clears it on both of its paths.
    state.creating = 1;

    dbfSetCurrentClass(&CVerticalAlignment::ReleaseCurrent);
    dbfDispStatus(nullptr, 3);
    dbfRoadInit(1, 0);

    m_section.count = 0;
    m_section.capacity = kSectionCapacity;
    InitVerticalGlobals();
    m_elementEntry = roadModules().vertical.display == 1 ? 1 : 0;

    m_capacity = roadModules().vertical.maxRows;
    for (auto& points : m_points) {
        // The trailing () zeroes the records, and nothrow turns a failure into a null that can be
        // reported before throwing.
        points.reset(new (std::nothrow) VerticalPoint[static_cast<std::size_t>(m_capacity)]());
        if (!points) {
            ErrorMessage("Insufficient memory for curve control data");
            // A constructor that throws gets no destructor call, so the registration and the busy
            // flag are undone here; the arrays already made are freed by their unique_ptr.
            dbfSetCurrentClass(nullptr);
            dbfRoadSetBusyFlag(0);
            throw std::bad_alloc();
        }
    }

    MakeSightLists();
    m_horElements.Destroy();
    m_crossings.Destroy();
    state.sheetValid = 0;
    ReadSightDisplaySettings(m_sight);

    if (load) {
        char design[260] = "";
        dbfFileName(design, "des", 32, 0);
        LoadCrossingPipes(design);
    }
    m_designFile = dbfGetDesFile();
    LoadUserLines();
    ReadGroundLines();
    BuildGroundLine();

    // If loading fails the flag stays 0, and Gather takes the VPIs from the design file instead of
    // the sheet.
    if (load && Load())
        state.sheetValid = 1;
    dbfRoadSetBusyFlag(0);
}

CVerticalAlignment::~CVerticalAlignment() {
    VerticalEditState& state = verticalState();
    if (CCadWindow* cad = roadState().cad)
        cad->OtherPaintHook(nullptr, nullptr);
    ClearCadPrompt();
    // Set before the window and sheet are taken down, so that the hooks ignore the events this
    // causes.
    state.closing = 1;
    dbfSetRedrawHook(nullptr);
    dbfCloseRoadWindow();
    if (m_sheet) {
        m_sheet->SetCloseHook(nullptr);
        m_sheet->SetEditHook(nullptr);
        // Saving reads the sheet's rows, so the question must come before the window is destroyed.
        PromptSave(1);
        // The member is read again because the sheet may have been forgotten during the prompt,
        // and cleared before DestroyWindow so no dangling pointer remains.
        if (CSpreadFrame* sheet = m_sheet) {
            m_sheet = nullptr;
            sheet->DestroyWindow();
        }
    }
    m_horElements.Destroy();
    m_groundPoints.Destroy();
    m_crossings.Destroy();
    FreeSightLists();
    state.sheetValid = 0;
    state.closing = 0;
}

void CVerticalAlignment::ReleaseCurrent() {
    VerticalEditState& state = verticalState();
    CVerticalAlignment* current = state.current;
    // Cleared before the delete, so a nested call during the teardown finds null and can't delete
    // the object twice.
    state.current = nullptr;
    delete current;
    dbfSetCurrentClass(nullptr);
    // The design sequence waits in its vertical step for the alignment to
    // close, then goes on with level generation.
    if (dbfRoadGetWizardFlag() == kSequenceWaitsForVertical) {
        SetProcessDone(3);
        // Leaving the waiting step here keeps a later release from resuming the sequence a second
        // time.
        dbfRoadSetWizardFlag(-1);
        if (CMDIFrameWnd* frame = roadState().frame)
            PostMessage(frame->GetSafeHwnd(), kResumeRoadSequence, 4, 0);
    }
}
