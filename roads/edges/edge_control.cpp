// The edge control object made for the current road, registered as the
// Database library's current class and taken down again.

#include "edges/edge_control.h"

#include <cstdio>
#include <new>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/kerb_group.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "edges/edge_design_rows.h"
#include "edges/edge_dialog_runners.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "runners/runner_steps.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"
#include "spread/spread_frame.h"

namespace {

// Tells the main frame to go on with the design sequence from a step.
constexpr UINT kResumeRoadSequence = 6052;
constexpr int kSequenceWaitsForEdges = 5;
constexpr int kEdgeSectionCapacity = 200;

void ReadEdgeSettings(EdgeEditState& state) {
    state.dualCarriageway = dbfGetRoadDefaultInt("Carriageways", "Dual", 0);
    // Fields are numbered from 1: 1 to 6 are the pens and 7 is the text size. Each pen also passes
    // its own position as the second value, so pens[2] comes from Int(3, 3).
    const SettingList pens = SettingList::Program("Vazuv", "EdgePens", "1,2,3,4,5,6,2");
    for (int i = 0; i < 6; ++i)
        state.pens[i] = pens.Int(i + 1, i + 1);
    state.textSize = pens.Int(7, 2);
    state.designSpeedOn = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    state.designSpeed = state.designSpeedOn ? coreGetJobDefaultInt("RoadVDesign", "Speed", 0) : 0;
    state.fromSheet = 0;
}

}  // namespace

// The object becomes edgeState().current only once its constructor has returned, so code run
// during construction does not find it there. The constructing flag raised by the constructor is
// lowered on both paths, or road-window events would stay ignored after a failed allocation.
CEdgeControl* CEdgeControl::Create(int withEditor) {
    EdgeEditState& state = edgeState();
    try {
        auto* made = new CEdgeControl(withEditor);
        state.current = made;
        state.constructing = 0;
        return made;
    } catch (const std::bad_alloc&) {
        state.constructing = 0;
        return nullptr;
    }
}

CEdgeControl::CEdgeControl(int withEditor) {
    EdgeEditState& state = edgeState();
    state.constructing = 1;
    state.closing = 0;

    dbfSetCurrentClass(&CEdgeControl::OnEdgeClassKill);
    dbfDispStatus(nullptr, 3);
    dbfRoadInit(1, 0);
    InitEdgeGlobals();

    dbfReadKerbs(&m_kerbGroups);

    // -1: the road has no development method yet (any other non-zero value
    // is the TRH method).
    m_trhMethod = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1);
    if (m_trhMethod == -1) {
        // The user chooses it once; the dialog stores it in the design file.
        DisplaySuperDevMethod();
        m_trhMethod = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1);
    }

    m_section.count = 0;
    m_section.capacity = kEdgeSectionCapacity;
    try {
        // maxRows is one of the module values InitEdgeGlobals resets, so this sizing has to come
        // after that call. GetControlPoint enlarges the breaks later if the list turns out longer.
        m_breaks.assign(static_cast<std::size_t>(roadModules().edge.maxRows), CrossfallBreak{});
    } catch (const std::bad_alloc&) {
        ErrorMessage("Insufficient memory for edge control data");
        // A constructor that throws gets no destructor call, so the registration made above and
        // the kerb groups are undone by hand before Create turns the exception into null.
        dbfSetCurrentClass(nullptr);
        m_kerbGroups.Destroy();
        throw;
    }

    ReadEdgeSettings(state);
    m_edgeSpacing = static_cast<double>(coreGetJobDefaultInt("Vazuv", "EdgeSpacing", 15));

    m_pDesFile = dbfGetDesFile();
    if (m_pDesFile)
        m_horStartIndex = dbfGetRoadDefaultInt("Vazuv", "HorStartIndex", 0);

    m_pSpread = nullptr;
    // ReadEdgeSettings has just set fromSheet to 0, so it becomes 1 only when the editor really
    // opened. GetControlPoint then builds its list from the sheets instead of the design file.
    if (withEditor == 1 && OpenEditor())
        state.fromSheet = 1;
}

CEdgeControl::~CEdgeControl() {
    EdgeEditState& state = edgeState();
    // A running loop stops. The view's events the prompt's pump takes (its
    // paint) find the object going: its hook leaves them.
    roadModules().edge.escape = 1;
    state.closing = 1;
    ClearCadPrompt();
    dbfSetRedrawHook(nullptr);
    dbfCloseRoadWindow();
    if (CSpreadFrame* sheet = m_pSpread) {
        // The hooks come off first so that saving and destroying the frame do not call back into
        // an object being taken down. Saving comes before m_pSpread is cleared because the sheets
        // are still needed for it.
        UnhookSheet();
        SaveIfModified(1);
        m_pSpread = nullptr;
        state.fromSheet = 0;
        sheet->DestroyWindow();
    }
    m_breaks.clear();
    m_horList.Destroy();
    delete m_pControlList;
    m_pControlList = nullptr;
    m_kerbGroups.Destroy();
    state.closing = 0;
    dbfDestroyTemplList();
    // Saved last, after the sheets had their chance to be written into it, and fetched again
    // because the file can have changed since m_pDesFile was set.
    if (INI_LIST* file = dbfGetDesFile())
        file->Save();
}

