// Polylines drawn on a recording device: the pieces of open, closed and
// spline polylines, arc centres at the ends, fills, thin outlines drawn as
// their lines are, widths beyond any device, and the explosion of a polyline
// into lines and arcs.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "found_elements.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Stores polylines in a window's drawing, draws them on a recording device and checks the device
// calls, the pixels or the records left behind. Add turns world points into a stored record, Calls
// runs a drawing step on a fresh device and returns what it recorded, and LinesOf joins the two to
// count strokes. The draw mode and the view port's object flag outlive a single draw, so tests
// that change them rely on TearDown to put them back.
class PolylineDrawTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
    }
    // The mode is a global and would carry over into the next test. The flag is reset through the
    // window, so this comes before the base class's TearDown.
    void TearDown() override {
        gDrawMode = kModeNormal;
        Window().GetVPort()->SetObjectFlag(1);
        WindowTest::TearDown();
    }

    // A polyline of world points in the current object.
    std::uint8_t* Add(const std::vector<tPolylineVertex>& world, int spline = 0, bool closed = false,
                      std::int32_t pen = 1, int lineType = 1, float width = 0) {
        tCadEngine& engine = Window().Engine();
        // cadPolylineVertex(i) is the offset of vertex i, so with the vertex count it gives the
        // offset just past the last vertex, which is the size of the whole record.
        std::vector<std::uint8_t> r(
            static_cast<std::size_t>(cadPolylineVertex(static_cast<int>(world.size()))));
        // Only the part ahead of the vertices is copied from the prototype. Fields not set below
        // keep the prototype's values.
        std::memcpy(r.data(), engine.GetPrototype(kRecPolyline), PolylineLayout::kVertices);
        // The record's first four bytes hold its length, which must be that of this record and not
        // the prototype's.
        cadPut(r.data(), 0, static_cast<std::int32_t>(r.size()));
        cadPut(r.data(), PolylineLayout::kPen, pen);
        cadPut(r.data(), PolylineLayout::kHatch, std::int32_t{0});
        r[PolylineLayout::kLineType] = static_cast<std::uint8_t>(lineType);
        cadPut(r.data(), PolylineLayout::kStartWidth, width);
        cadPut(r.data(), PolylineLayout::kCount, static_cast<std::int16_t>(world.size()));
        for (std::size_t i = 0; i < world.size(); ++i) {
            // WorldToDrawing converts in place, so it works on a copy and the caller's world
            // points stay as they are.
            tPolylineVertex v = world[i];
            engine.WorldToDrawing(v.x, v.y);
            v.Write(r.data() + cadPolylineVertex(static_cast<int>(i)));
        }
        cadSetPolylineSplineType(r.data(), spline);
        cadSetPolylineClosed(r.data(), closed);
        // The pointer returned is the one AddRecord gives, since r is freed when this function
        // ends.
        return engine.AddRecord(r.data());
    }

    // The device calls made while f runs, and the pixels drawn when asked for.
    template <class F>
    std::vector<std::string> Calls(F f, std::vector<COLORREF>* pixels = nullptr) {
        CCadWindow& w = Window();
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &w.Engine().GetLayerTable());
        tDC* old = w.SetpDC(&wrapper);
        // Cleared after the device is set, so the list holds just what f causes.
        dc.ClearCalls();
        f();
        // The wrapper and the device are locals, so the window must have its former one back
        // before they go out of scope.
        w.SetpDC(old);
        // Pixels are appended row by row, 120000 for each run. A null pointer ends the loop before
        // its first row.
        for (int y = 0; pixels != nullptr && y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                pixels->push_back(dc.GetPixel(x, y));
        return dc.GetCalls();
    }
    // A name must match at the start of a call, so "Polygon(" does not count a "PolyPolygon("
    // call.
    static int Count(const std::vector<std::string>& calls, const char* name) {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(name, 0) == 0; }));
    }
    // A MoveTo is not counted, so an unbroken run of two sides gives 2.
    int LinesOf(std::uint8_t* polyline) {
        return Count(Calls([&] { Window().Renderer().DrawElement(polyline); }), "LineTo(");
    }
};

tPolylineVertex P(double x, double y, int kind = kVertexPoint) {
    return tPolylineVertex::Point(x, y, kind);
}

