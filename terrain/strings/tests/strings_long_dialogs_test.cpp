// The two dialogs of the string long sections run through their runners with
// queued answers: what each loads and shows, what OK stores and writes back,
// and the names the string dialog refuses.

#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "analysis_dialog_runners.h"
#include "strings_chainage_dlg.h"
#include "strings_create_long_dlg.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

class StringLongDialogs : public TerrainCommandTest {
protected:
    // Returns "(none)" for a missing key, which lets a case tell that nothing was written.
    static std::string Job(const char* section, const char* key) {
        char value[64] = "";
        coreGetJobDefault(section, key, "(none)", value, sizeof value);
        return value;
    }
    static LongSectionSettings& LongSection() { return terrainFamilies().longSectionSettings; }
    static StringSettings& Strings() { return terrainFamilies().strings; }
};

// Opening takes the layer from the Vazuv key: none stored gives 1, and 200 is brought down to 128.
// OK writes the chosen layer to the Vazuv and the Pipes key alike, while the file switch lives
// only in the settings checked here. Cancel writes neither key and drops what the script changed.
TEST_F(StringLongDialogs, TheChainageDialogOpensOnTheStoredLayerAndWritesTheChosenOneTwice) {
    struct Case {
        const char* label;
        const char* stored;  // [Vazuv] BaseSurf, null: none
        int saveBefore;
        int answer;
        const char* script;
        int result, layer, save;
        const char* written;  // both BaseSurf keys
    };
    const Case cases[] = {
        {"taken as opened", "6", 1, IDOK, "", 1, 6, 1, "6"},
        {"no layer stored", nullptr, 0, IDOK, "", 1, 1, 0, "1"},
        {"a layer off the list", "200", 0, IDOK, "", 1, 128, 0, "128"},
        {"another layer and the file", "6", 0, IDOK, "select 1104 Layer 3; check 1111", 1, 3, 1, "3"},
        {"the file no longer", "6", 1, IDOK, "uncheck 1111", 1, 6, 0, "6"},
        {"cancelled", "6", 0, IDCANCEL, "select 1104 Layer 3; check 1111", 0, 6, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both keys go before each case, otherwise the Pipes value written by an earlier one would
        // hide a missing write.
        coreDeleteJobItem("Vazuv", "BaseSurf");
        coreDeleteJobItem("Pipes", "BaseSurf");
        if (c.stored != nullptr)
            coreSetJobDefault("Vazuv", "BaseSurf", c.stored);
        LongSection().saveToAscii = c.saveBefore;
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(terrainStringChainageDialog(), c.result);
        EXPECT_EQ(LongSection().roadLayer, c.layer);
        EXPECT_EQ(LongSection().saveToAscii, c.save);
        // After a cancel the Vazuv key must still hold what was stored, or nothing if the case
        // stored nothing.
        const std::string vazuv = c.written != nullptr ? c.written : (c.stored != nullptr ? c.stored : "(none)");
        EXPECT_EQ(Job("Vazuv", "BaseSurf"), vazuv);
        EXPECT_EQ(Job("Pipes", "BaseSurf"), c.written != nullptr ? c.written : "(none)");
    }
}

// Names are compared without regard to case, so "road" collides with the family ROAD. An empty
// name is refused without a message, a taken one with a message, and a name of 40 letters is cut
// to 31 and accepted. After a refusal and cancel the setting still holds BEFORE.
TEST_F(StringLongDialogs, TheNameDialogRefusesAnEmptyOrTakenNameAndKeepsANewOne) {
    NewTerrainFamily("ROAD");
    const std::string longName(40, 'Q');
    struct Case {
        const char* label;
        std::string typed;
        bool taken;  // the refusal is said
        int result;
        std::string kept;
    };
    const Case cases[] = {
        {"empty", "", false, 0, "BEFORE"},
        {"taken, in other letters", "road", true, 0, "BEFORE"},
        {"new", "KERB_1", false, 1, "KERB_1"},
        {"cut to 31", longName, false, 1, longName.substr(0, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A known earlier name shows whether a refused one leaked into the settings. It also shows
        // that the field does not open with the stored name, since pressing OK with nothing typed
        // is refused.
        std::snprintf(Strings().name, sizeof Strings().name, "BEFORE");
        uiClearAnswers();
        if (c.result == 1) {
            uiQueueAnswer(IDOK, "type 10302 " + c.typed);
        } else {
            // A refused OK leaves the dialog open, so the script itself presses button 1, which is
            // IDOK. The answers after it are taken in order: first the message of a taken name,
            // then the cancel that closes the dialog.
            uiQueueAnswer(0, c.typed.empty() ? "press 1" : "type 10302 " + c.typed + "; press 1");
            if (c.taken)
                uiQueueAnswer(IDOK);  // the message
            uiQueueAnswer(IDCANCEL);
        }
        EXPECT_EQ(terrainStringLongExtractDialog(), c.result);
        EXPECT_EQ(std::string(Strings().name), c.kept);
        const auto boxes = Boxes("Already defined");
        ASSERT_EQ(boxes.size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(boxes[0].text, "ROAD is already defined as a string.");
        }
    }
    // A refusal leaves the name selected for typing over.
    for (const char* typed : {"", "Road"}) {
        SCOPED_TRACE(typed);
        CCreateStringLongDlg shown(nullptr, Strings());
        ASSERT_TRUE(shown.Create(m_frame.get()));
        shown.SetDlgItemText(CCreateStringLongDlg::kName, typed);
        // Moves the focus off the edit, so that finding it there afterwards is the work of OnOK.
        shown.GetDlgItem(IDOK)->SetFocus();
        PeekAndPump();
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the message of a taken name
        shown.OnOK();
        PeekAndPump();
        // The window must survive the refused OK, as the user is to correct the name in it.
        EXPECT_TRUE(shown.IsWindow());
        auto* edit = static_cast<CEdit*>(shown.GetDlgItem(CCreateStringLongDlg::kName));
        EXPECT_EQ(CWnd::GetFocus(), edit);
        int start = -1, end = -1;
        edit->GetSel(start, end);
        // The selection spans the whole text: 0 to 4 for "Road", and 0 to 0 for the empty name.
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, static_cast<int>(std::string(typed).size()));
        shown.DestroyWindow();
    }
}

// The help pages are asked for before either dialog has a window; the tips belong to controls, so
// each dialog is created first and destroyed after its check.
TEST_F(StringLongDialogs, EachDialogOpensItsHelpPageAndTipsItsControls) {
    CStringChgDlg chainage(m_frame.get(), LongSection());
    EXPECT_EQ(HelpPageOpened(chainage, "String_Chainage_Dialog.htm"), "Terrain/Dialogs/String_Chainage_Dialog.htm");
    CCreateStringLongDlg name(nullptr, Strings());
    EXPECT_EQ(HelpPageOpened(name, "Create_String_Long_Dialog.htm"),
              "Terrain/Dialogs/Create_String_Long_Dialog.htm");

    ASSERT_TRUE(chainage.Create(m_frame.get()));
    EXPECT_EQ(AskedToolTip(chainage, CStringChgDlg::kRoadLayer),
              "Destination layer in the current road file for the cross section level");
    EXPECT_EQ(AskedToolTip(chainage, CStringChgDlg::kSaveToAscii), "Write generated chainages to file");
    chainage.DestroyWindow();
    ASSERT_TRUE(name.Create(m_frame.get()));
    EXPECT_EQ(AskedToolTip(name, CCreateStringLongDlg::kName), "Name that will be used to identify this string");
    name.DestroyWindow();
}

}  // namespace
