// The section wizard's pages of absolute change, expand/shrink and box
// deduction in a wizard sheet over the frame (what each shows from the
// project's settings, its buttons, what Finish writes back), and the walk's
// steps that run the three operations on the work sections.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "section_road_fixture.h"
#include "section_six_points.h"
#include "sections/section_reshape_pages.h"
#include "sections/section_reshape_steps.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_dlg.h"

// Drives the three reshape pages through a wizard sheet, and then their step functions without
// one. A page test seeds job settings under Vazuv, opens the sheet on one page, works the controls
// by id and reads the job keys and sectionWizardState after Finish; the seeding has to come before
// Open, because the page shows the settings it finds then. A step test fills sectionWizardState
// and the process section itself, calls the step, and checks the shared result section or the
// recorded message boxes. Both halves meet in that state, which Finish fills and the steps read.
class SectionReshapePages : public tSectionSheetTest<VazuvTest> {
protected:
    void SetUp() override {
        tSectionSheetTest::SetUp();
        // A key left by an earlier test would show in place of a page's own default, and a refused
        // Finish could no longer be told by its key still being absent.
        for (const char* key : {"Constant", "ExpandShrink", "BoxDeduct", "Process"})
            coreDeleteJobItem("Vazuv", key);
    }
};

using ChangePage = CChangeDetailsDlg;
using ExpandPage = CExpandShrinkDlg;
using BoxPage = CBoxDeductDlg;

TEST_F(SectionReshapePages, ChangeShowsItsDefaultsAndTheOffsetLimits) {
    Open(kSectionOpAbsoluteChange, kSectionPageChange);
    EXPECT_TRUE(Checked(ChangePage::kAddConstant));
    EXPECT_FALSE(Checked(ChangePage::kSetValue));
    EXPECT_TRUE(Checked(ChangePage::kToOffset));
    EXPECT_EQ(Text(ChangePage::kStartValue), "0.000");
    EXPECT_EQ(Text(ChangePage::kLeftCode), "-1");
    EXPECT_EQ(Text(ChangePage::kRightCode), "1");
    for (const int id : {ChangePage::kOffsetLabel, ChangePage::kLeftOffset, ChangePage::kRightOffset,
                         ChangePage::kStartLabel, ChangePage::kEndLabel, ChangePage::kEndValue})
        EXPECT_TRUE(Enabled(id)) << id;
    // The code pair is greyed but still filled with -1 and 1, and those go into the Process key
    // when Finish writes it.
    for (const int id : {ChangePage::kCodeLabel, ChangePage::kLeftCode, ChangePage::kRightCode})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(ButtonShown(ID_WIZBACK));
    EXPECT_TRUE(ButtonShown(ID_WIZFINISH));
}

TEST_F(SectionReshapePages, ChangeFinishWritesTheValuesAndOnlyTheCodePairByCodes) {
    // The third field of Constant is 1 for elevations and 0 for offsets, the fourth 1 for adding
    // and 0 for setting. So "1,0" opens as set value, to elevation, and the "0,1" written below
    // means add to the offsets.
    coreSetJobDefault("Vazuv", "Constant", "1.500,2.500,1,0");
    coreSetJobDefault("Vazuv", "Process", "-4.000,6.000,-101,100");
    // The third argument puts the limits on codes, which opens the code pair and greys the offset
    // pair. With the fourth one false the end value is greyed and Back is hidden.
    Open(kSectionOpAbsoluteChange, kSectionPageChange, true, false);
    EXPECT_TRUE(Checked(ChangePage::kSetValue));
    EXPECT_TRUE(Checked(ChangePage::kToElevation));
    EXPECT_EQ(Text(ChangePage::kStartValue), "1.500");
    EXPECT_EQ(Text(ChangePage::kEndValue), "2.500");
    EXPECT_EQ(Text(ChangePage::kLeftOffset), "-4.000");
    for (const int id : {ChangePage::kStartLabel, ChangePage::kEndLabel, ChangePage::kEndValue,
                         ChangePage::kOffsetLabel, ChangePage::kLeftOffset})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ChangePage::kLeftCode));
    EXPECT_FALSE(ButtonShown(ID_WIZBACK));
    Type(ChangePage::kStartValue, "-0.75");
    Type(ChangePage::kLeftCode, "-99");
    Type(ChangePage::kRightCode, "51");
    Type(ChangePage::kLeftOffset, "-8");  // not read by codes
    Choose(ChangePage::kAddConstant, ChangePage::kSetValue, ChangePage::kAddConstant);
    Choose(ChangePage::kToOffset, ChangePage::kToElevation, ChangePage::kToOffset);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("Constant"), "-0.750,2.500,0,1");
    // Process holds left offset, right offset, left code, right code. The offsets come back as
    // stored, so a run by codes does not lose the limits last used by offsets.
    EXPECT_EQ(JobKey("Process"), "-4.000,6.000,-99,51");
    EXPECT_DOUBLE_EQ(sectionWizardState().startValue, -0.75);
}

