// The one row reader of the vertical alignment: spreadsheet rows for the
// gather, the saves and the dialogs, design-file rows for the readers.

#include "vertical/vertical_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/ini_list.h"
#include "core/messages.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

// Applies to the size of a field in either direction; a larger number makes its row unreadable.
constexpr double kVerticalFieldLimit = 1e9;

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// One field up to the next comma: blanks around a number allowed, nothing
// else; an empty field is absent. Read in place, as every row of a long
// alignment passes here.
bool ParseField(const char*& text, double& value, bool& present) {
    // The caller's pointer is moved past the comma, so repeated calls walk along the row. "12.5,
    // ,3" gives 12.5, then an absent field, then 3. At the end of the text the pointer stays put,
    // and further calls report absent fields.
    const char* at = text;
    while (Blank(*at))
        ++at;
    value = 0.0;
    present = *at != ',' && *at != '\0';
    bool sound = true;
    if (present) {
        char* stop = nullptr;
        value = std::strtod(at, &stop);
        // strtod also accepts words such as "inf" and "nan", which the finite test turns away. If
        // it stopped where it began there was no number at all.
        sound = stop != at && std::isfinite(value) && std::fabs(value) <= kVerticalFieldLimit;
        at = stop;
        while (Blank(*at))
            ++at;
        // Whatever follows the number must be the end of the field, so "12m" is refused and not
        // read as 12.
        sound = sound && (*at == ',' || *at == '\0');
    }
    while (*at != ',' && *at != '\0')
        ++at;
    text = *at == ',' ? at + 1 : at;
    return sound;
}

// Fixed decimals as printf's "%.*lf" gives them, a long alignment's rows
// formatted without its cost.
void Append(std::string& line, double value, int decimals) {
    char text[64];
    // to_chars writes no terminating null, so the text is appended as a range up to the returned
    // end.
    const auto [end, failed] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (failed == std::errc{})
        line.append(text, end);
    else
        line += "0";
}

std::string Line(const VerticalRow& row, int decimals) {
    std::string line;
    line.reserve(40);
    Append(line, row.chainage, 3);
    line += ',';
    Append(line, row.level, 3);
    line += ',';
    Append(line, row.value, decimals);
    return line;
}

}  // namespace

// Chainage and level are required, the third field is not: "100,25.5" reads with a value of 0,
// while "100,,80" fails. Text after a third comma is ignored. On failure the row may be partly
// filled and should not be used.
bool verticalParseRow(const char* text, VerticalRow& row) {
    row = VerticalRow{};
    bool chainage = false, level = false, value = false;
    if (!ParseField(text, row.chainage, chainage) || !ParseField(text, row.level, level))
        return false;
    if (!chainage || !level)
        return false;
    return ParseField(text, row.value, value);
}

std::string verticalAlignmentLine(const VerticalRow& row) {
    return Line(row, 3);
}

// Grades need the extra decimals: 0.0123456 would be cut to 0.012 by the alignment format.
// Chainage and level keep three decimals in both.
std::string verticalGradeLine(const VerticalRow& row) {
    return Line(row, 7);
}

void verticalTellDamagedRow(INI_LIST* file, const char* section, int line, const char* text) {
    char name[1024] = "";
    if (file)
        file->GetFileName(name);
    char message[1400];
    // At most 80 characters of the row are quoted, so a long damaged line cannot crowd out the
    // rest of the message.
    std::snprintf(message, sizeof message, "%s\nRow %d of [%s] cannot be read:\n%.80s", name, line, section, text);
    ErrorMessage(message);
}

