// An L-shaped terrace over a tilted ground with its generated banks drawn
// (cut, fill and toe pens), saved as a PNG (also into $TV_SCREENSHOT_DIR
// when set).

#include <gtest/gtest.h>

#include "terrace_banks_fixture.h"

namespace {

class TerraceBanksScreenshot : public TerraceBanksTest {};

TEST_F(TerraceBanksScreenshot, AnLShapedTerraceWithItsBanks) {
    // Rising to the north: cut along the north sides, fill along the south.
    PlaneGround(BankPlane{10, 1170, 2150, 0.02, 0.12}, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2170}, {1170, 2170}, {1170, 2150}, {1190, 2150}, {1190, 2130}}, 10);
    TerraceFamily& f = terrainFamilies().terrace;
    f.cutPen = 1;
    f.fillPen = 5;
    f.toePen = 3;
    m_cad->MoveWindow(0, 0, 900, 640);
    View(1135, 2118, 1205, 2182);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    Generate(1.5, 2);
    EXPECT_GT(Points(kTerraceBankFlag).size(), 30u);
    KeepPicture(*m_cad, "terrace_banks.png", 3000);
}

}  // namespace
