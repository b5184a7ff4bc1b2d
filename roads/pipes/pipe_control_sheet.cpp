// The Pipe Alignment sheet: its layout, and the nodes in its rows.

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "database/points/database_utilities.h"
#include "pipes/pipe_control.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

// One sheet column. Table index c is sheet column c + 1, and the order must match the fixed column
// numbers in WriteNode and the cell order PipeNodeFromCells receives.
struct PipeColumn {
    const char* heading;
    short width;
    const char* format;  // null: text
};

constexpr PipeColumn kPipeColumns[] = {
    {"Name", 10, nullptr},        {"Chainage", 10, "0.000"}, {"Invert In", 10, "0.000"},
    {"Invert Out", 10, "0.000"}, {"Type", 4, "0"},
};
// Must not exceed the five cells NodeInRow has room for.
constexpr int kPipeColumnCount = static_cast<int>(std::size(kPipeColumns));
// The sheet grows by this many rows when a node lies past its end.
constexpr int kPipeRowStep = 10;

// A reference into the module's values, so rows added by EnsureRow also count when a later sheet
// is made.
int& SheetRows() {
    return roadModules().pipe.maxRows;
}

}  // namespace

int CPipeControl::SetupSheet() {
    if (m_sheet) {
        AskSaveNodes();
        m_sheet->StartLongOp();
        // An empty sheet has last row 0; the max keeps the argument at 1 or more.
        m_sheet->DeleteRows(1, std::max(m_sheet->LastFilledRow(), 1));
        m_sheet->EndLongOp();
        m_sheet->ShowWindow(SW_SHOW);
    } else {
        dbfDispStatus("Setting up spreadsheet", 4);
        char title[300];
        std::snprintf(title, sizeof title, "Pipe Alignment - %s", dbfCurrentRoadName().c_str());
        CSpreadFrame* sheet = createSpreadFrame(title, "Tevan6", "Welcome.htm");
        if (sheet == nullptr) {
            dbfDispStatus(nullptr, 5);
            return 0;
        }
        sheet->SetCloseHook(&CPipeControl::OnPipeSheetClosed);
        sheet->StartLongOp();
        sheet->MaxRow(SheetRows());
        sheet->MaxCol(kPipeColumnCount);
        for (int c = 0; c < kPipeColumnCount; ++c) {
            sheet->ColText(c + 1, kPipeColumns[c].heading);
            sheet->ColWidth(c + 1, kPipeColumns[c].width);
        }
        sheet->EndLongOp();
        // Set only when the layout is done; a failed creation has returned 0 above with m_sheet
        // still null.
        m_sheet = sheet;
    }
    // Applied on both paths, to a new sheet and to one just emptied. The Name column has no format
    // and stays text.
    for (int c = 0; c < kPipeColumnCount; ++c)
        if (kPipeColumns[c].format)
            m_sheet->NumberFormat(c + 1, c + 1, kPipeColumns[c].format);
    // Comes last, so that the setup itself does not count as an edit AskSaveNodes would ask about.
    m_sheet->Modified(0);
    dbfDispStatus(nullptr, 5);
    return 1;
}

int CPipeControl::LastRow() const {
    return m_sheet ? m_sheet->LastFilledRow() : 0;
}

std::optional<PIPE_NODE> CPipeControl::ReadNode(int row) const {
    // LastRow() is found anew on each call, so a walk over the whole sheet should use Nodes().
    if (m_sheet == nullptr || row < 1 || row > LastRow())
        return std::nullopt;
    return NodeInRow(row);
}

std::optional<PIPE_NODE> CPipeControl::NodeInRow(int row) const {
    std::array<std::string, 5> cells;
    for (int c = 0; c < kPipeColumnCount; ++c)
        cells[c] = m_sheet->TextRC(row, c + 1);
    return PipeNodeFromCells(cells);
}

// Each node carries its row because blank rows are passed over: with rows 1, 2 and 4 filled, the
// third node has row 4.
std::vector<PipeSheetNode> CPipeControl::Nodes() const {
    std::vector<PipeSheetNode> nodes;
    const int last = LastRow();
    // The last row is found once for the whole walk, not again per row.
    for (int row = 1; row <= last; ++row)
        if (std::optional<PIPE_NODE> node = NodeInRow(row))
            nodes.push_back({row, std::move(*node)});
    return nodes;
}

void CPipeControl::EnsureRow(int row) {
    if (m_sheet == nullptr || row <= m_sheet->MaxRow())
        return;
    int& rows = SheetRows();
    // Grows in whole steps: with 50 rows set and row 63 wanted, the setting goes to 60, then 70.
    while (rows < row)
        rows += kPipeRowStep;
    m_sheet->MaxRow(rows);
}

void CPipeControl::WriteNode(int row, const PIPE_NODE& node) {
    if (m_sheet == nullptr || row < 1)
        return;
    // The row has to exist before its cells are written.
    EnsureRow(row);
    m_sheet->TextRC(row, 1, PipeNodeName(node.name).c_str());
    m_sheet->NumberRC(row, 2, node.chainage);
    m_sheet->NumberRC(row, 3, node.invertIn);
    m_sheet->NumberRC(row, 4, node.invertOut);
    m_sheet->NumberRC(row, 5, node.type);
}
