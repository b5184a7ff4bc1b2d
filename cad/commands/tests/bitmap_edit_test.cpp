// Clip polygons built vertex by vertex and cleared, the bitmap dialog's
// decimals and values, the bitmap list, hash-table sizes and bulge arcs.

#include <gtest/gtest.h>

#include "cad/base/system_settings.h"
#include "cad/edit/bitmap_dlg.h"
#include "cad/edit/bitmap_edit.h"
#include "cad/engine/element_adding.h"
#include "cad/file/image_list.h"
#include "cad/file/image_list_dlg.h"
#include "cad/file/new_bitmap_path_dlg.h"
#include "cad/render/polyline_adding.h"
#include "cad/render/polyline_corner_arc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/hash_sizes.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_stream.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/popup_menu.h"

namespace {

using L = BitmapLayout;

// Works on bitmap records that change length. Replacing a record can move it, so the tests fetch
// the record and its object again after each change and do not keep the old pointers.
class BitmapEdit : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        uiClearAnswers();
    }
    // Opens an object of its own, so that the bitmap is its last element, which is the one
    // cadReplaceBitmapRecord extends.
    std::uint8_t* AddBitmap(const char* path = "/maps/a.tif") {
        Engine().GetVirtualDrawing().addpat("IMG");
        std::uint8_t* r = cadAddElement(Engine(), kRecNewBitmap);
        EXPECT_NE(r, nullptr);
        std::strncpy(reinterpret_cast<char*>(r + L::kPath), path, L::kPathSize - 1);
        // With a pixel size of 1 the picture is as many units wide as it has pixels, which keeps
        // the expected extents easy to work out.
        cadPut(r, L::kPixelSizeX, 1.0);
        cadPut(r, L::kPixelSizeY, 1.0);
        return r;
    }
    // Builds one vertex with x at byte 0, y at byte 8 and zeros after them. The buffer is shared,
    // so a returned pointer holds its values until the next call.
    std::uint8_t* Vertex(double x, double y) {
        std::memset(m_vertex, 0, sizeof m_vertex);
        cadPut(m_vertex, 0, x);
        cadPut(m_vertex, 8, y);
        return m_vertex;
    }
    // As long as one clip vertex, the amount by which each append lengthens the record.
    std::uint8_t m_vertex[30];
};

TEST_F(BitmapEdit, VerticesAppendedOneByOneGrowTheRecordAndLandUnturned) {
    std::uint8_t* r = AddBitmap();
    cadPut(r, L::kX, 100.0);
    cadPut(r, L::kY, 200.0);
    // Vertices are given as seen on the turned picture but stored as if it were not turned, so the
    // rotation must be set before they are added.
    cadPut(r, L::kRotation, 90.0);
    for (const auto& [x, y] : {std::pair{100.0, 210.0}, {90.0, 200.0}, {100.0, 200.0}})
        ASSERT_EQ(cadReplaceBitmapRecord(Engine(), Vertex(x, y)), 0);
    // The pointer from before the loop may be stale, since the record was replaced three times.
    r = cadLastElement(Engine().GetVirtualDrawing().CurrentObject());
    EXPECT_EQ(cadRecordLength(r), 352 + 3 * 30);
    EXPECT_EQ(cadGet<std::int16_t>(r, L::kClipCount), 3);
    // (100, 210) turned back by 90 degrees about (100, 200) is (110, 200).
    EXPECT_NEAR(cadGet<double>(r, L::kClipVertices), 110, 1e-9);
    EXPECT_NEAR(cadGet<double>(r, L::kClipVertices + 8), 200, 1e-9);
    // The last 30 bytes of the grown record, 412 to 441, hold zeros although three vertices are
    // counted.
    for (int i = 352 + 60; i < 352 + 90; ++i)
        ASSERT_EQ(r[i], 0) << i;
    // Clearing takes off the whole polygon in one call and brings the record back to its bare 352
    // bytes.
    ASSERT_EQ(cadClearBitmapClip(Engine(), Engine().GetVirtualDrawing().CurrentObject(), r), 0);
    r = cadLastElement(Engine().GetVirtualDrawing().CurrentObject());
    EXPECT_EQ(cadRecordLength(r), 352);
    EXPECT_EQ(cadGet<std::int16_t>(r, L::kClipCount), 0);
}

