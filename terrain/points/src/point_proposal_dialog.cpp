/*
 * Shows the caller's proposal in a modal dialog and, only on OK, returns what pointAddProposal
 * makes of it.
 */
#include "point_proposal_dialog.h"

#include "insert_point_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_proposal_store.h"
#include "terrain_state.h"

bool pointStoreProposal(SURVCOORD& proposal, unsigned short& surface) {
    CInsertPointDlg dialog(terrainState().frame, &proposal);
    if (dialog.DoModal() != IDOK)
        return false;
    return pointAddProposal(proposal, surface);
}
