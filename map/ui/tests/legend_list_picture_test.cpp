// The picture of the documentation: the legend list window on the shortcut
// bar beside the CAD window, which draws a region theme of parcels
// classified by their value, with a line theme of roads and a point theme of
// wells; saved as map_legend_list.png (also into $TV_SCREENSHOT_DIR when
// set) and its pixels checked.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "map/database/map_legend_window.h"
#include "map/legends/theme_widgets.h"
#include "map/ui/legend_list_wnd.h"
#include "platform/ui/shortcut_bar.h"
#include "platform/ui/window_pixels.h"
#include "theme_walk_fixture.h"
#include "window_picture.h"

namespace {

constexpr int kMapWidth = 480, kMapHeight = 400, kGap = 6;
// The parcels' grid (map units, one a pixel): 100 by 110, roads between.
constexpr int kLeft = -228, kColumn = 116, kBottom = -190, kRow = 130;

class LegendListPicture : public ThemeWalkTest {
public:
    static void DrawThemes(_bsRECT*) {
        for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
            if (static_cast<CTheme*>(e)->IsVisible() != 0)
                static_cast<CTheme*>(e)->Draw(-1, 0, nullptr);
    }

protected:
    template <class Kind>
    Kind& Listed(const std::string& name, int drawOrder) {
        auto* theme = new Kind(name, name + "_Crd", name + "_Atr");
        theme->DrawOrder = drawOrder;
        mapGetDatabase()->m_ThemeList->Add(theme);
        return *theme;
    }
    // Both windows side by side on the bar's colour, as one PNG.
    bool SaveSideBySide(CWnd& left, CWnd& right, const char* name) {
        CBitmap leftPixels, rightPixels;
        if (!uiCopyWindowPixels(left, leftPixels) || !uiCopyWindowPixels(right, rightPixels))
            return false;
        const CSize a = leftPixels.GetBitmapDimension(), b = rightPixels.GetBitmapDimension();
        const int width = a.cx + kGap + b.cx, height = std::max(a.cy, b.cy);
        CBitmap picture;
        picture.CreateBitmap(width, height, 1, 32, nullptr);
        CDC dc, from;
        dc.CreateCompatibleDC(nullptr);
        from.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_BTNFACE));
        CBitmap* oldFrom = from.SelectObject(&leftPixels);
        dc.BitBlt(0, 0, a.cx, a.cy, &from, 0, 0, SRCCOPY);
        from.SelectObject(&rightPixels);
        dc.BitBlt(a.cx + kGap, 0, b.cx, b.cy, &from, 0, 0, SRCCOPY);
        from.SelectObject(oldFrom);
        dc.SelectObject(old);
        const std::filesystem::path png = m_folder / name;
        if (!picture.SaveAsPng(png.string().c_str()))
            return false;
        if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
            std::filesystem::copy_file(png, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return true;
    }
};

