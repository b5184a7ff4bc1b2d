/*
 * Lets the user pick one entry from m_selectionList and keeps m_chosenFile in step with the
 * coloured row. The caller sets the list before DoModal. OnInitDialog then cuts it with
 * mapMultimediaEntries, fills the grid and chooses the first entry, so OK works without a click.
 * Later selection changes reach OnNotify, which moves the colour and the file text together.
 */
#include "mm_chooser_dlg.h"

#include "core/messages.h"
#include "multimedia_entries.h"

namespace {

const DlgTemplate kTemplate{
    CMMChooserDlg::IDD,
    "Multimedia File Selection",
    {
        {CMMChooserDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 199, 71},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 102, 84, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 156, 84, 50, 14},
    },
    213,
    105,
};

}  // namespace

CMMChooserDlg::CMMChooserDlg(CWnd* parent) : CMapDialog(kTemplate, parent, "Choose_File_Dialog.htm", {}) {}

BOOL CMMChooserDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    // Leaves before the grid is subclassed, so OnNotify must cope with a grid that has no window.
    if (m_selectionList.empty()) {
        ErrorMessage("No files in selection list", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_grid.SubclassDlgItem(kGrid, this);
    const auto entries = mapMultimediaEntries(m_selectionList);
    m_grid.SetColumnCount(2);
    // Row 0 holds the headings, so three entries make four rows and entry i stands in row i + 1.
    m_grid.SetRowCount(static_cast<int>(entries.size()) + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.EnableSelection(FALSE);
    m_grid.SetItemText(0, 0, "File");
    m_grid.SetItemText(0, 1, "Description");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        m_grid.SetItemText(row, 0, entries[i].first.c_str());
        m_grid.SetItemText(row, 1, entries[i].second.c_str());
        for (int column = 0; column < 2; ++column) {
            m_grid.SetItemState(row, column, m_grid.GetItemState(row, column) | GVIS_READONLY);
        }
    }
    // A list that is not empty can still give no entries: "a" has no second part to pair with. Row
    // 1 does not exist then.
    if (!entries.empty()) {
        PaintRow(1, kChosenColour);
        m_chosenFile = entries.front().first;
    }
    m_grid.AutoSizeColumn(0);
    m_grid.AutoSizeColumn(1);
    if (!entries.empty()) {
        m_grid.SetFocusCell(1, 0);
    }
    return TRUE;
}

void CMMChooserDlg::PaintRow(int row, COLORREF colour) {
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        m_grid.SetItemBkColour(row, column, colour);
    }
    m_grid.Invalidate();
}

BOOL CMMChooserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(kGrid) && m_grid.GetSafeHwnd() != nullptr) {
        const auto* change = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        // The changing notice names the row being left, which gets the plain background back; the
        // changed notice names the row arrived at.
        if (header->code == GVN_SELCHANGING && m_grid.IsValid(change->iRow, 0)) {
            PaintRow(change->iRow, m_grid.GetTextBkColor());
        } else if (header->code == GVN_SELCHANGED && m_grid.IsValid(change->iRow, 0)) {
            m_chosenFile = m_grid.GetItemText(change->iRow, 0);
            PaintRow(change->iRow, kChosenColour);
        }
    }
    return CMapDialog::OnNotify(wParam, lParam, result);
}
