// The manual screening dialog: the pair shown with its plan distance, and
// what each button hands back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "asked_tool_tip.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/manual_details_dlg.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_runner.h"
#include "survey_settings_fixture.h"

namespace {

using D = CManualDetailsDlg;

// The dialog with what it showed at opening kept.
class tWatchedManualDetailsDlg : public CManualDetailsDlg {
public:
    using CManualDetailsDlg::CManualDetailsDlg;
    // The base call comes first because it fills the controls; the texts, the check state and the
    // tips read afterwards are those the dialog itself put up.
    BOOL OnInitDialog() override {
        const BOOL result = CManualDetailsDlg::OnInitDialog();
        GetDlgItemText(kFirstPoint, first);
        GetDlgItemText(kSecondPoint, second);
        GetDlgItemText(kDistance, distance);
        firstChecked = IsDlgButtonChecked(kFirstPoint) == BST_CHECKED;
        // The tips are joined in the order of this list, each closed by a bar, so one comparison
        // pins both the wording and the control it belongs to.
        for (int id : {kSkip, kFirstPoint, kSecondPoint, kDelete, kZeroHeight})
            tips += AskedToolTip(*this, id) + "|";
        return result;
    }
    // Static because the runner makes the dialog from its type and the tests never hold the
    // object; what it showed has to outlive it.
    static inline std::string first, second, distance, tips;
    static inline bool firstChecked = false;
};

// The value -1 in both members stands for a choice that was never copied back, which the Cancel
// test relies on.
struct tScreeningChoice {
    int action = -1;
    int point = -1;
};

// As the screening's runner shows it: the choice copied back on OK only.
int tShowManualDetails(unsigned first, unsigned second, tScreeningChoice& choice) {
    // The template argument puts the watched dialog in place of the plain one, while the copy
    // function needs only the base class's accessors. The result is 1 when the dialog ends with OK
    // and 0 on Cancel.
    return RunSurveyDialogCopyBack<tWatchedManualDetailsDlg>(
        [&](const CManualDetailsDlg& dialog) {
            choice = {dialog.Action(), dialog.ChosenPoint()};
        },
        first, second);
}

class ManualDetails : public SurveySettingsTest {
protected:
    // The base set-up runs first, since the database file is made in its folder. A fatal failure
    // here keeps the test body from running on a database that did not open.
    void SetUp() override {
        SurveySettingsTest::SetUp();
        const std::string file = (m_folder / "Site.dtm").string();
        ASSERT_EQ(dbfMakeDbase(file.c_str(), 5000, 5000, 10000), 1);
        ASSERT_EQ(dbfOpenDbase(file.c_str(), 0), 1);
        // The two points differ by 3 in y and 4 in x, so their plan distance is exactly 5. Their
        // heights differ by 103.625, so a distance that took height in would be far from 5.
        m_first = tAddScreenedPoint("MH12", 5012.5, 4987.25, 101.125);
        m_second = tAddScreenedPoint("STN7", 5015.5, 4983.25, -2.5);
        uiClearAnswers();
    }
    // The database is closed before the base class takes its own set-up down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        dbfCloseDbase();
        SurveySettingsTest::TearDown();
    }
    // Adds one point, y before x, and returns the reference the database gave it. The name is
    // copied into a string because the packing call is given a writable buffer. The check is an
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    static unsigned tAddScreenedPoint(const char* name, double y, double x, double z) {
        SURVCOORD rec;
        std::string text = name;
        dbfPackStruct(text.data(), y, x, z, 1, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1);
        return ref;
    }
    unsigned m_first = 0;
    unsigned m_second = 0;
};

TEST_F(ManualDetails, ShowsThePairAndTheirPlanDistanceWithTheFirstChecked) {
    tScreeningChoice choice;
    // Cancel is enough here: everything compared below was taken when the dialog opened, and the
    // choice is not looked at.
    uiQueueAnswer(IDCANCEL, "");
    tShowManualDetails(m_first, m_second, choice);
    using W = tWatchedManualDetailsDlg;
    EXPECT_EQ(W::first, "MH12         5012.500     4987.250  101.125");
    EXPECT_EQ(W::second, "STN7         5015.500     4983.250   -2.500");
    EXPECT_EQ(W::distance, "5.000");  // a 3-4-5 triangle
    EXPECT_TRUE(W::firstChecked);
    EXPECT_EQ(W::tips,
              "Ignore both points|Operation will be performed on selected point|"
              "Operation will be performed on selected point|Delete the selected point|"
              "Set the height ordinate of the selected point to 0|");
    // Fatal, because taking the last element of an empty record list would be undefined.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Manual Details");
}

// The point is the position in the pair, 1 or 2, and not a database reference.
struct ButtonCase {
    const char* script;
    int action;
    int point;
};

// The first point is checked at opening, so a case that checks nothing hands back point 1, even
// for Skip. Checking 1241 turns that to 2, and checking 1240 after it turns it back to 1: the last
// check counts.
TEST_F(ManualDetails, EachButtonHandsBackItsActionAndTheCheckedPoint) {
    const ButtonCase cases[] = {
        {"press 1243", D::kActionSkip, 1},
        {"key 1240 Enter", D::kActionSkip, 1},  // Skip is the default button
        {"check 1241; press 1244", D::kActionDelete, 2},
        {"check 1241; press 1245", D::kActionZeroHeight, 2},
        {"check 1241; check 1240; press 1245", D::kActionZeroHeight, 1},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.script);
        tScreeningChoice choice;
        // The queued result is 0 and yet the call must return 1, so it is the button pressed by
        // the script that ends the dialog.
        uiQueueAnswer(0, c.script);
        EXPECT_EQ(tShowManualDetails(m_first, m_second, choice), 1);
        EXPECT_EQ(choice.action, c.action);
        EXPECT_EQ(choice.point, c.point);
    }
}

// The second point is checked before the Cancel, so a copy made in spite of it would show up as
// point 2 instead of -1.
TEST_F(ManualDetails, CancelEndsTheScreeningWithNothingChosen) {
    tScreeningChoice choice;
    uiQueueAnswer(IDCANCEL, "check 1241");
    EXPECT_EQ(tShowManualDetails(m_first, m_second, choice), 0);
    EXPECT_EQ(choice.action, -1);
    EXPECT_EQ(choice.point, -1);
}

TEST_F(ManualDetails, F1OpensTheDialogsHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page has to exist under the program folder before the key is sent. The recorded text is
    // its path from below Tevan6, with forward slashes.
    std::ofstream(pages / "Manual_Details_Dialog.htm") << "<html></html>";
    tScreeningChoice choice;
    uiQueueAnswer(IDCANCEL, "key 1240 F1");
    tShowManualDetails(m_first, m_second, choice);
    // The whole list is searched because the dialog leaves a record of its own beside the one for
    // the help page.
    bool opened = false;
    for (const ModalRecord& r : uiModalRecords())
        opened = opened || (r.kind == "Help" && r.text == "Survey/Dialogs/Manual_Details_Dialog.htm");
    EXPECT_TRUE(opened);
}

}  // namespace
