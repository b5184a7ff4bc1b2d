// The legend of the view's pens in the shortcut bar: which pen draws which
// line, by the view's mode. One legend at a time, for the library's one road
// window.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/key_grid.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/road_layer_names.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/shortcut_bar.h"

namespace {

constexpr int kTextColumn = 100;
constexpr int kNumberColumn = 101;
constexpr int kLegendId = 10001;
constexpr int kLegendRows = 10;
constexpr COLORREF kNoPen = RGB(255, 255, 255);

struct Legend {
    std::unique_ptr<CKeyGrid> grid;
    ShortcutGroup group = 0;
    // The window whose view it tells of. A closed window's frame is deleted
    // later, maybe after a new window made its own legend: that one stays.
    const CRoadWnd* owner = nullptr;
};

Legend g_legend;

struct ModeLegend {
    const char* heading;
    int columns;
    void (CRoadWnd::*fill)();
};

ModeLegend LegendOfMode(int mode) {
    switch (mode) {
        case 1:
            return {"E\\Vertical Alignment", 4, &CRoadWnd::SetVerLegend};
        case 2:
            return {"F\\Super Elevation", 2, &CRoadWnd::SetEdgeLegend};
        case 3:
            return {"G\\Pipe Alignment", 2, &CRoadWnd::SetPipeLegend};
        default:
            return {"D\\Section Edit", 2, &CRoadWnd::SetSecLegend};
    }
}

// A shown bar: one whose window exists.
COXShortcutBar* LegendBar() {
    COXShortcutBar* bar = dbfRoadGetLegendBarPtr();
    return bar != nullptr && bar->m_hWnd != nullptr ? bar : nullptr;
}

std::string ProjectValue(const char* section, const char* key, const char* fallback = "") {
    char value[256] = {};
    coreGetJobDefault(section, key, fallback, value, sizeof value);
    return value;
}

std::string ProgramValue(const char* section, const char* key) {
    char value[256] = {};
    coreGetDefault(section, key, "", value, sizeof value);
    return value;
}

int Field(const std::string& line, int field, int fallback) {
    return coreGetFieldInt(line.c_str(), fallback, field, ',');
}

std::string LayerName(int layer) {
    char name[32] = {};
    dbfRoadLayerName(name, static_cast<short>(layer), 0);
    return name;
}

// The layer of a line whose sign tells what it follows. A magnitude beyond
// a short names no layer: cut to a short, 65537 would read as layer 1.
std::string LayerNameOfMagnitude(int layer) {
    const long long magnitude = std::llabs(static_cast<long long>(layer));
    return LayerName(magnitude <= std::numeric_limits<short>::max() ? static_cast<int>(magnitude) : 0);
}

// A profile's number from the offset it is stored as, truncated; an offset
// beyond an int stands at its end, and a NaN is no number (0).
int ProfileNumber(double offset) {
    if (std::isnan(offset))
        return 0;
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(offset), kLeast, kMost));
}

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Printed(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void ColourPenCell(CKeyGrid& grid, long row, int column, COLORREF colour) {
    grid.QuickSetBackColor(column - 1, row - 1, colour);
}

void ColourPenCellOfPen(CKeyGrid& grid, long row, int column, int pen) {
    if (CCadWindow* cad = dbfCadWindow())
        ColourPenCell(grid, row, column, cad->gsGetPenColor(pen));
}

// The pen's number in its cell, the cell in the pen's colour.
void ShowPen(CKeyGrid& grid, long row, int column, int pen) {
    grid.SetTextRC(row, column, Printed("%d", pen).c_str());
    ColourPenCellOfPen(grid, row, column, pen);
}

// Empties the rows, pen cells as well: a refill after the settings changed
// may fill fewer rows than the last.
void ClearRows(CKeyGrid& grid, int penColumn) {
    grid.Clear();
    for (long row = 1; row <= grid.GetMaxRow(); ++row)
        ColourPenCell(grid, row, penColumn, kNoPen);
}

// A row of a name and its pen, the pen in column 2.
void NamedPenRow(CKeyGrid& grid, long row, const std::string& name, int pen) {
    grid.SetTextRC(row, 1, name.c_str());
    ShowPen(grid, row, 2, pen);
}

void TwoColumns(CKeyGrid& grid, const char* first) {
    grid.SetMaxCol(2);
    grid.SetColumn(1, kTextColumn, 15, first);
    grid.SetColumn(2, kTextColumn, 5, "Pen");
}

bool DualCarriageway() {
    return dbfGetRoadDefaultInt("Carriageways", "Dual", 0) == 1;
}

// Every legend ends so: columns fitted, the bar redrawn, the view given back the keys.
void Finish(CRoadWnd& window, CKeyGrid& grid) {
    grid.FitToWindow(0, grid.GetMaxCol() - 1);
    if (COXShortcutBar* bar = LegendBar())
        bar->RedrawBar();
    window.SetFocus();
}

// Whichever window's legend it is.
void CloseLegend() {
    if (!g_legend.grid)
        return;
    if (COXShortcutBar* bar = LegendBar()) {
        bar->DeleteGroup(g_legend.group);
        bar->RedrawBar();
    }
    if (g_legend.grid->m_hWnd != nullptr)
        g_legend.grid->DestroyWindow();
    g_legend.grid.reset();
    g_legend.group = 0;
    g_legend.owner = nullptr;
}

}  // namespace

