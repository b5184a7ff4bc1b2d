// The polyline defaults dialog: special line types through the list, the
// width in the drawing's width unit, the spline list and buttons that follow
// the selection, the fill settings, Take From and Apply, and PLINEDEF
// through the dialog the window registers.
#include <fstream>
#include <string>
#include <vector>

#include "cad/draw/hatch_commands.h"
#include "cad/edit/selection.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_table.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/window/polyline_style_dlg.h"
#include "found_elements.h"
#include "platform/ui/controls.h"
#include "window_fixture.h"

namespace {

// Byte offset of the 16-bit unit number in the view defaults. SetUnit writes it before a run, and
// the width test reads it back to see that a unit picked in the dialog was stored.
constexpr std::int32_t kViewDefaultsWidthUnit = 54;

// What the dialog showed when OK was pressed, before it read its controls.
class ProbeDlg : public CPolyLineStyleDlg {
public:
    using CPolyLineStyleDlg::CPolyLineStyleDlg;
    // Reads the controls while the dialog's windows still exist. A run ended by Cancel never gets
    // here and leaves the members at their initial values; when a corrected width keeps the dialog
    // open, the second OK overwrites the first snapshot.
    void OnOK() override {
        lineTypePosition = static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->GetCurSel();
        GetDlgItem(kWidth)->GetWindowText(width);
        GetDlgItem(kPen)->GetWindowText(pen);
        splineEnabled = GetDlgItem(kSpline)->IsWindowEnabled() != FALSE;
        applyEnabled = GetDlgItem(kApply)->IsWindowEnabled() != FALSE;
        takeFromEnabled = GetDlgItem(kTakeFrom)->IsWindowEnabled() != FALSE;
        hatchEnabled = GetDlgItem(kSetHatch)->IsWindowEnabled() != FALSE;
        filled = IsDlgButtonChecked(kFilled) == BST_CHECKED;
        empty = IsDlgButtonChecked(kEmpty) == BST_CHECKED;
        // The base handler goes last, because it acts on the controls and may close the dialog.
        CPolyLineStyleDlg::OnOK();
    }
    // Starts at -2 because GetCurSel itself returns -1 for a list without a selection, so a run
    // that never reached OnOK stays distinguishable.
    int lineTypePosition = -2;
    std::string width, pen;
    bool splineEnabled = false, applyEnabled = false, takeFromEnabled = false, hatchEnabled = false;
    bool filled = false, empty = false;
};

// The hatch dialog's stand-in: a fixed choice, or -1.
std::int16_t gHatchAnswer = 0;
// Counts the runs since SetUp, so a test can tell that checking the fill button opened the hatch
// dialog exactly once.
int gHatchRuns = 0;
std::int16_t FakeHatchDialog(tCadEngine&, const char* prompt, tHatchDialogValues& values) {
    ++gHatchRuns;
    EXPECT_STREQ(prompt, "Hatch for Polyline");
    // Leaves before the values and the table are touched, so whatever changes after a cancelled
    // run was changed by the polyline dialog.
    if (gHatchAnswer != 0)
        return gHatchAnswer;
    // The three values differ from each other, so a test can find each in its own style field:
    // fill, fillDetail and fillOn.
    values.style = 0x0F000003;
    values.pen = 6;
    values.penOverride = 0;
    // Doubling shows which scale the table held during the call: a style scale of 2.5 comes back
    // as 5.0, whereas the table's own 1.5 would give 3.0. A hatch table must be loaded before this
    // answer is used.
    cadHatchTable()->scale *= 2;  // the scale comes back through the table
    return 0;
}

// Each test edits m_style through a scripted ProbeDlg. The current view and the hatch dialog are
// set outside the fixture's own members, so SetUp installs them and TearDown takes them out again
// before the window goes.
class PolylineStyleDlgTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadEnsurePenTable();
        cadSetCurrentView(&Window());
        cadSetHatchDialog(FakeHatchDialog);
        gHatchAnswer = 0;
        gHatchRuns = 0;
        cadResetApplyFlags();
        m_style = cadGetLineDefaults(Engine());
        // Line types in the style count from zero, so 0 is the list's first entry.
        m_style.lineType = 0;
        SetUnit(0);
    }
    void TearDown() override {
        cadFreeHatchTable();
        cadSetHatchDialog(nullptr);
        cadSetCurrentView(nullptr);
        // Some tests leave an answer in the queue on purpose, such as the "Apply what?" one that
        // must not be asked for; without this the next test's first dialog would take it.
        uiClearAnswers();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // The cast keeps the write at 16 bits, the size at which the unit is read back.
    void SetUnit(int unit) {
        cadPut(Engine().GetDrawingState().GetViewDefaults(), kViewDefaultsWidthUnit,
               static_cast<std::int16_t>(unit));
    }
    // Queues this answer behind those already waiting, so a test can put earlier answers in front
    // of it. A test whose message boxes or inner dialogs need answers after this one queues them
    // all itself and builds the dialog by hand.
    INT_PTR Run(int result, const std::string& script) {
        uiQueueAnswer(result, script);
        m_dialog = std::make_unique<ProbeDlg>(&Window(), m_style, -1);
        return m_dialog->DoModal();
    }
    // A polyline of two vertices in an object of its own, selected when mark is 1.
    void AddPolyline(int spline, std::int32_t pen, int mark, bool close = true) {
        const std::int32_t length = PolylineLayout::kVertices + 2 * PolylineLayout::kVertexSize;
        std::vector<std::uint8_t> r(static_cast<std::size_t>(length), 0);
        // Only the part before the vertices comes from the prototype. The vertices keep the
        // vector's zeros, which puts the first one at the origin.
        std::memcpy(r.data(), Engine().GetPrototype(kRecPolyline), PolylineLayout::kVertices);
        // Offset 0 holds the record's length; the copied header brought the prototype's, which
        // need not fit two vertices.
        cadPut(r.data(), 0, length);
        cadPut(r.data(), PolylineLayout::kCount, std::int16_t{2});
        cadPut(r.data(), PolylineLayout::kVertices + PolylineLayout::kVertexSize + PolylineLayout::kVx,
               1.0e6);
        cadPut(r.data(), PolylineLayout::kPen, pen);
        // Stored line types count from one and the dialog's from zero, so Take From is expected to
        // turn this 2 into 1.
        r[PolylineLayout::kLineType] = 2;
        cadSetPolylineSplineType(r.data(), spline);
        tRecordFlags(r.data()).SetSelection(mark);
        Engine().AddRecord(r.data());
        if (close)
            Close(mark);
    }
    void AddLine(int mark) {
        const std::uint8_t* proto = Engine().GetPrototype(kRecLine);
        std::vector<std::uint8_t> r(proto, proto + cadRecordLength(proto));
        cadPut(r.data(), LineLayout::kX2, 1.0e6);
        tRecordFlags(r.data()).SetSelection(mark);
        Engine().AddRecord(r.data());
        Close(mark);
    }
    // The mark has to be set before addpat, which moves on to a new current object. The recount
    // follows because the flags were written straight into the records and header, past any code
    // that keeps the selection's count.
    void Close(int mark) {
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        Engine().GetVirtualDrawing().addpat("_");
        cadRecountSelection(Engine());
    }
    std::vector<std::int32_t> PolylinePens() {
        std::vector<std::int32_t> pens;
        for (const FoundElement& e : FindElements(Engine(), kRecPolyline))
            pens.push_back(e.Get<std::int32_t>(PolylineLayout::kPen));
        return pens;
    }

    tLineStyle m_style;
    // Kept after DoModal returns, so that a test can read the snapshot; the next Run replaces it.
    std::unique_ptr<ProbeDlg> m_dialog;
};

