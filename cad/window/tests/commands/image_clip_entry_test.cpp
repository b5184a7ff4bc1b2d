// A clip polygon entered by clicks into a real window, and the clip edges
// drawn while an importer builds a polygon vertex by vertex.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cad/edit/bitmap_dlg.h"
#include "cad/edit/bitmap_edit.h"
#include "cad/engine/element_adding.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/image_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "command_click_test.h"
#include "drawn_lines.h"
#include "found_elements.h"
#include "platform/gdi/recording_dc.h"

namespace {

using L = BitmapLayout;

// Fixture with two ways to build a clip polygon on a bitmap record. EnterClip feeds clicks to
// cadEditBitmapClip, while WorldVertex packs one point for cadReplaceBitmapRecord, which takes the
// polygon vertex by vertex. Both work on the bitmap that AddBitmap put last in the current object,
// and Stored and Vertex read the result back from the drawing.
class ImageClipEntryTest : public CommandClickTest {
public:
    // A bitmap record at world (0, 0), turned by angle degrees, as the current object's last element.
    std::uint8_t* AddBitmap(double angle = 0) {
        tCadEngine& e = Window().Engine();
        // A new object per call lets a test add a second bitmap and start again from a record
        // without clip vertices.
        e.GetVirtualDrawing().addpat("IMG");
        std::uint8_t* r = cadAddElement(e, kRecNewBitmap);
        EXPECT_NE(r, nullptr);
        double x = 0, y = 0;
        // The record holds its insertion point in drawing units, so the world origin is converted
        // first.
        e.WorldToDrawing(x, y);
        cadPut(r, L::kX, x);
        cadPut(r, L::kY, y);
        cadPut(r, L::kRotation, angle);
        cadPut(r, L::kPixelSizeX, 1.0);
        cadPut(r, L::kPixelSizeY, 1.0);
        return r;
    }
    // Looked up on each call instead of kept, since the record changes length when vertices are
    // added or cleared.
    std::uint8_t* Bitmap() { return cadLastElement(Window().Engine().GetVirtualDrawing().CurrentObject()); }
    // The last bitmap record of the drawing as stored.
    FoundElement Stored() { return FindElements(Window().Engine(), kRecNewBitmap).back(); }
    // Clip vertex i in world units.
    std::pair<double, double> Vertex(int i) {
        const FoundElement e = Stored();
        // Vertices follow one another at kVertexSize intervals, x first and y eight bytes later;
        // vertex 3 starts 3 * kVertexSize past kClipVertices.
        double x = e.Get<double>(L::kClipVertices + i * L::kVertexSize);
        double y = e.Get<double>(L::kClipVertices + i * L::kVertexSize + 8);
        Window().Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    // The clip entry with these clicks; done marks the waits that are closed without a point.
    int EnterClip(std::vector<CPoint> clicks, std::vector<int> done = {}) {
        int wait = 0;
        // The feeder must stay alive until cadEditBitmapClip returns, as the clicks are taken
        // during that call. The count rises before the comparison, so waits are numbered from 1:
        // done = {3} sends #DONE at the third.
        ClickFeeder feed(Window(), std::move(clicks), [&](CCadWindow& w) {
            if (std::find(done.begin(), done.end(), ++wait) != done.end())
                w.Engine().ExecuteCommandLine("#DONE");
        });
        tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
        return cadEditBitmapClip(Window().Engine(), vd.CurrentObject(), Bitmap());
    }
    // A member, so the pointer WorldVertex returns outlives the call. The next call overwrites the
    // same bytes, so a vertex has to be used before another is made.
    std::uint8_t m_vertex[30] = {};
    std::uint8_t* WorldVertex(double x, double y) {
        Window().Engine().WorldToDrawing(x, y);
        cadPut(m_vertex, 0, x);
        cadPut(m_vertex, 8, y);
        return m_vertex;
    }
};

TEST_F(ImageClipEntryTest, AnOpenTriangleIsClosedWithACopyOfItsFirstPoint) {
    AddBitmap();
    EXPECT_EQ(EnterClip({At(0, 0), At(50, 0), At(50, 40)}), 4);
    // The record is 352 bytes without a polygon and grows by 30 a vertex: three clicks plus the
    // closing copy give 352 + 120 = 472.
    EXPECT_EQ(cadRecordLength(Stored().data()), 352 + 4 * 30);
    EXPECT_EQ(Stored().Get<std::int16_t>(L::kClipCount), 4);
    EXPECT_NEAR(Vertex(3).first, 0, 1e-6);
    EXPECT_NEAR(Vertex(3).second, 0, 1e-6);
    EXPECT_TRUE(frame.Shown("Enter first point of clip region"));
    EXPECT_TRUE(frame.Shown("Enter next point of clip region (spacebar to close)"));
}

TEST_F(ImageClipEntryTest, ALastPointOnTheFirstIsNotRepeatedButOneOnlyAlongItsXIs) {
    AddBitmap();
    EXPECT_EQ(EnterClip({At(0, 0), At(50, 0), At(50, 40), At(0, 0)}), 4);
    AddBitmap();
    // (0, 40) shares x = 0 with the first point but not its y, so the polygon still counts as open
    // and a fifth vertex closes it.
    EXPECT_EQ(EnterClip({At(0, 0), At(50, 0), At(50, 40), At(0, 40)}), 5);
}

TEST_F(ImageClipEntryTest, TwoPointsAskWhetherToClearOrToGoOn) {
    AddBitmap();
    // Queued beforehand, because the question comes up inside EnterClip. Yes gives a count of 0
    // and a record back at its bare length.
    uiQueueAnswer(IDYES);
    EXPECT_EQ(EnterClip({At(0, 0), At(50, 0)}), 0);
    EXPECT_EQ(cadRecordLength(Stored().data()), 352);
    // No: the entry goes on with another point.
    AddBitmap();
    uiQueueAnswer(IDNO);
    // The third wait gets no click and is closed by #DONE with two points entered, which raises
    // the question. After No, the fourth wait supplies (50, 40), and three points plus the closing
    // copy make 4.
    EXPECT_EQ(EnterClip({At(0, 0), At(50, 0), kNoClick, At(50, 40)}, {3}), 4);
    EXPECT_EQ(Stored().Get<std::int16_t>(L::kClipCount), 4);
}

TEST_F(ImageClipEntryTest, PointsOfATurnedImageAreStoredInItsOwnFrame) {
    AddBitmap(90);
    ASSERT_EQ(EnterClip({At(0, 0), At(0, 50), At(-40, 50)}), 4);
    // (0, 50) turned back by 90 degrees about the insertion point is (50, 0).
    EXPECT_NEAR(Vertex(1).first, 50, 1e-6);
    EXPECT_NEAR(Vertex(1).second, 0, 1e-6);
    // The same turn takes (x, y) to (y, -x), so (-40, 50) is stored as (50, 40).
    EXPECT_NEAR(Vertex(2).first, 50, 1e-6);
    EXPECT_NEAR(Vertex(2).second, 40, 1e-6);
}

TEST_F(ImageClipEntryTest, EachVertexAfterTheFirstDrawsItsEdgeWhereItWasGiven) {
    AddBitmap(90);
    const std::vector<std::string> lines = LinesDrawn(Window(), [&] {
        // The quarter turn makes given and stored points differ: an edge drawn from the stored
        // vertices would end at (50, 0) instead of (0, 50). A failed ASSERT leaves just the
        // lambda, so the line count is checked again outside.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 50.0}, {-40.0, 50.0}})
            ASSERT_EQ(cadReplaceBitmapRecord(Window().Engine(), WorldVertex(x, y)), 0);
    });
    // The first vertex draws nothing; the edges end on the points as given, not as stored.
    ASSERT_EQ(lines.size(), 2u);
    const CPoint second = At(0, 50), third = At(-40, 50);
    EXPECT_EQ(lines[0], "LineTo(" + std::to_string(second.x) + "," + std::to_string(second.y) + ")");
    EXPECT_EQ(lines[1], "LineTo(" + std::to_string(third.x) + "," + std::to_string(third.y) + ")");
}

TEST_F(ImageClipEntryTest, TheEdgeStandsOutFromTheViewsBackground) {
    for (const COLORREF background : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
        tCadEngine& e = Window().Engine();
        // The view's background setting and the fill of the recording context have to agree, or
        // the drawn colour would be judged against the wrong background.
        cadPut<std::int32_t>(e.GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground,
                             static_cast<std::int32_t>(background));
        AddBitmap();
        CRecordingDC dc(400, 300);
        dc.FillSolidRect(0, 0, 400, 300, background);
        tDC wrapper(&dc, &e.GetLayerTable());
        // The previous context is kept and put back before wrapper and dc go out of scope, so the
        // window is not left pointing at destroyed objects.
        tDC* old = Window().SetpDC(&wrapper);
        cadReplaceBitmapRecord(e, WorldVertex(-50, 0));
        // The edge runs from (-50, 0) to (50, 0) and so crosses the world origin, the pixel read
        // below.
        cadReplaceBitmapRecord(e, WorldVertex(50, 0));
        Window().SetpDC(old);
        const COLORREF drawn = dc.GetPixel(At(0, 0).x, At(0, 0).y) & 0xFFFFFF;
        const auto distance = [](COLORREF a, COLORREF b) {
            return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                   std::abs(GetBValue(a) - GetBValue(b));
        };
        // The distance sums the three channel differences, from 0 to 765. On black the edge must
        // lie within 60 of white; a black edge there would score 765.
        EXPECT_LT(distance(drawn, background ^ 0xFFFFFF), 60) << std::hex << background << " " << drawn;
    }
}

TEST_F(ImageClipEntryTest, TheDialogsOkMarksTheDrawingChangedAndItsClipButtonClearsAPolygon) {
    tCadEngine& e = Window().Engine();
    std::uint8_t* r = AddBitmap();
    // The clip button needs the record's image object.
    ASSERT_EQ(cadCreateImage(r, nullptr, &Window().Renderer()), 0);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {50.0, 0.0}, {50.0, 40.0}})
        ASSERT_EQ(cadReplaceBitmapRecord(e, WorldVertex(x, y)), 0);
    // Cleared after the setup, so that the checks below see changes made by the dialog alone.
    // Cancel goes first, since OK sets the flag.
    e.SetDataDirty(false);
    uiQueueAnswer(IDCANCEL);
    cadEditBitmap(e, e.GetVirtualDrawing().CurrentObject(), Bitmap());
    EXPECT_FALSE(e.IsDataDirty());
    uiQueueAnswer(IDOK);
    cadEditBitmap(e, e.GetVirtualDrawing().CurrentObject(), Bitmap());
    EXPECT_TRUE(e.IsDataDirty());

