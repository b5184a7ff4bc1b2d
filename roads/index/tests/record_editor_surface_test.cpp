// The layer record editor: a layer record shown with its template's name,
// saved at a chainage of the road or a new one, and a template name the
// road's index does not hold refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "index/record_editor_layer_choice_dlg.h"
#include "index/record_editor_runners.h"
#include "record_editor_fixture.h"

namespace {

using LayerRecordEditor = tRecordEditorTest;

// The editor's window text of a control as it was left.
class tShownSurfEdit : public tWatchedEditor<CIXSurfEditDlg> {
public:
    // The texts are read before the editor's own Close runs, while the controls still exist; the
    // test reads the copies after the window has gone.
    void OnCancel() override {
        GetDlgItemText(kTemplate, templateText);
        // The third of the four slope boxes. The fixture stores slopes of 1.5 + i, so with i = 2
        // it should read 3.500.
        GetDlgItemText(kSlopes + 2, rightCut);
        tWatchedEditor<CIXSurfEditDlg>::OnCancel();
    }
    std::string templateText;
    std::string rightCut;
};

// The four chainages hold templates 1, 0, 3 and 9, and the index has three entries: 1 and 3 give a
// name, while 0 and 9 must both leave the box empty without failing.
TEST_F(LayerRecordEditor, ARecordShowsItsTemplateByNameAndNothingForNoneOrOnePastTheIndex) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    const struct {
        const char* script;
        const char* name;
    } cases[] = {
        {"", "Urban"},
        // Switched off, template 0.
        {"press 1173", ""},
        {"type 1171 50; press 1170", "Ramp"},
        {"type 1171 100; press 1170", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        tShownSurfEdit editor;
        Run(editor, c.script);
        EXPECT_EQ(editor.templateText, c.name);
        EXPECT_EQ(editor.rightCut, "3.500");
    }
}

// The chainage typed as 125.0004 is stored as 125, and the template is typed by name but stored by
// number: Rural Two Lane is entry 2.
TEST_F(LayerRecordEditor, SavingAtANewChainageMakesTheChainageAndItsLayerRecord) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    tShownSurfEdit editor;
    Run(editor,
        "type 1171 125.0004; type 1199 5; type 1200 32767; type 1024 Rural Two Lane; type 1201 0; "
        "type 1202 -1000; type 1203 2.6; type 1204 1000; type 1205 -0.5; "
        "type 1206 0; type 1207 12.25; type 1208 1000; type 1209 0.001; press 1");
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 20, 50, 100, 125}));
    CHGBASE made{};
    ASSERT_TRUE(RecordAt(125, made));
    // This editor has no coordinates to give, so the chainage it makes has x 0, and its label kind
    // is not taken from chainage 0, which was shown.
    EXPECT_DOUBLE_EQ(made.x, 0.0);
    EXPECT_EQ(made.labelKind, 0);
    const LAYBASE layer = LayerAt(125);
    EXPECT_EQ(layer.areaIndicator, 5);
    EXPECT_EQ(layer.userCode, 32767);
    EXPECT_EQ(layer.templateNumber, 2);
    // The fixture's records have this flag at 1, so 0 means that the new layer record did not
    // start as a copy of the one shown.
    EXPECT_EQ(layer.batterFlag, 0);
    // Compared exactly, not within a tolerance: the typed text has to become the same 32-bit float
    // as the literal, down to the 0.001.
    const float slopes[4] = {-1000.0f, 2.6f, 1000.0f, -0.5f};
    const float offsets[4] = {0.0f, 12.25f, 1000.0f, 0.001f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layer.batterSlopes[i], slopes[i]) << i;
        EXPECT_EQ(layer.minBatterOffsets[i], offsets[i]) << i;
    }
    // Only the work layer was written.
    EXPECT_EQ(LayerAt(125, 1).templateNumber, 0);
    EXPECT_EQ(LayerAt(125, 1).userCode, 0);
}

// The point count and the second result are given non-zero values first and the script never
// touches them, so a save that started from a blank record would lose them.
TEST_F(LayerRecordEditor, SavingAtAChainageOfTheRoadKeepsTheRestOfItsLayerRecord) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    LAYBASE before = LayerAt(50);
    before.pointCount = 6;
    before.results[1] = 12.5f;
    {
        double at = 50;
        dbfFindChainage(at, 1);
        ASSERT_EQ(dbfStoreLayer(50, 2, &before), 1);
    }
    tShownSurfEdit editor;
    // Switched off at 20 and still edited; then 50 edited with Find.
    Run(editor, "press 1173; type 1200 17; press 1; type 1171 50; press 1170; type 1024 Urban; press 1");
    EXPECT_EQ(LayerAt(20).userCode, 17);
    const LAYBASE after = LayerAt(50);
    EXPECT_EQ(after.templateNumber, 1);
    // Still the fixture's 300: the 17 typed and saved at chainage 20 must not carry over, because
    // Find fills the box again from 50's record.
    EXPECT_EQ(after.userCode, 300);
    EXPECT_EQ(after.pointCount, 6);
    EXPECT_EQ(after.results[1], 12.5f);
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 20, 50, 100}));
}

// The first script also types a user code of 44. It must not be stored either, so the name has to
// be checked before any part of the record is written. In the second, Urbane only begins like the
// index's Urban, so a match on the beginning of a name is not enough.
TEST_F(LayerRecordEditor, ATemplateNameNotInTheIndexIsRefusedAndTheRecordKeepsItsTemplate) {
    const struct {
        const char* script;
        std::vector<double> chainages;
    } cases[] = {
        {"type 1171 50; press 1170; type 1024 Nowhere; type 1200 44; press 1", {0, 20, 50, 100}},
        // Nor is a chainage made for it.
        {"type 1171 60; type 1024 Urbane; press 1", {0, 20, 50, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Made anew so that each script starts from template 3 and user code 300 at chainage 50.
        ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
        tShownSurfEdit editor;
        Run(editor, c.script);
        EXPECT_EQ(Chainages(), c.chainages);
        EXPECT_EQ(LayerAt(50).templateNumber, 3);
        EXPECT_EQ(LayerAt(50).userCode, 300);
        const std::vector<std::string> boxes = tMessageBoxTexts();
        // Stops the test here if there is no box, since the next line reads the first one.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("is not a template of this road"), std::string::npos) << boxes[0];
    }
}

// Chainage 0 starts with template 1, so the 0 can only come from the save. An empty box means no
// template and, unlike an unknown name, brings no message.
TEST_F(LayerRecordEditor, AnEmptyTemplateBoxSavesNoTemplate) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    tShownSurfEdit editor;
    Run(editor, "type 1024 ; press 1");
    EXPECT_EQ(LayerAt(0).templateNumber, 0);
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

// Cancel is tried first, while the work layer is still the 2 from SetUp. After an OK it would
// already be 5, and a Cancel that stored the choice by mistake would not show.
TEST_F(LayerRecordEditor, TheLayerDialogSetsTheWorkLayerOnlyOnOk) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "select 1028 Layer 5");
    EXPECT_EQ(DisplayIXLayerDetailsDlg(), 0);
    EXPECT_EQ(roadModules().index.workLayer, 2);
    uiQueueAnswer(IDOK, "select 1028 Layer 5");
    EXPECT_EQ(DisplayIXLayerDetailsDlg(), 1);
    EXPECT_EQ(roadModules().index.workLayer, 5);
}

}  // namespace
