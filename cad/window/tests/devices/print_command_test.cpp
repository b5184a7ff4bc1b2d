// Printing on one page: the macro's print to a PDF file drawn where the
// offsets put it, a cancelled print, pen-by-pen plotting, and the print
// profiles with their dialogs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/edit/rescale.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "cad/window/print_command.h"
#include "cad/window/print_dialogs.h"
#include "core/ini_list.h"
#include "pdf_page.h"
#include "platform/gdi/dc.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_pixels.h"
#include "print_fixture.h"

namespace {

using D = DrawingDefaultsLayout;

// Restores the process-wide print state a test changes.
class PrintTest : public PrintStateTest {
public:
    void SetUp() override {
        PrintStateTest::SetUp();
        m_settings = cadPrintPenSettings();
    }
    void TearDown() override {
        cadPrintPenSettings() = m_settings;
        cadSetRemarkSink(nullptr);
        PrintStateTest::TearDown();
    }
    INI_LIST& Ini() { return *GetAllPaths()->Settings(); }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    // A line of the drawing in paper millimetres from the paper's centre.
    void PaperLine(double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        const double unit = w.Engine().DrawingToWorldLength(100000);  // world units per paper millimetre
        double ox = 0, oy = 0;
        w.Engine().DrawingToWorld(ox, oy);
        w.gsSetLine(ox + x1 * unit, oy + y1 * unit, ox + x2 * unit, oy + y2 * unit);
        w.gsAddPrim();
    }

