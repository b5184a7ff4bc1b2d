// The legend-bar keys of the site display.

#include "database/points/site_display_keys.h"

#include <cstdio>
#include <functional>
#include <memory>

#include "cad/window/cad_window.h"
#include "core/key_grid.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/site_shading_settings.h"
#include "database/points/surface_key_grid.h"
#include "database/points/surfaces.h"
#include "platform/ui/shortcut_bar.h"

namespace {

constexpr int kText = 100;
constexpr int kNumber = 101;
constexpr int kShareCol = 3;  // "%", 0-based
constexpr COLORREF kHiddenSurfaceText = RGB(192, 192, 192);

struct KeyTable {
    int rows;
    int cols;
    int childId;
    const char* caption;
};

constexpr KeyTable kTables[] = {
    {129, 2, 10003, "A\\DTM Surfaces"},
    {65, 4, 10001, "B\\Slope Shading Key"},
    {66, 4, 10002, "C\\Height Shading Key"},
};

struct Key {
    std::unique_ptr<CKeyGrid> grid;
    ShortcutGroup group = 0;
};

Key g_keys[3];

Key& KeyOf(SiteKey key) {
    return g_keys[static_cast<int>(key)];
}

const KeyTable& TableOf(SiteKey key) {
    return kTables[static_cast<int>(key)];
}

void Fit(SiteKey key) {
    KeyOf(key).grid->FitToWindow(0, TableOf(key).cols - 1);
    dbfRoadGetLegendBarPtr()->RedrawBar();
}

// Creation as the three keys share it; false without a legend bar.
bool Create(SiteKey key, std::unique_ptr<CKeyGrid> grid, const std::function<void(CKeyGrid&)>& columns,
            const std::function<void()>& fill) {
    COXShortcutBar* bar = dbfRoadGetLegendBarPtr();
    if (bar == nullptr || bar->m_hWnd == nullptr)
        return false;
    const KeyTable& table = TableOf(key);
    Key& k = KeyOf(key);
    k.grid = std::move(grid);
    if (!k.grid->CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, bar, table.childId)) {
        k.grid.reset();
        return false;
    }
    columns(*k.grid);
    fill();
    k.grid->SetEditable(false);
    bar->SetGroupMargin(0);
    k.group = bar->InsertGroup({table.caption, k.grid.get(), GetSysColor(COLOR_MENU)});
    bar->ExpandGroup(k.group);
    return true;
}

void Remove(SiteKey key) {
    Key& k = KeyOf(key);
    if (!k.grid)
        return;
    if (COXShortcutBar* bar = dbfRoadGetLegendBarPtr()) {
        bar->DeleteGroup(k.group);
        bar->RedrawBar();
    }
    k.grid.reset();
    k.group = 0;
}

void ClassColumns(CKeyGrid& grid) {
    grid.SetColumn(1, kText, 15, "From");
    grid.SetColumn(2, kText, 15, "To");
    grid.SetColumn(3, kNumber, 9, "Clr");
    grid.SetColumn(4, kNumber, 7, "%");
}

// One class row: 1-based row, limits, colour.
void ClassRow(CKeyGrid& grid, long row, double low, double high, COLORREF colour) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", low);
    grid.SetTextRC(row, 1, text);
    std::snprintf(text, sizeof text, "%.3lf", high);
    grid.SetTextRC(row, 2, text);
    grid.QuickSetBackColor(2, row - 1, colour);
}

// A row whose joined "From" and "To" cells hold one text.
void JoinedRow(CKeyGrid& grid, long row, const char* format, double limit, COLORREF colour) {
    char text[64];
    std::snprintf(text, sizeof text, format, limit);
    grid.SetTextRC(row, 1, text);
    grid.QuickSetBackColor(2, row - 1, colour);
}

void JoinRows(CKeyGrid& grid, std::initializer_list<long> rows) {
    grid.EnableJoins(TRUE);
    for (long row : rows)
        grid.JoinCells(0, row - 1, 1, row - 1);
}

void UpdateClassKey(SiteKey key, void (*fill)(), std::initializer_list<long> joined) {
    Key& k = KeyOf(key);
    if (k.grid) {
        k.grid->Clear();
        fill();
    } else {
        const KeyTable& table = TableOf(key);
        auto grid = std::make_unique<CKeyGrid>(table.rows, table.cols, 0);
        CKeyGrid& made = *grid;
        if (!Create(key, std::move(grid), ClassColumns, [&] {
                fill();
                JoinRows(made, joined);
            }))
            return;
    }
    Fit(key);
}

}  // namespace

