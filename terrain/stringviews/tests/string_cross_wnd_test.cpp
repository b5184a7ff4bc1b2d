// The cross-section window of the string long-section editor: its fit with
// the vertical exaggeration, and the pixels it paints, against places worked
// out by hand (python3) for asymmetric sections.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/road/long_section.h"
#include "database/strings/cross_section_from_strings.h"
#include "database/strings/xsection.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/ui_defs.h"
#include "string_cross_wnd.h"
#include "string_family_fixture.h"
#include "terrain/terrain_app.h"

namespace {

struct CrossWndPoint {
    double offset, level;
    char code = ' ';
};

XSECTION CrossWndSection(std::initializer_list<CrossWndPoint> points) {
    XSECTION section{};
    section.capacity = kSectionCapacity;
    section.chainage = 15;
    for (const CrossWndPoint& p : points) {
        SECTMEM& m = section.points[section.count++];
        m.offset = p.offset;
        m.elevation = p.level;
        m.code = static_cast<signed char>(p.code);
    }
    return section;
}

// The window of the editor's bar over a frame, 200 by 150 client pixels.
class StringCrossWindow : public StringFamilyTest {
protected:
    void SetUp() override {
        StringFamilyTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        m_frame->MoveWindow(0, 0, 700, 500);
    }
    void TearDown() override {
        if (m_window.m_hWnd != nullptr)
            m_window.DestroyWindow();
        StringFamilyTest::TearDown();
    }

    void Make(int width = 200, int height = 150) {
        ASSERT_TRUE(m_window.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER,
                                    RECT{10, 10, 10 + width, 10 + height}, m_frame.get(), 101));
        RECT client{};
        m_window.GetClientRect(&client);
        // The border takes its pixels off the outer rectangle: grow it by them.
        const int growX = width - client.right, growY = height - client.bottom;
        m_window.MoveWindow(10, 10, width + growX, height + growY);
        m_window.GetClientRect(&client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
        // The places worked out below take a pixel as wide as it is high.
        CClientDC dc(&m_window);
        ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        Pump();
    }
    static void Pump() {
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
    }
    // What the editor does on a mouse move: the section's limits widened by
    // 0.5 as the view, the pens, the section, a refresh.
    void Show(const XSECTION& section, double left, double right, double top, double bottom) {
        const double extents[4] = {left - 0.5, right + 0.5, top + 0.5, bottom - 0.5};
        m_window.SetView(extents);
        m_window.SetGroundPens(m_pens);
        m_window.SetSection(section);
        m_window.Refresh();
        Pump();
    }
    COLORREF Pixel(int x, int y) {
        CClientDC dc(&m_window);
        return dc.GetPixel(x, y) & 0xFFFFFF;
    }
    // Whether the colour is within a pixel of (x, y): line rasters may round either way.
    bool Near(int x, int y, COLORREF colour) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    int Count(COLORREF colour, const RECT& area) {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += Pixel(x, y) == colour ? 1 : 0;
        return n;
    }
    COLORREF Pen(int pen) { return m_cad->gsGetPenColor(pen) & 0xFFFFFF; }

