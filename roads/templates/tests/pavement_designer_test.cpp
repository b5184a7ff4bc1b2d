// The pavement designer: the selected design drawn as symbol inserts and
// texts at their band positions, the opening rules, picking layers to edit
// or delete, designs added and deleted, the remarks' line breaks, switching
// libraries with unsaved changes, Save As, and the hand-over on OK.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/draw/symbol_files.h"
#include "pavement_designer_fixture.h"
#include "templates/pave_layer_dlgs.h"
#include "templates/pavement_designer_runner.h"

namespace {

using D = CPavemantDesignerDlg;

// Three designs with four, three and one layers. A layer entry starts with material code,
// descriptor and thickness in metres. Parking's fourth entry is blank, so that design counts three
// layers. The doubled backslash puts a backslash and an n in the file, which the remarks field
// shows as a line break. Sections are numbered from 1, while Open takes a position from 0.
const char* const kTwoDesigns =
    "[Pavement1]\nName=Access road\nRemarks=Two lines\\nof remarks\n"
    "Lay1=ST,Double seal,0.015,0,0,0,0\nLay2=GRADED,G4 base,0.150,0,0,0,0\n"
    "Lay3=C4,C4 subbase,0.125,0,0,0,0\nLay4=GRAVEL,G7 selected,0.150,0,0,0,0\n"
    "[Pavement2]\nName=Parking\nRemarks=\n"
    "Lay1=ASPHALT,Asphalt surfacing,0.040,0,0,0,0\nLay2=GRADED,G1 base,0.150,0,0,0,0\n"
    "Lay3=SAND,Bedding,0.025,0,0,0,0\nLay4=,,0.000,0,0,0,0\n"
    "[Pavement3]\nName=Third\nRemarks=\nLay1=C3,Only,0.200,0,0,0,0\n";

// Fills every layer slot of one design, so that the next layer added must be refused.
std::string TenLayers() {
    std::string text = "[Pavement1]\nName=Full\n";
    for (int i = 1; i <= kPaveLayers; ++i)
        text += "Lay" + std::to_string(i) + "=C2,Layer " + std::to_string(i) + ",0.100,0,0,0,0\n";
    return text;
}

// Open destroys the dialog it made before, so a D& taken from an earlier Open in the same test
// dangles after the next one. Use the newest reference or m_dialog.
class PavementDesigner : public PavementDesignerTest {};

TEST_F(PavementDesigner, DrawsTheSelectedDesignAsBandsOfSymbolsWithTheirTexts) {
    D& dialog = Open(Library("two.pav", kTwoDesigns), 1);
    EXPECT_EQ(Field(D::kFileName), (m_jobs / "two.pav").string());
    ASSERT_NE(dialog.CurrentDesign(), nullptr);
    EXPECT_STREQ(dialog.CurrentDesign()->name, "Parking");
    // Three, not four: the blank Lay4 entry is no layer.
    EXPECT_EQ(dialog.LayersDrawn(), 3);
    std::vector<DrawnInsert> inserts;
    std::vector<DrawnText> texts;
    Drawn(inserts, texts);
    ASSERT_EQ(inserts.size(), 3u);
    // The height of a band goes with the material, not the thickness: asphalt of 0.040 m takes 50
    // units, graded stone of 0.150 m takes 150, sand of 0.025 m takes 25. Each band starts where
    // the one above ends, and its text sits at half height, as (-50 - 200) / 2 = -125.
    const struct {
        const char* name;
        double top, bottom;
        const char* text;
        double textY;
    } bands[] = {{"ASPHALT", 0, -50, "Asphalt surfacing", -25},
                 {"GRADED", -50, -200, "G1 base", -125},
                 {"SAND", -200, -225, "Bedding", -212.5}};
    ASSERT_EQ(texts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(inserts[i].name, bands[i].name);
        EXPECT_NEAR(inserts[i].x, 0, 1e-9);
        // A symbol is placed by its lower left corner, so the insert's y is the foot of the band
        // and not its top.
        EXPECT_NEAR(inserts[i].y, bands[i].bottom, 1e-9);
        EXPECT_EQ(texts[i].text, bands[i].text);
        // The text starts 5 units to the right of the symbol, which is 150 wide.
        EXPECT_NEAR(texts[i].x, 155, 1e-9);
        EXPECT_NEAR(texts[i].y, bands[i].textY, 1e-9);
        const PaveLayer& layer = dialog.CurrentDesign()->layers[i];
        EXPECT_DOUBLE_EQ(layer.top, bands[i].top);
        EXPECT_DOUBLE_EQ(layer.bottom, bands[i].bottom);
    }
    // Each symbol's lines fill its band: 150 wide, as high as the band; the
    // first layer on top, the stack going down from the surface.
    CCadWindow& cad = *dialog.CadWindow();
    std::vector<std::array<double, 4>> boxes;  // per insert: least x and y, greatest x and y
    // The walk relies on the list giving the lines of a symbol after its insert: a line is counted
    // to the last insert met. The handle has to be freed after the loop.
    const long handle = cad.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = cad.gsGetNextPrim(handle)) > 0;) {
        // The box starts inside out, so the first line read replaces all four values.
        if (type == 2)
            boxes.push_back({1e300, 1e300, -1e300, -1e300});
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Lines met before the first insert have no box to go to, and a line that could not be
        // read must not widen one with its zeros.
        if (type == 3 && !boxes.empty() && cad.gsGetLine(x1, y1, x2, y2) == 0) {
            std::array<double, 4>& b = boxes.back();
            b = {std::min({b[0], x1, x2}), std::min({b[1], y1, y2}), std::max({b[2], x1, x2}),
                 std::max({b[3], y1, y2})};
        }
    }
    cad.gsFreeListHandle(handle);
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i][0], 0, 1e-6) << i;
        EXPECT_NEAR(boxes[i][1], bands[i].bottom, 1e-6) << i;
        EXPECT_NEAR(boxes[i][2], 150, 1e-6) << i;
        EXPECT_NEAR(boxes[i][3], bands[i].top, 1e-6) << i;
    }
    // The view is centred on the stack and at least as wide as asked.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The stack is 225 high, so its middle is at -112.5, and a height of 305 leaves 40 clear above
    // and below. The window's own proportions may widen one direction, so the sizes are least
    // values and just the centre is exact.
    cad.gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR((x1 + x2) / 2, 145, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, -112.5, 1e-6);
    EXPECT_GE(std::fabs(y2 - y1), 305 - 1e-6);
    EXPECT_GE(std::fabs(x2 - x1), 310 - 1e-6);
    EXPECT_EQ(AskedToolTip(dialog, D::kDrawing), "Graphical display of the selected pavement design");
    EXPECT_FALSE(dialog.GetDlgItem(D::kPrint)->IsWindowEnabled());
}

