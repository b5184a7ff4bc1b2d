#pragma once
// The five edge sheets (Crossfalls, Widths, Templates, Kerbs Left, Kerbs
// Right) and their design-file sections: the layouts of a single and a dual
// road, a section's line as the cells of its row, and a row's cells as the
// line written back. Numbers are the sheets' texts; an empty cell is a
// blank.

#include <functional>
#include <string>
#include <vector>

inline constexpr int kEdgeCrossfallSheet = 1;
inline constexpr int kEdgeWidthSheet = 2;
inline constexpr int kEdgeTemplateSheet = 3;
inline constexpr int kEdgeKerbLeftSheet = 4;
inline constexpr int kEdgeKerbRightSheet = 5;
inline constexpr int kEdgeSheetCount = 5;

// A column of a sheet: its title, width in characters (0 hidden) and
// number format (null for text).
struct EdgeSheetColumn {
    const char* title;
    short width;
    const char* format;
};

struct EdgeSheetLayout {
    const char* name;
    std::vector<EdgeSheetColumn> columns;
};

// The sheet's layout (1 to 5) for the road's carriageways.
const EdgeSheetLayout& edgeSheetLayout(int sheet, bool dual);
// The design-file section of the sheet.
const char* edgeSheetSection(int sheet);
// The hidden column holding the number of a kerb name column.
inline int edgeKerbNumberColumn(int column, bool dual) {
    return column + (dual ? 4 : 2);
}
// The kerb name columns of a kerb sheet: 2 to this.
inline int edgeLastKerbNameColumn(bool dual) {
    return dual ? 5 : 3;
}

// One cell a design-file row fills: a number or a text.
struct EdgeSheetCell {
    int column = 0;
    bool number = false;
    double value = 0.0;
    std::string text;
};

// What a row needs of the road: the name of a kerb number ("" when no
// library holds it) and whether a name is one of the road's templates.
struct EdgeSheetNames {
    std::function<std::string(int kerb)> kerbName;
    std::function<bool(const std::string& name)> isTemplate;
};

// The cells of one line of the sheet's section; a blank width or a missing
// field fills none. damaged: a field that is no number within 1e9 (nor a
// width's blank mark), left empty.
std::vector<EdgeSheetCell> edgeSheetRowCells(int sheet, bool dual, const char* text, const EdgeSheetNames& names,
                                             bool& damaged);

// A row's line for the sheet's section from its cells' texts (cell(column)),
// an empty cell read as 0 except for a width of a middle row (endRow false),
// written as the blank mark. Template names lose their commas and line
// breaks. exact: numbers with every digit (for the list read from the
// sheets), else the file's decimals.
std::string edgeSheetLine(int sheet, bool dual, const std::function<std::string(int column)>& cell, bool endRow,
                          bool exact = false);

// The name as a template cell takes it: at most 20 characters, no character
// cut in two.
std::string edgeTemplateCellName(const std::string& name);
