// The pipe database sheet opened once: made in the main frame with its
// columns set up, and kept until it closes.

#include "pipe_db_spread_open.h"

#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "pipes/pipe_db_spread.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// The frame resource every child frame of the main program shares.
constexpr UINT kFrameResource = 11;
// Characters of the axis label kept; the buffer adds one for the terminator.
constexpr int kAxisLabelLength = 10;

// The open sheet, or null when there is none. pipeDbOpenSheet sets it and pipeDbSheetGone clears
// it; the sheet is not owned here.
CPipeDbSpread* g_sheet = nullptr;

struct Column {
    const char* heading;  // "%c" stands for an axis letter
    short width;
};

void SetUpColumns(CPipeDbSpread& sheet) {
    char label[kAxisLabelLength + 1] = "";
    coreGetDefault("Global", dbfGetHemisphere() ? "NHAxisLabel" : "SHAxisLabel", "", label, sizeof label);
    const std::string first(1, coreGetFieldChar(label, 'H', 1, ','));
    const std::string second(1, coreGetFieldChar(label, 'V', 2, ','));
    // Index 0 heads sheet column 1. The order must match the Column enum by which the rows are
    // read and written, so a column moved here has to move there too.
    const std::string headings[CPipeDbSpread::kColumns] = {
        "Name",    first + "-Start", second + "-Start", "Inv-Start",    first + "-End", second + "-End",
        "Inv-End", "Type",           "Width / Diam",    "Height",       "No."};
    constexpr short kWidths[CPipeDbSpread::kColumns] = {10, 13, 13, 7, 13, 13, 7, 10, 7, 7, 7};
    sheet.MaxRow(CPipeDbSpread::kFirstRows);
    sheet.MaxCol(CPipeDbSpread::kColumns);
    for (int column = 1; column <= CPipeDbSpread::kColumns; ++column) {
        sheet.ColText(column, headings[column - 1].c_str());
        sheet.ColWidth(column, kWidths[column - 1]);
    }
    sheet.HdrHeight(35);
    // Columns 2 to 7 are the coordinates and inverts of both ends, 9 to 11 the two sizes and the
    // pipe count.
    sheet.NumberFormat(2, 7, "0.000");
    sheet.NumberFormat(9, 11, "0");
}

}  // namespace

void pipeDbSheetGone(const CPipeDbSpread* sheet) {
    // A closing sheet reports twice, from OnClose and from its destructor. The comparison keeps
    // the late second call from forgetting a newer sheet opened in between.
    if (g_sheet == sheet)
        g_sheet = nullptr;
}

CPipeDbSpread* pipeDbSheet() {
    return g_sheet;
}

CPipeDbSpread* pipeDbOpenSheet(CMDIFrameWnd* mainFrame) {
    // An open sheet is returned as it is, and without a main frame the answer is null.
    if (g_sheet != nullptr || mainFrame == nullptr)
        return g_sheet;
    auto* sheet =
        dynamic_cast<CPipeDbSpread*>(mainFrame->CreateNewChild(&CPipeDbSpread::classCPipeDbSpread, kFrameResource));
    if (sheet == nullptr)
        return nullptr;
    g_sheet = sheet;
    sheet->SetWindowText("Pipe Database");
    sheet->StartLongOp();
    SetUpColumns(*sheet);
    // This loads the list and fills the rows from slot 0, so the columns have to be set up before
    // it.
    sheet->ShowPipeDbBar(SW_SHOW);
    sheet->EndLongOp();
    sheet->ShowWindow(SW_SHOW);
    sheet->UpdateWindow();
    return sheet;
}

void EditPipeDbaseCommand() {
    pipeDbOpenSheet(dbfMainFrame());
}
