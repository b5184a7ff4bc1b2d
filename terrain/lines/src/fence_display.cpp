// Showing every fence or polyfence with its name, and listing their areas in
// the report window at the first repaint.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "fence_sections.h"
#include "output/output_wnd.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The command, the redraw and the hook share this state: the names to draw, which kind they are,
// and whether the areas are still to be listed.
FenceCommands& State() {
    return terrainFamilies().point.fences;
}

void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

// Fills the shared state before the redraw hook is installed, because the redraw reads all of it.
// The order after that matters too: the refresh comes once the hook is in place, so that the
// fences are drawn and their areas listed.
void Display(bool polyfences) {
    PointFamily& f = terrainFamilies().point;
    if (!terrainCommandOpening(true, terrainInitPointCommand, &f.escape))
        return;
    FenceCommands& s = f.fences;
    s.polyfences = polyfences;
    s.reportAreas = true;
    s.names = terrainFenceNames(polyfences ? kPolygonNamesSection : kFenceNamesSection, true);
    // With nothing to show, neither hook is installed and the command ends with the message.
    if (s.names.empty()) {
        ErrorMessage(polyfences ? "No polyfences have been defined !" : "No fences have been defined !",
                     terrainMainWindow());
        return;
    }
    CCadWindow* cad = terrainState().cad;
    dbfSetRedrawHook(terrainFenceDisplayRedraw);
    cad->gsSetViewDirty(true);
    cad->gsRefresh();
    cad->FunctionHook(terrainFenceDisplayHook);
}

}  // namespace

void terrainDisplayFences() {
    Display(false);
}

void terrainDisplayPolyFences() {
    Display(true);
}

// Runs at every repaint while the display is active. The nodes are read from the job again each
// time, and only the names are held between repaints.
void terrainFenceDisplayRedraw(_bsRECT* /*rect*/) {
    FenceCommands& s = State();
    CCadWindow* cad = terrainState().cad;
    COutputWnd* output = terrainState().output;
    if (s.reportAreas) {
        if (output != nullptr)
            output->Setup(TRUE);
        Report("  Polygon Areas");
        Report("  =============");
        Report("");
    }
    for (const std::string& name : s.names) {
        CArray<PNT_2D_record> polygon;
        // A fence that cannot be read is left out of both the drawing and the report, and the
        // others still appear.
        if (dbfGrabFence(terrainFenceSection(name, s.polyfences).c_str(), polygon) == 0)
            continue;
        RRect bounds;
        dbfPolyToRect(polygon, &bounds);
        dbfDisplayFence(polygon);
        // The name goes to the middle of the bounding rectangle, with y first because the window's
        // across is the survey y. Bounds of x 100 to 200 and y 40 to 60 put it at 50, 150. For a
        // bent outline that middle can lie outside the fence.
        if (cad != nullptr)
            cad->gsDisplayText(name.c_str(), (bounds.minY + bounds.maxY) / 2, (bounds.minX + bounds.maxX) / 2,
                               terrainState().defaultPen + 1, 5, 0, 20.0f, 0.0f, nullptr, true, true);
        if (s.reportAreas) {
            int sign = 0;
            char line[160];
            std::snprintf(line, sizeof line, "  %-20s : %13.3lf sq.m.", name.c_str(),
                          dbfPolyArea(polygon, sign));
            Report(line);
        }
    }
    // Cleared after the first pass, so later repaints draw the fences without listing the areas
    // again.
    if (s.reportAreas) {
        s.reportAreas = false;
        Report("");
    }
}

void terrainFenceDisplayHook(CCadWindow* window, short code, double /*x*/, double /*y*/) {
    FenceCommands& s = State();
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            window->gsSetPrompt(s.polyfences ? "Displaying PolyFences (Esc to cancel)"
                                             : "Displaying Fences (Esc to cancel)");
            break;
        // Suspending clears only the prompt. The names and the redraw hook stay, so the fences are
        // still drawn under another command, and resuming puts the prompt back.
        case kCodeSuspend:
            window->gsSetPrompt("");
            break;
        // The names and the redraw hook go before the refresh, so that the last repaint shows the
        // view without the fences.
        case kCodeEnd:
            window->gsSetPrompt("");
            s.names.clear();
            dbfSetRedrawHook(nullptr);
            window->gsSetViewDirty(true);
            window->gsRefresh();
            break;
        default:
            break;
    }
}