TEST_F(PavementDesigner, OpeningFollowsTheFileTheDesignAndTheSymbols) {
    // A design past the list selects the first.
    D& dialog = Open(Library("two.pav", kTwoDesigns), 7);
    // Position 7 is past the three designs. The pointer is asserted because the next check reads
    // through it.
    ASSERT_NE(dialog.CurrentDesign(), nullptr);
    EXPECT_EQ(dialog.CurrentDesign()->number, 1);
    EXPECT_EQ(Field(D::kRemarks), "Two lines\r\nof remarks");
    EXPECT_EQ(dialog.LayersDrawn(), 4);

    // A missing library asks for another: No leaves the dialog empty, Yes runs the choice.
    const std::string missing = (m_jobs / "gone.pav").string();
    // Both answers end with an empty dialog, since the Yes round cancels the file dialog that
    // follows.
    for (const int answer : {IDNO, IDYES}) {
        // Clearing drops the records of earlier dialogs too, so record 0 below is the question of
        // this round.
        uiClearAnswers();
        // Answers are queued before Open because the question comes up while the dialog is being
        // created.
        uiQueueAnswer(answer);
        if (answer == IDYES)
            uiQueueAnswer(IDCANCEL);
        D& empty = Open(missing, 0);
        EXPECT_EQ(Field(D::kFileName), "");
        EXPECT_EQ(empty.Designs().Count(), 0);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].text, "The specified pavement file " + missing +
                                                " does not exist. Do you want to specify another file?");
        EXPECT_EQ(uiModalRecords()[0].caption, "Pavement file does not exist");
        // No gives the question alone; Yes gives the question and the file dialog after it.
        EXPECT_EQ(uiModalRecords().size(), answer == IDYES ? 2u : 1u);
        if (answer == IDYES) {
            EXPECT_EQ(uiModalRecords()[1].kind, "FileDialog");
        }
    }

    // Without the symbol drawing nothing is opened or drawn.
    std::filesystem::remove(m_symbols);
    // The question from the Yes round would otherwise still stand among the messages compared
    // below.
    uiClearAnswers();
    D& bare = Open(Library("two.pav", kTwoDesigns), 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Could not find pavement symbol file: " + m_symbols.string()});
    EXPECT_EQ(bare.Designs().Count(), 0);
    EXPECT_TRUE(bare.CadWindow()->gsDrawingIsEmpty());
}

