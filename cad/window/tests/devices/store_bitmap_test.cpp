// STOREBITMAP and its "Bitmap Dimensions" dialog: the size chosen, the view
// rendered at that size and the image file written by the type chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_preview.h"
#include "cad/window/save_bmp_dim_dlg.h"
#include "window_fixture.h"

namespace {

using BmpDlg = CSaveBmpDimDlg;
using Bytes = std::vector<std::uint8_t>;

// Notes the edits and which controls are enabled when OK is pressed.
class ShownSizeDlg : public CSaveBmpDimDlg {
public:
    using CSaveBmpDimDlg::CSaveBmpDimDlg;
    // The texts are read before the base class handles OK, so they are what the user saw. With 500
    // typed and the 1024 by 768 size checked, they are 500 and 375 although the chosen size
    // differs.
    void OnOK() override {
        GetDlgItemText(kWidth, width);
        GetDlgItemText(kHeight, height);
        editsEnabled = GetDlgItem(kWidth)->IsWindowEnabled() != 0 &&
                       GetDlgItem(kHeight)->IsWindowEnabled() != 0 &&
                       GetDlgItem(kKeepAspect)->IsWindowEnabled() != 0;
        CSaveBmpDimDlg::OnOK();
    }
    std::string width, height;
    bool editsEnabled = false;
};

// Keeps only the message boxes, in the order shown; dialogs and help calls are in the same record.
std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            texts.push_back(r.text);
    return texts;
}

TEST(SaveBmpDimDlg, FixedSizesCustomSizesAndTheKeptRatio) {
    struct Case {
        // Steps played on the open dialog before its answer is given, separated by semicolons.
        const char* script;
        unsigned width, height;  // chosen
        const char* shownWidth;
        const char* shownHeight;
        bool editsEnabled;
    } cases[] = {
        {"", 800, 600, "800", "600", true},
        {"check 2636", 320, 240, "800", "600", false},
        {"check 2637", 640, 480, "800", "600", false},
        {"check 2638", 800, 600, "800", "600", false},
        {"type 2642 500; check 2639", 1024, 768, "500", "375", false},
        {"check 2636; check 2640", 800, 600, "800", "600", true},
        // The ratio 4:3 kept: the other edit follows, cut to a whole number and held to 3200.
        {"type 2642 400", 400, 300, "400", "300", true},
        {"type 2642 401", 401, 300, "401", "300", true},
        {"type 2643 3000", 3200, 3000, "3200", "3000", true},
        {"type 2643 1", 1, 1, "1", "1", true},
        // Without the ratio each edit stands alone.
        {"uncheck 2641; type 2642 123", 123, 600, "123", "600", true},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        // 800 by 600 sets the ratio the edits keep. Width 401 gives 300.75, cut to 300; height
        // 3000 gives 4000, held to 3200, so that pair no longer has the ratio.
        ShownSizeDlg dialog(800, 600);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.GetChosenWidth(), c.width) << c.script;
        EXPECT_EQ(dialog.GetChosenHeight(), c.height) << c.script;
        EXPECT_EQ(dialog.width, c.shownWidth) << c.script;
        EXPECT_EQ(dialog.height, c.shownHeight) << c.script;
        EXPECT_EQ(dialog.editsEnabled, c.editsEnabled) << c.script;
    }
}

TEST(SaveBmpDimDlg, SizesOutsideOneTo3200AreRefusedOnOk) {
    // The last script leaves a height of 0 and then checks a fixed size. It is refused too, so the
    // edits count even when their values would not be used.
    for (const char* script : {"type 2642 0", "uncheck 2641; type 2642 3201", "uncheck 2641; type 2643 x",
                               "uncheck 2641; type 2643 0; check 2639"}) {
        // Also empties the modal records, so each pass finds just its own warning.
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the warning
        // A refused OK leaves the dialog open, so it needs a second answer. DoModal returning
        // IDCANCEL shows that the first did not close it.
        uiQueueAnswer(IDCANCEL);
        BmpDlg dialog(800, 600);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << script;
        EXPECT_EQ(Boxes(), std::vector<std::string>{"Please enter a whole number from 1 to 3200"}) << script;
    }
}

