// The symbol picker as a real dialog: its grid sized in pixels, the fonts the
// machine has, mouse messages over its cells choosing a character, a release
// off the grid leaving it open, the highlighted cell and the enlarged view.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "map/ui/symbol_picker_dlg.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/window_pixels.h"

namespace {

using Picker = CSymbolPickerDlg;
constexpr const char* kFace = "Liberation Sans";

// The middle of a cell in the dialog's client coordinates.
CPoint CellMiddle(const Picker& picker, int row, int column) {
    const CRect grid = picker.GetGridRect();
    return CPoint(grid.left + column * Picker::kCellWidth + Picker::kCellWidth / 2,
                  grid.top + row * Picker::kCellHeight + Picker::kCellHeight / 2);
}

LPARAM At(CPoint point) {
    return MAKELPARAM(point.x, point.y);
}

// Posts its mouse messages as it opens; they arrive once the dialog runs.
class MousedPicker : public Picker {
public:
    // Cells as (row, column); a row of -1 is a point left of the grid.
    std::vector<std::pair<UINT, std::pair<int, int>>> input;

    BOOL OnInitDialog() override {
        Picker::OnInitDialog();
        for (const auto& [message, cell] : input) {
            const CPoint at = cell.first < 0 ? CPoint(GetGridRect().left - 3, GetGridRect().top + 5)
                                             : CellMiddle(*this, cell.first, cell.second);
            PostMessage(message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, At(at));
        }
        return TRUE;
    }
};

class SymbolPickerTest : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override {
        if (m_picker.m_hWnd != nullptr) {
            m_picker.DestroyWindow();
        }
        uiClearAnswers();
    }
    // Shown modeless, so a test can look at it between messages.
    void Open(const std::string& face, int current = -1) {
        m_picker.SetFontName(face);
        m_picker.SetCurrentChar(current);
        ASSERT_TRUE(m_picker.Create());
    }
    COLORREF GridPixel(int x, int y) {
        CBitmap pixels;
        EXPECT_TRUE(uiCopyWindowPixels(*m_picker.GetGridWindow(), pixels));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
        return dc.GetPixel(x, y);
    }

    Picker m_picker;
};

TEST_F(SymbolPickerTest, ClickedCellClosesWithItsCharacter) {
    struct Case {
        int row, column, code;
    };
    for (const Case c : {Case{0, 0, 32}, Case{6, 31, 255}, Case{2, 5, 101}, Case{6, 0, 224}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        MousedPicker picker;
        picker.SetFontName("liberation sans");
        picker.input = {{WM_MOUSEMOVE, {c.row, c.column}}, {WM_LBUTTONUP, {c.row, c.column}}};
        uiQueueAnswer(IDCANCEL, "wait 500");
        EXPECT_EQ(picker.DoModal(), IDOK);
        EXPECT_EQ(picker.GetHoveredChar(), c.code);
        // The face as the caller named it; the list's spelling only where the user picked one.
        EXPECT_EQ(picker.GetFontName(), "liberation sans");
        EXPECT_EQ(picker.GetFonts()[picker.GetChosenFont()].faceName, kFace);
    }
}

TEST_F(SymbolPickerTest, CharacterOfAFontPickedInTheCombo) {
    MousedPicker picker;
    picker.input = {{WM_MOUSEMOVE, {4, 10}}, {WM_LBUTTONUP, {4, 10}}};
    uiQueueAnswer(IDCANCEL, "select 3086 DejaVu Serif; wait 500");
    EXPECT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.GetHoveredChar(), 32 + 4 * 32 + 10);
    EXPECT_EQ(picker.GetFontName(), "DejaVu Serif");
}

TEST_F(SymbolPickerTest, ReleaseOffTheGridKeepsItOpen) {
    const std::vector<std::vector<std::pair<UINT, std::pair<int, int>>>> inputs = {
        {{WM_LBUTTONUP, {-1, 0}}},
        {{WM_MOUSEMOVE, {3, 3}}, {WM_MOUSEMOVE, {-1, 0}}, {WM_LBUTTONUP, {-1, 0}}},
    };
    for (const auto& input : inputs) {
        MousedPicker picker;
        picker.SetFontName(kFace);
        picker.input = input;
        uiQueueAnswer(IDCANCEL, "wait 300");
        EXPECT_EQ(picker.DoModal(), IDCANCEL);
        EXPECT_EQ(picker.GetHoveredChar(), -1);
    }
}