TEST_F(PavementDesigner, APickedLayerIsEditedOrDeletedAndAMissStillCountsAsAChange) {
    D& dialog = Open(Library("two.pav", kTwoDesigns), 0);
    ASSERT_EQ(dialog.LayersDrawn(), 4);  // ST 0 to -25, GRADED to -175, C4 to -325, GRAVEL to -475
    // The button opens no dialog yet. It sets the pick mode and the prompt, and the next press in
    // the drawing does the work.
    Press(D::kEditLayer);
    EXPECT_EQ(dialog.PickMode(), D::kPickEdit);
    EXPECT_EQ(Field(D::kPrompt), "Indicate Layer to Edit");
    // The script fills the layer dialog by control number: 1601 is the descriptor, 1603 the
    // material list, 1602 the thickness. It is queued before the press, as the dialog runs within
    // it.
    uiQueueAnswer(IDOK, "type 1601 G2 base; select 1603 Graded crushed stone; type 1602 0.175");
    // Height -100 lies in the second band, from -25 to -175.
    PressAt(-100);
    // A pick serves for one press; a further edit needs the button again.
    EXPECT_EQ(dialog.PickMode(), D::kPickNone);
    EXPECT_EQ(Field(D::kPrompt), "");
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "Dialog");
    // This refers to slot 1 and is no copy. After the deletion below the slot holds the C4
    // subbase, so the edit has to be checked first.
    const PaveLayer& edited = dialog.CurrentDesign()->layers[1];
    EXPECT_STREQ(edited.descriptor, "G2 base");
    // The list shows the material's full name, while the layer keeps its code.
    EXPECT_STREQ(edited.material, "GRADED");
    EXPECT_DOUBLE_EQ(edited.thickness, 0.175);

    // Deleting the second of four moves the last two up, whole.
    Press(D::kDeleteLayer);
    EXPECT_EQ(Field(D::kPrompt), "Indicate Layer to Delete");
    // Just under the seal, which ends at -25, so this hits the edited layer.
    PressAt(-30);
    PaveEle& design = *dialog.CurrentDesign();
    EXPECT_EQ(dialog.LayersDrawn(), 3);
    const struct {
        const char* material;
        const char* descriptor;
        double thickness;
    } left[] = {{"ST", "Double seal", 0.015}, {"C4", "C4 subbase", 0.125}, {"GRAVEL", "G7 selected", 0.150}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(design.layers[i].material, left[i].material);
        EXPECT_STREQ(design.layers[i].descriptor, left[i].descriptor);
        EXPECT_DOUBLE_EQ(design.layers[i].thickness, left[i].thickness);
    }
    // The slot left free at the end is emptied; otherwise the gravel would stand there twice and
    // still count as a layer.
    EXPECT_STREQ(design.layers[3].material, "");
    EXPECT_STREQ(design.layers[3].descriptor, "");

    // The press in the drawing picks too; one between bands hits nothing.
    Open(Library("three.pav", kTwoDesigns), 2);
    // Checked before the pick, so that the change found afterwards can come from nothing but the
    // miss.
    EXPECT_FALSE(m_dialog->Changed());
    Press(D::kDeleteLayer);
    // The one layer reaches from 0 to -150, so -400 is below the whole stack.
    m_dialog->CadWindow()->gsSetCurrCoord(100, -400);
    // Sent to the drawing window itself, where PressAt sends to the dialog; both ways have to end
    // in the same pick.
    m_dialog->CadWindow()->SendMessage(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(m_dialog->PickMode(), D::kPickNone);
    EXPECT_EQ(m_dialog->LayersDrawn(), 1);
    EXPECT_TRUE(m_dialog->Changed());
    // So OK asks to save, and Yes writes the library.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    m_dialog->OnOK();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Do you want to save " + (m_jobs / "three.pav").string() + " ?"});
    // The library is written with its empty slots as well: a design of one layer still gets a
    // Lay10 line, with a thickness of three decimals.
    EXPECT_NE(Text((m_jobs / "three.pav").string()).find("Lay10=,,0.000,0,0,0,0"), std::string::npos);
}

