// ZOOMPLOT to PDF files: a drawing fitted to an A3 page and plotted at a
// scale, turned, on A1, read back with pdftoppm and pdftotext where the page
// geometry puts the lines, the compass and the scale text; the drawing stored
// before and after is the same file, also after an abandoned plot.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/edit/rescale.h"
#include "cad/edit/selection.h"
#include "cad/file/drawing_store.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "cad/store/record_types.h"
#include "cad/window/print_command.h"
#include "cad/window/zoom_plot.h"
#include "pdf_page.h"
#include "platform/gdi/dc.h"
#include "platform/ui/common_dialogs.h"
#include "print_fixture.h"

namespace {

namespace fs = std::filesystem;
using D = DrawingDefaultsLayout;

std::tm PlotDay() {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 19;
    return day;
}

// A stored drawing's bytes, less what the window shows of its cursor: the
// pointer's shape and the figure-drawn flag of the cursor record, which
// every point input and repaint sets again.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = kDrgHeaderLength; at + 6 <= bytes.size();) {
        const auto length = cadGet<std::int32_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), at);
        const auto type = cadGet<std::int16_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), at + 4);
        if (length <= 0 || at + length > bytes.size())
            break;
        if (type == kRecCursor)
            std::fill(bytes.begin() + at + CursorLayout::kHandleMode,
                      bytes.begin() + at + kCursorRecordLength, 0);
        at += length;
    }
    return bytes;
}

// Where two stored drawings first differ, -1 when they are the same file.
long FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// The page of a paper (portrait millimetres) in the drawing's orientation:
// where its printable area lies on the sheet, millimetres.
struct tPageGeometry {
    double left = 0, top = 0, width = 0, height = 0;
    double CentreX() const { return left + width / 2; }
    double CentreY() const { return top + height / 2; }
};

class ZoomPlotTest : public PrintStateTest {
public:
    void SetUp() override {
        PrintStateTest::SetUp();
        cadStoreClock = PlotDay;
        for (int i = 0; i < 4; ++i)
            m_driverLimits[i] = cadPaperSizeTable[kDriverLimitsPaper][i];
        // A program folder of the test's own: the library's folder is shared
        // by every test running beside this one.
        const fs::path program = m_folder / "Program";
        GetAllPaths()->programFolder = program.string();
        fs::create_directories(program);
        fs::copy_file(fs::path(TV_SOURCE_DIR) / "data" / "Program" / "ZEZOZUD.DRG", program / "ZEZOZUD.DRG",
                      fs::copy_options::overwrite_existing);
        PlotBorderMm = 10;
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i)
            cadPaperSizeTable[kDriverLimitsPaper][i] = m_driverLimits[i];
        PrintStateTest::TearDown();
    }

    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    // World units per paper millimetre and the world point of the paper's centre.
    double Unit() { return Window().Engine().DrawingToWorldLength(DrawingUnitsPerMm); }
    void PaperLine(double x1, double y1, double x2, double y2) {
        double ox = 0, oy = 0;
        Window().Engine().DrawingToWorld(ox, oy);
        Window().gsSetLine(ox + x1 * Unit(), oy + y1 * Unit(), ox + x2 * Unit(), oy + y2 * Unit());
        Window().gsAddPrim();
    }
    // A typed point at paper millimetres from the paper's centre.
    std::string PaperPoint(double x, double y) {
        double ox = 0, oy = 0;
        Window().Engine().DrawingToWorld(ox, oy);
        return "[" + std::to_string(ox + x * Unit()) + " " + std::to_string(oy + y * Unit()) + "]";
    }
    // Prints to pdf, which takes the drawing's paper: the paper of that index
    // in the table.
    void UsePaper(const std::string& pdf, std::int16_t paper) {
        setenv("PRINTER", pdf.c_str(), 1);
        tPrintDialogData* data = cadPrintDialogData(true);
        data->device.clear();  // the default printer is asked again
        cadPut<std::int16_t>(Defaults(), D::kPaperSize, paper);
        cadSetPaperSize(Defaults());
        cadRefreshPaper(Window().Engine());
    }
    tPageGeometry Page(short width, short length) {
        DEVMODE mode;
        mode.dmFields = DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
        mode.dmOrientation = cadGetPortrait(Defaults()) != 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
        mode.dmPaperWidth = width;
        mode.dmPaperLength = length;
        CDC printer;
        EXPECT_TRUE(printer.Attach(CreatePrinterDC((m_folder / "measure.pdf").string(), &mode)));
        const double dots = printer.GetDeviceCaps(LOGPIXELSX);
        tPageGeometry page{printer.GetDeviceCaps(PHYSICALOFFSETX) / dots * 25.4,
                           printer.GetDeviceCaps(PHYSICALOFFSETY) / dots * 25.4,
                           static_cast<double>(printer.GetDeviceCaps(HORZSIZE)),
                           static_cast<double>(printer.GetDeviceCaps(VERTSIZE))};
        printer.DeleteDC();
        return page;
    }
    // The lines drawn become an object, as a command's end makes them.
    // The lines drawn become an object, as a command's end makes them, and
    // are not selected.
    void CloseObject() {
        Window().Engine().GetVirtualDrawing().addpat("_");
        cadDeselectAll(Window().Engine());
    }
    // Stored as the window shows it.
    fs::path Store(const char* name) {
        Window().Refresh();
        const fs::path path = m_folder / name;
        EXPECT_EQ(cadStoreDrawing(Window().Engine(), path.string(), 0, 0, 0), 0);
        return path;
    }
    int Plot(const std::string& answers) {
        return Window().Engine().Commands().InvokeVerb("ZOOMPLOT", answers.c_str(), false);
    }

    double m_driverLimits[4] = {};
};

