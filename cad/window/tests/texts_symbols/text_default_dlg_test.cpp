// The text defaults dialog: the record shown in the drawing's text units and
// read back on OK only, the label origin and angle rules, the pen button, the
// buttons that follow the selected texts, and TEXTDEF through the dialog the
// window registers.
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "cad/edit/selection.h"
#include "cad/macro/text_entry_dlg.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_table.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/text_default.h"
#include "cad/style/text_attribute_apply_dlg.h"
#include "cad/style/text_attributes.h"
#include "cad/window/polyline_style_dlg.h"
#include "cad/window/text_default_dlg.h"
#include "found_elements.h"
#include "window_fixture.h"

namespace {

using D = CWinGetTextDefaultDlg;
using T = TextDefaultLayout;

// Byte offset of a 16-bit code in the drawing's view defaults; the tests below pair 0 with mm, 1
// with inches and 2 with points.
constexpr std::int32_t kViewTextUnit = 52;

// What the dialog showed when OK was pressed, before it read its controls.
class ProbeDlg : public CWinGetTextDefaultDlg {
public:
    using CWinGetTextDefaultDlg::CWinGetTextDefaultDlg;
    // Scripted input has already reached the controls when this runs, so the snapshot includes the
    // script's effects. It is taken before the base class's OnOK, which reads the controls and
    // ends the dialog. A run ended by Cancel leaves the fields at their initial values.
    void OnOK() override {
        for (int id : {kHeight, kWidth, kAngle, kSpacing, kFont, kPen}) {
            std::string text;
            GetDlgItem(id)->GetWindowText(text);
            shown[id] = text;
        }
        // Not every label origin has a button, so a missing control is skipped before its check
        // state is asked. Collecting a list lets a test notice no checked button, or two, as well
        // as a wrong one.
        for (int id = kOrigin0; id < kOrigin0 + 20; ++id)
            if (GetDlgItem(id) != nullptr && IsDlgButtonChecked(id) == BST_CHECKED)
                origins.push_back(id - kOrigin0);
        applyEnabled = GetDlgItem(kApply)->IsWindowEnabled() != FALSE;
        takeFromEnabled = GetDlgItem(kTakeFrom)->IsWindowEnabled() != FALSE;
        frame = IsDlgButtonChecked(kFrame) == BST_CHECKED;
        fill = IsDlgButtonChecked(kBackgroundFill) == BST_CHECKED;
        CWinGetTextDefaultDlg::OnOK();
    }
    // Indexed directly by control id, so an id recorded here has to stay below 2600.
    std::array<std::string, 2600> shown;
    std::vector<int> origins;
    bool applyEnabled = false, takeFromEnabled = false, frame = false, fill = false;
};

// Holds a bare text default record outside the drawing, so a test can tell what the dialog writes
// to its record from what it writes to the drawing, such as the text unit. Tests that go through
// TEXTDEF use the drawing's own record instead.
class TextDefaultDlgTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadEnsurePenTable();
        cadSetCurrentView(&Window());
        // Heights are stored in tenths of a millimetre: the initial 30 is shown as 3 while the
        // unit is mm.
        tTextDefault(m_record.data()).Init();  // height 30, label origin 1, left
        SetUnit(0);
    }
    void TearDown() override {
        // The current view is a global pointer to this fixture's window, so it is cleared before
        // the base class takes the fixture down.
        cadSetCurrentView(nullptr);
        uiClearAnswers();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    void SetUnit(int unit) {
        cadPut(Engine().GetDrawingState().GetViewDefaults(), kViewTextUnit, static_cast<std::int16_t>(unit));
    }
    int Unit() { return cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), kViewTextUnit); }
    float Get(std::int32_t offset) { return cadGet<float>(m_record.data(), offset); }
    // Runs the dialog on the record with the answer queued; the probe stays for reading.
    INT_PTR Run(int result, const std::string& script) {
        // The answer must be queued before DoModal, which does not return until the dialog ends. A
        // test whose dialog opens a second one queues both answers itself, outer dialog first,
        // because they are taken in that order.
        uiQueueAnswer(result, script);
        m_dialog = std::make_unique<ProbeDlg>(m_record.data(), &Window());
        return m_dialog->DoModal();
    }
    // A text in an object of its own, selected when mark is 1.
    std::uint8_t* AddText(std::int32_t pen, float height, int mark) {
        const std::uint8_t* proto = Engine().GetPrototype(kRecText);
        std::vector<std::uint8_t> r(proto, proto + TextLayout::kText);
        // The prototype is copied up to its text and then grown with zeros to the length for one
        // character, so the 'A' written below is already terminated. The length field at offset 0
        // must be set to the new size, since records are walked by it.
        r.resize(static_cast<std::size_t>(cadTextRecordLength(kRecText, 1)), 0);
        cadPut(r.data(), 0, static_cast<std::int32_t>(r.size()));
        cadPut(r.data(), TextLayout::kPen, pen);
        cadPut(r.data(), TextLayout::kHeight, height);
        r[TextLayout::kText] = 'A';
        // Selection is kept in two places, the element's own flag and the mark of the object
        // holding it. Both are set here, and the engine's counters are brought up to date by the
        // recount below.
        tRecordFlags(r.data()).SetSelection(mark);
        std::uint8_t* text = Engine().AddRecord(r.data());
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        // Starts a new object, so the next text does not join this one. The mark has to be set
        // before this, while CurrentObject() still gives the object with the text.
        Engine().GetVirtualDrawing().addpat("_");
        cadRecountSelection(Engine());
        return text;
    }
    std::vector<std::int32_t> TextPens() {
        std::vector<std::int32_t> pens;
        for (const FoundElement& e : FindElements(Engine(), kRecText))
            pens.push_back(e.Get<std::int32_t>(TextLayout::kPen));
        return pens;
    }

    std::array<std::uint8_t, kTextDefaultLength> m_record{};
    std::unique_ptr<ProbeDlg> m_dialog;
};