    tPrintSettings m_settings;
};

std::tm PrintDay() {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 7;
    return day;
}

TEST_F(PrintTest, AMacroPrintsOnTheDefaultPrinterWithTheOffsetsItAnswers) {
    const std::string pdf = (m_folder / "sheet.pdf").string();
    setenv("PRINTER", pdf.c_str(), 1);
    cadStoreClock = PrintDay;
    CCadWindow& w = Window();
    // A vertical line through the paper's centre and a horizontal one 20 mm below it.
    PaperLine(0, -40, 0, 40);
    PaperLine(-30, -20, 30, -20);
    const std::int16_t portrait = cadGetPortrait(Defaults());

    EXPECT_EQ(w.Engine().Commands().InvokeVerb("HARDCOPY", "10 5 1 15", false), 0);

    EXPECT_TRUE(uiModalRecords().empty()) << uiModalRecords().front().caption;
    // The output state and the orientation are as before; the
    // header carries the print date.
    EXPECT_EQ(OutputKind, 0);
    EXPECT_TRUE(PrinterDeviceName.empty());
    EXPECT_EQ(cadGetPortrait(Defaults()), portrait);
    char date[DrgLayout::kDateSize + 1] = {};
    std::memcpy(date, w.Engine().GetDrawingState().GetHeader() + DrgLayout::kDatePlotted, 8);
    EXPECT_STREQ(date, "20260307");
    EXPECT_DOUBLE_EQ(cadPrintPenSettings().xOffset, 10);
    EXPECT_DOUBLE_EQ(cadPrintPenSettings().yOffset, 5);

    // The paper's centre is the page's centre, moved right 10 mm and down 5 mm.
    // Hairlines come out grey at this resolution.
    const int dpi = 100;
    const tGreyPage page = Rasterise(pdf, dpi);
    ASSERT_GT(page.width, 0);
    const double perMm = dpi / 25.4;
    // The page is the drawing's paper, all of it.
    const tPdfPageSize size = PdfPageSize(pdf);
    const double centreX = size.width * 25.4 / 72 / 2 + 10;
    const double centreY = size.height * 25.4 / 72 / 2 + 5;
    const auto darkNear = [&](double xMm, double yMm) {
        return page.DarkNear(static_cast<int>(xMm * perMm), static_cast<int>(yMm * perMm));
    };
    EXPECT_TRUE(darkNear(centreX, centreY - 30));        // the vertical line
    EXPECT_TRUE(darkNear(centreX + 25, centreY + 20));   // the horizontal one, below
    EXPECT_FALSE(darkNear(centreX + 25, centreY - 20));  // nothing above
    EXPECT_FALSE(darkNear(centreX - 40, centreY));
}

// A menu's command first breaks what the window was doing; that break is
// over before the print starts, so a drawing of several objects prints whole.
TEST_F(PrintTest, ABreakRaisedBeforeThePrintLeavesTheDrawingWhole) {
    const std::string pdf = (m_folder / "many.pdf").string();
    setenv("PRINTER", pdf.c_str(), 1);
    // 40 rows of 60 short lines, 4 mm apart across and 2 mm down: far more
    // than one object holds.
    constexpr int kRows = 40, kColumns = 60;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            PaperLine(col * 4 - 120, row * 2 - 40, col * 4 - 117, row * 2 - 40);
    Window().SetAbortFlag(true);

    ASSERT_EQ(Window().Engine().Commands().InvokeVerb("FILEPRINT", "0 0 1 15", false), 0);

    const int dpi = 100;
    const tGreyPage page = Rasterise(pdf, dpi);
    ASSERT_GT(page.width, 0);
    const double perMm = dpi / 25.4;
    const tPdfPageSize size = PdfPageSize(pdf);
    const double centreX = size.width * 25.4 / 72 / 2, centreY = size.height * 25.4 / 72 / 2;
    std::vector<std::pair<int, int>> missing;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if (!page.DarkNear(static_cast<int>((centreX + col * 4 - 118.5) * perMm),
                               static_cast<int>((centreY - (row * 2 - 40)) * perMm)))
                missing.emplace_back(row, col);
    EXPECT_TRUE(missing.empty()) << missing.size() << " lines missing, the first at row "
                                 << missing.front().first << ", column " << missing.front().second;
}

// The File menu's words: Print prints as HARDCOPY does, Print Setup shows the
// set-up dialog, Print Preview places the page on the drawing and prints it.
TEST_F(PrintTest, TheFileMenusPrintWordsPrintSetUpAndPreview) {
    PaperLine(-10, 0, 10, 0);
    Window().Engine().GetVirtualDrawing().addpat("_");
    const struct {
        const char* verb;
        const char* answers;
        const char* dialog;  // the caption of the dialog it shows, or none
        bool prints;
    } cases[] = {
        {"FILEPRINT", "0 0 1 15", nullptr, true},
        {"FILEPRINTPREVIEW", "Y 10 Y [#] 0 0 1 15", nullptr, true},
        {"FILEPRINTSETUP", "", "Print Setup", false},
    };
    for (const auto& c : cases) {
        const std::filesystem::path pdf = m_folder / (std::string(c.verb) + ".pdf");
        setenv("PRINTER", pdf.c_str(), 1);
        cadFreePrintSettings();
        uiClearAnswers();
        if (c.dialog != nullptr)
            uiQueueAnswer(IDOK, pdf.string());
        EXPECT_EQ(Window().Engine().Commands().InvokeVerb(c.verb, c.answers, false), 0) << c.verb;
        EXPECT_EQ(std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0, c.prints) << c.verb;
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            shown.push_back(r.caption);
        EXPECT_EQ(shown,
                  c.dialog != nullptr ? std::vector<std::string>{c.dialog} : std::vector<std::string>{})
            << c.verb;
    }
}

// A PDF file has no paper of its own: it takes the drawing's paper, turned as
// the drawing is, and the paper fills the page, its edges included.
TEST_F(PrintTest, APrintToAPdfFileIsTheDrawingsPaperWhole) {
    const struct {
        std::int16_t paper, portrait;
        double widthMm, heightMm;  // the page as it lies
    } cases[] = {
        {3, 0, 431.8, 279.4},  // B 11x17 landscape
        {13, 1, 297, 420},     // A3 portrait
    };
    constexpr double kPointsPerMm = 72 / 25.4;
    CCadWindow& w = Window();
    for (const auto& c : cases) {
        w.ClearToNewDrawing(false);
        std::uint8_t* dd = Defaults();
        cadPut<std::int16_t>(dd, D::kPaperSize, c.paper);
        cadSetPortrait(dd, c.portrait);
        cadSetPaperSize(dd);
        // Texts are placed in drawing units, 100000 to the paper's millimetre from its centre.
        w.gsAddText((5 - c.widthMm / 2) * 100000, 0, "Westmost");
        w.gsAddText((c.widthMm / 2 - 30) * 100000, (c.heightMm / 2 - 10) * 100000, "Northeast");
        const std::string pdf = (m_folder / ("paper" + std::to_string(c.paper) + ".pdf")).string();
        setenv("PRINTER", pdf.c_str(), 1);
        cadFreePrintSettings();

        ASSERT_EQ(w.Engine().Commands().InvokeVerb("HARDCOPY", "0 0 1 15", false), 0);

        const tPdfPageSize size = PdfPageSize(pdf);
        EXPECT_NEAR(size.width, c.widthMm * kPointsPerMm, 1.5) << c.paper;
        EXPECT_NEAR(size.height, c.heightMm * kPointsPerMm, 1.5) << c.paper;
        std::vector<std::string> texts;
        double westLeft = -1, northTop = -1;
        for (const tPdfWord& word : PdfWords(pdf)) {
            texts.push_back(word.text);
            if (word.text == "Westmost")
                westLeft = word.xMin;
            if (word.text == "Northeast")
                northTop = word.yMin;
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Northeast", "Westmost"})) << c.paper;
        EXPECT_NEAR(westLeft, 5, 1.5) << c.paper;
        EXPECT_GT(northTop, 0) << c.paper;
        EXPECT_LT(northTop, 10) << c.paper;
    }
}

// A new drawing's paper is the one its paper index names (B 11x17, as the
// status shows), whatever extents it starts with; a user-defined paper is
// the drawing's own. The page is that paper, turned as the drawing is, and
// the print fits it whole, whether the file is the default printer or the
// one chosen in the print dialog.
TEST_F(PrintTest, ANewDrawingPrintsOnThePaperItsSettingsName) {
    const struct {
        bool chosenInDialog;
        std::int16_t portrait;
        bool userSize;         // a user-defined paper of 300 x 200 mm
        double widthMm, heightMm;  // the page as it lies
    } cases[] = {
        {false, 0, false, 431.8, 279.4},
        {true, 0, false, 431.8, 279.4},
        {true, 1, false, 279.4, 431.8},
        {false, 0, true, 300, 200},
    };
    constexpr double kPointsPerMm = 72 / 25.4;
    CCadWindow& w = Window();
    int run = 0;
    for (const auto& c : cases) {
        const std::string label = "case " + std::to_string(run);
        w.ClearToNewDrawing(false);
        std::uint8_t* dd = Defaults();
        ASSERT_EQ(cadGet<std::int16_t>(dd, D::kPaperSize), 3) << "a new drawing's paper is B 11x17";
        cadSetPortrait(dd, c.portrait);
        if (c.userSize) {
            cadPut<std::int16_t>(dd, D::kPaperSize, 16);
            const double extents[4] = {0, 0, 300 * 40, 200 * 40};
            for (int i = 0; i < 4; ++i)
                cadPut(dd, D::kPaper + 8 * i, extents[i]);
        }
        // Texts near the page's west edge and north-east corner, in drawing
        // units (100000 to the paper's millimetre) from the page's centre.
        w.gsAddText((5 - c.widthMm / 2) * 100000, 0, "Westmost");
        w.gsAddText((c.widthMm / 2 - 30) * 100000, (c.heightMm / 2 - 10) * 100000, "Northeast");
        const std::string pdf = (m_folder / ("new" + std::to_string(run++) + ".pdf")).string();
        cadFreePrintSettings();
        if (c.chosenInDialog) {
            unsetenv("PRINTER");
            uiQueueAnswer(IDOK, pdf);
            uiQueueAnswer(IDOK);
            ASSERT_EQ(cadPrint(w.Engine()), 0) << label;
        } else {
            setenv("PRINTER", pdf.c_str(), 1);
            ASSERT_EQ(w.Engine().Commands().InvokeVerb("HARDCOPY", "0 0 1 15", false), 0) << label;
        }

        const tPdfPageSize size = PdfPageSize(pdf);
        EXPECT_NEAR(size.width, c.widthMm * kPointsPerMm, 1.5) << label;
        EXPECT_NEAR(size.height, c.heightMm * kPointsPerMm, 1.5) << label;
        std::vector<std::string> texts;
        double westLeft = -1;
        for (const tPdfWord& word : PdfWords(pdf)) {
            texts.push_back(word.text);
            if (word.text == "Westmost")
                westLeft = word.xMin;
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Northeast", "Westmost"})) << label;
        EXPECT_NEAR(westLeft, 5, 1.5) << label;
        EXPECT_EQ(cadGetPortrait(Defaults()), c.portrait) << label;
    }
}

// A page that cannot start (its file cannot be written) is reported once and
// the document is given up, not ended as if printed.
// A new drawing's paper is the one its index names, B 11x17 (17 x 11 inches)
// lying as the drawing does, in its settings and in the outline its window
// draws; a drawing stored on other paper keeps its own once read.
TEST_F(PrintTest, ANewDrawingsPaperIsThePaperItsIndexNames) {
    CCadWindow& w = Window();
    w.ClearToNewDrawing(false);
    std::uint8_t* dd = Defaults();
    ASSERT_EQ(cadGet<std::int16_t>(dd, D::kPaperSize), 3);
    ASSERT_EQ(cadGetPortrait(dd), 0);
    const double paper[4] = {cadGet<double>(dd, D::kPaper), cadGet<double>(dd, D::kPaper + 8),
                             cadGet<double>(dd, D::kPaper + 16), cadGet<double>(dd, D::kPaper + 24)};
    // Fortieths of a millimetre about the paper's centre.
    EXPECT_DOUBLE_EQ(paper[2] - paper[0], 17 * 25.4 * 40);
    EXPECT_DOUBLE_EQ(paper[3] - paper[1], 11 * 25.4 * 40);
    EXPECT_DOUBLE_EQ(paper[0] + paper[2], 0);
    EXPECT_DOUBLE_EQ(paper[1] + paper[3], 0);
    const CadRect& outline = *w.Engine().GetViewPort().GetPaperRect();
    EXPECT_NEAR(outline.Width() / outline.Height(), 17.0 / 11, 0.01);

    // Stored on A3 portrait and read back: its paper stays A3 portrait.
    cadPut<std::int16_t>(dd, D::kPaperSize, 13);
    cadSetPortrait(dd, 1);
    const double a3[4] = {-5940, -8400, 5940, 8400};
    for (int i = 0; i < 4; ++i)
        cadPut(dd, D::kPaper + 8 * i, a3[i]);
    const std::string stored = (m_folder / "on_a3.drg").string();
    ASSERT_EQ(cadStoreDrawing(w.Engine(), stored, 0, 0, 0), 0);
    CCadWindow other(nullptr);
    ASSERT_TRUE(other.CreateView(400, 300));
    ASSERT_EQ(cadLoadDrawing(other.Engine(), tDrgLoadRequest{stored, 1}), 1);
    const std::uint8_t* read = other.Engine().GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<std::int16_t>(read, D::kPaperSize), 13);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cadGet<double>(read, D::kPaper + 8 * i), a3[i]) << i;
}

TEST_F(PrintTest, APageThatCannotStartEndsThePrintWithItsError) {
    setenv("PRINTER", (m_folder / "missing" / "sheet.pdf").c_str(), 1);
    PaperLine(-10, 0, 10, 0);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("HARDCOPY", "0 0 1 15", false), 0);
    std::vector<std::string> captions;
    for (const ModalRecord& r : uiModalRecords())
        captions.push_back(r.caption);
    EXPECT_EQ(captions, std::vector<std::string>{"Error in StartPage"});
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing" / "sheet.pdf"));
    EXPECT_EQ(OutputKind, 0);
}

