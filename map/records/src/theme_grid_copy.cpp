// The browser's copy of its selection into a new theme.

#include "map/database/map_app.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/copy_selection_dlg.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "core/messages.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_copy.h"

// Passes the theme, the open record set and the dialog's answers to the routine that writes the
// new theme. Theme, record set and selection are checked before the dialog opens, so the user is
// never asked for names when there is nothing to copy. Cancelling the dialog leaves everything
// untouched.
void CThemeGridDlg::OnCopyToNewTheme() {
    CTheme* theme = mapGetDatabase()->GetThemeByName(m_themeName.c_str());
    if (m_recordSet == nullptr || !m_recordSet->IsOpen() || theme == nullptr)
        return;
    if (mapCountSelectedObjects(*theme) == 0) {
        ErrorMessage("No records selected", m_hWnd);
        return;
    }
    CCopySelectionDlg dialog(this);
    dialog.SetSource(m_themeName, m_recordSet.get());
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog is modal and still in scope, so its names and field flags can be read here after
    // it has closed.
    mapCopySelectionToNewTheme(*theme, *m_recordSet,
                               {dialog.NewThemeName(), dialog.NewAttributeTable(), dialog.NewCoordinateTable(),
                                dialog.FieldFlags()},
                               m_hWnd);
}
