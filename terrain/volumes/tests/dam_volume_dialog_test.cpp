// "Dam Volumes" run headless: the job's [Terrain] DamVol shown and written
// back on OK, the fields that follow their boxes, and the reservoir file
// refused where it cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "dam_volume_fixture.h"
#include "dam_volume_settings.h"
#include "dam_volumes_dlg.h"
#include "terrain_state.h"

namespace {

using DamDlg = CDamVolumesDlg;

// What the dialog shows each time OK or Cancel is pressed, before either
// acts.
class WatchedDamDlg : public CDamVolumesDlg {
public:
    using CDamVolumesDlg::CDamVolumesDlg;
    // Watches before the base class acts, as the base may refuse the file and change the fields.
    // The maps are overwritten at each press, so after a refused OK followed by Cancel they show
    // the state the refusal left behind.
    void OnOK() override {
        Watch();
        CDamVolumesDlg::OnOK();
    }
    void OnCancel() override {
        Watch();
        CDamVolumesDlg::OnCancel();
    }
    // Must run while the dialog's window still exists, since it reads the live controls; the tests
    // look at the copies after DoModal has returned.
    void Watch() {
        for (int id : {kWaterLevel, kDepth, kLowestName, kReservoirFile}) {
            char text[300] = {};
            GetDlgItem(id)->GetWindowText(text, sizeof text);
            texts[id] = text;
        }
        for (int id : {kLowestName, kReservoirFile, kBrowse})
            enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        reservoirChecked = IsDlgButtonChecked(kReservoir) == BST_CHECKED;
        tips[kReservoirFile] = AskedToolTip(*this, kReservoirFile);
        tips[kBrowse] = AskedToolTip(*this, kBrowse);
    }
    std::map<int, std::string> texts, tips;
    std::map<int, bool> enabled;
    bool reservoirChecked = false;
};

class DamVolumeDialog : public DamVolumeTest {
protected:
    // The stored setting is one comma-separated list: level, increment, CAD output, label flag,
    // lowest name, a further flag, reservoir flag and file.
    static std::string DamVol() { return Job("Terrain", "DamVol"); }
};

// Each case stores a setting, runs the dialog with a script of edits and compares the setting
// afterwards. The first case has no stored list and so shows the defaults that OK writes; the last
// one edits fields and cancels, so the stored text must survive unchanged.
TEST_F(DamVolumeDialog, TheRunnerShowsTheJobsSettingsAndOkWritesThem) {
    const std::string file = ReservoirPath();
    const struct {
        const char* stored;  // null: no key
        int answer;
        std::string script;
        int result;
        std::string written;
    } cases[] = {
        {nullptr, IDOK, "", 1, "0.001,0.000,0,1,LOW_POINT,1,0,"},
        {"12.5,0.25,2,1,SUMP,1,0,", IDOK, "type 1406 DEEP", 1, "12.500,0.250,2,1,DEEP,1,0,"},
        // Unchecked, the name is dropped; a checked file with no name is no output.
        {"12.5,0.25,2,1,SUMP,1,0,", IDOK, "uncheck 1405; check 1407", 1, "12.500,0.250,2,0,,1,0,"},
        {"7,1,1,1,LOW,1,0,", IDOK, "check 1407; type 1408 " + file, 1, "7.000,1.000,1,1,LOW,1,1," + file},
        {"7,1,1,1,LOW,1,0,", IDCANCEL, "type 1401 9; check 1407", 0, "7,1,1,1,LOW,1,0,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A missing key is represented by an empty string.
        coreSetJobDefault("Terrain", "DamVol", c.stored != nullptr ? c.stored : "");
        // Clears answers left by the previous case, which would otherwise be given to this dialog.
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(terrainDamVolumesDialog(), c.result);
        EXPECT_EQ(DamVol(), c.stored == nullptr && c.result == 0 ? "" : c.written);
    }
    // The last case was cancelled after typing 9 and checking the reservoir box, so the shared
    // settings must still hold the stored 7 with output off.
    const DamSettings& held = terrainDamSettings();
    EXPECT_DOUBLE_EQ(held.waterLevel, 7);
    EXPECT_EQ(held.reservoirOutput, 0);  // a stored file only counts with output on
}

// The first dialog checks the states that follow from the settings, the second those that follow
// from clicking the boxes. Both are cancelled, which is enough to trigger Watch.
TEST_F(DamVolumeDialog, TheNameAndFileFollowTheirBoxes) {
    DamSettings settings;
    settings.labelLowest = 0;
    settings.reservoirOutput = 1;
    std::strcpy(settings.reservoirFile, ReservoirPath().c_str());
    WatchedDamDlg dialog(&Frame(), settings);
    uiQueueAnswer(IDCANCEL, "");
    dialog.DoModal();
    EXPECT_FALSE(dialog.enabled[DamDlg::kLowestName]);
    EXPECT_TRUE(dialog.enabled[DamDlg::kReservoirFile]);
    EXPECT_EQ(dialog.tips[DamDlg::kReservoirFile], "Filename of rsr reservoir file to be written");
    EXPECT_EQ(dialog.texts[DamDlg::kWaterLevel], "0.000");

    WatchedDamDlg toggled(&Frame(), settings);
    // Reverses both boxes: 1405 governs the lowest point's name, 1407 the reservoir file and its
    // browse button.
    uiQueueAnswer(IDCANCEL, "check 1405; uncheck 1407");
    toggled.DoModal();
    EXPECT_TRUE(toggled.enabled[DamDlg::kLowestName]);
    EXPECT_FALSE(toggled.enabled[DamDlg::kReservoirFile]);
    EXPECT_FALSE(toggled.enabled[DamDlg::kBrowse]);
    EXPECT_EQ(toggled.tips[DamDlg::kBrowse], "Disabled because 'Reservoir output' is unchecked");
}

// A file that exists is overwritten only on Yes; a folder that does not
// exist is refused. Either refusal unchecks the box and keeps the dialog.
TEST_F(DamVolumeDialog, AReservoirFileIsRefusedWhereItCannotBeWritten) {
    const std::string existing = ReservoirPath();
    // The file has to exist beforehand, or the overwrite question would not come up.
    std::ofstream(existing) << "old";
    const std::string missing = (m_jobs / "nowhere" / "Basin.rsr").string();
    const struct {
        std::string file;
        int answer;  // to the box
        const char* box;
        bool kept;  // the dialog stays open
    } cases[] = {
        {existing, IDNO, "OK to overwrite existing file ", true},
        {existing, IDYES, "OK to overwrite existing file ", false},
        {missing, IDOK, "Directory ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + std::to_string(c.answer));
        coreSetJobDefault("Terrain", "DamVol", "5,1,0,1,LOW,1,0,");
        DamSettings settings;
        settings.waterLevel = 5;
        WatchedDamDlg dialog(&Frame(), settings);
        uiClearAnswers();
        // The script presses OK itself (button 1) with no closing answer queued, so the dialog can
        // refuse and stay open. The second answer goes to the message box, and the final Cancel
        // closes a dialog that stayed open; when the file is accepted that Cancel is left over and
        // cleared in the next case.
        uiQueueAnswer(0, "check 1407; type 1408 " + c.file + "; press 1");
        uiQueueAnswer(c.answer);
        uiQueueAnswer(IDCANCEL, "");
        const INT_PTR result = dialog.DoModal();
        ASSERT_GE(uiModalRecords().size(), 1u);
        const ModalRecord& box = uiModalRecords().front();
        // Only the start of the text is compared, because the path that follows differs between
        // runs.
        EXPECT_EQ(box.text.rfind(c.box, 0), 0u) << box.text;
        EXPECT_EQ(result, c.kept ? IDCANCEL : IDOK);
        // After a refusal the watched state comes from the final Cancel, so it shows the box
        // already unchecked. The stored list must be untouched.
        if (c.kept) {
            EXPECT_FALSE(dialog.reservoirChecked);
            EXPECT_FALSE(dialog.enabled[DamDlg::kReservoirFile]);
            EXPECT_EQ(DamVol(), "5,1,0,1,LOW,1,0,");
        } else {
            // On acceptance the dialog has written into the settings object it was given.
            EXPECT_EQ(settings.reservoirOutput, 1);
            EXPECT_EQ(std::string(settings.reservoirFile), existing);
        }
    }
    // Declining the overwrite is a question, not an error, so the first "Error" box is the one
    // about the missing folder.
    EXPECT_EQ(Boxes("Error").at(0).text, "Directory " + (m_jobs / "nowhere").string() + "/ does not exist");
}

TEST_F(DamVolumeDialog, BrowsingFillsTheFileAndChecksTheBox) {
    DamSettings settings;
    WatchedDamDlg dialog(&Frame(), settings);
    // The box is checked first, because the browse button is disabled while it is unchecked.
    uiQueueAnswer(0, "check 1407; press 1409");
    // Answers are used in the order the windows appear: the file dialog, the question about
    // creating the file, then the Cancel that lets Watch record the filled field.
    uiQueueAnswer(IDOK, ReservoirPath());
    uiQueueAnswer(IDYES);  // to create the new file
    uiQueueAnswer(IDCANCEL, "");
    dialog.DoModal();
    EXPECT_TRUE(dialog.reservoirChecked);
    EXPECT_TRUE(dialog.enabled[DamDlg::kReservoirFile]);
    EXPECT_EQ(dialog.texts[DamDlg::kReservoirFile], ReservoirPath());
    ASSERT_GE(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().front().kind, "FileDialog");
}

TEST_F(DamVolumeDialog, F1OpensTheDialogsPage) {
    DamSettings settings;
    CDamVolumesDlg dialog(&Frame(), settings);
    EXPECT_EQ(HelpPageOpened(dialog, "Dam_Volumes_Dialog.htm"), "Terrain/Dialogs/Dam_Volumes_Dialog.htm");
}

// A stored name or path holding a comma would shift the later fields.
TEST_F(DamVolumeDialog, CommasAreTakenOutOfTheNameAndPath) {
    // A reference to the shared settings, so the write below takes its values from here and the
    // read afterwards refills the same object.
    DamSettings& s = terrainDamSettings();
    // Starts from the defaults so that the numbers and flags in the expected list do not depend on
    // earlier tests.
    s = DamSettings{};
    std::strcpy(s.lowestName, "A,B");
    std::strcpy(s.reservoirFile, "/x,y/z.rsr");
    s.reservoirOutput = 1;
    terrainWriteDamSettings();
    EXPECT_EQ(DamVol(), "0.000,0.000,0,1,AB,1,1,/xy/z.rsr");
    terrainReadDamSettings();
    EXPECT_STREQ(s.lowestName, "AB");
    EXPECT_STREQ(s.reservoirFile, "/xy/z.rsr");
}

}  // namespace
