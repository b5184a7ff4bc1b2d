// The edge sheets' layouts and the conversion of their rows to and from
// the design file's lines.

#include "edges/edge_sheet.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "edges/edge_control.h"
#include "edges/edge_design_rows.h"
#include "shell/design_section.h"

namespace {

// Largest magnitude accepted from a file field; exactly 1e9 still passes, anything beyond marks
// the row as damaged.
constexpr double kFieldLimit = 1e9;
// Counted in bytes, not in characters; edgeTemplateCellName takes care of the difference.
constexpr int kTemplateNameChars = 20;
// Names in a template row: the "Temp" column and the nine "Add" columns, so sheet columns 2 to 11.
constexpr int kTemplateFields = 10;

// The order of the push_back calls is the sheet numbering, since edgeSheetLayout takes sheet n
// from index n - 1: crossfalls, widths, templates, left kerbs, right kerbs. Column positions count
// in the same way, from 1, and the row conversions below address cells by them, so a column moved
// here must be moved there too.
std::vector<EdgeSheetLayout> MakeLayouts(bool dual) {
    std::vector<EdgeSheetLayout> layouts;
    if (!dual) {
        layouts.push_back({"Crossfalls",
                           {{"Chainage", 10, "0.000"},
                            {"% Left", 8, "0.000"},
                            {"% Right", 8, "0.000"},
                            {"Round", 8, "0.000"},
                            {"H-Curve", 6, "0"}}});
        layouts.push_back({"Widths", {{"Chainage", 10, "0.000"}, {"m Left", 8, "0.000"}, {"m Right", 8, "0.000"}}});
    } else {
        layouts.push_back({"Crossfalls",
                           {{"Chainage", 10, "0.000"},
                            {"% Left\n\rCWay", 8, "0.000"},
                            {"% Right\nCWay", 8, "0.000"},
                            {"Round", 8, "0.000"},
                            {"H-Curve", 6, "0"}}});
        layouts.push_back({"Widths",
                           {{"Chainage", 10, "0.000"},
                            {"m Left\nCL-Pivot", 10, "0.000"},
                            {"m Left\nPivot-SBP", 10, "0.000"},
                            {"m Left\nPivot-MBP", 10, "0.000"},
                            {"m Right\nCL-Pivot", 10, "0.000"},
                            {"m Right\nPivot-MBP", 10, "0.000"},
                            {"m Right\nPivot-SBP", 10, "0.000"}}});
    }
    static const char* const kAdd[] = {"Add 1", "Add 2", "Add 3", "Add 4", "Add 5",
                                       "Add 6", "Add 7", "Add 8", "Add 9"};
    EdgeSheetLayout templates{"Templates", {{"Chainage", 10, "0.000"}, {"Temp", 10, nullptr}}};
    for (const char* add : kAdd)
        templates.columns.push_back({add, 10, nullptr});
    layouts.push_back(templates);
    for (const char* side : {"Kerbs Left", "Kerbs Right"}) {
        EdgeSheetLayout kerbs{side, {{"Chainage", 10, "0.000"}}};
        if (!dual) {
            kerbs.columns.push_back({"Kerb (-super)", 10, nullptr});
            kerbs.columns.push_back({"Kerb (+super)", 10, nullptr});
        } else {
            kerbs.columns.push_back({"Shoulder Kerb\n(-super)", 10, nullptr});
            kerbs.columns.push_back({"Shoulder Kerb\n(+super)", 10, nullptr});
            kerbs.columns.push_back({"Median Kerb\n(-super)", 10, nullptr});
            kerbs.columns.push_back({"Median Kerb\n(+super)", 10, nullptr});
        }
        // The kerb numbers of the name columns, hidden.
        for (int c = 2; c <= edgeLastKerbNameColumn(dual); ++c)
            kerbs.columns.push_back({"", 0, nullptr});
        layouts.push_back(kerbs);
    }
    return layouts;
}

// Field n (from 1) of the line, as stored; false when the line has fewer.
bool Field(const char* text, int n, std::string& field) {
    // Steps over n - 1 commas. In "12.5,,3" field 2 is found and empty, while field 4 does not
    // exist and gives false; the template loop relies on that difference to stop.
    for (int i = 1; i < n; ++i) {
        while (*text && *text != ',')
            ++text;
        if (*text != ',')
            return false;
        ++text;
    }
    const char* end = text;
    while (*end && *end != ',')
        ++end;
    field.assign(text, end);
    return true;
}

// Strips blanks and tabs at both ends. Text made up of nothing else returns early, because substr
// from npos would throw.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text as a number, as strtod reads it; false when anything is
// left over (value then holds what strtod read of its start, as atof). The
// plain decimal form of sheet cells and file rows is read without strtod's
// locale, which the load and the save would pay for every cell.
bool ReadNumber(const std::string& text, double& value) {
    const char* const first = text.c_str();
    const char* const last = first + text.size();
    const std::from_chars_result plain = std::from_chars(first, last, value);
    // Accepted only when the whole text was used. A leading plus or blank, which from_chars does
    // not take, goes on to strtod, and so does "12abc", which ends as false with 12 in value.
    if (plain.ec == std::errc{} && plain.ptr == last)
        return true;
    char* end = nullptr;
    value = std::strtod(first, &end);
    return end != first && *end == '\0';
}

// Field n as a number into the column's cell; an empty or missing field
// (or a width's blank) fills none.
void NumberField(const char* text, int n, int column, bool allowBlank, std::vector<EdgeSheetCell>& cells,
                 bool& damaged) {
    // damaged is only ever set here, never cleared, so one bad field marks the whole row however
    // many good ones follow.
    std::string field;
    if (!Field(text, n, field))
        return;
    field = Trimmed(field);
    if (field.empty())
        return;
    double value = 0.0;
    // Words such as "nan" and "inf" read as numbers, hence the separate test for a finite value.
    if (!ReadNumber(field, value) || !std::isfinite(value)) {
        damaged = true;
        return;
    }
    // The blank mark is recognised before the limit is applied. In a width it simply means an
    // empty cell; in any other field it counts as damage.
    if (EdgeIsBlank(value)) {
        if (!allowBlank)
            damaged = true;
        return;
    }
    if (std::fabs(value) > kFieldLimit) {
        damaged = true;
        return;
    }
    EdgeSheetCell cell;
    cell.column = column;
    cell.number = true;
    cell.value = value;
    cells.push_back(cell);
}

// An empty text adds no cell, so callers can pass a name without testing it first.
void TextCell(int column, std::string text, std::vector<EdgeSheetCell>& cells) {
    if (text.empty())
        return;
    EdgeSheetCell cell;
    cell.column = column;
    cell.text = std::move(text);
    cells.push_back(std::move(cell));
}

// How a number is written: fixed with the digits given, or (exact) the
// shortest of 17 significant digits, the texts printf's "%.3f", "%.0f" and
// "%.17g" give.
struct NumberForm {
    std::chars_format format;
    int digits;
};

// Appends one field, with a comma in front unless the line is still empty, so the first call
// starts the line. to_chars ignores the locale and writes a point for decimals, which keeps the
// comma free to separate fields.
void AppendNumber(std::string& line, NumberForm form, double value) {
    // The widest fixed-point double is some 320 characters.
    char buffer[400];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, form.format, form.digits);
    if (!line.empty())
        line += ',';
    line.append(buffer, written.ptr);
}

