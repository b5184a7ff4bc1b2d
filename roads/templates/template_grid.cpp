/*
 * Keeps the template's tables as ten sheets of one grid and carries their rows to and from a
 * TEMPLATE record. Cells are read and written on the current sheet, so the code that fills, clears
 * or reads a given sheet commits any open edit, switches to it, does its work and switches back.
 * Between TemplateToSheet and SheetToTemplate the cells hold plain text: PLC codes appear as
 * labels, and an addition's limit is split into an amount and two words. The edit, key and menu
 * handlers raise m_changed, while filling a sheet from the record does not raise it itself.
 */
#include "templates/template_grid.h"

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "database/points/database_app.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/ui_defs.h"
#include "templates/pavement_designer_runner.h"
#include "templates/pavement_layer_dlg.h"

// Codes and labels carry the same sign. The labels are also the text stored in the layer cells,
// and their order here is the order of the drop list.
const CTemplateGrid::Plc CTemplateGrid::kPlcs[8] = {
    {-103, "-BackKRB Sldr"}, {-100, "-ShldrBP"}, {-101, "-MedBP"},  {-104, "-BackKRB Med"},
    {104, "+BackKRB Med"},   {101, "+MedBP"},    {100, "+ShldrBP"}, {103, "+BackKRB Sldr"},
};

// Indexed by sheet number, in the same order as the table in RangeOf; the two must be changed
// together.
const char* const CTemplateGrid::kTabs[kSheets] = {"LoMed", "UpMed", "LComp", "RComp",   "LCut",
                                                   "RCut",  "LFill", "RFill", "LLayers", "RLayers"};