TEST_F(PavementDesigner, LayersAreAddedBelowUpToTen) {
    D& dialog = Open(Library("two.pav", kTwoDesigns), 2);
    // The list entry "Natural soil" stands for the code GRAVEL, checked below.
    uiQueueAnswer(IDOK, "type 1601 Selected; select 1603 Natural soil; type 1602 0.3");
    Press(D::kAddLayer);
    EXPECT_EQ(dialog.LayersDrawn(), 2);
    EXPECT_STREQ(dialog.CurrentDesign()->layers[1].material, "GRAVEL");
    EXPECT_TRUE(dialog.Changed());
    std::vector<DrawnInsert> inserts;
    std::vector<DrawnText> texts;
    Drawn(inserts, texts);
    ASSERT_EQ(inserts.size(), 2u);
    // Under the first band (0 down to -150): from -150 down to -300, put at its foot.
    EXPECT_NEAR(inserts[1].y, -300, 1e-9);

    D& full = Open(Library("full.pav", TenLayers()), 0);
    uiClearAnswers();
    // The first answer is for the layer dialog, the second for the message that refuses the layer.
    uiQueueAnswer(IDOK, "type 1601 Eleventh; select 1603 Sand; type 1602 0.1");
    uiQueueAnswer(IDOK);
    Press(D::kAddLayer);
    // Messages are compared letter for letter, so a change of wording in the program has to be
    // made here too.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Only 10 layers alloud"});
    EXPECT_EQ(uiModalRecords().back().owner, m_frame->m_hWnd);
    // The refused layer must not land in the last slot.
    EXPECT_STREQ(full.CurrentDesign()->layers[9].descriptor, "Layer 10");
}

TEST_F(PavementDesigner, DesignsAreAddedAndDeletedAndTheFileFollows) {
    // Without a library there is nothing to add to.
    D& none = Open("", 0);
    uiQueueAnswer(IDOK);
    Press(D::kNewPavement);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "No Pavement Library File specified. Open a *.pav file, or create a new one."});
    (void)none;

    const std::string path = Library("two.pav", kTwoDesigns);
    D& dialog = Open(path, 0);
    uiClearAnswers();
    // The comma is dropped from the name on the way in, giving "Fourth wide".
    uiQueueAnswer(IDOK, "type 1604 Fourth, wide");
    Press(D::kNewPavement);
    ASSERT_EQ(dialog.Designs().Count(), 4);
    EXPECT_STREQ(dialog.CurrentDesign()->name, "Fourth wide");
    EXPECT_EQ(dialog.CurrentDesign()->number, 4);
    EXPECT_EQ(dialog.LayersDrawn(), 0);
    EXPECT_EQ(Field(D::kRemarks), "");
    CComboBox* list = static_cast<CComboBox*>(dialog.GetDlgItem(D::kPavements));
    // The new design is selected at once: position 3 in the list is number 4 in the library.
    EXPECT_EQ(list->GetCurSel(), 3);
    // A name of nothing but commas adds no design.
    uiQueueAnswer(IDOK, "type 1604 ,,");
    Press(D::kNewPavement);
    EXPECT_EQ(dialog.Designs().Count(), 4);

    // Deleting the second design makes the first current and renumbers the rest.
    Choose(1);
    // Position 1 is Parking, which leaves Access road, Third and Fourth wide.
    Press(D::kDeletePavement);
    ASSERT_EQ(dialog.Designs().Count(), 3);
    EXPECT_STREQ(dialog.CurrentDesign()->name, "Access road");
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_EQ(list->GetCount(), 3);
    int n = 0;
    // Numbers have to run from 1 without a gap.
    for (UI_ELEMENT* e = dialog.Designs().First(); e != nullptr; e = e->Next())
        EXPECT_EQ(static_cast<PaveEle*>(e)->number, ++n);
    EXPECT_STREQ(static_cast<const PaveEle*>(dialog.Designs().Get(1))->name, "Third");
    // Delete one more, then save: the file holds two designs only.
    Choose(1);
    // This time position 1 is Third, so Access road and Fourth wide remain.
    Press(D::kDeletePavement);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dialog.OnOK();
    const std::string text = Text(path);
    EXPECT_NE(text.find("[Pavement1]\nName=Access road"), std::string::npos) << text;
    EXPECT_NE(text.find("[Pavement2]\nName=Fourth wide"), std::string::npos) << text;
    // The save replaces the old content; a section left over from the three designs would bring a
    // deleted one back at the next opening.
    EXPECT_EQ(text.find("[Pavement3]"), std::string::npos) << text;
}