TEST_F(LegendListPicture, TheLegendListBesideAClassifiedRegionTheme) {
    // Twelve parcels in three rows of four, between two roads; their values
    // rise from the south-west corner.
    std::string sql = ThemeTables("Parcels") + ThemeTables("Roads") + ThemeTables("Wells");
    std::string values = "ALTER TABLE Parcels_Atr ADD COLUMN LANDVALUE DOUBLE;";
    const double landValues[] = {120, 180, 260, 340, 150, 240, 330, 430, 210, 310, 420, 480};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const int id = row * 4 + column + 1;
            const double x = kLeft + column * kColumn, y = kBottom + row * kRow;
            sql += Object("Parcels", id, x + 50, y + 55, Box(x, y, 100, 110));
            values += "UPDATE Parcels_Atr SET LANDVALUE = " + std::to_string(landValues[id - 1]) +
                      " WHERE GG_ID = " + std::to_string(id) + ";";
        }
    sql += Object("Roads", 1, 0, 0, {-240, -71, -60, -69, 100, -72, 240, -70});
    sql += Object("Roads", 2, 0, 0, {-6, 200, -3, 60, -5, -60, -2, -200});
    const double wellPoints[][2] = {{-170, 120}, {-60, -10}, {70, 120}, {150, -140}, {185, 20}};
    for (int i = 0; i < 5; ++i)
        sql +=
            Object("Wells", i + 1, wellPoints[i][0], wellPoints[i][1], {wellPoints[i][0], wellPoints[i][1]});
    OpenProject(sql + values);

    CRegionTheme& parcels = Listed<CRegionTheme>("Parcels", 0);
    CLineTheme& roads = Listed<CLineTheme>("Roads", 1);
    CPointTheme& wells = Listed<CPointTheme>("Wells", 2);
    const CadRect area{-240, -200, 240, 200};
    for (CTheme* theme : std::vector<CTheme*>{&parcels, &roads, &wells})
        Index(*theme, area);

    CLegend& value = *parcels.Legend;
    // Five equal ranges of the values, coloured from pale straw to brick
    // red, switched on as the legend page does.
    value.RampStartColour = RGB(255, 240, 170);
    value.RampEndColour = RGB(170, 40, 30);
    value.RampHSL = 1;
    value.RampOutlineInverse = 0;
    value.RampOutlineColour = RGB(90, 70, 40);
    ASSERT_EQ(value.AnalyseRangeStuff("LANDVALUE", 5, 0, 10), 1);
    ASSERT_EQ(value.GetColourArraySize(), 6);
    value.FieldName = "LANDVALUE";
    value.AttributeActive = 1;
    value.RangeDescription = "Land value";
    CLegendSettings& road = FixedLook(roads);
    road.PenColor = RGB(60, 60, 70);
    road.Width_Size = 3;
    CLegendSettings& well = FixedLook(wells);
    well.PenColor = RGB(20, 90, 200);
    well.Width_Size = 400;
    well.SymChar = 164;

    CCadWindow& w = Window();
    w.MoveWindow(0, 0, kMapWidth, kMapHeight + w.GetRulerHeight());
    ShowWorldCentred(w, kMapWidth);
    w.MapPaintHook(&LegendListPicture::DrawThemes);
    w.gsRefresh();
    w.UpdateWindow();
    // The bar beside the map, as the main frame holds them.
    CWnd& frame = *mapState().frame;
    COXShortcutBar& bar = *mapState().shortcutBar;
    frame.ShowWindow(SW_SHOW);
    bar.MoveWindow(0, 0, 210, kMapHeight + w.GetRulerHeight());
    bar.RedrawBar();
    auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
    ASSERT_NE(list, nullptr);
    mapGetDatabase()->UpdateLegendDisplay();
    list->UpdateWindow();
    ASSERT_TRUE(SaveSideBySide(bar, w, "map_legend_list.png"));
    w.MapPaintHook(nullptr);

    // Every class has its sample in the list, drawn in the colour its
    // parcels are filled with on the map.
    UI_LIST* rows = list->GetRows();
    ASSERT_NE(rows, nullptr);
    auto& first = *static_cast<CThemeWidgets*>(rows->First());
    ASSERT_EQ(first.Rects.size(), 6u);
    CClientDC listDc(list);
    CClientDC mapDc(&w);
    for (int k = 1; k <= 5; ++k) {
        const COLORREF fill = value.Entries[k]->BrushColor;
        const CPoint centre = first.Rects[k].CenterPoint();
        EXPECT_EQ(listDc.GetPixel(centre.x, centre.y), fill) << k;
        int onMap = 0;
        for (int id = 1; id <= 12; ++id)
            if (value.ObjectEntries[id].Index == k) {
                const int column = (id - 1) % 4, row = (id - 1) / 4;
                const int x = kMapWidth / 2 + kLeft + column * kColumn + 20;
                const int y = kMapHeight / 2 - (kBottom + row * kRow + 20);
                onMap += mapDc.GetPixel(x, y) == fill ? 1 : 0;
            }
        EXPECT_GT(onMap, 0) << k;
    }
}

}  // namespace
