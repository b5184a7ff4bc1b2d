// "Display Additional Strings": the family's names depth first below its
// master, the slots shown and stored, the display rows word, tips and help.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_family_fixture.h"
#include "string_ls_more_dlg.h"
#include "terrain/terrain_app.h"
#include "terrain_state.h"

namespace {

using MoreDlg = CMoreStringsDlg;

// What each combo box lists and has selected when OK is pressed.
class WatchedMoreStringsDlg : public CMoreStringsDlg {
public:
    using CMoreStringsDlg::CMoreStringsDlg;
    // The lists, selections and tips are taken before the base class handles OK, so they show the
    // controls as they stood when the button was pressed, whatever the base then does with them.
    void OnOK() override {
        for (int n = 0; n < kSlots; ++n) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombos[n]));
            std::vector<std::string> entries;
            for (int i = 0; i < combo->GetCount(); ++i) {
                std::string entry;
                combo->GetLBText(i, entry);
                entries.push_back(entry);
            }
            m_entries[n] = entries;
            m_selected[n] = combo->GetCurSel();
            // Three tips go in for each slot, in the order check box, combo box, pen, so slot n
            // starts at index 3n; the loop that checks them steps by three and relies on that
            // order.
            m_tips.push_back(AskedToolTip(*this, kChecks[n]));
            m_tips.push_back(AskedToolTip(*this, kCombos[n]));
            m_tips.push_back(AskedToolTip(*this, kPens[n]));
        }
        CMoreStringsDlg::OnOK();
    }
    std::vector<std::string> m_entries[kSlots];
    int m_selected[kSlots] = {};
    std::vector<std::string> m_tips;
};

class MoreStringsDialog : public StringFamilyTest {
protected:
    // The base runs first, before its m_frame and m_cad are handed on. The tool tip switch is
    // shared state, so its old value is kept for TearDown, and the job section is emptied so that
    // a StrName left by an earlier test cannot be taken for the master.
    void SetUp() override {
        StringFamilyTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        m_toolTips = terrainState().toolTips;
        terrainState().toolTips = 1;
        coreDeleteJobSection("TerrainStrings");
    }
    void TearDown() override {
        terrainState().toolTips = m_toolTips;
        StringFamilyTest::TearDown();
    }
    // The last two names given to Write are a string's children: the master has A and B, A has A1
    // and A2, A1 has A11, and B has B1. The walk lists both children of a string before it goes
    // down into the first, which is why the expected order is A, B, A1, A2, A11, B1 and not A, A1,
    // A11.
    void Family(const char* master) {
        Write(master, {{0, 0, 0, 100}, {30, 30, 0, 100}}, "A", "B");
        Write("A", {{0, 0, -5, 100}, {30, 30, -5, 100}}, "A1", "A2");
        Write("A1", {{0, 0, -8, 100}, {30, 30, -8, 100}}, "A11");
        Write("A2", {{0, 0, -9, 100}, {30, 30, -9, 100}});
        Write("A11", {{0, 0, -12, 100}, {30, 30, -12, 100}});
        Write("B", {{0, 0, 5, 100}, {30, 30, 5, 100}}, "B1");
        Write("B1", {{0, 0, 8, 100}, {30, 30, 8, 100}});
    }
    StringOverlaySlot m_slots[MoreDlg::kSlots] = {
        {1, "A2", 3}, {0, "NOPE", 4}, {0, "", 5}, {1, "B1", 6}, {0, "A", 7},
    };
    // Slot n is shown through bit n + 2: slots 0 and 3 give 4 and 32, and the two lowest bits
    // belong to no slot, so the value is 39.
    std::uint32_t m_rows = 3 | 1u << 2 | 1u << 5;
    int m_toolTips = 1;
};

TEST_F(MoreStringsDialog, ListsTheFamilyDepthFirstAndStoresTheSlotsOnOk) {
    Family("ROAD");
    // The first listed name that the file holds is the master.
    coreSetJobDefault("TerrainStrings", "StrName1", "ELSEWHERE");
    // StrName2 is left unset, so the search has to pass both a name the file lacks and a missing
    // entry before it reaches ROAD.
    coreSetJobDefault("TerrainStrings", "StrName3", "ROAD");
    // The script is queued before DoModal because DoModal is what plays it: slot 0 is switched
    // off, slot 1 on, and slots 2 and 4 get new names.
    uiQueueAnswer(IDOK, "uncheck 10358; check 1301; select 1343 B1; select 1345 A11");
    WatchedMoreStringsDlg dialog(m_frame.get(), m_file, m_slots, m_rows);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> family = {"A", "B", "A1", "A2", "A11", "B1"};
    for (int n = 0; n < MoreDlg::kSlots; ++n)
        EXPECT_EQ(dialog.m_entries[n], family) << n;
    // Slot 0 opened on A2; slot 1's NOPE is not of the family; slot 3 on B1.
    EXPECT_EQ(dialog.m_selected[0], 3);
    EXPECT_EQ(dialog.m_selected[1], -1);
    EXPECT_EQ(dialog.m_selected[3], 5);

    // Slot 1 had no selection, so OK stores an empty name over NOPE although the slot is now on.
    // The pens stay 3 to 7, as the script touches none of them.
    const struct {
        int enabled;
        const char* name;
        int pen;
    } expected[] = {{0, "A2", 3}, {1, "", 4}, {0, "B1", 5}, {1, "B1", 6}, {0, "A11", 7}};
    for (int n = 0; n < MoreDlg::kSlots; ++n) {
        EXPECT_EQ(m_slots[n].enabled, expected[n].enabled) << n;
        EXPECT_EQ(m_slots[n].name, expected[n].name) << n;
        EXPECT_EQ(m_slots[n].pen, expected[n].pen) << n;
    }
    EXPECT_EQ(m_rows, 3u + 8u + 32u);  // slots 1 and 3 shown

    for (std::size_t i = 0; i < dialog.m_tips.size(); i += 3) {
        EXPECT_EQ(dialog.m_tips[i], "Overlay other strings of this same family onto the view");
        EXPECT_EQ(dialog.m_tips[i + 1], "String of this family to overlay on the view");
        EXPECT_EQ(dialog.m_tips[i + 2], "Colour with which to draw the string");
    }
}

