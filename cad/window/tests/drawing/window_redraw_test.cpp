// A drawing built through the gs protocol, redrawn in a CAD window onto a
// recording device context and a bitmap.
#include <algorithm>
#include <string>
#include <vector>

#include <fstream>

#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "cad/store/block_records.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "drawing_builders.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Tests read output in two ways: as call strings from Redraw, or as pixels and calls from a device
// context of their own. In the view UnitView sets, a world unit is one pixel, the world origin is
// at pixel (200,150) and y runs up, so x becomes 200 + x and y becomes 150 - y.
class RedrawTest : public WindowTest {
public:
    std::vector<std::string> Redraw() {
        CRecordingDC dc(400, 300);
        dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
        // Drops the white fill from the record, so the returned calls come from DrawOn alone.
        dc.ClearCalls();
        Window().DrawOn(dc);
        m_pixels = dc.GetBitmap().GetBitmapDimension().cx;
        m_last = dc.GetCalls();
        return m_last;
    }
    // Matches the whole string and ignores position, so a test that cares about order has to walk
    // the list itself.
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Builds the text the recording context logs for a pen. The colour is its decimal COLORREF
    // with red in the low byte: a solid pen of width 0 in pure red is "SelectPen(0,0,255)".
    static std::string Pen(int style, int width, COLORREF colour) {
        return "SelectPen(" + std::to_string(style) + "," + std::to_string(width) + "," +
               std::to_string(colour) + ")";
    }
    // Header, geometry and add must come in this order. A failed ASSERT returns from this helper
    // only: the test is marked failed but its body runs on.
    void Line(double x1, double y1, double x2, double y2, long pen = 1, short lineType = 1, short layer = 0) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, layer, pen, lineType, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // The window showing one line, with a paint hook that counts its walks in hookCalls.
    CCadWindow& HookedLineWindow() {
        // The counter is static and outlives a test, so it starts from zero here.
        hookCalls = 0;
        CCadWindow& w = Window();
        UnitView();
        Line(-50, 0, 50, 0, 1);
        // The hook is a plain function pointer, so its lambda can capture nothing and has to count
        // in a static member.
        w.OtherPaintHook([](_bsRECT*) { ++hookCalls; }, nullptr);
        return w;
    }
    static inline int hookCalls = 0;
    int m_pixels = 0;
    std::vector<std::string> m_last;
};

TEST_F(RedrawTest, LinesLandOnTheirPixelsInTheirPens) {
    UnitView();
    // The start becomes (100.5,100.5) and the end (300.5,100.5). Rounding up would give 101 and
    // 301, so the expected calls tell the two apart.
    Line(-99.5, 49.5, 100.5, 49.5, 3);  // half pixels: truncation lands on the whole ones
    const auto calls = Redraw();
    EXPECT_TRUE(Has(calls, "MoveTo(100,100)"));
    EXPECT_TRUE(Has(calls, "LineTo(300,100)"));
    EXPECT_TRUE(Has(calls, Pen(PS_SOLID, 0, cadGetPenRGB(Window().Engine().GetLayerTable(), 3, -1))));
}

TEST_F(RedrawTest, ByLayerPenTakesTheLayersPen) {
    tLayerTable& layers = Window().Engine().GetLayerTable();
    const int layer = layers.Add("ROADS");
    cadPut(layers.layers[static_cast<std::size_t>(layer)].bytes, LayerDefLayout::kPen, std::int32_t{5});
    UnitView();
    // The pen argument defers to the layer, whose pen was set to 5 above. The end (50.5,-0.5)
    // becomes (250.5,150.5) and truncates to (250,150).
    Line(0.5, -0.5, 50.5, -0.5, kByLayerPen, 1, static_cast<short>(layer));
    const auto calls = Redraw();
    EXPECT_TRUE(Has(calls, Pen(PS_SOLID, 0, cadGetPenRGB(layers, 5, -1))));
    EXPECT_TRUE(Has(calls, "LineTo(250,150)"));
}

