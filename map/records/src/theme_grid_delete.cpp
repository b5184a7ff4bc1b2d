// The browser's deletion of the selected records, after the user's yes.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "object_deletion.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "map/records/selected_objects.h"

// Deletes the theme's selected objects after a confirmation, then reopens the record set and
// redraws the map and the page. The guards run from the cheapest to the theme lookup, and nothing
// changes before the user answers yes.
void CThemeGridDlg::OnDeleteRecords() {
    if (m_recordSet == nullptr) {
        ErrorMessage("Table is not open", m_hWnd);
        return;
    }
    if (!IsSourceTable()) {
        ErrorMessage("Cannot edit non-table themes", m_hWnd);
        return;
    }
    CTheme* theme = Theme();
    // A theme that is not found counts as zero selected, so the check below also keeps a null
    // theme from being dereferenced later.
    const int selected = theme != nullptr ? mapCountSelectedObjects(*theme) : 0;
    if (selected == 0) {
        ErrorMessage("No selected records to delete!", m_hWnd);
        return;
    }
    char question[256];
    std::snprintf(question, sizeof question,
                  "Warning: You are about to delete %d selected records.\nThis operation cannot be undone.\nDo "
                  "you wish to proceed?",
                  selected);
    // The second button, No, is the default, so a stray Enter deletes nothing.
    if (MessageBox(m_hWnd, question, "Delete Records", MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES)
        return;
    {
        const CWaitCursor wait;
        m_recordSet->Close();
        mapDeleteSelectedObjects(*theme, selected);
    }
    m_recordSet->GetRecordCountUsingCount();
    try {
        m_recordSet->Open();
        m_recordSet->Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    theme->KillCacheFile();
    if (CCadWindow* cad = mapState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
    // FillGrid returns at once while the set is not open, so after a failed reopening the old rows
    // stay on show.
    FillGrid();
}
