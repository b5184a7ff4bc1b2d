// The superelevation settings dialog on a real design file and criteria
// file, and on the program settings: what it opens with, what OK writes
// where, the TRH question asked once at OK, an odd lane factor kept; and
// the criteria dialog's two superelevation buttons run with queued answers.

#include <filesystem>
#include <string>

#include "alignment_dialog_fixture.h"
#include "core/ini_file.h"
#include "core/ini_list.h"
#include "platform/ui/controls.h"
#include "platform/win/profile.h"
#include "shell/module_values.h"
#include "shown_pixels.h"
#include "vertical/des_super_settings_dlg.h"
#include "vertical/vertical_dialog_runners.h"

// The tests open the dialog directly to look at its controls, or run it with a queued script and
// answer and then read what it stored. The state they touch lies in the design file, the criteria
// file, the program settings and the road modules' values.
class SuperSettings : public AlignmentDialogTest {
protected:
    using S = CDesSuperSettingsDlg;
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        m_file = (m_folder / "settings.vdc").string();
        WriteDesign(1, "[Carriageways]\nDual=0\n");
    }
    void TearDown() override {
        for (const char* section : {"DesignCriteria", "SuperGraph"})
            coreDeleteSection(section);
        // A null value removes the key, so that the next test sees a format never chosen.
        coreSetDefault("Vazuv", "TRHFormat", nullptr);
        coreDeleteJobItem("Vazuv", "VDesignFile");
        // This value lives in memory and outlasts the test, and one of the tests sets it to 7.
        roadModules().edge.trhFormat = 1;
        AlignmentDialogTest::TearDown();
    }
    // The source's value: the criteria file, or the program settings for "<none>".
    static std::string Criteria(const std::string& file, const char* key) {
        char text[256] = {};
        if (file == "<none>")
            coreGetDefault("DesignCriteria", key, "<none>", text, sizeof text);
        else
            GetPrivateProfileString("DesignCriteria", key, "<none>", text, sizeof text, file.c_str());
        return text;
    }
    // Writes to the same place that Criteria reads for the same name, so a test can fill either
    // source with one call.
    static void Store(const std::string& file, const char* key, const char* value) {
        if (file == "<none>")
            coreSetDefault("DesignCriteria", key, value);
        else
            WritePrivateProfileString("DesignCriteria", key, value, file.c_str());
    }
    // Counts by kind and caption, so other message boxes and the dialogs themselves are left out.
    int QuestionsAsked() const {
        int asked = 0;
        for (const ModalRecord& record : uiModalRecords())
            asked += record.kind == "MessageBox" && record.caption == "TRH Development Method" ? 1 : 0;
        return asked;
    }
    std::string LaneFactorShown() const {
        auto* box = dynamic_cast<CComboBox*>(m_dialog->GetDlgItem(S::kLaneFactor));
        std::string text;
        // Without a selection the index is negative and the text stays empty, which no expected
        // factor equals.
        if (box->GetCurSel() >= 0)
            box->GetLBText(box->GetCurSel(), text);
        return text;
    }
    std::string m_file;
};

TEST_F(SuperSettings, ItOpensOnTheCriteriaFileOrTheProgramSettingsWithTheDefaults) {
    for (const std::string& file : {std::string("<none>"), m_file}) {
        // Both sources are cleared on each pass, so the first opening can show only the defaults.
        std::filesystem::remove(m_file);
        coreDeleteSection("DesignCriteria");
        Open<S>(file.c_str());
        EXPECT_EQ(Text(S::kLaneWidth), "3.7") << file;
        EXPECT_EQ(Text(S::kQFactor), "0.3") << file;
        EXPECT_EQ(LaneFactorShown(), "1.0") << file;
        EXPECT_TRUE(Checked(S::kRsa) && !Checked(S::kUk)) << file;
        EXPECT_TRUE(Checked(S::kDevelopment)) << file;
        EXPECT_FALSE(Checked(S::kTransitionStart)) << file;
        // The two methods use different values: RSA takes the lane factor and UK the Q factor, and
        // only the field in use is enabled.
        EXPECT_TRUE(Enabled(S::kLaneFactor) && !Enabled(S::kQFactor)) << file;

        // Each key is given a value other than its default, so the second opening proves that it
        // was read: TRH_L 0 selects UK, TRH_Method 0 clears the development button and GDM 1 ticks
        // the transition start.
        Store(file, "LaneWidth", "3.25");
        Store(file, "QFactor", "0.5");
        Store(file, "LanesFactor", "1.5");
        Store(file, "TRH_L", "0");
        Store(file, "TRH_Method", "0");
        Store(file, "GDM", "1");
        Open<S>(file.c_str());
        EXPECT_EQ(Text(S::kLaneWidth), "3.2") << file;  // shown as "%.1f"
        EXPECT_EQ(Text(S::kQFactor), "0.5") << file;
        EXPECT_EQ(LaneFactorShown(), "1.5") << file;
        EXPECT_TRUE(Checked(S::kUk) && !Checked(S::kRsa)) << file;
        EXPECT_FALSE(Checked(S::kDevelopment)) << file;
        EXPECT_TRUE(Checked(S::kTransitionStart)) << file;
        EXPECT_TRUE(!Enabled(S::kLaneFactor) && Enabled(S::kQFactor)) << file;
        // Switching to RSA hands the lane factor back at once.
        Click(S::kRsa);
        // Setting the mark from code sends no click to the dialog, so the click after it is what
        // makes the dialog look at its buttons again.
        m_dialog->CheckRadioButton(S::kRsa, S::kUk, S::kRsa);
        Click(S::kRsa);
        EXPECT_TRUE(Enabled(S::kLaneFactor) && !Enabled(S::kQFactor)) << file;
    }
}

