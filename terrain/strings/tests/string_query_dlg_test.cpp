/*
 * Exercises the string query dialog at two levels: built directly from a made-up header, and
 * opened by terrainStringQueryDialog on a string picked in a fixture drawing. Answers are queued
 * before the modal call that consumes them, since that call returns only once the dialog has
 * ended. A dialog subclass records the controls at each OK, so the direct tests can check what was
 * shown as well as what came back. The runner test judges the result by the family files on disk
 * and the changed flag.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "asked_tool_tip.h"
#include "cad/base/macro_state.h"
#include "database/strings/road_strings.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"
#include "settings_runner_fixture.h"
#include "string_query_dlg.h"
#include "settings_runner_string_query.h"

namespace {

using QD = CStringQueryDlg;

// What the dialog shows when Close is pressed.
class WatchedStringQueryDlg : public CStringQueryDlg {
public:
    using CStringQueryDlg::CStringQueryDlg;
    // Reads the controls before the base handler gets a chance to end the dialog. A repeated press
    // overwrites the texts and tips, so they describe the last press, while m_oks also counts
    // presses that the base handler turned down.
    void OnOK() override {
        for (int id : {kName, kChild1, kChild2, kVertices, kCode, kIdentifier}) {
            char text[64] = {};
            GetDlgItem(id)->GetWindowText(text, sizeof text);
            m_texts[id] = text;
            m_tips[id] = AskedToolTip(*this, id);
        }
        m_closedShown = IsDlgButtonChecked(kClosed) == BST_CHECKED;
        ++m_oks;
        CStringQueryDlg::OnOK();
    }
    std::map<int, std::string> m_texts, m_tips;
    bool m_closedShown = false;
    int m_oks = 0;
};

class StringQueryDialog : public SettingsRunnerTest {
protected:
    // The count of 50 deliberately differs from the vertex total given to the constructor: the
    // first test passes 40000 and expects 40000 on show, so the display cannot be coming from the
    // header.
    static STR_HEADER Header(const char* name, std::uint8_t code, std::uint8_t identifier) {
        STR_HEADER header{};
        std::snprintf(header.name, sizeof header.name, "%s", name);
        std::strcpy(header.child1, "T_KERB");
        std::strcpy(header.child2, "R_KERB");
        header.count = 50;
        header.carried1 = code;
        header.carried2 = identifier;
        return header;
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test, and TextActive is then
    // not set.
    static void TypeQueryPicks(const char* points) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead((std::string(points) + "[#]").c_str()));
        cadMacroState().TextActive = 1;
    }
    // Gives the family's path only if the file exists, otherwise an empty string, so one
    // comparison tests for absence.
    static std::string FamilyFile(const char* name) {
        char family[32] = "", path[512] = "";
        std::snprintf(family, sizeof family, "%s", name);
        dbfTerrainStringsFileName(family, path);
        return std::filesystem::exists(path) ? path : "";
    }
};

TEST_F(StringQueryDialog, TheHeadsFactsShowAsTheyAreHeld) {
    const struct {
        // The identifier is shown as a signed byte: 200 appears as 200 - 256 = -56, while 7 stays
        // 7. A zero code shows as empty text.
        std::uint8_t code, identifier;
        int closed;
        const char* codeText;
        const char* identifierText;
    } cases[] = {
        {0, 200, 1, "", "-56"},
        {'K', 7, 0, "K", "7"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.identifierText);
        // The dialog writes its closed state back through this pointer, so it gets a copy and the
        // table entry stays intact for the comparison.
        int closed = check.closed;
        WatchedStringQueryDlg dialog(Header("KERB", check.code, check.identifier), 40000, &closed, &Frame());
        uiQueueAnswer(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_texts[QD::kName], "KERB");
        EXPECT_EQ(dialog.m_texts[QD::kChild1], "T_KERB");
        EXPECT_EQ(dialog.m_texts[QD::kChild2], "R_KERB");
        EXPECT_EQ(dialog.m_texts[QD::kVertices], "40000");
        EXPECT_EQ(dialog.m_texts[QD::kCode], check.codeText);
        EXPECT_EQ(dialog.m_texts[QD::kIdentifier], check.identifierText);
        EXPECT_EQ(dialog.m_closedShown, check.closed != 0);
        EXPECT_EQ(closed, check.closed);
        EXPECT_EQ(dialog.NewName(), "KERB");
        EXPECT_EQ(dialog.m_tips[QD::kName], "Read-only display of the string name");
        EXPECT_EQ(dialog.m_tips[QD::kVertices], "Read-only display of the number of vertices in this string");
        EXPECT_EQ(dialog.m_tips[QD::kCode], "Presently unused");
    }
}

TEST_F(StringQueryDialog, AChainageStringsNameCannotBeEditedAndAnEmptyNameIsRefused) {
    // Typing over a chainage string's name leaves it; its closed box still turns.
    for (const char* name : {"CHG_ROAD", "ROAD"}) {
        SCOPED_TRACE(name);
        int closed = 0;
        WatchedStringQueryDlg dialog(Header(name, 0, 0), 3, &closed, &Frame());
        uiQueueAnswer(IDOK, "type 10339 MAIN; check 10392");
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.NewName(), std::strcmp(name, "ROAD") == 0 ? "MAIN" : name);
        EXPECT_EQ(closed, 1);
    }
    int closed = 0;
    WatchedStringQueryDlg dialog(Header("ROAD", 0, 0), 3, &closed, &Frame());
    // The blank name keeps the dialog open, so a single DoModal uses both answers and OnOK runs
    // twice. The tick made in the first answer survives into the second, which is why closed ends
    // as 1.
    uiQueueAnswer(IDOK, "type 10339 ; check 10392");
    uiQueueAnswer(IDOK, "type 10339 MAIN");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_oks, 2);
    EXPECT_EQ(dialog.NewName(), "MAIN");
    EXPECT_EQ(closed, 1);
}

TEST_F(StringQueryDialog, TheQueryRunnerRenamesAndClosesAndOpensAgain) {
    // The pick's 30 matches the second value of every vertex and its 5 falls between the first
    // values 0 and 10, so it lands on the first segment.
    AddString(NewFamily("KERB"), "KERB", {{0, 30}, {10, 30}, {20, 30}});
    TypeQueryPicks("[30.000,5.000]");
    uiQueueAnswer(IDOK, "type 10339 KERB2; check 10392");
    std::uint8_t changed = 0;
    EXPECT_EQ(terrainStringQueryDialog(&changed), 0);
    EXPECT_EQ(changed, 1);
    const std::string renamed = FamilyFile("KERB2");
    ASSERT_FALSE(renamed.empty());
    EXPECT_TRUE(std::filesystem::exists(renamed));
    EXPECT_EQ(FamilyClosed(renamed), 1);
    // The old family file must be gone, which tells a rename from a copy.
    EXPECT_EQ(FamilyFile("KERB"), "");

    // Escape keeps the string as it was; the next pick opens it again.
    TypeQueryPicks("[30.000,5.000][30.000,5.000]");
    // The answers are taken in order, one for each pick: the first unticks the box and cancels,
    // the second unticks it and accepts.
    uiQueueAnswer(IDCANCEL, "uncheck 10392");
    uiQueueAnswer(IDOK, "uncheck 10392");
    // Cleared because the first run left it at 1, which would satisfy the check below by itself.
    changed = 0;
    terrainStringQueryDialog(&changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(FamilyClosed(renamed), 0);
    EXPECT_EQ(FamilyFile("KERB2"), renamed);
}

}  // namespace