TEST_F(PavementDesigner, RemarksTypedOnTwoLinesAreStoredWithBackslashNAndShownOnTwoLines) {
    const std::string path = Library("two.pav", kTwoDesigns);
    D& dialog = Open(path, 1);
    // Filling the remarks field on opening must not pass for typing.
    EXPECT_FALSE(dialog.Changed());
    dialog.GetDlgItem(D::kRemarks)->SetWindowText("Kerbs both sides\r\nDrains at 40 m");
    EXPECT_TRUE(dialog.Changed());
    // Going to another design must not lose the typed text, so it is read from the design that was
    // left.
    Choose(0);
    // The line break is kept as a backslash and an n, so that the remarks stay one entry on one
    // line of the file.
    EXPECT_STREQ(static_cast<const PaveEle*>(dialog.Designs().Get(1))->remarks,
                 "Kerbs both sides\\nDrains at 40 m");
    uiQueueAnswer(IDYES);
    dialog.OnOK();
    EXPECT_NE(Text(path).find("Remarks=Kerbs both sides\\nDrains at 40 m\n"), std::string::npos);
    // Read back from the file by a new dialog, which makes the round trip complete; the earlier
    // reference is gone from here.
    Open(path, 1);
    EXPECT_EQ(Field(D::kRemarks), "Kerbs both sides\r\nDrains at 40 m");
}

TEST_F(PavementDesigner, AnotherLibraryIsChosenOnlyAfterTheChangesAreSavedOrDropped) {
    const std::string other = Library("other.pav", TenLayers());
    struct Case {
        int answer;
        bool saved;
        bool switched;
    };
    for (const Case& c : {Case{IDYES, true, true}, Case{IDNO, false, true}, Case{IDCANCEL, false, false}}) {
        // Written afresh for each case, or the layer saved in the Yes round would be found in the
        // No round as well.
        const std::string path = Library("two.pav", kTwoDesigns);
        D& dialog = Open(path, 2);
        uiQueueAnswer(IDOK, "type 1601 Added; select 1603 Tar; type 1602 0.02");
        Press(D::kAddLayer);
        // Removes the record of the layer dialog, so that record 0 is the question about saving.
        uiClearAnswers();
        uiQueueAnswer(c.answer);
        // Cancel stops at the question, so no file dialog comes up to use a second answer.
        if (c.answer != IDCANCEL)
            uiQueueAnswer(IDOK, other);
        Press(D::kChooseFile);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].text, "Do you want to save " + path + " ?") << c.answer;
        // The low four bits of the type hold the set of buttons; icon and default button are
        // masked off.
        EXPECT_EQ(uiModalRecords()[0].type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));
        EXPECT_EQ(Text(path).find("Lay2=TAR,Added,0.020") != std::string::npos, c.saved) << c.answer;
        EXPECT_EQ(Field(D::kFileName), c.switched ? other : path) << c.answer;
        // Yes and No both end with a freshly read library and nothing to save. After Cancel the
        // added layer is still waiting.
        EXPECT_EQ(dialog.Changed(), !c.switched) << c.answer;
        if (c.switched) {
            char stored[MAX_PATH] = {};
            // The new library is also stored as the job's default path.
            coreGetJobDefault("Vazuv", "PavementPath", "", stored, sizeof stored);
            EXPECT_EQ(std::string(stored), other);
            ASSERT_NE(dialog.CurrentDesign(), nullptr);
            EXPECT_STREQ(dialog.CurrentDesign()->name, "Full");
        }
        uiClearAnswers();
    }
}

