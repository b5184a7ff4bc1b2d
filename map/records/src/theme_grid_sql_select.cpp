// The browser's selection by a WHERE clause built in the SQL dialog.

#include <unordered_set>

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/records/process_selection_dlg.h"
#include "map/records/sql_where_dlg.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "query_selection.h"
#include "map/records/selected_objects.h"

void CThemeGridDlg::OnSelectBySQL() {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || theme == nullptr)
        return;
    CProcessSelectionDlg modeDialog(this);
    modeDialog.SetSelection(m_themeName, mapCountSelectedObjects(*theme));
    if (modeDialog.DoModal() != IDOK)
        return;
    CSQLWhereDlg where(theme, this);
    where.m_where = m_recordSet->m_strFilter;
    if (where.DoModal() != IDOK)
        return;
    // A set that cannot be run again keeps the clause until the next refill
    // empties it.
    if (!m_recordSet->CanRestart()) {
        m_recordSet->m_strFilter = where.m_where;
        return;
    }
    std::unordered_set<int> ids;
    if (!mapMatchingObjectIds(*m_recordSet, where.m_where, ids))
        return;
    mapSelectObjectIds(*theme, ids, modeDialog.Mode());
    if (CCadWindow* cad = mapState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
    SetGoToFirstSelected();
    FillGrid();
}
