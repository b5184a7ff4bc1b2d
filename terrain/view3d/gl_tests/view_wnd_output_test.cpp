// The 3D view taken out of its window: image files of each type read back by
// Pillow upright and at the chosen size, the top-down bitmap placed in the
// drawing under the site (and not after a cancel or a failed save), printing
// at a quarter of the printer's resolution read back by pdfimages, and AVI
// captures read back by ffprobe.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/store/record_types.h"
#include "core/atomic_file.h"
#include "platform/gdi/dc.h"
#include "platform/ui/common_dialogs.h"
#include "platform/video/vfw.h"
#include "terrain_state.h"
#include "view_wnd_fixture.h"

namespace {

// Both output streams of the command come back as one text, so an error a tool prints shows up in
// the compared string. The exit status is dropped, and a pipe that cannot be opened gives an empty
// text.
std::string OutputCommandText(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        // The buffer is not terminated, so the exact count read is appended; a count of 0 means
        // the end or an error.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

// Pillow's format, size and compression of an image, then the colour of each
// point asked for (fractions of the width and height from the top left).
struct OutputImage {
    // The compression is "none" when Pillow reports no such entry for the image.
    std::string format, compression;
    int width = 0, height = 0;
    // One colour for each point, in the order the points were given.
    std::vector<COLORREF> colours;
};

// The image is read by a small script written beside it and removed afterwards, so checks on the
// folder's contents do not meet it. Fractions must stay below 1: 0.2 of a width of 64 is column
// 12, but 1.0 would be column 64, one past the last.
OutputImage OutputPillow(const std::string& path, const std::vector<std::pair<double, double>>& points) {
    std::string script =
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
        "print(im.format, im.size[0], im.size[1], im.info.get('compression', 'none'))\nrgb = "
        "im.convert('RGB')\n";
    for (const auto& [fx, fy] : points)
        script += "print(*rgb.getpixel((int(" + std::to_string(fx) + " * im.size[0]), int(" +
                  std::to_string(fy) + " * im.size[1]))))\n";
    const std::string scriptPath = path + ".py";
    std::FILE* file = std::fopen(scriptPath.c_str(), "w");
    std::fputs(script.c_str(), file);
    std::fclose(file);
    std::istringstream lines(OutputCommandText("/usr/bin/python3 '" + scriptPath + "' '" + path + "'"));
    OutputImage image;
    lines >> image.format >> image.width >> image.height >> image.compression;
    // A colour is added for each point even if the script printed too little, so the number of
    // colours does not show that the image was read; the format and size do.
    for (std::size_t i = 0; i < points.size(); ++i) {
        int r = -1, g = -1, b = -1;
        lines >> r >> g >> b;
        image.colours.push_back(RGB(r, g, b));
    }
    std::filesystem::remove(scriptPath);
    return image;
}

// The margin of ten levels below 255 allows for JPEG, whose lossy compression can shift a white
// background slightly.
bool OutputWhite(COLORREF c) {
    return GetRValue(c) >= 245 && GetGValue(c) >= 245 && GetBValue(c) >= 245;
}

// The sizes of the images a PDF file holds, as pdfimages lists them: "width height" each.
std::vector<std::string> OutputPdfImages(const std::string& path) {
    std::istringstream lines(OutputCommandText("pdfimages -list '" + path + "'"));
    std::vector<std::string> sizes;
    std::string line;
    std::getline(lines, line);  // the headings
    std::getline(lines, line);  // the rule
    while (std::getline(lines, line)) {
        // Each remaining row becomes one entry, so comparing the result with a single size also
        // proves that the file holds just one image. Only the first five columns matter, split at
        // blanks.
        std::istringstream fields(line);
        std::string page, number, type, width, height;
        fields >> page >> number >> type >> width >> height;
        sizes.push_back(width + " " + height);
    }
    return sizes;
}

// Gives one line: codec, width, height, frames, frame rate and duration, ending in the newline of
// Python's print. The frames are counted by decoding the stream rather than taken from the file's
// header. The stderr redirect added by OutputCommandText applies to the last command of the pipe,
// here Python.
std::string OutputProbe(const std::string& path) {
    return OutputCommandText(
        "ffprobe -v error -count_frames -show_streams -of json '" + path +
        "' | /usr/bin/python3 -c \"import json,sys; s=json.load(sys.stdin)['streams'][0]; "
        "print(s['codec_name'], s['width'], s['height'], s['nb_read_frames'], "
        "s['r_frame_rate'], s['duration'])\"");
}

// Only the step that puts the finished file in place fails, with an I/O error; the steps before it
// get 0 and run normally. This tests the clean-up after a file has been written in full.
int OutputFailingReplace(AtomicFileStep step) {
    return step == AtomicFileStep::Replace ? EIO : 0;
}

}  // namespace

// Adds to the view fixture an empty output folder, the drawing that receives bitmaps and a site
// with an image that cannot be mistaken for a mirrored or turned one. Dialogs are answered from a
// queue, so each test queues its answers in the order the dialogs will open, before the call that
// opens them.
class ViewWndOutputTest : public ViewWndTest {
protected:
    void SetUp() override {
        // The base goes first: it sets the view file's path and writes an empty view file, which
        // the triangle below then replaces.
        ViewWndTest::SetUp();
        m_dir = m_folder / "out";
        std::filesystem::create_directories(m_dir);
        terrainState().frame = &Frame();
        terrainState().cad = &Cad();
        // A site 100 by 100 whose upper left half (to the north and west)
        // holds the one triangle: the rest of an image is the white background.
        SetParameters(0, 0, 100, 100, 100, 10);
        // Vertices are survey x (north), survey y (east) and level, so these are the north-west,
        // north-east and south-west corners.
        WriteViewFile({{1, {{100, 0, 100}, {100, 100, 105}, {0, 0, 110}}}});
    }
    void TearDown() override {
        // The fault, the video version and the terrain pointers are global and outlast a test.
        // Resetting them here also covers a test that an ASSERT ended before its own reset.
        SetAtomicFileFault(nullptr);
        tvvideoSetVersion(0);
        terrainState().frame = nullptr;
        terrainState().cad = nullptr;
        ViewWndTest::TearDown();
    }
    std::string Out(const std::string& name) const { return (m_dir / name).string(); }
    // The modal records hold dialogs as well as message boxes. Filtering by kind lets a test
    // expect no messages although it went through several dialogs.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    // The bitmaps of the drawing: "x y pixelsX pixelsY width height path".
    std::vector<std::string> DrawingBitmaps() {
        std::vector<std::string> bitmaps;
        // The list handle has to be given back with gsFreeListHandle once the walk is over.
        const long handle = Cad().gsGetListHandle(kRecNewBitmap, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = Cad().gsGetNextPrim(handle)) > 0;) {
            if (type != kRecNewBitmap)
                continue;
            double x = 0, y = 0, width = 0, height = 0;
            unsigned short px = 0, py = 0;
            char path[260] = {};
            // gsGetBitmap takes no handle: it reads the primitive that gsGetNextPrim has just
            // reached, so nothing may move the walk on between the two calls.
            Cad().gsGetBitmap(x, y, px, py, width, height, path);
            char text[400];
            std::snprintf(text, sizeof text, "%.3f %.3f %u %u %.3f %.3f %s", x, y, px, py, width, height,
                          path);
            bitmaps.emplace_back(text);
        }
        Cad().gsFreeListHandle(handle);
        return bitmaps;
    }
    std::filesystem::path m_dir;
};