TEST_F(SectionReshapePages, ChangeFinishRefusesAValuePutBackIntoRange) {
    Open(kSectionOpAbsoluteChange, kSectionPageChange);
    Type(ChangePage::kRightOffset, "20000");
    // The answer is queued before the press because the message box comes up, and has to be
    // answered, inside it.
    uiQueueAnswer(IDOK);
    Press(ID_WIZFINISH);
    // The refused Finish leaves the job alone and puts the nearest allowed value, 10000, in the
    // field. The next press reads that value from the page and writes both keys.
    EXPECT_EQ(JobKey("Process"), "<none>");
    EXPECT_EQ(Text(ChangePage::kRightOffset), "10000.000");
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("Process"), "0.000,10000.000,-1,1");
    EXPECT_EQ(JobKey("Constant"), "0.000,0.000,0,1");
}

TEST_F(SectionReshapePages, BackReturnsToTheProcessPage) {
    Open(kSectionOpBoxDeduct, kSectionPageBoxDeduct);
    Press(ID_WIZBACK);
    EXPECT_EQ(m_sheet->GetActiveIndex(), m_sheet->SheetIndex(kSectionPageProcess));
}

TEST_F(SectionReshapePages, ExpandShowsTheRadiusAsItsSizeAndTheSavedSides) {
    // The fields are target, start amount, end amount, move left, on grade, within radius and
    // radius. The stored -4.500 is shown as 4.500, since a radius counts by its size.
    coreSetJobDefault("Vazuv", "ExpandShrink", "2.500,1.000,3.000,1,0,1,-4.500");
    Open(kSectionOpExpandShrink, kSectionPageExpandShrink);
    EXPECT_EQ(Text(ExpandPage::kTarget), "2.500");
    EXPECT_EQ(Text(ExpandPage::kStartValue), "1.000");
    EXPECT_EQ(Text(ExpandPage::kEndValue), "3.000");
    EXPECT_EQ(Text(ExpandPage::kRadius), "4.500");
    EXPECT_TRUE(Checked(ExpandPage::kMoveLeft));
    EXPECT_TRUE(Checked(ExpandPage::kHorizontally));
    EXPECT_TRUE(Checked(ExpandPage::kWithinRadius));
    EXPECT_TRUE(Enabled(ExpandPage::kRadius));
    // The click turns the option off, and the radius field follows at once, without Finish or
    // reopening.
    Click(ExpandPage::kWithinRadius);
    EXPECT_FALSE(Enabled(ExpandPage::kRadius));
}