TEST_F(PolylineStyleDlgTest, SpecialLineTypesGoThroughTheListAndComeBack) {
    const int count = cadLineTypes().GetCount();
    // The last case needs a second entry, and the cancelled run below picks a third.
    ASSERT_GT(count, 2);
    struct Case {
        std::int16_t lineType;
        int position;
    };
    // The ordinary types fill positions 0 to count - 1 and the special ones follow. With 12 types,
    // 254 is at 12, -1 at 13 and 239 at 14.
    for (const Case& c : {Case{254, count}, Case{-1, count + 1}, Case{239, count + 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.lineType);
        m_style.lineType = c.lineType;
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->lineTypePosition, c.position);
        EXPECT_EQ(m_style.lineType, c.lineType);
    }
    // Choosing ByBlock from the list.
    ASSERT_EQ(Run(IDOK, "select 101 " + std::to_string(count + 2)), IDOK);
    EXPECT_EQ(m_style.lineType, -1);
    // Cancel has to drop the pick of another entry, so the style still holds the -1 from the run
    // before.
    ASSERT_EQ(Run(IDCANCEL, "select 101 3"), IDCANCEL);
    EXPECT_EQ(m_style.lineType, -1);
}

TEST_F(PolylineStyleDlgTest, TheWidthIsShownAndReadInTheWidthUnitIntoBothWidths) {
    m_style.width = m_style.endWidth = 5;
    SetUnit(1);
    ASSERT_EQ(Run(IDOK, ""), IDOK);
    // The stored 5 is shown divided by 254 in this unit: 5 / 254 = 0.019685.
    EXPECT_EQ(m_dialog->width, "0.019685");
    // Reading the rounded text back would give 0.019685 * 254 = 4.99999, so exact equality shows
    // that the text was not converted again.
    EXPECT_EQ(m_style.width, 5.0) << "an untouched width is kept exactly";

    SetUnit(0);
    // One point is 254 / 72 = 3.527777778 stored units. The unit is picked before the number is
    // typed, so the 1 is entered as points.
    ASSERT_EQ(Run(IDOK, "select 104 points; type 103 1"), IDOK);
    EXPECT_NEAR(m_style.width, 3.527777778, 1e-9);
    EXPECT_EQ(m_style.endWidth, m_style.width);
    EXPECT_EQ(cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), kViewDefaultsWidthUnit), 2);

    // A width out of range is corrected with its message and keeps the
    // dialog open: the second answer still reaches it, and its OK takes the
    // corrected width.
    m_style.closed = 0;
    // Three answers are used in order: this one for the dialog, one for the message, and the one
    // Run adds for the dialog still open. Only the last checks 108, so closed turning 1 proves
    // that the dialog went on.
    uiQueueAnswer(IDOK, "type 103 300");
    uiQueueAnswer(IDOK);  // the range message
    ASSERT_EQ(Run(IDOK, "check 108"), IDOK);
    EXPECT_EQ(m_style.closed, 1);
    // The unit is still points from the run before, so 300 is cut to 216 points, which is 762
    // stored units.
    EXPECT_NEAR(m_style.width, 216 * 3.527777778, 1e-6);
    std::vector<std::string> boxes;
    // The records cover dialogs as well as message boxes, hence the filter. A single message shows
    // that the corrected width passed on the second OK.
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            boxes.push_back(r.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"Value out of range\nSetting to maximum allowable"});
}

