// What the user is told of a row-end file that fails: a beep when it cannot
// be written or read, a message when it is damaged.

#include "damaged_file_message.h"
#include "grid_volume_totals.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"

void terrainGridBeepRowEnds() {
    MessageBeep(0xFFFFFFFF);
}

void terrainGridTellDamagedRowEnds(const std::string& path, long damagedAt) {
    terrainReportDamagedFile("row ends file", path, damagedAt, terrainMainWindow());
}
