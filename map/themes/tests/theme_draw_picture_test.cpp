// The picture of the documentation: a region theme (parcels, one with a
// courtyard as its part, one hatched), a line theme (roads) and a point
// theme (wells) of one project database drawn by the CAD window's map paint
// hook, each object with its reference cross; saved as map_themes.png (also
// into $TV_SCREENSHOT_DIR when set) and its pixels checked.
#include <string>
#include <vector>

#include "theme_walk_fixture.h"
#include "window_picture.h"

namespace {

class ThemePicture : public ThemeWalkTest {
public:
    static inline std::vector<CTheme*> s_themes;
    static void DrawThemes(_bsRECT*) {
        for (CTheme* theme : s_themes)
            theme->Draw(-1, 0, nullptr);
    }
};

TEST_F(ThemePicture, PointLineAndRegionThemesDrawnByTheCadWindow) {
    constexpr int kWidth = 640, kHeight = 400;
    std::string sql = ThemeTables("Parcels") + ThemeTables("Roads") + ThemeTables("Wells");
    // Two rows of parcels along the roads; parcel 4 has a courtyard (part 9).
    const double lots[][4] = {{-290, 20, 130, 150}, {-150, 20, 120, 150},   {-20, 20, 140, 150},
                              {130, 20, 150, 150},  {-290, -170, 170, 150}, {-110, -170, 120, 150},
                              {20, -170, 260, 150}};
    for (int i = 0; i < 7; ++i) {
        const double* l = lots[i];
        sql += Object("Parcels", i + 1, l[0] + l[2] / 2, l[1] + l[3] / 2, Box(l[0], l[1], l[2], l[3]));
    }
    sql += Object("Parcels", 9, 205, 95, Box(170, 60, 70, 70), 4);
    sql += Object("Roads", 1, 0, 0, {-310, 5, -100, 0, 60, 5, 300, -5});
    sql += Object("Roads", 2, 0, 0, {-40, 185, -5, 100, 0, 5, 10, -175});
    const double wellPoints[][2] = {{-230, 120}, {-80, 70}, {60, 130}, {-200, -60}, {-50, -100}, {150, -90}};
    for (int i = 0; i < 6; ++i)
        sql +=
            Object("Wells", i + 1, wellPoints[i][0], wellPoints[i][1], {wellPoints[i][0], wellPoints[i][1]});
    OpenProject(sql);

    CRegionTheme parcels("Parcels", "Parcels_Crd", "Parcels_Atr");
    CLineTheme roads("Roads", "Roads_Crd", "Roads_Atr");
    CPointTheme wells("Wells", "Wells_Crd", "Wells_Atr");
    const CadRect area{-310, -185, 310, 185};
    for (CTheme* theme : std::vector<CTheme*>{&parcels, &roads, &wells})
        Index(*theme, area);
    CLegendSettings& lot = FixedLook(parcels);
    lot.BrushColor = RGB(236, 214, 170);
    lot.PenColor = RGB(120, 84, 40);
    lot.HatchName = "LINES";
    lot.HatchScreenOn = 1;
    lot.HatchColor = 1;
    lot.HatchScale = 8;
    CLegendSettings& road = FixedLook(roads);
    road.PenColor = RGB(60, 60, 70);
    road.Width_Size = 6;
    CLegendSettings& well = FixedLook(wells);
    well.PenColor = RGB(20, 90, 200);
    well.Width_Size = 400;
    well.SymChar = 164;  // a ring with four ticks in the fonts found everywhere
    mapState().display.showReference = 1;
    mapState().display.referenceType = 1;
    mapState().display.referenceSize = 8;
    mapState().display.referencePen = 1;

    CCadWindow& w = Window();
    w.MoveWindow(0, 0, kWidth, kHeight + w.GetRulerHeight());
    ShowWorldCentred(w, kWidth);
    s_themes = {&parcels, &roads, &wells};
    w.MapPaintHook(&ThemePicture::DrawThemes);
    w.gsRefresh();
    w.UpdateWindow();
    ASSERT_TRUE(SavePicture(w, m_folder, "map_themes.png"));
    w.MapPaintHook(nullptr);
    s_themes.clear();

    // Parcels filled and hatched, the courtyard neither, a road in its pen
    // (world points to pixels).
    CClientDC dc(&w);
    auto column = [&](int x, int y0, int y1, COLORREF colour) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += dc.GetPixel(kWidth / 2 + x, kHeight / 2 - y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(column(-250, 40, 160, RGB(236, 214, 170)), 60);
    EXPECT_GT(column(-250, 40, 160, RGB(120, 84, 40)), 5);
    EXPECT_GT(column(150, 40, 160, RGB(120, 84, 40)), 5);
    EXPECT_EQ(0, column(210, 65, 125, RGB(236, 214, 170)) + column(210, 65, 125, RGB(120, 84, 40)));
    EXPECT_GT(column(-200, -3, 6, RGB(60, 60, 70)), 0);
}

}  // namespace
