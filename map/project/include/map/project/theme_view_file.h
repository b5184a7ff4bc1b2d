#pragma once
// The theme view file: how each user last saw a project's themes (draw
// order, shown or not, zoom limits, the default look of each legend and the
// range table in force), one row a theme, as "View_<DSN>.csv" in the data
// source's per-user folder. Files of earlier versions end after column 13,
// 14, 15, 16, 17 or 22; a row is read as far as it goes.

#include <string>
#include <vector>

class CCSVFile;
class CTheme;
class UI_LIST;

inline constexpr const char* kThemeViewColumns[] = {
    "REDRAWORDER",   "THEMENAME",    "VISIBLE",      "LEGENDTABLE", "BrushColor",     "BrushFillOn",
    "PenColor",      "PenDrawOn",    "UpperZoomLimit", "LowerZoomLimit", "Width_Size", "Linetype",
    "SymChar",       "SymFontName",  "TextFontName", "TextFontSize", "TextFontColor", "HatchName",
    "HatchColor",    "HatchScale",   "HatchScreenOn", "HatchPlotOn", "CadLayer",
};

// The file's name (without ".csv") for the data source.
std::string mapThemeViewName(const char* dsn);
// The theme's row, a value per column, commas in its texts made blanks.
std::vector<std::string> mapThemeViewRow(const CTheme& theme);
// What a row holds of the theme's legend and its default entry put in
// place (the draw order aside); the row's range table loaded last.
void mapApplyThemeView(CTheme& theme, const std::vector<std::string>& row);
// Every further row of the open file applied to the listed theme it names,
// which takes the next draw order from 0 in file order; rows naming no
// theme are passed over. The next draw order.
int mapReadThemeView(CCSVFile& file, const UI_LIST& themes);