// Widths and heights convert from tenths of a millimetre: 30 is 3 mm, 3 / 25.4 = 0.11811 inches,
// and 0.11811 * 72 = 8.50394 points.
TEST_F(TextDefaultDlgTest, HeightAndWidthAreShownAndReadInTheChosenTextUnit) {
    cadPut(m_record.data(), T::kWidth, 20.0f);
    struct Case {
        int unit;
        const char* name;
        const char* height;
        const char* width;
    };
    for (const Case& c : {Case{0, "mm", "3", "2"}, Case{1, "inches", "0.11811", "0.0787402"},
                          Case{2, "points", "8.50394", "5.66929"}}) {
        SCOPED_TRACE(c.name);
        // Shown in the drawing's unit, and in a unit chosen in the dialog.
        SetUnit(c.unit);
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->shown[D::kHeight], c.height);
        EXPECT_EQ(m_dialog->shown[D::kWidth], c.width);
        // Back to mm, so the expected unit can come only from the choice made in the dialog.
        SetUnit(0);
        ASSERT_EQ(Run(IDOK, std::string("select 120 ") + c.name), IDOK);
        EXPECT_EQ(m_dialog->shown[D::kHeight], c.height);
        EXPECT_EQ(Unit(), c.unit) << "the unit goes to the drawing's view defaults";
        // Reading the rounded display back would drift: 0.11811 inches is 29.99994 tenths of a
        // millimetre, not 30. The stored value must therefore survive when its field was not
        // edited.
        EXPECT_EQ(Get(T::kHeight), 30.0f) << "an untouched height is kept exactly";
    }
    // Typed in points: 12 points are 42.3333 tenths of a millimetre.
    ASSERT_EQ(Run(IDOK, "select 120 points; type 101 12; type 103 0"), IDOK);
    EXPECT_NEAR(Get(T::kHeight), 42.3333f, 1e-3);
    EXPECT_EQ(Get(T::kWidth), 0.0f);
}

