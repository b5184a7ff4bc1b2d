#include "cad/window/coord_table_grid.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "cad/window/done_button.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/popup_menu.h"

namespace {

std::string Trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

CCoordTableGrid::CCoordTableGrid() = default;

void CCoordTableGrid::Notify(UINT code, int row, int col) {
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    NM_GRIDVIEW record;
    record.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
    record.iRow = row;
    record.iColumn = col;
    parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

int CCoordTableGrid::AddRow() {
    const int row = InsertRow("", -1);
    if (row < 0)
        return row;
    for (int col = 0; col < GetColumnCount(); ++col)
        SetItemFormat(row, col, col == 0 ? kHeadingFormat : kCellFormat);
    return row;
}

int CCoordTableGrid::AddColumn() {
    const int col = InsertColumn("", kHeadingFormat, -1);
    if (col < 0)
        return col;
    for (int row = 0; row < GetRowCount(); ++row)
        SetItemFormat(row, col, row < GetFixedRowCount() ? kHeadingFormat : kCellFormat);
    return col;
}

void CCoordTableGrid::PasteText(const std::string& text) {
    CCellID start = GetFocusCell();
    if (!IsValid(start))
        start = CCellID(GetFixedRowCount(), GetFixedColumnCount());
    if (!IsValid(start) || !IsEditable() || text.empty())
        return;
    const std::size_t comma = text.find(','), tab = text.find('\t');
    const char separator = tab == std::string::npos     ? ','
                           : comma == std::string::npos ? '\t'
                                                        : (comma < tab ? ',' : '\t');
    std::vector<std::string> lines = Split(text, '\n');
    // The line end after the last line starts no line of its own.
    if (lines.size() > 1 && Trimmed(lines.back()).empty())
        lines.pop_back();
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const int row = start.row + static_cast<int>(j);
        while (GetRowCount() <= row)
            if (AddRow() < 0)
                return;
        const std::vector<std::string> fields = Split(lines[j], separator);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const int col = start.col + static_cast<int>(k);
            while (GetColumnCount() <= col)
                if (AddColumn() < 0)
                    return;
            Notify(GVN_BEGINLABELEDIT, row, col);
            SetItemText(row, col, Trimmed(fields[k]).c_str());
            SetModified(TRUE, row, col);
            Notify(GVN_ENDLABELEDIT, row, col);
        }
    }
    m_modified = 1;
    Refresh();
    SizeColumnsToContents();
}

void CCoordTableGrid::PasteFromClipboard() {
    if (!OpenClipboard(m_hWnd))
        return;
    std::string text;
    const bool got = GetClipboardData(CF_TEXT, text) != FALSE;
    CloseClipboard();
    if (got)
        PasteText(text);
}

void CCoordTableGrid::SizeColumnsToContents() {
    for (int col = 0; col < GetColumnCount(); ++col) {
        int width = 0;
        for (int row = 0; row < GetRowCount(); ++row)
            width = std::max(width, static_cast<int>(GetTextExtent(GetItemText(row, col).c_str()).cx));
        if (width > 0)
            SetColumnWidth(col, width);
    }
}

void CCoordTableGrid::OnEndEditCell(int row, int col, std::string text) {
    m_modified = 1;
    CGridCtrl::OnEndEditCell(row, col, std::move(text));
}

std::unique_ptr<CWnd> CCoordTableGrid::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id,
                                                                int row, int col, const std::string& initText,
                                                                UINT firstChar) {
    m_modified = 1;
    return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, col, initText, firstChar);
}

void CCoordTableGrid::DeleteClickedRow() {
    if (m_clickedRow < GetFixedRowCount() || m_clickedRow >= GetRowCount())
        return;
    if (MessageBox(m_hWnd, "Sure to delete this row?", "Delete Row?", MB_YESNO) != IDYES)
        return;
    DeleteRow(m_clickedRow);
    m_modified = 1;
    Refresh();
}

void CCoordTableGrid::InsertRowAtClick() {
    const int row = InsertRow(std::to_string(m_clickedRow - GetFixedRowCount() + 1).c_str(), m_clickedRow);
    if (row < 0)
        return;
    for (int col = 1; col < GetColumnCount(); ++col)
        SetItemFormat(row, col, kCellFormat);
    if (GetFixedColumnCount() > 0)
        for (int r = row + 1; r < GetRowCount(); ++r)
            SetItemText(r, 0, std::to_string(r - GetFixedRowCount() + 1).c_str());
    m_modified = 1;
    Refresh();
}

