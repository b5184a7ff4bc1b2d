/*
 * Makes, keeps and releases the one horizontal alignment of the current road, and moves PI rows
 * between its spreadsheet, its array and the callers. roadHorizontalAlignment creates the object
 * on demand and holds it in the shared horState(); the constructor registers ReleaseCurrent with
 * the Database library, which deletes it. While the spreadsheet is open it is the source of the PI
 * data, otherwise the rows read into the array are. SheetCloseHook drops the sheet after the save
 * question without deleting the alignment itself.
 */
#include "horizontal/hor_alignment.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/alignment_strings_hook.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_state.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// Tells the main frame the alignment window of the design sequence closed.
constexpr UINT kResumeRoadSequence = 6052;

// Afterwards both lists exist and are empty, whether they were there before or not.
void EmptyEnvelopes() {
    RoadState& road = roadState();
    for (UI_LIST** list : {&road.leftSight, &road.rightSight}) {
        if (*list)
            (*list)->Destroy();
        else
            *list = new UI_LIST;
    }
}

// The pointers are nulled so that SheetEditHook skips them and the next EmptyEnvelopes makes new
// lists.
void FreeEnvelopes() {
    RoadState& road = roadState();
    for (UI_LIST** list : {&road.leftSight, &road.rightSight}) {
        delete *list;
        *list = nullptr;
    }
}

}  // namespace

HorizontalState& horState() {
    static HorizontalState state;
    return state;
}

CHorAlignment::CHorAlignment(int show) {
    HorizontalState& state = horState();
    // Registered early, so a failure further down has to take it back before throwing.
    dbfSetCurrentClass(&CHorAlignment::ReleaseCurrent);
    dbfDispStatus(nullptr, 3);
    dbfRoadInit(1, 0);

    m_workSection.count = 0;
    m_workSection.capacity = kSectionCapacity;
    InitHorizontalGlobals();
    state.operation = state.escape = state.piCount = state.currentPI = state.insertState = 0;
    state.rowsRead = 0;

    m_rowCount = roadModules().horizontal.maxRows;
    // The nothrow form gives null instead of throwing, which leaves room for the message before
    // bad_alloc goes on to roadHorizontalAlignment. The trailing () zeroes the entries.
    m_rows.reset(new (std::nothrow) HorCurveRec[static_cast<std::size_t>(m_rowCount)]());
    if (!m_rows) {
        ErrorMessage("Insufficient memory for curve control data");
        dbfSetCurrentClass(nullptr);
        throw std::bad_alloc();
    }

    state.fromSheet = state.canEdit = state.loaded = 0;
    m_designFile = dbfGetDesFile();

    if (show == 1) {
        const bool elements = roadModules().horizontal.elementMode == 1;
        // When the sheet cannot be opened the alignment is still made, with fromSheet, canEdit and
        // loaded left at 0.
        if (elements ? OpenElementSheet() : OpenAlignmentSheet()) {
            state.fromSheet = state.canEdit = 1;
            if (elements)
                LoadElementSheet();
            else
                LoadAlignmentSheet();
            state.loaded = 1;
        }
    }

    char labels[64];
    // Two fields, the label size and the box flag: the default "10,1" gives size 10, boxed.
    coreGetDefault("Vazuv", "PIText", "10,1", labels, sizeof labels);
    m_labelSize = coreGetFieldInt(labels, 10, 1, ',');
    m_labelsBoxed = static_cast<std::uint8_t>(coreGetFieldInt(labels, 1, 2, ','));
    ReadSightDisplaySettings(m_sight);
    m_commandActive = 0;

    EmptyEnvelopes();
    // Shown for editing, the alignment is painted again at every repaint.
    if (show == 1 && roadState().cad)
        roadState().cad->OtherPaintHook(nullptr, ReplotAlignmentHook);
}

CHorAlignment::~CHorAlignment() {
    HorizontalState& state = horState();
    // Cleared before the function ends: a chainage query would otherwise
    // release this alignment again as the one it made.
    state.temporary = 0;
    if (CCadWindow* cad = roadState().cad) {
        cad->OtherPaintHook(nullptr, nullptr);
        if (m_commandActive)
            cad->EndFunc();
    }
    // The hooks come off first, so that destroying the frame below does not run SheetCloseHook on
    // an alignment half taken down.
    if (m_sheet) {
        // Edits still in the sheet are offered for saving before it goes.
        m_sheet->SetCloseHook(nullptr);
        m_sheet->SetEditHook(nullptr);
        SaveIfModified(1);
        // Copied because ForgetSheet nulls the member, and the frame is destroyed only after that.
        CSpreadFrame* sheet = m_sheet;
        ForgetSheet();
        sheet->DestroyWindow();
    }
    state.fromSheet = state.canEdit = 0;
    FreeEnvelopes();
}

// Needs an open sheet: m_sheet is used without a check.
void CHorAlignment::ForgetSheet() {
    m_sheet->SetCloseHook(nullptr);
    m_sheet->SetEditHook(nullptr);
    m_sheet = nullptr;
    // The alignment may outlive its sheet (the road cannot change while a
    // road function runs): its data then is the design file's again.
    HorizontalState& state = horState();
    state.fromSheet = state.canEdit = 0;
}

