// TERRAIN3DPLOT: the settings asked, the grid header read, and the plot
// drawn into a new drawing window set up for its sheet.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/base/name_correction.h"
#include "cad/file/macro_dump.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "plot3d.h"
#include "view3d_dialog_runners.h"
#include "terrain/perspective_plot.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The main frame's answer: a new, empty drawing window, or null.
constexpr UINT kOpenDrawingWindowMessage = WM_USER + 31;

// A header whose numbers could not lay a model box out.
bool SoundHeader(const GRIDHEADER& h) {
    const double values[] = {h.spacing, h.maxY, h.minY, h.minX, h.maxX};
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    const double side = std::max(h.maxY - h.minY, h.maxX - h.minX) + 4 * h.spacing;
    return h.spacing > 0 && side > 0 && std::isfinite(side);
}

// The new window's sheet, units, coordinates, scale and layer; the layer's index.
short SetUpWindow(CCadWindow& window, int sheetSize, const char* layer) {
    char line[96];
    window.gsExecuteMacro("#SETPORTRAIT 0");
    window.gsExecuteMacro("#UNITS 0 \"\"");
    window.gsExecuteMacro("#SETAREAUNITS 6 \"sq mm\" 1");
    window.gsExecuteMacro("#CHGCOORD \"C\"");
    std::snprintf(line, sizeof line, "#NEWSCALE %d 1 [0,0]", sheetSize + 10);
    window.gsExecuteMacro(line);
    // A quote in the name would end the text and run the rest as a command.
    const std::string name = "#NEWLAYER \"" + cadEscapeMacroText(layer) + "\"";
    window.gsExecuteMacro(name.c_str());
    // The drawing names its layers its own way: looked up by the name it gave.
    std::string named = layer;
    cadCorrectName(named, true);
    const int index = window.gsGetLayerIndexFromName(named.c_str());
    return static_cast<short>(index >= 0 ? index : 0);
}

// While the plot draws into the window, its close box waits and a close
// asked another way stops the plot first: the window outlives the drawing.
class DrawingInto {
public:
    explicit DrawingInto(CCadWindow& window) : m_window(window) { m_window.gsSetLoopFlag(true); }
    ~DrawingInto() { m_window.gsSetLoopFlag(false); }
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;

private:
    CCadWindow& m_window;
};

}  // namespace

void terrain3DPlot() {
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return;
    terrainInit3DPlotCommand();
    Plot3DFamily& settings = terrainFamilies().plot3D;
    settings.escape = 0;
    if (terrain3DPlotDialog() == 0)
        return;
    GRIDHEADER header{};
    if (dbfReadGridHeader(&header) == 0) {
        ErrorMessage("Unable to read grid file header - have you run DTM Volumes ?", terrainMainWindow());
        return;
    }
    Plot3D plot(settings);
    plot.type = settings.plotType;
    plot.sheetSize = terrain3DPlotSheetSize();
    if (header.kind == 1) {
        ErrorMessage("DTM type is not a Surface DTM", terrainMainWindow());
        return;
    }
    if (!SoundHeader(header)) {
        ErrorMessage("Error reading grid file", terrainMainWindow());
        return;
    }
    if (!terrain3DPlotSetup(plot, header))
        return;
    CMDIFrameWnd* frame = terrainState().frame;
    auto* window = frame != nullptr
                       ? reinterpret_cast<CCadWindow*>(frame->SendMessage(kOpenDrawingWindowMessage, 0, 0))
                       : nullptr;
    if (window == nullptr) {
        ErrorMessage("Unable to create output CAD window", terrainMainWindow());
        return;
    }
    plot.output = window;
    plot.layer = SetUpWindow(*window, plot.sheetSize, settings.layer);
    const DrawingInto drawing(*window);
    // Escape is polled at every node: messages run only every few milliseconds.
    const CPacedMessagePolls paced;
    if (plot.type == kPlot3DLines)
        terrain3DPlotLines(plot);
    else if (plot.type >= kPlot3DTopo && plot.type <= kPlot3DVertical)
        terrain3DPlotGrid(plot, header);
}
