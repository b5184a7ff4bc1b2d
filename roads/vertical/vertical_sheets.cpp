// The VPI and element spreadsheets: their layouts on the Spread library's
// frame (sheet 1 single/LHS, sheet 2 RHS), a side filled from its design-file
// section, the default ends of a new alignment, and the frame's hooks.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "shell/design_section.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_rows.h"

// A spreadsheet's title, help topic and third column (null: "Radius" or
// "Length" by the curves' kind).
struct VerticalSheetLayout {
    const char* title;
    const char* topic;
    const char* third;
    short thirdWidth;
    // The third column's decimals on sheet 1 and sheet 2.
    const char* thirdFormat[2];
};

namespace {

constexpr const char* kHelpFile = "Tevan6";
// The Database library's spreadsheet type while the vertical sheet is open.
constexpr char kVerticalSheetType = 'v';

const VerticalSheetLayout kAlignmentLayout{"Vertical Alignment - %s",
                                           "Vazuv/Dialogs/Vertical_Alignment_Spreadsheet.htm#alignment",
                                           nullptr,
                                           8,
                                           {"0.000", "0.000"}};
const VerticalSheetLayout kGradesLayout{"Vertical Grades - %s",
                                        "Vazuv/Dialogs/Vertical_Alignment_Spreadsheet.htm#element",
                                        "Grade",
                                        10,
                                        {"0.0000000", "0.0000"}};

// One field of a design-file row as its cell takes it: empty stays empty,
// a number goes in whole (a chainage with equations, when equated is set, as
// the running chainage the sheet holds); false for text that is no number.
bool PutField(CSpreadFrame& sheet, int r, int column, const std::string& field, bool equated) {
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string::npos)
        return true;
    const std::string text = field.substr(first, field.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end == '\0' && std::isfinite(value)) {
        sheet.NumberRC(r, column, equated ? dbfChgEquation(value) : value);
        return true;
    }
    // Kept as it stands, so that the user sees it and nothing is lost.
    sheet.TextRC(r, column, text.c_str());
    return false;
}

// The section's elevation at the centre line, when it has the layer there.
bool CentreLevel(double chainage, short layer, XSECTION& section, double& level) {
    return layer > 0 && dbfGrabSect(chainage, layer, &section) > 0 &&
           dbfSectElevation(0.0, &section, level) != 0;
}

}  // namespace

int CVerticalAlignment::OpenAlignmentSheet() {
    return OpenSheet(kAlignmentLayout);
}

int CVerticalAlignment::OpenGradesSheet() {
    return OpenSheet(kGradesLayout);
}

int CVerticalAlignment::OpenSheet(const VerticalSheetLayout& layout) {
    dbfSetSpreadType(kVerticalSheetType);
    if (m_sheet) {
        // Reopened: the edits are offered for saving, then both sheets are
        // emptied for the loading that follows.
        PromptSave(0);
        m_sheet->SetEditHook(nullptr);
        m_sheet->StartLongOp();
        for (int sheet = 2; sheet >= 1; --sheet) {
            m_sheet->Sheet(sheet, 0);
            m_sheet->DeleteRows(1, m_sheet->MaxRow());
        }
        m_sheet->ShowWindow(SW_SHOW);
    } else {
        char title[300];
        std::snprintf(title, sizeof title, layout.title, dbfCurrentRoadName().c_str());
        CSpreadFrame* sheet = createSpreadFrame(title, kHelpFile, layout.topic);
        if (!sheet)
            return 0;
        dbfDispStatus("Setting up spreadsheet", 4);
        sheet->SetCloseHook(&CVerticalAlignment::SheetCloseHook);
        sheet->StartLongOp();
        sheet->NumSheets(2);
        const char* third = layout.third ? layout.third : (Circular() ? "Radius" : "Length");
        for (int side = 0; side < 2; ++side) {
            sheet->SheetName(side + 1, SideName(side));
            sheet->Sheet(side + 1, 0);
            sheet->MaxRow(m_capacity);
            sheet->MaxCol(3);
            sheet->ColText(1, "Chainage");
            sheet->ColWidth(1, 10);
            sheet->ColText(2, "Level");
            sheet->ColWidth(2, 8);
            sheet->ColText(3, third);
            sheet->ColWidth(3, layout.thirdWidth);
        }
        m_sheet = sheet;
    }
    for (int side = 1; side >= 0; --side) {
        m_sheet->Sheet(side + 1, 0);
        m_sheet->NumberFormat(1, 2, "0.000");
        m_sheet->NumberFormat(3, 3, layout.thirdFormat[side]);
    }
    m_sheet->Sheet(verticalState().activeSide + 1, 1);
    m_sheet->Modified(0);
    m_sheet->EndLongOp();
    m_sheet->SetEditHook(&CVerticalAlignment::SheetEditHook);
    dbfDispStatus(nullptr, 5);
    return 1;
}