TEST_F(ViewWndOutputTest, EachImageTypeIsSavedUprightAtTheChosenSize) {
    ASSERT_TRUE(CreateView());
    const struct {
        int filter;
        const char* name;
        const char* format;
        const char* compression;
    } cases[] = {{1, "view.bmp", "BMP", "0"},    {2, "view.jpg", "JPEG", "none"},
                 {3, "view.tif", "TIFF", "raw"}, {4, "lzw.tif", "TIFF", "tiff_lzw"},
                 {5, "view.tga", "TGA", "none"}, {6, "view.pcx", "PCX", "none"}};
    // Inside the triangle to the west and to the north; outside to the east and to the south.
    const std::vector<std::pair<double, double>> points = {{0.2, 0.5}, {0.5, 0.2}, {0.8, 0.5}, {0.5, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        // The first answer is for the size dialog, where control 10142 takes the width and 10143
        // the height; the second is for the save dialog.
        uiQueueAnswer(IDOK, "type 10142 64; type 10143 48");
        // The name is typed without its extension, which must then come from the filter. Filters 3
        // and 4 both give ".tif", so the compressed one has a stem of its own and does not run
        // into the file saved just before it.
        const std::string typed = Out(std::filesystem::path(c.name).stem().string());
        uiQueueAnswer(IDOK, typed + "\nfilter " + std::to_string(c.filter));
        m_view->SaveImage();
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        const OutputImage image = OutputPillow(Out(c.name), points);
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.width, 64);
        EXPECT_EQ(image.height, 48);
        EXPECT_EQ(image.compression, c.compression);
        ASSERT_EQ(image.colours.size(), 4u);
        EXPECT_FALSE(OutputWhite(image.colours[0])) << "west";
        EXPECT_FALSE(OutputWhite(image.colours[1])) << "north";
        EXPECT_TRUE(OutputWhite(image.colours[2])) << "east";
        EXPECT_TRUE(OutputWhite(image.colours[3])) << "south";
    }
    // Saving leaves nothing in the drawing, and the window draws on.
    EXPECT_TRUE(DrawingBitmaps().empty());
    EXPECT_EQ(m_view->Redraw(), TRUE);
}