TEST_F(RedrawTest, DashedLineShowsTwelvePixelsDrawnAndFourBlank) {
    UnitView();
    Line(-99.5, -0.5, -59.5, -0.5, 1, 2);  // DASHED: period 16
    const auto calls = Redraw();
    // The first pixel is always on and the pattern starts after it: runs of
    // 12 pixels with 4 blank, each drawn as one segment (the device leaves out
    // a segment's last pixel), the last one cut at the end point.
    const char* expected[] = {"MoveTo(100,150)", "LineTo(112,150)", "MoveTo(117,150)",
                              "LineTo(128,150)", "MoveTo(133,150)", "LineTo(140,150)"};
    // From the first match on, the calls are compared one after another, so a pen change or stray
    // call between two dashes fails the test. Later dashes start at 117 and 133, one period of 16
    // apart.
    auto at = std::find(calls.begin(), calls.end(), expected[0]);
    ASSERT_NE(at, calls.end());
    for (const char* call : expected)
        EXPECT_EQ(*at++, call);
}

TEST_F(RedrawTest, DashedLineDrawnBackwardsShowsTheSamePixels) {
    UnitView();
    // The same span is drawn right to left on row 140 and left to right on row 160. Their calls
    // differ by direction, so the test compares pixels.
    Line(-60, 10, -100, 10, 1, 4);
    Line(-100, -10, -60, -10, 1, 4);
    CRecordingDC dc(400, 300);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    Window().DrawOn(dc);
    int drawn = 0;
    // The lines span x 100 to 140. Five columns more on the left and four on the right catch a
    // dash that overshoots an end.
    for (int x = 95; x < 145; ++x) {
        EXPECT_EQ(dc.GetPixel(x, 140), dc.GetPixel(x, 160)) << x;
        drawn += dc.GetPixel(x, 140) != RGB(255, 255, 255) ? 1 : 0;
    }
    // A solid line of this length would colour at least 40 pixels, so a count between the limits
    // proves both dashes and gaps.
    EXPECT_GT(drawn, 20);
    EXPECT_LT(drawn, 40);  // with gaps
}

TEST_F(RedrawTest, EachDrawModeChoosesItsPenAndRasterOperation) {
    UnitView();
    Line(0, 0, 80, 0, 3);
    std::uint8_t* object = Window().Engine().GetVirtualDrawing().CurrentObject();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    // The window is lent a wrapper that lives on this stack frame. It has to be taken back with
    // SetpDC(nullptr) before the test returns.
    Window().SetpDC(&wrapper);
    tRenderer& r = Window().Renderer();
    const COLORREF background = r.Background();
    struct Case {
        void (*set)();
        std::string pen;
        int rop;
    };
    const COLORREF pen3 = wrapper.PenColour(3);
    // The invert pen is the XOR of pen and background, so that XOR drawing over the background
    // yields the pen colour: pen 0x0000FF on 0xFFFFFF gives 0xFFFF00, and 0xFFFFFF ^ 0xFFFF00 is
    // 0x0000FF again. The mask keeps the 24 colour bits.
    const Case cases[] = {
        {cadSetNormalMode, Pen(PS_SOLID, 0, pen3), R2_COPYPEN},
        {cadSetEraseMode, Pen(PS_SOLID, 0, background), R2_COPYPEN},
        {cadSetXorMode, Pen(PS_DASH, 0, wrapper.PenColour(cadStandardColours.highlightPen)), R2_XORPEN},
        {cadSetInvertMode, Pen(PS_SOLID, 1, (pen3 ^ background) & 0xFFFFFF), R2_XORPEN},
        {[] { cadSetOverridePen(9, 1, 2); }, Pen(PS_SOLID, 3, wrapper.PenColour(9)), R2_COPYPEN},
    };
    // The modes follow one another with no reset between them, so a setter must also undo what the
    // previous mode chose.
    for (const Case& c : cases) {
        dc.ClearCalls();
        c.set();
        r.DrawObject(object);
        const auto calls = dc.GetCalls();
        EXPECT_TRUE(Has(calls, c.pen)) << c.pen;
        EXPECT_TRUE(Has(calls, "SetROP2(" + std::to_string(c.rop) + ")")) << c.pen;
    }
    // The draw mode is global: left on override, it would govern the selection check below and the
    // tests that run later.
    cadSetNormalMode();
    // A selected element draws dotted in the selection pen, then normal mode is back.
    tRecordFlags(object + kPatternHeaderLength).SetSelection(1);
    dc.ClearCalls();
    r.DrawObject(object);
    EXPECT_TRUE(Has(dc.GetCalls(), Pen(PS_DOT, 0, wrapper.PenColour(cadStandardColours.selectionPen))));
    EXPECT_EQ(gDrawMode, kModeNormal);
    Window().SetpDC(nullptr);
}