// A choice of library given up (the file dialog cancelled, or a missing file
// not to be made) leaves the open library as it was: the shown design still
// takes new layers, and changes not saved are still asked about.
TEST_F(PavementDesigner, AChoiceOfLibraryGivenUpLeavesTheOpenOneAsItWas) {
    struct Case {
        const char* name;
        int save;          // the answer to saving first
        bool missingFile;  // a file that does not exist, not to be made
    };
    const Case cases[] = {
        {"not saved, dialog cancelled", IDNO, false},
        {"saved, dialog cancelled", IDYES, false},
        {"not saved, no file made", IDNO, true},
        {"saved, no file made", IDYES, true},
    };
    for (const Case& c : cases) {
        const std::string path = Library("two.pav", kTwoDesigns);
        // Parking starts with three layers; the one added next is its fourth.
        D& dialog = Open(path, 1);
        uiQueueAnswer(IDOK, "type 1601 Added; select 1603 Tar; type 1602 0.02");
        Press(D::kAddLayer);
        uiClearAnswers();
        uiQueueAnswer(c.save);
        if (c.missingFile) {
            uiQueueAnswer(IDOK, (m_jobs / "fresh.pav").string());
            uiQueueAnswer(IDNO);
        } else {
            uiQueueAnswer(IDCANCEL);
        }
        Press(D::kChooseFile);
        EXPECT_EQ(Field(D::kFileName), path) << c.name;
        // Yes has written the library before the new one is chosen, so nothing is pending. After
        // No the changes are still unsaved, because the library they belong to stays open.
        EXPECT_EQ(dialog.Changed(), c.save == IDNO) << c.name;
        ASSERT_NE(dialog.CurrentDesign(), nullptr) << c.name;
        EXPECT_STREQ(dialog.CurrentDesign()->name, "Parking") << c.name;
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1601 Second; select 1603 Sand; type 1602 0.05");
        Press(D::kAddLayer);
        // Read from the list of designs rather than as the current design, to show that the new
        // layer reached the design that will be saved. 3 + 1 + 1 gives 5 layers, the last in slot
        // 4.
        const auto& parking = *static_cast<const PaveEle*>(dialog.Designs().Get(1));
        EXPECT_EQ(parking.LayerCount(), 5) << c.name;
        EXPECT_STREQ(parking.layers[4].descriptor, "Second") << c.name;
        EXPECT_FALSE(std::filesystem::exists(m_jobs / "fresh.pav")) << c.name;
        uiClearAnswers();
    }
}

// A library that cannot be written (a folder in the file's place) keeps the
// dialog, its library and its designs: OK stays open and Save As keeps the
// open library, so the changes can still be saved elsewhere.
TEST_F(PavementDesigner, ALibraryThatCannotBeWrittenLosesNoChanges) {
    const std::string path = Library("two.pav", kTwoDesigns);
    const std::string blocked = (m_jobs / "blocked.pav").string();
    std::filesystem::create_directory(blocked);
    D& dialog = Open(path, 1);
    uiQueueAnswer(IDOK, "type 1601 Added; select 1603 Tar; type 1602 0.02");
    Press(D::kAddLayer);
    uiClearAnswers();

    uiQueueAnswer(IDOK, blocked);
    // The folder counts as an existing file, so the question about overwriting comes first and the
    // failure after it.
    uiQueueAnswer(IDYES);
    Press(D::kSaveAs);
    EXPECT_EQ(Messages().back(), "Could not write the pavement file " + blocked);
    EXPECT_EQ(Field(D::kFileName), path);
    // A failed write must not clear the mark of unsaved changes, or OK would close without asking.
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(dialog.Designs().Count(), 3);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(D::kPavements))->GetCount(), 3);
    ASSERT_NE(dialog.CurrentDesign(), nullptr);
    EXPECT_STREQ(dialog.CurrentDesign()->name, "Parking");
    char stored[MAX_PATH] = {};
    coreGetJobDefault("Vazuv", "PavementPath", "", stored, sizeof stored);
    // The stored default must not point to a library that was not written.
    EXPECT_STRNE(stored, blocked.c_str());

    // The open library's file gone to a folder as well: OK tells and stays.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Press(IDOK);
    // The parentheses round the vector keep the macro from taking the comma between the two texts
    // as one between its arguments.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Do you want to save " + path + " ?",
                                                    "Could not write the pavement file " + path}));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.Changed());
    ASSERT_NE(dialog.CurrentDesign(), nullptr);

    // Saved elsewhere, nothing is lost.
    const std::string elsewhere = (m_jobs / "elsewhere.pav").string();
    uiClearAnswers();
    // One answer is enough, as the file does not exist and there is nothing to overwrite.
    uiQueueAnswer(IDOK, elsewhere);
    Press(D::kSaveAs);
    // The layer added before both failures is still there, fourth after Parking's own three.
    EXPECT_NE(Text(elsewhere).find("Lay4=TAR,Added,0.020"), std::string::npos);
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(PavementDesigner, AChosenFileThatDoesNotExistIsCreatedOnlyWhenAgreed) {
    Open(Library("two.pav", kTwoDesigns), 0);
    const std::string fresh = (m_jobs / "fresh.pav").string();
    uiQueueAnswer(IDOK, fresh);
    uiQueueAnswer(IDNO);
    Press(D::kChooseFile);
    EXPECT_EQ(Messages(), std::vector<std::string>{fresh + " does not exits, Create file?"});
    EXPECT_EQ(Field(D::kFileName), (m_jobs / "two.pav").string());
    uiClearAnswers();
    uiQueueAnswer(IDOK, fresh);
    uiQueueAnswer(IDYES);
    Press(D::kChooseFile);
    EXPECT_EQ(Field(D::kFileName), fresh);
    // The created library is open but has no designs; unlike with no library at all, one can be
    // added to it.
    EXPECT_EQ(m_dialog->Designs().Count(), 0);
    uiQueueAnswer(IDOK, "type 1604 First design");
    Press(D::kNewPavement);
    EXPECT_EQ(m_dialog->Designs().Count(), 1);
}

