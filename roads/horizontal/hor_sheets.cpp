// The PI and element spreadsheets' layouts.

#include <cstdio>
#include <iterator>
#include <string>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "horizontal/hor_alignment.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

// A column of a spreadsheet layout.
struct SheetColumn {
    const char* heading;  // "%c" first stands for an axis letter
    short width;
    const char* format;   // null: text
};

namespace {

constexpr const char* kHelpFile = "Tevan6";
// The Database library's spreadsheet type of the road's alignment sheets.
constexpr char kAlignmentSheetType = 104;

// The order is tied to LoadAlignmentSheet, which writes by column number: name to 1, radius,
// transitions, y, x and offset to 2 to 7, PI number to 8. An entry moved here has to move there
// too.
constexpr SheetColumn kPIColumns[] = {
    {"Name", 10, nullptr},           {"Radius", 9, "0.000000"},       {"TrIn", 7, "0.000000"},
    {"TrOut", 7, "0.000000"},        {"%c Co-ord", 13, "0.000000"}, {"%c Co-ord", 13, "0.000000"},
    {"Offset", 7, "0.000000"},       {"No.", 5, "0"},
};

// LoadElementSheet fills these by position as well: type, chainage, radius, y, x, bearing and
// number in columns 1 to 7.
constexpr SheetColumn kElementColumns[] = {
    {"Cd", 3, nullptr},          {"Chainage", 12, "0.0000"},  {"Radius", 10, "0.0000"},
    {"%c Co-ord", 13, "0.0000"}, {"%c Co-ord", 13, "0.0000"}, {"Tangent", 9, "0.0000"},
    {"No.", 5, "0"},
};

void LayOut(CSpreadFrame& sheet, const SheetColumn* columns, int count) {
    const AxisLetters axes = roadModules().horizontal.axes;
    const char letters[] = {axes.first, axes.second};
    int letter = 0;
    sheet.MaxRow(roadModules().horizontal.maxRows);
    sheet.MaxCol(count);
    for (int c = 0; c < count; ++c) {
        std::string heading = columns[c].heading;
        if (heading.rfind("%c", 0) == 0) {
            // Takes the next axis letter for each such heading, so a layout can have two of them
            // at most; a third would read past the end of letters.
            const char axis = letters[letter++];
            // With the letter Y, "%c Co-ord" becomes "Y Co-ord"; a zero letter leaves just "
            // Co-ord".
            heading = (axis ? std::string(1, axis) : std::string()) + heading.substr(2);
        }
        sheet.ColText(c + 1, heading.c_str());
        sheet.ColWidth(c + 1, columns[c].width);
    }
}

}  // namespace

// Returns 1 with an empty, formatted sheet ready for loading, or 0 when no frame could be created.
// In that case m_sheet stays null, and LoadAlignmentSheet and LoadElementSheet return 1 without
// reading anything.
int CHorAlignment::OpenSheet(const char* titleFormat, const char* topic, const SheetColumn* columns, int count) {
    dbfSetSpreadType(kAlignmentSheetType);
    if (m_sheet) {
        // Reopened: the edits are offered for saving, then the rows go and
        // are loaded again.
        SaveIfModified(0);
        // Unhooked while the rows are deleted, so that this clearing is not taken for the user's
        // editing.
        m_sheet->SetEditHook(nullptr);
        m_sheet->StartLongOp();
        m_sheet->DeleteRows(1, m_sheet->LastRow(1));
        m_sheet->EndLongOp();
        m_sheet->ShowWindow(SW_SHOW);
        m_sheet->StartLongOp();
    } else {
        char title[300];
        // titleFormat must contain exactly one %s, for the road name; snprintf cuts a title longer
        // than 299 characters.
        std::snprintf(title, sizeof title, titleFormat, dbfCurrentRoadName().c_str());
        CSpreadFrame* sheet = createSpreadFrame(title, kHelpFile, topic);
        if (!sheet)
            return 0;
        dbfDispStatus("Setting up spreadsheet", 4);
        sheet->SetCloseHook(&CHorAlignment::SheetCloseHook);
        sheet->StartLongOp();
        LayOut(*sheet, columns, count);
        m_sheet = sheet;
    }
    // Formats are set again for a reopened sheet, while headings and widths are set only when it
    // is created.
    for (int c = 0; c < count; ++c)
        if (columns[c].format)
            m_sheet->NumberFormat(c + 1, c + 1, columns[c].format);
    // The mark is cleared after the deletions and formatting and before the edit hook returns, so
    // the sheet starts out as unedited.
    m_sheet->Modified(0);
    m_sheet->EndLongOp();
    m_sheet->SetEditHook(&CHorAlignment::SheetEditHook);
    dbfDispStatus(nullptr, 5);
    return 1;
}

int CHorAlignment::OpenAlignmentSheet() {
    return OpenSheet("Horizontal Alignment - %s", "Vazuv/Dialogs/Horizontal_Alignment_Spreadsheet.htm#alignment",
                     kPIColumns, static_cast<int>(std::size(kPIColumns)));
}

int CHorAlignment::OpenElementSheet() {
    return OpenSheet("Horizontal Elements - %s", "Vazuv/Dialogs/Horizontal_Alignment_Spreadsheet.htm#element",
                     kElementColumns, static_cast<int>(std::size(kElementColumns)));
}
