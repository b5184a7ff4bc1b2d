// One theme's row of the theme view file, written from the theme and put
// back into it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "core/text_fields.h"
#include "map/database/map_numbers.h"
#include "map/project/theme_view_file.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

// Column positions.
enum : std::size_t {
    // Each value is the position of its field in the row, so the list in mapThemeViewRow must keep
    // exactly this order. It runs from 0 to 22; a new column goes after kCadLayer, since shorter
    // rows are still read and an insertion would shift every later field of files already written.
    kOrder, kName, kVisible, kLegendTable, kBrushColor, kBrushFillOn, kPenColor, kPenDrawOn, kUpperZoom,
    kLowerZoom, kWidthSize, kLinetype, kSymChar, kSymFont, kTextFontName, kTextFontSize, kTextFontColor,
    kHatchName, kHatchColor, kHatchScale, kHatchScreenOn, kHatchPlotOn, kCadLayer
};

// What the entry and the legend hold of their texts.
constexpr std::size_t kHatchNameChars = 32;
constexpr std::size_t kTextFontNameChars = 31;

// The longest "%lf" text, that of the largest double, takes about 317 characters, so 512 hold it
// without a cut.
std::string Formatted(const char* format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const char* YesNo(int on) {
    return on != 0 ? "Y" : "N";
}

// A text value as the file holds it: no comma may split the row.
std::string Text(const std::string& value) {
    return coreStripComma(value);
}

}  // namespace

// Reading and writing both build the name here, so they meet at the same file. A null dsn gives
// just "View_".
std::string mapThemeViewName(const char* dsn) {
    return std::string("View_") + (dsn != nullptr ? dsn : "");
}

// The theme must have a legend with a default colour, as both are dereferenced unchecked.
// SaveThemesToPersistant passes over themes without them.
std::vector<std::string> mapThemeViewRow(const CTheme& theme) {
    const CLegend& legend = *theme.Legend;
    const CLegendSettings& entry = *legend.GetDefaultColour();
    std::string symFont;
    BYTE charset = 0;
    // The call yields both, but only the face name goes into the row; the charset is dropped.
    entry.GetSymFontNameAndCharset(symFont, charset);
    // The legend table's name is written only while the attribute legend is active, and an empty
    // text makes the reader load none. "%lg" keeps six significant digits, so a width of 0.1234567
    // comes back as 0.123457.
    return {
        std::to_string(theme.DrawOrder),
        Text(theme.Name),
        YesNo(legend.Visible),
        legend.AttributeIsActive() != 0 ? Text(legend.RangeTableName) : std::string(),
        std::to_string(entry.BrushColor),
        YesNo(entry.BrushFillOn),
        std::to_string(entry.PenColor),
        YesNo(entry.PenDrawOn),
        Formatted("%lf", legend.UpperZoomLimit),
        Formatted("%lf", legend.LowerZoomLimit),
        Formatted("%lg", entry.Width_Size),
        std::to_string(entry.Linetype),
        std::to_string(entry.SymChar),
        Text(symFont),
        Text(legend.TextFontName),
        Formatted("%lg", legend.TextFontSize),
        std::to_string(legend.TextFontColor),
        Text(entry.HatchName),
        std::to_string(entry.HatchColor),
        Formatted("%lg", entry.HatchScale),
        YesNo(entry.HatchScreenOn),
        YesNo(entry.HatchPlotOn),
        Text(entry.CadLayer),
    };
}