// Runs one record through Cancel, a plain OK and two edited OKs. Each run starts from what the
// previous one stored, so the order of the blocks matters.
TEST_F(TextDefaultDlgTest, OkStoresTheCopyAndCancelLeavesTheRecord) {
    m_record[T::kLorg] = 5;
    // Value 2 is the frame bit and value 1 the background fill, so the dialog should show the
    // frame box checked and the fill box clear.
    m_record[T::kFrame] = 2;
    tTextDefault(m_record.data()).SetStyleBits4(2);
    const auto before = m_record;
    ASSERT_EQ(Run(IDCANCEL, "type 104 12.37; type 102 2; check 2541; check 211; check 118"), IDCANCEL);
    EXPECT_EQ(m_record, before);

    // Label origin 5 has no button: it is shown, and stored, as 15.
    ASSERT_EQ(Run(IDOK, ""), IDOK);
    EXPECT_EQ(m_dialog->origins, std::vector<int>{15});
    EXPECT_TRUE(m_dialog->frame);
    EXPECT_FALSE(m_dialog->fill) << "a clear bit shows an unchecked box";
    EXPECT_EQ(m_record[T::kLorg], 15);
    EXPECT_EQ(tTextDefault(m_record.data()).GetStyleBits4(), 2);

    // Checking 2541 and unchecking 2542 swaps the frame for the fill, taking the stored value from
    // 2 to 1. Checking 210 selects label origin 0.
    ASSERT_EQ(Run(IDOK, "type 104 12.37; type 102 2.5; check 2541; uncheck 2542; check 210; check 118"),
              IDOK);
    // Angles are stored in whole tenths of a degree and further digits are cut, not rounded: 12.37
    // gives 123.
    EXPECT_EQ(cadGet<std::int16_t>(m_record.data(), T::kAngle), 123);
    EXPECT_EQ(Get(T::kSpacing), 2.5f);
    EXPECT_EQ(m_record[T::kFrame], 1);
    EXPECT_EQ(m_record[T::kLorg], 0);
    // Checking 118 replaces the earlier 2 with 1 instead of combining with it, and 111 further
    // down gives 0: the controls choose one value of the field.
    EXPECT_EQ(tTextDefault(m_record.data()).GetStyleBits4(), 1);

    // A decimal angle is not cut below what was typed.
    ASSERT_EQ(Run(IDOK, "type 104 -2.3; check 111"), IDOK);
    // 2.3 has no exact binary form, so cutting ten times it can give 22 at some precisions. The
    // result must still be -23.
    EXPECT_EQ(cadGet<std::int16_t>(m_record.data(), T::kAngle), -23);
    EXPECT_EQ(m_dialog->shown[D::kAngle], "-2.3");
    EXPECT_EQ(tTextDefault(m_record.data()).GetStyleBits4(), 0);
}

TEST_F(TextDefaultDlgTest, ANumberOutOfRangeTakesTheNearestBoundAfterAMessage) {
    // With the unit at mm, 300 would be 3000 tenths and is held to 2160, while -400 degrees is
    // held to -3600 tenths. OK still succeeds with the bounds stored.
    ASSERT_EQ(Run(IDOK, "type 103 300; type 104 -400"), IDOK);
    EXPECT_FLOAT_EQ(Get(T::kWidth), 2160.0f);
    EXPECT_EQ(cadGet<std::int16_t>(m_record.data(), T::kAngle), -3600);
    std::vector<std::string> boxes;
    // Other modal windows are recorded too, so the message boxes are picked out. The width's
    // message comes before the angle's.
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            boxes.push_back(r.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Value out of range\nSetting to maximum allowable",
                                               "Value out of range\nSetting to minimum allowable"}));
}