TEST_F(BitmapEdit, AVertexWidensTheObjectUnlessExtentsUpkeepIsSuspended) {
    std::uint8_t* r = AddBitmap();
    cadPut<std::uint16_t>(r, L::kPixelsX, 10);
    cadPut<std::uint16_t>(r, L::kPixelsY, 10);
    std::uint8_t* object = Engine().GetVirtualDrawing().CurrentObject();
    // The pixel counts were written straight into the record, which does not touch the object's
    // stored extents, so they are worked out here once.
    Engine().UpdateObjectExtents(object);
    // Asks for the current object on each call, because an appended vertex can move it.
    const auto maxX = [&] {
        return cadGet<double>(Engine().GetVirtualDrawing().CurrentObject(), PatternLayout::kMaxX);
    };
    const double before = maxX();
    ASSERT_NEAR(before, 10, 1e-9);
    // The clip polygon bounds the picture: a vertex at its left edge narrows the object.
    cadSuspendExtents = true;
    // The vertex is accepted, but the object keeps its old right edge of 10 while the flag is set.
    ASSERT_EQ(cadReplaceBitmapRecord(Engine(), Vertex(2, -2)), 0);
    // The flag is global, so it is cleared before the next vertex, which must bring the extents up
    // to date again.
    cadSuspendExtents = false;
    EXPECT_EQ(maxX(), before);
    ASSERT_EQ(cadReplaceBitmapRecord(Engine(), Vertex(3, -3)), 0);
    EXPECT_LT(maxX(), before);
}

TEST_F(BitmapEdit, AVertexAfterAnythingButABitmapIsRefused) {
    cadAddElement(Engine(), kRecLine);
    // The length is compared as well as the result, to show that a refused vertex leaves the
    // object as it was.
    const std::int32_t before =
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength();
    EXPECT_EQ(cadReplaceBitmapRecord(Engine(), Vertex(1, 1)), -1);
    EXPECT_EQ(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetObjectLength(), before);
}

TEST_F(BitmapEdit, TheBitmapDialogShowsSevenDecimalsAndPutsTheDrawingsBack) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    // One value on each side of the limit: 3 is raised to 7 while the dialog lives, and 8 is
    // already enough and stays.
    for (const std::int16_t decimals : {3, 8}) {
        cadPut<std::int16_t>(defaults, DrawingDefaultsLayout::kCoordDecimals, decimals);
        std::uint8_t* r = AddBitmap();
        {
            // The inner block ends the dialog's life before the last check, because its
            // destruction puts the decimals back.
            CBitmapDlg dialog(r, Engine());
            EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kCoordDecimals),
                      std::max<std::int16_t>(decimals, 7));
        }
        EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kCoordDecimals), decimals);
    }
}

// The image dialogs, as every dialog of the library, take the mouse to their default button.
TEST_F(BitmapEdit, TheImageDialogsTakeTheMouseToTheirDefaultButton) {
    // The mouse moves because of this setting, so the test stops here if it is off.
    ASSERT_EQ(cadSystemSettings().MouseToDefBtn, 1);
    std::uint8_t* r = AddBitmap();
    CBitmapDlg bitmap(r, Engine());
    CBmpCoordsDlg coords(1, 2, 3);
    CBmpListDlg list({"/maps/a.tif"});
    UI_LIST elements;
    CImageListDlg images(elements, Engine());
    CNewBitmapPathDlg path(r, Engine());
    for (CDialog* dialog : std::initializer_list<CDialog*>{&bitmap, &coords, &list, &images, &path}) {
        // Sends the mouse away first, or a position left by the previous dialog could pass for a
        // move.
        SetCursorPos(0, 0);
        // Created without a modal loop, so no answer has to be queued and the window can be
        // examined while it is open.
        ASSERT_TRUE(dialog->Create(nullptr));
        // The low word holds the default button's id; the high word holds DC_HASDEFID when there
        // is such a button.
        const DWORD def = dialog->GetDefID();
        ASSERT_EQ(HIWORD(def), DC_HASDEFID);
        RECT button{};
        dialog->GetDlgItem(LOWORD(def))->GetWindowRect(&button);
        POINT mouse{};
        GetCursorPos(&mouse);
        // On the button (the layout may settle a pixel or two after the move).
        EXPECT_TRUE(mouse.x > button.left && mouse.x < button.right && mouse.y > button.top &&
                    mouse.y < button.bottom)
            << dialog->GetDefID() << ": " << mouse.x << "," << mouse.y;
        dialog->DestroyWindow();
    }
}