TEST_F(RedrawTest, WindowThatMayNotRedrawDrawsNoElementButAPrintDoes) {
    UnitView();
    Line(0, 0, 80, 0, 3);
    // DrawElement takes an element record, while DrawObject takes the object's start, hence the
    // step over the pattern header.
    std::uint8_t* line = Window().Engine().GetVirtualDrawing().CurrentObject() + kPatternHeaderLength;
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    Window().SetpDC(&wrapper);
    tRenderer& r = Window().Renderer();
    r.CanRedraw = false;
    for (int output : {0, 5}) {
        OutputKind = output;
        dc.ClearCalls();
        r.DrawElement(line);
        // Output kind 0 must leave out the line to x = 200 + 80, and kind 5 must draw it although
        // CanRedraw is still false.
        EXPECT_EQ(Has(dc.GetCalls(), "LineTo(280,150)"), output != 0) << output;
    }
    // Both the output kind and the redraw flag were changed for this test. The output kind is a
    // global that later tests would inherit.
    OutputKind = 0;
    r.CanRedraw = true;
    Window().SetpDC(nullptr);
}

TEST_F(RedrawTest, SmallObjectShowsOnlyItsFirstLineUntilZoomedIn) {
    UnitView();
    // Puts both lines into one object, since the size limit is judged for the object as a whole.
    Window().gsStartPat("TINY");
    Line(0, 0, 3, 0, 1);
    Line(0, 2, 3, 2, 2);  // a second element in another pen
    const COLORREF pen2 = cadGetPenRGB(Window().Engine().GetLayerTable(), 2, -1);
    EXPECT_FALSE(Has(Redraw(), Pen(PS_SOLID, 0, pen2)));  // 3 of 400 units: under 1.5 %
    // View takes its centre in drawing units, so the world origin is converted first.
    double cx = 0, cy = 0;
    Window().Engine().WorldToDrawing(cx, cy);
    // Makes the view 100 world units wide. The object's 3 units are now 3 % of it, above the
    // limit, and the second line appears.
    View(1.0 / Window().Engine().DrawingToWorldLength(1.0) * 100, cx, cy);
    EXPECT_TRUE(Has(Redraw(), Pen(PS_SOLID, 0, pen2)));
}

TEST_F(RedrawTest, ZeroLengthLineDrawsAMarkerOfAtLeastTwoPixels) {
    UnitView();
    // The point becomes (210.5,140.5), pixel (210,140). A GDI line leaves out its end pixel, so a
    // line from this pixel to itself would show nothing without the marker.
    Line(10.5, 9.5, 10.5, 9.5, 1);
    const auto calls = Redraw();
    // Marker style 0 is a dot at the point.
    EXPECT_TRUE(Has(calls, "MoveTo(210,140)"));
    EXPECT_TRUE(Has(calls, "LineTo(211,140)"));
}

