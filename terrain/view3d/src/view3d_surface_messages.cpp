/*
 * Puts the failure reason, when there is one, into a yes/no question, and on Yes looks up point a
 * and zooms to its line towards b. If a cannot be fetched, the view stays where it is.
 */
#include "view3d_surface_messages.h"

#include <string>

#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "line_zoom.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"

void terrain3DViewOfferErrorPosition(unsigned a, unsigned b, unsigned status) {
    std::string text = "No perimeter could be found\n";
    const std::string reason = dbfPolyFailureText(status);
    if (!reason.empty())
        text += reason + "\n\n";
    text += "Display error position ?";
    if (MessageBox(terrainMainWindow(), text.c_str(), "Error", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SURVCOORD point{};
    if (dbfGrabCoord(point, a))
        terrainZoomToLine(point, b);
}
