// Clicks on the legend page's grids: a header click selects a switch column
// for the next click; a click on a cell toggles a switch, opens the colour
// chooser, the hatch dialog or the symbol picker for its entry.

#include <array>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_page.h"
#include "map/ui/symbol_picker_dlg.h"

namespace {

// A named pattern's code has bits 24 to 27 all set; a solid fill's has not.
constexpr long kPatternBits = 0x0F000000;

// Where a click on a switch column landed.
enum class SwitchPart { None, CheckBox, Colour };

// The left edge counts as inside and the right edge as outside: in a cell from 40 to 80, 40 is the
// check box and 80 is nothing. Height is not tested, as the cell comes from this same point.
SwitchPart PartClicked(CGridCtrl& grid, const CCellID& cell, CPoint point) {
    RECT rect;
    if (!grid.GetCellRect(cell.row, cell.col, &rect) || point.x < rect.left || point.x >= rect.right) {
        return SwitchPart::None;
    }
    return point.x < rect.left + kLegendCheckWidth ? SwitchPart::CheckBox : SwitchPart::Colour;
}

// The hatch dialog over the entry's pattern, its scale and pen edited in
// place; true when a named pattern was chosen.
bool ChooseHatch(CLegend& legend, int entry) {
    CCadWindow* window = mapState().cad;
    if (window == nullptr) {
        return false;
    }
    CLegendSettings& settings = *legend.Entries[static_cast<size_t>(entry)];
    // The dialog writes at most 31 characters and the end: the name always fits.
    std::array<char, kMaxHatchName + 1> name{};
    // strncpy writes no end when the name fills the count; the extra zeroed element supplies it.
    std::strncpy(name.data(), settings.HatchName.c_str(), kMaxHatchName);
    // The dialog works on copies, so leaving it without a choice keeps the entry as it was. A code
    // of 0 reads as no pattern.
    long code = 0;
    long pen = settings.HatchColor;
    float scale = settings.HatchScale;
    if (window->gsHatchDlg(name.data(), &code, &scale, &pen, nullptr) != 0) {
        return false;
    }
    settings.HatchScale = scale;
    settings.HatchColor = static_cast<int>(pen);
    // All four bits must be set, so the masked value is compared and not just tested for nonzero:
    // 0x0F000005 passes, 0x05000005 does not.
    if ((code & kPatternBits) != kPatternBits) {
        return false;
    }
    settings.HatchName = name.data();
    legend.Modified = 1;
    return true;
}

// The symbol picker for the entry of a row; the character chosen goes to
// that row, or with the column selected to every class. True when one was.
bool ChooseSymbol(CLegend& legend, int entry, bool toEveryClass) {
    CSymbolPickerDlg picker(nullptr);
    const CLegendSettings& current = *legend.Entries[static_cast<size_t>(entry)];
    // Without a symbol font there is no face to pass on, so the picker opens on its own settings.
    if (current.pSymFont != nullptr) {
        std::string face;
        BYTE charset = 0;
        current.GetSymFontNameAndCharset(face, charset);
        picker.SetFontName(face);
        picker.SetCurrentChar(current.SymChar);
    }
    // A negative character means that none was picked, even if OK was pressed.
    if (picker.DoModal() != IDOK || picker.GetHoveredChar() < 0) {
        return false;
    }
    const auto give = [&](CLegendSettings& settings) {
        settings.SymChar = picker.GetHoveredChar();
        settings.SetSymFontFace(picker.GetFontName());
    };
    give(*legend.Entries[static_cast<size_t>(entry)]);
    if (toEveryClass && legend.AttributeIsActive() != 0) {
        // Starts at 1 because entry 0 has no row while an attribute is active. The clicked entry
        // is simply written twice with the same values.
        for (size_t i = 1; i < legend.Entries.size(); ++i) {
            give(*legend.Entries[i]);
        }
    }
    legend.Modified = 1;
    return true;
}

// The switch and colour part of a click, shared by both grids: true when
// the click was on the fill or line column.
bool ClickSwitchColumn(CLegendPage& page, CLegend& legend, CGridCtrl& grid, const CCellID& cell,
                              CPoint point, int entry, int fillCol, int lineCol, bool fillSelected,
                              bool lineSelected, bool& modified) {
    // The negative test comes first since a missing column may also have a negative number and
    // would match a click outside the cells. True means the column was dealt with, even if nothing
    // changed; modified is only ever set, so the caller must start it at false.
    if (cell.col < 0 || (cell.col != fillCol && cell.col != lineCol)) {
        return false;
    }
    const bool fill = cell.col == fillCol;
    switch (PartClicked(grid, cell, point)) {
        case SwitchPart::CheckBox: {
            if (fill) {
                legend.ToggleDrawFill(entry);
            } else {
                legend.ToggleDrawLine(entry);
            }
            modified = true;
            // The toggle has to come first: its new state is copied to the rest. If entry 2 goes
            // from off to on, all entries are set on, whatever they were.
            if (fill ? fillSelected : lineSelected) {
                const CLegendSettings& toggled = *legend.Entries[static_cast<size_t>(entry)];
                if (fill) {
                    legend.SetAllDrawFills(toggled.BrushFillOn);
                } else {
                    legend.SetAllDrawLines(toggled.PenDrawOn);
                }
            }
            break;
        }
        case SwitchPart::Colour:
            // A result of 0 is taken as no change. The column's selection plays no part in
            // choosing a colour.
            if ((fill ? legend.ChangeFillColour(entry, page.m_hWnd) : legend.ChangeLineColour(entry, page.m_hWnd)) !=
                0) {
                modified = true;
            }
            break;
        case SwitchPart::None:
            break;
    }
    return true;
}

}  // namespace

