// Raster images in a CAD window: GDAL-written images attached to bitmap
// records, drawn through the bitmap target at their place (pixels checked),
// clipped, turned, selected, tiled, and stored and loaded with the drawing;
// an image whose decoder gives up is reported.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/system_settings.h"
#include "cad/edit/selection.h"
#include "cad/file/image_import.h"
#include "cad/file/new_bitmap_path_dlg.h"
#include "cad/render/cad_image.h"
#include "cad/render/draw_modes.h"
#include "cad/render/image_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "gdal_test_image.h"
#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

COLORREF PixelColour(int x, int y) {
    return RGB(40 + x * 5, 30 + y * 6, 200);
}

void WriteImage(const std::string& path, const char* driver, int width, int height) {
    WriteRgbImage(path, driver, width, height, PixelColour);
}

// True when the colour (within tolerance per channel) is at (x, y) or a
// pixel next to it: device positions are whole pixels of truncated drawing
// coordinates, so a picture may sit a pixel either way.
bool Shows(CDC& dc, int x, int y, COLORREF want, int tolerance = 0) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const COLORREF c = dc.GetPixel(x + dx, y + dy);
            if (std::abs(GetRValue(c) - GetRValue(want)) <= tolerance &&
                std::abs(GetGValue(c) - GetGValue(want)) <= tolerance &&
                std::abs(GetBValue(c) - GetBValue(want)) <= tolerance)
                return true;
        }
    return false;
}

class RasterImage : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        m_threshold = cadSystemSettings().BitmapTilingThreshold;
        m_tiles = cadSystemSettings().TilePath;
        cadSystemSettings().TilePath = ".";
        UnitView();
    }
    void TearDown() override {
        cadSystemSettings().BitmapTilingThreshold = m_threshold;
        cadSystemSettings().TilePath = m_tiles;
        WindowTest::TearDown();
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    // The device pixel of world (x, y) in the window's view.
    POINT Device(double x, double y) {
        Window().Engine().WorldToDrawing(x, y);
        int X = 0, Y = 0;
        Window().GetVPort()->WorldToScreen(x, y, X, Y);
        return {X, Y};
    }
    // Whether the middle of image pixel (x, y), as placed by AddImage, shows its
    // colour. Sizes on the device are truncated, so at one pixel a pixel a
    // row or column of the picture may be left out.
    bool ShowsPixel(CDC& dc, int x, int y, int tolerance = 0) {
        const POINT d = Device(-100 + x + 0.5, 50 - y - 0.5);
        return Shows(dc, d.x, d.y, PixelColour(x, y), tolerance);
    }
    // A 40 x 30 image with its upper-left corner at world (-100, 50), one world unit a pixel.
    std::uint8_t* AddImage(const std::string& path) {
        CCadWindow& w = Window();
        EXPECT_EQ(w.gsStartPat("PHOTO"), 0);
        w.gsSetPrimHeader(kRecNewBitmap, 0, 0, 0, 7, 1, 0, 0, 0);
        w.gsSetBitmap(-100, 50, 40, 30, 40, 30, path.c_str());
        EXPECT_EQ(w.gsAddPrim(), 0);
        EXPECT_EQ(w.gsReLoadBitmaps(), 0);
        return Record();
    }
    // Clips the image to a triangle over its left half (world (-100, 50),
    // (-80, 50), (-100, 20)); the clip's result.
    int ClipToLeftTriangle() {
        CCadWindow& w = Window();
        std::vector<tPointXY> triangle;
        for (auto [x, y] : {std::pair{-100.0, 50.0}, {-80.0, 50.0}, {-100.0, 20.0}}) {
            w.Engine().WorldToDrawing(x, y);
            triangle.push_back({x, y});
        }
        std::uint8_t* object = nullptr;
        cadForEachBitmap(w.Engine(), [&](std::uint8_t* o, std::uint8_t*) { object = o; });
        return w.Engine().GetVirtualDrawing().SetBitmapTiles(triangle, object, Record());
    }
    std::uint8_t* Record() {
        std::uint8_t* found = nullptr;
        cadForEachBitmap(Window().Engine(), [&](std::uint8_t*, std::uint8_t* r) { found = r; });
        return found;
    }
    // The view drawn into a 400 x 300 memory bitmap; the colour at (x, y).
    struct Picture {
        Picture() {
            dc.CreateCompatibleDC(nullptr);
            bitmap.CreateCompatibleBitmap(&dc, 400, 300);
            dc.SelectObject(&bitmap);
        }
        CDC dc;
        CBitmap bitmap;
    };
    std::unique_ptr<Picture> Draw() {
        auto picture = std::make_unique<Picture>();
        Window().DrawOn(picture->dc);
        return picture;
    }
    int m_threshold = 0;
    std::string m_tiles;
};

