// A real-looking site plan built through the gs protocol and shown in a CAD
// window: roads with kerbs and centre lines, lots with numbers and areas,
// hatched houses, a reserve of lawn around a paved square, contours with
// levels, dimensions and a roundabout island filled solid; the labels and
// dimension texts in a stroke font, the small print in Arial. The hatch
// patterns are the ones the program ships. The picture is saved as a PNG
// (also into $TV_SCREENSHOT_DIR when set).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "cad/file/image_import.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "gdal_test_image.h"
#include "lettering_font.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

constexpr double kWidth = 420, kHeight = 260;   // metres
constexpr const char* kLettering = "+LETTERS";  // the stroke font the test stores
// The reserve takes the two lots of the north-west block next to Hill Road.
constexpr double kReserveX0 = 154, kReserveX1 = 190, kReserveY0 = 140, kReserveY1 = 250;
constexpr double kSquareX0 = 160, kSquareX1 = 184, kSquareY0 = 170, kSquareY1 = 194;
constexpr double kTitleY = kHeight + 6, kBig = 4.5;

class SitePlan {
public:
    explicit SitePlan(CCadWindow& w) : m_w(w) {
        tLayerTable& layers = w.Engine().GetLayerTable();
        for (const char* name :
             {"BOUNDARY", "ROADS", "CENTRE", "LOTS", "HOUSES", "CONTOURS", "TEXT", "EASEMENT", "RESERVE"})
            m_layer[m_count++] = static_cast<short>(layers.Add(name));
    }
    int lines = 0, texts = 0;

    void Line(int layer, double x1, double y1, double x2, double y2, long pen, short type = 1) {
        m_w.gsSetPrimHeader(3, 0, 0, m_layer[layer], pen, type, 0, 0, 0);
        m_w.gsSetLine(x1, y1, x2, y2);
        m_w.gsAddPrim();
        ++lines;
    }
    void Box(int layer, double x1, double y1, double x2, double y2, long pen) {
        Line(layer, x1, y1, x2, y1, pen);
        Line(layer, x2, y1, x2, y2, pen);
        Line(layer, x2, y2, x1, y2, pen);
        Line(layer, x1, y2, x1, y1, pen);
    }
    // A text whose height is given in metres on the ground.
    void Text(double x, double y, const char* text, double metres, short lorg, long pen = 7, short angle = 0,
              const char* face = kLettering) {
        // Record heights are tenths of a millimetre of paper: 10000 drawing units.
        const auto height = static_cast<float>(metres / m_w.Engine().DrawingToWorldLength(1.0) / 10000);
        m_w.gsSetPrimHeader(6, 0, 0, m_layer[6], pen, 1, 0, 0, 0);
        m_w.gsSetFont(face, pen, height, 0, angle, lorg, 1, 0, 0, 0);
        m_w.gsSetText(x, y, text);
        m_w.gsAddPrim();
        ++texts;
    }