// Portrait tenths of a millimetre and the paper's index in the table.
constexpr short kA3[3] = {2970, 4200, 13};
constexpr short kA1[3] = {5940, 8410, 11};

// A frame of 400 x 100 mm fitted with a 10 mm border to an A3 page and to an
// A1 page: the scale is the larger of the two ratios, the frame centred on
// the page at that scale, the compass and "SCALE  1 : P" 25 mm of paper
// below its point.
TEST_F(ZoomPlotTest, ADrawingFittedToThePageLiesCentredWithItsCompassAndScale) {
    const double S = cadGet<double>(Defaults(), D::kScale);
    PaperLine(-200, -50, 200, -50);
    PaperLine(200, -50, 200, 50);
    PaperLine(200, 50, -200, 50);
    PaperLine(-200, 50, -200, -50);
    CloseObject();
    const struct {
        const char* name;
        const short* paper;
        std::int16_t portrait;
    } papers[] = {{"A3", kA3, 0}, {"A1", kA1, 1}};
    for (const auto& p : papers) {
        const std::string pdf = (m_folder / (std::string(p.name) + ".pdf")).string();
        UsePaper(pdf, p.paper[2]);
        cadSetPortrait(Defaults(), p.portrait);
        const tPageGeometry page = Page(p.paper[0], p.paper[1]);
        const double e = std::max(420 / page.width, 120 / page.height);

        ASSERT_EQ(Plot("Y 10 Y " + PaperPoint(0, -20) + " 0 0 1 15"), 0) << p.name;

        EXPECT_EQ(ZoomPlotActive, 0);
        EXPECT_EQ(PlotFactor, 1);
        const tGreyPage sheet = Rasterise(pdf, 50);
        ASSERT_GT(sheet.width, 0) << p.name;
        const double perMm = 50 / 25.4;
        const auto dark = [&](double x, double y) {
            return sheet.DarkNear(static_cast<int>(x * perMm), static_cast<int>(y * perMm));
        };
        const double cx = page.CentreX(), cy = page.CentreY();
        EXPECT_TRUE(dark(cx - 200 / e, cy)) << p.name << ": left edge";
        EXPECT_TRUE(dark(cx + 200 / e, cy + 20 / e)) << p.name << ": right edge";
        EXPECT_TRUE(dark(cx + 100 / e, cy - 50 / e)) << p.name << ": top edge";
        EXPECT_FALSE(dark(cx + 100 / e, cy - 40 / e)) << p.name;
        EXPECT_FALSE(dark(cx - 200 / e - 8, cy)) << p.name << ": nothing outside the frame";
        // The compass's arrow runs up from 8 mm below its point.
        EXPECT_TRUE(dark(cx, cy + 20 / e + 5)) << p.name;
        EXPECT_FALSE(dark(cx + 8, cy + 20 / e + 5)) << p.name;

        char scale[32];
        std::snprintf(scale, sizeof scale, "%g", S * e);
        bool found = false;
        for (const tPdfWord& word : PdfWords(pdf)) {
            if (word.text != scale)
                continue;
            found = true;
            // The text is centred 25 mm of paper below the compass point.
            EXPECT_NEAR((word.yMin + word.yMax) / 2, cy + 20 / e + 25, 2.5) << p.name;
            EXPECT_NEAR(word.xMin, cx, 25) << p.name;
        }
        EXPECT_TRUE(found) << p.name << ": the scale " << scale;
        if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"); dir != nullptr && p.paper == kA3) {
            // The plotted A3 sheet as a picture.
            const fs::path png = m_folder / "zoom_plot_sheet.png";
            const std::string stem = (m_folder / "zoom_plot_sheet").string();
            ASSERT_EQ(std::system(("pdftoppm -png -r 40 -singlefile '" + pdf + "' '" + stem + "'").c_str()),
                      0);
            fs::copy_file(png, fs::path(dir) / png.filename(), fs::copy_options::overwrite_existing);
        }
        // The compass and its text went with the plot.
        EXPECT_EQ(Window().Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    }
}