void CHorAlignment::SheetCloseHook() {
    dbfSetRedrawHook(nullptr);
    if (CHorAlignment* current = horState().current; current && current->m_sheet) {
        current->m_sheet->SetCloseHook(nullptr);
        current->m_sheet->SetEditHook(nullptr);
        current->SaveIfModified(1);
        current->ForgetSheet();  // the frame closes itself
        horStringsAfterSheetClose();
    }
    dbfRoadChangeOrExit();
}

// Any edit makes the sight envelopes out of date, so both lists are emptied but kept allocated.
void CHorAlignment::SheetEditHook() {
    roadModules().horizontal.edited = 1;
    RoadState& road = roadState();
    for (UI_LIST* list : {road.leftSight, road.rightSight})
        if (list)
            list->Destroy();
}

void CHorAlignment::ReleaseCurrent() {
    HorizontalState& state = horState();
    // The pointer is nulled only after the destructor has run, so code called from there still
    // finds the alignment in horState().
    delete state.current;
    state.current = nullptr;
    dbfSetCurrentClass(nullptr);
    // The design sequence waits for this window to close before going on.
    if (dbfRoadGetWizardFlag() == 0) {
        if (CMDIFrameWnd* frame = roadState().frame)
            PostMessage(frame->GetSafeHwnd(), kResumeRoadSequence, 1, 0);
        // Set even when there is no frame to post to, so that a later release does not post again
        // while the flag stays at -1.
        dbfRoadSetWizardFlag(-1);
    }
}

int CHorAlignment::StartIndex() {
    if (m_sheet)
        return static_cast<int>(m_sheet->NumberRC(1, 8));
    return m_designFile ? m_designFile->GetInt("Vazuv", "HorStartIndex", 0) : 0;
}

int CHorAlignment::SheetPIRow(HorPIRow& row, int r) {
    row.Clear();
    char name[sizeof row.name];
    roadCopyName(name, sizeof name, m_sheet->TextRC(r, 1).c_str());
    std::snprintf(row.name, sizeof row.name, "%s", coreTrimStr(name));
    // In the order of sheet columns 2 to 7, the same order PutPIRow writes.
    double* values[] = {&row.radius, &row.trIn, &row.trOut, &row.y, &row.x, &row.offset};
    bool allZero = true;
    for (int column = 2; column <= 7; ++column) {
        *values[column - 2] = m_sheet->NumberRC(r, column);
        allZero = allZero && *values[column - 2] == 0.0;
    }
    // Counts from 0 whatever the start index: sheet row 3 gives number 2.
    row.number = static_cast<short>(r - 1);
    // The start point may be left out; later rows always count.
    return r == 1 && row.name[0] == '\0' && allZero ? 0 : 1;
}

int CHorAlignment::GetPIRow(HorPIRow& row, int r) {
    row.Clear();
    if (m_sheet)
        return r < 1 || r > m_sheet->LastRow(1) ? 0 : SheetPIRow(row, r);
    // rowsRead may not describe the array's size, so both limits are checked before indexing.
    if (r < 1 || r > horState().rowsRead || r > m_rowCount)
        return 0;
    const HorCurveRec& entry = m_rows[static_cast<std::size_t>(r - 1)];
    std::snprintf(row.name, sizeof row.name, "%.16s", entry.name);
    row.number = entry.number;
    row.offset = entry.offset;
    row.y = entry.y;
    row.x = entry.x;
    row.radius = entry.radius;
    row.trIn = entry.trIn;
    row.trOut = entry.trOut;
    return 1;
}

void CHorAlignment::PutPIRow(const HorPIRow& row, int r) {
    if (!m_sheet)
        return;
    const int start = StartIndex();
    m_sheet->TextRC(r, 1, row.name);
    const double values[] = {row.radius, row.trIn, row.trOut, row.y, row.x, row.offset};
    for (int column = 2; column <= 7; ++column)
        m_sheet->NumberRC(r, column, values[column - 2]);
    // Column 8 shows the number with the start index added: with start 100, number 2 is shown as
    // 102. Row 1, holding number 0, keeps the start index that StartIndex reads back from it.
    m_sheet->NumberRC(r, 8, row.number + start);
    m_sheet->Modified(1);
    roadModules().horizontal.edited = 1;
}

// show counts only when a new alignment is made; an existing one is returned as it is, with or
// without a sheet. Null when the PI array could not be allocated, so callers must check.
CHorAlignment* roadHorizontalAlignment(int show) {
    HorizontalState& state = horState();
    if (!state.current) {
        try {
            state.current = new CHorAlignment(show);
            if (show == 1)
                ReplotAlignmentHook(nullptr);
        } catch (const std::bad_alloc&) {
            state.current = nullptr;
        }
    }
    return state.current;
}

int roadHorizontalCanEdit() {
    return horState().canEdit;
}