TEST_F(PolylineDrawTest, PiecesOfOpenAndClosedRuns) {
    struct Case {
        const char* what;
        std::vector<tPolylineVertex> vertices;
        bool closed;
        int lines;
    } cases[] = {
        {"open", {P(0, 0), P(50, 0), P(50, 50)}, false, 2},
        {"closed: the closing side is drawn", {P(0, 0), P(50, 0), P(50, 50), P(0, 50)}, true, 4},
        {"closed, ending on its start: no extra side", {P(0, 0), P(50, 0), P(50, 50), P(0, 0)}, true, 3},
        {"closed with two vertices: one side", {P(0, 0), P(50, 0)}, true, 1},
        {"arc centres at both ends draw nothing", {P(0, 0, 1), P(10, 0), P(50, 0), P(60, 0, 2)}, false, 1},
    };
    // Each case adds another polyline to the same drawing, but DrawElement is given just the new
    // one, so the counts do not mix.
    for (const Case& c : cases)
        EXPECT_EQ(c.lines, LinesOf(Add(c.vertices, 0, c.closed))) << c.what;
}

TEST_F(PolylineDrawTest, ASplineOfThreeVerticesIsDrawnStraightAndLosesItsSplineType) {
    std::uint8_t* p = Add({P(0, 0), P(50, 0), P(50, 50)}, kSplineMidPoint);
    EXPECT_EQ(2, LinesOf(p));
    // Read from the stored record after the draw, as the type is expected to be gone once the
    // polyline has been drawn.
    EXPECT_EQ(0, cadPolylineSplineType(p));
}

TEST_F(PolylineDrawTest, SplinesAreDrawnAsSixteenPiecesASpan) {
    // Four vertices make a single span here, hence the upper limit of 16 strokes for both kinds of
    // spline.
    const std::vector<tPolylineVertex> four = {P(-80, 0), P(-40, 80), P(40, 80), P(80, 0)};
    const int bezier = LinesOf(Add(four, kSplineBezier));
    const int midPoint = LinesOf(Add(four, kSplineMidPoint));
    EXPECT_GE(bezier, 12);  // tiny pieces may join on the device
    EXPECT_LE(bezier, 16);
    EXPECT_GE(midPoint, 8);
    EXPECT_LE(midPoint, 16);
    EXPECT_EQ(3, LinesOf(Add(four)));  // the same vertices without smoothing
}

TEST_F(PolylineDrawTest, ASolidFillIsOnePolygonUnlessTooSmallToSee) {
    tCadEngine& engine = Window().Engine();
    // cadFillPolyline is handed drawing coordinates, so the square is converted first, whereas Add
    // converts its points itself.
    auto run = [&](double size) {
        std::vector<tPolylineVertex> square = {P(0, 0), P(size, 0), P(size, size), P(0, size), P(0, 0)};
        for (tPolylineVertex& v : square)
            engine.WorldToDrawing(v.x, v.y);
        return Count(Calls([&] { cadFillPolyline(engine, &Window().Renderer(), square, 1, 0x0000FF, 1); }),
                     "Polygon(");
    };
    EXPECT_EQ(1, run(100));
    // The side of 0.5 is 0.125 % of 400, and the limit of 0.3 % is 1.2 units. The side of 100
    // above is 25 %.
    EXPECT_EQ(0, run(0.5));  // under 0.3 % of the 400-unit view
}

TEST_F(PolylineDrawTest, FillsWithArcsOrOfPatternBitsGoThroughAHatchObject) {
    tCadEngine& engine = Window().Engine();
    // The run is taken by value, so converting it in place leaves the caller's points alone.
    auto fills = [&](std::vector<tPolylineVertex> run, std::int32_t fill) {
        for (tPolylineVertex& v : run)
            engine.WorldToDrawing(v.x, v.y);
        const auto calls = Calls([&] { cadFillPolyline(engine, &Window().Renderer(), run, 3, fill, 0); });
        // Either call paints a fill, and Count keeps the two names apart, so the sum counts no
        // call twice.
        return Count(calls, "Polygon(") + Count(calls, "PolyPolygon(");
    };
    // A half disc: its arc makes the fill go through the hatch object.
    EXPECT_EQ(1, fills({P(-50, 0), P(50, 0), P(0, 0, kVertexCcwCentre), P(-50, 0)}, 0x00FF00));
    // All pattern bits with no pattern behind them (-1): a solid fill in the perimeter's pen.
    EXPECT_EQ(1, fills({P(0, 0), P(50, 0), P(50, 50), P(0, 0)}, -1));
}