namespace {

constexpr const char* kFullSheet = "The sheet is full: delete its last row before inserting one";

// The looks of one column. A column's number is its index in the arrays below, so their order must
// follow the column constants used to fill and read the cells.
struct ColumnLook {
    const char* heading;
    int width;
    int decimals;  // -1: a text column
    const char* hint;
};

// Headings that begin with a line break leave their first line blank, so that short words stand on
// the second line beside the taller headings. Medians and compulsory points differ only in the
// direction their hints give.
constexpr ColumnLook kMedianCols[] = {
    {"\nHor.", 52, 3, "Horizontal movement towards CL"},
    {"\nVer.", 52, 3, "Vertical movement towards CL"},
    {"\nID", 30, 0, "User defined ID marker"},
};
constexpr ColumnLook kCompulsoryCols[] = {
    {"\nHor.", 52, 3, "Horizontal movement away from CL"},
    {"\nVer.", 52, 3, "Vertical movement away from CL"},
    {"\nID", 30, 0, "User defined ID marker"},
};
constexpr ColumnLook kAdditionCols[] = {
    {"\nHor.", 52, 3, "Horizontal movement towards the batter."},
    {"\nVer.", 52, 3, "Vertical movement towards the batter."},
    {"\nSlope", 52, 3, "Slope 1:x from final point."},
    {"Min\nHeight", 52, 3, "Min. height of cut/fill condition."},
    {"Max\nHeight", 52, 3, "Max. height of cut/fill condition."},
    {"Min/Max\nOffset", 52, 3, "Min or Max offset value."},
    {"Offset\nType", 60, -1, "Right click to toggle, Is the previous value a Max or Minimum offset?"},
    {"Min/Max\nOffset\nfrom SBP", 60, -1,
     "Right click to toggle. No, to measure offset from the CL, and Yes from SBP?"},
    {"\nID", 30, 0, "User defined ID marker"},
};
constexpr ColumnLook kLayerCols[] = {
    {"Left\nShift", 48, 3, "Layer shift from Left PLC"},
    {"Left\nPLC", 105, -1, "PLC for left layer edge."},
    {"Right\nPLC", 105, -1, "PLC for right layer edge."},
    {"Right\nShift", 48, 3, "Layer shift from Right PLC"},
    {"Layer\nDepth", 52, 3, "Layer height in meters"},
    {"Layer\nDescription", 255, -1, "Layer description"},
};

// Relies on the order of the sheet numbers: medians first, then compulsory points, then additions,
// with the layers left over. RowEmpty and SheetCols make the same assumption.
const ColumnLook* LooksOf(int sheet) {
    if (sheet <= CTemplateGrid::kUpMed)
        return kMedianCols;
    if (sheet <= CTemplateGrid::kRComp)
        return kCompulsoryCols;
    if (CTemplateGrid::IsAdditionSheet(sheet))
        return kAdditionCols;
    return kLayerCols;
}

// Used when words are read back, so "yes" counts the same as "Yes".
bool Same(const std::string& text, const char* word) {
    return strcasecmp(text.c_str(), word) == 0;
}

// The words a toggle column keeps as they were typed.
bool IsOffsetWord(const char* text) {
    // Only these spellings pass. "MAX" is not among them, so it is replaced by the fallback "Min"
    // rather than read as a maximum.
    return std::strcmp(text, "Min") == 0 || std::strcmp(text, "min") == 0 || std::strcmp(text, "Max") == 0 ||
           std::strcmp(text, "max") == 0;
}
bool IsSbpWord(const char* text) {
    return std::strcmp(text, "Yes") == 0 || std::strcmp(text, "yes") == 0 || std::strcmp(text, "No") == 0 ||
           std::strcmp(text, "no") == 0;
}

// A number too long for the buffer is cut short, never written past its end.
std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

// One class serves both toggle columns, and its fallback word tells which: "Min" marks the offset
// type, anything else the SBP answer. Empty cells stay empty. NormaliseToggles applies the same
// rule to the stored text.
void CToggleFormat::ApplyDisplayFormat(CUGCell* cell) {
    if (cell == nullptr || cell->GetTextLength() == 0)
        return;
    const bool known =
        std::strcmp(m_fallback, "Min") == 0 ? IsOffsetWord(cell->GetText()) : IsSbpWord(cell->GetText());
    if (!known)
        cell->SetText(m_fallback);
}

int CToggleFormat::ValidateCellInfo(CUGCell* /*cell*/) {
    return 0;
}

// ---- Codes and labels

const char* CTemplateGrid::PlcLabel(int code) {
    for (const Plc& plc : kPlcs)
        if (plc.code == code)
            return plc.label;
    // Null tells SetCellText that the code has no label, and the number is then kept as it was
    // given.
    return nullptr;
}

// Needs the exact label and leaves code untouched when there is none, so callers must test the
// result before using it.
bool CTemplateGrid::PlcCode(const std::string& label, int& code) {
    for (const Plc& plc : kPlcs)
        if (label == plc.label) {
            code = plc.code;
            return true;
        }
    return false;
}

// Cuts are sheets 4 and 5 and fills 6 and 7, while the file reader goes side by side; this table
// keeps sheet order apart from range order. A sheet number out of bounds is pulled to the nearest
// end.
TemplateRange CTemplateGrid::RangeOf(int sheet) {
    static constexpr TemplateRange kRanges[kSheets] = {
        kLowerMedianRange,    kUpperMedianRange,    kLeftCompulsoryRange, kRightCompulsoryRange,
        kLeftCutRange,        kRightCutRange,       kLeftFillRange,       kRightFillRange,
        kLeftLayerworksRange, kRightLayerworksRange};
    return kRanges[std::clamp(sheet, 0, kSheets - 1)];
}

int CTemplateGrid::SheetCols(int sheet) {
    if (sheet <= kRComp)
        return kPointCols;
    return IsAdditionSheet(sheet) ? kAddCols : kLayerCols;
}

// The row counts from 1 here, unlike the grid's rows. On a single template the left sheet's first
// layer runs from -100 to 100 and the deeper rows from -103 to 103. On a dual the left sheet runs
// from shoulder to median, -100 to -101 and then -103 to -104, and the right sheet mirrors it.
void CTemplateGrid::DefaultPlcs(int sheet, long row, int& left, int& right) const {
    const bool first = row <= 1;
    if (sheet == kLLayers && m_dual == 0) {
        left = first ? -100 : -103;
        right = first ? 100 : 103;
    } else if (sheet == kLLayers) {
        left = first ? -100 : -103;
        right = first ? -101 : -104;
    } else {
        left = first ? 101 : 104;
        right = first ? 100 : 103;
    }
}

// ---- Set-up

void CTemplateGrid::OnSetup() {
    m_font = AddFont("Arial", -11, 400);
    m_boldFont = AddFont("Arial", -11, 700);
    EnableCellOverLap(FALSE);
    EnableColSwapping(FALSE);
    SetUserSizingMode(0);
    SetMultiSelectMode(1);
    EnableScrollBars(TRUE, TRUE);
    SetVScrollMode(1);
    SetHScrollMode(1);
    EnableMenu(TRUE);
    UseHints(dbfToolTips() != 0 ? TRUE : FALSE);
    SetNumberSheets(kSheets);
    // Each tab's ID is its sheet number, which OnTabSelected passes straight on.
    for (int sheet = 0; sheet < kSheets; ++sheet)
        AddTab(kTabs[sheet], sheet);
    // Wide enough for all ten tabs in this font, none behind the tab area's scroll buttons.
    SetTabWidth(620);
}

// Prepares one sheet: grid and heading defaults first, then each column's width, heading and
// default cell, and last the side headings. What a column accepts and how it is aligned follow
// from its ColumnLook.
void CTemplateGrid::OnSheetSetup(int sheetNumber) {
    const int cols = SheetCols(sheetNumber);
    const long rows = SheetRows(sheetNumber);
    const ColumnLook* looks = LooksOf(sheetNumber);

    CUGCell cell;
    GetGridDefault(&cell);
    cell.SetFontIndex(m_font);
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    SetGridDefault(&cell);
    GetHeadingDefault(&cell);
    cell.SetFontIndex(m_boldFont);
    cell.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    cell.SetMultiLine(TRUE);
    SetHeadingDefault(&cell);

    SetNumberCols(cols, FALSE);
    SetNumberRows(rows, FALSE);
    SetTH_NumberRows(1);
    // Tall enough for the longest heading, which has three lines.
    SetTH_Height(45);
    SetSH_Width(30);

    // The drop list takes its choices as one text with a line break after each label.
    std::string plcs;
    for (const Plc& plc : kPlcs)
        plcs += std::string(plc.label) + "\n";
    for (int col = 0; col < cols; ++col) {
        const ColumnLook& look = looks[col];
        SetColWidth(col, look.width);
        // Row -1 is the heading row; in the same way column -1 is the side heading used further
        // down.
        QuickSetText(col, -1, look.heading);
        CUGCell def;
        GetColDefault(col, &def);
        // Number columns share one format and align right. Among the text columns, the PLC ones
        // become drop lists and the two on addition sheets become toggles; the layer description
        // stays plain text.
        if (look.decimals >= 0) {
            def.SetDataType(UGCELLDATA_NUMBER);
            def.SetNumberDecimals(look.decimals);
            def.SetFormatClass(&m_numbers);
            def.SetAlignment(UG_ALIGNRIGHT | UG_ALIGNVCENTER);
        } else if (IsLayerSheet(sheetNumber) && (col == kLayerLeftPlc || col == kLayerRightPlc)) {
            def.SetCellType(UGCT_DROPLIST);
            def.SetLabelText(plcs.c_str());
        } else if (IsAdditionSheet(sheetNumber)) {
            def.SetFormatClass(col == kAddOffsetType ? &m_offsetType : &m_fromSbp);
            def.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
        }
        SetColDefault(col, &def);
    }
    // Blank addition rows start with "Min" and "No" already in place, which is why RowEmpty
    // ignores those two columns.
    for (long row = 0; row < rows; ++row) {
        QuickSetText(-1, row, std::to_string(row + 1).c_str());
        if (IsAdditionSheet(sheetNumber))
            SetToggleDefaults(row);
    }
}

// Writes to whatever sheet is current, so call it only on an addition sheet; elsewhere these
// column numbers belong to other data or lie outside the sheet.
void CTemplateGrid::SetToggleDefaults(long row) {
    QuickSetText(kAddOffsetType, row, "Min");
    QuickSetText(kAddFromSbp, row, "No");
}

// Needed after rows are inserted or deleted, so that the side headings count from 1 again without
// gaps or repeats.
void CTemplateGrid::RenumberRows() {
    const long rows = GetNumberRows();
    for (long row = 0; row < rows; ++row)
        QuickSetText(-1, row, std::to_string(row + 1).c_str());
}

COLORREF CTemplateGrid::OnGetDefBackColor(int /*section*/) {
    return GetSysColor(COLOR_APPWORKSPACE);
}

int CTemplateGrid::OnHint(int col, long /*row*/, int /*section*/, std::string* string) {
    const int sheet = GetSheetNumber();
    // The side heading has column -1 and so shows no hint.
    if (col < 0 || col >= SheetCols(sheet) || string == nullptr)
        return FALSE;
    *string = LooksOf(sheet)[col].hint;
    return TRUE;
}

// ---- Mode and sheets

bool CTemplateGrid::Chooseable(int sheet) const {
    if (sheet < 0 || sheet >= kSheets)
        return false;
    // A single template has no medians and no right layers of its own, so those three sheets are
    // closed to it.
    return m_dual != 0 || (sheet != kLoMed && sheet != kUpMed && sheet != kRLayers);
}

void CTemplateGrid::SetDualMode(int dual) {
    m_dual = dual != 0 ? 1 : 0;
    // The mode may be set before the window exists, when there is no sheet to leave. LComp is the
    // fallback because it can be chosen in both modes.
    if (GetSafeHwnd() != nullptr && !Chooseable(GetSheetNumber()))
        ShowSheet(kLComp);
}

void CTemplateGrid::ShowSheet(int sheet) {
    if (sheet < 0 || sheet >= kSheets)
        return;
    // Both steps act on the current sheet, so they must come before the switch; afterwards they
    // would miss the sheet being left.
    CommitEdit();
    NormaliseToggles();
    SetSheetNumber(sheet, TRUE);
}

void CTemplateGrid::OnTabSelected(int ID) {
    // All ten tabs stay visible in single mode; a click on one that does not apply is simply
    // ignored.
    if (!Chooseable(ID))
        return;
    ShowSheet(ID);
}

// ---- Cells

void CTemplateGrid::SetCellText(int col, long row, const char* text) {
    const int sheet = GetSheetNumber();
    std::string value = text != nullptr ? text : "";
    if (IsLayerSheet(sheet) && (col == kLayerLeftPlc || col == kLayerRightPlc)) {
        char* end = nullptr;
        // A PLC column takes either a code or a label. "-100" is a number to its last character
        // and becomes "-ShldrBP"; a label stops the conversion early and is stored as it is, and
        // so is a number without a label.
        const long code = std::strtol(value.c_str(), &end, 10);
        if (!value.empty() && *end == '\0')
            if (const char* label = PlcLabel(static_cast<int>(code)))
                value = label;
    } else if (IsAdditionSheet(sheet) && col == kAddOffsetType && !value.empty() &&
               !IsOffsetWord(value.c_str())) {
        // A word that is not known turns into the default here, at the moment it is set, while an
        // empty text is let through so that a cell can be cleared.
        value = "Min";
    } else if (IsAdditionSheet(sheet) && col == kAddFromSbp && !value.empty() && !IsSbpWord(value.c_str())) {
        value = "No";
    }
    QuickSetText(col, row, value.c_str());
}

// The reverse of SetCellText: a PLC label comes back as its code, so "-ShldrBP" gives "-100". Any
// other text comes back as stored.
std::string CTemplateGrid::GetCellText(int col, long row) const {
    const char* stored = QuickGetText(col, row);
    std::string text = stored != nullptr ? stored : "";
    int code = 0;
    if (IsLayerSheet(GetSheetNumber()) && (col == kLayerLeftPlc || col == kLayerRightPlc) &&
        PlcCode(text, code))
        return Number(code);
    return text;
}

// Puts right the toggle words of the current sheet only and leaves blank cells blank. Typing and
// pasting can put any text there, so it runs after edits and before a sheet is left or read.
void CTemplateGrid::NormaliseToggles() {
    const int sheet = GetSheetNumber();
    if (!IsAdditionSheet(sheet))
        return;
    for (long row = 0; row < GetNumberRows(); ++row) {
        const char* type = QuickGetText(kAddOffsetType, row);
        if (type != nullptr && *type != '\0' && !IsOffsetWord(type))
            QuickSetText(kAddOffsetType, row, "Min");
        const char* sbp = QuickGetText(kAddFromSbp, row);
        if (sbp != nullptr && *sbp != '\0' && !IsSbpWord(sbp))
            QuickSetText(kAddFromSbp, row, "No");
    }
}

// Blanks every cell, the toggle words included. SheetToTemplate reads a blank toggle as a minimum
// measured from the CL, the same as "Min" and "No".
void CTemplateGrid::ClearSheet(int sheet) {
    if (sheet < 0 || sheet >= kSheets)
        return;
    CommitEdit();
    const int shown = GetSheetNumber();
    // The sheet is switched without an update, and the one shown is put back at the end, so the
    // user does not see the grid jump.
    SetSheetNumber(sheet, FALSE);
    const int cols = SheetCols(sheet);
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < cols; ++col)
            QuickSetText(col, row, "");
    SetSheetNumber(shown, sheet == shown);
}

