// Parallel line definitions: the record's fields, the window set-up's
// values, PARLLDEF from typed answers and from its dialog (count spin, grid
// rows, line type by layer, untouched cells), and a drawing file round trip.
#include <array>
#include <cstring>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/draw/parallel_lines.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/render/display_settings.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "drg_fixture.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

using ParallelLayout = ParallelDefaultsLayout;

// The macro state is freed before and after each test, so typed answers left over from one cannot
// answer the questions of the next.
class ParallelLinesTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadFreeMacroState();
    }
    void TearDown() override {
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // A view on the engine's record, not a copy: the tests keep it across a command or a dialog
    // and read the new values through it.
    tParallelDefaults Defaults() { return cadParallelDefaultsOf(Engine()); }
    // Two lines drawn, in pen 5 and pen 1; the third line, beyond the count, in pen 6.
    tParallelDefaults TwoLinesOfPensFiveAndSix() {
        tParallelDefaults d = Defaults();
        d.SetCount(2);
        d.SetPen(1, 5);
        d.SetPen(3, 6);
        return d;
    }
    // A copy of the whole record, so a later comparison also catches a stray write to a field the
    // test does not name.
    std::vector<std::uint8_t> Bytes() {
        const std::uint8_t* r = Defaults().Record();
        return std::vector<std::uint8_t>(r, r + kParallelDefaultsLength);
    }
};

TEST_F(ParallelLinesTest, FieldsSitAtTheirOffsetsAndLineNumbersOutsideTheArraysAreIgnored) {
    tParallelDefaults d = Defaults();
    EXPECT_EQ(cadRecordLength(d.Record()), 262);
    EXPECT_EQ(cadRecordType(d.Record()), 23);
    d.SetLineType(9, 7);
    d.SetPen(9, 200);
    d.SetWidth(9, 2.5f);
    d.SetOffset(9, -12.25);
    d.SetEndLineType(4);
    d.SetEndPen(77);
    d.SetEndWidth(1.5f);
    const std::uint8_t* r = d.Record();
    // Line k sits at its array's start plus k times the element size: 48 + 9 * 2, 68 + 9 * 4, 108
    // + 9 * 4 and 148 + 9 * 8. Each array has ten slots, 0 to 9, and the last field ends at 258 +
    // 4 = 262, the record's length.
    EXPECT_EQ(cadGet<std::int16_t>(r, 48 + 18), 7);
    EXPECT_EQ(cadGet<std::int32_t>(r, 68 + 36), 200);
    EXPECT_FLOAT_EQ(cadGet<float>(r, 108 + 36), 2.5f);
    EXPECT_DOUBLE_EQ(cadGet<double>(r, 148 + 72), -12.25);
    EXPECT_EQ(cadGet<std::int16_t>(r, 252), 4);
    EXPECT_EQ(cadGet<std::int32_t>(r, 254), 77);
    EXPECT_FLOAT_EQ(cadGet<float>(r, 258), 1.5f);

    const auto before = Bytes();
    // 10 is the first number past the arrays. Without the range check, line type 10 would be
    // written at 48 + 20 = 68, the start of the pens.
    for (int line : {-1, 10, 1000}) {
        d.SetLineType(line, 3);
        d.SetPen(line, 3);
        d.SetWidth(line, 3);
        d.SetOffset(line, 3);
        EXPECT_EQ(d.GetPen(line), 0) << line;
        EXPECT_EQ(d.GetOffset(line), 0.0) << line;
    }
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ParallelLinesTest, WindowSetUpGivesNineLinesOfPenOneAndLeavesOtherSwitches) {
    CCadWindow& w = Window();
    tParallelDefaults d = Defaults();
    d.SetDrawFresh(0);
    d.SetCount(6);
    d.SetFillet(1);
    d.SetStraight(0);
    d.SetCloseEnds(0);
    d.SetStartAngle(30);
    d.SetEndAngle(150);
    // Each line gets values that differ from the set-up's, so the checks below can tell a field
    // that was reset from one that was left.
    for (int k = 1; k <= 9; ++k) {
        d.SetLineType(k, 4);
        d.SetPen(k, 12);
        d.SetWidth(k, 3.0f);
        d.SetOffset(k, 100.0);
    }
    w.SetupPlot();
    EXPECT_EQ(d.GetCount(), 1);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(d.GetLineType(k), 1) << k;
        EXPECT_EQ(d.GetPen(k), 1) << k;
        EXPECT_DOUBLE_EQ(d.GetOffset(k), -5.0 * k) << k;
        // The width is still the 3.0 given above: set-up resets type, pen and offset but not the
        // width, just as it leaves the fillet and draw-fresh switches.
        EXPECT_FLOAT_EQ(d.GetWidth(k), 3.0f) << k;
    }
    EXPECT_EQ(d.GetStartAngle(), 90.0);
    EXPECT_EQ(d.GetEndAngle(), 90.0);
    EXPECT_EQ(d.GetStraight(), 1);
    EXPECT_EQ(d.GetCloseEnds(), 1);
    EXPECT_EQ(d.GetFillet(), 1);
    EXPECT_EQ(d.GetDrawFresh(), 0);
}