void CCoordTableGrid::RemoveClickedColumn() {
    if (m_clickedCol < 0 || m_clickedCol >= GetColumnCount())
        return;
    if (MessageBox(m_hWnd, "Sure to delete this column?", "Delete Column?", MB_YESNO) != IDYES)
        return;
    DeleteColumn(m_clickedCol);
    m_modified = 1;
    Refresh();
}

void CCoordTableGrid::InsertColumnAtClick() {
    const int fixed = GetFixedColumnCount();
    const int col =
        InsertColumn(std::to_string(m_clickedCol - fixed + 1).c_str(), kHeadingFormat, m_clickedCol);
    if (col < 0)
        return;
    for (int row = 0; row < GetRowCount(); ++row)
        SetItemFormat(row, col, row < GetFixedRowCount() ? kHeadingFormat : kCellFormat);
    if (GetFixedRowCount() > 0)
        for (int c = col + 1; c < GetColumnCount(); ++c)
            SetItemText(0, c, std::to_string(c - fixed + 1).c_str());
    m_modified = 1;
    Refresh();
}

void CCoordTableGrid::RenameClickedColumn() {
    if (!IsValid(0, m_clickedCol))
        return;
    CInputDlg dialog(this, "Rename Column", "Enter new name for this column");
    dialog.SetText(GetItemText(0, m_clickedCol));
    if (dialog.DoModal() != IDOK)
        return;
    SetItemText(0, m_clickedCol, dialog.GetAnswer().c_str());
    m_modified = 1;
    Refresh();
}

void CCoordTableGrid::Cut() {
    CCellID from, to;
    GetSelectedRange(from, to);
    if (!from.IsValid())
        from = to = GetFocusCell();
    if (!from.IsValid())
        return;
    OnEditCopy();
    for (int row = from.row; row <= to.row; ++row)
        for (int col = from.col; col <= to.col; ++col) {
            SetItemText(row, col, "");
            SetModified(TRUE, row, col);
        }
    m_modified = 1;
    Refresh();
}

bool CCoordTableGrid::RunCommand(UINT command) {
    switch (command) {
        case kDeleteRow:
            if (m_allowDeleteRow)
                DeleteClickedRow();
            return true;
        case kInsertRow:
            if (m_allowInsertRow)
                InsertRowAtClick();
            return true;
        case kRemoveColumn:
            if (m_allowRemoveColumn)
                RemoveClickedColumn();
            return true;
        case kInsertColumn:
            if (m_allowInsertColumn)
                InsertColumnAtClick();
            return true;
        case kRenameColumn:
            if (m_allowRenameColumn)
                RenameClickedColumn();
            return true;
        case kPaste:
            if (m_allowPaste)
                PasteFromClipboard();
            return true;
        case kCut:
            Cut();
            return true;
        case kCopy:
            OnEditCopy();
            return true;
        default:
            return false;
    }
}

BOOL CCoordTableGrid::OnCommand(WPARAM wParam, LPARAM lParam) {
    return RunCommand(LOWORD(wParam)) ? TRUE : CGridCtrl::OnCommand(wParam, lParam);
}

void CCoordTableGrid::OnRButtonDown(UINT flags, CPoint point) {
    CGridCtrl::OnRButtonDown(flags, point);
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    m_clickedRow = cell.row;
    m_clickedCol = cell.col;
    CMenu menu;
    menu.CreatePopupMenu();
    if (m_clickedRow != 0) {
        if (m_allowPaste)
            menu.AppendMenu(MF_STRING, kPaste, "Paste Clipboard Data");
        if (m_allowDeleteRow)
            menu.AppendMenu(MF_STRING, kDeleteRow, "Delete this row");
        if (m_allowInsertRow)
            menu.AppendMenu(MF_STRING, kInsertRow, "Insert a row here");
    } else {
        if (m_allowRemoveColumn)
            menu.AppendMenu(MF_STRING, kRemoveColumn, "Remove column");
        if (m_allowInsertColumn)
            menu.AppendMenu(MF_STRING, kInsertColumn, "Insert a column here");
        if (m_allowRenameColumn)
            menu.AppendMenu(MF_STRING, kRenameColumn, "Rename column");
    }
    if (menu.GetMenuItemCount() <= 0)
        return;
    POINT at{};
    GetCursorPos(&at);
    RunCommand(static_cast<UINT>(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, at.x, at.y, this)));
}

void CCoordTableGrid::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    // Ctrl+V is the grid's paste, which may grow the grid; only while it is allowed.
    if (key == 'V' && !IsEditing() && GetKeyState(VK_CONTROL) < 0) {
        if (m_allowPaste)
            PasteFromClipboard();
        return;
    }
    CGridCtrl::OnKeyDown(key, repeatCount, flags);
}