TEST_F(RedrawTest, RepaintWithTheSameViewCopiesTheBackBufferWithoutHooks) {
    CCadWindow& w = HookedLineWindow();
    w.Refresh();
    EXPECT_FALSE(w.BackBufferUsed());
    EXPECT_EQ(hookCalls, 1);
    // Invalidate marks the window for painting and UpdateWindow paints before it returns, so the
    // checks below see the finished repaint. The hook count staying at 1 proves no second walk.
    w.Invalidate(FALSE);
    w.UpdateWindow();
    EXPECT_TRUE(w.BackBufferUsed());
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(RedrawTest, AViewMarkedDirtyDuringItsWalkIsWalkedAgainAtTheNextPaint) {
    CCadWindow& w = HookedLineWindow();
    // Static because the hook is a plain function pointer and cannot capture the window.
    static CCadWindow* walked;
    walked = &w;
    w.OtherPaintHook(nullptr, [](_bsRECT*) { walked->gsSetViewDirty(true); });
    w.Refresh();
    // Without this the next walk would mark the view dirty again, and the last paint could not use
    // the back buffer.
    w.OtherPaintHook(nullptr, nullptr);
    w.Invalidate(FALSE);
    w.UpdateWindow();
    EXPECT_FALSE(w.BackBufferUsed());
    w.Invalidate(FALSE);
    w.UpdateWindow();
    EXPECT_TRUE(w.BackBufferUsed());
}

TEST_F(RedrawTest, APaintWhileTheDrawingIsStoredShowsTheLastPictureAndRedrawsAfter) {
    CCadWindow& w = HookedLineWindow();
    w.Engine().SetSaving(true);
    w.Refresh();
    EXPECT_TRUE(w.BackBufferUsed());
    EXPECT_EQ(hookCalls, 0);
    // The refresh made during saving must leave the view dirty. A plain invalidate, which by
    // itself would copy the buffer, then has to walk the drawing.
    w.Engine().SetSaving(false);
    w.Invalidate(FALSE);
    w.UpdateWindow();
    EXPECT_FALSE(w.BackBufferUsed()) << "the view changed while it was stored";
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(RedrawTest, ArcsErasedAfterAnOverrideTakeItsWidthWhenItHasOne) {
    UnitView();
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetPrimHeader(4, 0, 0, 0, 3, 1, 0, 0, 0), 0);
    // The points are start (50,0), centre (0,0) and end (0,50).
    w.gsSetArc(50, 0, 0, 0, 0, 50, 0, 1, 0);  // a quarter circle about the origin
    ASSERT_EQ(w.gsAddPrim(), 0);
    std::uint8_t* object = w.Engine().GetVirtualDrawing().CurrentObject();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable());
    w.SetpDC(&wrapper);
    tRenderer& r = w.Renderer();
    // One unit of pen width is 10000 drawing units. Adding 0.5 before the cast rounds to the
    // nearest pixel.
    const int wide = static_cast<int>(w.GetVPort()->DrawingToPixels(40 * 10000.0) + 0.5);
    // A result of 0 or 1 could not be told from a thin pen, and the first case would prove
    // nothing.
    ASSERT_GT(wide, 1);
    struct Case {
        std::int16_t overrideWidth;
        int pixels;
    };
    // The arc's own width is 0: an override of width 0 leaves it so.
    for (const Case& c : {Case{40, wide}, Case{0, 0}}) {
        // The override comes first and erase mode second: erase replaces the colour with the
        // background but still uses the override's width.
        cadSetOverridePen(9, 1, c.overrideWidth);
        cadSetEraseMode();
        dc.ClearCalls();
        r.DrawObject(object);
        EXPECT_TRUE(Has(dc.GetCalls(), Pen(PS_SOLID, c.pixels, r.Background()))) << c.overrideWidth;
    }
    // The override's values outlast a change of mode, as the loop shows, so they are cleared as
    // well as the mode.
    cadSetOverridePen(0, 0, 0);
    cadSetNormalMode();
    w.SetpDC(nullptr);
}