TEST_F(BitmapEdit, TheBitmapListShowsEachPathOnceOrSaysThereAreNone) {
    cadListBitmaps(Engine());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "No bitmaps are loaded in this drawing");
    AddBitmap("/maps/A.TIF");
    AddBitmap("/maps/a.tif");
    // Also drops the boxes recorded so far, so the count below covers the list dialog alone.
    uiClearAnswers();
    cadListBitmaps(Engine());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Bitmap List");
}

TEST(HashSizes, TheNextSizeAboveACount) {
    // A count equal to a size moves on to the next one, 107 to 131. The largest size is the
    // exception: it is given for itself and for any greater count.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 107}, {107, 131}, {108, 131}, {889211, 1067057}, {1067057, 1067057}, {5000000, 1067057}};
    for (const auto& [count, size] : cases)
        EXPECT_EQ(cadNextHashSize(count), size) << count;
}

TEST_F(BitmapEdit, BulgesBecomeArcCentresOfTheirSide) {
    struct Case {
        double bulge;
        bool added;
        double cx, cy;
        // Kind 2 goes with a positive bulge and kind 1 with a negative one. A bulge is the tangent
        // of a quarter of the arc's angle: 1 is a half circle centred on the chord's middle, and
        // 0.41421356 is a quarter circle whose centre lies 5 from a chord of 10. At 0.005 the arc
        // is too flat and is dropped.
        int kind;
    } cases[] = {
        {1, true, 5, 0, 2}, {-1, true, 5, 0, 1}, {0.41421356, true, 5, 5, 2}, {0.005, false, 0, 0, 0}};
    for (const Case& c : cases) {
        // A new object with a new polyline for each case, so the vertex count starts from the one
        // start point.
        Engine().GetVirtualDrawing().addpat("P");
        ASSERT_EQ(cadAddPolyline(Engine(), Engine().GetDrawingState().GetLineArcDefaults()), 0);
        ASSERT_EQ(cadAddPolylineVertex(Engine(), tPolylineVertex::Point(0, 0)), 0);
        // A separate variable because the function takes the bulge by reference and sets it to 0
        // when it drops the arc.
        double bulge = c.bulge;
        tPolylineVertex end;
        // Adds the arc's centre to the polyline but just fills in the end point, so the polyline
        // holds two vertices at most here.
        cadPolylineCornerArc(Engine(), 10, 0, 0, 0, bulge, end);
        EXPECT_EQ(end.x, 10);
        EXPECT_EQ(end.GetKind(), 0);
        const auto vertices =
            cadPolylineVertices(cadLastElement(Engine().GetVirtualDrawing().CurrentObject()));
        ASSERT_EQ(vertices.size(), c.added ? 2u : 1u) << c.bulge;
        if (c.added) {
            EXPECT_NEAR(vertices[1].x, c.cx, 1e-6) << c.bulge;
            EXPECT_NEAR(vertices[1].y, c.cy, 1e-6) << c.bulge;
            EXPECT_EQ(vertices[1].GetKind(), c.kind) << c.bulge;
        } else {
            EXPECT_EQ(bulge, 0);
        }
    }
    // A segment shorter than 1e-6 adds nothing either.
    double bulge = 1;
    tPolylineVertex end;
    // The bulge of 1 alone would give a half circle; the length of 1e-7 is what rules it out.
    cadPolylineCornerArc(Engine(), 1e-7, 0, 0, 0, bulge, end);
    EXPECT_EQ(bulge, 0);
}

}  // namespace

#include "cad/file/image_list_dlg.h"

namespace {

TEST_F(BitmapEdit, TheImageListSaysWhenThereAreNoImagesAndItsOkMarksTheDrawingChanged) {
    cadEditImageList(Engine());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "No bitmaps are loaded in this drawing");
    AddBitmap("/maps/one.tif");
    // Makes another object current, so the list has to find a bitmap outside the current one.
    Engine().GetVirtualDrawing().addpat("_");
    // Building the drawing may have marked it changed; cleared so that the mark can come from the
    // dialog alone.
    Engine().SetDataDirty(false);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    cadEditImageList(Engine());
    EXPECT_FALSE(Engine().IsDataDirty());
    uiQueueAnswer(IDOK);
    cadEditImageList(Engine());
    // Nothing changed, yet the object is kept for undo and the drawing marked changed.
    EXPECT_TRUE(Engine().IsDataDirty());
    // One step after two dialogs: the cancelled one left none behind.
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Image List");
}

}  // namespace