TEST_F(PrintTest, ACancelledPrintDialogPrintsNothingAndKeepsTheOrientation) {
    setenv("PRINTER", (m_folder / "never.pdf").c_str(), 1);
    std::vector<std::string> remarks;
    cadSetRemarkSink([&](const std::string& line) { remarks.push_back(line); });
    CCadWindow& w = Window();
    cadSetPortrait(Defaults(), 1);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadPrint(w.Engine()), 0);
    EXPECT_EQ(cadGetPortrait(Defaults()), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "never.pdf"));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "PrintDialog");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "REM *** Common PrintDialog error was 0 = 0x0");
    EXPECT_EQ(OutputKind, 0);
}

TEST_F(PrintTest, TheUserChoosesThePrinterAndItsDefaultsInTheDialogs) {
    const std::string pdf = (m_folder / "chosen.pdf").string();
    unsetenv("PRINTER");
    CCadWindow& w = Window();
    PaperLine(-10, 0, 10, 0);
    uiQueueAnswer(IDOK, pdf);                       // the print dialog
    uiQueueAnswer(IDOK, "type 101 2;uncheck 109");  // Printer Defaults
    EXPECT_EQ(cadPrint(w.Engine()), 0);
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    EXPECT_DOUBLE_EQ(cadPrintPenSettings().xOffset, 2);
    EXPECT_EQ(cadPrintPenSettings().allPensToBlack, 0);
    // The dialog's OK saved the profile.
    EXPECT_DOUBLE_EQ(Ini().GetReal("PRINT_PROFILE_PRINT", "XOFFSET", -1), 2);
    EXPECT_EQ(Ini().GetInt("PRINT_PROFILE_PRINT", "ALLPENSTOBLACK", -1), 0);
}