TEST_F(RasterImage, AGeoTiffIsDrawnWhereItsRecordPlacesIt) {
    const std::string path = PathOf("site.tif");
    WriteImage(path, "GTiff", 40, 30);
    std::uint8_t* r = AddImage(path);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(cadImageOf(r), nullptr);
    EXPECT_EQ(cadImageOf(r)->IsTiled(), 0);
    auto p = Draw();
    // World (-100, 50) is device (100, 100).
    EXPECT_EQ(Device(-100, 50).x, 100);
    EXPECT_EQ(Device(-100, 50).y, 100);
    for (const auto& [x, y] : {std::pair{1, 1}, {38, 28}, {17, 11}})
        EXPECT_TRUE(ShowsPixel(p->dc, x, y)) << x << "," << y;
    EXPECT_FALSE(Shows(p->dc, 143, 133, PixelColour(39, 29)));
    EXPECT_FALSE(Shows(p->dc, 97, 97, PixelColour(0, 0)));
    // Between paints the picture holds no pixels.
    EXPECT_EQ(cadImageOf(r)->GetState(), kImageNotLoaded);
}

TEST_F(RasterImage, PngAndJpegImagesDrawTheirPixels) {
    for (const auto& [name, driver, tolerance] :
         {std::tuple{"a.png", "PNG", 0}, std::tuple{"b.jpg", "JPEG", 24}}) {
        m_window.reset();
        UnitView();
        const std::string path = PathOf(name);
        WriteImage(path, driver, 40, 30);
        AddImage(path);
        auto p = Draw();
        EXPECT_TRUE(ShowsPixel(p->dc, 20, 10, tolerance)) << name;
    }
}

TEST_F(RasterImage, AClipPolygonLeavesTheRestOfThePictureUndrawn) {
    const std::string path = PathOf("clip.png");
    WriteImage(path, "PNG", 40, 30);
    AddImage(path);
    auto before = Draw();
    const COLORREF background = before->dc.GetPixel(5, 5);
    ASSERT_EQ(ClipToLeftTriangle(), 0);
    ASSERT_EQ(cadGet<std::int16_t>(Record(), BitmapLayout::kClipCount), 3);
    auto p = Draw();
    EXPECT_TRUE(ShowsPixel(p->dc, 2, 2));
    EXPECT_EQ(p->dc.GetPixel(135, 125), background);
    EXPECT_EQ(p->dc.GetPixel(115, 125), background);
}

TEST_F(RasterImage, ARotatedImageTurnsAboutItsUpperLeftCorner) {
    const std::string path = PathOf("turn.png");
    WriteImage(path, "PNG", 40, 30);
    AddImage(path);
    ASSERT_EQ(Window().gsRotateAllBitmaps(90), 0);
    ASSERT_EQ(Window().gsRotateAllBitmaps(90), 0);
    EXPECT_DOUBLE_EQ(cadGet<double>(Record(), BitmapLayout::kRotation), 180);
    ASSERT_EQ(Window().gsRotateAllBitmaps(-90), 0);
    auto p = Draw();
    // A quarter turn counter-clockwise: pixel (x, y) lands at device (100 + y, 100 - x).
    for (const auto& [x, y] : {std::pair{5, 3}, {30, 20}})
        EXPECT_TRUE(Shows(p->dc, 100 + y, 99 - x, PixelColour(x, y))) << x << "," << y;
    EXPECT_FALSE(Shows(p->dc, 120, 115, PixelColour(20, 15)));
}

