// "Survey Details" and "Validate Horizontal Alignment" through their
// runners and made modeless: the range, surface and suffix stored, the
// surface refused, the findings grid read back and the short dialog
// without findings.

#include "alignment_dialog_fixture.h"
#include "core/grid_window.h"
#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_survey_dlg.h"
#include "horizontal/hor_validate_dlg.h"
#include "horizontal/road_elements.h"
#include "shell/walk_settings.h"

using SV = CHorSurveyDlg;
using VA = CHorValidateDlg;

// Surfaces 1 to 3 are given a status that lets OK pass without a question, while surface 4 is left
// inactive for the test that is asked to activate it. The dialog values and walk settings are
// shared by the whole program, so TearDown resets both and no test sees the range or suffix of the
// one before.
class SurveyDialog : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        for (const unsigned short s : {1, 2, 3})
            dbfSetSurfaceStatus(s, 0x03, 0);
        dbfSetSurfaceStatus(4, 0x00, 0);
        uiClearAnswers();
    }
    void TearDown() override {
        horDialogValues() = {};
        roadWalkSettings() = {};
        uiClearAnswers();
        // Queued after the clear, so this No is the one answer waiting when dbfTerrainInit(0)
        // runs, whatever the test left over.
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        AlignmentDialogTest::TearDown();
    }
};

TEST_F(SurveyDialog, OkStoresTheRangeSurfaceAndSuffix) {
    const struct {
        const char* survey;
        const char* range;
        const char* script;
        const char* storedSurvey;
        const char* storedRange;
    } cases[] = {
        // Without settings: surface 1, suffix a and the range 0 to 100.
        {nullptr, nullptr, "", "1,a", "0.000,100.000"},
        {"3,b", "10,250", "type 1019 20; type 1121 c", "3,c", "20.000,250.000"},
        // A cleared suffix leaves nothing after the comma.
        {"2,q", "5,6", "type 1121 ", "2,", "5.000,6.000"},
    };
    for (const auto& c : cases) {
        // The row without settings has to run first: the later rows store their own Survey and
        // Range, and nothing takes these away between rounds.
        if (c.survey != nullptr) {
            coreSetJobDefault("HorizCurve", "Survey", c.survey);
            dbfSetRoadDefault("Vazuv", "Range", c.range);
        }
        // The script is played before the button is pressed: "type 1019 20" puts 20 in field 1019,
        // semicolons part the steps, and "type 1121 " with no text empties the field.
        uiQueueAnswer(IDOK, c.script);
        EXPECT_TRUE(DisplayHorSurveyDlg()) << c.script;
        EXPECT_EQ(Job("HorizCurve", "Survey"), c.storedSurvey) << c.script;
        EXPECT_EQ(Design("Vazuv", "Range"), c.storedRange) << c.script;
    }
    // These look at what the last row left behind: surface 2, an empty suffix and a stop of 6.
    // They show that OK fills the shared values as well as the stored text.
    EXPECT_EQ(horDialogValues().exchangeSurface, 2);
    EXPECT_STREQ(horDialogValues().exchangeSuffix, "");
    EXPECT_EQ(roadWalkSettings().stopChainage, 6);
}