    CStringCrossWnd m_window;
    int m_pens[5] = {3, 5, 6, 7, 2};
};

const COLORREF kCrossWndWhite = RGB(255, 255, 255);

TEST_F(StringCrossWindow, BeforeAViewOnlyTheBackgroundShows) {
    Make();
    // What the bar reads back as the home extents at creation: no view yet.
    double view[4] = {1, 1, 1, 1};
    m_window.GetViewExtents(view);
    for (double v : view)
        EXPECT_EQ(v, 0);
    m_window.SetHomeExtents(view);
    m_window.SetSection(CrossWndSection({{-3, 94}, {4, 105, 't'}}));
    m_window.Refresh();  // no view yet: nothing to refresh
    Pump();
    EXPECT_FALSE(m_window.ViewValid());
    const COLORREF background = GetSysColor(COLOR_WINDOW) & 0xFFFFFF;
    for (int y = 0; y < 150; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(Pixel(x, y), background) << x << "," << y;
    // A view taken away again shows nothing either.
    Show(CrossWndSection({{-3, 94}, {4, 105}}), -3, 4, 105, 94);
    EXPECT_NE(Count(Pen(1), RECT{30, 0, 200, 150}), 0);
    m_window.SetView(nullptr);
    m_window.Invalidate();
    Pump();
    EXPECT_FALSE(m_window.ViewValid());
    EXPECT_EQ(Count(Pen(1), RECT{30, 0, 200, 150}), 0);
}

// Offsets -3 .. 4 and levels 94 .. 105, widened to -3.5 .. 4.5 and 93.5 ..
// 105.5: twice 12 m of levels against 8 m of offsets is taller than the
// client's 150 / 200, so the levels fill the height. Scale 2 * 12 / 150 =
// 0.16 m a pixel; the shown offsets -2.5 .. 3.5 centre on 0.5:
// x = (offset + 2.5) / 0.16 + 81.25, y = 12.5 * (105.5 - level).
TEST_F(StringCrossWindow, ATallSectionFillsTheHeightAndIsDrawnWhereTheFitSays) {
    Make();
    ASSERT_NE(Pen(1), Pen(14));
    ASSERT_NE(Pen(1), kCrossWndWhite);
    const XSECTION section = CrossWndSection({{-3, 94}, {-1, 94}, {-1, 105, 't'}, {4, 105}});
    Show(section, -3, 4, 105, 94);
    ASSERT_TRUE(m_window.ViewValid());
    EXPECT_DOUBLE_EQ(m_window.Scale(), 0.16);
    double view[4] = {};
    m_window.GetViewExtents(view);
    EXPECT_DOUBLE_EQ(view[0], -2.5);
    EXPECT_DOUBLE_EQ(view[1], 3.5);
    EXPECT_DOUBLE_EQ(view[2], 105.5);
    EXPECT_DOUBLE_EQ(view[3], 93.5);
    const struct {
        double offset, level;
        int x, y;
    } mapped[] = {{-3, 94, 78, 143},   {-1, 105, 90, 6},      {4, 105, 121, 6},
                  {-3.5, 100, 75, 68}, {4.5, 93.5, 125, 150}, {-3.5, 105.5, 75, 0}};
    for (const auto& m : mapped) {
        const POINT p = m_window.WorldToClient(m.offset, m.level);
        EXPECT_EQ(p.x, m.x) << m.offset << "," << m.level;
        EXPECT_EQ(p.y, m.y) << m.offset << "," << m.level;
    }
    // The bottom run at y 143, the rise at x 90, the top run at y 6.
    EXPECT_EQ(Pixel(84, 143), Pen(1));
    EXPECT_EQ(Pixel(90, 75), Pen(1));
    EXPECT_EQ(Pixel(110, 6), Pen(1));
    EXPECT_EQ(Pixel(84, 120), kCrossWndWhite);
    EXPECT_EQ(Pixel(150, 6), kCrossWndWhite);
    // The edited string's point (90, 6) is ringed: left of it only the ring draws.
    EXPECT_TRUE(Pixel(87, 6) == Pen(1) || Pixel(88, 6) == Pen(1));
    EXPECT_EQ(Pixel(80, 6), kCrossWndWhite);
    // The legend's upright in pen 14.
    EXPECT_EQ(Pixel(15, 5), Pen(14));
    EXPECT_EQ(Pixel(20, 15), Pen(14));

    // Extents given the other way round (the lower level as the top, the
    // right offset first) show the same picture.
    const double reversed[4] = {4.5, -3.5, 93.5, 105.5};
    m_window.SetView(reversed);
    m_window.Refresh();
    Pump();
    EXPECT_DOUBLE_EQ(m_window.Scale(), 0.16);
    EXPECT_EQ(m_window.WorldToClient(-1, 105).x, 90);
    EXPECT_EQ(m_window.WorldToClient(-1, 105).y, 6);
    EXPECT_EQ(Pixel(84, 143), Pen(1));

    // A refresh fits the home extents again.
    const double wide[4] = {-200.5, 200.5, 102.5, 99.5};
    m_window.SetHomeExtents(wide);
    m_window.Refresh();
    EXPECT_DOUBLE_EQ(m_window.Scale(), 401.0 / 200);
}

// Offsets -200 .. 200 and levels 100 .. 102: flat, so the offsets fill the
// width. Scale 401 / 200; the levels centre on 101 at the client's middle.
TEST_F(StringCrossWindow, AWideFlatSectionFillsTheWidth) {
    Make();
    Show(CrossWndSection({{-200, 100}, {0, 102, 't'}, {200, 101}}), -200, 200, 102, 100);
    EXPECT_DOUBLE_EQ(m_window.Scale(), 401.0 / 200);
    EXPECT_EQ(m_window.WorldToClient(-200.5, 101).x, 0);
    EXPECT_EQ(m_window.WorldToClient(200.5, 101).x, 200);
    EXPECT_EQ(m_window.WorldToClient(-200.5, 101).y, 75);
    EXPECT_EQ(m_window.WorldToClient(0, 102).y, 74);
    EXPECT_EQ(m_window.WorldToClient(-200, 100).y, 75);
    double view[4] = {};
    m_window.GetViewExtents(view);
    EXPECT_DOUBLE_EQ(view[2], 102.125);
    EXPECT_DOUBLE_EQ(view[3], 99.875);
    EXPECT_TRUE(Near(50, 75, Pen(1)));
    EXPECT_TRUE(Near(150, 74, Pen(1)));
    EXPECT_EQ(Pixel(100, 20), kCrossWndWhite);
}

// One-sided families: all strings right of the edited one on one level
// (flat: the width fits), or left of it down a steep bank (tall: the
// height fits). Places worked out in python from the fit.
TEST_F(StringCrossWindow, OneSidedSectionsFitTheirWidthOrHeight) {
    Make();
    const struct {
        const char* label;
        XSECTION section;
        double left, right, top, bottom;
        double scale;
        std::vector<CrossWndPoint> at;  // offset, level
        std::vector<POINT> pixels;
    } cases[] = {
        {"flat, right only",
         CrossWndSection({{0, 100, 't'}, {4, 100}, {12, 100}}),
         0,
         12,
         100,
         100,
         0.065,
         {{0.2, 100.1}, {4, 99.8}, {11.9, 100.3}},
         {{10, 71}, {69, 81}, {190, 65}}},
        {"tall, left only",
         CrossWndSection({{-3, 90}, {-1, 98}, {0, 110, 't'}}),
         -3,
         0,
         110,
         90,
         0.28,
         {{-2.8, 90.3}, {-1.3, 108.1}, {-0.2, 95}},
         {{95, 144}, {100, 17}, {104, 110}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Show(check.section, check.left, check.right, check.top, check.bottom);
        EXPECT_NEAR(m_window.Scale(), check.scale, 1e-12);
        for (std::size_t i = 0; i < check.at.size(); ++i) {
            const POINT p = m_window.WorldToClient(check.at[i].offset, check.at[i].level);
            EXPECT_EQ(p.x, check.pixels[i].x) << i;
            EXPECT_EQ(p.y, check.pixels[i].y) << i;
        }
    }
}

// A full section of 200 points draws to its last point; a count beyond what
// the section holds, or below 0, is held to it.
TEST_F(StringCrossWindow, AFullSectionIsDrawnAndACountBeyondItIsHeld) {
    Make();
    XSECTION full{};
    full.capacity = kSectionCapacity;
    for (int i = 0; i < kSectionCapacity; ++i) {
        SECTMEM& m = full.points[full.count++];
        m.offset = i - 99.5;
        m.elevation = 100 + (i % 2);
        m.code = i == kSectionCapacity - 1 ? 't' : ' ';
    }
    Show(full, -99.5, 99.5, 101, 100);
    ASSERT_EQ(m_window.Section().count, kSectionCapacity);
    // The last point (99.5, 101) is ringed near the right edge.
    const POINT last = m_window.WorldToClient(99.5, 101);
    EXPECT_GT(last.x, 190);
    EXPECT_TRUE(Near(last.x - 3, last.y, Pen(1)));

    XSECTION damaged = full;
    damaged.count = 250;
    m_window.SetSection(damaged);
    EXPECT_EQ(m_window.Section().count, kSectionCapacity);
    m_window.Invalidate();
    Pump();
    EXPECT_TRUE(Near(last.x - 3, last.y, Pen(1)));
    damaged.count = -5;
    Show(damaged, -99.5, 99.5, 101, 100);
    EXPECT_EQ(m_window.Section().count, 0);
    EXPECT_EQ(Count(Pen(1), RECT{30, 0, 200, 150}), 0);
}

TEST_F(StringCrossWindow, OnePointIsADotAndNoPointsOnlyTheLegend) {
    Make();
    const RECT outsideLegend{30, 0, 200, 150};
    Show(CrossWndSection({{0.5, 99.5, 't'}}), 0.5, 0.5, 99.5, 99.5);
    EXPECT_EQ(Count(Pen(1), outsideLegend), 4);
    for (const POINT p : {POINT{100, 75}, POINT{101, 75}, POINT{100, 76}, POINT{101, 76}})
        EXPECT_EQ(Pixel(p.x, p.y), Pen(1)) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(15, 5), Pen(14));

    Show(CrossWndSection({}), 0.5, 0.5, 99.5, 99.5);
    EXPECT_EQ(Count(Pen(1), outsideLegend), 0);
    EXPECT_EQ(Pixel(15, 5), Pen(14));
}

// Ground profiles run from offset -200 at chainage 0, each in its own pen; a
// profile of one point, or none, draws nothing.
TEST_F(StringCrossWindow, GroundProfilesAreDrawnInTheirPensFromOffsetMinus200) {
    Make();
    LongSection flat, vee, single;
    flat.AddOffsetElevation(196, 96, 0);
    flat.AddOffsetElevation(204, 96, 0);
    vee.AddOffsetElevation(196, 99, 0);
    vee.AddOffsetElevation(200, 97, 0);
    vee.AddOffsetElevation(204, 99, 0);
    single.AddOffsetElevation(200, 100, 0);
    m_window.SetGroundProfile(0, &flat);
    m_window.SetGroundProfile(1, &vee);
    m_window.SetGroundProfile(2, &single);
    ASSERT_NE(Pen(m_pens[0]), Pen(m_pens[1]));
    Show(CrossWndSection({{-3, 94}, {-1, 94}, {-1, 105, 't'}, {4, 105}}), -3, 4, 105, 94);
    // Flat at level 96: y 118 from x 71 to 121.
    EXPECT_EQ(Pixel(100, 118), Pen(m_pens[0]));
    EXPECT_EQ(Pixel(60, 118), kCrossWndWhite);
    // The vee's bottom at offset 0, level 97: (96, 106); its arms end at (71, 81) and (121, 81).
    EXPECT_TRUE(Near(96, 106, Pen(m_pens[1])));
    EXPECT_TRUE(Near(72, 82, Pen(m_pens[1])));
    EXPECT_TRUE(Near(119, 82, Pen(m_pens[1])));
    // The single point at (96, 68) draws nothing, in its pen or any.
    EXPECT_EQ(Count(Pen(m_pens[2]), RECT{30, 0, 200, 150}), 0);
    EXPECT_EQ(Pixel(96, 68), kCrossWndWhite);
    // Without the pens the profiles draw in pen 1.
    m_window.SetGroundProfile(1, nullptr);
    m_window.SetGroundPens(nullptr);
    m_window.Invalidate();
    Pump();
    EXPECT_EQ(Pixel(100, 118), Pen(1));
    EXPECT_FALSE(Near(96, 106, Pen(m_pens[1])));
}

// A point the extraction found no ground at (0 high, coded 'n') breaks its
// profile; a ground truly at datum 0 is drawn. Levels -2 .. 3 widened: scale
// 0.08, x = (offset + 2.5) / 0.08 + 62.5, level 0 at y 87.
TEST_F(StringCrossWindow, NoGroundBreaksAProfileAndAGroundAtDatumZeroIsDrawn) {
    Make();
    LongSection gap, zero;
    gap.AddOffsetElevation(196, 96, 0);
    gap.AddOffsetElevation(200, 0, 'n');
    gap.AddOffsetElevation(204, 96, 0);
    zero.AddOffsetElevation(196, 0, 0);
    zero.AddOffsetElevation(204, 0, 0);
    m_window.SetGroundProfile(0, &gap);
    Show(CrossWndSection({{-3, 94}, {-1, 94}, {-1, 105, 't'}, {4, 105}}), -3, 4, 105, 94);
    EXPECT_EQ(Count(Pen(m_pens[0]), RECT{0, 0, 200, 150}), 0);

    m_window.SetGroundProfile(0, nullptr);
    m_window.SetGroundProfile(1, &zero);
    Show(CrossWndSection({{-3, -2}, {4, 3}}), -3, 4, 3, -2);
    EXPECT_EQ(m_window.WorldToClient(0, 0).y, 87);
    EXPECT_EQ(Pixel(100, 87), Pen(m_pens[1]));
    EXPECT_EQ(Pixel(50, 87), Pen(m_pens[1]));
    EXPECT_EQ(Pixel(150, 87), kCrossWndWhite);
}

// The text routine's alignment codes and its lines 1.5 heights apart; the
// ring as a full arc through its box, the dot as a 2 by 2 pattern copy.
TEST_F(StringCrossWindow, TheDrawingRoutinesMakeTheirCalls) {
    Make();
    const struct {
        int code;
        UINT flags;
    } aligned[] = {{1, TA_BASELINE | TA_LEFT},   {2, TA_BASELINE | TA_LEFT},   {3, TA_TOP | TA_LEFT},
                   {4, TA_BASELINE | TA_CENTER}, {5, TA_BASELINE | TA_CENTER}, {6, TA_TOP | TA_CENTER},
                   {7, TA_BASELINE | TA_RIGHT},  {8, TA_BASELINE | TA_RIGHT},  {9, TA_TOP | TA_RIGHT},
                   {0, TA_TOP | TA_LEFT},        {12, TA_TOP | TA_LEFT}};
    for (const auto& a : aligned) {
        SCOPED_TRACE(a.code);
        CRecordingDC dc(200, 150);
        m_window.DrawText(dc, "ab\ncd", 50, 40, 10, 0.5, 30.7, 1, a.code);
        const std::vector<std::string>& calls = dc.GetCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTextAlign(" + std::to_string(a.flags) + ")"),
                  calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(50,40,\"ab\")"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(50,55,\"cd\")"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetBkMode(1)"), calls.end());
        EXPECT_EQ(dc.GetTextColor() & 0xFFFFFF, 0u) << "given back";
    }
    CRecordingDC dc(200, 150);
    m_window.DrawEllipse(dc, RECT{87, 3, 93, 9}, 1, 2);
    m_window.DrawDot(dc, POINT{40, 30}, 1);
    const std::vector<std::string> calls = dc.GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Arc(87,3,93,9,93,6,93,6)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PatBlt(40,30,2,2," + std::to_string(PATCOPY) + ")"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetROP2(13)"), calls.end());
}

// Extents of no width, or a client of no size, give no scale and draw nothing.
TEST_F(StringCrossWindow, DegenerateExtentsDrawNothing) {
    Make();
    const XSECTION section = CrossWndSection({{-3, 94}, {4, 105, 't'}});
    const double none[4] = {2, 2, 100, 100};
    m_window.SetView(none);
    m_window.SetSection(section);
    m_window.Refresh();
    Pump();
    EXPECT_EQ(m_window.Scale(), 0);
    EXPECT_EQ(Count(Pen(1), RECT{30, 0, 200, 150}), 0);
    EXPECT_EQ(Pixel(15, 5), kCrossWndWhite);
}

// A road family at chainage 15 (the database library's section of it) with
// the right shoulder being edited, and two grounds across it. Offsets -10 ..
// 5, levels 93 .. 107, widened: scale 0.2, x = (offset + 8.5) / 0.2 + 70,
// y = 10 * (107.5 - level).
TEST_F(StringCrossWindow, TheFamilySectionWithTwoGroundsIsDrawn) {
    Write("M_STRING", {{0, 0, 0, 100}, {30, 30, 0, 100}}, "L_SHOULDER", "R_SHOULDER");
    Write("L_SHOULDER", {{0, 0, -5, 100}, {10, 10, -5, 101}, {20, 20, -5, 102}, {30, 30, -5, 103}}, "L_BANK");
    Write("R_SHOULDER", {{0, 0, 5, 100}, {15, 15, 5, 107}, {30, 30, 5, 100}});
    Write("L_BANK", {{0, 0, -10, 90}, {30, 30, -10, 96}});
    UI_LIST edited(dbfStringCompareFunc);
    Read("R_SHOULDER", edited);
    XSECTION section{};
    section.capacity = kSectionCapacity;
    dbfCrossFromStrings(&section, 15, "M_STRING", {15, -200, 0}, {15, 0}, {15, 200, 0}, m_file, "R_SHOULDER",
                        &edited);
    ASSERT_EQ(section.count, 3);
    ASSERT_EQ(section.points[2].code, 't');

    LongSection lowGround, highGround;
    lowGround.AddOffsetElevation(180, 95, 0);
    lowGround.AddOffsetElevation(215, 98, 0);
    highGround.AddOffsetElevation(180, 104, 0);
    highGround.AddOffsetElevation(215, 96.5, 0);
    m_window.SetGroundProfile(0, &lowGround);
    m_window.SetGroundProfile(3, &highGround);
    m_pens[3] = 4;
    Make();
    Show(section, -10, 5, 107, 93);
    EXPECT_DOUBLE_EQ(m_window.Scale(), 0.2);
    // The shoulder joint (-5, 101.5) at (87, 60); the bank's foot (-10, 93) at (62, 145).
    EXPECT_TRUE(Near(87, 60, Pen(1)));
    EXPECT_TRUE(Near(74, 102, Pen(1)));
    // The ring round the edited shoulder at (137, 5).
    EXPECT_TRUE(Pixel(134, 5) == Pen(1) || Pixel(135, 5) == Pen(1));
    EXPECT_TRUE(Pixel(139, 5) == Pen(1) || Pixel(140, 5) == Pen(1));
    // The grounds at offset -2.5: 96.5 at (100, 110), 100.25 at (100, 72).
    EXPECT_TRUE(Near(100, 110, Pen(m_pens[0])));
    EXPECT_TRUE(Near(100, 72, Pen(m_pens[3])));

    // The picture, larger.
    m_window.DestroyWindow();
    Make(320, 220);
    Show(section, -10, 5, 107, 93);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "string_cross_wnd.png";
    ASSERT_TRUE(m_window.SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
}

}  // namespace