int dbfFillSurfaceKey() {
    auto* grid = static_cast<CSurfaceKeyGrid*>(KeyOf(SiteKey::kSurface).grid.get());
    if (grid == nullptr)
        return 0;
    CCadWindow* cad = dbfCadWindow();
    long row = 0;
    for (unsigned short s = 1; s <= 128; ++s) {
        if (!dbfGetSurfaceStatus(s, 2))
            continue;
        ++row;
        grid->SetTextRC(row, 1, dbfSurfaceName(s));
        grid->SetRowTextColor(row, dbfGetSurfaceStatus(s, 1) ? RGB(0, 0, 0) : kHiddenSurfaceText);
        grid->SetRowLinesShown(row, dbfShowLine(s) != 0);
        if (cad != nullptr)
            grid->QuickSetBackColor(1, row - 1, cad->gsGetPenColor(dbfTerrainPen(s)));
    }
    return static_cast<int>(row);
}

void dbfFillSlopeKey() {
    CKeyGrid* grid = KeyOf(SiteKey::kSlope).grid.get();
    if (grid == nullptr)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    for (int n = 0; n < kShadeClasses; ++n)
        ClassRow(*grid, n + 1, s.slopeLow[n], s.slopeHigh[n], s.slopeColours[n]);
    JoinedRow(*grid, kShadeClasses + 1, "%.3lf and higher", s.slopeHigh[kShadeClasses - 1],
              s.slopeColours[kNoSlopeClass]);
}

void dbfFillHeightKey() {
    CKeyGrid* grid = KeyOf(SiteKey::kHeight).grid.get();
    if (grid == nullptr)
        return;
    const SiteShadingSettings& s = dbfSiteShading();
    JoinedRow(*grid, 1, "Less than %.3lf", s.heightLow[0], s.heightColours[kUnderBands]);
    for (int n = 0; n < kShadeClasses; ++n)
        ClassRow(*grid, n + 2, s.heightLow[n], s.heightHigh[n], s.heightColours[n]);
    JoinedRow(*grid, kShadeClasses + 2, "%.3lf and higher", s.heightHigh[kShadeClasses - 1],
              s.heightColours[kOverBands]);
}

void dbfUpdateSurfaceKey() {
    Key& k = KeyOf(SiteKey::kSurface);
    const KeyTable& table = TableOf(SiteKey::kSurface);
    if (k.grid) {
        k.grid->Clear();
        k.grid->SetMaxRow(table.rows);
        k.grid->SetMaxRow(dbfFillSurfaceKey());
    } else {
        auto grid = std::make_unique<CSurfaceKeyGrid>(table.rows, table.cols);
        const auto columns = [](CKeyGrid& g) {
            g.SetColumn(1, kText, 26, "Surface");
            g.SetColumn(2, kNumber, 9, "Pen");
        };
        if (!Create(SiteKey::kSurface, std::move(grid), columns,
                    [] { KeyOf(SiteKey::kSurface).grid->SetMaxRow(dbfFillSurfaceKey()); }))
            return;
    }
    Fit(SiteKey::kSurface);
}

void dbfUpdateSlopeKey() {
    UpdateClassKey(SiteKey::kSlope, dbfFillSlopeKey, {kShadeClasses + 1});
}

void dbfUpdateHeightKey() {
    UpdateClassKey(SiteKey::kHeight, dbfFillHeightKey, {1, kShadeClasses + 2});
}

void dbfRemoveSurfaceKey() {
    Remove(SiteKey::kSurface);
}

void dbfRemoveSlopeKey() {
    Remove(SiteKey::kSlope);
}

void dbfRemoveHeightKey() {
    Remove(SiteKey::kHeight);
}

CKeyGrid* dbfSiteKeyGrid(SiteKey key) {
    return KeyOf(key).grid.get();
}

void dbfSetShadingKeyShares(SiteKey key, const double* areas, double total) {
    CKeyGrid* grid = KeyOf(key).grid.get();
    if (grid == nullptr || key == SiteKey::kSurface)
        return;
    const bool height = key == SiteKey::kHeight;
    const int rows = TableOf(key).rows;
    for (int row = 0; row < rows; ++row) {
        // The height key lists under first and over last, around the bands.
        const int index = !height ? row : row == 0 ? kUnderBands : row == rows - 1 ? kOverBands : row - 1;
        char text[32] = "";
        if (areas != nullptr)
            std::snprintf(text, sizeof text, "%.1lf", 100.0 * areas[index] / total);
        grid->QuickSetText(kShareCol, row, text);
    }
    grid->RedrawCol(kShareCol);
}