// The comma tells a cleared suffix from one never set: "2," reads back as no suffix, while "2"
// alone falls back to a.
TEST_F(SurveyDialog, AClearedSuffixStaysClearedWhenTheDialogRunsAgain) {
    const struct {
        const char* survey;
        const char* suffix;
        const char* stored;
    } cases[] = {
        {"2,", "", "2,"},
        {"2", "a", "2,a"},
        {"2,b", "b", "2,b"},
        // Half a character, as a stored setting may hold it, is none; a
        // longer text gives its first character.
        {"2,\xC3", "", "2,"},
        {"2,\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E", "2,\xF0\x9D\x84\x9E"},
        {"2,\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC", "2,\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        coreSetJobDefault("HorizCurve", "Survey", c.survey);
        // Nothing is typed, so the stored text checked below is purely what reading the setting
        // and writing it again makes of it.
        uiQueueAnswer(IDOK, "");
        EXPECT_TRUE(DisplayHorSurveyDlg()) << c.survey;
        EXPECT_STREQ(horDialogValues().exchangeSuffix, c.suffix) << c.survey;
        EXPECT_EQ(Job("HorizCurve", "Survey"), c.stored) << c.survey;
    }
}

// Whatever one character the user types is stored whole and read back the
// same at the next run: a letter beyond ASCII (beyond U+FFFF too, which
// takes two of the field's units), a comma, an equals sign.
TEST_F(SurveyDialog, ASuffixOfAnyOneCharacterIsStoredWholeAndReadBackTheSame) {
    // The list runs from one to four UTF-8 bytes a character and ends in punctuation. The comma is
    // the hard case, being the separator too: it is stored as "2,," and must read back as surface
    // 2 with the suffix ",".
    for (const char* suffix : {"a", "\xC3\xA9", "\xC3\x9F", "\xE4\xB8\xAD", "\xF0\x9D\x84\x9E", "\xF0\x9F\x98\x80",
                               ",", "\"", "=", ";", "#", "[", "\\"}) {
        SCOPED_TRACE(suffix);
        coreSetJobDefault("HorizCurve", "Survey", "2,q");
        // Open makes the dialog without the runner, so the test itself puts the surface in the
        // shared values.
        horDialogValues().exchangeSurface = 2;
        Open<SV>();
        SetText(SV::kSuffix, suffix);
        Click(IDOK);
        EXPECT_STREQ(horDialogValues().exchangeSuffix, suffix);
        EXPECT_EQ(Job("HorizCurve", "Survey"), std::string("2,") + suffix);
        // With the values emptied, the suffix found after the second run can only have come from
        // the stored setting.
        horDialogValues() = {};
        uiQueueAnswer(IDOK, "");
        ASSERT_TRUE(DisplayHorSurveyDlg());
        EXPECT_STREQ(horDialogValues().exchangeSuffix, suffix);
        EXPECT_EQ(Job("HorizCurve", "Survey"), std::string("2,") + suffix);
    }
}

// The refusal must come before anything is stored, and the same window must then accept a proper
// suffix: the setting stays "2,q" after the blank and becomes "2,z" after the second OK.
TEST_F(SurveyDialog, ABlankSuffixKeepsTheDialogOpenWithAMessage) {
    coreSetJobDefault("HorizCurve", "Survey", "2,q");
    horDialogValues().exchangeSurface = 2;
    Open<SV>();
    SetText(SV::kSuffix, " ");
    Click(IDOK);
    EXPECT_TRUE(m_dialog->IsWindow());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text,
              "The suffix cannot be a blank or a control character: enter a letter, digit or sign, or none");
    EXPECT_EQ(Job("HorizCurve", "Survey"), "2,q");
    SetText(SV::kSuffix, "z");
    Click(IDOK);
    EXPECT_EQ(Job("HorizCurve", "Survey"), "2,z");
}

TEST_F(SurveyDialog, CancelStoresNothing) {
    coreSetJobDefault("HorizCurve", "Survey", "3,b");
    dbfSetRoadDefault("Vazuv", "Range", "10,250");
    uiQueueAnswer(IDCANCEL, "type 1019 20; type 1121 c");
    EXPECT_FALSE(DisplayHorSurveyDlg());
    EXPECT_EQ(Job("HorizCurve", "Survey"), "3,b");
    // The text is unchanged to the letter. Even storing the old range again would show, as OK
    // writes three decimals: "10.000,250.000".
    EXPECT_EQ(Design("Vazuv", "Range"), "10,250");
}

TEST_F(SurveyDialog, AnInactiveSurfaceNotActivatedKeepsTheDialogOpen) {
    coreSetJobDefault("HorizCurve", "Survey", "4,b");
    horDialogValues().exchangeSurface = 4;
    Open<SV>();
    // The answer has to be queued before the click, because the question about activating the
    // surface is asked while OK is being handled.
    uiQueueAnswer(IDNO);
    Click(IDOK);
    EXPECT_TRUE(m_dialog->IsWindow());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Activate");
    EXPECT_EQ(Job("HorizCurve", "Survey"), "4,b");
    // The refused surface holds back the range as well, so the key has never been written.
    EXPECT_EQ(Design("Vazuv", "Range"), "<none>");
    // Activated when asked, it is stored.
    uiQueueAnswer(IDYES);
    Click(IDOK);
    // The a comes from the dialog's shared values and not from the b in the setting, since opening
    // the dialog directly skips the runner's reading of it.
    EXPECT_EQ(Job("HorizCurve", "Survey"), "4,a");
    EXPECT_TRUE(dbfActiveSurface(4));
}

