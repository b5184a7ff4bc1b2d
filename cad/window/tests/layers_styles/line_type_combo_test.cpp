// The owner-drawn line-type lists: items and labels, the painting of an item
// (sample, selected and disabled looks), the control bar's item painter, and
// the line defaults dialog with its list open (saved as a PNG, also into
// $TV_SCREENSHOT_DIR when set).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/render/tdc.h"
#include "cad/store/block_expand.h"
#include "cad/store/style_list.h"
#include "cad/style/line_style.h"
#include "cad/style/line_style_dlg.h"
#include "cad/style/line_type_combo.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// The id 901 is the one SetUp hands to SubclassDlgItem, so the two must agree. CBS_OWNERDRAWFIXED
// makes every item the same height and leaves its painting to the control's owner.
const DlgTemplate kLineTypeField{
    900, "Line types", {{901, DlgKind::ComboDropList, nullptr, nullptr, 0, 0, 0, 0, CBS_OWNERDRAWFIXED}}};

constexpr int kItemWidth = 200, kItemHeight = 18;

// Compares whole call texts, so the expected string must match the recorder's format exactly,
// commas and spacing included.
bool Called(const CRecordingDC& dc, const std::string& call) {
    const auto& calls = dc.GetCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A COLORREF is recorded as one decimal number: white, RGB(255, 255, 255), is looked for as
// "SetTextColor(16777215)".
std::string TextColour(COLORREF colour) {
    return "SetTextColor(" + std::to_string(colour) + ")";
}

// Pixels of one row, from x on, that have the colour.
int CountInRow(const CRecordingDC& dc, int y, COLORREF colour, int from = 0) {
    int n = 0;
    // Counting from 0, an unbroken line gives exactly kItemWidth; starting at kItemWidth / 2
    // leaves out the label, which stands on the left.
    for (int x = from; x < kItemWidth; ++x)
        n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
}

// Builds by hand what Windows would send with WM_DRAWITEM. The item borrows the handle of dc, so
// dc must outlive it.
DRAWITEMSTRUCT Item(CDC& dc, int position, UINT state, UINT action = ODA_DRAWENTIRE) {
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_COMBOBOX;
    item.itemID = static_cast<UINT>(position);
    item.itemAction = action;
    item.itemState = state;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, 0, kItemWidth, kItemHeight};
    return item;
}

// Holds a real dialog with the subclassed combo in it, yet paints items through direct calls on a
// recorder, so that pixels and calls can be checked without a screen.
class LineTypeComboTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // The dialog has to exist first, because creating it creates control 901, which the next
        // line attaches to m_combo.
        ASSERT_TRUE(m_dialog.Create(nullptr));
        ASSERT_TRUE(m_combo.SubclassDlgItem(901, &m_dialog));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the dialog and its combo go before the base fixture takes down
        // its own window.
        m_dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // Each call paints on a new recorder, so an empty call list means that this one item painted
    // nothing, whatever was drawn before.
    std::unique_ptr<CRecordingDC> Draw(int position, UINT state) {
        auto dc = std::make_unique<CRecordingDC>(kItemWidth, kItemHeight);
        DRAWITEMSTRUCT item = Item(*dc, position, state);
        m_combo.DrawItem(&item);
        return dc;
    }
    std::int32_t AddBlock(std::string name) {
        std::int32_t key = -1;
        // The new block's key comes back through the reference argument; the tests then use it as
        // a symbol index.
        cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 0, 0, key, true);
        return key;
    }

    CDialog m_dialog{kLineTypeField};
    CLineTypeCombo m_combo;
};

TEST_F(LineTypeComboTest, SetupAddsTheLineTypesAndThreeExtrasAndSelectsTheLineType) {
    // The numbers below rest on this count: 12 line types take positions 0 to 11 and the three
    // extras 12 to 14, 15 items in all.
    ASSERT_EQ(cadLineTypes().GetCount(), 12);
    // Setup takes a line type counted from 1 while list positions count from 0, so 4 selects
    // position 3.
    m_combo.Setup(4);
    ASSERT_EQ(m_combo.GetCount(), 15);
    std::string text;
    m_combo.GetLBText(0, text);
    EXPECT_EQ(text, "1");
    // The stored text is just the position plus one, even for an extra; the readable label comes
    // from cadLineTypeLabel.
    m_combo.GetLBText(14, text);
    EXPECT_EQ(text, "15");
    EXPECT_EQ(m_combo.GetCurSel(), 3);
}

