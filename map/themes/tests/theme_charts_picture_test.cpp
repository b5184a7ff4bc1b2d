// The picture of the documentation: a region theme of parcels whose legend
// is a pie chart over three land-use fields, each parcel with its pie at its
// reference point, the pie's area following the parcel's total; saved as
// map_pie_charts.png (also into $TV_SCREENSHOT_DIR when set) and its pixels
// checked against the wedges' angles.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "theme_walk_fixture.h"
#include "window_picture.h"

namespace {

constexpr int kWidth = 560, kHeight = 380;
constexpr double kPieSize = 6;
const COLORREF kUse[] = {RGB(230, 170, 60), RGB(70, 120, 200), RGB(90, 170, 90)};

class PieChartPicture : public ThemeWalkTest {
public:
    static inline CTheme* s_theme = nullptr;
    static void DrawTheme(_bsRECT*) { s_theme->Draw(-1, 0, nullptr); }
};

TEST_F(PieChartPicture, ParcelsWithPieChartsOfTheirLandUse) {
    // Six parcels in two rows; homes, shops and parks share each one.
    const double use[6][3] = {{60, 25, 15}, {20, 60, 20}, {10, 10, 80},
                              {45, 45, 10}, {70, 0, 30},  {30, 30, 30}};
    std::string sql = ThemeTables("Parcels");
    std::string values = "ALTER TABLE Parcels_Atr ADD COLUMN HOMES DOUBLE;"
                         "ALTER TABLE Parcels_Atr ADD COLUMN SHOPS DOUBLE;"
                         "ALTER TABLE Parcels_Atr ADD COLUMN PARKS DOUBLE;";
    std::vector<CPoint> centres;
    for (int i = 0; i < 6; ++i) {
        const double x = -255 + (i % 3) * 175, y = (i < 3 ? 10 : -170);
        sql += Object("Parcels", i + 1, x + 80, y + 80, Box(x, y, 160, 160));
        values += "UPDATE Parcels_Atr SET HOMES = " + std::to_string(use[i][0]) +
               ", SHOPS = " + std::to_string(use[i][1]) + ", PARKS = " + std::to_string(use[i][2]) +
               " WHERE GG_ID = " + std::to_string(i + 1) + ";";
        centres.emplace_back(static_cast<int>(kWidth / 2 + x + 80), static_cast<int>(kHeight / 2 - (y + 80)));
    }
    OpenProject(sql + values);

    CRegionTheme parcels("Parcels", "Parcels_Crd", "Parcels_Atr");
    Index(parcels, CadRect{-260, -175, 260, 175});
    CLegendSettings& lot = FixedLook(parcels);
    lot.BrushColor = RGB(245, 240, 225);
    lot.PenColor = RGB(120, 100, 70);
    CLegend& legend = *parcels.Legend;
    legend.LegendType = "PieChart";
    legend.AttributeActive = 1;
    const char* fields[] = {"HOMES", "SHOPS", "PARKS"};
    for (int i = 0; i < 3; ++i) {
        auto* entry = new CLegendSettings;
        entry->FieldValue = entry->PrettyClass = fields[i];
        entry->Width_Size = i == 0 ? static_cast<float>(kPieSize) : 0;
        entry->PenDrawOn = 1;
        entry->PenColor = RGB(40, 40, 40);
        entry->BrushFillOn = 1;
        entry->BrushColor = kUse[i];
        legend.AddLegendSetting(entry);
    }

    CCadWindow& w = Window();
    w.MoveWindow(0, 0, kWidth, kHeight + w.GetRulerHeight());
    ShowWorldCentred(w, kWidth);
    s_theme = &parcels;
    w.MapPaintHook(&PieChartPicture::DrawTheme);
    w.gsRefresh();
    w.UpdateWindow();
    ASSERT_TRUE(SavePicture(w, m_folder, "map_pie_charts.png"));
    w.MapPaintHook(nullptr);
    s_theme = nullptr;

    // Halfway out along the middle of each wedge lies its colour; a wedge of
    // nothing (parcel 5's shops) has none.
    CClientDC dc(&w);
    for (int i = 0; i < 6; ++i) {
        const double sum = use[i][0] + use[i][1] + use[i][2];
        const double radius = std::sqrt(sum / std::numbers::pi) * kPieSize;
        double start = 0;
        for (int k = 0; k < 3; ++k) {
            const double sweep = use[i][k] / sum * 360;
            if (sweep > 0) {
                const double middle = (start + sweep / 2) * std::numbers::pi / 180;
                const int x = centres[i].x + static_cast<int>(std::lround(radius / 2 * std::cos(middle)));
                const int y = centres[i].y - static_cast<int>(std::lround(radius / 2 * std::sin(middle)));
                EXPECT_EQ(dc.GetPixel(x, y), kUse[k]) << "parcel " << i + 1 << " " << fields[k];
            }
            start += sweep;
        }
        // Outside the pie the parcel's own fill.
        EXPECT_EQ(dc.GetPixel(centres[i].x, centres[i].y - static_cast<int>(radius) - 6), lot.BrushColor)
            << i + 1;
    }
}

}  // namespace