TEST_F(RasterImage, ASelectedImageIsDrawnInvertedAndAPlaceholderAsItsOutline) {
    const std::string path = PathOf("sel.png");
    WriteImage(path, "PNG", 40, 30);
    std::uint8_t* r = AddImage(path);
    tRecordFlags(r).SetSelection(1);
    auto p = Draw();
    const COLORREF c = PixelColour(10, 10);
    EXPECT_TRUE(Shows(p->dc, 110, 110, RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c))));
    tRecordFlags(r).SetSelection(0);
    tBitmapFlags(r).SetBit3(0);
    auto q = Draw();
    EXPECT_FALSE(Shows(q->dc, 110, 110, c));
}

TEST_F(RasterImage, ASelectedImageIsItsFrameWhileTheSelectionIsMovedTurnedOrScaled) {
    const std::string path = PathOf("drag.png");
    WriteImage(path, "PNG", 40, 30);
    std::uint8_t* r = AddImage(path);
    const COLORREF background = Draw()->dc.GetPixel(5, 5);
    tRecordFlags(r).SetSelection(1);
    for (const int mode : {kDragMoveSelection, kDragRotate, kDragScale, kDragHandle}) {
        cadDragState().SetMode(mode, &Window());
        auto p = Draw();
        // The rectangle from device (100, 100) to (140, 130), no pixels inside.
        EXPECT_NE(p->dc.GetPixel(120, 100), background) << mode;
        EXPECT_NE(p->dc.GetPixel(100, 115), background) << mode;
        EXPECT_EQ(p->dc.GetPixel(110, 110), background) << mode;
    }
    // Another drag shows the picture itself.
    cadDragState().SetMode(kDragBox, &Window());
    const COLORREF c = PixelColour(10, 10);
    EXPECT_TRUE(Shows(Draw()->dc, 110, 110, RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c))));
    cadDragState().SetMode(kDragNone, &Window());
}

TEST_F(RasterImage, APickedImageHasItsAreaInvertedOnTheScreenUntilTheSelectionIsCleared) {
    const std::string path = PathOf("pick.png");
    WriteImage(path, "PNG", 40, 30);
    std::uint8_t* r = AddImage(path);
    ASSERT_NE(r, nullptr);
    // Shown as its outline, so that only an inversion can change its inside.
    tBitmapFlags(r).SetBit3(0);
    CCadWindow& w = Window();
    w.gsStartPat("LAST");
    // No handles: their drawing would end the drawing on the screen.
    w.Engine().handles.SetEnabled(0);
    w.UpdateWindow();
    w.ShowCursorCross(false);
    const POINT inside = Device(-80, 35);
    auto screen = [&] { return CClientDC(&w).GetPixel(inside.x, inside.y); };
    const COLORREF background = screen();
    double x = -97, y = 45;  // 3 pixels in from the left edge
    w.Engine().WorldToDrawing(x, y);
    w.DrawOnScreen(true);  // as the mouse's selection draws
    ASSERT_EQ(cadSelectAtPoint(w.Engine(), x, y, 1, 0), 1);
    ASSERT_EQ(tRecordFlags(Record()).GetSelection(), 1);
    EXPECT_EQ(screen(), background ^ 0xFFFFFF);
    EXPECT_EQ(cadDeselectAll(w.Engine()), 1);
    EXPECT_EQ(screen(), background);
    w.DrawOnScreen(false);
}