// The question depends on the development setting at OK compared with the one at opening. Two
// clicks that cancel out ask nothing, and neither do changes to the other settings.
TEST_F(SuperSettings, OkWritesTheDesignFileAndTheSourceAndAsksTheTrhQuestionOnlyForAChangedDevelopment) {
    const struct {
        const char* name;
        bool named;
        // Run inside the dialog before its answer is given. By the values expected, 1667 is the
        // development button, 1668 sets GDM, 1803 is UK and 1341 the lane factor.
        const char* script;
        int answer;  // to the TRH question, 0: none asked
        const char* trhL;
        const char* method;
        const char* gdm;
        const char* factor;
        const char* trhFormat;
    } cases[] = {
        {"unchanged, program settings", false, "", 0, "1", "1", "0", "1.0", "<none>"},
        {"GDM, UK and factor only", true, "click 1668; check 1803; select 1341 2.0", 0, "0", "1", "1", "2.0",
         "<none>"},
        {"development changed, Yes", false, "click 1667", IDYES, "1", "0", "0", "1.0", "1"},
        {"development changed, No", true, "click 1667", IDNO, "1", "0", "0", "1.0", "0"},
        {"changed and changed back", true, "click 1667; click 1667", 0, "1", "1", "0", "1.0", "<none>"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(m_file);
        coreDeleteSection("DesignCriteria");
        coreSetDefault("Vazuv", "TRHFormat", nullptr);
        // Neither answer gives 7, so finding it afterwards shows that the value in memory was left
        // alone.
        roadModules().edge.trhFormat = 7;
        const std::string file = c.named ? m_file : std::string("<none>");
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        // The answers are used in order, the dialog's first and then the question's. The second is
        // queued only where the question is expected.
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        EXPECT_EQ(CDesSuperSettingsDlg(nullptr, file.c_str()).DoModal(), IDOK) << c.name;
        EXPECT_EQ(QuestionsAsked(), c.answer != 0 ? 1 : 0) << c.name;
        // The same five values go to the design file and to the source the dialog was opened on,
        // and both are read back. The Q factor is written with three decimals, 0.300.
        for (const std::string& where : {std::string("design"), file}) {
            const auto value = [&](const char* key) {
                return where == "design" ? Design("DesignCriteria", key) : Criteria(file, key);
            };
            EXPECT_EQ(value("TRH_L"), c.trhL) << c.name << ' ' << where;
            EXPECT_EQ(value("TRH_Method"), c.method) << c.name << ' ' << where;
            EXPECT_EQ(value("GDM"), c.gdm) << c.name << ' ' << where;
            EXPECT_EQ(value("LanesFactor"), c.factor) << c.name << ' ' << where;
            EXPECT_EQ(value("QFactor"), "0.300") << c.name << ' ' << where;
        }
        EXPECT_EQ(Criteria(file, "LaneWidth"), "3.700") << c.name;
        EXPECT_EQ(Design("DesignCriteria", "LaneWidth"), "<none>") << c.name;  // the criteria's alone
        // A named file takes the criteria; the program settings keep theirs.
        if (c.named) {
            // With a criteria file named, nothing may reach the program settings.
            EXPECT_EQ(Criteria("<none>", "TRH_L"), "<none>") << c.name;
        }
        char format[16] = {};
        coreGetDefault("Vazuv", "TRHFormat", "<none>", format, sizeof format);
        EXPECT_STREQ(format, c.trhFormat) << c.name;
        // Yes gives 1 and No gives 0, in memory as in the stored TRHFormat. Without the question
        // both stay as they were.
        EXPECT_EQ(roadModules().edge.trhFormat, c.answer == 0 ? 7 : c.answer == IDYES ? 1 : 0) << c.name;
    }
}

// A factor missing from the list is added to it for showing, so that OK without a change writes
// the same factor back and does not replace it by a listed one.
TEST_F(SuperSettings, AStoredLaneFactorOffTheListIsShownAndKeptAndCancelWritesNothing) {
    WritePrivateProfileString("DesignCriteria", "LanesFactor", "1.75", m_file.c_str());
    Open<S>(m_file.c_str());
    EXPECT_EQ(LaneFactorShown(), "1.75");
    Click(IDOK);
    EXPECT_EQ(Design("DesignCriteria", "LanesFactor"), "1.75");
    EXPECT_EQ(Criteria(m_file, "LanesFactor"), "1.75");

    // Longer than the design file's nine characters: cut there, kept whole in the list.
    WritePrivateProfileString("DesignCriteria", "LanesFactor", "1.2345678901", m_file.c_str());
    Open<S>(m_file.c_str());
    EXPECT_EQ(LaneFactorShown(), "1.2345678901");
    Click(IDOK);
    EXPECT_EQ(Design("DesignCriteria", "LanesFactor"), "1.2345678");

    // The OK before has written GDM, so it is deleted here; if Cancel wrote anything, the key
    // would be back.
    dbfGetDesFile()->DeleteItem("DesignCriteria", "GDM");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "click 1668; check 1803");
    EXPECT_EQ(CDesSuperSettingsDlg(nullptr, m_file.c_str()).DoModal(), IDCANCEL);
    EXPECT_EQ(Design("DesignCriteria", "GDM"), "<none>");
    // Still the 1 stored by the earlier OK, although the script chose UK before cancelling.
    EXPECT_EQ(Criteria(m_file, "TRH_L"), "1");
}