void CVerticalAlignment::LoadSheet(const char* section, int side) {
    SetOverfullRows(side, 0);
    if (!m_sheet)
        return;
    CSpreadFrame& sheet = *m_sheet;
    sheet.Sheet(side + 1, 0);
    // Loading is no edit: the alignment is what the file holds.
    sheet.SetEditHook(nullptr);
    sheet.StartLongOp();
    int damaged = 0;
    std::string damagedText;
    // Element rows are saved with the chainages the user reads (the road's
    // chainage equations applied): back to running chainages, or each save
    // would shift them again.
    const bool equated = ElementEntry();
    // Every row is counted, so that the message names the file's count.
    const int rows = roadReadDesignSection(m_designFile, section, INT_MAX, [&](int i, const char* text) {
        if (i >= m_capacity)
            return;
        const std::string line = text;
        std::size_t from = 0;
        for (int column = 1; column <= 3 && from <= line.size(); ++column) {
            const std::size_t comma = line.find(',', from);
            const std::size_t to = comma == std::string::npos ? line.size() : comma;
            if (!PutField(sheet, i + 1, column, line.substr(from, to - from), equated && column == 1) && damaged == 0) {
                damaged = i + 1;
                damagedText = line;
            }
            from = to + 1;
        }
    });
    sheet.EndLongOp();
    if (damaged > 0)
        verticalTellDamagedRow(m_designFile, section, damaged, damagedText.c_str());
    if (rows > m_capacity) {
        // The rows beyond the sheet stay in the file: the side is not saved
        // until the limit is raised and the alignment loaded again.
        SetOverfullRows(side, rows);
        char message[300];
        std::snprintf(
            message, sizeof message,
            "The maximum number of VPI points = %d, exceeds the maximum of %d\nPlease increase this "
            "value under [Vazuv] [Spreadsheets] in the Option Settings",
            rows, m_capacity);
        ErrorMessage(message);
    }
    sheet.Modified(0);
    sheet.SetEditHook(&CVerticalAlignment::SheetEditHook);
    sheet.Sheet(verticalState().activeSide + 1, 0);
}

void CVerticalAlignment::SetDefaultEnds() {
    if (!m_sheet)
        return;
    char key[24];
    std::snprintf(key, sizeof key, "Road%d", dbfCurrentRoadNumber());
    const SettingList range = SettingList::Job("RoadRange", key, "1,1,0.000,1000.000,2,1");
    const double start = range.Double(3, 0.0);
    const double end = range.Double(4, 100.0);
    CSpreadFrame& sheet = *m_sheet;
    sheet.Sheet(1, 0);

    const int opened = dbfRoadOpen();
    double at = start;
    if (!opened || dbfFindChainage(at, 1) == 0) {
        InfoMessage("Horizontal alignment has not been coordinated yet.");
        if (opened)
            dbfRoadClose();
        sheet.Sheet(verticalState().activeSide + 1, 0);
        return;
    }
    sheet.NumberRC(1, 1, start);
    sheet.NumberRC(1, 2, 100.0);
    sheet.Modified(1);

    XSECTION& section = WorkSection();
    double level = 0.0;
    short layer = static_cast<short>(coreGetJobDefaultInt("Vazuv", "BaseSurf", 1));
    if (!CentreLevel(at, layer, section, level)) {
        layer = static_cast<short>(coreGetJobDefaultInt("Terrain", "StoreSurf", 1));
        bool found = CentreLevel(at, layer, section, level);
        while (!found && dbfNextChainage(at, 1) != 0 && at != kNoChainage)
            found = CentreLevel(at, layer, section, level);
        if (!found)
            layer = 0;
    }
    if (layer == 0)
        InfoMessage("No Default elevation could be extracted for Start VPI");
    else
        sheet.NumberRC(1, 2, level);

    sheet.NumberRC(2, 1, end);
    sheet.NumberRC(2, 2, 100.0);
    if (layer != 0) {
        at = end;
        bool found =
            dbfFindChainage(at, 1) != 0 && at <= end + 0.0005 && CentreLevel(at, layer, section, level);
        while (!found && dbfPrevChainage(at, 1) != 0 && at != kNoChainage)
            found = at <= end + 0.0005 && CentreLevel(at, layer, section, level);
        if (found)
            sheet.NumberRC(2, 2, level);
        else
            InfoMessage("No Default elevation could be extracted for End VPI");
    }
    dbfRoadClose();
    sheet.Sheet(verticalState().activeSide + 1, 0);
}

void CVerticalAlignment::SheetEditHook() {
    VerticalEditState& state = verticalState();
    state.changed = 1;
    if (state.creating)
        return;
    // The sight-distance results no longer match the alignment.
    RoadState& road = roadState();
    for (UI_LIST* list : {road.leftSight, road.rightSight})
        if (list)
            list->Destroy();
}

void CVerticalAlignment::SheetCloseHook() {
    dbfSetRedrawHook(nullptr);
    VerticalEditState& state = verticalState();
    CVerticalAlignment* current = state.current;
    // The frame calls once as it is asked to close and once as it goes.
    if (state.closing || !current || !current->m_sheet)
        return;
    state.closing = 1;
    dbfCloseRoadWindow();
    current->m_sheet->SetCloseHook(nullptr);
    current->m_sheet->SetEditHook(nullptr);
    current->PromptSave(1);
    current->ForgetSheet();  // the frame closes itself
    dbfRoadChangeOrExit();
    // An alignment a running road function keeps lives on without its sheet.
    state.closing = 0;
}
