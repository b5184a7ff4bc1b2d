#pragma once
// The design criteria tables: per design speed a row of horizontal, vertical
// and superelevation limits, kept in a criteria file (".vdc") or, when the
// project names none, in the program settings; the TRH 17 rows built in for
// any speed neither holds.

#include <array>
#include <string>
#include <vector>

inline constexpr int kCriteriaRows = 12;
inline constexpr int kCriteriaSheets = 3;
inline constexpr int kCriteriaMaxColumns = 9;
enum CriteriaSheet { kHorizontalCriteria = 0, kVerticalCriteria = 1, kSuperCriteria = 2 };

// A column of a sheet: its heading lines and the check the grid keeps.
struct CriteriaColumn {
    const char* lines[3];
    double minimum;
    double maximum;
    int decimals;
};

int criteriaColumns(int sheet);
const CriteriaColumn& criteriaColumn(int sheet, int column);
// "Horizontal", "Vertical", "Super".
const char* criteriaSheetName(int sheet);
// RoadHDesign, RoadVDesign, RoadSDesign.
const char* criteriaSection(int sheet);

using CriteriaRow = std::array<double, kCriteriaMaxColumns>;

struct CriteriaTables {
    // The row headings, the speeds as text; "0" for a row without one.
    std::array<std::string, kCriteriaRows> headings;
    std::array<std::array<CriteriaRow, kCriteriaRows>, kCriteriaSheets> rows{};
};

inline constexpr const char* kBuiltInSpeeds = "40,50,60,70,80,90,100,110,120,130,140,150";

// The built-in row of the speed as stored text; "" when the tables have none.
const char* criteriaBuiltInRow(int sheet, int speed);
// A stored row: a missing field 0 (the fifth superelevation field 500);
// vertical and superelevation fields whole numbers.
CriteriaRow criteriaParseRow(int sheet, const char* text);
// The row as it is stored: absolute values (the horizontal sheet's last two
// as they stand), the compound-curve ratio with the decimals it needs.
std::string criteriaRowText(int sheet, const CriteriaRow& row);

// The tables of the file ("" the program settings): its speed list and rows,
// a missing key the built-in row of its speed; restore takes the built-in
// list and rows whatever is stored. Values are rounded to their columns'
// decimals, as the sheets show them. What the stored text breaks (a speed
// that is no whole number or comes twice, a value outside its column's
// check) is added to problems, naming the file, section and key.
CriteriaTables criteriaRead(const std::string& file, bool restore, std::vector<std::string>* problems = nullptr);
// The speed list and the three sections written to the file (whole, or not
// at all: false) or to the program settings: every row with a speed.
bool criteriaWrite(const std::string& file, const CriteriaTables& tables);
// The row whose heading is the speed; -1 when none is.
int criteriaRowOfSpeed(const CriteriaTables& tables, int speed);

// The project's criteria settings ([RoadVDesign] Design, Speed, Terrain and
// Pen) and the vertical row of its design speed from the store in use (the
// built-in row for a speed it has not) into the vertical module's values, as
// the vertical alignment takes them when it opens for editing.
void ReadVerticalCriteria();