TEST(SaveBmpDimDlg, HelpOpensTheDialogsPage) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tv_bmp_help_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "CAD" / "Dialogs");
    std::ofstream(folder / "CAD" / "Dialogs" / "Save_Bitmap_Dialog.htm") << "<html></html>";
    const std::string savedHelp = cadHelpFile;
    // The .chm itself is not created. The page lies in the folder CAD beside it, and the recorded
    // help text is the path below that folder.
    cadHelpFile = (folder / "CAD.chm").string();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "press 9");
    BmpDlg dialog(640, 480);
    dialog.DoModal();
    // Put back before the checks, so the outcome of the checks cannot leave the test's path
    // behind.
    cadHelpFile = savedHelp;
    std::filesystem::remove_all(folder);
    std::vector<std::string> help;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "Help")
            help.push_back(r.text);
    EXPECT_EQ(help, std::vector<std::string>{"Dialogs/Save_Bitmap_Dialog.htm"});
    EXPECT_TRUE(Boxes().empty());
}

// Three different channels, so a swap of red and blue in the file would show.
constexpr COLORREF kBackground = RGB(0x10, 0x20, 0x30);

class StoreBitmapTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The view is 4:3, which is why a typed width of 200 gives a height of 150 below.
        CCadWindow& w = Window(400, 300);
        cadPut<std::uint32_t>(w.Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground,
                              kBackground | (1u << 28));
        // A line across the middle of the view.
        const CadRect& view = w.GetVPort()->ViewWindow();
        // The mean is the middle whichever of the two edges has the larger value.
        const double y = (view.bottom + view.top) / 2;
        w.gsAddLine(view.left, y, view.right, y, 1, 1, 0, 0);
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    // A file that cannot be opened gives an empty result, so the callers check the size before
    // they look at pixels.
    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Passes no arguments, so the dialogs take their answers from the queue, which must be filled
    // first: the size dialog, then the file dialog.
    int Run() { return Window().Engine().Commands().InvokeVerb("STOREBITMAP", "", false); }
};

// A 24-bit bottom-up Windows bitmap's pixel as red, green, blue.
COLORREF BmpPixel(const Bytes& bmp, int x, int y) {
    const int width = cadGet<std::int32_t>(bmp.data(), 18), height = cadGet<std::int32_t>(bmp.data(), 22);
    // Rows are padded to a multiple of four bytes: 401 pixels take 1203 bytes and a stride of
    // 1204, while 200 pixels fill 600 exactly.
    const int stride = (width * 3 + 3) / 4 * 4;
    // The top row is stored last. In a 200 by 150 image pixel (0, 0) lies 149 * 600 = 89400 bytes
    // into the pixel data.
    const std::size_t at =
        cadGet<std::uint32_t>(bmp.data(), 10) + static_cast<std::size_t>((height - 1 - y) * stride + x * 3);
    // The file stores blue, green, red.
    return RGB(bmp[at + 2], bmp[at + 1], bmp[at]);
}