TEST_F(RasterImage, AnErasedImageInvalidatesTheWholeWindowOrOnlyItsClipOutline) {
    const std::string path = PathOf("erase.png");
    WriteImage(path, "PNG", 40, 30);
    AddImage(path);
    CCadWindow& w = Window();
    w.ShowWindow(SW_SHOW);
    RECT client;
    w.GetClientRect(&client);
    const auto erased = [&] {
        w.UpdateWindow();
        w.DrawOnScreen(true);
        cadSetEraseMode();
        EXPECT_EQ(w.Renderer().DrawBitmap(Record()), 0);
        cadSetNormalMode();
        w.DrawOnScreen(false);
        RECT update{};
        w.GetUpdateRect(&update);
        return update;
    };
    const RECT whole = erased();
    EXPECT_EQ(whole.left, client.left);
    EXPECT_EQ(whole.top, client.top);
    EXPECT_EQ(whole.right, client.right);
    EXPECT_EQ(whole.bottom, client.bottom);

    ASSERT_EQ(ClipToLeftTriangle(), 0);
    const RECT outline = erased();
    const POINT a = Device(-100, 50), c = Device(-80, 20);
    EXPECT_NEAR(outline.left, a.x, 1);
    EXPECT_NEAR(outline.top, a.y, 1);
    EXPECT_NEAR(outline.right, c.x, 1);
    EXPECT_NEAR(outline.bottom, c.y, 1);
}

TEST_F(RasterImage, LoadBitmapGivesTheFocusBackToTheWindowAfterTheBitmapDialog) {
    const std::string path = PathOf("plain.png");
    WriteImage(path, "PNG", 40, 30);
    Window().ShowWindow(SW_SHOW);
    // A control of the window holds the focus, which the toolkit would give back to it.
    CEdit elsewhere;
    ASSERT_TRUE(elsewhere.Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 30}, &Window(), 1));
    // The focus settles once the toolkit has activated the window.
    const auto focusReaches = [](const CWnd& wnd) {
        for (int i = 0; i < 100; ++i) {
            CWnd* focus = CWnd::GetFocus();
            if (focus != nullptr && focus->m_hWnd == wnd.m_hWnd)
                return true;
            PeekAndPump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    elsewhere.SetFocus();
    ASSERT_TRUE(focusReaches(elsewhere));
    uiQueueAnswer(IDOK, path);  // the file dialog
    uiQueueAnswer(IDCANCEL);    // the bitmap parameters, no georeference beside the image
    EXPECT_EQ(cadInsertBitmap(Window().Engine()), -1);
    EXPECT_TRUE(focusReaches(Window()));
}

TEST_F(RasterImage, AnImageAboveTheThresholdIsDrawnFromItsTileFile) {
    cadSystemSettings().BitmapTilingThreshold = 1;  // 1 kilobyte: a 40 x 30 picture is tiled
    const std::string path = PathOf("big.png");
    WriteImage(path, "PNG", 40, 30);
    std::uint8_t* r = AddImage(path);
    ASSERT_NE(cadImageOf(r), nullptr);
    EXPECT_EQ(cadImageOf(r)->IsTiled(), 1);
    EXPECT_TRUE(std::filesystem::exists(PathOf("big.bbf")));
    EXPECT_EQ(cadGet<std::uint16_t>(r, BitmapLayout::kPixelsX), 40);
    auto p = Draw();
    EXPECT_TRUE(ShowsPixel(p->dc, 20, 15, 24));
}

TEST_F(RasterImage, AJpeg2000ImageWhoseDecoderAssertsIsReportedAndTheWindowGoesOn) {
    const std::string damaged = PathOf("damaged.jp2");
    WriteDamagedJpeg2000(damaged, 40, 30);
    uiClearAnswers();
    std::uint8_t* r = AddImage(damaged);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Load Bitmap Tile");
    EXPECT_EQ(uiModalRecords()[0].text, damaged + "\nError: -7 - Error reading file");
    EXPECT_FALSE(std::filesystem::exists(PathOf("damaged.bbf")));
    // The window still draws: a sound image added beside it shows its pixels.
    const std::string sound = PathOf("sound.png");
    WriteImage(sound, "PNG", 40, 30);
    m_window.reset();
    UnitView();
    AddImage(sound);
    auto p = Draw();
    EXPECT_TRUE(ShowsPixel(p->dc, 20, 10));
}

TEST_F(RasterImage, AStoredDrawingLoadsWithItsImagesAndAsksForMissingOnes) {
    const std::string path = PathOf("kept.tif");
    WriteImage(path, "GTiff", 40, 30);
    AddImage(path);
    const std::string drawing = PathOf("site.DRG");
    ASSERT_EQ(Window().gsWriteDrawing(drawing.c_str()), 0);
    m_window.reset();
    UnitView();
    ASSERT_EQ(Window().gsLoadDrawing(drawing.c_str(), 0, 0, 1, 0), 1);
    std::uint8_t* r = Record();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + BitmapLayout::kPath), path.c_str());
    ASSERT_NE(cadImageOf(r), nullptr);
    auto p = Draw();
    EXPECT_TRUE(ShowsPixel(p->dc, 10, 20));

    // The image moved away: the missing-image dialog is asked, and Ignore leaves the record unloaded.
    std::filesystem::rename(path, PathOf("moved.tif"));
    m_window.reset();
    UnitView();
    uiClearAnswers();
    uiQueueAnswer(CNewBitmapPathDlg::kIgnore);
    ASSERT_EQ(Window().gsLoadDrawing(drawing.c_str(), 0, 0, 1, 0), 1);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(cadImageOf(Record()), nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "New Bitmap Path");

    // Try Again with the new path typed in loads it from there.
    m_window.reset();
    UnitView();
    uiClearAnswers();
    uiQueueAnswer(0, "type " + std::to_string(CNewBitmapPathDlg::kPath) + " " + PathOf("moved.tif") +
                         "; press " + std::to_string(CNewBitmapPathDlg::kTryAgain));
    ASSERT_EQ(Window().gsLoadDrawing(drawing.c_str(), 0, 0, 1, 0), 1);
    ASSERT_NE(cadImageOf(Record()), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(Record() + BitmapLayout::kPath), PathOf("moved.tif").c_str());
}