TEST_F(ViewWndOutputTest, ACompressedTiffTypedWithABitmapsExtensionIsSavedAsCompressedTiff) {
    ASSERT_TRUE(CreateView());
    uiQueueAnswer(IDOK, "type 10142 40; type 10143 30");
    // The filter decides the type and the extension: "typed.bmp" under filter 4 becomes
    // "typed.tif".
    uiQueueAnswer(IDOK, Out("typed.bmp") + "\nfilter 4");
    m_view->SaveImage();
    EXPECT_FALSE(std::filesystem::exists(Out("typed.bmp")));
    const OutputImage image = OutputPillow(Out("typed.tif"), {});
    EXPECT_EQ(image.format, "TIFF");
    EXPECT_EQ(image.compression, "tiff_lzw");
    EXPECT_EQ(image.width, 40);
}

TEST_F(ViewWndOutputTest, TheImageReplacedIsTheOneTheDialogFoundInAnotherCase) {
    ASSERT_TRUE(CreateView());
    // The existing file differs from the typed name only in case. The save has to write to the
    // name found on disk, or a case-sensitive file system would end up with both.
    std::ofstream(Out("VIEW.bmp")) << "older";
    uiQueueAnswer(IDOK, "type 10142 40; type 10143 30");
    uiQueueAnswer(IDOK, Out("view.bmp") + "\nfilter 1");
    uiQueueAnswer(IDYES);  // "view.bmp already exists."
    m_view->SaveImage();
    // The question shows the name as typed, not as it is spelled on disk.
    EXPECT_EQ(Messages(), std::vector<std::string>{"view.bmp already exists.\nDo you want to replace it?"});
    const OutputImage image = OutputPillow(Out("VIEW.bmp"), {});
    EXPECT_EQ(image.format, "BMP");
    EXPECT_EQ(image.width, 40);
    EXPECT_EQ(EntriesSpelled(m_dir, "view.bmp"), 0) << "a second file beside the one replaced";
}

