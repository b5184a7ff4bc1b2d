#pragma once
// Range tables: a classified legend's class entries stored one row per
// entry, in the per-user CSV files and in the project's tables, and the
// theme's table of range tables that lists them. Older versions wrote rows
// that stop after SymChar (8 values), SymFontName (9) or the hatch columns
// (14); every row is read as far as it goes.

#include <cstddef>
#include <string>
#include <vector>

class CLegend;
class CLegendSettings;

struct RangeTableColumn {
    const char* name;
    int type;  // ODBC SQL type code of the project's table
    int size;  // text columns' length
};

inline constexpr RangeTableColumn kRangeTableColumns[] = {
    {"FieldValue", 1, 254},  {"BrushColor", 4, 0},  {"BrushFillOn", 1, 1},   {"PenColor", 4, 0},
    {"PenDrawOn", 1, 1},     {"Width_Size", 8, 0},  {"Linetype", 4, 0},      {"SymChar", 4, 0},
    {"SymFontName", 1, 254}, {"HatchName", 1, 254}, {"HatchColor", 4, 0},    {"HatchScale", 8, 0},
    {"HatchScreenOn", 1, 1}, {"HatchPlotOn", 1, 1}, {"PrettyClass", 1, 254},
};

// The table of range tables: one row per saved range table, all text of 254.
inline constexpr const char* kRangeTableListColumns[] = {"RangeTableName", "FieldName", "Type",
                                                         "RangeDescription"};

// The object map's entry index is 8 bits: entry 255 is the last it reaches.
inline constexpr int kMaxRangeTableClasses = 255;
// CLegendSettings::HatchName's length.
inline constexpr std::size_t kMaxHatchName = 32;

// An entry's values in column order; the two decimals in decimalFormat
// ("%lg" in the files).
std::vector<std::string> mapRangeTableRow(const CLegendSettings& entry, const char* decimalFormat);

// Rows read into a legend's class entries. The class entries go when the
// reader is made; each row then makes one entry of the values it holds,
// the missing ones left as a row of 8 values leaves them (no hatch, the
// class value as its label). Rows past the last class the object map can
// index are counted, not kept.
class CRangeTableReader {
public:
    CRangeTableReader(CLegend& legend, std::string tableName);
    void AddRow(const std::vector<std::string>& row);
    // Says how many rows were left out and how many hatch names were cut;
    // the number of classes made.
    int Finish();

private:
    CLegend& m_legend;
    std::string m_tableName;
    int m_rows = 0;
    int m_hatchNamesCut = 0;
};

// The range table folder/name.csv below the defaults folder read into the
// legend by CRangeTableReader: the classes made, or -1 with the legend
// unchanged when the file cannot be opened.
int mapReadRangeTableFile(CLegend& legend, const char* folder, const char* name);