TEST_F(ParallelLinesTest, TypedAnswersFillTheRecordAndTheAnglesAreKeptInRange) {
    // Cleared first, so that the flag found set at the end comes from the command.
    Engine().SetDataDirty(false);
    // The answers run: draw fresh 0, angles 2 and 178 (kept as 5 and 175), straight 0, close ends
    // 1, fillet 1, count 2. Then come type, pen, width and offset for each line: 3 7 0.5 -2.5 and
    // 255 9 1.25 4.
    Engine().ExecuteCommandLine("PARLLDEF 0 2 178 0 1 1 2 3 7 0.5 -2.5 255 9 1.25 4");
    tParallelDefaults d = Defaults();
    EXPECT_EQ(d.GetDrawFresh(), 0);
    EXPECT_EQ(d.GetStartAngle(), 5.0);
    EXPECT_EQ(d.GetEndAngle(), 175.0);
    EXPECT_EQ(d.GetStraight(), 0);
    EXPECT_EQ(d.GetCloseEnds(), 1);
    EXPECT_EQ(d.GetFillet(), 1);
    EXPECT_EQ(d.GetCount(), 2);
    EXPECT_EQ(d.GetLineType(1), 3);
    EXPECT_EQ(d.GetPen(1), 7);
    // A typed width goes into the record as it stands, unlike the dialog's cells, which take
    // millimetres and store tenths.
    EXPECT_FLOAT_EQ(d.GetWidth(1), 0.5f);
    EXPECT_DOUBLE_EQ(d.GetOffset(1), -2.5);
    EXPECT_EQ(d.GetLineType(2), 255);
    EXPECT_EQ(d.GetPen(2), 9);
    EXPECT_FLOAT_EQ(d.GetWidth(2), 1.25f);
    EXPECT_DOUBLE_EQ(d.GetOffset(2), 4.0);
    EXPECT_DOUBLE_EQ(d.GetOffset(3), -15.0);  // not asked
    EXPECT_TRUE(Engine().IsDataDirty());
    // With all the answers typed ahead, no dialog or message came up.
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ParallelLinesTest, TypedCountOutsideOneToNineIsBroughtIntoRange) {
    // The seventh answer is the count, 0, which becomes 1. One line is therefore asked for, and 2
    // 5 0 8 are its type, pen, width and offset.
    Engine().ExecuteCommandLine("PARLLDEF 1 90 90 1 1 0 0 2 5 0 8");
    EXPECT_EQ(Defaults().GetCount(), 1);
    EXPECT_EQ(Defaults().GetPen(1), 5);
    EXPECT_DOUBLE_EQ(Defaults().GetOffset(1), 8.0);
}

TEST_F(ParallelLinesTest, DialogCancelLeavesTheRecordAndAnswersOne) {
    Window();
    const auto before = Bytes();
    Engine().SetDataDirty(false);
    // The script edits several controls before cancelling; otherwise an unchanged record would
    // prove nothing.
    uiQueueAnswer(IDCANCEL, "press 101; check 110; type 103 4");
    EXPECT_EQ(cadParallelDefaults(Engine()), 1);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(Engine().IsDataDirty());
}