TEST_F(TextDefaultDlgTest, ThePenButtonShowsByLayerAndByBlockAndTakesThePenDialogsPen) {
    struct Case {
        std::int32_t pen;
        const char* caption;
    };
    // Pens 256 and 0 have captions of their own, and any of the three must come through an
    // untouched OK unchanged.
    for (const Case& c : {Case{256, "ByLay"}, Case{0, "ByBlk"}, Case{7, "Pen"}}) {
        cadPut(m_record.data(), T::kPen, c.pen);
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->shown[D::kPen], c.caption);
        EXPECT_EQ(cadGet<std::int32_t>(m_record.data(), T::kPen), c.pen);
    }
    // The click opens the pen dialog while the defaults dialog is still running, so the second
    // answer goes to the inner one.
    uiQueueAnswer(IDOK, "click 106");
    uiQueueAnswer(IDOK, "type 1009 37");  // the pen dialog
    m_dialog = std::make_unique<ProbeDlg>(m_record.data(), &Window());
    ASSERT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_EQ(cadGet<std::int32_t>(m_record.data(), T::kPen), 37);
    EXPECT_EQ(m_dialog->shown[D::kPen], "Pen");
}

TEST_F(TextDefaultDlgTest, TakeFromAndApplyFollowTheSelectedTexts) {
    struct Case {
        int selected;
        bool apply;
        bool takeFrom;
    };
    AddText(3, 50.0f, 0);
    // The cases build on each other: selected texts stay in the drawing, so adding one per case
    // gives 0, 1 and 2. Apply needs at least one selected text, Take From exactly one. The
    // unselected text added first must not count.
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.selected);
        if (c.selected > 0)
            AddText(3 + c.selected, 50.0f, 1);
        ASSERT_EQ(Run(IDOK, ""), IDOK);
        EXPECT_EQ(m_dialog->applyEnabled, c.apply);
        EXPECT_EQ(m_dialog->takeFromEnabled, c.takeFrom);
    }
}