// For this operation just the range matters. The start is not typed and keeps its 0, so typing 480
// as the stop stores "0.000,480.000".
TEST_F(SurveyDialog, CoordinatesFromTheDatabaseNeedNoSurfaceButStoreTheRange) {
    horState().operation = kHorCoordFromSurvey;
    Open<SV>();
    for (const int id : {SV::kSurface, SV::kSuffix, SV::kSurfaceLabel, SV::kSuffixLabel})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(SV::kStart));
    SetText(SV::kStop, "480");
    Click(IDOK);
    EXPECT_EQ(Design("Vazuv", "Range"), "0.000,480.000");
}

// Builds findings by hand and measures the window, so the tests can check both the grid's contents
// and the dialog's two sizes.
class ValidateDialog : public AlignmentDialogTest {
protected:
    static CHorValid* Finding(const char* name, double radius, double transition, int alterRadius,
                              int alterTransition) {
        auto* finding = new CHorValid;
        std::snprintf(finding->name, sizeof finding->name, "%s", name);
        finding->radius = radius;
        finding->transition = transition;
        finding->radiusProposed = static_cast<unsigned char>(alterRadius);
        finding->transitionProposed = static_cast<unsigned char>(alterTransition);
        return finding;
    }
    // The list hands back untyped pointers, so the cast holds only for lists filled through
    // Finding. The index counts from 0, whereas the same finding's grid row counts from 1.
    static const CHorValid& At(UI_LIST& list, int i) { return *static_cast<CHorValid*>(list.Get(i)); }
    int Height() const {
        RECT frame;
        m_dialog->GetWindowRect(&frame);
        return frame.bottom - frame.top;
    }
    // The control's top in the dialog.
    int Top(int id) const {
        // GetWindowRect answers in screen coordinates. Converting them to the dialog's own lets
        // two dialogs be compared wherever each was placed on the screen.
        RECT place;
        m_dialog->GetDlgItem(id)->GetWindowRect(&place);
        m_dialog->ScreenToClient(&place);
        return place.top;
    }
    // Starts at a value that no OK in these tests gives, so a 0 or 1 found later was written by
    // the dialog.
    int m_mode = -1;
};

// Neither findings nor a move means no window at all, yet action is still set from 5 to 0, so a
// caller never acts on an old value. With a move of 0.5 the dialog does open, even for a null
// list.
TEST_F(ValidateDialog, NothingToShowShowsNothing) {
    UI_LIST empty;
    std::int16_t action = 5;
    EXPECT_FALSE(DisplayHorValidateDlg(&empty, 0.0, &action));
    EXPECT_EQ(action, 0);
    EXPECT_TRUE(uiModalRecords().empty());
    // A move of the start alone is worth the question.
    action = 5;
    uiQueueAnswer(IDOK, "press 1864");
    EXPECT_TRUE(DisplayHorValidateDlg(nullptr, 0.5, &action));
    EXPECT_EQ(action, 2);
    EXPECT_EQ(Job("RoadHDesign", "IgnoreZero"), "0");
}