TEST_F(ViewWndOutputTest, ATopDownOutputPlacesTheImageOverTheSiteAtItsPixelSize) {
    // A site 400 by 200 (y by x) from (1000, 2000), all of it one triangle's upper left half.
    SetParameters(1000, 2000, 100, 400, 200, 10);
    // Survey x runs from 2000 to 2200 and y from 1000 to 1400; the corners are again north-west,
    // north-east and south-west.
    WriteViewFile({{1, {{2200, 1000, 100}, {2200, 1400, 105}, {2000, 1000, 110}}}});
    ASSERT_TRUE(CreateView());
    const ViewParams before = m_viewParams;
    // 800 by 400 pixels over 400 by 200 units is two pixels a unit in both directions, so the
    // image is not stretched.
    uiQueueAnswer(IDOK, "type 10142 800; type 10143 400");
    uiQueueAnswer(IDOK, Out("plan") + "\nfilter 1");
    m_view->OutputToDrawing();
    EXPECT_TRUE(Messages().empty());
    // Its position is the negated minimum y and the negated top of x.
    const std::vector<std::string> bitmaps = DrawingBitmaps();
    ASSERT_EQ(bitmaps.size(), 1u);
    // x is -1000 and y is -(2000 + 200) = -2200. The width is the extent in y, 400, and the height
    // the extent in x, 200.
    EXPECT_EQ(bitmaps[0], "-1000.000 -2200.000 800 400 400.000 200.000 " + Out("plan.bmp"));
    // Orthographic: exactly the site's square, its triangle's edge on the diagonal.
    const OutputImage image =
        OutputPillow(Out("plan.bmp"), {{0.02, 0.02}, {0.45, 0.45}, {0.55, 0.55}, {0.98, 0.98}});
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 400);
    // The triangle covers the points whose two fractions add up to less than 1. The middle pair,
    // at 0.9 and 1.1, lies close on either side of that edge, so a shifted or perspective image
    // would fail here.
    EXPECT_FALSE(OutputWhite(image.colours[0]));
    EXPECT_FALSE(OutputWhite(image.colours[1]));
    EXPECT_TRUE(OutputWhite(image.colours[2]));
    EXPECT_TRUE(OutputWhite(image.colours[3]));
    // The view looks as it did.
    EXPECT_EQ(m_viewParams.eyeZ, before.eyeZ);
    EXPECT_EQ(m_viewParams.inclination, before.inclination);
}

TEST_F(ViewWndOutputTest, ACancelOrAFailedSaveAddsNothingToTheDrawing) {
    ASSERT_TRUE(CreateView());
    // The size dialog cancelled, then the save dialog.
    uiQueueAnswer(IDCANCEL, "");
    m_view->OutputToDrawing();
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDCANCEL, "");
    m_view->OutputToDrawing();
    EXPECT_TRUE(DrawingBitmaps().empty());
    EXPECT_TRUE(Messages().empty());
    // A file that could not be put in place is neither left nor placed.
    SetAtomicFileFault(OutputFailingReplace);
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, Out("lost") + "\nfilter 6");
    m_view->OutputToDrawing();
    SetAtomicFileFault(nullptr);
    EXPECT_TRUE(DrawingBitmaps().empty());
    EXPECT_FALSE(std::filesystem::exists(Out("lost.pcx")));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Error saving bitmap\nError writing file");
    // An empty folder shows that the temporary file is gone too, not just that the final name is
    // absent.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

