// The grid's line-type cell: its button drops the list of line types below
// the cell, a pick is written once the grid's owner agrees, the list closes
// on Escape and on a second click of the button, and the cell draws its
// label over the pattern's sample (the open list saved as a PNG, also into
// $TV_SCREENSHOT_DIR when set).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/store/block_expand.h"
#include "cad/style/ug_line_type_combo.h"
#include "platform/gdi/recording_dc.h"
#include "platform/grid/grid_input.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// A grid owner that notes the cell type's notifications and agrees as told.
class LineGrid : public CUGCtrl {
public:
    // One entry per notification as "id col,row message text": picking the fifth type in row 2
    // ends in " 1,2 101 5".
    std::vector<std::string> notes;
    // Handed back as the answer to each notification; false makes the owner refuse the pick.
    bool agree = true;

    void OnSheetSetup(int) override {
        // SetUp fills rows 0 to 39 of column 1, so the sheet must not be made smaller than that.
        SetNumberRows(40);
        SetNumberCols(3);
    }
    int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param) override {
        // Reads param as a C string, so this owner suits only cell types whose notifications carry
        // text there.
        notes.push_back(std::to_string(id) + " " + std::to_string(col) + "," + std::to_string(row) + " " +
                        std::to_string(msg) + " " + reinterpret_cast<const char*>(param));
        return agree;
    }
};

class GridLineTypeTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        ASSERT_TRUE(m_frame.Create(nullptr, "lines", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 520, 400},
                                   nullptr, 0));
        ASSERT_TRUE(m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 500, 360}, &m_frame, 77));
        m_grid.SetColWidth(1, 220);
        m_combo = std::make_unique<CUGLineTypeCombo>(&Window());
        // The grid gets a bare pointer and an id; the fixture keeps ownership of the cell type.
        m_id = m_grid.AddCellType(m_combo.get());
        // Every row starts with the value "2", so a test may open whichever row it needs and
        // recognise an unchanged cell.
        for (long row = 0; row < 40; ++row) {
            m_grid.QuickSetCellType(1, row, m_id);
            m_grid.QuickSetText(1, row, "2");
        }
        PeekAndPump();
    }
    void TearDown() override {
        m_combo.reset();
        m_grid.DestroyWindow();
        m_frame.DestroyWindow();
        WindowTest::TearDown();
    }
    CUGLineTypeListBox& List() { return m_combo->DropList(); }
    // The handle is checked first because the list has no window until it has been opened.
    bool Open() { return List().m_hWnd != nullptr && List().IsWindowVisible(); }
    // Converted to screen coordinates, in which GetWindowRect gives the list's own position.
    RECT ScreenCell(int col, long row) {
        RECT cell{};
        m_grid.GetCellRect(col, row, &cell);
        m_grid.ClientToScreen(&cell);
        return cell;
    }
    // A click on line n of the open list.
    void ClickLine(int n) {
        const int height = GetSystemMetrics(SM_CYMENU);
        uiClick(&List(), POINT{20, n * height + height / 2});
        PeekAndPump();
    }
    // Calls OnDraw directly on a recording surface. The cell is a local copy of the one at column
    // 1, row 2, so the text and flags set here never reach the grid.
    std::unique_ptr<CRecordingDC> Draw(const char* text, int current, long typeEx = 0) {
        auto dc = std::make_unique<CRecordingDC>(kWidth, kHeight);
        CUGCell cell;
        m_grid.GetCell(1, 2, &cell);
        cell.SetText(text);
        cell.SetCellTypeEx(typeEx);
        RECT rect{0, 0, kWidth, kHeight};
        m_combo->OnDraw(dc.get(), &rect, 1, 2, &cell, 0, current);
        return dc;
    }
    // Whether a label was drawn: the whole text, or (whole false) one beginning with it.
    static bool Drew(const CRecordingDC& dc, const std::string& text, bool whole = true) {
        // Looking with rfind at position 0 only matches a call that begins with the text. The
        // closing quote is added for a whole label, so that a longer one does not pass.
        for (const std::string& call : dc.GetCalls())
            if (call.rfind("DrawText(\"" + text + (whole ? "\"" : ""), 0) == 0)
                return true;
        return false;
    }

    static constexpr int kWidth = 200, kHeight = 20;
    CWnd m_frame;
    LineGrid m_grid;
    std::unique_ptr<CUGLineTypeCombo> m_combo;
    int m_id = -1;
};

TEST_F(GridLineTypeTest, TheTypeIsNamedAndIdentified) {
    EXPECT_STREQ(m_combo->GetName(), "CAD Line Type Combo");
    const UGID* id = m_combo->GetUGID();
    EXPECT_EQ(id->Data1, 0x0F6B8D00u);
    EXPECT_EQ(id->Data2, 0xC618);
    EXPECT_EQ(id->Data3, 0x4A2E);
    EXPECT_EQ(id->Data4[0], 0x9B);
    EXPECT_EQ(id->Data4[7], 0xB8);
    RECT area{0, 0, 100, 20};
    EXPECT_TRUE(m_combo->GetEditArea(&area));
    // The button's width and one more pixel are kept from the text: with a button of 17, the area
    // ends at 82.
    EXPECT_EQ(area.right, 100 - GetSystemMetrics(SM_CXVSCROLL) - 1);
}