TEST_F(SuperSettings, TheCriteriaDialogsButtonsOpenTheSettingsAndTheRateTableOnItsFile) {
    for (const std::string& file : {std::string("<none>"), m_file}) {
        std::filesystem::remove(m_file);
        coreDeleteSection("DesignCriteria");
        coreDeleteSection("SuperGraph");
        if (file != "<none>")
            WritePrivateProfileString("SpeedRange", "Range", "60,80", m_file.c_str());
        // The criteria dialog takes its file from this job setting, and the two dialogs it opens
        // must work on the same one.
        coreSetJobDefault("Vazuv", "VDesignFile", file.c_str());
        uiClearAnswers();
        // Answers are taken in the order the dialogs open: the criteria dialog first, whose script
        // presses the two buttons, then the settings and then the rate table.
        uiQueueAnswer(IDCANCEL, "check 1338; press 1838; press 1666");
        uiQueueAnswer(IDOK, "check 1803");
        uiQueueAnswer(IDOK, "");
        DisplayVerDesignDlg();
        // The settings' OK is stored at once, and cancelling the criteria dialog afterwards does
        // not undo it.
        EXPECT_EQ(Criteria(file, "TRH_L"), "0") << file;
        EXPECT_EQ(Design("DesignCriteria", "TRH_L"), "0") << file;
        char row[128] = {};
        if (file == "<none>")
            coreGetDefault("SuperGraph", "Super2.0", "", row, sizeof row);
        else
            GetPrivateProfileString("SuperGraph", "Super2.0", "", row, sizeof row, file.c_str());
        // The built-in row has ten fields. The table writes eleven, which adds the last 0.
        EXPECT_STREQ(row, "570,838,1162,1500,1931,2400,2815,3300,3700,0,0") << file;
        int dialogs = 0;
        for (const ModalRecord& record : uiModalRecords())
            dialogs += record.kind == "Dialog" ? 1 : 0;
        // The criteria dialog, the settings and the rate table; a button that opened nothing would
        // leave fewer.
        EXPECT_EQ(dialogs, 3) << file;
    }
}

TEST_F(SuperSettings, EachPictureButtonShowsThePictureOfItsStateAfterEachClick) {
    Open<S>("<none>");
    // The pixels are read from the screen image, so the dialog has to be visible first.
    m_dialog->ShowWindow(SW_SHOW);
    // The button's pixels as a text of colours, to compare whole.
    const auto look = [this](int id) {
        // Handles the waiting messages several times over, so that a repaint caused by the last
        // click is done before the pixels are read.
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        const ShownPixels shown(*m_dialog->GetDlgItem(id));
        std::string colours;
        for (int y = 0; y < shown.size.cy; ++y)
            for (int x = 0; x < shown.size.cx; ++x)
                colours += std::to_string(shown.At(x, y)) + ",";
        return colours;
    };
    for (int id : {S::kDevelopment, S::kTransitionStart}) {
        const std::string before = look(id);
        // Sends the click notification without changing the check mark. The picture must follow
        // the button's state and not count clicks.
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        EXPECT_EQ(look(id), before) << id << ": the program's message alone changes no state";
        // A real click changes the mark and then notifies the dialog. Both steps are done here in
        // that order, and the dialog reads the new state when told.
        m_dialog->CheckDlgButton(id, Checked(id) ? BST_UNCHECKED : BST_CHECKED);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        const std::string toggled = look(id);
        EXPECT_NE(toggled, before) << id;
        m_dialog->CheckDlgButton(id, Checked(id) ? BST_UNCHECKED : BST_CHECKED);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        // The second change must give back the first picture exactly, so each state has one
        // picture of its own.
        EXPECT_EQ(look(id), before) << id;
    }
    SavePicture("super_settings.png");
}
