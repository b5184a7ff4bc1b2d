// A chain of display lines, or a run of segments, in one call paints, stores
// in a plot copy and leaves in the buffer what its lines painted one by one do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "platform/gdi/recording_dc.h"
#include "symbol_window_fixture.h"

namespace {

// Checks that gsDisplayLines and gsDisplaySegments give the same result as one gsDisplayLine call
// per line. The Painted helpers run a drawing function on two device contexts, one that records
// its calls and a plain one, and return the calls and both sets of pixels; the tests then compare
// the picture of the single call with that of the separate calls. Other tests read the window's
// primitive buffer and the records stored in a second window that is set as the plot copy.
struct tChainPicture {
    std::vector<COLORREF> pixels;
    std::vector<std::string> calls;
    std::vector<COLORREF> plainPixels;
};

class DisplayLinesTest : public WindowTest {
public:
    // The window lets go of the copy before the copy is destroyed, so it is not left with a
    // pointer to a window that is gone. The base fixture is torn down last, as the window is still
    // needed for that step.
    void TearDown() override {
        if (m_window)
            m_window->gsSetDisplayToCopy(nullptr);
        m_copy.reset();
        WindowTest::TearDown();
    }

    // The points as x y pairs.
    static std::vector<double> Flat(const std::vector<std::pair<double, double>>& points) {
        std::vector<double> flat;
        for (const auto& [x, y] : points) {
            flat.push_back(x);
            flat.push_back(y);
        }
        return flat;
    }

    // The device calls and pixels of what draw paints on the unit view, and
    // the pixels it paints there on a context that lists nothing (which takes
    // runs of lines its own way).
    tChainPicture Painted(const std::function<void(CCadWindow&)>& draw) {
        // Each painting sets the unit view again, so that pictures from separate calls can be
        // compared pixel by pixel.
        Window();
        UnitView();
        CRecordingDC dc(400, 300);
        tChainPicture picture{PaintedOn(dc, draw), {}, {}};
        // Fetched after PaintedOn, which empties the recording before it draws: calls made while
        // setting up do not count.
        picture.calls = dc.GetCalls();
        CDC plain;
        plain.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&plain, 400, 300);
        plain.SelectObject(&bitmap);
        const RECT all{0, 0, 400, 300};
        // A new bitmap has no defined contents, so it is painted white before the pixels are
        // compared.
        plain.FillSolidRect(&all, RGB(255, 255, 255));
        picture.plainPixels = PaintedOn(plain, draw);
        return picture;
    }
    // Puts a tDC around the given context into the window, draws, and reads the pixels row by row,
    // so that pixel (x, y) is at y * 400 + x. The wrapper lives only as long as this call; the old
    // one must be back in the window before the return, or the window would keep a dangling
    // pointer.
    std::vector<COLORREF> PaintedOn(CDC& dc, const std::function<void(CCadWindow&)>& draw) {
        CCadWindow& w = Window();
        tDC wrapper(&dc, &w.Engine().GetLayerTable());
        tDC* old = w.SetpDC(&wrapper);
        // The cast gives null for the plain context, which has no recording to empty.
        if (auto* recording = dynamic_cast<CRecordingDC*>(&dc))
            recording->ClearCalls();
        draw(w);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        w.SetpDC(old);
        return pixels;
    }
    // The chain painted in one call or line by line.
    tChainPicture Painted(const std::vector<double>& xy, long pen, short lineType, float width,
                          bool oneCall) {
        // Two numbers make a point, and n points make n - 1 lines: the 80 points of the zigzag are
        // 160 numbers and 79 lines.
        const auto count = static_cast<short>(xy.size() / 2);
        return Painted([&](CCadWindow& w) {
            if (oneCall) {
                w.gsDisplayLines(count, xy.data(), pen, lineType, width, nullptr);
                return;
            }
            for (int i = 0; i + 1 < count; ++i)
                w.gsDisplayLine(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], pen, lineType, width,
                                nullptr);
        });
    }
    // Segments (x1 y1 x2 y2 each) painted in one call or one by one.
    tChainPicture PaintedSegments(const std::vector<double>& ends, long pen, short lineType, float width,
                                  bool oneCall) {
        // Four numbers make a segment, so the 12 numbers of a list are 3 segments, with no line
        // drawn between one and the next.
        const auto count = static_cast<short>(ends.size() / 4);
        return Painted([&](CCadWindow& w) {
            if (oneCall) {
                w.gsDisplaySegments(count, ends.data(), pen, lineType, width, nullptr);
                return;
            }
            for (int i = 0; i < count; ++i)
                w.gsDisplayLine(ends[4 * i], ends[4 * i + 1], ends[4 * i + 2], ends[4 * i + 3], pen, lineType,
                                width, nullptr);
        });
    }

    // Made on first use, so a test without a plot copy sets up no second window. The fixture owns
    // it, and the reference holds until TearDown.
    CCadWindow& Copy() {
        if (!m_copy) {
            m_copy = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_copy->CreateView(200, 200));
        }
        return *m_copy;
    }
    std::unique_ptr<CCadWindow> m_copy;
};