TEST_F(TextDefaultDlgTest, TakeFromCopiesTheSelectedTextAndApplyChangesTheSelectedTexts) {
    AddText(9, 50.0f, 1);
    ASSERT_EQ(Run(IDOK, "press 110"), IDOK);
    EXPECT_EQ(cadGet<std::int32_t>(m_record.data(), T::kPen), 9);
    EXPECT_EQ(m_dialog->shown[D::kHeight], "5");
    // Both record kinds begin with their length. Taking the text's attributes must leave this
    // field alone, or the record would claim a text's length.
    EXPECT_EQ(cadGet<std::int32_t>(m_record.data(), 0), kTextDefaultLength) << "it stays a text default";

    AddText(4, 20.0f, 0);
    AddText(5, 20.0f, 1);
    cadPut(m_record.data(), T::kPen, std::int32_t{12});
    const auto before = m_record;
    // Apply asks which attributes go; the dialog stays open, and Cancel keeps
    // the record while the texts keep what was applied.
    uiQueueAnswer(IDCANCEL, "press 109");
    uiQueueAnswer(IDOK, "uncheck 101; check 105");  // "Attributes to Apply": the pen only
    m_dialog = std::make_unique<ProbeDlg>(m_record.data(), &Window());
    ASSERT_EQ(m_dialog->DoModal(), IDCANCEL);
    // The pens come in the order the texts were added. The first and third were selected and take
    // pen 12; the unselected middle one keeps its 4.
    EXPECT_EQ(TextPens(), (std::vector<std::int32_t>{12, 4, 12}));
    EXPECT_EQ(m_record, before);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(TextDefaultDlgTest, TheFontButtonRunsTheFontDialogOrTheStrokeFontChoiceAndKeepsTheAngle) {
    cadPutTextField(m_record.data(), T::kFont, 32, "Arial");
    // The angle is typed before the font button is pressed, so this also checks that choosing a
    // font does not discard a pending edit.
    uiQueueAnswer(IDOK, "type 104 45; press 105");
    uiQueueAnswer(IDOK, "Liberation Serif,12,bold");  // the font dialog
    m_dialog = std::make_unique<ProbeDlg>(m_record.data(), &Window());
    ASSERT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_EQ(m_dialog->shown[D::kFont], "&Liberation Serif...");
    EXPECT_STREQ(cadTextField(m_record.data(), T::kFont), "Liberation Serif");
    // The font dialog's size is in points: 12 / 72 * 254 = 42.3333 tenths of a millimetre.
    EXPECT_NEAR(Get(T::kHeight), 42.3333f, 1e-3);
    EXPECT_EQ(cadGet<std::int16_t>(m_record.data(), T::kAngle), 450);

    // A stroke-font record chooses a stroke font file instead.
    const std::filesystem::path font = m_folder / "simplex.FNT";
    // An empty file is enough here: the record takes the file's name without folder or extension,
    // with a '+' in front.
    std::ofstream(font) << "";
    tTextDefault(m_record.data()).SetStyleBit8(1);
    uiQueueAnswer(IDOK, "press 105");
    uiQueueAnswer(IDOK, font.string());  // the file dialog
    m_dialog = std::make_unique<ProbeDlg>(m_record.data(), &Window());
    ASSERT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_STREQ(cadTextField(m_record.data(), T::kFont), "+simplex");
    EXPECT_EQ(m_dialog->shown[D::kFont], "&+simplex...");
    EXPECT_EQ(cadGet<std::int16_t>(m_record.data(), T::kAngle), 450);
}

TEST_F(TextDefaultDlgTest, WithoutACadWindowTheDialogClosesAtOnceWithOk) {
    cadSetCurrentView(nullptr);
    const auto before = m_record;
    // Cancel is queued so that the OK returned below cannot have come from the answer, and the
    // typed height must not reach the record.
    uiQueueAnswer(IDCANCEL, "type 101 9");
    m_dialog = std::make_unique<ProbeDlg>(m_record.data(), nullptr);
    EXPECT_EQ(m_dialog->DoModal(), IDOK);
    EXPECT_EQ(m_record, before);
}

TEST_F(TextDefaultDlgTest, TextdefRunsTheDialogTheWindowRegistered) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetTextDefault();
    cadPut(defaults, T::kHeight, 30.0f);
    // Cleared first, so that the dirty flag checked below is known to come from the accepted
    // dialog.
    Engine().SetDataDirty(false);
    uiQueueAnswer(IDOK, "type 101 7");
    EXPECT_EQ(Engine().Commands().InvokeVerb("TEXTDEF", "", false), 0);
    EXPECT_FLOAT_EQ(cadGet<float>(defaults, T::kHeight), 70.0f);
    EXPECT_TRUE(Engine().IsDataDirty());

    uiQueueAnswer(IDCANCEL, "type 101 9");
    // The verb returns 0 for a cancelled dialog as well, so the unchanged height is what tells the
    // two outcomes apart.
    EXPECT_EQ(Engine().Commands().InvokeVerb("TEXTDEF", "", false), 0);
    EXPECT_FLOAT_EQ(cadGet<float>(defaults, T::kHeight), 70.0f);
}

// The text entry dialog's "Text &Defaults >>" opens this dialog on the
// text's own defaults: what it is given there is the text's on OK.
TEST_F(TextDefaultDlgTest, TheTextEntryDialogsDefaultsButtonOpensThisDialog) {
    const std::uint8_t* proto = Engine().GetPrototype(kRecText);
    std::vector<std::uint8_t> record(proto, proto + cadRecordLength(proto));
    // A text record carries its defaults as an embedded block with the same layout, so the text
    // default offsets apply from this address.
    std::uint8_t* font = record.data() + TextLayout::kDefaults;
    cadPut(font, T::kHeight, 30.0f);
    std::string text = "kerb";
    uiQueueAnswer(IDOK, "press 103");
    uiQueueAnswer(IDOK, "type 101 7; type 104 45");
    EXPECT_EQ(cadTextEntryDialog(0, record.data(), text), 0);
    EXPECT_FLOAT_EQ(cadGet<float>(font, T::kHeight), 70.0f);
    EXPECT_EQ(cadGet<std::int16_t>(font, T::kAngle), 450);
    ASSERT_GE(uiModalRecords().size(), 2u);
    // The inner dialog's record stands before that of the text entry dialog around it, hence the
    // second from the end.
    EXPECT_EQ(uiModalRecords()[uiModalRecords().size() - 2].caption, "Set Text Defaults");
}