// At the drawing's own scale on A3 the box is the page: the lines keep their
// paper lengths. At twice the scale on A1, turned by 90 degrees, a line drawn
// to the right of the box centre runs up the page at half its length.
// Stored before and after the turned plot, the drawing is the same file.
TEST_F(ZoomPlotTest, ATurnedPlotAtAScaleOnA1LeavesTheDrawingAsItWas) {
    cadSetPortrait(Defaults(), 1);
    const double S = cadGet<double>(Defaults(), D::kScale);
    PaperLine(0, 0, 200, 0);
    PaperLine(0, 0, 0, -60);
    CloseObject();
    // The first plot also gives the drawing its plot date.
    const std::string first = (m_folder / "first.pdf").string();
    UsePaper(first, kA3[2]);
    ASSERT_EQ(Plot("N " + std::to_string(S) + " " + PaperPoint(10, 0) + " N Y [#] 0 0 1 15"), 0);
    {
        const tPageGeometry page = Page(kA3[0], kA3[1]);
        const tGreyPage sheet = Rasterise(first, 50);
        ASSERT_GT(sheet.width, 0);
        const double perMm = 50 / 25.4;
        const auto dark = [&](double x, double y) {
            return sheet.DarkNear(static_cast<int>(x * perMm), static_cast<int>(y * perMm));
        };
        // The box centre 10 mm right of the lines' corner.
        const double cx = page.CentreX() - 10, cy = page.CentreY();
        EXPECT_TRUE(dark(cx + 130, cy));
        EXPECT_TRUE(dark(cx, cy + 55));
        EXPECT_FALSE(dark(cx, cy + 65));
        EXPECT_FALSE(dark(cx - 5, cy - 20));
    }
    const std::string pdf = (m_folder / "turned.pdf").string();
    UsePaper(pdf, kA1[2]);
    const std::string before = FileBytes(Store("before.drg"));
    const double viewWidth = Window().GetVPort()->GetViewWidth();
    ASSERT_EQ(Plot("N " + std::to_string(2 * S) + " " + PaperPoint(0, 0) + " Y Y 90 Y " + PaperPoint(-40, 0) +
                   " 0 0 1 15"),
              0);

    EXPECT_EQ(FirstDifference(FileBytes(Store("after.drg")), before), -1);
    EXPECT_DOUBLE_EQ(Window().GetVPort()->GetViewWidth(), viewWidth);
    const tPageGeometry page = Page(kA1[0], kA1[1]);
    const tGreyPage sheet = Rasterise(pdf, 50);
    ASSERT_GT(sheet.width, 0);
    const double perMm = 50 / 25.4;
    const auto dark = [&](double x, double y) {
        return sheet.DarkNear(static_cast<int>(x * perMm), static_cast<int>(y * perMm));
    };
    const double cx = page.CentreX(), cy = page.CentreY();
    EXPECT_TRUE(dark(cx, cy - 50)) << "the long line turned upwards";
    EXPECT_TRUE(dark(cx, cy - 95));
    EXPECT_FALSE(dark(cx, cy - 110));
    EXPECT_FALSE(dark(cx + 50, cy)) << "nothing where it lay unturned";
    EXPECT_TRUE(dark(cx + 20, cy)) << "the short line turned to the right";
    // The compass 20 mm to the left of the centre, turned with the drawing: its arrow lies across.
    EXPECT_TRUE(dark(cx - 4, cy + 20));
    bool found = false;
    for (const tPdfWord& word : PdfWords(pdf))
        found |= word.text == "SCALE";
    EXPECT_TRUE(found);
}