TEST_F(PrintTest, ALibraryPrintsTheDrawingThroughTheWindow) {
    const std::string pdf = (m_folder / "library.pdf").string();
    unsetenv("PRINTER");
    CCadWindow& w = Window();
    PaperLine(-10, 0, 10, 0);
    uiQueueAnswer(IDOK, pdf);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(w.gsPrint(), 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].kind, "PrintDialog");
}

TEST_F(PrintTest, PenByPenPlottingToAFilePortPausesForAPenChangeAfterEveryEight) {
    CCadWindow& w = Window();
    PrinterPortName = "FILE:";
    for (int i = 0; i < 2; ++i)
        uiQueueAnswer(IDOK);
    cadPlotPenByPen(w.Engine(), 1, 20);
    std::vector<std::string> shown;
    for (const ModalRecord& r : uiModalRecords())
        shown.push_back(r.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Change pens in plotter", "Change pens in plotter"}));
    EXPECT_EQ(CurrentPlotPen, 0);
    PrinterPortName = "LPT1:";
    cadPlotPenByPen(w.Engine(), 1, 20);
    EXPECT_EQ(uiModalRecords().size(), 2u);
    PrinterPortName.clear();
}

TEST_F(PrintTest, AFreshSettingsFileGivesOneDefaultProfile) {
    tPrintSettings settings;
    settings.profileNames = {"A", "B"};
    settings.minPen = 9;
    settings.ReadProfiles(Ini(), &Window().Engine().GetLayerTable());
    EXPECT_EQ(settings.profileNames, std::vector<std::string>{"PRINT"});
    EXPECT_EQ(settings.currentProfile, "PRINT");
    EXPECT_EQ(settings.printerArcs, 1);
    EXPECT_EQ(settings.allPensToBlack, 1);
    EXPECT_EQ(settings.scaleHatch, 0);
    EXPECT_EQ(settings.scaleFatLines, 1);
    EXPECT_EQ(settings.xOffset, 0);
    EXPECT_EQ(settings.minPen, 1);
    EXPECT_EQ(settings.maxPen, 15);
}

TEST_F(PrintTest, AProfileKeepsOnlyWidthsAndColoursThatDifferFromTheDrawing) {
    const tLayerTable* layers = &Window().Engine().GetLayerTable();
    tPrintSettings settings;
    settings.ReadProfiles(Ini(), layers);
    settings.penWidth[3] = 0.35;
    settings.penColour[4] = RGB(1, 2, 3);
    settings.xOffset = 1.25;
    settings.WriteProfile(Ini(), layers);
    INI_LIST reread(GetAllPaths()->cadIniPath.c_str());
    char text[64];
    reread.GetString("PRINTDEF", "PROFILES", "", text, sizeof text);
    EXPECT_STREQ(text, "PRINT");
    reread.GetString("PRINT_PROFILE_PRINT", "PEN4_COLOR", "", text, sizeof text);
    EXPECT_STREQ(text, "1 2 3");
    reread.GetString("PRINT_PROFILE_PRINT", "PEN3_WIDTH", "", text, sizeof text);
    EXPECT_STREQ(text, "0.350");
    reread.GetString("PRINT_PROFILE_PRINT", "XOFFSET", "", text, sizeof text);
    EXPECT_STREQ(text, "1.250");
    for (const char* absent : {"PEN0_WIDTH", "PEN3_COLOR", "PEN5_COLOR"})
        EXPECT_EQ(reread.Get("PRINT_PROFILE_PRINT", absent), nullptr) << absent;
    tPrintSettings back;
    back.ReadProfiles(reread, layers);
    EXPECT_EQ(back.penColour[4], RGB(1, 2, 3));
    EXPECT_DOUBLE_EQ(back.penWidth[3], 0.35);
    EXPECT_EQ(back.penColour[5], settings.penColour[5]);
}

TEST_F(PrintTest, ProfilesAreNotLimitedInNumber) {
    tPrintSettings settings;
    settings.profileNames.clear();
    for (int i = 0; i < 200; ++i)
        settings.profileNames.push_back("P" + std::to_string(i));
    settings.currentProfile = "P199";
    settings.WriteProfile(Ini(), nullptr);
    tPrintSettings back;
    back.ReadProfiles(Ini(), nullptr);
    ASSERT_EQ(back.profileNames.size(), 200u);
    EXPECT_EQ(back.profileNames.back(), "P199");
    EXPECT_EQ(back.currentProfile, "P199");
}

TEST_F(PrintTest, RenamingTheCurrentProfileMovesItsSection) {
    tPrintSettings& settings = cadPrintPenSettings();
    settings.ReadProfiles(Ini(), nullptr);
    settings.WriteProfile(Ini(), nullptr);
    ASSERT_NE(Ini().Get("PRINT_PROFILE_PRINT", "MINPEN"), nullptr);
    uiQueueAnswer(IDOK, "type 111 PLOTTER");
    EXPECT_EQ(cadPrinterDefaultsDialog(settings, nullptr, nullptr), 0);
    EXPECT_EQ(Ini().Get("PRINT_PROFILE_PRINT", "MINPEN"), nullptr);
    EXPECT_NE(Ini().Get("PRINT_PROFILE_PLOTTER", "MINPEN"), nullptr);
    EXPECT_EQ(settings.currentProfile, "PLOTTER");
    EXPECT_EQ(settings.profileNames, std::vector<std::string>{"PLOTTER"});
}

TEST_F(PrintTest, NewAndDeleteChangeTheStoredListAndTheLastProfileStays) {
    Window();
    tPrintSettings& settings = cadPrintPenSettings();
    settings.ReadProfiles(Ini(), nullptr);
    // New puts "NewProfile" before the selected one and makes it current;
    // deleting it leaves "PRINT", which cannot be deleted.
    uiQueueAnswer(IDOK, "press 114;press 112;press 112");
    uiQueueAnswer(IDOK);  // the warning
    EXPECT_EQ(cadPrinterDefaultsDialog(settings, nullptr, nullptr), 0);
    EXPECT_EQ(settings.profileNames, std::vector<std::string>{"PRINT"});
    char text[64];
    Ini().GetString("PRINTDEF", "PROFILES", "", text, sizeof text);
    EXPECT_STREQ(text, "PRINT");
    EXPECT_EQ(Ini().Get("PRINT_PROFILE_NewProfile", "MINPEN"), nullptr);
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Cannot delete, only one profile");
}

// A profile stored twice reads its first copy; saving it leaves one copy, so
// reading it again gives what was saved.
TEST_F(PrintTest, AProfileStoredTwiceIsSavedAsOneCopy) {
    const std::filesystem::path file = m_folder / "twice.ini";
    std::ofstream(file) << "[PRINTDEF]\nPROFILES=PRINT\nCURRPROFILE=PRINT\n"
                           "[PRINT_PROFILE_PRINT]\nMINPEN=2\n"
                           "[PRINT_PROFILE_PRINT]\nPEN4_WIDTH=0.900\nPEN4_COLOR=1 2 3\n";
    INI_LIST ini(file.c_str());
    tPrintSettings settings;
    settings.ReadProfiles(ini, nullptr);
    ASSERT_EQ(settings.minPen, 2);
    ASSERT_DOUBLE_EQ(settings.penWidth[4], 0);
    settings.WriteProfile(ini, nullptr);
    INI_LIST reread(file.c_str());
    tPrintSettings back;
    back.ReadProfiles(reread, nullptr);
    EXPECT_EQ(back.minPen, 2);
    EXPECT_DOUBLE_EQ(back.penWidth[4], 0);
    EXPECT_EQ(back.penColour[4], 0u);
    reread.DeleteSection("PRINT_PROFILE_PRINT");
    EXPECT_EQ(reread.Get("PRINT_PROFILE_PRINT", "PEN4_WIDTH"), nullptr);
}

// Two profiles, the second current, each with its own offset and pens.
void WriteTwoProfiles(INI_LIST& ini) {
    ini.SetString("PRINTDEF", "PROFILES", "A,B");
    ini.SetString("PRINTDEF", "CURRPROFILE", "B");
    ini.SetString("PRINT_PROFILE_A", "XOFFSET", "1.5");
    ini.SetString("PRINT_PROFILE_A", "MINPEN", "3");
    ini.SetString("PRINT_PROFILE_B", "XOFFSET", "2.5");
    ini.SetString("PRINT_PROFILE_B", "MINPEN", "7");
    ini.Save();
}

// A new name typed into the profile box and Enter pressed, the dialog's OK,
// renames the selected profile: the box gains no item and the first profile
// stays as it was.
TEST_F(PrintTest, ANameTypedIntoTheProfileBoxWithEnterRenamesTheSelectedProfile) {
    WriteTwoProfiles(Ini());
    tPrintSettings& settings = cadPrintPenSettings();
    settings.ReadProfiles(Ini(), nullptr);
    uiQueueAnswer(IDOK, "focus 111;key 111 Ctrl+A;key 111 C;key 111 Enter");
    EXPECT_EQ(cadPrinterDefaultsDialog(settings, nullptr, nullptr), 0);
    EXPECT_EQ(settings.profileNames, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(settings.currentProfile, "C");
    EXPECT_DOUBLE_EQ(settings.xOffset, 2.5);
    EXPECT_EQ(settings.minPen, 7);
    EXPECT_STREQ(Ini().Get("PRINT_PROFILE_A", "XOFFSET")->GetData(), "1.5");
    EXPECT_EQ(Ini().Get("PRINT_PROFILE_B", "XOFFSET"), nullptr);
    EXPECT_DOUBLE_EQ(Ini().GetReal("PRINT_PROFILE_C", "XOFFSET", -1), 2.5);
}

// Delete removes the selected profile and shows the next as it is stored,
// without writing it again; the stored list loses the name.
TEST_F(PrintTest, DeleteShowsTheNextProfileWithoutRewritingIt) {
    WriteTwoProfiles(Ini());
    Ini().SetString("PRINTDEF", "CURRPROFILE", "A");
    tPrintSettings& settings = cadPrintPenSettings();
    settings.ReadProfiles(Ini(), nullptr);
    uiQueueAnswer(IDCANCEL, "press 112");
    EXPECT_EQ(cadPrinterDefaultsDialog(settings, nullptr, nullptr), -1);
    EXPECT_EQ(Ini().Get("PRINT_PROFILE_A", "XOFFSET"), nullptr);
    EXPECT_STREQ(Ini().Get("PRINT_PROFILE_B", "XOFFSET")->GetData(), "2.5");
    EXPECT_EQ(Ini().Get("PRINT_PROFILE_B", "PRINTERARCS"), nullptr);
    char text[64];
    Ini().GetString("PRINTDEF", "PROFILES", "", text, sizeof text);
    EXPECT_STREQ(text, "B");
    Ini().GetString("PRINTDEF", "CURRPROFILE", "", text, sizeof text);
    EXPECT_STREQ(text, "B");
}

TEST_F(PrintTest, PenMappingsChangeTheCopyOnlyOnOk) {
    tPrintSettings settings;
    uiQueueAnswer(IDOK, "type 103 0.5;uncheck 104");
    EXPECT_EQ(cadShowPenMappingDlg(settings, nullptr), 0);
    EXPECT_DOUBLE_EQ(settings.penWidth[0], 0.5);
    EXPECT_EQ(settings.scaleWidthsInZoomPrint, 0);
    uiQueueAnswer(IDCANCEL, "type 103 0.7");
    EXPECT_EQ(cadShowPenMappingDlg(settings, nullptr), -1);
    EXPECT_DOUBLE_EQ(settings.penWidth[0], 0.5);
}

TEST_F(PrintTest, EachPenRowShowsItsTextOnGreyAndItsPrintedColourBesideIt) {
    tPrintSettings settings;
    settings.penColour[3] = RGB(200, 0, 0);
    settings.penWidth[3] = 0.35;
    CPenMappingDlg dialog(settings, nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(CPenMappingDlg::kList));
    ASSERT_NE(list, nullptr);
    std::string text;
    list->GetText(3, text);
    EXPECT_EQ(text, "3\t0.35");
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_LISTBOX;
    list->MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, static_cast<UINT>(HIWORD(GetDialogBaseUnits())));

    constexpr int kWidth = 300, kHeight = 16;
    const auto drawn = [&](UINT state, auto check) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap pixels;
        pixels.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&pixels);
        dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTBOX;
        item.itemID = 3;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = RECT{0, 0, kWidth, kHeight};
        list->DrawItem(&item);
        check(dc);
    };
    const int colourLeft = static_cast<CPenMappingList*>(list)->ColourLeft(RECT{0, 0, kWidth, kHeight});
    ASSERT_LT(colourLeft, kWidth - 4);
    drawn(0, [&](CDC& dc) {
        EXPECT_EQ(dc.GetPixel(0, kHeight / 2), RGB(192, 192, 192));
        EXPECT_EQ(dc.GetPixel((colourLeft + kWidth) / 2, kHeight / 2), RGB(200, 0, 0));
        bool inked = false;
        for (int x = 2; x < colourLeft && !inked; ++x)
            for (int y = 0; y < kHeight && !inked; ++y)
                inked = dc.GetPixel(x, y) == RGB(0, 0, 0);
        EXPECT_TRUE(inked) << "the row's text in black";
    });
    drawn(ODS_SELECTED, [&](CDC& dc) {
        EXPECT_EQ(dc.GetPixel(0, kHeight / 2), RGB(63, 63, 63)) << "the text part inverted";
        EXPECT_EQ(dc.GetPixel((colourLeft + kWidth) / 2, kHeight / 2), RGB(200, 0, 0));
    });

    // The shown list draws its rows so: pen 0 selected (inverted), pen 1 on grey.
    dialog.ShowWindow(SW_SHOW);
    PeekAndPump();
    CBitmap shown;
    ASSERT_TRUE(uiCopyWindowPixels(*list, shown));
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    screen.SelectObject(&shown);
    const int row = static_cast<int>(measure.itemHeight);
    bool grey = false, inverted = false;
    for (int x = 0; x < 6; ++x) {
        grey = grey || screen.GetPixel(x, row + row / 2) == RGB(192, 192, 192);
        inverted = inverted || screen.GetPixel(x, row / 2) == RGB(63, 63, 63);
    }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(inverted);
    dialog.DestroyWindow();
}