TEST_F(PavementDesigner, SaveAsWritesANewFileAndAsksBeforeOverwriting) {
    const std::string path = Library("two.pav", kTwoDesigns);
    const std::string copy = (m_jobs / "copy.pav").string();
    D& dialog = Open(path, 0);
    dialog.GetDlgItem(D::kRemarks)->SetWindowText("Changed");
    uiQueueAnswer(IDOK, copy);
    Press(D::kSaveAs);
    EXPECT_TRUE(Messages().empty());
    // Save As moves the dialog over to the copy, so later saves go there.
    EXPECT_EQ(Field(D::kFileName), copy);
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(dialog.Designs().Count(), 3);
    EXPECT_NE(Text(copy).find("Remarks=Changed\n"), std::string::npos);
    // The changed remarks went to the copy alone.
    EXPECT_EQ(Text(path), kTwoDesigns);

    // Onto an existing file only when agreed.
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDNO);
    Press(D::kSaveAs);
    EXPECT_EQ(Messages(), std::vector<std::string>{"OK to overwrite file " + path + " ?"});
    EXPECT_EQ(Text(path), kTwoDesigns);
    EXPECT_EQ(Field(D::kFileName), copy);
}

TEST_F(PavementDesigner, OkHandsTheSelectedDesignToTheCallerAndCancelAsksFirst) {
    const std::string path = Library("two.pav", kTwoDesigns);
    PavementChoice choice;
    // A value no design can give, to show that a cancelled run leaves the caller's choice
    // untouched.
    choice.layers = 99;
    // The first answer closes the designer, the second confirms leaving without saving.
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDYES);
    EXPECT_EQ(roadRunPavementDesigner(m_frame.get(), path, 0, choice), 0);
    EXPECT_EQ(choice.layers, 99);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Do you want to Cancel without saving?"});

    uiClearAnswers();
    // Control 1588 is the list of designs.
    uiQueueAnswer(IDOK, "select 1588 Parking");
    EXPECT_EQ(roadRunPavementDesigner(m_frame.get(), path, 0, choice), 1);
    EXPECT_EQ(choice.fileName, path);
    // The design is handed over as a position from 0, the same as the one passed in.
    EXPECT_EQ(choice.design, 1);
    ASSERT_EQ(choice.layers, 3);
    EXPECT_DOUBLE_EQ(choice.thickness[0], 0.040);
    EXPECT_EQ(choice.descriptor[0], "Asphalt surfacing");
    EXPECT_DOUBLE_EQ(choice.thickness[2], 0.025);
    EXPECT_EQ(choice.descriptor[2], "Bedding");
    // Selecting another design is no change, so OK closes without a question.
    EXPECT_TRUE(Messages().empty());

    // A change saved on OK still hands the design over.
    uiClearAnswers();
    // Three dialogs use these answers in turn: the designer, whose button 1589 adds a layer, the
    // layer dialog inside it, and the question about saving on OK.
    uiQueueAnswer(IDOK, "press 1589");
    uiQueueAnswer(IDOK, "type 1601 Added; select 1603 Sand; type 1602 0.05");
    uiQueueAnswer(IDYES);
    D dialog(m_frame.get(), path, 2);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetLayerCount(), 2);
    EXPECT_EQ(dialog.GetLayerDescriptor(1), "Added");
    EXPECT_DOUBLE_EQ(dialog.GetLayerThickness(1), 0.05);
    EXPECT_NE(Text(path).find("Lay2=SAND,Added,0.050"), std::string::npos);

    // Without a library the caller gets no layers.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(roadRunPavementDesigner(m_frame.get(), "", 0, choice), 1);
    EXPECT_EQ(choice.fileName, "");
    // The choice still held three layers from the run before, so it has to be reset and not just
    // left alone.
    EXPECT_EQ(choice.layers, 0);
}