TEST_F(DisplayLinesTest, AChainPaintsAsItsLinesOneByOne) {
    std::vector<std::pair<double, double>> zigzag;
    // x runs from -150 to -150 + 3.7 * 79 = 142.3 while y jumps between -20 and 25.5, so the line
    // turns at every inner point.
    for (int i = 0; i < 80; ++i)
        zigzag.emplace_back(-150 + 3.7 * i, i % 2 == 0 ? -20.0 : 25.5);
    struct tChain {
        const char* what;
        std::vector<std::pair<double, double>> points;
        long pen;
        short lineType;
        float width;
    };
    // Each chain is a case in which drawing a run could differ from drawing its lines singly. A
    // repeated point, such as {20, 5} twice, makes a line of no length, which both ways must treat
    // alike.
    const tChain chains[] = {
        {"dots and strokes", {{0, 0}, {0.5, 0.3}, {30, 10}, {31, 10}, {-50, -40}, {0, 0}}, 3, 1, 0},
        {"a point met twice running", {{0, 0}, {20, 5}, {20, 5}, {40, -7}, {40, -7}}, 3, 1, 0},
        {"more points than a run holds", zigzag, 5, 1, 0},
        {"a dashed line type", {{-100, -50}, {100, 60}, {-20, 90}}, 3, 2, 0},
        {"a width of its own", {{-100, -50}, {100, 60}, {-20, 90}}, 3, 1, 0.5f},
        {"the insert's pen", {{-10, -5}, {60, 40}, {0, 0}}, 0, 1, 0},
        {"lines beyond the view", {{-900, -10}, {900, 30}, {950, 400}}, 3, 1, 0},
    };
    for (const tChain& c : chains) {
        SCOPED_TRACE(c.what);
        const std::vector<double> xy = Flat(c.points);
        const tChainPicture one = Painted(xy, c.pen, c.lineType, c.width, true);
        const tChainPicture each = Painted(xy, c.pen, c.lineType, c.width, false);
        // Two empty recordings would be equal too, so the comparison means something only if calls
        // were made.
        EXPECT_FALSE(each.calls.empty());
        EXPECT_EQ(one.calls, each.calls);
        EXPECT_TRUE(one.pixels == each.pixels);
        EXPECT_TRUE(one.plainPixels == each.plainPixels);
        // The plain context may be painted by another route, but it must end with the same pixels
        // as the recording one.
        EXPECT_TRUE(one.plainPixels == one.pixels);
    }
}

TEST_F(DisplayLinesTest, SegmentsPaintAsTheirLinesOneByOne) {
    // Segments of a walk, each starting a hair off where the last ended.
    std::vector<double> walk;
    // Segment 0 ends at x = -146.3 and segment 1 starts at -146.3 + 1e-9, with the same y of 25.5.
    // The ends look joined on the screen but are not equal as numbers, so an exact comparison
    // finds no chain here.
    for (int i = 0; i < 80; ++i)
        walk.insert(walk.end(), {-150 + 3.7 * i + 1e-9, i % 2 == 0 ? -20.0 : 25.5, -146.3 + 3.7 * i,
                                 i % 2 == 0 ? 25.5 : -20.0});
    struct tSegments {
        const char* what;
        std::vector<double> ends;
        long pen;
        short lineType;
        float width;
    };
    // No segment starts where the one before it ends: the first ends at (100, 60) and the second
    // starts at (100, 61).
    const std::vector<double> apart = {-100, -50, 100, 60, 100, 61, -20, 90, 5, 5, 40, -30};
    const tSegments cases[] = {
        {"strokes, dots and one of no length",
         {0, 0, 30, 10, 0.5, 0.3, 0.5, 0.3, 31, 10, 31.5, 10.2, -50, -40, 0, 0},
         3,
         1,
         0},
        {"more segments than a run of points holds", walk, 5, 1, 0},
        {"a dashed line type", apart, 3, 2, 0},
        {"a width of its own", apart, 3, 1, 0.5f},
        {"the insert's pen", apart, 0, 1, 0},
        {"segments beyond the view", {-900, -10, 900, 30, 950, 400, 960, 410, -30, 10, 30, -10}, 3, 1, 0},
    };
    for (const tSegments& c : cases) {
        SCOPED_TRACE(c.what);
        const tChainPicture one = PaintedSegments(c.ends, c.pen, c.lineType, c.width, true);
        const tChainPicture each = PaintedSegments(c.ends, c.pen, c.lineType, c.width, false);
        EXPECT_FALSE(each.calls.empty());
        EXPECT_EQ(one.calls, each.calls);
        EXPECT_TRUE(one.pixels == each.pixels);
        EXPECT_TRUE(one.plainPixels == each.plainPixels);
        EXPECT_TRUE(one.plainPixels == one.pixels);
    }
}