struct tPaperCase {
    std::int16_t index, portrait;
    double x1, y1, x2, y2;
};

TEST_F(PrintTest, ThePaperTurnsToTheOrientation) {
    const tPaperCase cases[] = {
        {13, 1, -5940, -8400, 5940, 8400},
        {13, 0, -8400, -5940, 8400, 5940},
        {4, 1, -4318, -5588, 4318, 5588},
        {99, 0, -5588, -4318, 5588, 4318},  // past the table: the last entry
    };
    std::uint8_t* dd = Defaults();
    for (const tPaperCase& c : cases) {
        cadPut<std::int16_t>(dd, D::kPaperSize, c.index);
        cadSetPortrait(dd, c.portrait);
        cadSetPaperSize(dd);
        EXPECT_EQ(cadGet<double>(dd, D::kPaper), c.x1) << c.index;
        EXPECT_EQ(cadGet<double>(dd, D::kPaper + 8), c.y1) << c.index;
        EXPECT_EQ(cadGet<double>(dd, D::kPaper + 16), c.x2) << c.index;
        EXPECT_EQ(cadGet<double>(dd, D::kPaper + 24), c.y2) << c.index;
    }
}

TEST_F(PrintTest, TheDriverLimitsPaperIsThePrintersPage) {
    const double kept[4] = {cadPaperSizeTable[15][0], cadPaperSizeTable[15][1], cadPaperSizeTable[15][2],
                            cadPaperSizeTable[15][3]};
    std::uint8_t* dd = Defaults();
    cadPut<std::int16_t>(dd, D::kPaperSize, 15);
    cadSetPortrait(dd, 1);
    std::int16_t width = 0, height = 0;
    cadPrinterPageSize(nullptr, width, height, &Window().Engine());
    EXPECT_EQ(width, 420);
    EXPECT_EQ(height, 297);
    // The page of 420 x 297 turned to portrait.
    EXPECT_EQ(cadGet<double>(dd, D::kPaper + 16), 11880);
    EXPECT_EQ(cadGet<double>(dd, D::kPaper + 24), 16800);
    for (int i = 0; i < 4; ++i)
        cadPaperSizeTable[15][i] = kept[i];
}

