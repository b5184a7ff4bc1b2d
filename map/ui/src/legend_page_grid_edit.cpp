// Texts typed into the legend page's grids: numbers of an entry's look,
// class labels, and class bounds kept within the field's values.

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_numbers.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_page.h"
#include "platform/ui/message_box.h"

namespace {

// The legend's field in the theme's attribute table when it is a numeric
// one, its smallest and largest values counted; null otherwise.
CVLField* NumericField(const CTheme& theme, const std::string& name) {
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    CVLField* field = nullptr;
    if (database == nullptr || database->GetTableByName(theme.AttribTable.c_str(), &table) < 0) {
        return nullptr;
    }
    const int position = table->GetFieldByShownName(name.c_str(), &field);
    if (position < 0 || table->IsFieldNumeric(position) == 0) {
        return nullptr;
    }
    // A legend loaded rather than made never had its field's values counted;
    // without them every bound would be taken to 0.
    if (field->m_uniqueCount < 0) {
        table->FindUniqueFieldStuff(field->m_name.c_str(), 0);
    }
    return field;
}

// A typed number; text that names none, or none within largest ("nan",
// "inf", 1e39 for a width), reads as 0: the range table could not store it.
double TypedNumber(const std::string& text, double largest) {
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) && std::fabs(value) <= largest ? value : 0.0;
}

float TypedWidth(const std::string& text) {
    return static_cast<float>(TypedNumber(text, FLT_MAX));
}

}  // namespace

bool CLegendPage::TypeText(int row, const std::string& text) {
    CLegend& legend = GetLegend();
    const int index = EntryOfRow(row);
    if (index < 0 || index >= legend.GetColourArraySize()) {
        return false;
    }
    CLegendSettings& entry = *legend.Entries[static_cast<size_t>(index)];
    CVLField* field = m_thematic != 0 ? NumericField(*m_theme, legend.FieldName) : nullptr;
    if (field == nullptr) {
        entry.PrettyClass = text;
        return true;
    }
    double value = TypedNumber(text, DBL_MAX);
    if (value == std::strtod(entry.FieldValue.c_str(), nullptr)) {
        return false;
    }
    // A field of no values (all empty) has no range to keep to.
    if (field->m_uniqueCount >= 0 && field->m_minimum <= field->m_maximum) {
        if (value < field->m_minimum) {
            value = field->m_minimum;
            MessageBox(m_hWnd, "Value less than the Minimum!", "Error", MB_OK | MB_ICONERROR);
        }
        if (value > field->m_maximum) {
            value = field->m_maximum;
            MessageBox(m_hWnd, "Value greater than the Maximum!", "Error", MB_OK | MB_ICONERROR);
        }
    }
    mapFormatNumber(entry.FieldValue, value);
    legend.ValuesEdited = 1;
    // The objects are classified again by the bounds as typed.
    m_histogramBox.SetCheck(BST_UNCHECKED);
    m_histogramBox.EnableWindow(FALSE);
    m_histogram = 0;
    m_boundsEdited = 1;
    return true;
}

void CLegendPage::OnGridEndEdit(int gridId, int row, int col) {
    CLegend& legend = GetLegend();
    const int index = EntryOfRow(row);
    if (row < 1 || index < 0 || index >= legend.GetColourArraySize()) {
        return;
    }
    CLegendSettings& entry = *legend.Entries[static_cast<size_t>(index)];
    bool changed = false;
    if (gridId == kThematicGrid) {
        CLegendGrid& grid = *m_thematicGrid;
        const std::string text = grid.GetItemText(row, col);
        if (col == grid.m_widthCol || col == grid.m_sizeCol) {
            entry.Width_Size = TypedWidth(text);
            changed = true;
        } else if (col == grid.m_lineTypeCol) {
            entry.Linetype = std::atoi(text.c_str());
            changed = true;
        } else if (col == grid.m_textCol) {
            changed = TypeText(row, text);
        } else if (col == grid.m_hatchNameCol) {
            changed = true;  // the name itself changes only through the hatch dialog
        }
    } else if (gridId == kPieBarGrid) {
        CLegendPieBarGrid& grid = *m_pieBarGrid;
        const std::string text = grid.GetItemText(row, col);
        if (col == grid.m_scaleCol) {
            entry.Width_Size = TypedWidth(text);
            changed = true;
        } else if (col == grid.m_textCol) {
            changed = TypeText(row, text);
        }
    }
    if (changed) {
        legend.Modified = 1;
        SetModified(TRUE);
        MarkViewDirty();
    }
    // The cells show the legend again: a bound kept within range, a hatch
    // name or symbol typed over.
    FillGrid();
}
