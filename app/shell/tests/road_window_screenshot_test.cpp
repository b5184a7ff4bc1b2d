// The road window as a user sees it in the main frame, driven by a road
// library through the Database library's calls: a cross section being
// edited, and a long section with its vertical alignment, each with the
// frame's toolbar, status panes and the legend of its view (the long section
// with the information bar), saved as PNGs (also into $TV_SCREENSHOT_DIR
// when set).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/defaults.h"
#include "database/road/long_section.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/xsection.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/window_pixels.h"
#include "platform/win/registry.h"
#include "project_fixture.h"
#include "shell/road_frame_texts.h"

namespace {

// What the road library of these pictures draws: kept here for its hooks.
struct tRoadPicture {
    XSECTION ground{};
    std::vector<PNT_2D_record> design;
    std::unique_ptr<LongSection> groundLine;
    std::vector<PNT_2D_record> grades;
    std::vector<PNT_2D_record> labelled;
    int chainagePen = 1;
};
tRoadPicture g_picture;

void Text(const char* text, double x, double y, double angle, int pen, int origin) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s", text);
    dbfRoadPlotText(buffer, x, y, -12.0, 0.0, angle, pen, origin);
}

void Polyline(const std::vector<PNT_2D_record>& points, int pen, int width, int style) {
    for (std::size_t i = 1; i < points.size(); ++i)
        dbfRoadPlotLine(pen, width, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, style);
}

// A two-lane road on fill, in the pens of the section legend's lines: the
// ground with its points ticked, the template with its points' levels and
// the centre line, the chainage at the top of the view.
void DrawCrossSection(EVENT* event) {
    if (event->kind != kRoadPaint)
        return;
    dbfRoadPlotSection(1, g_picture.ground, 0.0, 1, 0);
    Polyline(g_picture.design, 2, 2, PS_SOLID);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    dbfRoadPlotLine(3, 1, 0.0, view.top, 0.0, view.bottom, PS_DASH);
    char label[32];
    for (const PNT_2D_record& p : g_picture.labelled) {
        std::snprintf(label, sizeof label, "%.3f", p.y);
        Text(label, p.x, p.y + 0.15, 90.0, 2, 1);
    }
    Text("Ch 120.000", 0.4, view.bottom - 0.1, 0.0, 2, 3);
}

// The ground along the road and the vertical alignment over it, in the
// pens of the vertical legend's rows: the ground as line 1, the grades and
// their vertical curves as the single carriageway, each intersection point
// labelled, and the chainages along the foot of the view.
void DrawLongSection(EVENT* event) {
    if (event->kind != kRoadPaint)
        return;
    dbfRoadPlotLongSection(5, g_picture.groundLine.get(), 0.0, 0, 0);
    Polyline(g_picture.grades, 1, 2, PS_SOLID);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    char label[48];
    for (std::size_t i = 0; i < g_picture.labelled.size(); ++i) {
        const PNT_2D_record& p = g_picture.labelled[i];
        dbfRoadPlotLine(1, 1, p.x, p.y, p.x, p.y + 1.5, PS_DOT);
        std::snprintf(label, sizeof label, "VPI %zu  %.3f", i + 1, p.y);
        Text(label, p.x, p.y + 1.6, 90.0, 1, 1);
    }
    for (double ch = 0.0; ch <= 600.0; ch += 50.0) {
        std::snprintf(label, sizeof label, "%.0f", ch);
        Text(label, ch, view.top + 0.2, 90.0, g_picture.chainagePen, 1);
    }
}

void MakeCrossSection() {
    g_picture.ground = XSECTION{};
    g_picture.ground.capacity = kSectionCapacity;
    g_picture.ground.chainage = 120.0;
    for (int i = 0; i <= 24; ++i) {
        const double offset = -18.0 + 1.5 * i;
        dbfAddOffsetElevation(offset, 97.4 + 0.09 * offset + 0.35 * std::sin(offset / 3.0), i, 0,
                              &g_picture.ground);
    }
    // Batter, sidewalk, kerb, lane, lane, kerb, sidewalk, batter.
    g_picture.design = {{-14.9, 96.1}, {-9.6, 98.75}, {-8.1, 98.72}, {-8.1, 98.57},
                        {-7.0, 98.55}, {0.0, 98.69},  {7.0, 98.55},  {8.1, 98.57},
                        {8.1, 98.72},  {9.6, 98.75},  {12.6, 97.25}};
    g_picture.labelled = {{-14.9, 96.1}, {-9.6, 98.75}, {-7.0, 98.55}, {0.0, 98.69},
                          {7.0, 98.55},  {9.6, 98.75},  {12.6, 97.25}};
}

void MakeLongSection() {
    g_picture.groundLine = std::make_unique<LongSection>();
    for (int i = 0; i <= 120; ++i) {
        const double chainage = 5.0 * i;
        g_picture.groundLine->AddOffsetElevation(
            chainage, 101.0 + 4.0 * std::sin(chainage / 95.0) + 0.6 * std::cos(chainage / 17.0), 0);
    }
    // Grades of 2.5 %, -1.8 % and 1.2 % joined by parabolic vertical curves.
    g_picture.grades.clear();
    const double vpi[][2] = {{0.0, 100.5}, {200.0, 105.5}, {420.0, 101.54}, {600.0, 103.7}};
    const double curve = 80.0;
    g_picture.labelled.clear();
    for (const auto& point : vpi)
        g_picture.labelled.push_back({point[0], point[1]});
    for (double ch = 0.0; ch <= 600.0; ch += 5.0) {
        int leg = ch < 200.0 ? 0 : ch < 420.0 ? 1 : 2;
        const double g1 = (vpi[leg + 1][1] - vpi[leg][1]) / (vpi[leg + 1][0] - vpi[leg][0]);
        double level = vpi[leg][1] + g1 * (ch - vpi[leg][0]);
        for (int k = 1; k <= 2; ++k) {
            const double g0 = (vpi[k][1] - vpi[k - 1][1]) / (vpi[k][0] - vpi[k - 1][0]);
            const double g2 = (vpi[k + 1][1] - vpi[k][1]) / (vpi[k + 1][0] - vpi[k][0]);
            const double start = vpi[k][0] - curve / 2.0;
            if (ch > start && ch < start + curve) {
                const double d = ch - start;
                level = vpi[k][1] - g0 * curve / 2.0 + g0 * d + (g2 - g0) * d * d / (2.0 * curve);
            }
        }
        g_picture.grades.push_back({ch, level});
    }
}