// Apply with a width out of range corrects it and changes nothing.
TEST_F(PolylineStyleDlgTest, ApplyWithAWidthOutOfRangeAppliesNothing) {
    // Something has to be selected, or Apply would be disabled and the press would prove nothing.
    AddPolyline(0, 5, 1);
    uiQueueAnswer(IDCANCEL, "type 103 300; press 106");
    uiQueueAnswer(IDOK);  // the range message
    uiQueueAnswer(IDOK);  // "Apply what?", were it asked: everything
    m_dialog = std::make_unique<ProbeDlg>(&Window(), m_style, -1);
    ASSERT_EQ(m_dialog->DoModal(), IDCANCEL);
    std::vector<std::string> boxes;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            boxes.push_back(r.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"Value out of range\nSetting to maximum allowable"});
    // An empty undo list shows that no element was changed, not even to the corrected width.
    EXPECT_EQ(Engine().GetUndo().size(), 0u);
}

TEST_F(PolylineStyleDlgTest, TheSplineListAndButtonsFollowTheSelection) {
    struct Case {
        const char* what;
        // A plain function pointer holds only lambdas without captures, so each case gets the
        // fixture as its argument.
        void (*add)(PolylineStyleDlgTest&);
        bool spline, apply, takeFrom;
    };
    // The spline list is off while a Bezier polyline is selected or being drawn. Apply comes on
    // with a selection of either kind of element, but Take From stays off for lines, which have no
    // polyline style to give.
    const Case cases[] = {
        {"nothing selected", [](PolylineStyleDlgTest&) {}, true, false, false},
        {"a 3pt Bezier polyline", [](PolylineStyleDlgTest& t) { t.AddPolyline(1, 3, 1); }, false, true, true},
        {"two lines", [](PolylineStyleDlgTest& t) { t.AddLine(1), t.AddLine(1); }, true, true, false},
        {"a straight polyline", [](PolylineStyleDlgTest& t) { t.AddPolyline(0, 3, 1); }, true, true, true},
        {"a 4pt Bezier being drawn", [](PolylineStyleDlgTest& t) { t.AddPolyline(2, 3, 0, false); }, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window on an empty drawing for each case.
        cadSetCurrentView(nullptr);
        // The view is cleared first so that it never points at the destroyed window; the next call
        // of Window() makes a new one.
        m_window.reset();
        cadSetCurrentView(&Window());
        c.add(*this);
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->splineEnabled, c.spline);
        EXPECT_EQ(m_dialog->applyEnabled, c.apply);
        EXPECT_EQ(m_dialog->takeFromEnabled, c.takeFrom);
    }
    ASSERT_EQ(Run(IDOK, "select 107 4pt Bezier; check 108"), IDOK);
    EXPECT_EQ(m_style.spline, 2);
    EXPECT_EQ(m_style.closed, 1);
}