// Reads the current sheet, so the caller must already have switched to the sheet it names.
bool CTemplateGrid::RowEmpty(int sheet, long row) const {
    auto empty = [this, row](int col) {
        const char* text = QuickGetText(col, row);
        return text == nullptr || *text == '\0';
    };
    if (sheet <= kRComp)
        return empty(kPointHor) && empty(kPointVer) && empty(kPointId);
    // The toggle columns hold defaults on unused rows and so say nothing about use.
    if (IsAdditionSheet(sheet))
        return empty(kAddHor) && empty(kAddVer) && empty(kAddSlope) && empty(kAddMinHeight) &&
               empty(kAddMaxHeight) && empty(kAddOffset) && empty(kAddId);
    // The description does not count either: a layer row with only a description is taken as
    // empty.
    return empty(kLayerLeftShift) && empty(kLayerLeftPlc) && empty(kLayerRightPlc) &&
           empty(kLayerRightShift) && empty(kLayerDepth);
}

// ---- Lists of the record

long CTemplateGrid::TemplateToSheet(const TEMPLATE& record, TemplateRange range, int sheet) {
    if (sheet < 0 || sheet >= kSheets || range < 0 || range >= kTemplateRangeCount)
        return 0;
    CommitEdit();
    const int shown = GetSheetNumber();
    SetSheetNumber(sheet, FALSE);
    const TEMPDET det = record.ranges[range];
    // Both figures are held inside the table and the sheet. A start of 790 with a count of 20
    // gives 10 rows, fewer still if the sheet is shorter. Rows below those written keep their old
    // text, so a sheet that held more must be cleared first with ClearSheet.
    const long first = std::clamp<long>(det.first, 0, kTemplateTableSize);
    const long count =
        std::clamp<long>(det.count, 0, std::min<long>(SheetRows(sheet), kTemplateTableSize - first));
    for (long n = 0; n < count; ++n) {
        const long row = n;
        if (sheet <= kRComp) {
            const TEMPLATE_POINT& p = record.points[first + n];
            QuickSetText(kPointHor, row, Printed("%.3lf", p.horizontal).c_str());
            QuickSetText(kPointVer, row, Printed("%.3lf", p.vertical).c_str());
            QuickSetText(kPointId, row, Number(p.code).c_str());
        } else if (IsAdditionSheet(sheet)) {
            const TEMPLATE_ADDITION& a = record.additions[first + n];
            QuickSetText(kAddHor, row, Printed("%.3lf", a.horizontal).c_str());
            QuickSetText(kAddVer, row, Printed("%.3lf", a.vertical).c_str());
            QuickSetText(kAddSlope, row, Printed("%.3lf", a.slope).c_str());
            QuickSetText(kAddMinHeight, row, Printed("%.3lf", a.minHeight).c_str());
            QuickSetText(kAddMaxHeight, row, Printed("%.3lf", a.maxHeight).c_str());
            // The record's one signed figure is split over two columns: -2.5 shows as "2.500" with
            // "Yes", and 2.5 as "2.500" with "No". The small tolerance keeps a zero offset, or
            // rounding noise just below it, at "No".
            QuickSetText(kAddOffset, row, Printed("%.3lf", std::fabs(a.limitOffset)).c_str());
            QuickSetText(kAddOffsetType, row, a.limitKind != 0 ? "Max" : "Min");
            QuickSetText(kAddFromSbp, row, a.limitOffset < -1e-12 ? "Yes" : "No");
            QuickSetText(kAddId, row, Number(a.code).c_str());
        } else {
            const TEMPLATE_LAYER& l = record.layers[first + n];
            QuickSetText(kLayerLeftShift, row, Printed("%.3lf", l.leftShift).c_str());
            // Goes through SetCellText so that the code appears as its label.
            SetCellText(kLayerLeftPlc, row, Number(l.leftCode).c_str());
            SetCellText(kLayerRightPlc, row, Number(l.rightCode).c_str());
            QuickSetText(kLayerRightShift, row, Printed("%.3lf", l.rightShift).c_str());
            QuickSetText(kLayerDepth, row, Printed("%.3lf", l.depth).c_str());
            // strncpy adds no terminator when the record's field is full; the extra zeroed
            // character supplies it.
            char description[kTemplateLayerDescriptionLength + 1] = {};
            std::strncpy(description, l.description, kTemplateLayerDescriptionLength);
            QuickSetText(kLayerDescription, row, description);
        }
    }
    SetSheetNumber(shown, sheet == shown);
    return count;
}