    void Build() {
        const double small = 2.3, label = 3.4, big = kBig;
        // Site boundary.
        m_w.gsStartPat("BOUNDARY");
        Line(0, 0, 0, kWidth, 0, 1, 8);
        Line(0, kWidth, 0, kWidth, kHeight, 1, 8);
        Line(0, kWidth, kHeight, 0, kHeight, 1, 8);
        Line(0, 0, kHeight, 0, 0, 1, 8);
        // Main street (east-west) and Hill Road (north-south): boundaries, kerbs, centre lines.
        const double my = 130, rx = 210;
        for (double off : {-10.0, 10.0}) {
            m_w.gsStartPat("STREET");
            Line(1, 0, my + off, rx - 10, my + off, 8);
            Line(1, rx + 10, my + off, kWidth, my + off, 8);
            Line(1, rx + off, 0, rx + off, my - 10, 8);
            Line(1, rx + off, my + 10, rx + off, kHeight, 8);
        }
        for (double off : {-6.0, 6.0}) {
            m_w.gsStartPat("KERB");
            Line(1, 0, my + off, rx - 6, my + off, 9);
            Line(1, rx + 6, my + off, kWidth, my + off, 9);
            Line(1, rx + off, 0, rx + off, my - 6, 9);
            Line(1, rx + off, my + 6, rx + off, kHeight, 9);
        }
        m_w.gsStartPat("CENTRE");
        Line(2, 0, my, kWidth, my, 4, 4);
        Line(2, rx, 0, rx, kHeight, 4, 4);
        // Lots along both streets, each with a house, a number and an area.
        int lot = 1;
        for (int side = 0; side < 4; ++side) {
            const bool north = side % 2 == 0, west = side < 2;
            const double y0 = north ? my + 10 : 10, y1 = north ? kHeight - 10 : my - 10;
            const double x0 = west ? 10 : rx + 10, x1 = west ? rx - 10 : kWidth - 10;
            for (double x = x0; x + 18 <= x1 + 1e-9; x += 18) {
                if (north && west && x >= kReserveX0 - 1e-9)
                    continue;
                m_w.gsStartPat("LOT");
                Box(3, x, y0, x + 18, y1, 3);
                const double hy = north ? y0 + 8 : y1 - 22;
                // A hatch object shows only its hatching: the outline is an object of its own.
                m_w.gsStartPat("HOUSE");
                Box(4, x + 3, hy, x + 15, hy + 14, 12);
                m_w.gsStartPat("HOUSE HATCH");
                Box(4, x + 3, hy, x + 15, hy + 14, 12);
                Hatch("ANSI32", 3);
                char number[16], area[24];
                std::snprintf(number, sizeof number, "%d", lot++);
                std::snprintf(area, sizeof area, "%.0f m\xB2", 18 * (y1 - y0));
                Text(x + 9, north ? y1 - 12 : y0 + 18, number, label, 5);
                Text(x + 9, north ? y1 - 20 : y0 + 10, area, small, 5, 8, 0, "Arial");
                // A drainage easement along the back of the lot.
                const double ey = north ? y1 - 3 : y0 + 3;
                Line(7, x, ey, x + 18, ey, 5, 2);
            }
        }
        // Contours: wavy lines every metre, each of many chords, labelled.
        for (int level = 0; level < 24; ++level) {
            m_w.gsStartPat("CONTOUR");
            const double base = 8 + level * 10.5;
            double px = 0, py = base;
            for (int i = 1; i <= 140; ++i) {
                const double x = kWidth * i / 140;
                const double y = base + 6 * std::sin(x / 37 + level * 0.4) + 3 * std::cos(x / 13);
                Line(5, px, py, x, y, level % 5 == 0 ? 6 : 13);
                px = x;
                py = y;
            }
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", 52.0 + level * 0.5);
            Text(25 + (level % 4) * 95,
                 base + 6 * std::sin((25 + (level % 4) * 95) / 37.0 + level * 0.4) + 1.5, text, small, 2, 6,
                 0, "Arial");
        }
        // Street names and the title.
        Text(105, my - 3.5, "MAIN STREET", big, 5, 7);
        Text(315, my - 3.5, "MAIN STREET", big, 5, 7);
        Text(rx + 3.5, 60, "HILL ROAD", big, 5, 7, 900);
        Text(rx + 3.5, 200, "HILL ROAD", big, 5, 7, 900);
        Text(4, kTitleY, kTitle, big, 1, 1);
        Text(kWidth, kTitleY, "SCALE 1:1000", label, 7, 1);
        Reserve();
        Island(rx, my);
        Dimensions();
    }
    static constexpr const char* kTitle = "TERRAVANE ESTATE  STAGE 2  -  SUBDIVISION PLAN";
    // Hatches the object just built with a shipped pattern, its lines the
    // given metres apart on the ground.
    void Hatch(const char* pattern, double metres) {
        const tHatchTable* table = cadHatchTable();
        ASSERT_NE(nullptr, table);
        std::size_t index = 0;
        while (index < table->patterns.size() && std::strcmp(table->patterns[index].GetName(), pattern) != 0)
            ++index;
        ASSERT_LT(index, table->patterns.size()) << pattern;
        // The pattern's spacing is millimetres of paper at scale 1.
        const double spacing =
            cadGet<float>(table->patterns[index].lines.front().bytes, HatchLineLayout::kSpacing);
        const double unitsPerMetre = 1.0 / m_w.Engine().DrawingToWorldLength(1.0);
        tPatternHeader h(m_w.Engine().GetVirtualDrawing().CurrentObject());
        h.SetHatch(0x0F000000 | static_cast<std::int32_t>(index));
        cadPut(h.Bytes(), PatternLayout::kScaleX,
               static_cast<float>(metres * unitsPerMetre / DrawingUnitsPerMm / spacing));
    }
    // The reserve: a lawn around a paved square, with its name. The square and
    // a box about the name are further rings of the lawn's perimeter, so the
    // lawn's hatching leaves them clear; the outlines are objects of their own.
    void Reserve() {
        const double cx = (kReserveX0 + kReserveX1) / 2, ly = kReserveY1 - 14;
        m_w.gsStartPat("RESERVE");
        Box(8, kReserveX0, kReserveY0, kReserveX1, kReserveY1, 2);
        Box(8, kSquareX0, kSquareY0, kSquareX1, kSquareY1, 11);
        m_w.gsStartPat("LAWN");
        Box(8, kReserveX0, kReserveY0, kReserveX1, kReserveY1, 2);
        Box(8, kSquareX0, kSquareY0, kSquareX1, kSquareY1, 2);
        Box(8, cx - 11, ly - 3, cx + 11, ly + 3, 2);
        Hatch("EARTH", 1.2);
        m_w.gsStartPat("PAVING");
        Box(8, kSquareX0, kSquareY0, kSquareX1, kSquareY1, 11);
        Hatch("BRICK", 1.5);
        Text(cx, ly, "RESERVE", 3.4, 5, 13);
    }
    // The roundabout island: a circle filled solid green.
    void Island(double cx, double cy) {
        m_w.gsStartPat("ISLAND");
        m_w.gsSetPrimHeader(4, 0, 0, m_layer[1], 3, 1, 0, 0, 0);
        m_w.gsSetArc(cx + 5, cy, cx, cy, cx + 5, cy, 0, 1, 0);
        m_w.gsAddPrim();
        tPatternHeader(m_w.Engine().GetVirtualDrawing().CurrentObject())
            .SetHatch(kDirectColour | static_cast<std::int32_t>(kIslandGreen));
    }
    // The site's depth on its west side and the frontage of the first lots at their backs.
    void Dimensions() {
        tDimensionDefault style(cadDimensionDefaultRecord(m_w.Engine()));
        style.SetFontName(kLettering);
        style.CopyTo(cadDimensionDefaultRecord(m_w.Engine()));
        m_w.gsStartPat("DIMENSIONS");
        auto dimension = [&](double x1, double y1, double x2, double y2, double x3, double y3,
                             const char* text, double direction) {
            m_w.Engine().WorldToDrawing(x1, y1);
            m_w.Engine().WorldToDrawing(x2, y2);
            m_w.Engine().WorldToDrawing(x3, y3);
            m_w.gsAddDim(x1, y1, x2, y2, x3, y3, text, direction, 0);
        };
        dimension(0, 0, 0, kHeight, -6, kHeight / 2, "260.00", 90);
        for (int i = 0; i < 3; ++i)
            dimension(10 + 18 * i, kHeight - 10, 28 + 18 * i, kHeight - 10, 19 + 18 * i, kHeight - 5, "18.00",
                      0);
    }
    static constexpr COLORREF kIslandGreen = RGB(60, 170, 70);

private:
    CCadWindow& m_w;
    short m_layer[9] = {};
    int m_count = 0;
};

class SitePlanTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        GetAllPaths()->programFolder = m_folder.string();
        ASSERT_TRUE(MakeLetteringFont(m_folder / "LETTERS.FNT"));
        const tNotices notices =
            cadLoadHatchTable(std::string(TV_SOURCE_DIR) + "/data/Vellmora Software/Users/Guest");
        ASSERT_TRUE(notices.empty());
        cadPendingNotices().clear();
    }
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    // The device point of a point on the ground.
    void Screen(double x, double y, int& X, int& Y) {
        Window().Engine().WorldToDrawing(x, y);
        Window().GetVPort()->WorldToScreen(x, y, X, Y);
    }
    // Pixels of the colour in the device rectangle of a piece of ground.
    int Count(CDC& dc, COLORREF colour, double x1, double y1, double x2, double y2) {
        int X1, Y1, X2, Y2;
        Screen(x1, y1, X1, Y1);
        Screen(x2, y2, X2, Y2);
        int n = 0;
        for (int X = std::min(X1, X2); X <= std::max(X1, X2); ++X)
            for (int Y = std::min(Y1, Y2); Y <= std::max(Y1, Y2); ++Y)
                n += dc.GetPixel(X, Y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(SitePlanTest, ShowsTheSitePlanInTheWindow) {
    CCadWindow& w = Window(1200, 800);
    w.Renderer().SetShowPaperBorder(false);
    // The plan's user shows texts down to a third of the usual size as text.
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), 28, 0.005);
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
           std::int16_t{1});
    SitePlan plan(w);
    plan.Build();
    EXPECT_GT(plan.lines, 3000);
    EXPECT_GT(plan.texts, 100);
    // Zoom to the site with a margin.
    double x1 = -10, y1 = -10, x2 = kWidth + 10, y2 = kHeight + 20;
    w.Engine().WorldToDrawing(x1, y1);
    w.Engine().WorldToDrawing(x2, y2);
    w.ZoomTo((x2 - x1) * 1.02, (x1 + x2) / 2, (y1 + y2) / 2);
    const std::filesystem::path png = m_folder / "cad_window_site_plan.png";
    ASSERT_TRUE(w.SaveAsPng(png.string().c_str()));
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(cadPendingNotices().empty());
    // A kerb of Main Street runs across the picture in pen 9's colour at the
    // height of its drawing position.
    int X, Y;
    Screen(60, 136, X, Y);
    CClientDC dc(&w);
    int kerb = 0;
    const tDC pens(&dc, nullptr);
    for (int dy = -1; dy <= 1; ++dy)
        kerb += dc.GetPixel(X, Y + dy) == pens.PenColour(9) ? 1 : 0;
    EXPECT_EQ(kerb, 1);
    // The roundabout island is filled.
    Screen(212, 132, X, Y);
    EXPECT_EQ(SitePlan::kIslandGreen, dc.GetPixel(X, Y));
    // Inside the first house (12 by 14 m from (13, 148)) its hatch lines cross
    // the middle row in the house's pen; the lawn and the square's paving
    // show in theirs, and the lawn's hatching keeps off the square.
    EXPECT_GE(Count(dc, pens.PenColour(12), 14.5, 155, 23.5, 155), 4);
    EXPECT_GE(Count(dc, pens.PenColour(2), 156, 142, 188, 166), 40);
    EXPECT_GE(Count(dc, pens.PenColour(11), 161, 171, 183, 193), 40);
    EXPECT_EQ(Count(dc, pens.PenColour(2), 161, 171, 183, 193), 0);

    // Drawn again on a recording device: the labels and dimension texts are
    // strokes of the font file, only the areas and levels go out as text.
    CRecordingDC recording(1200, 800);
    w.DrawOn(recording);
    std::vector<std::string> texts;
    int titleStrokes = 0, x = 0, y = 0;
    // The title's cells, each three quarters of the text's height wide.
    int left, top, right, bottom;
    Screen(4, kTitleY + kBig, left, top);
    Screen(4 + std::strlen(SitePlan::kTitle) * kBig * 0.75, kTitleY, right, bottom);
    for (const std::string& call : recording.GetCalls()) {
        int a, b;
        if (call.rfind("TextOut(", 0) == 0) {
            texts.push_back(call);
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a;
            y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            const auto inside = [&](int px, int py) {
                return px >= left && px <= right && py >= top && py <= bottom;
            };
            titleStrokes += inside(x, y) && inside(a, b) ? 1 : 0;
            x = a;
            y = b;
        }
    }
    EXPECT_GT(titleStrokes, 150);
    int areas = 0;
    for (const std::string& call : texts) {
        areas += call.find(" m\xC2\xB2\"") != std::string::npos ? 1 : 0;
        for (const char* stroked :
             {"MAIN STREET", "HILL ROAD", "RESERVE", "SCALE", "\"1\"", "18.00", "260.00"})
            EXPECT_EQ(std::string::npos, call.find(stroked)) << call;
    }
    EXPECT_EQ(38, areas);
}