TEST_F(ParallelLinesTest, DialogStoresSwitchesAnglesAndEditedCells) {
    Window();
    tParallelDefaults d = Defaults();
    d.SetCount(3);
    d.SetOffset(1, -2.3456789);  // shown rounded, kept when untouched
    d.SetWidth(1, 0.123f);
    d.SetLineType(2, 255);
    d.SetLineType(3, 99);  // out of range: 1
    d.SetPen(3, 0);        // out of range: 1
    uiQueueAnswer(IDOK,
                  "press 101; uncheck 109; check 110; type 111 2; type 112 178; "
                  "type 3022 0.5; type 3023 7.5; type 3030 44");
    EXPECT_EQ(cadParallelDefaults(Engine()), 0);
    EXPECT_EQ(d.GetDrawFresh(), 0);
    EXPECT_EQ(d.GetCloseEnds(), 0);
    EXPECT_EQ(d.GetFillet(), 1);
    EXPECT_EQ(d.GetStraight(), 1);
    EXPECT_EQ(d.GetStartAngle(), 5.0);
    EXPECT_EQ(d.GetEndAngle(), 175.0);
    EXPECT_EQ(d.GetCount(), 3);
    // The cell shows a rounded number. Storing that text back would lose digits, so an untouched
    // cell must leave its field alone.
    EXPECT_DOUBLE_EQ(d.GetOffset(1), -2.3456789);
    EXPECT_FLOAT_EQ(d.GetWidth(1), 0.123f);
    EXPECT_FLOAT_EQ(d.GetWidth(2), 5.0f);  // 0.5 mm in tenths
    EXPECT_DOUBLE_EQ(d.GetOffset(2), 7.5);
    EXPECT_EQ(d.GetLineType(2), 255);
    // The line type is brought into range although its cell was not edited.
    EXPECT_EQ(d.GetLineType(3), 1);
    EXPECT_EQ(d.GetPen(3), 44);
    EXPECT_TRUE(Engine().IsDataDirty());

    // Box 102 reads the opposite way to the field: checking it stores straight as 0. The choice
    // ByLayer is stored as line type 255.
    uiQueueAnswer(IDOK, "press 100; check 102; select 3011 ByLayer");
    EXPECT_EQ(cadParallelDefaults(Engine()), 0);
    EXPECT_EQ(d.GetDrawFresh(), 1);
    EXPECT_EQ(d.GetStraight(), 0);
    EXPECT_EQ(d.GetLineType(1), 255);
}

TEST_F(ParallelLinesTest, CountSpinStaysWithinOneToNineAndGreysTheRowsBeyond) {
    CCadWindow& w = Window();
    tParallelDefaults d = Defaults();
    {
        CNewParallelLineDlg dialog(&w, d, &w);
        // The count starts at 1, so the step down has no effect and the two steps up give 3. Had
        // it gone down to 0, the result would be 2.
        uiQueueAnswer(IDOK, "down 2571; up 2571; up 2571");
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(d.GetCount(), 3);
        for (int row = 1; row <= 9; ++row) {
            EXPECT_EQ(dialog.Grid().IsRowReadOnly(row), row > 3) << row;
            EXPECT_EQ(dialog.Grid().RowTextColour(row), row > 3 ? 8421504u : 0u) << row;
        }
    }
    d.SetCount(9);
    CNewParallelLineDlg dialog(&w, d, &w);
    uiQueueAnswer(IDOK, "up 2571");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(d.GetCount(), 9);
    EXPECT_FALSE(dialog.Grid().IsRowReadOnly(9));
}

// A right click on a pen cell opens the pen dialog at the cell's pen; the
// pen chosen there is the line's pen on OK. Rows beyond the count take none.
TEST_F(ParallelLinesTest, ARightClickOnAPenCellChoosesThePenInThePenDialog) {
    CCadWindow& w = Window();
    tParallelDefaults d = TwoLinesOfPensFiveAndSix();
    CNewParallelLineDlg dialog(&w, d, &w);
    // Created without DoModal, so the test can send clicks and read cells while the dialog is
    // open.
    ASSERT_TRUE(dialog.Create(&w));
    auto rightClick = [&](int row) {
        dialog.GetDlgItem(CParallelDefGrid::CellId(row, 0))->SendMessage(WM_RBUTTONUP, 0, 0);
    };
    // Earlier answers and records are dropped, so the one record found below is that of the pen
    // dialog.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1009 37");
    rightClick(1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Select Color");
    std::string shown;
    dialog.GetDlgItemText(CParallelDefGrid::CellId(1, 0), shown);
    // The chosen pen is in the cell's text at this point; the record receives it when OK is
    // pressed further down.
    EXPECT_EQ(shown, "37");

    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1009 44");
    rightClick(3);  // read only: no dialog
    EXPECT_TRUE(uiModalRecords().empty());
    // The read-only row opened no dialog and so left its answer in the queue; it is removed before
    // anything else can take it.
    uiClearAnswers();

    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(d.GetPen(1), 37);
    EXPECT_EQ(d.GetPen(3), 6);
}

// The parent's answer before a cell paints: a pen cell on its pen's colour,
// the rows beyond the count in grey text, other controls left alone.
TEST_F(ParallelLinesTest, PenCellsShowTheirPensColourAndReadOnlyRowsGreyText) {
    CCadWindow& w = Window();
    tParallelDefaults d = TwoLinesOfPensFiveAndSix();
    CNewParallelLineDlg dialog(&w, d, &w);
    ASSERT_TRUE(dialog.Create(&w));
    // Asks the dialog for a control's colours as the control does before painting, and returns the
    // brush with the text colour left in the device context.
    const auto ask = [&](int id, COLORREF& text) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // A colour the dialog would not choose, so that black found afterwards was set by the
        // dialog and was not there already.
        dc.SetTextColor(RGB(1, 2, 3));
        const auto* brush = reinterpret_cast<HBRUSH>(
            dialog.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                               reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd)));
        // Read here because the device context goes away when the lambda returns.
        text = dc.GetTextColor();
        return brush;
    };
    const tLayerTable& layers = Engine().GetLayerTable();
    COLORREF text = 0;
    HBRUSH brush = ask(CParallelDefGrid::CellId(1, 0), text);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Description().lbColor, cadGetPenRGB(layers, 5, -1));
    EXPECT_EQ(text, RGB(0, 0, 0));
    brush = ask(CParallelDefGrid::CellId(3, 0), text);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Description().lbColor, cadGetPenRGB(layers, 6, -1));
    EXPECT_EQ(text, static_cast<COLORREF>(8421504));
    // A pen typed into the cell is the colour of its next paint.
    dialog.SetDlgItemText(CParallelDefGrid::CellId(1, 0), "3");
    EXPECT_EQ(ask(CParallelDefGrid::CellId(1, 0), text)->Description().lbColor, cadGetPenRGB(layers, 3, -1));
    brush = ask(CParallelDefGrid::CellId(2, 3), text);
    ASSERT_NE(brush, nullptr);
    // The cell at column 3 holds an offset, so it gets a white ground and no pen colour.
    EXPECT_EQ(brush->Description().lbColor, RGB(255, 255, 255));
    // A null brush means the dialog claimed no colours for a control outside the grid.
    EXPECT_EQ(ask(CNewParallelLineDlg::kCount, text), nullptr);
    dialog.DestroyWindow();
}