TEST_F(StoreBitmapTest, TheViewIsRenderedAtTheChosenSizeOnItsBackground) {
    // A copy, since the pointer would show the view port as it is after the command.
    const tViewPort before = *Window().GetVPort();
    const std::string path = Path("view.bmp");
    uiQueueAnswer(IDOK, "type 2642 200");
    uiQueueAnswer(IDOK, path);
    EXPECT_EQ(Run(), 0);
    const Bytes bmp = Read(path);
    // The two headers take 14 + 40 bytes, so anything longer holds pixel data.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(cadGet<std::int32_t>(bmp.data(), 18), 200);
    EXPECT_EQ(cadGet<std::int32_t>(bmp.data(), 22), 150);
    EXPECT_EQ(cadGet<std::uint16_t>(bmp.data(), 28), 24);
    EXPECT_EQ(BmpPixel(bmp, 0, 0), kBackground);
    EXPECT_EQ(BmpPixel(bmp, 199, 149), kBackground);
    // The line crosses the middle row band from side to side.
    int drawnInMiddle = 0;
    for (int x = 0; x < 200; ++x) {
        bool drawn = false;
        // The line should fall near row 75; five rows to either side allow for rounding and pen
        // width.
        for (int y = 70; y <= 80; ++y)
            drawn = drawn || BmpPixel(bmp, x, y) != kBackground;
        drawnInMiddle += drawn;
    }
    // Two of the 200 columns may miss, which leaves room for the line's ends.
    EXPECT_GE(drawnInMiddle, 198);
    // The window's view is as it was.
    const tViewPort& after = *Window().GetVPort();
    // Compared byte for byte, so a view recomputed with a small rounding error would fail.
    EXPECT_EQ(std::memcmp(&after.ViewWindow(), &before.ViewWindow(), sizeof(CadRect)), 0);
    EXPECT_EQ(std::memcmp(&after.GetDeviceRect(), &before.GetDeviceRect(), sizeof(RECT)), 0);
    EXPECT_EQ(OutputKind, 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StoreBitmapTest, WhileABackupIsStoredOnlyTheBackgroundIsDrawn) {
    const std::string path = Path("backup.bmp");
    uiQueueAnswer(IDOK, "check 2636");
    uiQueueAnswer(IDOK, path);
    cadBackupRunning = true;
    Run();
    // Cleared before the checks, as a failed ASSERT leaves the test at once and the flag would
    // stay set for later tests.
    cadBackupRunning = false;
    const Bytes bmp = Read(path);
    ASSERT_GT(bmp.size(), 54u);
    int drawn = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            drawn += BmpPixel(bmp, x, y) != kBackground;
    // The fixture's line is in the drawing, so a normal run would give a count above zero.
    EXPECT_EQ(drawn, 0);
}

TEST_F(StoreBitmapTest, TheSizeDialogOpensWithTheViewsSizeAndAFixedSizeIsExact) {
    const std::string path = Path("fixed.bmp");
    uiQueueAnswer(IDOK, "check 2636");
    uiQueueAnswer(IDOK, path);
    Run();
    // The size dialog and the file dialog, with no message box.
    ASSERT_EQ(uiModalRecords().size(), 2u);
    const Bytes bmp = Read(path);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(cadGet<std::int32_t>(bmp.data(), 18), 320);
    EXPECT_EQ(cadGet<std::int32_t>(bmp.data(), 22), 240);
    // Custom size as opened: the view's own 400 by 300 pixels.
    uiClearAnswers();
    // An empty script presses OK on the values the dialog opened with.
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDYES);  // replace the file
    Run();
    const Bytes view = Read(path);
    EXPECT_EQ(cadGet<std::int32_t>(view.data(), 18), 400);
    EXPECT_EQ(cadGet<std::int32_t>(view.data(), 22), 300);
}

TEST_F(StoreBitmapTest, TheChosenFileTypeDecidesWhateverTheNameAndPngFollowsTheName) {
    struct Case {
        // The line before the path picks the file type in the save dialog.
        const char* answer;
        const char* name;
        // The leading bytes that tell the format. The first type writes a bitmap for plain.bmp but
        // a PNG for picture.png, while the second writes a JPEG even under a .bmp name.
        std::string signature;
    } cases[] = {
        {"filter 2\n", "jpeg.bmp", "\xFF\xD8\xFF"},
        {"filter 3\n", "tiff.tif", "II*"},
        {"filter 1\n", "plain.bmp", "BM"},
        {"filter 1\n", "picture.png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "check 2636");
        uiQueueAnswer(IDOK, std::string(c.answer) + Path(c.name));
        Run();
        const Bytes file = Read(Path(c.name));
        // Must hold before the next check, which steps that many bytes into the file.
        ASSERT_GE(file.size(), c.signature.size()) << c.name;
        EXPECT_EQ(std::string(file.begin(), file.begin() + static_cast<long>(c.signature.size())),
                  c.signature)
            << c.name;
    }
}

TEST_F(StoreBitmapTest, CancelsSaveNothingAndAFailedSaveIsReported) {
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(uiModalRecords().size(), 1u);  // no file dialog after the size dialog's Cancel
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 2636");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Boxes().empty());
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 2636");
    // The folder does not exist, so the file cannot be created. The verb still returns 0, and the
    // message box is what tells this from a save.
    uiQueueAnswer(IDOK, Path("missing/folder/view.bmp"));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error saving bitmap"});
}

}  // namespace