    e.SetDataDirty(false);
    // The queued answer is the button's id, while the dialog itself ends with kClipRegion. The
    // length of 352 and the count of 0 then show that the vertices added above are gone.
    uiQueueAnswer(CBitmapDlg::kClip);
    cadEditBitmap(e, e.GetVirtualDrawing().CurrentObject(), Bitmap());
    EXPECT_EQ(uiModalRecords().back().result, CBitmapDlg::kClipRegion);
    EXPECT_EQ(cadRecordLength(Bitmap()), 352);
    EXPECT_EQ(cadGet<std::int16_t>(Bitmap(), L::kClipCount), 0);
    EXPECT_TRUE(e.IsDataDirty());
    // Releases the image that cadCreateImage attached to the record earlier in this test.
    cadFreeRecordImage(Bitmap());
}

}  // namespace

namespace {

// A new angle typed into the dialog turns the image, and the object's extents follow it;
// an angle left as it was leaves the extents alone.
TEST_F(ImageClipEntryTest, ANewAngleInTheDialogMovesTheObjectsExtentsWithTheImage) {
    tCadEngine& e = Window().Engine();
    std::uint8_t* r = AddBitmap();
    // Forty by ten pixels at pixel size 1 gives unequal sides; a square image would have the same
    // extents after a quarter turn and prove nothing.
    cadPut<std::uint16_t>(r, L::kPixelsX, 40);
    cadPut<std::uint16_t>(r, L::kPixelsY, 10);
    std::uint8_t* object = e.GetVirtualDrawing().CurrentObject();
    // The pixel counts were written straight into the record, so the object's extents have to be
    // worked out again before they serve as the baseline.
    e.UpdateObjectExtents(object);
    const auto extents = [&] {
        return std::vector<double>{
            cadGet<double>(object, PatternLayout::kMinX), cadGet<double>(object, PatternLayout::kMinY),
            cadGet<double>(object, PatternLayout::kMaxX), cadGet<double>(object, PatternLayout::kMaxY)};
    };
    const std::vector<double> flat = extents();
    ASSERT_GT(flat[2] - flat[0], flat[3] - flat[1]);

    uiQueueAnswer(IDOK, "type 105 0");
    cadEditBitmap(e, object, Bitmap());
    // Compared exactly, without a tolerance, because typing the angle the image already has must
    // leave the stored extents as they were.
    EXPECT_EQ(extents(), flat);

    uiQueueAnswer(IDOK, "type 105 90");
    cadEditBitmap(e, object, Bitmap());
    EXPECT_DOUBLE_EQ(cadGet<double>(Bitmap(), L::kRotation), 90);
    const std::vector<double> turned = extents();
    // Forty pixels wide lying down stand up after a quarter turn.
    EXPECT_NEAR(turned[2] - turned[0], flat[3] - flat[1], 1e-6);
    EXPECT_NEAR(turned[3] - turned[1], flat[2] - flat[0], 1e-6);
}

}  // namespace