TEST_F(PrintTest, ADrawingLoadedOnTheDriverLimitsPaperTakesThePrintersPage) {
    unsetenv("PRINTER");
    if (!GetDefaultPrinterName().empty())
        GTEST_SKIP() << "this machine has a default printer";
    const double kept[4] = {cadPaperSizeTable[15][0], cadPaperSizeTable[15][1], cadPaperSizeTable[15][2],
                            cadPaperSizeTable[15][3]};
    cadPut<std::int16_t>(Defaults(), D::kPaperSize, 15);
    const std::string path = (m_folder / "limits.drg").string();
    ASSERT_EQ(cadStoreDrawing(Window().Engine(), path, 0, 0, 0), 0);
    CCadWindow other(nullptr);
    ASSERT_TRUE(other.CreateView(400, 300));
    ASSERT_EQ(cadLoadDrawing(other.Engine(), tDrgLoadRequest{path, 1}), 1);
    // Without a printer the page is the start-up page of 420 x 297 mm.
    const std::uint8_t* dd = other.Engine().GetDrawingState().GetDrawingDefaults();
    const double w = std::fabs(cadGet<double>(dd, D::kPaper + 16) - cadGet<double>(dd, D::kPaper));
    const double h = std::fabs(cadGet<double>(dd, D::kPaper + 24) - cadGet<double>(dd, D::kPaper + 8));
    EXPECT_EQ(std::max(w, h), 16800);
    EXPECT_EQ(std::min(w, h), 11880);
    for (int i = 0; i < 4; ++i)
        cadPaperSizeTable[15][i] = kept[i];
}

}  // namespace