// An empty cell becomes the blank mark or 0, as the caller asks. ReadNumber's result is not looked
// at: "2.5x" counts as 2.5 and text without a number as 0.
double CellNumber(const std::string& text, bool blankMark) {
    if (text.empty())
        return blankMark ? kEdgeBlankCell : 0.0;
    double value = 0.0;
    ReadNumber(text, value);
    return value;
}

}  // namespace

// Both sets are built on the first call and kept for the life of the program, so the reference
// returned stays valid. A sheet number out of range gets the first layout, Crossfalls.
const EdgeSheetLayout& edgeSheetLayout(int sheet, bool dual) {
    static const std::vector<EdgeSheetLayout> single = MakeLayouts(false);
    static const std::vector<EdgeSheetLayout> twin = MakeLayouts(true);
    const std::vector<EdgeSheetLayout>& layouts = dual ? twin : single;
    const int at = sheet < 1 || sheet > kEdgeSheetCount ? 0 : sheet - 1;
    return layouts[static_cast<std::size_t>(at)];
}

const char* edgeSheetSection(int sheet) {
    switch (sheet) {
    case kEdgeWidthSheet:
        return kEdgeWidthSection;
    case kEdgeTemplateSheet:
        return kEdgeTemplateSection;
    case kEdgeKerbLeftSheet:
        return kEdgeKerbLeftSection;
    case kEdgeKerbRightSheet:
        return kEdgeKerbRightSection;
    default:
        return kEdgeGradeSection;
    }
}

// Shortens a name to at most 20 bytes without splitting a UTF-8 character. With 19 plain letters
// and then a two-byte character, byte 20 is a continuation byte, so the cut moves back to 19 and
// the character is dropped whole.
std::string edgeTemplateCellName(const std::string& name) {
    if (name.size() <= static_cast<std::size_t>(kTemplateNameChars))
        return name;
    std::size_t size = kTemplateNameChars;
    // Back to the start of a character: a UTF-8 continuation byte is none.
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return name.substr(0, size);
}