TEST_F(GridLineTypeTest, TheButtonDropsTheLineTypesBelowTheCellWithTheValueSelected) {
    ugClickButton(m_grid, 1, 2);
    ASSERT_TRUE(Open());
    const int count = cadLineTypes().GetCount();
    EXPECT_EQ(List().GetCount(), count) << "the line types only";
    // The cell holds "2", and the list counts from zero.
    EXPECT_EQ(List().GetCurSel(), 1);
    RECT list{};
    List().GetWindowRect(&list);
    const RECT cell = ScreenCell(1, 2);
    EXPECT_EQ(list.top, cell.bottom);
    EXPECT_EQ(list.left, cell.left + 10);
    EXPECT_EQ(list.right - list.left, cell.right - cell.left);
    EXPECT_EQ(list.bottom - list.top, 12 * 16 + 2) << "sixteen lines of the grid's font height";
    EXPECT_EQ(m_combo->GetDropCol(), 1);
    EXPECT_EQ(m_combo->GetDropRow(), 2);
}

TEST_F(GridLineTypeTest, AListOpenedNearTheBottomMovesUpInsideTheView) {
    RECT view{};
    m_grid.GetGridWnd()->GetWindowRect(&view);
    long row = 0;
    // Stops at the last row that still lies wholly inside the view, where a list below the cell
    // would have no room.
    while (ScreenCell(1, row + 1).bottom <= view.bottom)
        ++row;
    ugClickButton(m_grid, 1, row);
    ASSERT_TRUE(Open());
    RECT list{};
    List().GetWindowRect(&list);
    EXPECT_LE(list.bottom, view.bottom);
    EXPECT_LT(list.top, ScreenCell(1, row).bottom);
    // The same height as in the middle of the grid: the list is moved up, not shortened.
    EXPECT_EQ(list.bottom - list.top, 12 * 16 + 2);
}

TEST_F(GridLineTypeTest, APickIsWrittenOnlyWhenTheOwnerAgrees) {
    ugClickButton(m_grid, 1, 2);
    ClickLine(4);
    EXPECT_EQ(m_grid.notes, std::vector<std::string>{std::to_string(m_id) + " 1,2 101 5"});
    EXPECT_STREQ(m_grid.QuickGetText(1, 2), "5");
    EXPECT_FALSE(Open());
    // Column -1 stands for no open cell once the list has closed.
    EXPECT_EQ(m_combo->GetDropCol(), -1);

    // Refusing must block only the write; the list closes all the same. Row 3 is used because it
    // still holds its first value.
    m_grid.agree = false;
    ugClickButton(m_grid, 1, 3);
    ASSERT_TRUE(Open());
    ClickLine(6);
    EXPECT_EQ(m_grid.notes.back(), std::to_string(m_id) + " 1,3 101 7");
    EXPECT_STREQ(m_grid.QuickGetText(1, 3), "2") << "a refused pick leaves the cell";
    EXPECT_FALSE(Open());
}

TEST_F(GridLineTypeTest, ByLayerAndTheSymbolLineAreLabelledButNotOffered) {
    const int count = cadLineTypes().GetCount();
    ugClickButton(m_grid, 1, 2);
    ASSERT_TRUE(Open());
    EXPECT_EQ(List().GetCount(), count);
    uiPressKey(&List(), VK_ESCAPE);
    PeekAndPump();
    const struct {
        int value;
        std::string label;
    } cases[] = {{count + 1, "ByLayer"}, {count + 2, "Symbol-"}};
    for (const auto& c : cases) {
        const std::string value = std::to_string(c.value);
        // With 12 types the values are 13 and 14. The symbol line's label goes on after the
        // hyphen, so only its beginning is compared.
        EXPECT_TRUE(Drew(*Draw(value.c_str(), 0), c.label, c.label != "Symbol-")) << c.label;
        // GetPen gives the value of the last cell drawn, so it has to follow the Draw above.
        EXPECT_EQ(m_combo->GetPen(), c.value);
    }
}

TEST_F(GridLineTypeTest, EscapeClosesTheListWithoutAPick) {
    ugClickButton(m_grid, 1, 2);
    ASSERT_TRUE(Open());
    uiPressKey(&List(), VK_ESCAPE);
    PeekAndPump();
    EXPECT_FALSE(Open());
    // Without a note the owner was never asked, so Escape does not go through the path of a pick.
    EXPECT_TRUE(m_grid.notes.empty());
    EXPECT_STREQ(m_grid.QuickGetText(1, 2), "2");
}