TEST_F(PolylineStyleDlgTest, FillIsChosenInTheHatchDialogAndEmptyClearsIt) {
    std::ofstream(m_folder / "HATCH.PAT") << "*LINES\n1.0,0\n3,0,0,0,0.5,0,1\n";
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(cadHatchTable(), nullptr);
    // Differs from the style's scale set below, so a mix-up of the two would show in the results.
    cadHatchTable()->scale = 1.5;
    // A fill of 0 means empty: the Empty button is checked and the hatch button is off until a
    // fill is chosen.
    m_style.fill = 0;
    ASSERT_EQ(Run(IDOK, ""), IDOK);
    EXPECT_TRUE(m_dialog->empty);
    EXPECT_FALSE(m_dialog->hatchEnabled);

    // Choosing a fill runs the hatch dialog at once.
    m_style.fillScale = 2.5f;
    ASSERT_EQ(Run(IDOK, "check 112"), IDOK);
    EXPECT_EQ(gHatchRuns, 1);
    EXPECT_EQ(m_style.fill, 0x0F000003);
    EXPECT_EQ(m_style.fillDetail, 6);
    EXPECT_EQ(m_style.fillOn, 0);
    EXPECT_FLOAT_EQ(m_style.fillScale, 5.0f);
    EXPECT_EQ(cadHatchTable()->scale, 1.5) << "the current hatch scale stays";

    // A cancelled hatch dialog changes nothing; the fill shows as chosen.
    gHatchAnswer = -1;
    // The style carries over from the run before, so its fill is already set, which is what makes
    // the hatch button available to press.
    ASSERT_EQ(Run(IDOK, "press 1060"), IDOK);
    EXPECT_EQ(m_style.fill, 0x0F000003);
    EXPECT_TRUE(m_dialog->filled);
    EXPECT_TRUE(m_dialog->hatchEnabled);

    ASSERT_EQ(Run(IDOK, "check 111"), IDOK);
    EXPECT_EQ(m_style.fill, 0);
    EXPECT_FALSE(m_dialog->hatchEnabled);
}