TEST_F(ValidateDialog, OneFindingFillsAGridOfTwoRowsAndOkTakesItsRowBack) {
    UI_LIST findings;
    findings.Add(Finding("IP4", 180, 35, 1, 0));
    Open<VA>(&findings, 0.0, m_mode);
    CGridWindow* grid = static_cast<VA&>(*m_dialog).Grid();
    ASSERT_NE(grid, nullptr);
    // One heading row and one finding make two rows. Columns 1 to 5 hold the name, the radius, its
    // flag, the transition and its flag.
    EXPECT_EQ(grid->GetMaxRow(), 2);
    EXPECT_EQ(grid->GetTextRC(1, 1), "IP4");
    EXPECT_EQ(grid->GetTextRC(1, 2), "180.000");
    EXPECT_EQ(grid->GetTextRC(1, 3), "1");
    EXPECT_EQ(grid->GetTextRC(1, 4), "35.000");
    EXPECT_EQ(grid->GetTextRC(1, 5), "0");
    EXPECT_EQ(grid->GetColWidth(1), 150);
    // No move of the start: nothing to choose there.
    for (const int id : {VA::kAlterStart, VA::kShiftPoints, VA::kIgnore})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Checked(VA::kIgnore));
    EXPECT_EQ(Text(VA::kStartGroup), "Start PI Moved by 0.000 m");
    // Three of the four editable cells change. The transition is left alone and must come back as
    // 35 from its shown text "35.000".
    grid->SetTextRC(1, 2, "225.5");
    grid->SetTextRC(1, 3, "0");
    grid->SetTextRC(1, 5, "1");
    m_dialog->CheckDlgButton(VA::kAlwaysIgnore, BST_CHECKED);
    Click(IDOK);
    const CHorValid& f = At(findings, 0);
    EXPECT_EQ(f.radius, 225.5);
    EXPECT_EQ(f.radiusProposed, 0);
    EXPECT_EQ(f.transition, 35);
    EXPECT_EQ(f.transitionProposed, 1);
    EXPECT_EQ(findings.Count(), 1);
    // Ignore was still checked, which gives mode 0; choosing to alter the start gives 1 in the
    // next test.
    EXPECT_EQ(m_mode, 0);
    EXPECT_EQ(Job("RoadHDesign", "IgnoreZero"), "1");
}

// The dialog is first opened with a finding to measure its full size, then with an empty list and
// the same move of 2.5, so the missing grid alone accounts for the difference.
TEST_F(ValidateDialog, WithoutFindingsTheDialogOpensShortAndOffersTheStartChange) {
    UI_LIST findings;
    findings.Add(Finding("IP2", 100, 0, 1, 0));
    Open<VA>(&findings, 2.5, m_mode);
    const int fullHeight = Height();
    const int fullOk = Top(IDOK);
    // The first window must go before the second is opened, as m_dialog and the helpers reading it
    // serve one dialog at a time.
    m_dialog->DestroyWindow();

    UI_LIST none;
    Open<VA>(&none, 2.5, m_mode);
    EXPECT_EQ(static_cast<VA&>(*m_dialog).Grid(), nullptr);
    EXPECT_EQ(Height(), fullHeight - VA::kGridPartHeight);
    EXPECT_EQ(Top(IDOK), fullOk - VA::kButtonsRise);
    EXPECT_FALSE(Visible(VA::kNoRadiusLabel));
    EXPECT_FALSE(Visible(VA::kTransitionsLabel));
    EXPECT_EQ(Text(VA::kStartGroup), "Start PI Moved by 2.500 m");
    for (const int id : {VA::kAlterStart, VA::kShiftPoints, VA::kIgnore})
        EXPECT_TRUE(Enabled(id)) << id;
    // CheckDlgButton sets a single button and does not clear the others of its group, so Ignore
    // has to be unchecked by hand.
    m_dialog->CheckDlgButton(VA::kIgnore, BST_UNCHECKED);
    m_dialog->CheckDlgButton(VA::kAlterStart, BST_CHECKED);
    Click(IDOK);
    EXPECT_EQ(m_mode, 1);
}

// The script unchecks one box and presses another button before cancelling. Still action goes from
// 3 to 0, the setting stays 1 and both findings keep their values.
TEST_F(ValidateDialog, IgnoreChangesNothing) {
    coreSetJobDefaultInt("RoadHDesign", "IgnoreZero", 1);
    UI_LIST findings;
    findings.Add(Finding("IP4", 180, 35, 1, 0));
    findings.Add(Finding("IP7", 0, 50, 0, 1));
    std::int16_t action = 3;
    uiQueueAnswer(IDCANCEL, "uncheck 1867; press 1863");
    EXPECT_FALSE(DisplayHorValidateDlg(&findings, 1.25, &action));
    EXPECT_EQ(action, 0);
    EXPECT_EQ(Job("RoadHDesign", "IgnoreZero"), "1");
    EXPECT_EQ(At(findings, 0).radius, 180);
    EXPECT_EQ(At(findings, 1).transitionProposed, 1);
}
