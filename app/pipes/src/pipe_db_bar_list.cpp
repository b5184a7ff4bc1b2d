// The database bar's list: loaded from the project into the sheet's slots,
// and databases switched, added, edited and removed.

#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/network/pipe_db.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "pipes/add_pipe_db_dlg.h"
#include "pipes/pipe_db_bar.h"
#include "pipes/pipe_db_spread.h"
#include "platform/ui/tool_tip_ctrl.h"
#include "platform/win/paths.h"

namespace {

// Without the ending null: AskForFile's buffer is one longer, and LoadList cuts a chosen path to
// this length.
constexpr std::size_t kPathLength = 259;

// A path with no local form counts as missing, so the user is asked for the file.
bool TableFileExists(const std::string& path) {
    const std::string local = winLocalPath(path);
    return !local.empty() && coreFileExist(local.c_str());
}

// The file chosen for a database whose table is missing; empty when cancelled.
std::string AskForFile(const PipeDatabaseEntry& entry) {
    // Goes into the file dialog holding the old path and comes back with the chosen one.
    char path[kPathLength + 1] = "";
    coreStrncpy(path, entry.path.c_str(), sizeof path);
    const std::string title = "Select data file for \"" + entry.name + "\"";
    if (dbfSelectOpenFile(path, sizeof path, title.c_str(), "Pipe Database", "dbf", 0) == 0)
        return "";
    return path;
}

}  // namespace

// Create must have run, as the tip control and the list are used at once. Entry n goes to slot n
// and list item n, and the other methods rely on slot and list position being the same number.
void CPipeDbBar::LoadList() {
    m_toolTip->Activate(dbfToolTips() ? TRUE : FALSE);
    m_list.ResetContent();
    m_unloaded.clear();
    const std::vector<PipeDatabaseEntry> entries = dbfPipeDatabaseList();
    // After the loop n is the number of databases loaded. With five entries and a cancel at the
    // third, n is 2: slots 0 and 1 are filled and the last three entries go to m_unloaded.
    std::size_t n = 0;
    for (; n < entries.size(); ++n) {
        PipeDatabaseEntry entry = entries[n];
        if (!entry.path.empty() && !TableFileExists(entry.path)) {
            const std::string chosen = AskForFile(entry);
            if (chosen.empty())
                break;
            entry.path = chosen.substr(0, kPathLength);
            // Keys count from 1, so entry 0 is stored as Line1. The new path is saved at once and
            // is not asked for again next time while the file is there.
            const std::string key = "Line" + std::to_string(n + 1);
            coreSetJobDefault("PipeDatabase", key.c_str(), dbfPipeDatabaseValue(entry.name, entry.path).c_str());
        }
        if (entry.path.empty())
            break;
        m_sheet->Slot(static_cast<int>(n)) = std::make_unique<CPipeDbTable>(entry.path.c_str(), entry.name.c_str(), 0);
        m_list.AddString(entry.name.c_str());
    }
    // What is not loaded stays in the project's list when the sheet closes.
    m_unloaded.assign(entries.begin() + static_cast<std::ptrdiff_t>(n), entries.end());
    m_list.SetCurSel(0);
    m_current = 0;
}

// The sheet gets the slot to leave and the slot to show. A negative answer refuses the change, and
// the list goes back to the old item; m_current moves only after success, because the next switch
// names it as the slot to leave.
void CPipeDbBar::Switch(int showSlot) {
    if (m_sheet->SendMessage(WM_PIPEDB_SWITCH, static_cast<WPARAM>(m_current), static_cast<LPARAM>(showSlot)) < 0) {
        m_list.SetCurSel(m_current);
        return;
    }
    m_current = showSlot;
}

void CPipeDbBar::OnSelChange() {
    Switch(m_list.GetCurSel());
}

void CPipeDbBar::OnAddDatabase() {
    CAddPipeDbDlg dialog(this, "Add new Pipe Database", "", "", &m_list);
    if (dialog.DoModal() != IDOK)
        return;
    const int slot = m_sheet->FirstEmptySlot();
    if (slot < 0)
        return;
    // The table must be in its slot before Switch asks the sheet to show it.
    m_sheet->Slot(slot) = pipeDbTableOfEntry(dialog);
    m_list.SetCurSel(m_list.AddString(m_sheet->Slot(slot)->Name()));
    Switch(slot);
}

void CPipeDbBar::OnEditDatabase() {
    const int selected = m_list.GetCurSel();
    // The selected table is saved before it can be replaced below. A negative answer stops the
    // edit only when the sheet also reports a failed save.
    if (selected >= 0 && m_sheet->SendMessage(WM_PIPEDB_SAVE, static_cast<WPARAM>(selected), 0) < 0 &&
        m_sheet->SaveFailed())
        return;
    if (selected < 0 || selected >= CPipeDbSpread::kSlots || m_sheet->Slot(selected) == nullptr) {
        ErrorMessage("Cannot open selected database");
        return;
    }
    // A reference to the slot itself, so the assignment below replaces the sheet's table in place
    // and deletes the old object.
    std::unique_ptr<CPipeDbTable>& table = m_sheet->Slot(selected);
    CAddPipeDbDlg dialog(this, "Edit Database name", table->Path(), table->Name(), &m_list);
    if (dialog.DoModal() == IDOK) {
        // Another file is another database, made when missing; the old
        // table stays on disk as it is and its rows are not copied.
        table = pipeDbTableOfEntry(dialog);
        // The name may have changed, so the list is filled again; that drops the selection, which
        // is then set back to m_current.
        RebuildList();
        m_list.SetCurSel(m_current);
    }
    m_sheet->SendMessage(WM_PIPEDB_SHOW, static_cast<WPARAM>(m_list.GetCurSel()), 0);
}

void CPipeDbBar::OnRemoveDatabase() {
    const int selected = m_list.GetCurSel();
    if (selected < 0 || selected >= CPipeDbSpread::kSlots)
        return;
    // Closes the gap so that slots and list positions still agree. With A, B and C loaded,
    // removing B moves C to slot 1 and leaves slot 2 empty; the first move deletes the removed
    // table's object.
    for (int slot = selected; slot + 1 < CPipeDbSpread::kSlots; ++slot)
        m_sheet->Slot(slot) = std::move(m_sheet->Slot(slot + 1));
    // When the last slot is the one removed, the loop does not run and this line alone drops the
    // table.
    m_sheet->Slot(CPipeDbSpread::kSlots - 1).reset();
    m_list.DeleteString(static_cast<UINT>(selected));
    // Slots after the removed one have shifted, so m_current may name another table; the sheet is
    // told to show slot 0 directly instead of through Switch.
    m_current = 0;
    m_list.SetCurSel(0);
    m_sheet->SendMessage(WM_PIPEDB_SHOW, 0, 0);
}

// Stops at the first empty slot, so it depends on the slots having no gaps. The caller must set
// the selection again.
void CPipeDbBar::RebuildList() {
    m_list.ResetContent();
    for (int slot = 0; slot < CPipeDbSpread::kSlots && m_sheet->Slot(slot) != nullptr; ++slot)
        m_list.AddString(m_sheet->Slot(slot)->Name());
}