TEST_F(LineTypeComboTest, LabelsNameTheLineTypesAndTheExtrasOfEachList) {
    const std::int32_t tree = AddBlock("TREE");
    // Position 1 is line type 2, since the table is asked by numbers from 1; the label is that
    // number, a space and the name.
    const std::string second = "2 " + cadLineTypes().Get(2)->name;
    // With three extras the order after the line types is ByLayer, ByBlock, symbol. With two,
    // ByBlock drops out and the symbol moves up from 13 + 1 to 13, so position 14 is already past
    // the end and has an empty label.
    const struct {
        int position;
        int extras;
        std::string label;
    } cases[] = {
        {1, 3, second}, {12, 3, "ByLayer"}, {13, 3, "ByBlock"}, {14, 3, "Symbol-TREE"}, {15, 3, ""},
        {-1, 3, ""},    {1, 2, second},     {12, 2, "ByLayer"}, {13, 2, "Symbol-TREE"}, {14, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cadLineTypeLabel(Engine(), c.position, tree, c.extras), c.label)
            << c.position << " of a list with " << c.extras << " extras";
}

TEST_F(LineTypeComboTest, ALineTypeItemShowsItsPatternAboveTheBottom) {
    EXPECT_TRUE(Draw(1, 0)->GetCalls().empty()) << "nothing is painted before Setup";
    m_combo.Setup(1);
    // Row 18 - 4 = 14, near the bottom edge, is where the combo's own items have their sample.
    const int sampleRow = kItemHeight - 4;
    auto dashed = Draw(1, 0);
    // The bounds on both sides matter: more than 20 black pixels shows that a line was drawn,
    // fewer than 200 that it has gaps.
    const int black = CountInRow(*dashed, sampleRow, RGB(0, 0, 0));
    EXPECT_GT(black, 20);
    EXPECT_LT(black, kItemWidth) << "the second line type is dashed: gaps";
    EXPECT_EQ(CountInRow(*Draw(0, 0), sampleRow, RGB(0, 0, 0)), kItemWidth) << "the first is continuous";

    auto selected = Draw(0, ODS_SELECTED);
    // The pixel at the right end of row 1 is clear of both label and sample, so it shows the plain
    // background.
    EXPECT_EQ(selected->GetPixel(kItemWidth - 1, 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(CountInRow(*selected, sampleRow, RGB(255, 255, 255)), kItemWidth) << "a white sample";
    EXPECT_TRUE(Called(*selected, TextColour(GetSysColor(COLOR_HIGHLIGHTTEXT))));

    // Right of the label, whose descenders reach the sample's row.
    EXPECT_EQ(CountInRow(*Draw(12, 0), sampleRow, RGB(0, 0, 0), kItemWidth / 2), 0)
        << "ByLayer has no sample";
    // Fifteen items end at position 14, so 15 is the first position that must leave the recorder
    // untouched.
    EXPECT_TRUE(Draw(15, 0)->GetCalls().empty()) << "a position past the symbol line";
}

TEST_F(LineTypeComboTest, ADisabledItemHasGreyTextAndNoSample) {
    m_combo.Setup(1);
    // Position 0 is the continuous line type, which fills the whole row when enabled, so an empty
    // right half here is due to the disabled state alone.
    auto disabled = Draw(0, ODS_DISABLED);
    EXPECT_EQ(CountInRow(*disabled, kItemHeight - 4, RGB(0, 0, 0), kItemWidth / 2), 0);
    EXPECT_TRUE(Called(*disabled, TextColour(GetSysColor(COLOR_GRAYTEXT))));
}

TEST_F(LineTypeComboTest, NothingIsPaintedWithoutACurrentCadWindow) {
    m_combo.Setup(1);
    // The current engine is global to the process, so it is put back within the test. Painting
    // then works again without a second Setup.
    cadSetCurrentEngine(nullptr);
    EXPECT_TRUE(Draw(0, 0)->GetCalls().empty());
    cadSetCurrentEngine(&Engine());
    EXPECT_FALSE(Draw(0, 0)->GetCalls().empty());
}

TEST_F(LineTypeComboTest, ItemsAreAMenuHighAndAComboMadeByProgramIsOwnerDrawn) {
    MEASUREITEMSTRUCT measure;
    m_combo.MeasureItem(&measure);
    EXPECT_EQ(static_cast<int>(measure.itemHeight), GetSystemMetrics(SM_CYMENU));

    CLineTypeCombo made;
    // The style argument is 0, so the style bits checked below are ones that Create adds itself.
    ASSERT_TRUE(made.Create(0, RECT{10, 10, 210, 200}, &m_dialog, 902));
    const DWORD style = made.GetStyle();
    EXPECT_NE(style & CBS_OWNERDRAWFIXED, 0u);
    // CBS_DROPDOWNLIST consists of two bits, one of them shared with CBS_DROPDOWN. Testing for
    // non-zero would accept a plain drop-down, hence the comparison with the full value.
    EXPECT_EQ(style & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST);
    EXPECT_NE(style & WS_VISIBLE, 0u);
    made.Setup(2);
    EXPECT_EQ(made.GetCurSel(), 1);
    // This combo is a child of m_dialog and a local object, so its window is destroyed before the
    // object goes out of scope.
    made.DestroyWindow();
}

// Goes past the combo and calls the renderer's item painter directly, which takes the pen and
// width as arguments. No Setup is needed for that.
class LineTypeItemTest : public LineTypeComboTest {
public:
    std::unique_ptr<CRecordingDC> Paint(int position, std::int32_t pen, float width,
                                        UINT action = ODA_DRAWENTIRE, UINT state = 0) {
        auto dc = std::make_unique<CRecordingDC>(kItemWidth, kItemHeight);
        DRAWITEMSTRUCT item = Item(*dc, position, state, action);
        Window().Renderer().DrawLineTypeItem(&item, pen, width, 0);
        return dc;
    }
};

TEST_F(LineTypeItemTest, TheSampleRunsInThePenBelowTheMiddleOnAContrastingBackground) {
    const COLORREF navy = RGB(0, 0, 128), yellow = RGB(255, 255, 0);
    // With a height of 18 this is 9 + int(7.2) = row 16, two rows lower than the sample in the
    // combo's own items.
    const int row = kItemHeight / 2 + static_cast<int>(0.4 * kItemHeight);
    // kDirectColour marks the pen value as holding an RGB colour itself, so the test does not
    // depend on the pen table.
    auto dark = Paint(0, kDirectColour | navy, 1.9f);
    EXPECT_EQ(CountInRow(*dark, row, navy), kItemWidth);
    EXPECT_EQ(dark->GetPixel(kItemWidth - 1, 1), RGB(255, 255, 255)) << "white behind a dark pen";
    EXPECT_TRUE(Called(*dark, TextColour(RGB(0, 0, 0))));

    auto light = Paint(0, kDirectColour | yellow, 0);
    EXPECT_EQ(CountInRow(*light, row, yellow), kItemWidth);
    EXPECT_NE(light->GetPixel(kItemWidth - 1, 1), RGB(255, 255, 255)) << "grey behind a light pen";
    EXPECT_TRUE(Called(*light, TextColour(RGB(255, 255, 255)))) << "and a white label";

    EXPECT_EQ(CountInRow(*Paint(12, kDirectColour | navy, 1), row, navy, kItemWidth / 2), 0)
        << "ByLayer has no sample";
}

TEST_F(LineTypeItemTest, WidthsAreCutToFourPixels) {
    const COLORREF navy = RGB(0, 0, 128);
    // Measures the thickness of the sample: it walks down the column at x = 100, right of the
    // label, and counts the pixels in the pen's colour.
    auto rows = [&](float width) {
        auto dc = Paint(0, kDirectColour | navy, width);
        int n = 0;
        for (int y = 0; y < kItemHeight; ++y)
            n += dc->GetPixel(kItemWidth / 2, y) == navy ? 1 : 0;
        return n;
    };
    // The fraction is dropped, not rounded: 1.9 draws one row.
    EXPECT_EQ(rows(1.9f), 1);
    // Equal thickness for 9 and 4 shows the upper limit, and the next check shows that widths
    // below it still differ.
    EXPECT_EQ(rows(9), rows(4));
    EXPECT_GT(rows(4), rows(1));
    // A damaged current width: cut alike, or no number drawn thin.
    for (const float width : {3e38f, 4.3e13f, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(rows(width), rows(4)) << width;
    // Ordered comparisons with NaN are false, so a limit made of comparisons alone may let it
    // through. It has to come out as thick as width 0.
    EXPECT_EQ(rows(std::numeric_limits<float>::quiet_NaN()), rows(0));
    // Large negative widths must behave like small ones; the value is far outside the range of an
    // int.
    EXPECT_EQ(rows(-4.3e13f), rows(-9));
}

TEST_F(LineTypeItemTest, OnlyDrawSelectAndFocusActionsOnListedPositionsPaint) {
    // The action is 0, with none of the ODA_ bits set, so even a listed position stays unpainted.
    EXPECT_TRUE(Paint(0, 1, 0, 0)->GetCalls().empty());
    EXPECT_TRUE(Paint(15, 1, 0)->GetCalls().empty());
    EXPECT_TRUE(Paint(-1, 1, 0)->GetCalls().empty());
    // Position 14, the symbol line, is the last one listed, and ODA_SELECT by itself is enough to
    // paint it.
    EXPECT_FALSE(Paint(14, 1, 0, ODA_SELECT)->GetCalls().empty());
    const std::string invert =
        "InvertRect(0,0," + std::to_string(kItemWidth) + "," + std::to_string(kItemHeight) + ")";
    // The inversion depends on the action, not the state: ODA_FOCUS inverts the whole item, while
    // a full draw of an item that has ODS_FOCUS does not.
    EXPECT_TRUE(Called(*Paint(0, 1, 0, ODA_FOCUS, ODS_FOCUS), invert));
    EXPECT_FALSE(Called(*Paint(0, 1, 0, ODA_DRAWENTIRE, ODS_FOCUS), invert));
}

TEST_F(LineTypeComboTest, TheLineDefaultsDialogShowsItsListOpen) {
    const std::int32_t tree = AddBlock("TREE");
    tLineStyle style = cadGetLineDefaults(Engine());
    style.lineType = 2;  // dialog form: the third line type
    style.symbol = tree;
    CLineStyleDlg dialog(&Window(), style, 0, nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.MoveWindow(40, 40, 360, 260);
    CLineTypeCombo& list = dialog.LineTypes();
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.GetSymbolIndex(), tree);
    // The number of extras is left to its default here, so the last item being the symbol shows
    // that the dialog's list has as many extras as that default.
    EXPECT_EQ(cadLineTypeLabel(Engine(), list.GetCount() - 1, list.GetSymbolIndex()), "Symbol-TREE");

    dialog.ShowWindow(SW_SHOW);
    list.ShowDropDown(TRUE);
    // Handles messages still waiting, such as paints, before the open list is checked and saved.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    EXPECT_TRUE(list.GetDroppedState());
    const std::filesystem::path png = m_folder / "line_type_combo_open.png";
    ASSERT_TRUE(dialog.SaveAsPng(png.string().c_str()));
    // A rough lower limit on the file size; the picture's content is left to the eye.
    EXPECT_GT(std::filesystem::file_size(png), 2000u);
    // Without the variable getenv returns null and the copy is skipped. Overwriting is asked for
    // because copy_file otherwise fails when an earlier run left a picture there.
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    list.ShowDropDown(FALSE);
    EXPECT_FALSE(list.GetDroppedState());
    dialog.DestroyWindow();
}

}  // namespace