TEST_F(MoreStringsDialog, CancelChangesNothing) {
    Family("ROAD");
    coreSetJobDefault("TerrainStrings", "StrName1", "ROAD");
    uiQueueAnswer(IDCANCEL, "check 1301; select 10359 B; uncheck 1299");
    EXPECT_EQ(terrainMoreStringsDialog(m_frame.get(), m_file, m_slots, m_rows), IDCANCEL);
    EXPECT_EQ(m_slots[0].name, "A2");
    EXPECT_EQ(m_slots[1].enabled, 0);
    EXPECT_EQ(m_slots[3].enabled, 1);
    EXPECT_EQ(m_rows, 3u | 4u | 32u);
}

TEST_F(MoreStringsDialog, AnUnlistedMasterIsLookedUpAsMString) {
    coreSetJobDefault("TerrainStrings", "StrName1", "ROAD");  // not in this file
    CMoreStringsDlg dialog(m_frame.get(), m_file, m_slots, m_rows);
    // A family of its own name, neither listed nor M_STRING: no names.
    Family("CENTRE");
    // The names are asked for without a window and worked out at each call: the same dialog object
    // gives an empty list here and six names once M_STRING is written.
    EXPECT_EQ(dialog.FillFamilyNames(), std::vector<std::string>{});
    Write("M_STRING", {{0, 0, 0, 100}, {30, 30, 0, 100}}, "B", "A");
    EXPECT_EQ(dialog.FillFamilyNames(), (std::vector<std::string>{"B", "A", "B1", "A1", "A2", "A11"}));
}

// A damaged file whose child links lead back up the family lists each string once.
TEST_F(MoreStringsDialog, ChildLinksBackIntoTheFamilyEndTheWalk) {
    // ROAD leads to A, A leads back to ROAD and on to A1, and A1 leads back to A. Neither the
    // master nor a string already listed is added again, which leaves A and A1.
    Write("ROAD", {{0, 0, 0, 100}, {30, 30, 0, 100}}, "A");
    Write("A", {{0, 0, -5, 100}, {30, 30, -5, 100}}, "ROAD", "A1");
    Write("A1", {{0, 0, -8, 100}, {30, 30, -8, 100}}, "A");
    coreSetJobDefault("TerrainStrings", "StrName1", "ROAD");
    CMoreStringsDlg dialog(m_frame.get(), m_file, m_slots, m_rows);
    EXPECT_EQ(dialog.FillFamilyNames(), (std::vector<std::string>{"A", "A1"}));
}

// A long chain of children, the last linking back into the middle: every
// string listed once, in order, in each of the five lists; a slot's name
// deep in the list is selected.
TEST_F(MoreStringsDialog, ALongChainIsListedOnceInEveryComboBox) {
    constexpr int kChain = 120;
    const auto nameOf = [](int i) { return "S" + std::to_string(i); };
    Write("ROAD", {{0, 0, 0, 100}, {30, 30, 0, 100}}, nameOf(1).c_str());
    // S1 leads to S2 and so on up to S120, whose link goes back to S60; without a check for
    // strings already met the walk would go round S60 to S120 for ever.
    for (int i = 1; i <= kChain; ++i)
        Write(nameOf(i).c_str(), {{0, 0, -1.0 * i, 100}, {30, 30, -1.0 * i, 100}},
              (i < kChain ? nameOf(i + 1) : nameOf(60)).c_str());
    coreSetJobDefault("TerrainStrings", "StrName1", "ROAD");
    m_slots[2] = {1, nameOf(117), 5};
    uiQueueAnswer(IDOK);
    WatchedMoreStringsDlg dialog(m_frame.get(), m_file, m_slots, m_rows);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> chain;
    for (int i = 1; i <= kChain; ++i)
        chain.push_back(nameOf(i));
    for (int n = 0; n < MoreDlg::kSlots; ++n)
        EXPECT_EQ(dialog.m_entries[n], chain) << n;
    // The list starts with S1 at index 0, so S117 stands at 116.
    EXPECT_EQ(dialog.m_selected[2], 116);
    EXPECT_EQ(m_slots[2].name, nameOf(117));
}

TEST_F(MoreStringsDialog, HelpOpensItsPageAndThePictureIsKept) {
    Family("ROAD");
    coreSetJobDefault("TerrainStrings", "StrName1", "ROAD");
    CMoreStringsDlg dialog(m_frame.get(), m_file, m_slots, m_rows);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    uiClearAnswers();
    dialog.SendMessage(WM_HELP);  // no help file yet
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().back().text.rfind("Unable to open help file", 0), 0u);
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Display_Additional_Strings_Dialog.htm") << "<html></html>";
    // Clears the record of the failed request too, so the count of 1 below is for the second
    // request alone.
    uiClearAnswers();
    dialog.SendMessage(WM_HELP);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().back().text, "Terrain/Dialogs/Display_Additional_Strings_Dialog.htm");

    dialog.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "string_ls_more_dlg.png";
    ASSERT_TRUE(dialog.SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
    // The copy is made before the temporary file is removed; overwrite_existing is needed because
    // copy_file fails when the target is already there.
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    dialog.DestroyWindow();
}

}  // namespace