// Refusing the box and then giving no new centre abandons the plot: nothing
// is printed, the view is where it was and the drawing is the same file.
TEST_F(ZoomPlotTest, AnAbandonedPlotPrintsNothingAndChangesNothing) {
    const std::string pdf = (m_folder / "never.pdf").string();
    UsePaper(pdf, kA3[2]);
    PaperLine(-50, 0, 50, 0);
    CloseObject();
    const std::string before = FileBytes(Store("before.drg"));
    tViewPort& view = *Window().GetVPort();
    const double width = view.GetViewWidth();
    double x = 0, y = 0;
    view.GetViewCentre(x, y);
    const std::int16_t paper = cadGet<std::int16_t>(Defaults(), D::kPaperSize);

    EXPECT_EQ(Plot("N 1 " + PaperPoint(10, 10) + " Y Y 30 N [#]"), 0);

    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(FirstDifference(FileBytes(Store("after.drg")), before), -1);
    EXPECT_DOUBLE_EQ(view.GetViewWidth(), width);
    double ax = 0, ay = 0;
    view.GetViewCentre(ax, ay);
    EXPECT_DOUBLE_EQ(ax, x);
    EXPECT_DOUBLE_EQ(ay, y);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kPaperSize), paper);
    EXPECT_EQ(ZoomPlotActive, 0);
}

// Without the compass drawing the scale text is still printed, and goes with
// the plot all the same.
TEST_F(ZoomPlotTest, AMissingCompassDrawingLeavesNothingBehind) {
    fs::remove(fs::path(GetAllPaths()->programFolder) / "ZEZOZUD.DRG");
    const std::string pdf = (m_folder / "nocompass.pdf").string();
    UsePaper(pdf, kA3[2]);
    PaperLine(-50, 0, 50, 0);
    CloseObject();
    const std::string before = FileBytes(Store("before.drg"));
    uiQueueAnswer(IDOK);  // the loader's message about the missing file, if any
    ASSERT_EQ(Plot("N 1 " + PaperPoint(0, 0) + " N Y " + PaperPoint(0, -20) + " 0 0 1 15"), 0);
    bool found = false;
    for (const tPdfWord& word : PdfWords(pdf))
        found |= word.text == "SCALE";
    EXPECT_TRUE(found);
    EXPECT_EQ(Window().Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    // The print date aside (the first print stamps it), the drawing is as it was.
    std::string after = FileBytes(Store("after.drg")), was = before;
    for (std::string* bytes : {&after, &was})
        bytes->replace(DrgLayout::kDatePlotted, DrgLayout::kDateSize, DrgLayout::kDateSize, '\0');
    EXPECT_EQ(FirstDifference(after, was), -1);
}

// Fitting an empty drawing, or a cancelled print dialog, ends with -1.
TEST_F(ZoomPlotTest, NothingToPlotOrNoPrinterEndsTheCommand) {
    UsePaper((m_folder / "empty.pdf").string(), kA3[2]);
    EXPECT_EQ(Plot("Y 10"), -1);
    EXPECT_FALSE(fs::exists(m_folder / "empty.pdf"));
    unsetenv("PRINTER");
    cadFreePrintSettings();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadZoomPlot(Window().Engine()), -1);
    EXPECT_EQ(PlotFactor, 1);
}

}  // namespace