TEST_F(SectionReshapePages, ExpandDefaultsMoveRightOnGrade) {
    Open(kSectionOpExpandShrink, kSectionPageExpandShrink, false, false);
    EXPECT_TRUE(Checked(ExpandPage::kMoveRight));
    EXPECT_TRUE(Checked(ExpandPage::kOnGrade));
    EXPECT_FALSE(Checked(ExpandPage::kWithinRadius));
    EXPECT_FALSE(Enabled(ExpandPage::kRadius));
    EXPECT_FALSE(Enabled(ExpandPage::kEndValue));
    EXPECT_FALSE(Enabled(ExpandPage::kStartLabel));
    Press(ID_WIZFINISH);
    // The defaults as written: 0 for moving the right side, 1 for on grade, 0 for no radius limit.
    EXPECT_EQ(JobKey("ExpandShrink"), "0.000,0.000,0.000,0,1,0,0.000");
}

TEST_F(SectionReshapePages, ExpandFinishTakesTheRadiusOnlyWithTheOption) {
    coreSetJobDefault("Vazuv", "ExpandShrink", "0,0,0,0,1,0,2.000");
    Open(kSectionOpExpandShrink, kSectionPageExpandShrink);
    Type(ExpandPage::kTarget, "-1.5");
    Type(ExpandPage::kStartValue, "-2");
    Type(ExpandPage::kEndValue, "4");
    Type(ExpandPage::kRadius, "7");  // not taken: the option is off
    Choose(ExpandPage::kMoveLeft, ExpandPage::kMoveRight, ExpandPage::kMoveLeft);
    Choose(ExpandPage::kOnGrade, ExpandPage::kHorizontally, ExpandPage::kHorizontally);
    Press(ID_WIZFINISH);
    // The radius stays at the stored 2.000 and the typed 7 is dropped, because the field is read
    // only while its option is on.
    EXPECT_EQ(JobKey("ExpandShrink"), "-1.500,-2.000,4.000,1,0,0,2.000");

    // The sheet opens again on what the first Finish wrote, so only the option and the radius are
    // touched and the other five fields must come through unchanged. The typed -3.25 is stored as
    // 3.250.
    Open(kSectionOpExpandShrink, kSectionPageExpandShrink);
    Click(ExpandPage::kWithinRadius);
    Type(ExpandPage::kRadius, "-3.25");
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("ExpandShrink"), "-1.500,-2.000,4.000,1,0,1,3.250");
    EXPECT_DOUBLE_EQ(sectionWizardState().radius, 3.25);
    // The target travels in leftOffset, the same member that holds the left limit of an absolute
    // change. The step tests below set leftOffset to place the target for this reason.
    EXPECT_DOUBLE_EQ(sectionWizardState().leftOffset, -1.5);
}

TEST_F(SectionReshapePages, BoxShowsItsDefaultsAndWritesBothKeys) {
    Open(kSectionOpBoxDeduct, kSectionPageBoxDeduct, true);
    EXPECT_EQ(Text(BoxPage::kDepth), "0.200");
    EXPECT_FALSE(Checked(BoxPage::kLeftBatter));
    EXPECT_FALSE(Checked(BoxPage::kIncludeOutside));
    EXPECT_TRUE(Enabled(BoxPage::kCodeLabel));
    EXPECT_FALSE(Enabled(BoxPage::kOffsetLabel));
    EXPECT_FALSE(Enabled(BoxPage::kLeftOffset));
    Type(BoxPage::kDepth, "0.35");
    Type(BoxPage::kLeftCode, "-101");
    Type(BoxPage::kRightCode, "101");
    Click(BoxPage::kRightBatter);
    Click(BoxPage::kIncludeOutside);
    Press(ID_WIZFINISH);
    // BoxDeduct holds depth, left batter, right batter and include outside. The limits go to
    // Process, the key shared with the change page, where the offsets stay at 0.000 since the box
    // is limited by codes here.
    EXPECT_EQ(JobKey("BoxDeduct"), "0.350,0,1,1");
    EXPECT_EQ(JobKey("Process"), "0.000,0.000,-101,101");
}

