// One input read as the project grid file and as its grid contour file, and
// plotted by TERRAIN3DPLOT (its dialog answered OK: Topo/base with hidden
// lines and contours, from 225 degrees at 30) into a new drawing window
// that a main frame of the target's own makes. The plot must end, and every
// line it drew must have numbers for ends.
#include <cmath>
#include <cstdlib>

#include "../cad/cad_fuzz_window.h"
#include "../database/fuzz_site_project.h"
#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "fuzz_support.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "terrain/perspective_plot.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"

namespace {

// The plot's window: made once, emptied for every input.
class PlotFrame : public CMDIFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER + 31)
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
        if (m_window == nullptr) {
            m_window = new CCadWindow(nullptr);
            m_window->CreateView(200, 150);
        }
        m_window->ClearToNewDrawing(false);
        return reinterpret_cast<LRESULT>(m_window);
    }
    CCadWindow* m_window = nullptr;
};

PlotFrame& OpenProject() {
    static PlotFrame* frame = [] {
        tvfuzz::OpenSiteProject();
        auto* made = new PlotFrame;
        made->CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0);
        initTerrainAPI(made, &tvfuzz::FreshCadWindow(), nullptr);
        // The plot runs on an open point database.
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        if (terrainNewFile(tvfuzz::PathOf("Site.dtm").c_str(), 1) != 1)
            std::abort();
        coreSetJobDefault("3DPlot", "View", "2,225,30,3,0,1,1,1");
        coreSetJobDefault("3DPlot", "Pens", "1,2,3,4,5,6");
        return made;
    }();
    return *frame;
}

void LinesHaveNumbers(CCadWindow& window) {
    const long handle = window.gsGetListHandle(kRecLine, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = window.gsGetNextPrim(handle)) > 0;) {
        if (type != kRecLine)
            continue;
        double ends[4] = {};
        window.gsGetLine(ends[0], ends[1], ends[2], ends[3]);
        for (double end : ends)
            if (!std::isfinite(end))
                std::abort();
    }
    window.gsFreeListHandle(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlotFrame& frame = OpenProject();
    tvfuzz::FreshCadWindow();
    tvfuzz::WriteInput("Site.grd", data, size);
    tvfuzz::WriteInput("Site.0.cnt", data, size);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    terrain3DPlot();
    uiClearAnswers();
    if (frame.m_window != nullptr)
        LinesHaveNumbers(*frame.m_window);
    return 0;
}