namespace {

// A row read as far as it goes.
class tViewRow {
public:
    explicit tViewRow(const std::vector<std::string>& values) : m_values(values) {}
    // To be asked before any getter below: they index the row unchecked, and a row may be shorter
    // than the column list.
    bool Has(std::size_t column) const { return column < m_values.size(); }
    const std::string& Text(std::size_t column) const { return m_values[column]; }
    // Only the exact text "Y" is on.
    int Flag(std::size_t column) const { return m_values[column] == "Y" ? 1 : 0; }
    double Number(std::size_t column) const { return coreTextNumber(m_values[column]); }
    int Integer(std::size_t column) const { return coreTextInteger(m_values[column]); }

private:
    // A reference, not a copy: the row's values must outlive this object.
    const std::vector<std::string>& m_values;
};

// Columns are taken one by one, so a row that ends early leaves the remaining settings as they
// were.
void TakeLook(CLegendSettings& entry, const tViewRow& row) {
    if (row.Has(kBrushColor)) {
        entry.BrushColor = mapStoredColour(row.Text(kBrushColor));
        entry.pBrush = std::make_unique<CBrush>(entry.BrushColor);
    }
    if (row.Has(kBrushFillOn))
        entry.BrushFillOn = row.Flag(kBrushFillOn);
    if (row.Has(kPenColor)) {
        entry.PenColor = mapStoredColour(row.Text(kPenColor));
        // The row holds no pen style, so a stored colour also resets the pen to solid. The pen
        // object is made anew to match the fields.
        entry.PenStyle = PS_SOLID;
        entry.pPen = std::make_unique<CPen>(PS_SOLID, 0, entry.PenColor);
    }
    if (row.Has(kPenDrawOn))
        entry.PenDrawOn = row.Flag(kPenDrawOn);
    if (row.Has(kWidthSize))
        entry.Width_Size = mapStoredSize(row.Text(kWidthSize));
    if (row.Has(kLinetype))
        entry.Linetype = row.Integer(kLinetype);
    if (row.Has(kSymChar))
        entry.SymChar = row.Integer(kSymChar);
}

// The name is read without a check, so the caller must have seen that kHatchName is present.
void TakeHatch(CLegendSettings& entry, const tViewRow& row) {
    entry.HatchName = row.Text(kHatchName).substr(0, kHatchNameChars);
    if (row.Has(kHatchColor))
        entry.HatchColor = row.Integer(kHatchColor);
    if (row.Has(kHatchScale))
        entry.HatchScale = mapStoredSize(row.Text(kHatchScale));
    if (row.Has(kHatchScreenOn))
        entry.HatchScreenOn = row.Flag(kHatchScreenOn);
    if (row.Has(kHatchPlotOn))
        entry.HatchPlotOn = row.Flag(kHatchPlotOn);
}

}  // namespace

// The order and name columns are not applied here: mapReadThemeView finds the theme by name and
// numbers it by its place in the file. A theme without a default entry is left unchanged.
void mapApplyThemeView(CTheme& theme, const std::vector<std::string>& values) {
    CLegend* legend = theme.Legend.get();
    CLegendSettings* entry = legend != nullptr ? legend->GetDefaultColour() : nullptr;
    if (entry == nullptr)
        return;
    const tViewRow row(values);
    if (row.Has(kVisible))
        legend->Visible = row.Flag(kVisible);
    if (row.Has(kUpperZoom))
        legend->UpperZoomLimit = row.Number(kUpperZoom);
    if (row.Has(kLowerZoom))
        legend->LowerZoomLimit = row.Number(kLowerZoom);
    TakeLook(*entry, row);
    // An empty symbol font keeps the present one, whereas an empty text font name below is taken
    // as it stands.
    if (row.Has(kSymFont) && !row.Text(kSymFont).empty())
        entry->SetSymFontFace(row.Text(kSymFont));
    if (row.Has(kTextFontName))
        legend->TextFontName = row.Text(kTextFontName).substr(0, kTextFontNameChars);
    if (row.Has(kTextFontSize))
        legend->TextFontSize = row.Number(kTextFontSize);
    if (row.Has(kTextFontColor))
        legend->TextFontColor = row.Integer(kTextFontColor);
    if (row.Has(kHatchName))
        TakeHatch(*entry, row);
    entry->Initialised = 1;
    if (row.Has(kCadLayer))
        entry->CadLayer = row.Text(kCadLayer);
    // Last, because the load may change the legend's entries: nothing of the row is written over
    // them afterwards, and entry is not used again.
    if (row.Has(kLegendTable) && !row.Text(kLegendTable).empty())
        legend->LoadLegend(row.Text(kLegendTable).c_str());
}