// An aerial photograph of the site as a georeferenced GeoTIFF: fields, tree
// clumps and a track, half a metre a pixel over the plan's ground and more.
void WriteAerial(const std::string& path, double x0, double y0, int width, int height, double pixel) {
    const double geo[6] = {x0, pixel, 0, y0, 0, -pixel};
    const auto noise = [](int x, int y) {
        unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<int>((h ^ (h >> 16)) & 31);
    };
    const auto colour = [&](int x, int y) {
        const double gx = x0 + x * pixel, gy = y0 - y * pixel;
        // Fields in strips, darker clumps of trees, a sandy track.
        const int field = static_cast<int>(std::floor(gx / 70) + std::floor(gy / 55)) & 3;
        int r = 96 + field * 14, g = 128 + field * 10, b = 72 + field * 6;
        const double cx = std::fmod(gx + 1000, 37) - 18, cy = std::fmod(gy + 1000, 41) - 20;
        if (cx * cx + cy * cy < 40 + noise(x / 9, y / 9) * 3) {
            r = 48;
            g = 88;
            b = 44;
        }
        if (std::fabs(gy - 0.35 * gx - 20) < 3) {
            r = 188;
            g = 170;
            b = 130;
        }
        const int n = noise(x, y) - 16;
        const auto channel = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
        return RGB(channel(r + n), channel(g + n), channel(b + n / 2));
    };
    WriteRgbImage(path, "GTiff", width, height, colour, geo);
}

