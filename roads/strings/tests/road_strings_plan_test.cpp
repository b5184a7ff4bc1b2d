// The road strings in plan: the small dual road's shown strings drawn on the
// CAD window as the site display draws strings, the pivots in their pens and
// the hidden main string left out; saved as the documentation's picture.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cad/render/tdc.h"
#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/site/site_strings.h"
#include "database/strings/plot_settings.h"
#include "kept_picture.h"
#include "platform/ui/paint_dc.h"
#include "road_strings_fixture.h"

namespace {

constexpr int kPlanLeftPen = 1;
constexpr int kPlanRightPen = 3;
constexpr int kPlanMainPen = 5;

// The road's strings its plot lines show, drawn after every repaint.
void PlotShownRoadStrings(_bsRECT*) {
    char path[MAX_PATH] = {};
    dbfFileName(path, "sbk", 32, 1);
    STR_FILEHEADER header{};
    FILE* file = viewStringOpenFile(path, header);
    if (file == nullptr)
        return;
    for (const auto& [name, pen] : {std::pair{"M_STRING", kPlanMainPen}, std::pair{"M_LPIVOT", kPlanLeftPen},
                                    std::pair{"M_RPIVOT", kPlanRightPen}}) {
        if (!dbfStringLineShown("StrLines_Road1", name))
            continue;
        StringPlotSettings settings;
        settings.pen = pen;
        settings.circleSize = 0.003;
        dbfPlotString(name, file, settings);
    }
    viewRoadClose(file);
}

}  // namespace

TEST_F(RoadStringsTest, PictureOfTheRoadStringsInPlan) {
    Rebuild(DualRoad());
    const RoadStringRead left = Read("M_LPIVOT");
    const RoadStringRead right = Read("M_RPIVOT");
    const RoadStringRead main = Read("M_STRING");
    ASSERT_FALSE(left.vertices.empty());
    ASSERT_FALSE(right.vertices.empty());
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    m_cad->gsSetDisplayToCopy(nullptr);
    m_cad->ShowWindow(SW_SHOW);
    m_cad->MoveWindow(0, 0, 520, 820);
    m_cad->OtherPaintHook(nullptr, PlotShownRoadStrings);
    m_cad->gsZoomRect(960, 1990, 1140, 2380);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();

    CClientDC dc(m_cad.get());
    const tDC pens(&dc, nullptr);
    // Pixels of the pen's colour about the point's place on the screen.
    auto penAt = [&](const CVertexEle& v, int pen) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(v.m_y, v.m_x, &px, &py);
        int found = 0;
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                found += dc.GetPixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) == pens.PenColour(pen);
        return found;
    };
    for (const std::size_t i : {std::size_t{1}, left.vertices.size() / 3, left.vertices.size() / 2,
                                left.vertices.size() - 2}) {
        SCOPED_TRACE(left.vertices[i].m_chainage);
        EXPECT_GT(penAt(left.vertices[i], kPlanLeftPen), 0);
        EXPECT_GT(penAt(right.vertices[i], kPlanRightPen), 0);
    }
    // The main string stays hidden: nothing of its pen on the centre line's vertices.
    for (const CVertexEle& v : main.vertices)
        EXPECT_EQ(penAt(v, kPlanMainPen), 0) << v.m_chainage;

    tKeepPicture(*m_cad, "road_strings_plan.png");
    m_cad->OtherPaintHook(nullptr, nullptr);
}