// Several sheets feed one table, so position is the next free entry, handed from call to call.
// Starting at 5 with three rows in use, the range becomes first 5, count 3, and position returns
// as 8. The caller starts it at 0 for each table.
int CTemplateGrid::SheetToTemplate(int sheet, TEMPLATE& record, TemplateRange range, int& position) {
    if (sheet < 0 || sheet >= kSheets || range < 0 || range >= kTemplateRangeCount)
        return 0;
    CommitEdit();
    const int shown = GetSheetNumber();
    SetSheetNumber(sheet, FALSE);
    NormaliseToggles();
    position = std::clamp(position, 0, kTemplateTableSize);
    auto number = [this](int col, long row) {
        const char* text = QuickGetText(col, row);
        return text != nullptr ? std::atof(text) : 0.0;
    };
    auto integer = [this](int col, long row) {
        const char* text = QuickGetText(col, row);
        return text != nullptr ? std::atoi(text) : 0;
    };
    auto text = [this](int col, long row) {
        const char* t = QuickGetText(col, row);
        return std::string(t != nullptr ? t : "");
    };
    int read = 0;
    // Stops when the table is full; rows beyond that are not read, and the count returned covers
    // only those stored.
    for (long row = 0; row < GetNumberRows() && position + read < kTemplateTableSize; ++row) {
        // The first empty row ends the list, so rows below a gap are not read.
        if (RowEmpty(sheet, row))
            break;
        const int at = position + read;
        if (sheet <= kRComp) {
            TEMPLATE_POINT& p = record.points[at];
            p.horizontal = number(kPointHor, row);
            p.vertical = number(kPointVer, row);
            p.code = static_cast<std::int16_t>(integer(kPointId, row));
        } else if (IsAdditionSheet(sheet)) {
            TEMPLATE_ADDITION& a = record.additions[at];
            a.horizontal = number(kAddHor, row);
            a.vertical = number(kAddVer, row);
            a.slope = number(kAddSlope, row);
            a.minHeight = number(kAddMinHeight, row);
            a.maxHeight = number(kAddMaxHeight, row);
            a.limitOffset = number(kAddOffset, row);
            // Joins the two columns into one signed figure again, the reverse of what
            // TemplateToSheet shows.
            if (Same(text(kAddFromSbp, row), "Yes"))
                a.limitOffset = -a.limitOffset;
            a.limitKind = Same(text(kAddOffsetType, row), "Max") ? 1 : 0;
            a.code = static_cast<std::int16_t>(integer(kAddId, row));
        } else {
            TEMPLATE_LAYER& l = record.layers[at];
            l.leftShift = number(kLayerLeftShift, row);
            l.rightShift = number(kLayerRightShift, row);
            int code = 0;
            // The cell normally holds a label; text without one is read as a plain number, so a
            // code missing from kPlcs survives the round trip.
            l.leftCode = PlcCode(text(kLayerLeftPlc, row), code) ? code : integer(kLayerLeftPlc, row);
            l.rightCode = PlcCode(text(kLayerRightPlc, row), code) ? code : integer(kLayerRightPlc, row);
            l.depth = number(kLayerDepth, row);
            std::string description = text(kLayerDescription, row);
            // A layer left without a description is named after its row, so the third row becomes
            // "Layer 3".
            if (description.empty())
                description = "Layer " + std::to_string(row + 1);
            // Cleared first, so that nothing of a longer earlier description remains behind a
            // shorter one. At most 31 characters are kept.
            std::memset(l.description, 0, sizeof l.description);
            std::strncpy(l.description, description.c_str(), 31);
        }
        ++read;
    }
    // Written even when no row was read, so an emptied sheet also empties its range in the record.
    record.ranges[range].first = position;
    record.ranges[range].count = read;
    position += read;
    SetSheetNumber(shown, sheet == shown);
    return read;
}