TEST_F(DisplayLinesTest, TheBufferHoldsTheLastLineAndNothingIsStored) {
    CCadWindow& w = Window();
    const std::vector<double> xy = Flat({{1, 2}, {3, 4}, {-5, 6.5}});
    w.gsDisplayLines(3, xy.data(), 4, 1, 0, nullptr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    // The last of the two lines runs from (3, 4) to (-5, 6.5). The comparison allows a tiny
    // difference because the values have been to drawing units and back.
    EXPECT_NEAR(x1, 3, 1e-9);
    EXPECT_NEAR(y1, 4, 1e-9);
    EXPECT_NEAR(x2, -5, 1e-9);
    EXPECT_NEAR(y2, 6.5, 1e-9);
    EXPECT_TRUE(StoredElements(w.Engine()).empty());
    // Fewer than two points make no line.
    w.gsDisplayLines(1, xy.data(), 4, 1, 0, nullptr);
    // A count of 1 leaves the buffer untouched, so the line ending at -5 is still there.
    ASSERT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x2, -5, 1e-9);
    // Segments leave their last; none leave the buffer as it was.
    const std::vector<double> ends = {1, 2, 3, 4, 7, 8, 9, -10};
    w.gsDisplaySegments(2, ends.data(), 4, 1, 0, nullptr);
    ASSERT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x1, 7, 1e-9);
    EXPECT_NEAR(y2, -10, 1e-9);
    w.gsDisplaySegments(0, ends.data(), 4, 1, 0, nullptr);
    ASSERT_EQ(w.gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x1, 7, 1e-9);
    EXPECT_TRUE(StoredElements(w.Engine()).empty());
}

TEST_F(DisplayLinesTest, APlotCopyGetsEachLineAsALineRecord) {
    CCadWindow& w = Window();
    w.gsSetDisplayToCopy(&Copy());
    const std::vector<double> xy = Flat({{0, 0}, {10, 0}, {10, 5}, {0, 0}});
    w.gsDisplayLines(4, xy.data(), 3, 2, 0, "grid");
    const std::vector<tStoredElement> copied = StoredElements(Copy().Engine());
    ASSERT_EQ(copied.size(), 3u);
    for (std::size_t i = 0; i < copied.size(); ++i) {
        const std::uint8_t* line = copied[i].record;
        ASSERT_EQ(cadRecordType(line), kRecLine);
        // The record holds drawing units and DrawingToWorld changes x and y in place. Line i ends
        // at point i + 1, whose x is at xy[2 * i + 2].
        double x = cadGet<double>(line, LineLayout::kX2), y = cadGet<double>(line, LineLayout::kY2);
        Copy().Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(x, xy[2 * i + 2], 1e-9);
        EXPECT_NEAR(y, xy[2 * i + 3], 1e-9);
    }
}

TEST_F(DisplayLinesTest, APlotCopyGetsEachSegmentAsALineRecord) {
    CCadWindow& w = Window();
    w.gsSetDisplayToCopy(&Copy());
    // The second segment starts at 10.5, not at the 10 where the first ends, so the check of the
    // start points would notice a start replaced by the previous end.
    const std::vector<double> ends = {0, 0, 10, 0, 10.5, 0, 10, 5, 3, 3, 0, 0};
    w.gsDisplaySegments(3, ends.data(), 3, 1, 0, nullptr);
    const std::vector<tStoredElement> copied = StoredElements(Copy().Engine());
    ASSERT_EQ(copied.size(), 3u);
    for (std::size_t i = 0; i < copied.size(); ++i) {
        const std::uint8_t* line = copied[i].record;
        ASSERT_EQ(cadRecordType(line), kRecLine);
        double x = cadGet<double>(line, LineLayout::kX1), y = cadGet<double>(line, LineLayout::kY1);
        Copy().Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(x, ends[4 * i], 1e-9);
        EXPECT_NEAR(y, ends[4 * i + 1], 1e-9);
    }
}

}  // namespace
