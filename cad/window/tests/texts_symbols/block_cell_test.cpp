// A cell of the graphic block menu: the block fitted and centred in the cell
// on white with its name below; nothing for a block the drawing lacks.
#include <array>
#include <vector>

#include "block_fixture.h"
#include "cad/base/cad_library.h"
#include "cad/window/block_cell.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "window_fixture.h"

namespace {

class BlockCellTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadSetCurrentView(&Window());
        UnitView();
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, 100, 100);
        m_dc.SelectObject(&m_bitmap);
        const RECT all{0, 0, 100, 100};
        m_dc.FillSolidRect(&all, RGB(0, 0, 255));
    }
    void TearDown() override {
        cadSetCurrentView(nullptr);
        WindowTest::TearDown();
    }
    bool Drawn(int x, int y) const {
        const COLORREF c = m_dc.GetPixel(x, y);
        return c != RGB(255, 255, 255) && c != RGB(0, 0, 255);
    }

    CDC m_dc;
    CBitmap m_bitmap;
};

TEST_F(BlockCellTest, TheBlockFillsTheCellWithItsNameBelow) {
    // A square of 100 by 100 world units: fitted, it spans the cell inside its border.
    AddUnitBlock(Window().Engine(), {{0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}, {0, 100, 0, 0}},
                 0);
    cadDrawBlockCell(&m_dc, 10, 10, 70, 70, 0);
    EXPECT_EQ(m_dc.GetPixel(5, 40), RGB(0, 0, 255)) << "outside the cell";
    EXPECT_EQ(m_dc.GetPixel(40, 40), RGB(255, 255, 255)) << "the cell is white inside the square";
    bool left = false, right = false, top = false;
    for (int d = 10; d <= 13; ++d) {
        left |= Drawn(d, 40);
        right |= Drawn(79 - d, 40);
        top |= Drawn(40, d);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_TRUE(top);
    bool name = false;
    for (int x = 30; x < 50; ++x)
        for (int y = 52; y < 68; ++y)
            name |= Drawn(x, y);
    EXPECT_TRUE(name) << "UNIT written below";

    const RECT all{0, 0, 100, 100};
    m_dc.FillSolidRect(&all, RGB(0, 0, 255));
    cadDrawBlockCell(&m_dc, 10, 10, 70, 70, 1);  // no second block
    EXPECT_EQ(m_dc.GetPixel(40, 40), RGB(0, 0, 255));
    cadSetCurrentView(nullptr);
    cadDrawBlockCell(&m_dc, 10, 10, 70, 70, 0);  // no window
    EXPECT_EQ(m_dc.GetPixel(40, 40), RGB(0, 0, 255));
}

}  // namespace