TEST_F(RedrawTest, APolylineFilledMinusOneInABlockFillsInTheInsertsPen) {
    tCadEngine& engine = Window().Engine();
    cadPut(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, 1.0);
    UnitView();
    // A fill needs the pattern table, even a solid one.
    std::ofstream(m_folder / "HATCH.PAT") << "*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n";
    // The temporary stream above is destroyed at its semicolon, so the pattern file is flushed and
    // closed before it is read here.
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(cadHatchTable(), nullptr);
    // The block: a closed square polyline of 100 world units about its origin.
    double ox = 0, oy = 0;
    engine.WorldToDrawing(ox, oy);
    // The fifth point repeats the first and closes the ring.
    const double corners[5][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}, {-50, -50}};
    // The offset of vertex 5, one past the last, is the size of a record with five vertices. The
    // prototype supplies just the part before the first vertex.
    std::vector<std::uint8_t> polyline(static_cast<std::size_t>(cadPolylineVertex(5)));
    std::memcpy(polyline.data(), engine.GetPrototype(kRecPolyline), PolylineLayout::kVertices);
    // The record starts with its own length, which must cover the vertices too.
    cadPut(polyline.data(), 0, static_cast<std::int32_t>(polyline.size()));
    cadPut(polyline.data(), PolylineLayout::kPen, std::int32_t{3});  // its outline keeps its own pen
    cadPut(polyline.data(), PolylineLayout::kHatch, std::int32_t{-1});
    polyline[PolylineLayout::kLineType] = 1;
    cadPut(polyline.data(), PolylineLayout::kCount, std::int16_t{5});
    for (int i = 0; i < 5; ++i) {
        double x = corners[i][0], y = corners[i][1];
        engine.WorldToDrawing(x, y);
        // Vertices are stored relative to the block's origin, so the world origin's drawing
        // position is subtracted. The insert, placed at that same position, adds it back.
        tPolylineVertex::Point(x - ox, y - oy, kVertexPoint).Write(polyline.data() + cadPolylineVertex(i));
    }
    std::uint8_t header[kBlockHeaderLength];
    cadFillBlockHeader(header, 0, 0, 0, 1.0, "SQUARE", nullptr, 0, 0);
    // The same key, 1, is given to cadAddPatternToBlock and MakeInsert below, which ties the
    // pattern and the insert to this block.
    cadPut(header, RecordHeaderLayout::kKey, std::int32_t{1});
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    ASSERT_GE(blocks.AddWithHandle("SQUARE", kBlockHeaderLength, header), 0);
    std::vector<std::uint8_t> block(kPatternHeaderLength);
    std::memcpy(block.data(), engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    block.insert(block.end(), polyline.begin(), polyline.end());
    // The length takes in header and polyline, and is set after the append because the vector may
    // have moved its bytes.
    tPatternHeader(block.data()).SetObjectLength(static_cast<std::int32_t>(block.size()));
    engine.UpdateObjectExtents(block.data());
    ASSERT_TRUE(cadAddPatternToBlock(blocks, block.data(), 1));
    // Inserted at the world origin in pen 5.
    std::vector<std::uint8_t> insert = cadbuild::MakeInsert(engine, 1, "SQUARE");
    cadPut(insert.data(), InsertLayout::kX, ox);
    cadPut(insert.data(), InsertLayout::kY, oy);
    // Differs from the polyline's pen 3, so the colour of the fill shows which of the two was
    // used.
    cadPut(insert.data(), InsertLayout::kPen, std::int32_t{5});
    std::uint8_t* placed = engine.AddRecord(insert.data());
    ASSERT_NE(placed, nullptr);
    CRecordingDC dc(400, 300);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    tDC wrapper(&dc, &engine.GetLayerTable());
    Window().SetpDC(&wrapper);
    Window().Renderer().DrawElement(placed);
    Window().SetpDC(nullptr);
    // The square covers pixels 150 to 250 across and 100 to 200 down. Its centre is far from the
    // outline, so this pixel can only be fill.
    EXPECT_EQ(dc.GetPixel(200, 150) & 0xFFFFFF, cadGetPenRGB(engine.GetLayerTable(), 5, -1) & 0xFFFFFF);
    // Drawing changes no stored record: a polyline of the drawing itself keeps its -1.
    std::uint8_t* own = engine.AddRecord(polyline.data());
    ASSERT_NE(own, nullptr);
    Window().SetpDC(&wrapper);
    Window().Renderer().DrawElement(own);
    Window().SetpDC(nullptr);
    // Read back from the stored record after drawing: had the renderer written the resolved colour
    // into it, the -1 would be gone.
    EXPECT_EQ(cadGet<std::int32_t>(own, PolylineLayout::kHatch), -1);
    // The table is shared by the whole process, so it is released here and later tests do not find
    // it loaded.
    cadFreeHatchTable();
}

}  // namespace