TEST_F(SymbolPickerTest, CancelAfterHoveringIsCancel) {
    MousedPicker picker;
    picker.SetFontName(kFace);
    picker.input = {{WM_MOUSEMOVE, {1, 1}}};
    uiQueueAnswer(IDCANCEL, "wait 300");
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
    // What the caller ignores: the cell last under the mouse.
    EXPECT_EQ(picker.GetHoveredChar(), 65);
}

TEST_F(SymbolPickerTest, OpensOnEveryFamilyWithTheGridInPixels) {
    Open("LIBERATION SANS");
    const CRect grid = m_picker.GetGridRect();
    EXPECT_EQ(grid.Width(), 640);
    EXPECT_EQ(grid.Height(), 175);
    CRect client;
    m_picker.GetClientRect(&client);
    EXPECT_GE(client.right, grid.right);
    EXPECT_GE(client.bottom, grid.bottom);

    const auto& fonts = m_picker.GetFonts();
    ASSERT_FALSE(fonts.empty());
    auto* combo = static_cast<CComboBox*>(m_picker.GetDlgItem(Picker::kFontCombo));
    EXPECT_EQ(combo->GetCount(), static_cast<int>(fonts.size()));
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        EXPECT_NE(fonts[i].faceName, fonts[i - 1].faceName) << "one entry per family";
    }
    ASSERT_GE(m_picker.GetChosenFont(), 0);
    EXPECT_EQ(fonts[m_picker.GetChosenFont()].faceName, kFace);
    std::string shown;
    combo->GetLBText(combo->GetCurSel(), shown);
    EXPECT_EQ(shown, kFace);
    ASSERT_NE(m_picker.GetGridWindow(), nullptr);
    EXPECT_TRUE(m_picker.GetGridWindow()->IsWindowVisible());
    EXPECT_FALSE(m_picker.GetGridFrame()->IsWindowVisible());
}

// The tip the dialog gives for a window as the mouse rests on it.
std::string TipOf(CWnd& dialog, CWnd& control) {
    TOOLTIPTEXT tip;
    tip.hdr.code = TTN_NEEDTEXT;
    tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(control.m_hWnd);
    tip.uFlags = TTF_IDISHWND;
    dialog.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    return tip.lpszText != nullptr ? tip.lpszText : "";
}

TEST_F(SymbolPickerTest, TipsOfTheComboAndTheGrid) {
    Open(kFace);
    EXPECT_EQ(TipOf(m_picker, *m_picker.GetDlgItem(Picker::kFontCombo)), "Select the font to be displayed");
    EXPECT_EQ(TipOf(m_picker, *m_picker.GetGridWindow()), "Select the symbol to be used");
    EXPECT_STREQ(m_picker.HelpPage(), "Symbol_Picker_Dialog.htm");
}

// The default font is not on this machine: the empty frame shows until a font is picked.
TEST_F(SymbolPickerTest, FontNotInstalledLeavesGridEmptyUntilOneIsPicked) {
    Open("WingDings");
    EXPECT_EQ(m_picker.GetChosenFont(), -1);
    EXPECT_EQ(m_picker.GetGridWindow(), nullptr);
    EXPECT_TRUE(m_picker.GetGridFrame()->IsWindowVisible());
    auto* combo = static_cast<CComboBox*>(m_picker.GetDlgItem(Picker::kFontCombo));
    EXPECT_EQ(combo->GetCurSel(), -1);

    // Hovering still tracks the cell; the enlarged view has nothing to show.
    m_picker.SendMessage(WM_MOUSEMOVE, 0, At(CellMiddle(m_picker, 1, 2)));
    EXPECT_EQ(m_picker.GetHoveredChar(), 66);

    combo->SetCurSel(combo->FindStringExact(-1, "DejaVu Serif"));
    m_picker.SendMessage(WM_COMMAND, MAKELONG(Picker::kFontCombo, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo->m_hWnd));
    EXPECT_EQ(m_picker.GetFontName(), "DejaVu Serif");
    ASSERT_GE(m_picker.GetChosenFont(), 0);
    EXPECT_EQ(m_picker.GetFonts()[m_picker.GetChosenFont()].faceName, "DejaVu Serif");
    ASSERT_NE(m_picker.GetGridWindow(), nullptr);
    EXPECT_TRUE(m_picker.GetGridWindow()->IsWindowVisible());
    EXPECT_FALSE(m_picker.GetGridFrame()->IsWindowVisible());
}