// ---- Filling a layer sheet from a design

void CTemplateGrid::FillLayers(int sheet, const std::vector<PavementLayer>& layers, bool reversed) {
    if (!IsLayerSheet(sheet))
        return;
    // ClearSheet returns to the sheet that was shown, so the target sheet has to be selected again
    // below.
    ClearSheet(sheet);
    const int shown = GetSheetNumber();
    SetSheetNumber(sheet, FALSE);
    // Layers beyond the sheet's rows are dropped.
    const long count = std::min<long>(static_cast<long>(layers.size()), kLayerRows);
    for (long n = 0; n < count; ++n) {
        // Reversed, a design of four layers puts its last one, index 3, on the first row and index
        // 0 on the fourth.
        const PavementLayer& layer = layers[static_cast<std::size_t>(reversed ? layers.size() - 1 - n : n)];
        int left = 0, right = 0;
        DefaultPlcs(sheet, n + 1, left, right);
        QuickSetText(kLayerLeftShift, n, "0.000");
        SetCellText(kLayerLeftPlc, n, Number(left).c_str());
        SetCellText(kLayerRightPlc, n, Number(right).c_str());
        QuickSetText(kLayerRightShift, n, "0.000");
        QuickSetText(kLayerDepth, n, Printed("%.3lf", layer.thickness).c_str());
        QuickSetText(kLayerDescription, n, layer.descriptor.c_str());
    }
    SetSheetNumber(shown, TRUE);
    m_changed = true;
}