// The flag makes the next grid click handler return at once, so that call does not clear the
// selection made here, which then waits for the following click. Both grids share the flag.
void CLegendPage::OnHeaderClick(UINT message, int /*row*/, int col) {
    m_headerClicked = 1;
    if (message == kThematicHeaderClick) {
        CLegendGrid& grid = *m_thematicGrid;
        // Every flag is written, so choosing one header drops the last choice, and a header such
        // as Text clears them all.
        grid.m_fillSelected = col == grid.m_fillColourCol ? 1 : 0;
        grid.m_lineSelected = col == grid.m_lineColourCol ? 1 : 0;
        grid.m_symbolSelected = col == grid.m_symbolCol ? 1 : 0;
        grid.m_screenHatchSelected = col == grid.m_screenHatchCol ? 1 : 0;
        grid.m_plotHatchSelected = col == grid.m_plotHatchCol ? 1 : 0;
    } else {
        CLegendPieBarGrid& grid = *m_pieBarGrid;
        grid.m_fillSelected = col == grid.m_fillColourCol ? 1 : 0;
        grid.m_lineSelected = col == grid.m_lineColourCol ? 1 : 0;
        grid.m_screenHatchSelected = 0;
        grid.m_plotHatchSelected = 0;
    }
    FillGrid();
}

void CLegendPage::OnThematicGridClick() {
    if (m_headerClicked != 0) {
        m_headerClicked = 0;
        return;
    }
    CLegendGrid& grid = *m_thematicGrid;
    // Copied before they are cleared: a selection counts for one click, even one that lands
    // outside the entries.
    const bool fillSelected = grid.m_fillSelected != 0, lineSelected = grid.m_lineSelected != 0,
               symbolSelected = grid.m_symbolSelected != 0, screenSelected = grid.m_screenHatchSelected != 0,
               plotSelected = grid.m_plotHatchSelected != 0;
    grid.m_fillSelected = grid.m_lineSelected = grid.m_symbolSelected = 0;
    grid.m_screenHatchSelected = grid.m_plotHatchSelected = 0;

    const CCellID cell = grid.GetCellFromPt(grid.m_releasePoint);
    CLegend& legend = GetLegend();
    const int entry = EntryOfRow(cell.row);
    // The row test is not covered by the entry test: with an active attribute header row 0 maps to
    // entry 0, which would pass.
    if (grid.IsValid(cell) && cell.row >= 1 && entry >= 0 && entry < legend.GetColourArraySize()) {
        bool modified = false;
        if (ClickSwitchColumn(*this, legend, grid, cell, grid.m_releasePoint, entry, grid.m_fillColourCol,
                              grid.m_lineColourCol, fillSelected, lineSelected, modified)) {
            MarkViewDirty();
        } else if (cell.col == grid.m_screenHatchCol || cell.col == grid.m_plotHatchCol) {
            const bool screen = cell.col == grid.m_screenHatchCol;
            if (screen) {
                legend.ToggleDrawScrHatch(entry);
            } else {
                legend.ToggleDrawPltHatch(entry);
            }
            modified = true;
            const CLegendSettings& toggled = *legend.Entries[static_cast<size_t>(entry)];
            if (screen && screenSelected) {
                legend.SetAllDrawScrHatch(toggled.HatchScreenOn);
            } else if (!screen && plotSelected) {
                legend.SetAllDrawPltHatch(toggled.HatchPlotOn);
            }
            MarkViewDirty();
        } else if (cell.col == grid.m_hatchNameCol) {
            modified = ChooseHatch(legend, entry);
            MarkViewDirty();
        } else if (cell.col == grid.m_symbolCol) {
            modified = ChooseSymbol(legend, entry, symbolSelected);
            MarkViewDirty();
        }
        // MarkViewDirty runs for each column handled, but the page counts as modified just when a
        // step above reported a change.
        if (modified) {
            SetModified(TRUE);
        }
    }
    FillGrid();
}

// Follows the same steps as OnThematicGridClick, with the fill and line columns as the only ones
// that react.
void CLegendPage::OnPieBarGridClick() {
    if (m_headerClicked != 0) {
        m_headerClicked = 0;
        return;
    }
    CLegendPieBarGrid& grid = *m_pieBarGrid;
    const bool fillSelected = grid.m_fillSelected != 0, lineSelected = grid.m_lineSelected != 0;
    grid.m_fillSelected = grid.m_lineSelected = grid.m_screenHatchSelected = grid.m_plotHatchSelected = 0;

    const CCellID cell = grid.GetCellFromPt(grid.m_releasePoint);
    CLegend& legend = GetLegend();
    const int entry = EntryOfRow(cell.row);
    bool modified = false;
    // ClickSwitchColumn must stay last: it changes the legend and indexes Entries unchecked, so
    // the range tests have to pass before it runs.
    if (grid.IsValid(cell) && cell.row >= 1 && entry >= 0 && entry < legend.GetColourArraySize() &&
        ClickSwitchColumn(*this, legend, grid, cell, grid.m_releasePoint, entry, grid.m_fillColourCol,
                          grid.m_lineColourCol, fillSelected, lineSelected, modified)) {
        MarkViewDirty();
    }
    if (modified) {
        SetModified(TRUE);
    }
    FillGrid();
}