std::vector<EdgeSheetCell> edgeSheetRowCells(int sheet, bool dual, const char* text, const EdgeSheetNames& names,
                                             bool& damaged) {
    std::vector<EdgeSheetCell> cells;
    // Cleared once per row, before the fields add their findings; a null text yields no cells and
    // no damage.
    damaged = false;
    if (!text)
        return cells;
    switch (sheet) {
    case kEdgeCrossfallSheet:
        for (int f = 1; f <= 5; ++f)
            NumberField(text, f, f, false, cells, damaged);
        break;
    case kEdgeWidthSheet: {
        NumberField(text, 1, 1, false, cells, damaged);
        // The file keeps the right side as CL-pivot, pivot-SBP, pivot-MBP;
        // the sheet shows pivot-MBP before pivot-SBP.
        static const int kSingle[] = {2, 3};
        // Indexed from file field 2: field 6 goes to column 7 and field 7 to column 6.
        // edgeSheetLine holds the same table for writing, and the two must agree or a load and
        // save would swap the right side's widths.
        static const int kDual[] = {2, 3, 4, 5, 7, 6};
        const int* columns = dual ? kDual : kSingle;
        const int count = dual ? 6 : 2;
        for (int i = 0; i < count; ++i)
            NumberField(text, i + 2, columns[i], true, cells, damaged);
        break;
    }
    case kEdgeTemplateSheet:
        NumberField(text, 1, 1, false, cells, damaged);
        for (int f = 2; f <= kTemplateFields + 1; ++f) {
            std::string name;
            if (!Field(text, f, name))
                break;
            // Shortened before the lookup, so isTemplate is asked about the name as the cell would
            // show it. A name it does not know is left out without marking the row damaged, and
            // with isTemplate unset no name is kept.
            name = edgeTemplateCellName(name);
            if (!name.empty() && names.isTemplate && names.isTemplate(name))
                TextCell(f, name, cells);
        }
        break;
    default: {
        NumberField(text, 1, 1, false, cells, damaged);
        const int last = edgeLastKerbNameColumn(dual);
        for (int c = 2; c <= last; ++c) {
            // Collected apart from the row's cells, so that the name can go in ahead of the number
            // and a field without a usable number adds neither.
            std::vector<EdgeSheetCell> number;
            NumberField(text, c, edgeKerbNumberColumn(c, dual), false, number, damaged);
            if (number.empty())
                continue;
            // The limit of 1e9 in NumberField keeps the value within an int. A fraction is cut off
            // for the name lookup only; the hidden cell keeps the number as read.
            const int kerb = static_cast<int>(number.front().value);
            if (names.kerbName)
                TextCell(c, names.kerbName(kerb), cells);
            cells.push_back(number.front());
        }
        break;
    }
    }
    return cells;
}

std::string edgeSheetLine(int sheet, bool dual, const std::function<std::string(int column)>& cell, bool endRow,
                          bool exact) {
    // With exact set, all numbers keep 17 significant digits and so read back to the same double;
    // otherwise they are rounded for the file. A value of 0.5 is written as "0.5" in the first
    // case and as "0.500" in the second.
    const NumberForm every{std::chars_format::general, 17};
    const NumberForm decimals = exact ? every : NumberForm{std::chars_format::fixed, 3};
    const NumberForm whole = exact ? every : NumberForm{std::chars_format::fixed, 0};
    std::string line;
    switch (sheet) {
    case kEdgeCrossfallSheet:
        for (int c = 1; c <= 4; ++c)
            AppendNumber(line, decimals, CellNumber(cell(c), false));
        AppendNumber(line, whole, CellNumber(cell(5), false));
        break;
    case kEdgeWidthSheet: {
        AppendNumber(line, decimals, CellNumber(cell(1), false));
        static const int kSingle[] = {2, 3};
        static const int kDual[] = {2, 3, 4, 5, 7, 6};
        const int* columns = dual ? kDual : kSingle;
        const int count = dual ? 6 : 2;
        // An empty width is written as the blank mark, which loads as an empty cell again; in an
        // end row it becomes 0 instead.
        for (int i = 0; i < count; ++i)
            AppendNumber(line, decimals, CellNumber(cell(columns[i]), !endRow));
        break;
    }
    case kEdgeTemplateSheet:
        AppendNumber(line, decimals, CellNumber(cell(1), false));
        for (int c = 2; c <= kTemplateFields + 1; ++c) {
            std::string name = roadOneLine(cell(c));
            // A comma inside a name would push the later names into the wrong fields, so "A,B" is
            // written as "AB". Empty names still get their comma, which keeps the count of fields
            // fixed.
            std::erase(name, ',');
            line += ',';
            line += name;
        }
        break;
    default:
        AppendNumber(line, decimals, CellNumber(cell(1), false));
        // The number comes from the hidden column, not from the name shown beside it, so changing
        // only the name cell does not alter the line. An empty number is written as 0.
        for (int c = 2; c <= edgeLastKerbNameColumn(dual); ++c)
            AppendNumber(line, whole, CellNumber(cell(edgeKerbNumberColumn(c, dual)), false));
        break;
    }
    return line;
}
