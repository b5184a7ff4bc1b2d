// A family string's change as the workers run it: the unopened file told
// when asked, the view drawn again after a read string.

#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"
#include "strings_family_update.h"
#include "terrain_state.h"

bool stringsUpdateString(const char* path, const char* name, UnopenedFamily unopened, const tStringChange& change,
                         RecalcFrom from) {
    const StringChangeResult result = stringsChangeString(path, name, change, from);
    if (result == StringChangeResult::Unopened && unopened == UnopenedFamily::Say)
        MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error", MB_OK | MB_ICONWARNING);
    if (result == StringChangeResult::Unopened || result == StringChangeResult::Unread)
        return false;
    // The view is redrawn whether or not the string changed.
    if (CCadWindow* cad = terrainState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
    return result == StringChangeResult::Changed;
}