TEST_F(SectionReshapePages, BoxRightCodeStopsAt101) {
    coreSetJobDefault("Vazuv", "BoxDeduct", "1.000,1,1,0");
    Open(kSectionOpBoxDeduct, kSectionPageBoxDeduct, true);
    EXPECT_TRUE(Checked(BoxPage::kLeftBatter));
    EXPECT_TRUE(Checked(BoxPage::kRightBatter));
    Type(BoxPage::kRightCode, "104");
    // The left code takes the same 104 without being put back, so the upper bound of 101 belongs
    // to the right code alone. The page also accepts the left code above the right one: 104,101 is
    // written.
    Type(BoxPage::kLeftCode, "104");
    uiQueueAnswer(IDOK);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("Process"), "<none>");
    EXPECT_EQ(Text(BoxPage::kRightCode), "101");
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("Process"), "0.000,0.000,104,101");
}

// ---- the walk's steps --------------------------------------------------------

namespace {

// Copies a section made from the rows into the shared process section, which the steps read. The
// chainage is stored with it and comes out again in the result.
void LoadProcessRows(const std::vector<SixPoint>& rows, double chainage) {
    const auto section = makeSection(rows, chainage);
    processSection() = *section;
}

}  // namespace

TEST_F(SectionReshapePages, ChangeStepRunsTheValueAlongTheRange) {
    SectionWizardState& s = sectionWizardState();
    s.wholeRange = 1;
    s.startChainage = 100;
    s.stopChainage = 300;
    s.startValue = 2;
    s.endValue = 4;
    s.toElevation = 1;
    s.addAsConstant = 1;
    s.byPointCodes = 0;
    s.leftOffset = -1;
    s.rightOffset = 1;
    // At 200 the value is 2 + (4 - 2) * (200 - 100) / (300 - 100) = 3, so the point at offset 0
    // goes from 100.2 to 103.2. Point 2 lies at -3, outside the limits -1 to 1, and keeps its
    // 100.0.
    for (const auto& [chainage, value] : std::vector<std::pair<double, double>>{{100, 2}, {200, 3}, {300, 4}}) {
        LoadProcessRows(sixPointRows(), chainage);
        ASSERT_EQ(AbsoluteChangeStep(chainage), kSectionStepBuilt);
        EXPECT_NEAR(resultSection().points[3].elevation, 100.2 + value, 1e-9) << chainage;
        EXPECT_DOUBLE_EQ(resultSection().points[2].elevation, 100.0);
    }
    // A chainage given on its own takes the start value entered for it.
    s.wholeRange = 0;
    LoadProcessRows(sixPointRows(), 300);
    ASSERT_EQ(AbsoluteChangeStep(300), kSectionStepBuilt);
    // 100.2 + 2, although 300 is the stop chainage, where the range would have given 4: with
    // wholeRange off the chainage plays no part in the value.
    EXPECT_NEAR(resultSection().points[3].elevation, 102.2, 1e-9);
}