TEST_F(SymbolPickerTest, CurrentCharacterCellIsYellow) {
    Open(kFace, 'A');
    m_picker.GetGridWindow()->UpdateWindow();
    // Top left inside each cell, clear of the glyph: 'A' at row 1 column 1, 'B' beside it.
    EXPECT_EQ(GridPixel(1 * Picker::kCellWidth + 2, 1 * Picker::kCellHeight + 2), RGB(255, 255, 0));
    EXPECT_EQ(GridPixel(2 * Picker::kCellWidth + 2, 1 * Picker::kCellHeight + 2), RGB(255, 255, 255));
    // The cell lines.
    EXPECT_EQ(GridPixel(2 * Picker::kCellWidth, 10), RGB(0, 0, 0));
    EXPECT_EQ(GridPixel(10, 1 * Picker::kCellHeight), RGB(0, 0, 0));
}

TEST_F(SymbolPickerTest, PreviewAboveTheGridWhileHovering) {
    Open(kFace, 'B');
    // Through the grid's own window, in its coordinates, as the mouse comes in.
    m_picker.GetGridWindow()->SendMessage(WM_MOUSEMOVE, 0,
                                          MAKELPARAM(2 * Picker::kCellWidth + 5, 1 * Picker::kCellHeight + 5));
    EXPECT_EQ(m_picker.GetHoveredChar(), 66);
    EXPECT_EQ(CWnd::GetCapture(), &m_picker);
    CWnd* preview = m_picker.GetPreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsWindowVisible());
    std::string name;
    preview->GetWindowText(name);
    EXPECT_EQ(name, "SymEnlarged");
    CRect at, grid = m_picker.GetGridRect();
    preview->GetWindowRect(&at);
    m_picker.ClientToScreen(&grid);
    EXPECT_EQ(at.Width(), 100);
    EXPECT_EQ(at.Height(), 100);
    EXPECT_GE(at.left, 0);
    EXPECT_GE(at.top, 0);
    if (grid.top >= 100) {
        EXPECT_EQ(at.bottom, grid.top);
        EXPECT_EQ(at.left, (grid.left + grid.right) / 2);
    }

    // The current character enlarged on yellow.
    CBitmap pixels;
    ASSERT_TRUE(uiCopyWindowPixels(*preview, pixels));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(255, 255, 0));

    // Another cell: the same window, redrawn on white.
    m_picker.SendMessage(WM_MOUSEMOVE, 0, At(CellMiddle(m_picker, 1, 3)));
    EXPECT_EQ(m_picker.GetHoveredChar(), 67);
    ASSERT_EQ(m_picker.GetPreviewWindow(), preview);
    CBitmap after;
    ASSERT_TRUE(uiCopyWindowPixels(*preview, after));
    dc.SelectObject(&after);
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(255, 255, 255));

    // Off the grid: no character, no view, the mouse let go.
    const CRect inside = m_picker.GetGridRect();
    m_picker.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inside.left + 5, inside.bottom + 2));
    EXPECT_EQ(m_picker.GetHoveredChar(), -1);
    EXPECT_EQ(m_picker.GetPreviewWindow(), nullptr);
    EXPECT_NE(CWnd::GetCapture(), &m_picker);
}

// Near the screen's top right corner the view is moved onto the screen.
TEST_F(SymbolPickerTest, PreviewStaysOnTheScreen) {
    Open(kFace);
    CRect outer;
    m_picker.GetWindowRect(&outer);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    m_picker.MoveWindow(screenWidth - outer.Width() / 3, 0, outer.Width(), outer.Height());
    m_picker.SendMessage(WM_MOUSEMOVE, 0, At(CellMiddle(m_picker, 0, 0)));
    ASSERT_NE(m_picker.GetPreviewWindow(), nullptr);
    CRect at;
    m_picker.GetPreviewWindow()->GetWindowRect(&at);
    EXPECT_EQ(at.top, 0);
    EXPECT_EQ(at.right, screenWidth);
}

}  // namespace
