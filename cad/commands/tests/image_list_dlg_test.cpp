// The Image List dialog: its preview pane shows the selected image's picture
// fitted with its aspect kept (read back from the pane's window); a path
// cell's ellipsis button browses for a new path.

#include <gtest/gtest.h>

#include "cad/file/image_list_dlg.h"
#include "cad/render/cad_image.h"
#include "drg_fixture.h"
#include "gdal_test_image.h"
#include "platform/gdi/dc.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/modal_answers.h"
#include "shown_pixels.h"

namespace {

// Writes a small two-colour GeoTIFF, puts image elements in a list and drives the dialog over that
// list through its preview window and its grid. Results are read back as pixels, recorded modal
// boxes, cell texts and the element's own path. Each test creates the window itself and destroys
// it at the end, while the list it was opened on still exists. Modal answers are queued before the
// click that needs them.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// 40 x 20: the left half red, the right half blue.
void WriteHalves(const std::string& path) {
    WriteRgbImage(path, "GTiff", 40, 20, [](int x, int) { return x < 20 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
}

struct Shown : ShownPixels {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed copy
    // is recorded here and the test runs on.
    explicit Shown(CWnd& pane) : ShownPixels(pane) { EXPECT_TRUE(copied); }
};

class ImageListDialog : public DrgTest {
public:
    // One image element of path "/maps/old.tif" in the list.
    static CImageEl* AddOldImage(UI_LIST& elements) {
        auto* el = new CImageEl;
        el->SetPath("/maps/old.tif");
        elements.Add(el);
        return el;
    }
};

}  // namespace

TEST_F(ImageListDialog, TheSelectedPictureFillsThePaneWidthCentredOrSaysItIsNotLoaded) {
    WriteHalves(PathOf("halves.tif"));
    CadImage image(nullptr, nullptr);
    ASSERT_EQ(image.SetFile(PathOf("halves.tif").c_str(), 1), 0);
    UI_LIST elements;
    auto* loaded = new CImageEl;
    loaded->SetPath(PathOf("halves.tif"));
    loaded->SetImage(&image);
    elements.Add(loaded);
    auto* missing = new CImageEl;
    missing->SetPath(PathOf("gone.tif"));
    elements.Add(missing);

    // Released: the pane loads the picture again for its own device.
    image.Unload(-1);
    ASSERT_EQ(image.GetState(), kImageNotLoaded);
    CImageListDlg dialog(elements, Engine());
    ASSERT_TRUE(dialog.Create(nullptr));
    {
        const Shown shown(dialog.Preview());
        const int W = shown.size.cx, H = shown.size.cy;
        // The picture is twice as wide as high. Only in a pane narrower than that does the width
        // limit the fit, leaving bands above and below; the sample points further down rely on
        // this.
        ASSERT_LT(W * 20, H * 40) << "the pane is less wide than the picture for its height";
        // The fitted height comes to half the pane's width. A pane of 200 x 200 gives h = 100 and
        // top = 50, so the picture covers rows 50 to 149.
        const int h = static_cast<int>(H * (static_cast<double>(W) / H) / 2.0), top = (H - h) / 2;
        EXPECT_EQ(shown.At(1, H / 2), kRed);
        // Sampling two pixels to each side of the middle leaves room for rounding where red meets
        // blue.
        EXPECT_EQ(shown.At(W / 2 - 2, H / 2), kRed);
        EXPECT_EQ(shown.At(W / 2 + 2, H / 2), kBlue);
        EXPECT_EQ(shown.At(W - 2, H / 2), kBlue);
        EXPECT_EQ(shown.At(W / 4, top + 1), kRed);
        EXPECT_NE(shown.At(W / 4, top - 2), kRed) << "the band above the picture";
        EXPECT_NE(shown.At(W / 4, top + h + 1), kRed) << "the band below it";
    }
    dialog.RowChanged(1);
    {
        const Shown shown(dialog.Preview());
        EXPECT_EQ(shown.Count(kRed) + shown.Count(kBlue), 0);
        EXPECT_GT(shown.Count(RGB(0, 0, 0)), 10) << "Image not loaded.";
    }
    dialog.DestroyWindow();
    missing->SetImage(nullptr);
    // This element was given the address of the local image, so it drops the pointer before the
    // locals are destroyed.
    loaded->SetImage(nullptr);
}

TEST_F(ImageListDialog, APathCellsEllipsisButtonBrowsesForANewPath) {
    UI_LIST elements;
    CImageEl* el = AddOldImage(elements);
    CImageListDlg dialog(elements, Engine());
    ASSERT_TRUE(dialog.Create(nullptr));
    uiClearAnswers();
    ugDoubleClick(dialog.Grid(), 0, 0);
    EXPECT_TRUE(uiModalRecords().empty()) << "a double click does not browse";

    // The file dialog is modal, so its answer must be waiting before the click opens it.
    uiQueueAnswer(IDCANCEL);
    ugClickButton(dialog.Grid(), 0, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(uiModalRecords()[0].caption, "Browse for image file");
    EXPECT_EQ(el->GetPath(), "/maps/old.tif") << "cancelled";

    // The file must exist.
    WriteHalves(PathOf("new.tif"));
    uiQueueAnswer(IDOK, PathOf("new.tif"));
    ugClickButton(dialog.Grid(), 0, 0);
    EXPECT_EQ(el->GetPath(), PathOf("new.tif"));
    EXPECT_EQ(std::string(dialog.Grid().QuickGetText(0, 0)), PathOf("new.tif"));

    // An emptied cell asks nothing.
    dialog.Grid().QuickSetText(0, 0, "");
    // The two earlier browses are still on record and would fail the check for no boxes.
    uiClearAnswers();
    ugClickButton(dialog.Grid(), 0, 0);
    EXPECT_TRUE(uiModalRecords().empty());
    dialog.DestroyWindow();
}

TEST_F(ImageListDialog, TheGridWritesInSmallArialItsColumnsFillItAndTypingKeepsThePath) {
    UI_LIST elements;
    CImageEl* el = AddOldImage(elements);
    CImageListDlg dialog(elements, Engine());
    ASSERT_TRUE(dialog.Create(nullptr));
    CUGCtrl& grid = dialog.Grid();
    CUGCell cell;
    grid.GetGridDefault(&cell);
    LOGFONT font{};
    ASSERT_NE(grid.GetFont(cell.GetFontIndex()), nullptr);
    grid.GetFont(cell.GetFontIndex())->GetLogFont(&font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // A negative height asks for the character height rather than the cell height.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    RECT area{};
    grid.GetGridWnd()->GetClientRect(&area);
    const int path = grid.GetColWidth(0), load = grid.GetColWidth(1);
    EXPECT_NEAR(path + load, area.right - area.left, 2) << path << " " << load;
    // The widths are in the ratio 330 to 50: a grid 760 wide gives 660 and 100, a quotient of 6.6.
    // The tolerance takes up whole-pixel widths.
    EXPECT_NEAR(static_cast<double>(path) / load, 330.0 / 50.0, 0.5);

    grid.GotoCell(0, 0);
    ugType(grid, "/maps/typed.tif");
    ugPressKey(grid, VK_RETURN);
    EXPECT_EQ(el->GetPath(), "/maps/old.tif");
    dialog.DestroyWindow();
}