// Draws each outline twice, once as a polyline and once line by line with DisplayLine, and expects
// the same calls in the same order and the same pixels. A change to how either path picks its pen,
// clips or rounds shows up as a difference between them.
TEST_F(PolylineDrawTest, AThinOutlineDrawsWhatItsLinesDrawOneByOne) {
    // Each line's device calls, pen and state included, and its pixels.
    const std::vector<tPolylineVertex> tiny = {P(10, 10), P(10.4, 10.2), P(10.1, 10.6)};
    const std::vector<tPolylineVertex> large = {P(-150, -100), P(120, -90), P(60, 110), P(-20, 40)};
    // Past the view's right edge (the unit view is 400 wide about 0).
    const std::vector<tPolylineVertex> crossing = {P(150, 0), P(260, 20), P(170, 60)};
    struct Case {
        const char* what;
        const std::vector<tPolylineVertex>* run;
        std::int32_t pen;
        int lineType;
        std::int32_t mode;
        bool clip;
        float width = 0;
    } cases[] = {
        {"dots of a tiny triangle", &tiny, 3, 1, kModeNormal, true},
        {"a large polygon", &large, 3, 1, kModeNormal, true},
        {"an RGB pen", &large, kDirectColour | 0x3366CC, 1, kModeNormal, true},
        {"the layer's pen", &large, kByLayerPen, 1, kModeNormal, true},
        {"pen 7", &large, 7, 1, kModeNormal, true},
        {"clipped at the view's edge", &crossing, 3, 1, kModeNormal, true},
        {"unclipped", &crossing, 3, 1, kModeNormal, false},
        {"selected", &large, 3, 1, kModeSelected, true},
        {"erased", &large, 3, 1, kModeErase, true},
        {"inverted", &large, 3, 1, kModeInvert, true},
        {"overridden", &large, 3, 1, kModeOverride, true},
        {"dashed", &large, 3, 2, kModeNormal, true},
        // Widths that come to no pixels draw as none; one of pixels is wide.
        {"a width far under a pixel", &large, 3, 1, kModeNormal, true, 1e-6f},
        {"under half a pixel given in pixels", &large, 3, 1, kModeNormal, true, -0.4f},
        {"half a pixel given in pixels", &large, 3, 1, kModeNormal, true, -0.5f},
        {"three pixels", &large, 3, 1, kModeNormal, true, -3},
    };
    for (const Case& c : cases) {
        // The flag and the mode are set before both drawings, so they act on the whole outline and
        // on its separate lines alike.
        Window().GetVPort()->SetObjectFlag(c.clip ? 1 : 0);
        gDrawMode = c.mode;
        std::uint8_t* polyline = Add(*c.run, 0, true, c.pen, c.lineType, c.width);
        tRenderer& renderer = Window().Renderer();
        std::vector<COLORREF> wholePixels, linePixels;
        const auto whole = Calls([&] { renderer.DrawElement(polyline); }, &wholePixels);
        // The run is read back from the stored record, so its points are already in drawing
        // coordinates, unlike those of c.run.
        const std::vector<tPolylineVertex> run = cadPolylineRun(polyline, 100);
        const auto lines = Calls(
            [&] {
                // Written as i + 1 < size because size() - 1 would wrap round to a huge number for
                // an empty run.
                for (std::size_t i = 0; i + 1 < run.size(); ++i)
                    renderer.DisplayLine(run[i].x, run[i].y, run[i + 1].x, run[i + 1].y, c.lineType, c.pen,
                                         c.width);
            },
            &linePixels);
        // Two empty lists would compare equal, so this makes sure that something was drawn at all.
        EXPECT_FALSE(whole.empty()) << c.what;
        EXPECT_EQ(lines, whole) << c.what;
        // Compared as a bool, so a failure reports the case and not the contents of two long pixel
        // lists.
        EXPECT_TRUE(linePixels == wholePixels) << c.what;
    }
}