TEST_F(ViewWndOutputTest, PrintingRendersAQuarterOfThePrintersResolution) {
    ASSERT_TRUE(CreateView());
    // 8 by 11.33 inches at 600 dots an inch: 4800 by 6800 pixels.
    DEVMODE mode;
    // Paper sizes are in tenths of a millimetre and 254 of them make an inch: 2032 / 254 * 600 =
    // 4800 dots across, and 2879 / 254 * 600 gives 6800 down. dmFields names the members that are
    // to be used.
    mode.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmPaperWidth = 2032;
    mode.dmPaperLength = 2879;
    CDC printer;
    ASSERT_TRUE(printer.Attach(CreatePrinterDC(Out("sized.pdf"), &mode)));
    ASSERT_EQ(printer.GetDeviceCaps(HORZRES), 4800);
    ASSERT_EQ(printer.GetDeviceCaps(VERTRES) / 4, 1700);
    m_view->PrintOnto(printer);
    EXPECT_EQ(OutputPdfImages(Out("sized.pdf")), std::vector<std::string>{"1200 1700"});

    // Through the print dialog, on the PDF printer's own paper.
    CDC probe;
    ASSERT_TRUE(probe.Attach(CreatePrinterDC(Out("probe.pdf"), nullptr)));
    const std::string expected = std::to_string(probe.GetDeviceCaps(HORZRES) / 4) + " " +
                                 std::to_string(probe.GetDeviceCaps(VERTRES) / 4);
    probe.DeleteDC();
    uiQueueAnswer(IDOK, Out("dialog.pdf"));
    m_view->PrintView();
    EXPECT_EQ(OutputPdfImages(Out("dialog.pdf")), std::vector<std::string>{expected});
    // The print dialog being the last record also shows that no message box came after it.
    EXPECT_EQ(uiModalRecords().back().kind, "PrintDialog");
}

TEST_F(ViewWndOutputTest, ABufferThatCannotBeMadeStopsBeforeAnyDrawing) {
    ASSERT_TRUE(CreateView());
    // A width of nothing and one of 20000 are both refused with 0 and a message. The null first
    // argument is passed because no drawing is reached.
    EXPECT_EQ(m_view->RenderOffscreen(nullptr, 0, 10, false, 1.0), 0);
    EXPECT_EQ(m_view->RenderOffscreen(nullptr, 20000, 10, false, 1.0), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to create off-screen buffer",
                                                    "Unable to create off-screen buffer"}));
    // The window's own context still draws.
    EXPECT_EQ(m_view->Redraw(), TRUE);
    const std::vector<unsigned char> pixels = FramePixels();
    // The point (32, 60) lies inside the triangle. FramePixels starts from a zeroed buffer, so
    // black would mean that nothing was read, as when the context is no longer current.
    EXPECT_NE(PixelAt(pixels, kWidth / 5, kHeight / 2), RGB(0, 0, 0));
}

TEST_F(ViewWndOutputTest, TheCapturedBitmapIsTheViewportBottomRowFirstInBlueGreenRed) {
    ASSERT_TRUE(CreateView());
    // Orange everywhere, and the bottom left pixel blue.
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear respects the scissor box, so the second clear colours just the pixel at GL's origin,
    // the bottom left. No Redraw may come before the capture, as it would paint over both colours.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    std::vector<std::uint8_t> dib;
    ASSERT_TRUE(m_view->CaptureDib(dib, false));
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    // DIB rows are padded to a multiple of four bytes. Here 160 * 3 = 480 needs no padding, so the
    // pixels take 480 * 120 = 57600 bytes after the 40 of the header.
    const std::size_t line = (kWidth * 3 + 3) & ~3;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, kWidth);
    EXPECT_EQ(header.biHeight, kHeight);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, BI_RGB);
    EXPECT_EQ(header.biSizeImage, line * kHeight);
    EXPECT_EQ(header.biXPelsPerMeter, 2952);
    EXPECT_EQ(header.biYPelsPerMeter, 2952);
    EXPECT_EQ(header.biClrUsed, 0u);
    ASSERT_EQ(dib.size(), 40 + line * kHeight);
    const std::uint8_t* first = dib.data() + 40;
    EXPECT_EQ((std::vector<int>{first[0], first[1], first[2]}), (std::vector<int>{255, 0, 0}));
    // Orange in blue, green, red order; the green of 0.5 is 127.5 of 255, held as 128.
    EXPECT_EQ((std::vector<int>{first[3], first[4], first[5]}), (std::vector<int>{0, 128, 255}));
    // Rows run from the bottom up, so the last one in memory is the top of the view.
    const std::uint8_t* top = dib.data() + 40 + line * (kHeight - 1);
    EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{0, 128, 255}));
}