class RoadWindowScreenshot : public ProjectTest {
public:
    void SetUp() override {
        ProjectTest::SetUp();
        RegisterRoadFrameTexts();
        coreSetDefaultInt("Vazuv", "Ratio", 3);
        coreSetDefaultInt("Vazuv", "VerRatio", 20);
        // The legend bar as a user widened it, so its columns can be read.
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Terravane\\terravane\\LegendBar65-SizingBar-59427",
                           0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        const DWORD width = 240;
        RegSetValueEx(key, "sizeVertCX", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&width), sizeof width);
        RegCloseKey(key);
        Frame().LegendBar().LoadState("LegendBar65");
        Frame().MoveWindow(0, 0, 1280, 860);
    }
    // Grid lines across and up at those spacings, in a light grey pen.
    void GridAt(double across, double up) {
        char grids[64];
        std::snprintf(grids, sizeof grids, "%.3f,%.3f,%ld", across, up,
                      Cad().gsGetMatchingPen(RGB(200, 200, 200)));
        coreSetDefault("Vazuv", "Grids", grids);
    }
    void TearDown() override {
        dbfCloseRoadWindow();
        ProjectTest::TearDown();
    }

    // The road frame filling the main frame's client area.
    CRoadWnd* Maximised() {
        CRoadWnd* road = dbfRoadWnd();
        if (road == nullptr || road->GetParent() == nullptr)
            return nullptr;
        road->GetParent()->ShowWindow(SW_SHOWMAXIMIZED);
        PeekAndPump();
        return road;
    }
    // Pixels of the window of that colour.
    static int Pixels(CWnd& window, COLORREF colour) {
        CBitmap bitmap;
        if (!uiCopyWindowPixels(window, bitmap))
            return 0;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        BITMAP size{};
        bitmap.GetBitmap(&size);
        int count = 0;
        for (int y = 0; y < size.bmHeight; ++y)
            for (int x = 0; x < size.bmWidth; ++x)
                count += dc.GetPixel(x, y) == colour ? 1 : 0;
        return count;
    }
};

TEST_F(RoadWindowScreenshot, ACrossSectionBeingEdited) {
    MakeCrossSection();
    GridAt(5.0, 0.5);
    _bsRECT view{-20.0, 20.0, 104.0, 95.0};
    ASSERT_EQ(dbfRoadInitView(&view, 0, DrawCrossSection, "Ratio", 1, SW_HIDE), 1);
    CRoadWnd* road = Maximised();
    ASSERT_NE(road, nullptr);
    uiQueueAnswer(IDOK);  // the grid settings as they are
    road->GridButtonClick();
    char status[] = "Section edit", snap[] = "Snap: Point", side[] = "Left";
    dbfRoadDisplayStatus(status);
    dbfRoadDisplaySnap(snap);
    dbfRoadDisplayActiveSide(side);
    dbfRoadDisplayCoords(-8.1, 98.57);
    dbfRoadRefresh();
    PeekAndPump();
    EXPECT_GT(Pixels(*road, Cad().gsGetPenColor(2)), 500);  // the template
    SaveScreenshot("road_window_cross_section.png");
}

TEST_F(RoadWindowScreenshot, ALongSectionWithItsVerticalAlignment) {
    MakeLongSection();
    GridAt(50.0, 1.0);
    g_picture.chainagePen = static_cast<int>(Cad().gsGetMatchingPen(RGB(0, 0, 0)));
    _bsRECT view{-20.0, 620.0, 108.0, 94.0};
    ASSERT_EQ(dbfRoadInitView(&view, 0, DrawLongSection, "VerRatio", 1, SW_SHOW), 1);
    CRoadWnd* road = Maximised();
    ASSERT_NE(road, nullptr);
    uiQueueAnswer(IDOK);
    road->GridButtonClick();
    SInfoBarData data;
    data.roadLevel = 104.372;
    data.grade = -0.00461;
    data.backGrade = 0.025;
    data.forwardGrade = -0.018;
    data.kValue = 18.605;
    data.minimumK = 12.0;
    data.line1Level = 102.915;
    std::snprintf(data.text, sizeof data.text, "%s", "Vertical curve : PI1");
    dbfUpdateVerInfoBar(&data);
    char status[] = "Vertical alignment", snap[] = "Snap: VPI";
    dbfRoadDisplayStatus(status);
    dbfRoadDisplaySnap(snap);
    dbfRoadDisplayActive(1, 4);
    dbfRoadDisplayCoords(200.0, 104.372);
    dbfRoadRefresh();
    PeekAndPump();
    EXPECT_GT(Pixels(*road, Cad().gsGetPenColor(1)), 500);  // the grades
    SaveScreenshot("road_window_long_section.png");
}

}  // namespace
