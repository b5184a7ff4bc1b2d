// The track generation command: a direct command on the stored alignment;
// the site display's redraw hook is cleared after it.

#include "database/points/site_display.h"
#include "horizontal/alignment_commands.h"
#include "roads/road_tracks.h"

void roadHorizontalGenerateTrack() {
    roadHorizontalDirectCommand(kHorTrack, false, [](CHorAlignment& alignment) {
        alignment.GenerateTrack();
        return 1;
    });
    dbfSetRedrawHook(nullptr);
}