TEST_F(GridLineTypeTest, TheOpenCellsButtonClosesTheListWithoutOpeningItAgain) {
    ugClickButton(m_grid, 1, 2);
    ASSERT_TRUE(Open());
    ugClickButton(m_grid, 1, 2);
    PeekAndPump();
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_combo->GetDropCol(), -1);
    // The click that closes the list must not leave the button blocked, so one more click has to
    // open it.
    ugClickButton(m_grid, 1, 2);
    EXPECT_TRUE(Open()) << "the next click opens it";
}

TEST_F(GridLineTypeTest, EnterOrControlDownOpensTheListOfTheCurrentCell) {
    m_grid.GotoCell(1, 5);
    // Down without Control stays the grid's own key and moves from row 5 to 6; the list then opens
    // for row 6.
    ugPressKey(m_grid, VK_DOWN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(m_grid.GetCurrentRow(), 6);
    ugPressKey(m_grid, VK_DOWN, UG_INPUT_CONTROL);
    ASSERT_TRUE(Open());
    EXPECT_EQ(m_combo->GetDropRow(), 6);
    EXPECT_EQ(m_combo->StartDropList(), 1) << "open already";
    uiPressKey(&List(), VK_ESCAPE);
    PeekAndPump();
    m_grid.GotoCell(1, 8);
    ugPressKey(m_grid, VK_RETURN);
    EXPECT_TRUE(Open());
    EXPECT_EQ(m_grid.GetCurrentRow(), 8) << "Enter opens the list instead of moving";
}

TEST_F(GridLineTypeTest, TheCellDrawsItsLabelOverThePatternBesideTheButton) {
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    const int textRight = kWidth - button - 1;
    auto dc = Draw("1", 0);
    EXPECT_TRUE(Drew(*dc, "1 " + cadLineTypes().Get(1)->name));
    int black = 0;
    // Scans one pixel row near the bottom of the cell, below the label, and expects black in all
    // of it.
    for (int x = 0; x < textRight; ++x)
        black += dc->GetPixel(x, kHeight - 4) == RGB(0, 0, 0) ? 1 : 0;
    EXPECT_EQ(black, textRight) << "the first line type is continuous across the text area";
    // The arrow: rows of 5, 3 and 1 black pixels in the middle of the button.
    const int x = kWidth - button + (button - 5) / 2, y = (kHeight - 3) / 2;
    const int widths[] = {5, 3, 1};
    for (int k = 0; k < 3; ++k) {
        // Runs from one pixel left of the arrow to one right of it, so a wider arrow fails too. In
        // row 1 only i = 1 to 3 may be black.
        for (int i = -1; i <= 5; ++i) {
            const bool inRow = i >= k && i < k + widths[k];
            EXPECT_EQ(dc->GetPixel(x + i, y + k) == RGB(0, 0, 0), inRow) << "arrow row " << k << " at " << i;
        }
    }

    auto current = Draw("1", 1);
    EXPECT_EQ(current->GetPixel(textRight / 2, 2), GetSysColor(COLOR_HIGHLIGHT)) << "the current cell's look";
    // With 12 types the last labelled value is 14, so "15" needs fewer drawing calls.
    EXPECT_TRUE(Draw("15", 0)->GetCalls().size() < dc->GetCalls().size())
        << "no label beyond the symbol line";

    EXPECT_FALSE(Drew(*Draw("13", 0, kLineTypeComboPlainUnlessCurrent), "ByLayer")) << "drawn as text";
    EXPECT_TRUE(Drew(*Draw("13", 1, kLineTypeComboPlainUnlessCurrent), "ByLayer")) << "unless current";

    // The engine is shared state, so it is put back below for whatever runs next.
    cadSetCurrentEngine(nullptr);
    EXPECT_TRUE(Draw("1", 0)->GetCalls().empty()) << "nothing without a current CAD window";
    cadSetCurrentEngine(&Window().Engine());
}

TEST_F(GridLineTypeTest, TheGridShowsItsLineTypeListOpen) {
    // Rows 0 to 7 get the values 1 to 8 for a picture with different patterns, which makes row 2
    // hold "3", list index 2.
    for (long row = 0; row < 8; ++row)
        m_grid.QuickSetText(1, row, std::to_string(row + 1).c_str());
    m_grid.QuickSetText(0, 2, "Boundary");
    ugClickButton(m_grid, 1, 2);
    ASSERT_TRUE(Open());
    EXPECT_EQ(List().GetCurSel(), 2) << "the cell's own value";
    // Lets pending paint messages run, so that the open list is in the picture before it is saved.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const std::filesystem::path png = m_folder / "grid_line_type_combo_open.png";
    ASSERT_TRUE(m_frame.SaveAsPng(png.string().c_str()));
    // Only guards against an empty or trivial picture; the pixels are not compared.
    EXPECT_GT(std::filesystem::file_size(png), 2000u);
    // The directory must already exist, since copy_file does not create it and throws on failure.
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