TEST_F(SectionReshapePages, StepsAskToPassOverWhereTheLimitsDoNotFit) {
    SectionWizardState& s = sectionWizardState();
    s.byPointCodes = 1;
    // Code 100 is at offset 4 and -100 at -3, so the limits are crossed and neither the change nor
    // the box can be built. OK in the error box gives pass over, Cancel gives stop.
    s.leftCode = 100;
    s.rightCode = -100;
    LoadProcessRows(sixPointRows(), 140);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(AbsoluteChangeStep(140), kSectionStepPassOver);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(BoxDeductStep(140), kSectionStepStop);
    s.leftOffset = 30;  // the target off the section
    uiQueueAnswer(IDOK);
    EXPECT_EQ(ExpandShrinkStep(140), kSectionStepPassOver);
    const auto& records = uiModalRecords();
    ASSERT_EQ(records.size(), 3u);
    for (const ModalRecord& r : records) {
        EXPECT_EQ(r.caption, "Error");
        EXPECT_EQ(r.text, "Invalid parameters for chainage 140.000");
        EXPECT_EQ(r.type, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
    }
}

TEST_F(SectionReshapePages, ExpandAndBoxStepsTakeTheWizardsValues) {
    SectionWizardState& s = sectionWizardState();
    s.wholeRange = 1;
    s.startChainage = 0;
    s.stopChainage = 100;
    // Equal start and end values make the amount 1 at any chainage, so the expected offsets depend
    // on the target and radius only.
    s.startValue = 1;
    s.endValue = 1;
    s.leftOffset = 0.5;
    s.moveLeft = 0;
    s.onGrade = 0;
    s.withinRadius = 1;
    s.radius = -4;
    LoadProcessRows(sixPointRows(), 50);
    ASSERT_EQ(ExpandShrinkStep(50), kSectionStepBuilt);
    // The target is 0.5 and the radius -4 counts as 4, so points up to 4.5 move: 4 goes to 5,
    // while 9 is out of reach and stays.
    EXPECT_NEAR(resultSection().points[4].offset, 5, 1e-9);
    EXPECT_NEAR(resultSection().points[5].offset, 9, 1e-9);

    s.byPointCodes = 1;
    s.leftCode = -101;
    s.rightCode = 100;
    s.depth = 0.3;
    s.leftBatter = 1;
    s.rightBatter = 0;
    s.includeOutside = 1;
    // The box is cut from the process section as loaded, not from the expanded result before it:
    // the right face stands at 4.0001, beside the kerb's old offset 4 and not its moved 5.
    ASSERT_EQ(BoxDeductStep(50), kSectionStepBuilt);
    ASSERT_EQ(resultSection().count, 8);
    EXPECT_NEAR(resultSection().points[0].offset, -10, 1e-9);
    // With the left batter on, the cut meets the ground at -7.44, outside the edge at -6; the
    // right side has no batter and ends in an upright face at the kerb.
    EXPECT_NEAR(resultSection().points[1].offset, -7.44, 1e-9);
    EXPECT_NEAR(resultSection().points[6].offset, 4.0001, 1e-9);
    EXPECT_NEAR(resultSection().points[7].offset, 9, 1e-9);
    EXPECT_EQ(resultSection().chainage, 50);
}

TEST_F(SectionReshapePages, ThePicturesAreRegisteredAtTheirSizes) {
    // Loading by resource name below depends on this registration, so it comes first.
    RegisterReshapePictures();
    const std::vector<std::pair<int, std::pair<int, int>>> pictures{
        {ExpandPage::kPictureId, {150, 126}}, {ChangePage::kPictureId, {150, 126}}, {BoxPage::kPictureId, {307, 94}}};
    for (const auto& [id, size] : pictures) {
        CBitmap picture;
        ASSERT_TRUE(AfxLoadBitmap(picture, AfxResourceName(id).c_str())) << id;
        BITMAP info{};
        picture.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, size.first) << id;
        EXPECT_EQ(info.bmHeight, size.second) << id;
        const std::filesystem::path file = tPictureFile("reshape_picture_" + std::to_string(id) + ".png");
        EXPECT_TRUE(picture.SaveAsPng(file.c_str())) << file;
        // The picture is saved only to prove that it can be. A failed save does not end the loop,
        // and removing a file that is not there is no error, so the next picture is still checked.
        std::filesystem::remove(file);
    }
}

// Each page as shown: its picture's new line (drawn red) on the page, and the
// page kept as a picture to be looked at.
TEST_F(SectionReshapePages, EachPageShowsItsPicture) {
    const struct {
        int operation;
        int page;
        const char* file;
    } pages[] = {
        {kSectionOpAbsoluteChange, kSectionPageChange, "section_absolute_change_page.png"},
        {kSectionOpExpandShrink, kSectionPageExpandShrink, "section_expand_shrink_page.png"},
        {kSectionOpBoxDeduct, kSectionPageBoxDeduct, "section_box_deduction_page.png"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.file);
        Open(p.operation, p.page);
        int red = 0;
        // A fatal assertion inside a helper ends only the helper. The wrapper ends this test too,
        // so the red count is not judged after a sheet that could not be shown.
        ASSERT_NO_FATAL_FAILURE(ShowSheet(p.file, red));
        EXPECT_GT(red, 60);
    }
}
