// The 3D plot's output window: the lines written onto its layer, and Escape
// read there too, as the window has the keys while the plot draws into it.

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "plot3d.h"
#include "terrain_families.h"

namespace {

constexpr short kLineRecord = 3;

}  // namespace

void plot3DAddLine(Plot3D& plot, Plot3DPoint from, Plot3DPoint to, int pen) {
    if (plot.output == nullptr)
        return;
    double ends[4];
    if (!plot3DSheetLine(plot, from, to, ends))
        return;
    plot.output->gsSetPrimHeader(kLineRecord, 0, 0, plot.layer, pen, 1, 0.0f, 0, 0);
    plot.output->gsSetLine(ends[0], ends[1], ends[2], ends[3]);
    plot.output->gsAddPrim();
}

bool plot3DEscaped(Plot3D& plot) {
    int& escape = plot.settings.escape;
    dbfCheckEscape(escape, 1);
    // The keys go to the new drawing window while the plot draws into it.
    if (escape == 0 && plot.output != nullptr) {
        int pressed = 0;
        plot.output->CheckEscapePressed(pressed, 1);
        escape = pressed;
    }
    return escape != 0;
}
