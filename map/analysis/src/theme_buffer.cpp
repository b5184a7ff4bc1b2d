// GISBUFFER: the dialog's theme buffered into the new theme by the theme's
// own buffer operation, with 36 segments to a round end; the map redrawn
// whether or not it succeeded.

#include "map/analysis/theme_buffer.h"

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "theme_buffer_dlg.h"

namespace {

constexpr int kSegments = 36;

}  // namespace

void mapBuffer() {
    if (!mapStartCommand())
        return;
    mapCloseAllModalDialogs();
    CThemeBufferDlg dialog(nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    CTheme* theme = mapGetDatabase()->GetThemeByName(dialog.ThemeName().c_str());
    if (theme == nullptr || theme->ConstructBuffer(dialog.NewName(), dialog.Distance(), kSegments) == 0)
        ErrorMessage("Error calculating buffer zone!");
    if (CCadWindow* cad = mapState().cad)
        cad->gsRefresh();
}
