#include "database/points/surface_combo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/grid_contour_files.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"

namespace {

const DlgTemplate kSurfaceField{
    800, "Surface", {{801, DlgKind::ComboDropList, nullptr, nullptr, 0, 0, 0, 0, CBS_OWNERDRAWFIXED}}};

class SurfaceCombo : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        dbfForgetSurfaceNames();  // names read by earlier tests
        ASSERT_TRUE(dialog.Create(&Frame()));
        ASSERT_TRUE(combo.SubclassDlgItem(801, &dialog));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        DatabaseTest::TearDown();
    }
    std::string Shown() const {
        std::string text;
        combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    void WriteContourFile(const char* name, short surface, short method) {
        FILE* file = std::fopen((m_jobs / name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        CONTHEADER header{};
        header.surface = surface;
        header.method = method;
        ASSERT_EQ(dbfStoreContourHeader(&header, file), 1);
        std::fclose(file);
    }
    CDialog dialog{kSurfaceField};
    CSurfaceCombo combo;
};

TEST_F(SurfaceCombo, ListsTheSurfacesWithTheirNumbers) {
    coreSetJobDefault("Terrain", "Surf9", "Existing ground,1,1,1,DTM");
    dbfForgetSurfaceNames();
    combo.Init();
    ASSERT_EQ(combo.GetCount(), kHighestSurface);
    EXPECT_EQ(combo.GetItemData(0), 1u);
    EXPECT_EQ(combo.GetItemData(127), 128u);
    std::string ninth;
    combo.GetLBText(8, ninth);
    EXPECT_EQ(ninth, "Existing ground");
    EXPECT_EQ(combo.GetSurface(), 0xFFFF) << "no selection: the list's error value cut to 16 bits";

    combo.SetSurface(9);
    EXPECT_EQ(combo.GetSurface(), 9);
    EXPECT_EQ(Shown(), "Existing ground");
}

TEST_F(SurfaceCombo, ASurfaceBeyondTheLastSelectsNoneOrTheFirst) {
    const struct {
        bool withNone;
        unsigned short asked;
        unsigned short selected;
        const char* shown;
    } cases[] = {
        {true, 200, 0, "None"},     {false, 200, 1, "Surface 1"},    {true, 0, 0, "None"},
        {false, 0, 1, "Surface 1"}, {true, 128, 128, "Surface 128"},
    };
    for (const auto& c : cases) {
        if (c.withNone) {
            combo.InitEx();
        } else {
            combo.Init();
        }
        combo.SetSurface(c.asked);
        EXPECT_EQ(combo.GetSurface(), c.selected) << c.asked;
        EXPECT_EQ(Shown(), c.shown) << c.asked;
    }
    EXPECT_EQ(combo.GetItemData(0), 0u);
}

TEST_F(SurfaceCombo, AnUnfilledComboFillsItselfWhenAskedFirst) {
    combo.SetSurface(4);
    EXPECT_EQ(combo.GetCount(), kHighestSurface);
    EXPECT_EQ(combo.GetSurface(), 4);
}

TEST_F(SurfaceCombo, ContourFilesAreListedByTheirSurface) {
    coreSetJobDefault("Terrain", "Surf4", "Design,1,1,1,DTM");
    dbfForgetSurfaceNames();
    WriteContourFile("Site.1.cnt", 4, 2);
    WriteContourFile("Site.2.cnt", 0, 1);
    WriteContourFile("Site.3.cnt", 0, 0);
    { std::ofstream(m_jobs / "Site.4.cnt") << "short"; }
    WriteContourFile("Other.1.cnt", 5, 0);
    combo.InitContours();
    ASSERT_EQ(combo.GetCount(), 3);
    const char* texts[] = {"Design", "DTM difference contours", "DTM grid contours"};
    const unsigned surfaces[] = {4, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::string text;
        combo.GetLBText(i, text);
        EXPECT_EQ(text, texts[i]);
        EXPECT_EQ(combo.GetItemData(i), surfaces[i]);
    }
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.GetSurface(), 4);
}

TEST_F(SurfaceCombo, ItemsShowTheSurfacesPenAndState) {
    combo.Init();
    dbfSetSurfaceStatus(1, 0x03, 0);  // shown and active
    dbfSetSurfaceStatus(2, 0x01, 0);  // active, hidden
    dbfSetSurfaceStatus(3, 0x02, 0);  // shown, inactive
    dbfTerrainSetPen(1, 3);
    const COLORREF pen = Cad().gsGetPenColor(3);

    auto draw = [&](int index, UINT state) {
        auto dc = std::make_unique<CRecordingDC>(200, 20);
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_COMBOBOX;
        item.itemID = static_cast<UINT>(index);
        item.itemState = state;
        item.hDC = dc->GetSafeHdc();
        item.rcItem = RECT{0, 0, 200, 18};
        combo.DrawItem(&item);
        return dc;
    };
    auto shown = draw(0, 0);
    EXPECT_EQ(shown->GetPixel(8, 8), pen) << "the box is filled with the pen's colour";
    EXPECT_EQ(shown->GetPixel(3, 3), RGB(0, 0, 0)) << "and outlined in black";

    auto hidden = draw(1, 0);
    EXPECT_EQ(hidden->GetPixel(7, 7), RGB(0, 0, 0)) << "a hidden surface's box is crossed";
    EXPECT_EQ(hidden->GetPixel(8, 5), GetSysColor(COLOR_WINDOW));

    auto inactive = draw(2, ODS_SELECTED);
    const auto& calls = inactive->GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTextColor(12632256)"), calls.end())
        << "an inactive surface's name is light grey";
    EXPECT_EQ(inactive->GetPixel(199, 17), GetSysColor(COLOR_WINDOW)) << "on the normal background";

    auto selected = draw(0, ODS_SELECTED);
    EXPECT_EQ(selected->GetPixel(199, 17), GetSysColor(COLOR_HIGHLIGHT));
    auto disabled = draw(0, ODS_DISABLED);
    EXPECT_EQ(disabled->GetPixel(8, 8), GetSysColor(COLOR_WINDOW)) << "no pen colour while disabled";
    EXPECT_EQ(disabled->GetPixel(3, 3), GetSysColor(COLOR_GRAYTEXT));
}

}  // namespace
