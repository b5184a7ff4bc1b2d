/*
 * Lets the user pick one of the theme's saved range tables and loads it through LoadLegend, or
 * says that there are none when the theme names no list.
 */
#include "legend_storage.h"
#include "map/database/map_state.h"
#include "map/legends/select_range_table_dlg.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"

void CLegend::PreLoadLegend(CWnd* wnd) {
    if (Theme == nullptr || Theme->RangeTables.empty()) {
        MessageBox(mapStorageOwner(wnd), "No range tables have been created/saved yet",
                   "Table of Range Tables", MB_OK | MB_ICONERROR);
        return;
    }
    CSelectRangeTableDlg dialog(wnd != nullptr ? wnd : mapState().frame);
    // The dialog reads the list while it opens, so the name must be set before DoModal.
    dialog.m_listName = Theme->RangeTables;
    if (dialog.DoModal() == IDOK)
        LoadLegend(dialog.m_rangeTableName.c_str());
}