TEST_F(PolylineDrawTest, AWidthBeyondAnyDeviceIsAPenAsWideAsTheFarthestDevicePixel) {
    // The unit view is 400 wide about 0: a line or a half circle across its
    // middle, as wide as the width says, covers it all; a width in pixels
    // (negative) alike.
    const std::vector<tPolylineVertex> line = {P(-50, 0), P(50, 0)};
    const std::vector<tPolylineVertex> arc = {P(-50, 0), P(0, 0, kVertexCwCentre), P(50, 0)};
    // An arc ending where it starts: the whole circle, drawn by the device's ellipse.
    const std::vector<tPolylineVertex> circle = {P(50, 0), P(0, 0, kVertexCwCentre), P(50, 0)};
    // The runs are held by reference, so the vectors above must outlive the table.
    const struct {
        const std::vector<tPolylineVertex>& run;
        float width;
    } cases[] = {{line, 4.3e13f}, {line, -4.3e13f}, {line, 3e38f}, {arc, 4.3e13f}, {arc, 3e38f},
                 {circle, 4.3e13f}, {circle, -4.3e13f}, {circle, 3e38f}};
    for (const auto& [run, width] : cases) {
        SCOPED_TRACE(testing::Message() << run.size() << " vertices, width " << width);
        std::uint8_t* polyline = Add(run, 0, false, 3, 1, width);
        CCadWindow& w = Window();
        // The device is set up here and not through Calls, because the checks need the wrapper's
        // pen width after the draw.
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &w.Engine().GetLayerTable());
        tDC* old = w.SetpDC(&wrapper);
        w.Renderer().DrawElement(polyline);
        w.SetpDC(old);
        // Every case is expected to end at the same width, 1073741824, which still fits an int.
        // Both 4.3e13 and 3e38 are far beyond the largest 32-bit int, 2147483647, so they cannot
        // simply be converted.
        EXPECT_EQ(wrapper.GetPenWidth(), 1 << 30);
        const COLORREF drawn = wrapper.PenColour(3);
        // The middle and two points near opposite corners stand for the whole 400 by 300 device.
        for (const auto& [x, y] : {std::pair{200, 150}, {2, 2}, {397, 297}})
            EXPECT_EQ(dc.GetPixel(x, y), drawn) << x << "," << y;
    }
}

TEST_F(PolylineDrawTest, ExplodingGivesTheLinesAndArcsAsOneUndoStep) {
    tCadEngine& engine = Window().Engine();
    // One straight side to (50, 0), then a half circle of radius 25 about (50, 25) to (50, 50).
    // The centre is a vertex of its own, so four vertices give one line and one arc.
    std::uint8_t* p = Add({P(0, 0), P(50, 0), P(50, 25, kVertexCcwCentre), P(50, 50)});
    engine.GetVirtualDrawing().addpat("_");
    std::uint8_t* object = nullptr;
    std::uint8_t* stored = nullptr;
    tPatternWalk walk;
    // The callback below captures nothing, so it reaches the two results through the walk's data
    // pointer.
    struct Found {
        std::uint8_t** object;
        std::uint8_t** element;
    } found{&object, &stored};
    walk.data = &found;
    (void)p;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto* f = static_cast<Found*>(w->data);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                // The null check keeps the first polyline found, together with the object that
                // holds it. cadExplodePolyline takes both.
                if (cadRecordType(e) == kRecPolyline && *f->element == nullptr) {
                    *f->object = w->object;
                    *f->element = e;
                }
                return true;
            });
        },
        &walk);
    ASSERT_NE(nullptr, stored);
    cadExplodePolyline(engine, object, stored);
    EXPECT_TRUE(FindElements(engine, kRecPolyline).empty());
    const auto lines = FindElements(engine, kRecLine);
    const auto arcs = FindElements(engine, kRecArc);
    ASSERT_EQ(1u, lines.size());
    ASSERT_EQ(1u, arcs.size());
    // The arc's end is stored in drawing coordinates and is converted back to compare with the
    // world point (50, 50).
    double x = arcs[0].Get<double>(ArcLayout::kEndX), y = arcs[0].Get<double>(ArcLayout::kEndY);
    engine.DrawingToWorld(x, y);
    EXPECT_NEAR(50, x, 1e-6);
    EXPECT_NEAR(50, y, 1e-6);
    // The centre was given as counter-clockwise, so the arc's clockwise field must be 0.
    EXPECT_EQ(0, arcs[0].Get<std::int16_t>(ArcLayout::kCw));
    EXPECT_FALSE(engine.GetUndo().empty());
}

}  // namespace