// The width cells show the view's width unit after the number; a typed
// number is read without it.
TEST_F(ParallelLinesTest, TheWidthCellsShowTheWidthUnit) {
    CCadWindow& w = Window();
    tParallelDefaults d = Defaults();
    d.SetCount(2);
    d.SetWidth(1, 5.0f);  // tenths of a millimetre
    // 5 tenths are 0.5 mm, and 0.5 / 25.4 = 0.0197, shown as 0.02 inches.
    for (const auto& [unit, shown] : {std::pair{0, "0.50 mm"}, std::pair{1, "0.02 inches"}}) {
        // The unit is put into the view before the dialog is created, so the cells are filled with
        // it.
        cadPut(Engine().GetDrawingState().GetViewDefaults(), ViewDefaultsLayout::kWidthUnits,
               static_cast<std::int16_t>(unit));
        CNewParallelLineDlg dialog(&w, d, &w);
        ASSERT_TRUE(dialog.Create(&w));
        std::string text;
        dialog.GetDlgItemText(CParallelDefGrid::CellId(1, 2), text);
        EXPECT_EQ(text, shown);
        dialog.DestroyWindow();
    }
    // Back to millimetres, so the 0.75 typed next is stored as 7.5 tenths.
    cadPut(Engine().GetDrawingState().GetViewDefaults(), ViewDefaultsLayout::kWidthUnits, std::int16_t{0});
    uiQueueAnswer(IDOK, "type 3022 0.75");
    EXPECT_EQ(cadParallelDefaults(Engine()), 0);
    EXPECT_FLOAT_EQ(d.GetWidth(2), 7.5f);
    EXPECT_FLOAT_EQ(d.GetWidth(1), 5.0f);
}

TEST_F(ParallelLinesTest, DialogWithoutAWindowEndsWithOkAndChangesNothing) {
    const auto before = Bytes();
    CNewParallelLineDlg dialog(nullptr, Defaults());
    // The queued answer is Cancel, so the IDOK returned shows that the dialog did not run and take
    // it.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Bytes(), before);
}

class ParallelLinesFileTest : public DrgTest {};

TEST_F(ParallelLinesFileTest, DrawingFileKeepsTheRecord) {
    tParallelDefaults d = cadParallelDefaultsOf(Engine());
    // Values unlike those of a new drawing, so a load that skipped the record would fail the
    // comparison.
    d.SetDrawFresh(0);
    d.SetCount(4);
    d.SetFillet(1);
    d.SetLineType(4, 255);
    d.SetPen(4, 131);
    d.SetWidth(4, 0.7f);
    d.SetOffset(4, 12.125);
    d.SetStartAngle(45);
    d.SetEndPen(9);
    const std::string file = PathOf("parallel.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), file, 0, 0, 0), 0);
    // Loaded into a second engine, so the bytes compared can have come from the file and not from
    // the engine that stored them.
    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = file;
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    // The whole record is compared, which also covers the fields this test did not set.
    EXPECT_EQ(std::memcmp(cadParallelDefaultsOf(*loaded).Record(), d.Record(), kParallelDefaultsLength), 0);
}

}  // namespace
