/*
 * Edits the fields of a new theme as rows of name, type and size under one heading row. The last
 * row is kept for the next field: completing it appends another, deleting brings it back if need
 * be, and Fields leaves it out when it hands the rows over. A reserved name fills in type and
 * size, a chosen type may fill in the size, and numeric sizes are locked. SetUpLayout has to come
 * first, since it makes the columns and the heading row that the row numbers count from.
 */
#include "map/shell/new_theme_fields_grid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <strings.h>

#include "platform/grid/in_place_edit.h"
#include "platform/grid/in_place_list.h"
#include "platform/ui/popup_menu.h"

namespace {

constexpr UINT kCellFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

bool SameName(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

std::string TrimmedUpper(std::string text) {
    // For text of spaces alone find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
    // is erased. Leading spaces stay.
    text.erase(text.find_last_not_of(' ') + 1);
    // The unsigned char matters: toupper is undefined for the negative values a plain char may
    // hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The reserved fields the themes read, with the type and size they read them as.
struct ReservedField {
    const char* name;
    const char* type;
    const char* size;
};
// Names are in capitals because OnEndEditCell compares them exactly with the text TrimmedUpper
// returns.
constexpr ReservedField kReserved[] = {
    {"AREA", "Double", "8"},      {"PERIM", "Double", "8"},    {"LENGTH", "Double", "8"},
    {"TX_HEIGHT", "Double", "8"}, {"TX_LINEF", "Double", "8"}, {"TX_ANGLE", "Integer", "4"},
    {"TX_PEN", "Integer", "4"},   {"TX_LORG", "Integer", "4"}, {"MM_MEDIA", "Text", "254"},
};

// Numbers and dates have the size of their type, which no one may change.
bool SizeIsFixed(const std::string& type) {
    return SameName(type, "Integer") || SameName(type, "Double") || SameName(type, "Date");
}

}  // namespace

CNewThemeFieldsGrid::CNewThemeFieldsGrid() : CGridCtrl(0, 0, 0, 0) {}

void CNewThemeFieldsGrid::SetUpLayout() {
    SetEditable(TRUE);
    SetListMode(FALSE);
    EnableDragAndDrop(FALSE);
    EnableSelection(TRUE);
    SetHandleTabKey(TRUE);
    SetTextBkColor(RGB(255, 255, 255));
    EnableTitleTips(FALSE);
    SetColumnCount(3);
    SetFixedColumnCount(0);
    SetFixedRowCount(1);
    SetRowCount(1);
    const char* headings[] = {"Name", "Type", "Size"};
    for (int col = 0; col < 3; ++col) {
        SetItemText(0, col, headings[col]);
        SetItemFormat(0, col, DT_CENTER | DT_WORDBREAK);
    }
    // The entry row must exist before the heights are set below, where row 1 serves as the
    // measure.
    AddRow();
    const int typeWidth = GetTextExtent(" Integer ").cx;
    const int sizeWidth = GetTextExtent(" 254 ").cx;
    RECT client{};
    GetClientRect(&client);
    SetColumnWidth(kType, typeWidth);
    SetColumnWidth(kSize, sizeWidth);
    // The name column takes what is left, less room for a scroll bar: a client width of 300 with
    // 60, 30 and 17 taken leaves 193. The floor of 1 keeps a narrow window from giving a zero or
    // negative width.
    SetColumnWidth(kName, std::max(1, int(client.right - client.left) - typeWidth - sizeWidth -
                                          GetSystemMetrics(SM_CXVSCROLL)));
    // Half as high again as an ordinary row: 20 becomes 30.
    SetRowHeight(0, GetRowHeight(1) * 3 / 2);
}

void CNewThemeFieldsGrid::FormatRow(int row) {
    SetItemFormat(row, kName, DT_LEFT | kCellFormat);
    SetItemFormat(row, kType, DT_LEFT | kCellFormat);
    SetItemFormat(row, kSize, DT_RIGHT | kCellFormat);
}

// Returns the index of the new row, which is the row count from before the call.
int CNewThemeFieldsGrid::AddRow() {
    const int row = GetRowCount();
    SetRowCount(row + 1);
    FormatRow(row);
    for (int col = 0; col < 3; ++col)
        SetItemText(row, col, "");
    Refresh();
    return row;
}

bool CNewThemeFieldsGrid::RowIsWhole(int row) const {
    return !GetItemText(row, kName).empty() && !GetItemText(row, kType).empty() &&
           !GetItemText(row, kSize).empty();
}

// Looks at the first row below the heading only; a row lacking its type or size does not count.
bool CNewThemeFieldsGrid::HasFirstField() const {
    const int first = GetFixedRowCount();
    return first < GetRowCount() && RowIsWhole(first);
}

std::unique_ptr<UI_LIST> CNewThemeFieldsGrid::Fields() const {
    auto fields = std::make_unique<UI_LIST>();
    // Stops one short of the end, because the last row is the one waiting for the next field.
    for (int row = GetFixedRowCount(); row < GetRowCount() - 1; ++row) {
        const std::string field = GetItemText(row, kName);
        // A name of nothing but spaces is passed over like an empty one; other names go out as
        // typed, with their spaces.
        if (field.find_first_not_of(' ') == std::string::npos)
            continue;
        fields->Add(
            new FieldElement(field, GetItemText(row, kType), std::atoi(GetItemText(row, kSize).c_str())));
    }
    return fields;
}

// The first row without a name takes the field. A row met before it with the same name, whatever
// the case, ends the call with 0 and the grid unchanged.
int CNewThemeFieldsGrid::AddField(const char* name, const char* type, const char* size) {
    int row = GetFixedRowCount();
    for (; row < GetRowCount() && !GetItemText(row, kName).empty(); ++row)
        if (SameName(GetItemText(row, kName), name))
            return 0;
    if (row >= GetRowCount())
        row = AddRow();
    SetItemText(row, kName, name);
    SetItemText(row, kType, type);
    SetItemText(row, kSize, size);
    SetItemReadOnly(row, kSize, SizeIsFixed(type));
    Refresh();
    // The row just filled may have been the last, so a fresh one is put below it for the next
    // field.
    AddRow();
    SetModified(TRUE);
    return 1;
}

// Text keeps a size that is already there and gets 30 only when the cell is empty: a row going
// from Integer to Text keeps its 4, now open to editing. Integer and Double overwrite the size and
// lock it.
void CNewThemeFieldsGrid::ApplyType(int row, const std::string& type) {
    if (type == "Text") {
        if (GetItemText(row, kSize).empty())
            SetItemText(row, kSize, "30");
        SetItemReadOnly(row, kSize, FALSE);
    } else if (type == "Integer" || type == "Double") {
        SetItemText(row, kSize, type == "Integer" ? "4" : "8");
        SetItemReadOnly(row, kSize, TRUE);
    }
}

void CNewThemeFieldsGrid::OnEndEditCell(int row, int col, std::string text) {
    // The base class goes first, since RowIsWhole below reads the cells back from the grid.
    CGridCtrl::OnEndEditCell(row, col, text);
    if (col == kName) {
        // Typing "tx_pen " matches TX_PEN and sets Integer with a locked 4; MM_MEDIA sets Text and
        // 254, which stays editable.
        const std::string upper = TrimmedUpper(text);
        for (const ReservedField& field : kReserved)
            if (upper == field.name) {
                SetItemText(row, kType, field.type);
                SetItemText(row, kSize, field.size);
                SetItemReadOnly(row, kSize, SizeIsFixed(field.type));
            }
    } else if (col == kType) {
        ApplyType(row, text);
        Refresh();
    }
    // Only completing the last row adds another, so editing an earlier row does not pile up empty
    // ones.
    if (RowIsWhole(row) && row == GetRowCount() - 1)
        AddRow();
    SetModified(TRUE);
}

std::unique_ptr<CWnd> CNewThemeFieldsGrid::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id,
                                                                    int row, int col,
                                                                    const std::string& initText,
                                                                    UINT firstChar) {
    if (col != kType)
        return std::make_unique<CInPlaceEdit>(this, rect, style, id, row, col, initText, firstChar);
    // Tab moving through the row passes the type instead of opening its list.
    if (firstChar == VK_TAB)
        return nullptr;
    // An empty cell starts on the first type, so m_types must hold at least one entry before a
    // type cell is edited.
    return std::make_unique<CInPlaceList>(this, rect, style | CBS_DROPDOWNLIST, id, row, col, m_types,
                                          initText.empty() ? m_types.front() : initText, firstChar);
}

void CNewThemeFieldsGrid::OnRButtonUp(UINT flags, CPoint point) {
    CGridCtrl::OnRButtonUp(flags, point);
    const CCellID cell = GetCellFromPt(point);
    // Remembered for the menu handlers, which work on the clicked row rather than the one that had
    // the focus.
    m_rightRow = cell.row;
    m_rightCol = cell.col;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kInsertRow, "&Insert row");
    menu.AppendMenu(MF_STRING, kDeleteRow, "&Delete row");
    POINT screen = point;
    ClientToScreen(&screen);
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it; a dismissed
    // menu gives 0 and falls to the default.
    switch (menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this)) {
        case kInsertRow:
            OnInsertRow();
            break;
        case kDeleteRow:
            OnDeleteRow();
            break;
        default:
            break;
    }
}

int CNewThemeFieldsGrid::FocusRememberedRow() {
    // A click on the heading (row 0) or outside the cells (row -1) becomes row 1, which keeps the
    // heading from being deleted or pushed down.
    const int row = std::max(m_rightRow, GetFixedRowCount());
    SetFocusCell(row, 0);
    return row;
}

void CNewThemeFieldsGrid::OnInsertRow() {
    const int row = FocusRememberedRow();
    if (row < GetRowCount()) {
        // Read before the insertion, because afterwards this index means the new row, which is
        // then given the same height.
        const int height = GetRowHeight(row);
        InsertRow("", row);
        SetRowHeight(row, height);
    } else {
        AddRow();
    }
    FormatRow(row);
    Refresh();
    SetModified(TRUE);
}

void CNewThemeFieldsGrid::OnDeleteRow() {
    // The index may lie past the last row when the grid has only its heading, so the row count is
    // looked at again after the deletion.
    const int row = FocusRememberedRow();
    DeleteRow(row);
    // The row for the next field stays, so that the last row is never a field.
    if (GetRowCount() == GetFixedRowCount() || RowIsWhole(GetRowCount() - 1))
        AddRow();
    Refresh();
    SetModified(TRUE);
}
