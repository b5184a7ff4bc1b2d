// One repaint of the site display: the plot window from the painted area,
// the drawing passes in their order, then the hooks of other libraries.

#include <exception>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_contour_files.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/site_primitives.h"
#include "point_database_state.h"
#include "site_display_state.h"

namespace {

// Lowered by a tenth of the span, then raised by a tenth of the new span.
void Widen(double& low, double& high) {
    low -= (high - low) * 0.1;
    high += (high - low) * 0.1;
}

RRect PlotWindowOf(const _bsRECT& painted) {
    RRect window;
    dbfOrderSides(painted.left, painted.right, window.minY, window.maxY);
    dbfOrderSides(painted.bottom, painted.top, window.minX, window.maxX);
    Widen(window.minY, window.maxY);
    Widen(window.minX, window.maxX);
    return window;
}

_bsRECT AsPaintRect(const RRect& window) {
    return _bsRECT{window.minY, window.maxY, window.minX, window.maxX};
}

int On(int field) {
    return dbfSiteState().switches[field];
}

void Run(SitePass slot, int& cancel) {
    if (cancel)
        return;
    if (tSitePass pass = dbfSitePass(slot))
        pass(cancel);
}

// The display surface's contours from its file, else computed; the other
// surfaces' files after them.
void ContourPasses(int& cancel) {
    const tSiteContourFiles files = dbfSiteContourFiles();
    if (files.computed)
        Run(SitePass::kQuickContours, cancel);
    if (!files.Drawn().empty())
        Run(SitePass::kStoredContours, cancel);
}

void PrePaintPasses(int& cancel) {
    const struct {
        int field;
        SitePass pass;
    } passes[] = {{kShowHeightShading, SitePass::kHeightShading},
                  {kShowSlopeShading, SitePass::kSlopeShading},
                  {kShowStrings, SitePass::kStrings}};
    for (const auto& p : passes)
        if (On(p.field))
            Run(p.pass, cancel);
    if (On(kShowPoints) || On(kShowHeights) || On(kShowNames) || On(kShowSymbols))
        Run(SitePass::kPoints, cancel);
    if (On(kShowBanks))
        Run(SitePass::kBanks, cancel);
    if (On(kShowLines))
        Run(SitePass::kLines, cancel);
    if (On(kShowContours))
        ContourPasses(cancel);
}

void PostPaintPasses(int& cancel) {
    if (On(kShowRoads))
        Run(SitePass::kRoads, cancel);
    if (On(kShowGrids))
        Run(SitePass::kGrids, cancel);
    if (On(kShowBlocks))
        Run(SitePass::kBlocks, cancel);
}

void SetSiteFont(CCadWindow& cad) {
    const SiteDisplayState& state = dbfSiteState();
    cad.gsSetFont(state.fontName, 1, static_cast<float>(state.fontSize * 10), 0, 0, 2, 1, 0, 0, 0);
}

}  // namespace

void dbfSitePlot(int pass) {
    SiteDisplayState& state = dbfSiteState();
    if (state.plotBusy)
        return;
    state.plotBusy = 1;
    // Lowered however the passes end: a pass an exception ended left it
    // raised, and no repaint drew anything again.
    struct Busy {
        int& flag;
        ~Busy() { flag = 0; }
    } busy{state.plotBusy};
    int cancel = 0;
    if (dbfTerrainIsOpen()) {
        if (CCadWindow* cad = dbfCadWindow())
            SetSiteFont(*cad);
        if (pass == 1)
            PrePaintPasses(cancel);
        else
            PostPaintPasses(cancel);
    }
    // Pipe databases are drawn with or without a terrain.
    if (pass == 0 && On(kShowPipeDatabases))
        Run(SitePass::kPipeDatabases, cancel);
}

// Every pass polls for Escape, which runs queued messages: a command's point
// scan may be waiting beneath this repaint, so its scan window is kept. A
// nested repaint keeps the plot window of the one it interrupts.
void dbfRedrawSite(int pass, _bsRECT* rect) {
    if (!dbfTerrainIsOpen() || rect == nullptr)
        return;
    SiteDisplayState& state = dbfSiteState();
    const DbaseIteration scan = dbfDbaseState().iteration;
    const RRect outerWindow = state.plotWindow;
    const int outerRedraw = state.inRedraw;
    state.plotWindow = PlotWindowOf(*rect);
    state.inRedraw = 1;
    try {
        dbfSitePlot(pass);
        if (pass == 0) {
            _bsRECT window = AsPaintRect(state.plotWindow);
            // A tracking mark is redrawn by its own hook among these.
            dbfRunRedrawHooks(&window);
        }
    } catch (const std::exception& e) {
        ErrorMessage(e.what());
    }
    state.inRedraw = outerRedraw;
    if (outerRedraw)
        state.plotWindow = outerWindow;
    dbfDbaseState().iteration = scan;
    if (!state.inRedraw && state.closePending) {
        state.closePending = 0;
        dbfTerrainInit(0);
    }
}

void dbfStartRedrawSite(_bsRECT* rect) {
    dbfRedrawSite(1, rect);
}

void dbfEndRedrawSite(_bsRECT* rect) {
    dbfRedrawSite(0, rect);
}

void dbfGetPlotWindow(RRect& window) {
    window = dbfSiteState().plotWindow;
}
