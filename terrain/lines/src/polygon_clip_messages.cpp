// The clip's settings, filter and questions, round the deletion itself.

#include "core/messages.h"
#include "database/points/filter_sheet.h"
#include "database/points/name_filter.h"
#include "platform/ui/message_box.h"
#include "polygon_clip.h"
#include "polygon_input.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Anything but Yes counts as no, and the database keeps its present layout.
bool AskResize() {
    return MessageBox(terrainMainWindow(),
                      "Point deletion makes it advisable to resize the existing database.\n"
                      "Should resizing be carried out?",
                      "Resize", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void terrainClipPolygon(CArray<PNT_2D_record>& polygon) {
    NAMEFILT filter{};
    if (terrainPolyClipDialog() == 0)
        return;
    // Tested after the settings dialog, since inside or outside is chosen by then, and before the
    // filter is asked for. A clip inside such a polygon is let through.
    if (terrainFamilies().point.polygon.clipInside == 0 && terrainPolygonEnclosesNothing(polygon)) {
        ErrorMessage("The polygon encloses no area: clipping outside it would delete every point.\n"
                     "Nothing has been clipped.",
                     terrainMainWindow());
        return;
    }
    if (!terrainAskPolygonFilter(filter, kFilterHeightsPage | kFilterPositionPage))
        return;
    // The question goes along as a function, so the clip can ask it after deleting, when it knows
    // whether points went, without showing a message box itself.
    terrainClipPolygonPoints(polygon, filter, AskResize);
}