TEST_F(ViewWndOutputTest, TenCapturedFramesPlayAtOneAndAHalfPerSecondInBothCompressors) {
    ASSERT_TRUE(CreateView());
    const struct {
        const char* choice;
        const char* codec;
        const char* name;
    } cases[] = {{"check 1101", "rawvideo", "plain"}, {"check 1102", "mjpeg", "jpeg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        uiClearAnswers();
        // A typed extension gives way to ".avi".
        const std::string avi = Out(std::string(c.name) + ".avi");
        // The save dialog comes first and the compressor dialog second; controls 1101 and 1102
        // there pick uncompressed frames and motion JPEG.
        uiQueueAnswer(IDOK, Out(std::string(c.name) + ".mov"));
        uiQueueAnswer(IDOK, c.choice);
        ASSERT_EQ(m_view->StartAviCapture(), 1);
        EXPECT_TRUE(m_view->AviCaptureOpen());
        for (int i = 0; i < 10; ++i) {
            m_view->Redraw();
            ASSERT_EQ(m_view->CaptureAviFrame(), 1) << i;
        }
        // The file takes its name only when the capture stops.
        EXPECT_FALSE(std::filesystem::exists(avi));
        m_view->StopAviCapture();
        EXPECT_FALSE(m_view->AviCaptureOpen());
        // Ten frames at 3/2 a second last 10 / 1.5 = 6.666667 seconds.
        EXPECT_EQ(OutputProbe(avi), std::string(c.codec) + " 160 120 10 3/2 6.666667\n");
        EXPECT_FALSE(std::filesystem::exists(Out(std::string(c.name) + ".mov")));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(ViewWndOutputTest, ThreeFramesStandAtPositionsZeroTenAndTwenty) {
    ASSERT_TRUE(CreateView());
    uiQueueAnswer(IDOK, Out("three"));
    uiQueueAnswer(IDOK, "check 1101");
    ASSERT_EQ(m_view->StartAviCapture(), 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    m_view->StopAviCapture();
    // The layer stores positions stepping by ten as frames at a tenth of the stream's rate.
    EXPECT_EQ(OutputProbe(Out("three.avi")), "rawvideo 160 120 3 3/2 2.000000\n");
}

TEST_F(ViewWndOutputTest, AnOldVideoLibraryRefusesTheCapture) {
    ASSERT_TRUE(CreateView());
    tvvideoSetVersion(0x01090000);
    EXPECT_EQ(m_view->StartAviCapture(), 0);
    // No answers are queued, and the single record shows that the refusal comes before the save
    // dialog opens.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Video DLL version is too old");
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_FALSE(m_view->AviCaptureOpen());
}

TEST_F(ViewWndOutputTest, ACaptureThatFailsToStartLeavesTheOlderFileAsItWas) {
    ASSERT_TRUE(CreateView());
    {
        std::ofstream older(Out("kept.avi"));
        older << "older";
    }
    uiQueueAnswer(IDOK, Out("kept.avi"));
    uiQueueAnswer(IDYES, "");     // replace it
    uiQueueAnswer(IDCANCEL, "");  // no compressor chosen
    EXPECT_EQ(m_view->StartAviCapture(), 0);
    // The question about replacing the file is a message as well, so the error is looked for at
    // the end.
    EXPECT_EQ(Messages().back(), "Unable to set compression options");
    EXPECT_FALSE(m_view->AviCaptureOpen());
    // With no capture open, a frame is turned down with 0.
    EXPECT_EQ(m_view->CaptureAviFrame(), 0);
    std::ifstream older(Out("kept.avi"));
    std::string text;
    older >> text;
    EXPECT_EQ(text, "older");
    // One entry, the older file itself: the failed start left no temporary file beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(ViewWndOutputTest, TheCaptureReplacesTheFileTheDialogFoundInAnotherCase) {
    ASSERT_TRUE(CreateView());
    std::ofstream(Out("PLAIN.avi")) << "older";
    uiQueueAnswer(IDOK, Out("plain"));
    uiQueueAnswer(IDYES);  // "plain.avi already exists."
    uiQueueAnswer(IDOK, "check 1101");
    ASSERT_EQ(m_view->StartAviCapture(), 1);
    ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    m_view->StopAviCapture();
    EXPECT_EQ(Messages(), std::vector<std::string>{"plain.avi already exists.\nDo you want to replace it?"});
    // A lone frame has no step to a next position, so it keeps the stream's full rate of 15 a
    // second and lasts 1/15 = 0.066667 seconds.
    EXPECT_EQ(OutputProbe(Out("PLAIN.avi")), "rawvideo 160 120 1 15/1 0.066667\n");
    EXPECT_EQ(EntriesSpelled(m_dir, "plain.avi"), 0) << "a second file beside the one replaced";
}

TEST_F(ViewWndOutputTest, AFrameOfAnotherSizeEndsTheCaptureWithWhatWasWritten) {
    ASSERT_TRUE(CreateView());
    uiQueueAnswer(IDOK, Out("resized"));
    uiQueueAnswer(IDOK, "check 1101");
    ASSERT_EQ(m_view->StartAviCapture(), 1);
    ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    // The stream was opened for 160 by 120, so a frame from the halved window no longer fits it.
    m_view->MoveWindow(0, 0, kWidth / 2, kHeight / 2);
    m_view->Redraw();
    EXPECT_EQ(m_view->CaptureAviFrame(), 0);
    EXPECT_EQ(Messages().back(), "Unable to write frame to stream");
    // The failed frame does not discard the capture: stopping still finishes the file with the two
    // good frames, 2 / 1.5 = 1.333333 seconds.
    m_view->StopAviCapture();
    EXPECT_EQ(OutputProbe(Out("resized.avi")), "rawvideo 160 120 2 3/2 1.333333\n");
}

TEST_F(ViewWndOutputTest, AFileThatCannotBePutInPlaceIsToldWhenTheCaptureStops) {
    ASSERT_TRUE(CreateView());
    uiQueueAnswer(IDOK, Out("unplaced"));
    uiQueueAnswer(IDOK, "check 1102");
    ASSERT_EQ(m_view->StartAviCapture(), 1);
    ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    // The fault is set only now because the file is put in place when the capture stops; the start
    // and the frame run without it.
    SetAtomicFileFault(OutputFailingReplace);
    m_view->StopAviCapture();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to write AVI file"});
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

TEST_F(ViewWndOutputTest, ANameAtTheLongestTakesItsAviExtensionInFull) {
    ASSERT_TRUE(CreateView());
    // A typed name as long as a name may be, its short extension giving way
    // to the longer ".avi" (which ran past the name's buffer, as the
    // sanitizer build shows).
    std::string folder = Out("");
    // MAX_PATH counts the terminating null, which leaves 259 characters for the name.
    const std::size_t longest = MAX_PATH - 1;
    // The length is split over two folders, since a single path component may not be that long.
    // With a start of 40 characters, 200 are added here and 259 - 240 - 5 = 14 below; the 5 stand
    // for the slash before them and the four characters of "/v.x".
    folder += std::string(std::min<std::size_t>(200, longest - folder.size() - 4), 'd');
    folder += "/" + std::string(longest - folder.size() - 5, 'e');
    std::filesystem::create_directories(folder);
    const std::string typed = folder + "/v.x";
    ASSERT_EQ(typed.size(), longest);
    uiQueueAnswer(IDOK, typed);
    uiQueueAnswer(IDOK, "check 1101");
    ASSERT_EQ(m_view->StartAviCapture(), 1);
    ASSERT_EQ(m_view->CaptureAviFrame(), 1);
    m_view->StopAviCapture();
    EXPECT_TRUE(Messages().empty());
    // The finished name is one character longer than the typed one, 260 in all, and must arrive
    // uncut.
    EXPECT_EQ(OutputProbe(folder + "/v.avi"), "rawvideo 160 120 1 15/1 0.066667\n");
}