TEST_F(TextDefaultDlgTest, TextAndPolylineDefaultsComeBackWithTheStoredDrawing) {
    uiQueueAnswer(IDOK, "select 120 points; type 101 12; check 113");
    ASSERT_EQ(Engine().Commands().InvokeVerb("TEXTDEF", "", false), 0);
    // 0.1 inches is 2.54 mm, stored as 25.4 tenths.
    uiQueueAnswer(IDOK, "select 104 inches; type 103 0.1; check 108; select 107 3pt Bezier");
    ASSERT_EQ(Engine().Commands().InvokeVerb("PLINEDEF", "", false), 0);
    const std::string path = (m_folder / "defaults.DRG").string();
    ASSERT_EQ(Window().gsWriteDrawing(path.c_str()), 0);

    // The view pointer is cleared before its window is destroyed. The drawing is then read into a
    // new window, so the values checked below must come from the file and not from memory.
    cadSetCurrentView(nullptr);
    m_window.reset();
    ASSERT_EQ(Window().gsReadTevanProjectDrawing(path.c_str(), true, false), 1);
    const std::uint8_t* text = Engine().GetDrawingState().GetTextDefault();
    EXPECT_NEAR(cadGet<float>(text, T::kHeight), 42.3333f, 1e-3);
    EXPECT_EQ(tTextDefault(const_cast<std::uint8_t*>(text)).GetStyleBits4(), 2);
    EXPECT_EQ(Unit(), 2);
    const tLineStyle line = cadGetLineDefaults(Engine());
    EXPECT_DOUBLE_EQ(line.width, 25.4);
    EXPECT_EQ(line.closed, 1);
    EXPECT_EQ(line.spline, 1);
    EXPECT_EQ(cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), 54), 1);
}

// Asks for help before it is cancelled.
template <typename Dialog>
class HelpAsking : public Dialog {
public:
    using Dialog::Dialog;
    // SendMessage returns after the help request has been handled, so the dialog still exists
    // while it is served; the base class closes it afterwards.
    void OnCancel() override {
        this->SendMessage(WM_HELP);
        Dialog::OnCancel();
    }
};

TEST_F(TextDefaultDlgTest, HelpOpensEachDialogsPage) {
    // The help file path is a global, so it is put back at the end for tests that run later.
    const std::string savedHelp = cadHelpFile;
    cadHelpFile = (m_folder / "CAD.chm").string();
    std::filesystem::create_directories(m_folder / "CAD" / "Dialogs");
    tTextApplyFlags flags;
    tLineStyle style = cadGetLineDefaults(Engine());
    struct Case {
        const char* page;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Dialogs/Text_Defaults_Dialog.htm",
         [&] { HelpAsking<CWinGetTextDefaultDlg>(m_record.data(), &Window()).DoModal(); }},
        {"Dialogs/Apply_Text_Attributes_Dialog.htm",
         [&] { HelpAsking<CWinGetWhatDefaultsDlg>(flags, &Window()).DoModal(); }},
        {"Dialogs/Polyline_Defaults_Dialog.htm",
         [&] { HelpAsking<CPolyLineStyleDlg>(&Window(), style, -1, &Window()).DoModal(); }},
    };
    for (const Case& c : cases) {
        // The page is looked for in a folder named after the help file, here CAD beside CAD.chm,
        // so each page is created there before its dialog runs.
        std::ofstream(m_folder / "CAD" / c.page) << "<html></html>";
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        c.run();
        std::vector<std::string> help;
        // Message boxes are collected along with help calls, so an error message in place of the
        // page, or besides it, fails the comparison.
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Help" || r.kind == "MessageBox")
                help.push_back(r.text);
        EXPECT_EQ(help, std::vector<std::string>{c.page});
    }
    cadHelpFile = savedHelp;
}

}  // namespace
