/*
 * Runs the string commands, each giving up at once when stringsPrepareCommand fails. Selecting and
 * querying also need stringsCheckDefined to pass, which is asked only after the preparation has
 * succeeded.
 */
#include "terrain/strings_commands.h"

#include "cad/window/cad_window.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "settings_runner_string_query.h"
#include "terrain/long_sections.h"
#include "strings_frame.h"
#include "terrain_state.h"

void stringsSelect() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    dbfStringSelect();
}

void stringsLongExtract() {
    if (!stringsPrepareCommand())
        return;
    stringsLongExtractBegin();
}

void stringsQuery() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    std::uint8_t changed = 0;
    terrainStringQueryDialog(&changed);
    // The view is redrawn only when the dialog reported a change and a CAD window exists; the
    // strings are closed either way.
    if (changed != 0)
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    dbfStringsClose();
}