// The current pointer is cleared before the delete, so whatever the destructor sets off finds no
// current control rather than a half-destroyed one. With no current control the delete does
// nothing and the rest still runs.
void CEdgeControl::OnEdgeClassKill() {
    EdgeEditState& state = edgeState();
    CEdgeControl* current = state.current;
    state.current = nullptr;
    delete current;
    dbfSetCurrentClass(nullptr);
    // The design sequence waits at its edge step for the edges to close,
    // then goes on with level generation.
    if (dbfRoadGetWizardFlag() == kSequenceWaitsForEdges) {
        SetProcessDone(5);
        // Clearing the flag before the message goes out keeps a second kill from resuming the
        // sequence again. The message is posted, not sent, so step 6 starts from the message queue
        // and not inside this call.
        dbfRoadSetWizardFlag(-1);
        if (CMDIFrameWnd* frame = roadState().frame)
            PostMessage(frame->GetSafeHwnd(), kResumeRoadSequence, 6, 0);
    }
}

void CEdgeControl::RefreshDesignFile() {
    m_pDesFile = dbfGetDesFile();
}

void CEdgeControl::NewControlList() {
    // The cursor points into the list about to be deleted, so it is dropped along with it.
    m_cursor = {};
    delete m_pControlList;
    m_pControlList = new UI_LIST(&CompareControlChainage);
}

int CEdgeControl::ControlCount() const {
    return m_pControlList ? m_pControlList->Count() : 0;
}

// The breaks only grow, and existing ones keep their values. Growing can move the storage, so a
// pointer taken from Breaks() must not be kept across this call.
void CEdgeControl::SizeBreaks(int count) {
    if (count > BreakCount())
        m_breaks.resize(static_cast<std::size_t>(count), CrossfallBreak{});
}

int CEdgeControl::LoadControlList() {
    if (!m_pControlList || !m_pDesFile)
        return 0;
    m_pDesFile = dbfGetDesFile();
    EdgeLoadSettings settings;
    settings.dual = edgeState().dualCarriageway != 0;
    settings.capacity = roadModules().edge.maxRows;
    settings.templateIndex = [](const std::string& name) {
        return static_cast<int>(dbfGetTemplateIndex(name));
    };
    edgeLoadDesignSections(m_pDesFile, *m_pControlList, settings);
    edgeState().listLoaded = 1;
    return 1;
}

// The list is built on the first call and again after a sheet edit has marked it stale, so a
// caller simply counts n up from 1 until 0 comes back. On 0, out is left untouched.
int CEdgeControl::GetControlPoint(EdgePointData& out, int n) {
    EdgeEditState& state = edgeState();
    if (m_pControlList && state.fromSheet && state.listStale) {
        m_cursor = {};
        delete m_pControlList;
        m_pControlList = nullptr;
        state.listStale = 0;
    }
    if (!m_pControlList) {
        NewControlList();
        // The sheets are read only while the editor has them open.
        if (state.fromSheet && m_pSpread) {
            BuildListFromSheet();
        } else {
            // Without an open spreadsheet the list comes from the design file; clearing fromSheet
            // also keeps listStale from discarding that list on a later call.
            state.fromSheet = 0;
            LoadControlList();
        }
        // Sections can leave values unset, so the gaps are filled before a point is handed out.
        // Sizing follows, once the final number of points is known.
        CompleteControlList();
        // Every point has its break, however many the sections add beyond
        // the crossfall rows' limit.
        SizeBreaks(ControlCount());
    }
    if (n < 1 || n > ControlCount())
        return 0;
    out = static_cast<EdgeElement*>(PointAt(n))->Data();
    return 1;
}

// Requires n from 1 to ControlCount(), which GetControlPoint checks. After point 10, point 11 is
// one step on, while point 7 restarts at the head and takes six steps. A change that leaves the
// count equal is not noticed, which is why ControlList() resets the cursor.
UI_ELEMENT* CEdgeControl::PointAt(int n) {
    Cursor& c = m_cursor;
    // A list that changed size since, or another list, is walked afresh.
    if (c.list != m_pControlList || c.count != m_pControlList->Count() || !c.element || c.n > n)
        c = {m_pControlList, m_pControlList->Count(), 1, m_pControlList->First()};
    while (c.n < n) {
        c.element = c.element->Next();
        ++c.n;
    }
    return c.element;
}

int CEdgeControl::CheckOrder(int inSheet, double chainage) {
    (void)chainage;
    if (inSheet)
        return PutSheetsInOrder();
    EdgePointData previous, point;
    int overlaps = 0, p = 1;
    for (; GetControlPoint(point, p); ++p) {
        // Each point is compared with the one just before it, within tolerance, so equal chainages
        // pass. Neighbours at 250 and 240 as points 2 and 3 are told as overlapping by 10.000m.
        if (p > 1 && EdgeAbove(previous.chainage, point.chainage)) {
            char message[128];
            std::snprintf(message, sizeof message, "Control %d and %d overlap by %.3lfm", p - 1, p,
                          previous.chainage - point.chainage);
            ErrorMessage(message);
            ++overlaps;
        }
        previous = point;
    }
    // The loop ends with p one past the last point: three points in order leave p at 4 and return
    // 3. An empty list also returns 0, though no message was shown.
    return overlaps ? 0 : p - 1;
}

const char* edgeTemplateMismatchText(bool dualTemplate) {
    return dualTemplate ? "Dual carriageway template specified for single carriageway road"
                        : "Single carriageway template specified for dual carriageway road";
}
