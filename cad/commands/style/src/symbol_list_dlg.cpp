/*
 * Lets the user pick a symbol from a list of the loaded symbol table and returns its index, or -1
 * for none. SymbolListDialog refuses an empty table, holds breaks off while the dialog is up and
 * passes it cadCurrentSymbol by reference. OK or a double-click stores the selection there; View
 * closes the list with its own result code, and the choice is then left to cadSelectSymbol.
 */
#include "cad/style/symbol_list_dlg.h"

#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/draw/symbol_files.h"
#include "cad/input/cad_view.h"
#include "cad/style/symbol_menus.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kSymbolListTemplate{
    CSymbolListDlg::IDD,
    "Symbol List",
    {
        {CSymbolListDlg::kList, DlgKind::ListBox, ""},
        {IDOK, DlgKind::DefPushButton, "&OK"},
        {IDCANCEL, DlgKind::PushButton, "&Cancel"},
        {CSymbolListDlg::kView, DlgKind::PushButton, "&View"},
    },
};

CListBox& ListOf(const CWnd& dialog) {
    return *static_cast<CListBox*>(dialog.GetDlgItem(CSymbolListDlg::kList));
}

}  // namespace

// One value for the whole program: it keeps the last choice between dialogs and also gives
// cadSelectSymbol its starting symbol.
std::int16_t& cadCurrentSymbol() {
    static std::int16_t current = 0;
    return current;
}

CSymbolListDlg::CSymbolListDlg(std::int16_t& current, CWnd* parent)
    : CDialog(kSymbolListTemplate, parent), m_current(current) {}

BOOL CSymbolListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    CListBox& list = ListOf(*this);
    // The selected row is used directly as an index into the table, so the rows must keep the
    // table's order.
    for (const tSymbolEntry& entry : cadSymbolTable().entries)
        list.AddString(entry.name.c_str());
    list.SetCurSel(m_current);
    return TRUE;
}

BOOL CSymbolListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == kView && HIWORD(wParam) == BN_CLICKED) {
        // Ends without OnOK, so the current symbol stays as it was.
        EndDialog(kView);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSymbolListDlg::OnOK() {
    // With no row selected this stores -1, which SymbolListDialog then returns as no choice.
    m_current = static_cast<std::int16_t>(ListOf(*this).GetCurSel());
    CDialog::OnOK();
}

int SymbolListDialog(tDrawingDocument& engine) {
    if (cadSymbolTable().entries.empty()) {
        cadErrorBox(
            "Symbol table empty .. First load any drawing file as a symbol file by choosing File - Load "
            "Symbol File");
        return -1;
    }
    // The earlier state is kept and put back, so a caller that had already suspended breaks still
    // has them suspended afterwards.
    const bool suspended = cadBreakSuspended();
    cadSetBreakSuspended(true);
    std::int16_t& current = cadCurrentSymbol();
    CSymbolListDlg dialog(current, cadParentWindow(cadViewOf(engine)));
    const INT_PTR result = dialog.DoModal();
    cadSetBreakSuspended(suspended);
    if (result == CSymbolListDlg::kView)
        return cadSelectSymbol(engine);
    return result == IDOK ? current : -1;
}
