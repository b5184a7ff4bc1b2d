// The reindexing commands.

#include "map/themes/gindex_commands.h"

#include <cstdio>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_command_start.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"

namespace {

// Runs work under the prompt and the wait cursor, then clears the prompt.
template <typename Work>
void Prompted(const std::string& prompt, Work work) {
    // The prompt lasts as long as this local, so it is cleared when work returns and also when
    // work throws.
    const MapBusyPrompt busy(prompt.c_str());
    work();
}

}  // namespace

void mapGindexProject() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    Prompted("Reindexing project...", [] { mapGetDatabase()->m_pIndex->Reindex(); });
}

void mapGindexTheme() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    std::string chosen;
    // A false result ends the command before any prompt is shown or any theme is touched.
    if (!mapSelectTheme("Select theme to index", "", 0, 0, chosen, false, false))
        return;
    // A name too long for the buffer is cut off in the prompt only; the reindexing below is given
    // the whole name.
    char prompt[512];
    std::snprintf(prompt, sizeof prompt, "Reindexing theme %s...", chosen.c_str());
    // Capturing by reference holds because Prompted runs the work before it returns, while chosen
    // still exists.
    Prompted(prompt, [&chosen] { mapGetDatabase()->m_pIndex->ReindexThemeByName(chosen.c_str()); });
}