TEST_F(PavementDesigner, TheLayerDialogStartsFromTheLayerAndListsTheMaterials) {
    CAddPaveLayerDlg dialog(m_frame.get(), "Base", 9, 0.04);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Edit Layer");
    std::string text;
    dialog.GetDlgItemText(CAddPaveLayerDlg::kDescriptor, text);
    EXPECT_EQ(text, "Base");
    auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(CAddPaveLayerDlg::kMaterial));
    ASSERT_EQ(list->GetCount(), kPaveMaterials);
    // The third argument is the position in the material list.
    EXPECT_EQ(list->GetCurSel(), 9);
    list->GetLBText(9, text);
    EXPECT_EQ(text, "Asphalt Surfacing");
    dialog.GetDlgItemText(CAddPaveLayerDlg::kThickness, text);
    EXPECT_EQ(text, "0.040");
    EXPECT_EQ(AskedToolTip(dialog, CAddPaveLayerDlg::kThickness), "Enter thickness of the layer in (m)");
    // A code outside the list starts with none chosen; OK gives no code.
    uiQueueAnswer(IDOK);
    CAddPaveLayerDlg unknown(m_frame.get(), "Odd", -1, 0.2);
    EXPECT_EQ(unknown.DoModal(), IDOK);
    // A caller has to allow for -1 and an empty code after OK, since the dialog accepts a layer
    // without a material.
    EXPECT_EQ(unknown.MaterialIndex(), -1);
    EXPECT_EQ(unknown.MaterialCode(), "");
}

TEST_F(PavementDesigner, TheShippedSampleOpensWithASymbolForEveryMaterial) {
    const std::string sample = (m_jobs / "TRH4 Bitumen HM.pav").string();
    // Worked on as a copy, so that nothing the designer writes can reach the shipped sample.
    std::filesystem::copy_file(
        TV_SOURCE_DIR "/data/Vellmora Software/Examples/Pavement Designs/TRH4 Bitumen HM.pav", sample);
    D& dialog = Open(sample, 0);
    EXPECT_EQ(dialog.Designs().Count(), 3);
    EXPECT_EQ(dialog.LayersDrawn(), 4);
    std::vector<std::string> names;
    // The symbol table is filled by opening the designer, so it is read after Open.
    for (const tSymbolEntry& e : cadSymbolTable().entries)
        names.push_back(e.name);
    for (const PaveMaterial& m : kPaveMaterialTable)
        EXPECT_NE(std::find(names.begin(), names.end(), m.code), names.end()) << m.code;
    // With the codes found above, equal counts also show up a symbol that belongs to no material.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kPaveMaterials));
    std::vector<DrawnInsert> inserts;
    std::vector<DrawnText> texts;
    Drawn(inserts, texts);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, "BTB base");
    SavePicture("pavement_designer.png");
}

TEST_F(PavementDesigner, ACodeWithAQuoteIsNoSymbolAndRunsNothing) {
    // The code runs up to the first comma, so the quote and all that follows it belong to the
    // material of layer 1. These entries also stop after the thickness, and are read all the same.
    D& dialog = Open(Library("odd.pav",
                             "[Pavement1]\nName=Odd\n"
                             "Lay1=ST\" [0 0] 1 0 #DELALL,Odd seal,0.01\nLay2=SAND,Sand,0.02\n"),
                     0);
    // A layer with an unknown code still counts and takes up a band.
    EXPECT_EQ(dialog.LayersDrawn(), 2);
    std::vector<DrawnInsert> inserts;
    std::vector<DrawnText> texts;
    Drawn(inserts, texts);
    // The text of the first band stands in an object of its own; only the sand is a symbol.
    ASSERT_EQ(inserts.size(), 2u);
    // Searching from position 0 tests the start of the name: the part before the quote must not be
    // taken for the seal's symbol.
    EXPECT_EQ(inserts[0].name.rfind("ST", 0), std::string::npos);
    EXPECT_EQ(inserts[1].name, "SAND");
    // Under the odd band (0 down to -150), the sand's from -150 to -175, put at its foot.
    EXPECT_NEAR(inserts[1].y, -175, 1e-9);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Odd seal");
    // Half of 150: a code without a symbol gets a band of that height, though the layer is 0.01 m
    // thick and a real ST band takes 25.
    EXPECT_NEAR(texts[0].y, -75, 1e-9);
}

}  // namespace