TEST_F(RasterImage, UnloadingWithoutARectangleFreesEveryImageObject) {
    const std::string path = PathOf("free.png");
    WriteImage(path, "PNG", 40, 30);
    AddImage(path);
    ASSERT_NE(cadImageOf(Record()), nullptr);
    const std::size_t alive = cadImageObjectCount();
    cadUnloadBitmaps(Window().Engine(), nullptr);
    EXPECT_EQ(cadImageOf(Record()), nullptr);
    EXPECT_EQ(cadImageObjectCount(), alive - 1);
    std::vector<std::string> paths{"/OTHER.PNG", path};
    EXPECT_EQ(cadScanImages(Window().Engine(), paths), 2);
}

}  // namespace

namespace {

TEST_F(RasterImage, ADrawingThatEndsFreesItsImageObjects) {
    const std::string path = PathOf("end.png");
    WriteImage(path, "PNG", 40, 30);
    const std::size_t before = cadImageObjectCount();
    AddImage(path);
    EXPECT_EQ(cadImageObjectCount(), before + 1);
    m_window.reset();
    EXPECT_EQ(cadImageObjectCount(), before);
}

TEST_F(RasterImage, APixelSizeOfZeroBecomesOneAtTheFirstDrawAndMarksTheDrawingChanged) {
    const std::string path = PathOf("zero.png");
    WriteImage(path, "PNG", 40, 30);
    std::uint8_t* r = AddImage(path);
    cadPut(r, BitmapLayout::kPixelSizeX, 0.0);
    cadPut(r, BitmapLayout::kPixelSizeY, -2.0);
    Window().Engine().SetDataDirty(false);
    Draw();
    EXPECT_EQ(cadGet<double>(r, BitmapLayout::kPixelSizeX), 1.0);
    EXPECT_EQ(cadGet<double>(r, BitmapLayout::kPixelSizeY), 2.0);
    EXPECT_TRUE(Window().Engine().IsDataDirty());
    Window().Engine().SetDataDirty(false);
    Draw();
    EXPECT_FALSE(Window().Engine().IsDataDirty());
}

}  // namespace
