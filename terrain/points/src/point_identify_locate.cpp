// The locate command: the point locator over the main frame, nothing else.

#include "locate_pnt_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/point_identify.h"
#include "terrain_state.h"

void terrainLocatePoint() {
    if (!terrainCommandOpening(true))
        return;
    CLocatePntDlg dialog(terrainState().frame);
    dialog.DoModal();
}