TEST_F(PolylineStyleDlgTest, TakeFromCopiesAndApplyChangesTheSelection) {
    AddPolyline(0, 9, 1);
    m_style.pen = 256;
    ASSERT_EQ(Run(IDOK, "press 105"), IDOK);
    EXPECT_EQ(m_style.pen, 9);
    EXPECT_EQ(m_style.lineType, 1) << "the stored line type 2 in dialog form";

    // Not selected, so its pen 4 has to survive the Apply below, while the polylines with pens 9
    // and 5 both change.
    AddPolyline(0, 4, 0);
    AddPolyline(0, 5, 1);
    m_style.pen = 256;
    const tLineStyle before = m_style;
    uiQueueAnswer(IDCANCEL, "press 106");
    uiQueueAnswer(IDOK);  // "Apply what?": everything
    m_dialog = std::make_unique<ProbeDlg>(&Window(), m_style, -1);
    // Apply works at once on the drawing, so cancelling afterwards does not take it back; it only
    // leaves the style as it was.
    ASSERT_EQ(m_dialog->DoModal(), IDCANCEL);
    EXPECT_EQ(PolylinePens(), (std::vector<std::int32_t>{256, 4, 256}));
    EXPECT_EQ(m_style.pen, before.pen);
    // One undo entry for each of the two changed polylines.
    EXPECT_EQ(Engine().GetUndo().size(), 2u);
}

TEST_F(PolylineStyleDlgTest, ThePenButtonNamesTheLogicalPens) {
    struct Case {
        std::int32_t pen;
        const char* caption;
    };
    // The logical pens 256 and 0 show a name, others only "Pen". The caption therefore cannot give
    // the number back, and an untouched button has to leave the style's pen alone.
    for (const Case& c : {Case{256, "ByLay"}, Case{0, "ByBlk"}, Case{12, "Pen"}}) {
        m_style.pen = c.pen;
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->pen, c.caption);
        EXPECT_EQ(m_style.pen, c.pen);
    }
    // Answers are taken in the order in which dialogs open, so the outer dialog's comes first
    // although it closes last.
    uiQueueAnswer(IDOK, "click 102");
    uiQueueAnswer(IDOK, "type 1009 37");  // the pen dialog
    m_dialog = std::make_unique<ProbeDlg>(&Window(), m_style, -1);
    ASSERT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_EQ(m_style.pen, 37);
}

TEST_F(PolylineStyleDlgTest, PlinedefEditsTheDefaultsInThisDialogAndMarksTheDrawing) {
    const int count = cadLineTypes().GetCount();
    // Cleared first, so that the flag found set at the end must come from the command.
    Engine().SetDataDirty(false);
    // Positions in the script count from one: count + 1 is list index count, the entry of ByLayer.
    uiQueueAnswer(IDOK, "select 101 " + std::to_string(count + 1) + "; check 108");
    EXPECT_EQ(Engine().Commands().InvokeVerb("PLINEDEF", "", false), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Poly LineStyle");
    const tLineStyle defaults = cadGetLineDefaults(Engine());
    EXPECT_EQ(defaults.lineType, kLineTypeByLayer);
    EXPECT_EQ(defaults.closed, 1);
    EXPECT_TRUE(Engine().IsDataDirty());

    uiQueueAnswer(IDCANCEL, "check 108");
    // Sets closed back to 0 in the stored defaults, since the accepted run left 1; otherwise the
    // cancelled check of 108 could not be told from an accepted one.
    cadSetLineDefaults(Engine(), [&] {
        tLineStyle s = defaults;
        s.closed = 0;
        return s;
    }());
    // The command returns 1 when the dialog is cancelled, against 0 for the accepted run above.
    EXPECT_EQ(Engine().Commands().InvokeVerb("PLINEDEF", "", false), 1);
    EXPECT_EQ(cadGetLineDefaults(Engine()).closed, 0);
}

TEST_F(PolylineStyleDlgTest, WithoutAWindowTheDialogClosesAtOnce) {
    const tLineStyle before = m_style;
    uiQueueAnswer(IDOK, "check 108");
    // The return value 0 is neither IDOK nor IDCANCEL, which shows that the dialog ended without
    // taking the queued answer.
    ProbeDlg dialog(nullptr, m_style, -1);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(m_style.closed, before.closed);
}

}  // namespace