// The sheet is replaced only when the dialog delivers layers; otherwise it keeps its rows.
void CTemplateGrid::DesignLayers(int sheet) {
    std::vector<PavementLayer> layers;
    if (roadDesignPavementLayers(this, layers))
        FillLayers(sheet, layers, false);
}

void CTemplateGrid::DesignPavement(int sheet) {
    // Right after New the record holds no type until the page is next read into it.
    if (m_template == nullptr || m_template->type == kTemplateInvalid)
        return;
    const bool left = sheet == kLLayers;
    // These refer into the record itself, so the chosen pavement is linked to the template at
    // once, without waiting for the sheets to be read.
    char* file = left ? m_template->leftPaveFile : m_template->rightPaveFile;
    std::int16_t& number = left ? m_template->leftPaveNumber : m_template->rightPaveNumber;
    PavementChoice choice;
    // A result of 0 leaves the link and the sheet as they were. The stored file name need not end
    // inside its field, hence the bounded length.
    if (roadRunPavementDesigner(this, std::string(file, strnlen(file, sizeof m_template->leftPaveFile)),
                                number, choice) == 0)
        return;
    number = static_cast<std::int16_t>(choice.design);
    // Clearing the field and copying one character less than its size keeps the name terminated,
    // however long it is.
    std::memset(file, 0, sizeof m_template->leftPaveFile);
    std::strncpy(file, choice.fileName.c_str(), sizeof m_template->leftPaveFile - 1);
    std::vector<PavementLayer> layers;
    // The count is held to the size of the choice's arrays.
    for (int i = 0; i < choice.layers && i < kPaveLayers; ++i)
        layers.push_back(
            {choice.descriptor[static_cast<std::size_t>(i)], choice.thickness[static_cast<std::size_t>(i)]});
    // Reversed, so the last layer lands on row 1, which roadPavementLinkHolds pairs with the
    // highest "Lay" key when the file is saved.
    FillLayers(sheet, layers, true);
}

