/*
 * Shows a table of radii in an editable grid and draws it as curves in a chart beside it. The
 * dialog loads the table from its file into the grid, and the grid redraws the chart from its own
 * cells, first on opening and then after each edit. The cells are thus the one working copy, read
 * back and stored on OK. The grid holds a plain pointer to the chart that the dialog owns, so the
 * chart is made before the grid is linked to it and released after it.
 */
#include "vertical/super_graph_dlg.h"

#include <cmath>
#include <cstdio>

#include "core/graph.h"
#include "core/grid_messages.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CSuperGraph;

// The chart's point lists: the first ten speed columns.
constexpr int kPlottedColumns = 10;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Superelevation rates",
    {
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 7, 330, 236},
        {D::kChart, DlgKind::Static, "", nullptr, 344, 7, 250, 236, SS_BLACKFRAME},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 488, 250, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 544, 250, 50, 14},
    },
    601,
    271,
};

// Fields count from 1, as grid columns and chart lists do, so one number serves all three.
std::string SpeedName(const std::string& speeds, int field) {
    char text[32];
    std::snprintf(text, sizeof text, "%d km/h", SuperSpeedField(speeds, field));
    return text;
}

}  // namespace

// ---- The grid

void SuperGrid::OnEndEditCell(int row, int col, std::string text) {
    // The base class must finish with the text first, because PlotTable reads the cells and not
    // the text.
    CGridWnd::OnEndEditCell(row, col, std::move(text));
    PlotTable();
}

void SuperGrid::SetTable(const SuperTable& table) {
    // Table indexes start at 0 and cells at 1, since row 0 and column 0 hold the headings:
    // table[0][0] goes to cell (1, 1).
    for (int row = 0; row < kSuperTableRows; ++row)
        for (int column = 0; column < kSuperTableColumns; ++column)
            SetNumberRC(row + 1, column + 1, table[row][column]);
}

SuperTable SuperGrid::Table() const {
    SuperTable table{};
    for (int row = 0; row < kSuperTableRows; ++row)
        for (int column = 0; column < kSuperTableColumns; ++column)
            table[row][column] = GetNumberRC(row + 1, column + 1);
    return table;
}

void SuperGrid::PlotTable() {
    if (m_graph == nullptr)
        return;
    m_graph->Reset();
    bool started[kPlottedColumns] = {};
    for (int row = 1; row <= kSuperTableRows; ++row)
        for (int column = 1; column <= kPlottedColumns; ++column) {
            const double radius = GetNumberRC(row, column);
            // Once a column has started it stays started. Radii of 0, 0, 500, 0, 300 down a column
            // give the points 500, 0, 300: the leading zeros are left out, a later one is drawn.
            started[column - 1] = started[column - 1] || std::fabs(radius) > 1e-12;
            if (started[column - 1])
                m_graph->AddPoint(column, SuperRowRate(row - 1), radius);
        }
    if (m_graph->m_hWnd != nullptr) {
        m_graph->Invalidate();
        m_graph->UpdateWindow();
    }
}

// ---- The dialog

CSuperGraph::CSuperGraph(CWnd* parent, const char* criteriaFile)
    : CDialog(kTemplate, parent), m_file(criteriaFile != nullptr ? criteriaFile : "<none>") {}

CSuperGraph::~CSuperGraph() = default;

void CSuperGraph::SetUpChart(const std::string& speeds) {
    m_graph->SetXTitle("Superelevation rate (%)");
    m_graph->SetYTitle("Radius (m)");
    m_graph->ShowLegend(true);
    m_graph->m_timeAxis = false;
    // The chart is given pointers into m_names, so the strings are members and not locals of this
    // loop.
    for (int list = 1; list <= kPlottedColumns; ++list) {
        m_names[list - 1] = SpeedName(speeds, list);
        m_graph->SetListName(list, m_names[list - 1].c_str());
    }
}

void CSuperGraph::SetUpGrid(const std::string& speeds) {
    SuperGrid& grid = *m_grid;
    // Painting stays off until OnInitDialog has filled the cells and turns it on again.
    grid.SetRepaint(FALSE);
    grid.SetMaxRow(kSuperTableRows);
    grid.SetMaxCol(kSuperTableColumns);
    for (int column = 1; column <= kSuperTableColumns; ++column) {
        const std::string speed = SpeedName(speeds, column);
        grid.SetColumn(column, GRIDCOL_NUMBER, 6, "R at", speed.c_str());
        grid.SetMinMax(column, 0, 7000, 3);
    }
    grid.SetRowText(0, " e ");
    for (int row = 0; row < kSuperTableRows; ++row) {
        char rate[16];
        std::snprintf(rate, sizeof rate, "%.1f", SuperRowRate(row));
        grid.SetRowText(row + 1, rate);
    }
}

BOOL CSuperGraph::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string speeds = SuperSpeedList(m_file);
    m_graph = std::make_unique<CGraph>();
    // The dialog works without its chart: the grid then gets a null pointer and PlotTable returns
    // at once.
    if (m_graph->SubclassDlgItem(kChart, this))
        SetUpChart(speeds);
    else
        m_graph.reset();
    m_grid = std::make_unique<SuperGrid>();
    // Without the grid there is nothing to edit, and OnOK finds m_grid null and stores nothing.
    if (!m_grid->SubclassDlgItem(kGrid, this)) {
        m_grid.reset();
        return TRUE;
    }
    m_grid->Initialize(this);
    m_grid->SetChart(m_graph.get());
    SetUpGrid(speeds);
    m_grid->SetTable(LoadSuperTable(m_file));
    // SetTable only fills cells and draws nothing, so the first plot is asked for here, after the
    // chart is linked.
    m_grid->PlotTable();
    m_grid->SetRepaint(TRUE);
    return TRUE;
}

void CSuperGraph::OnOK() {
    // Every column is stored, the eleventh too, so that a radius typed there
    // is read again as it was left.
    if (m_grid != nullptr)
        StoreSuperTable(m_file, m_grid->Table());
    CDialog::OnOK();
}

void CSuperGraph::OnDestroy() {
    CDialog::OnDestroy();
    // The grid goes first, as it points to the chart.
    m_grid.reset();
    m_graph.reset();
}

BOOL CSuperGraph::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Alignment_Menu/Design_Criteria.htm#Super_Graph");
    return TRUE;
}