TEST_F(SitePlanTest, ShowsTheSitePlanOverAnAerialImage) {
    CCadWindow& w = Window(1200, 800);
    w.Renderer().SetShowPaperBorder(false);
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), 28, 0.005);
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
           std::int16_t{1});
    const std::string aerial = (m_folder / "aerial.tif").string();
    WriteAerial(aerial, -20, 290, 920, 640, 0.5);
    // Imported as a user would: LOADBITMAP places it by its own georeference.
    uiClearAnswers();
    uiQueueAnswer(IDOK, aerial);  // the file
    uiQueueAnswer(IDOK);          // the placement, as read
    ASSERT_EQ(cadInsertBitmap(w.Engine()), 0);
    w.gsSetDrawBitmapsFirst(true);
    SitePlan plan(w);
    plan.Build();
    double x1 = -10, y1 = -10, x2 = kWidth + 10, y2 = kHeight + 20;
    w.Engine().WorldToDrawing(x1, y1);
    w.Engine().WorldToDrawing(x2, y2);
    w.ZoomTo((x2 - x1) * 1.02, (x1 + x2) / 2, (y1 + y2) / 2);
    const std::filesystem::path png = m_folder / "cad_window_site_plan_aerial.png";
    ASSERT_TRUE(w.SaveAsPng(png.string().c_str()));
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The photograph shows through where the plan draws nothing, and the
    // roundabout island is still filled over it.
    CClientDC dc(&w);
    int X, Y;
    Screen(-5, 100, X, Y);
    const COLORREF ground = dc.GetPixel(X, Y);
    EXPECT_GT(GetGValue(ground), GetBValue(ground));
    EXPECT_NE(ground, w.Renderer().Background());
    Screen(212, 132, X, Y);
    EXPECT_EQ(SitePlan::kIslandGreen, dc.GetPixel(X, Y));
}

}  // namespace