// The side's sheet current while the rows are read or written; the active
// side's again after.
class SideSheet {
public:
    // Sides count from 0 and sheets from 1. The switch is skipped when the right sheet is already
    // current.
    SideSheet(CSpreadFrame* sheet, int side) : m_sheet(sheet) {
        if (m_sheet && m_sheet->Sheet() != side + 1)
            m_sheet->Sheet(side + 1, 0);
    }
    ~SideSheet() {
        // The active side is read now and not remembered from the constructor, so a change of side
        // made in between is respected.
        const int active = verticalState().activeSide + 1;
        if (m_sheet && m_sheet->Sheet() != active)
            m_sheet->Sheet(active, 0);
    }
    // A copy would switch the sheet back when it was destroyed, while the original was still in
    // use.
    SideSheet(const SideSheet&) = delete;
    SideSheet& operator=(const SideSheet&) = delete;

private:
    CSpreadFrame* m_sheet;
};

namespace {

// A cell of blanks is as empty as one with nothing in it: read as a number
// it would make the row a VPI at chainage 0, level 0.
bool RowEmpty(CSpreadFrame& sheet, int r) {
    for (int column = 1; column <= 3; ++column) {
        const std::string text = sheet.TextRC(r, column);
        for (const char c : text)
            if (!Blank(c))
                return false;
    }
    return true;
}

}  // namespace

// Counts up to the first empty row: with rows 1 to 4 filled, 5 empty and 6 filled the answer is 4.
int CVerticalAlignment::DataRows(int side) {
    if (!m_sheet)
        return 0;
    const SideSheet on(m_sheet, side);
    const int end = std::min(m_sheet->LastRow(1), m_sheet->MaxRow());
    int rows = 0;
    while (rows < end && !RowEmpty(*m_sheet, rows + 1))
        ++rows;
    return rows;
}

// Finds the first cell that holds something other than a single finite number; "12.5 " passes,
// "12.5m" is reported. Blank cells are skipped, and the search ends at the first empty row. The
// output arguments are set only when the result is true.
bool CVerticalAlignment::FindTextCell(int side, int& row, int& column, std::string& text) {
    if (!m_sheet)
        return false;
    const SideSheet on(m_sheet, side);
    const int end = std::min({m_sheet->LastRow(1), m_sheet->MaxRow(), m_capacity});
    for (int r = 1; r <= end && !RowEmpty(*m_sheet, r); ++r)
        for (int c = 1; c <= 3; ++c) {
            const std::string cell = m_sheet->TextRC(r, c);
            const char* at = cell.c_str();
            while (Blank(*at))
                ++at;
            if (*at == '\0')
                continue;
            char* stop = nullptr;
            const double value = std::strtod(at, &stop);
            while (stop != at && Blank(*stop))
                ++stop;
            if (stop != at && *stop == '\0' && std::isfinite(value))
                continue;
            row = r;
            column = c;
            text = cell;
            return true;
        }
    return false;
}

// The row is zeroed first, so after a false result it holds no values from an earlier call.
bool CVerticalAlignment::GetRow(int r, int side, VerticalRow& row) {
    row = VerticalRow{};
    if (!m_sheet || r < 1)
        return false;
    const SideSheet on(m_sheet, side);
    // A row of zeros is a VPI like any other (a local datum at chainage 0):
    // only a row with every cell empty ends the data.
    if (r > m_sheet->LastRow(1) || RowEmpty(*m_sheet, r))
        return false;
    row.chainage = m_sheet->NumberRC(r, 1);
    row.level = m_sheet->NumberRC(r, 2);
    row.value = m_sheet->NumberRC(r, 3);
    return true;
}

void CVerticalAlignment::PutRow(const VerticalRow& row, int r, int side) {
    if (!m_sheet || r < 1 || r > m_sheet->MaxRow())
        return;
    const SideSheet on(m_sheet, side);
    m_sheet->NumberRC(r, 1, row.chainage);
    m_sheet->NumberRC(r, 2, row.level);
    m_sheet->NumberRC(r, 3, row.value);
}

