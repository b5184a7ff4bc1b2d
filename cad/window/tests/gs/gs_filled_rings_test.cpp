// Rings filled together: painted from a paint hook with a hole left open and
// more vertices than a polyline takes, and stored as one filled object of
// their lines.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "platform/gdi/recording_dc.h"
#include "recorded_calls.h"
#include "ring_area.h"
#include "symbol_window_fixture.h"

namespace {

// Fills a disc with a square hole in two ways: painted directly from a paint hook, and stored as
// polylines that are drawn later. DiscWithHole makes the rings with a vertex count chosen around
// the window's limit, so that a single polyline can't hold them. The hook reaches the rings
// through the static s_test, and drawing goes to a recording device context whose calls and pixels
// are then checked. The hatch table must be loaded before anything is drawn.
constexpr COLORREF kFill = RGB(30, 160, 90);
// The bits above the 24-bit colour tell how the word is read: 0x10000000 goes with a plain colour,
// while the hatch test puts 0x0F000000 over a pattern index.
constexpr long kColourWord = 0x10000000 | static_cast<long>(kFill);

// A disc of radius 100 about (-20, 10) as a ring of many vertices, and a
// square hole in it off its centre: world units, one per pixel.
struct tRings {
    // Vertices per ring; points holds their x, y pairs, ring after ring, so the second ring starts
    // at index 2 * counts[0].
    std::vector<int> counts;
    std::vector<double> points;
};

// Neither ring repeats its first point at the end. The hole spans 0 to 40 by 0 to 30; its farthest
// corner (40, 30) is about 63 from the disc's centre, well within the radius of 100.
tRings DiscWithHole(int vertices) {
    tRings r;
    for (int i = 0; i < vertices; ++i) {
        const double a = 2 * M_PI * i / vertices;
        r.points.insert(r.points.end(), {-20 + 100 * std::cos(a), 10 + 100 * std::sin(a)});
    }
    r.counts.push_back(vertices);
    r.points.insert(r.points.end(), {0, 0, 40, 0, 40, 30, 0, 30});
    r.counts.push_back(4);
    return r;
}

class FilledRings : public WindowTest {
public:
    // The paint hook is a plain function without a context argument, so the running test is
    // reached through this pointer, which SetUp renews for each test.
    static FilledRings* s_test;
    static void Hook(_bsRECT*) {
        const tRings& r = s_test->m_rings;
        s_test->Window().gsDisplayFilledRings(static_cast<int>(r.counts.size()), r.counts.data(),
                                              r.points.data(), 3, kColourWord, 1, "MAP");
    }
    void SetUp() override {
        WindowTest::SetUp();
        s_test = this;
        UnitView();
        // Hatch display is a view setting; it is turned on here so that fills show when the window
        // draws.
        cadPut(Window().Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
               std::int16_t{1});
        // Polylines are filled only while a pattern table is loaded.
        std::ofstream(m_folder / "HATCH.PAT")
            << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n";
        // Must follow the write above, whose temporary stream has already closed the file.
        cadLoadHatchTable(m_folder.string());
    }
    void TearDown() override {
        // The table is not owned by the window, so it is released here or it would carry over into
        // later tests.
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    // World (0, 0) is the middle of the 400 by 300 surface and y runs upwards, so world (-60, 10)
    // is read at pixel (140, 140).
    COLORREF Pixel(double x, double y) const {
        return m_dc.GetPixel(static_cast<int>(200 + x), static_cast<int>(150 - y));
    }
    int Calls(const std::string& prefix) const {
        return static_cast<int>(RecordedCalls(m_dc, prefix).size());
    }
    tRings m_rings;
    CRecordingDC m_dc{400, 300};
};
FilledRings* FilledRings::s_test = nullptr;

TEST_F(FilledRings, PaintedRingsLeaveTheHoleOpenWhateverTheirSize) {
    const int limit = Window().gsGetEffectiveVertexCount();
    m_rings = DiscWithHole(3 * limit);
    // The hook is installed just for this one draw and removed straight after, so no later paint
    // repeats the rings.
    Window().MapPaintHook(&FilledRings::Hook);
    Window().DrawOn(m_dc);
    Window().MapPaintHook(nullptr);
    // Both rings have to go into one call: it is the pair together that leaves the hole open, and
    // splitting the disc at the vertex limit would show as more calls.
    EXPECT_EQ(1, Calls("PolyPolygon("));
    EXPECT_EQ(kFill, Pixel(-60, 10));  // in the disc
    // Just past the hole's corner at (40, 30) but still inside the disc.
    EXPECT_EQ(kFill, Pixel(45, 35));
    EXPECT_NE(kFill, Pixel(20, 15));    // in the hole
    EXPECT_NE(kFill, Pixel(-130, 10));  // outside
    // Painted only.
    EXPECT_TRUE(StoredElements(Window().Engine()).empty());
}

TEST_F(FilledRings, PaintedRingsTakeAHatchPatternOutsideTheirHole) {
    m_rings = DiscWithHole(Window().gsGetEffectiveVertexCount() + 50);
    // A lambda without captures can use a static but not a local. The assignment below is separate
    // because a static's initializer runs a single time, even if the test is repeated.
    static long s_fill = 0;
    s_fill = 0x0F000000L | Window().gsGetHatchIndexFromName("LINES");
    Window().MapPaintHook([](_bsRECT*) {
        const tRings& r = s_test->m_rings;
        s_test->Window().gsDisplayFilledRings(static_cast<int>(r.counts.size()), r.counts.data(),
                                              r.points.data(), 0x10000000 | RGB(0, 0, 255), s_fill, 1, "MAP");
    });
    Window().DrawOn(m_dc);
    Window().MapPaintHook(nullptr);
    int blue = 0, hole = 0;
    // A hatch leaves gaps, so one pixel proves nothing: two whole columns are scanned, x = -60
    // through the disc and x = 20 through the hole. In the hole just y 3 to 27 counts, clear of
    // its edges at 0 and 30.
    for (int y = -90; y <= 110; ++y) {
        blue += Pixel(-60, y) == RGB(0, 0, 255) ? 1 : 0;
        hole += Pixel(20, y) == RGB(0, 0, 255) && y > 2 && y < 28 ? 1 : 0;
    }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(0, hole);
}

TEST_F(FilledRings, StoredRingsBecomeFilledPolylinesWithoutHolesWithinTheLimit) {
    CCadWindow& w = Window();
    const int layer = w.gsAddLayer("THEME_PARCELS");
    const int limit = w.gsGetEffectiveVertexCount();
    // Twice the limit plus the hole's four vertices can't fit in one polyline, which is why at
    // least two stored pieces are required below.
    m_rings = DiscWithHole(2 * limit);
    ASSERT_EQ(0, w.gsAddFilledRings(2, m_rings.counts.data(), m_rings.points.data(),
                                    static_cast<short>(layer), 77, kColourWord, 0));
    // Each vertex takes two doubles, so the disc ends and the hole begins at 2 * counts[0].
    const std::vector<double> disc(m_rings.points.begin(), m_rings.points.begin() + 2 * m_rings.counts[0]);
    const std::vector<double> hole(m_rings.points.begin() + 2 * m_rings.counts[0], m_rings.points.end());
    double covered = 0;
    const std::vector<tStoredElement> stored = StoredElements(w.Engine());
    ASSERT_GE(stored.size(), 2u);
    for (const tStoredElement& e : stored) {
        ASSERT_EQ(kRecPolyline, tRecordHeader(e.record).GetType());
        EXPECT_EQ(layer, e.layer);
        // Makes this record the current primitive; the header and vertex calls below read from it
        // and not from the drawing.
        w.LoadElement(e.record, e.layer);
        short type = 0, mark = 0, lineType = 0, symbol = 0;
        long id = 0, pen = 0, fill = 0;
        short primLayer = 0;
        float width = 0;
        w.gsGetPrimHeader(type, id, mark, primLayer, pen, lineType, width, fill, symbol);
        EXPECT_EQ(77, id);
        EXPECT_EQ(-1, pen);
        EXPECT_EQ(kColourWord, fill);
        short spline = 0, closed = 0, count = 0;
        long first = 0, second = 0;
        double carried = 0;
        w.gsGetPolylineheader(spline, closed, first, second, width, carried, count);
        EXPECT_EQ(1, closed);
        ASSERT_LE(count, limit);
        std::vector<double> xy;
        for (short i = 0; i < count; ++i) {
            double x = 0, y = 0;
            float a = 0, b = 0, c = 0;
            short kind = 0;
            w.gsGetPolyvertex(i, x, y, a, b, c, kind);
            xy.insert(xy.end(), {x, y});
        }
        covered += RingArea(xy);
    }
    // The pieces cover the disc less its hole, once.
    EXPECT_NEAR(RingArea(disc) - RingArea(hole), covered, 1e-6 * RingArea(disc));
    m_dc.ClearCalls();
    // No hook is installed this time, so the pixels checked next come from the stored pieces.
    w.DrawOn(m_dc);
    EXPECT_EQ(kFill, Pixel(-60, 10));
    EXPECT_NE(kFill, Pixel(20, 15));
    // Layer 99 has not been added in this drawing, so the same rings are refused.
    EXPECT_EQ(-1, w.gsAddFilledRings(2, m_rings.counts.data(), m_rings.points.data(), 99, 0, kColourWord, 0));
}

}  // namespace