void CRoadWnd::CreateKeyDlg() {
    CloseLegend();
    COXShortcutBar* bar = LegendBar();
    if (bar == nullptr)
        return;
    const ModeLegend legend = LegendOfMode(m_menuKind);
    auto grid = std::make_unique<CKeyGrid>(kLegendRows, legend.columns, 0);
    if (!grid->CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, bar, kLegendId))
        return;
    g_legend.grid = std::move(grid);
    g_legend.owner = this;
    (this->*legend.fill)();
    g_legend.grid->SetEditable(false);
    g_legend.group = bar->InsertGroup({legend.heading, g_legend.grid.get(), GetSysColor(COLOR_MENU)});
    bar->SetGroupMargin(0);
    bar->ExpandGroup(g_legend.group);
    bar->RedrawBar();
    SetFocus();
}

void CRoadWnd::CloseKeyDlg() {
    if (g_legend.owner == this)
        CloseLegend();
}

void CRoadWnd::SetSecLegend() {
    CKeyGrid* grid = g_legend.grid.get();
    if (grid == nullptr)
        return;
    TwoColumns(*grid, "Layer");
    struct Line {
        int layer, pen;
    };
    Line shown[10];
    int rows = 0;
    for (int n = 1; n <= 10; ++n) {
        // The first three lines are shown on their own layer and pen until set.
        const bool first = n <= 3;
        const std::string line = ProjectValue("Vazuv", ("Line" + std::to_string(n)).c_str());
        const int layer = Field(line, 1, first ? n : 1);
        const int pen = Field(line, 2, first ? n : 1);
        if (Field(line, 3, first ? 1 : 0) != 0)
            shown[rows++] = {layer, pen};
    }
    grid->SetMaxRow(rows);
    for (int row = 1; row <= rows; ++row)
        NamedPenRow(*grid, row, LayerName(shown[row - 1].layer & 0xFF), shown[row - 1].pen);
    Finish(*this, *grid);
}