// ---- Rows

void CTemplateGrid::InsertRowAt(long row) {
    const int sheet = GetSheetNumber();
    const long rows = GetNumberRows();
    if (row < 0 || row >= rows)
        return;
    CommitEdit();
    // The last row would fall off the sheet: refused while it holds anything.
    bool lastUsed = !RowEmpty(sheet, rows - 1);
    if (IsLayerSheet(sheet)) {
        // RowEmpty passes over the description, yet it would be lost with the row, so it is
        // checked separately.
        const char* description = QuickGetText(kLayerDescription, rows - 1);
        lastUsed = lastUsed || (description != nullptr && *description != '\0');
    } else if (IsAdditionSheet(sheet)) {
        const std::string type = GetCellText(kAddOffsetType, rows - 1);
        const std::string sbp = GetCellText(kAddFromSbp, rows - 1);
        // "Min" and "No" are only defaults and may go; a "Max" or "Yes" was chosen and counts as
        // content.
        lastUsed = lastUsed || (!type.empty() && !Same(type, "Min")) || (!sbp.empty() && !Same(sbp, "No"));
    }
    if (lastUsed) {
        CWnd* parent = GetParent();
        ErrorMessage(kFullSheet, parent != nullptr ? parent->GetSafeHwnd() : GetSafeHwnd());
        return;
    }
    // Taking the last row off before inserting keeps the sheet at its fixed number of rows. The
    // other way round, this index would point at the last but one of the old rows.
    DeleteRow(rows - 1);
    InsertRow(row);
    // The inserted row comes in blank and needs the same starting words as the others.
    if (IsAdditionSheet(sheet))
        SetToggleDefaults(row);
    RenumberRows();
    RedrawAll();
    m_changed = true;
}