// The result has no gaps: it stops at the first empty row even when more data follows. A negative
// last row means as many rows as the point arrays are allowed, and a first row below 1 is raised
// to 1.
std::vector<VerticalRow> CVerticalAlignment::SheetRows(int side, int first, int last) {
    std::vector<VerticalRow> rows;
    if (!m_sheet)
        return rows;
    const SideSheet on(m_sheet, side);
    const int end = std::min({m_sheet->LastRow(1), m_sheet->MaxRow(), last < 0 ? m_capacity : last});
    for (int r = std::max(first, 1); r <= end; ++r) {
        if (RowEmpty(*m_sheet, r))
            break;
        rows.push_back({m_sheet->NumberRC(r, 1), m_sheet->NumberRC(r, 2), m_sheet->NumberRC(r, 3)});
    }
    return rows;
}

// Returns the number of rows, 0 for none and -1 for a damaged section, and in the last two cases
// the list is empty.
int CVerticalAlignment::ReadRows(const char* section, int limit, std::vector<VerticalRow>& rows) {
    rows.clear();
    int damaged = -1;
    std::string damagedText;
    roadReadDesignSection(DesignFile(), section, limit, [&](int index, const char* text) {
        VerticalRow row;
        // The first damaged row is the one reported; later rows are passed over, so the user gets
        // a single message.
        if (damaged >= 0)
            return;
        if (!verticalParseRow(text, row)) {
            damaged = index;
            damagedText = text;
            return;
        }
        rows.push_back(row);
    });
    if (damaged >= 0) {
        // A side read only in part would give levels of another alignment.
        verticalTellDamagedRow(DesignFile(), section, damaged + 1, damagedText.c_str());
        rows.clear();
        return -1;
    }
    return static_cast<int>(rows.size());
}

// An empty and a damaged section both give 0. The points take just the three entered values here;
// grades and curve points come from ComputeCurves afterwards.
int CVerticalAlignment::ReadSection(const char* section, int side) {
    std::vector<VerticalRow> rows;
    if (ReadRows(section, m_capacity, rows) <= 0 || !Points(side))
        return 0;
    VerticalPoint* p = Points(side);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Clears results left by an earlier computation before the new values go in.
        p[i] = VerticalPoint{};
        p[i].chainage = rows[i].chainage;
        p[i].level = rows[i].level;
        p[i].curveValue = rows[i].value;
    }
    return static_cast<int>(rows.size());
}

// Fills the side's points from one of three sources: the grade elements in element entry, the
// sheet while it is valid, otherwise the design file. A drag row replaces the chainage and level
// of one sheet row without touching the sheet, so a move can be computed before it is stored.
int CVerticalAlignment::Gather(int side, int overlapMessages, int firstRow, int lastRow, int dragRow,
                               double dragChainage, double dragLevel) {
    VerticalEditState& state = verticalState();
    int count = 0;
    if (ElementEntry()) {
        count = ComputeFromElements(side);
    } else if (m_sheet && state.sheetValid) {
        VerticalPoint* p = Points(side);
        // Read from row 1 even when firstRow is later, so that row r is always at index r - 1.
        // Points before firstRow keep what they held.
        const std::vector<VerticalRow> rows = SheetRows(side, 1, lastRow);
        for (int r = std::max(firstRow, 1); r <= static_cast<int>(rows.size()); ++r) {
            VerticalPoint& v = p[r - 1];
            v = VerticalPoint{};
            const VerticalRow& row = rows[static_cast<std::size_t>(r - 1)];
            v.chainage = r == dragRow ? dragChainage : row.chainage;
            v.level = r == dragRow ? dragLevel : row.level;
            v.curveValue = row.value;
            // The count is the number of the last row, not of the rows copied: starting at row 3
            // of 5 still gives 5.
            count = r;
        }
    } else {
        count = ReadSection(side == 1 ? kRightAlignmentSection : kLeftAlignmentSection, side);
    }
    // One point has no grade, so curves need at least two. Element entry is left out, its points
    // coming from ComputeFromElements.
    if (count >= 2 && !ElementEntry())
        ComputeCurves(side, count, overlapMessages);
    // Shared by both sides and overwritten at each call, so it describes the side gathered last.
    state.pointCount = count;
    return count;
}