void CRoadWnd::SetVerLegend() {
    CKeyGrid* grid = g_legend.grid.get();
    if (grid == nullptr)
        return;
    constexpr int kPenColumn = 4;
    grid->SetMaxRow(8);
    grid->SetMaxCol(4);
    grid->SetColumn(1, kTextColumn, 15, "Layer");
    grid->SetColumn(2, kTextColumn, 6, "Offset");
    grid->SetColumn(3, kNumberColumn, 4, "Hgt");
    grid->SetColumn(4, kNumberColumn, 5, "Pen");
    ClearRows(*grid, kPenColumn);
    for (int row = 1; row <= 4; ++row) {
        const std::string line =
            ProjectValue("VertCurve", ("Line" + std::to_string(row)).c_str(), "1,5,0.000,1,0.000");
        if (Field(line, 1, 1) == 0)
            continue;
        const int pen = Field(line, 2, 5);
        const double offset = coreGetFieldDouble(line.c_str(), 0.0, 3, ',');
        const int layer = Field(line, 4, 1);
        const double height = coreGetFieldDouble(line.c_str(), 0.0, 5, ',');
        grid->SetTextRC(row, 1, LayerNameOfMagnitude(layer).c_str());
        // A line on no layer of its own follows a profile: its offset is a profile number.
        const std::string shownOffset =
            layer > 0 ? Printed("%.1f", offset) : Printed("%d(p)", ProfileNumber(offset));
        grid->SetTextRC(row, 2, shownOffset.c_str());
        grid->SetTextRC(row, 3, Printed("%.1lf", height).c_str());
        ShowPen(*grid, row, kPenColumn, pen);
    }
    const std::string pens = ProgramValue("Vazuv", "VertPens");
    long row = 5;
    const auto carriageway = [&](const char* name, int field) {
        grid->SetTextRC(row, 1, name);
        grid->SetTextRC(row, 2, "0.0");
        grid->SetTextRC(row, 3, "0.0");
        ShowPen(*grid, row, kPenColumn, Field(pens, field, 1));
        ++row;
    };
    carriageway("LHS/Single CW", 1);
    if (DualCarriageway())
        carriageway("RHS CW", 2);
    const std::string sight = ProjectValue("Vazuv", "SightDist");
    if (!sight.empty()) {
        grid->SetTextRC(row, 1, "Sight ->");
        ColourPenCellOfPen(*grid, row, kPenColumn, Field(sight, 6, 7));
        ++row;
        grid->SetTextRC(row, 1, "Sight <-");
        ColourPenCellOfPen(*grid, row, kPenColumn, Field(sight, 7, 8));
    }
    Finish(*this, *grid);
}

void CRoadWnd::SetEdgeLegend() {
    CKeyGrid* grid = g_legend.grid.get();
    if (grid == nullptr)
        return;
    TwoColumns(*grid, "Line");
    const bool dual = DualCarriageway();
    grid->SetMaxRow(dual ? 7 : 5);
    ClearRows(*grid, 2);
    const std::string pens = ProgramValue("Vazuv", "EdgePens");
    struct Line {
        const char* name;
        int field, fallback;
        bool dualOnly;
    };
    constexpr Line kLines[] = {
        {"Shoulder BP", 3, 3, false}, {"Center Line", 4, 4, false}, {"Median BP", 5, 5, true},
        {"Pivots", 6, 6, true},       {"Left Super", 1, 1, false},  {"Right Super", 2, 1, false},
    };
    long row = 0;
    for (const Line& line : kLines)
        if (dual || !line.dualOnly)
            NamedPenRow(*grid, ++row, line.name, Field(pens, line.field, line.fallback));
    Finish(*this, *grid);
}

void CRoadWnd::SetPipeLegend() {
    CKeyGrid* grid = g_legend.grid.get();
    if (grid == nullptr)
        return;
    TwoColumns(*grid, "Layer");
    grid->SetMaxRow(6);
    ClearRows(*grid, 2);
    const std::string pens = ProgramValue("Vazuv", "PipePens");
    NamedPenRow(*grid, 1, "Pipe", Field(pens, 1, 1));
    NamedPenRow(*grid, 2, Printed("Ground - %.1f", coreGetJobDefaultDouble("Pipes", "MinDepth", 0.5)),
                Field(pens, 3, 4));
    for (int row = 3; row <= 6; ++row) {
        const std::string line = ProjectValue("PipeLines", ("Line" + std::to_string(row - 2)).c_str());
        if (Field(line, 1, 0) != 0)
            NamedPenRow(*grid, row, LayerNameOfMagnitude(Field(line, 3, 1)), Field(line, 2, 1));
    }
    Finish(*this, *grid);
}