// Deletes the whole span from the lowest to the highest selected row: with rows 2 and 5 selected,
// rows 3 and 4 go as well. With no selection nothing happens.
void CTemplateGrid::DeleteSelectedRows() {
    CommitEdit();
    int col = 0;
    long row = 0;
    long first = -1, last = -1;
    if (EnumFirstSelected(&col, &row) == UG_SUCCESS) {
        first = last = row;
        while (EnumNextSelected(&col, &row) == UG_SUCCESS) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    const long rows = GetNumberRows();
    if (first < 0 || first >= rows)
        return;
    last = std::min(last, rows - 1);
    // The selection is dropped before the rows move, or it would lie over the rows that take their
    // place.
    ClearSelections();
    // Each deletion moves the rows below up by one, so the same index is deleted again and again.
    for (long n = first; n <= last; ++n)
        DeleteRow(first);
    // As many blank rows are added at the end, so the sheet keeps its size.
    for (long n = first; n <= last; ++n)
        AppendRow();
    RenumberRows();
    RedrawAll();
    m_changed = true;
}

// ---- Events

void CTemplateGrid::Edited() {
    NormaliseToggles();
    RedrawAll();
    m_changed = true;
}

void CTemplateGrid::OnCellChange(int /*oldcol*/, int /*newcol*/, long /*oldrow*/, long /*newrow*/) {
    // A word typed into a toggle column is put right as soon as the cursor moves to another cell.
    NormaliseToggles();
}

void CTemplateGrid::OnDClicked(int col, long row, RECT* /*rect*/, POINT* /*point*/, BOOL /*processed*/) {
    if (col >= 0 && row >= 0)
        StartEdit();
}

void CTemplateGrid::OnTH_LClicked(int col, long /*row*/, int updn, RECT* /*rect*/, POINT* /*point*/,
                                  BOOL /*processed*/) {
    // Acts on only one of the button's two events, so one click selects the column once.
    if (!updn || col < 0 || col >= GetNumberCols())
        return;
    ClearSelections();
    SelectRange(col, 0, col, GetNumberRows() - 1);
}

void CTemplateGrid::OnSH_LClicked(int /*col*/, long row, int updn, RECT* /*rect*/, POINT* /*point*/,
                                  BOOL /*processed*/) {
    if (!updn || row < 0 || row >= GetNumberRows())
        return;
    ClearSelections();
    SelectRange(0, row, GetNumberCols() - 1, row);
}

void CTemplateGrid::OnKeyDown(UINT* vcKey, BOOL processed) {
    if (vcKey == nullptr)
        return;
    // A negative key state means that the key is held down.
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (*vcKey == VK_F2) {
        StartEdit();
    } else if (*vcKey == VK_INSERT && control) {
        // Copying changes nothing, so unlike cut and paste it does not go through Edited.
        CopySelected();
    } else if (*vcKey == VK_DELETE && shift) {
        CutSelected();
        Edited();
    } else if (*vcKey == VK_INSERT && shift) {
        Paste();
        Edited();
    } else if (processed && control && (*vcKey == 'X' || *vcKey == 'V')) {
        // The kit's own cut and paste keys change the sheet as the menu does.
        Edited();
    }
}

void CTemplateGrid::OnCharDown(UINT* vcKey, BOOL /*processed*/) {
    // Printable characters open the cell with the typed character passed on; control characters
    // such as Enter, Tab and Escape are below the space and do not.
    if (vcKey != nullptr && *vcKey >= ' ')
        StartEdit(static_cast<int>(*vcKey));
}

int CTemplateGrid::OnEditStart(int /*col*/, long /*row*/, CWnd** /*edit*/) {
    // The change is noted as the edit opens, so an edit that is then abandoned also counts as one.
    m_changed = true;
    return TRUE;
}

int CTemplateGrid::OnCellTypeNotify(long /*ID*/, int /*col*/, long /*row*/, long msg, LONG_PTR /*param*/) {
    // A choice from the PLC drop list is noted here, since this message reports it directly.
    if (msg == UGCT_DROPLISTSELECT)
        m_changed = true;
    return TRUE;
}

// On the two toggle columns a right click flips the word in place of opening a menu, and FALSE
// keeps the menu away. Elsewhere the menu is built to suit the part of the grid that was clicked.
int CTemplateGrid::OnMenuStart(int col, long row, int section) {
    CommitEdit();
    const int sheet = GetSheetNumber();
    NormaliseToggles();
    if (section == UG_GRID && IsAdditionSheet(sheet) && (col == kAddOffsetType || col == kAddFromSbp) &&
        row >= 0 && row < GetNumberRows()) {
        const std::string text = GetCellText(col, row);
        // Only an exact "Min" turns into "Max"; "Max", "max", "min" and a blank cell all give
        // "Min". The SBP column works the same way around "No".
        if (col == kAddOffsetType)
            QuickSetText(col, row, text == "Min" ? "Max" : "Min");
        else
            QuickSetText(col, row, text == "No" ? "Yes" : "No");
        RedrawCell(col, row);
        m_changed = true;
        return FALSE;
    }
    // The menu is built afresh each time, because the two pavement items belong to the layer
    // sheets only.
    EmptyMenu();
    if (section == UG_GRID) {
        AddMenuItem(kMenuCut, "Cu&t");
        AddMenuItem(kMenuCopy, "&Copy");
        AddMenuItem(kMenuPaste, "&Paste");
        AddMenuItem(0, "");
        AddMenuItem(kMenuInsertRow, "&Insert Row");
        AddMenuItem(kMenuDeleteRow, "&Delete Row");
        if (IsLayerSheet(sheet)) {
            AddMenuItem(0, "");
            AddMenuItem(kMenuTrh4, "&TRH 4 Pavements");
            AddMenuItem(kMenuPavementDesigner, "&Pavement Designer");
        }
        return TRUE;
    }
    // The side heading offers only what concerns whole rows.
    if (section == UG_SIDEHEADING) {
        AddMenuItem(kMenuInsertRow, "&Insert Row");
        AddMenuItem(kMenuDeleteRow, "&Delete Row");
        return TRUE;
    }
    return FALSE;
}

void CTemplateGrid::OnMenuCommand(int /*col*/, long row, int section, int item) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return;
    const int sheet = GetSheetNumber();
    switch (item) {
        case kMenuCut:
            CutSelected();
            Edited();
            return;
        case kMenuCopy:
            CopySelected();
            return;
        case kMenuPaste:
            Paste();
            Edited();
            return;
        case kMenuInsertRow:
            // Inserting goes by the row that was clicked, whereas deleting goes by the selection.
            InsertRowAt(row);
            return;
        case kMenuDeleteRow:
            DeleteSelectedRows();
            return;
        case kMenuTrh4:
            // The sheet is checked again here, since the command needs a layer sheet to fill.
            if (IsLayerSheet(sheet))
                DesignLayers(sheet);
            return;
        case kMenuPavementDesigner:
            if (IsLayerSheet(sheet))
                DesignPavement(sheet);
            return;
        default:
            return;
    }
}
