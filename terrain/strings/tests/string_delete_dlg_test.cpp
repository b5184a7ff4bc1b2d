#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tree_controls.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"
#include "settings_runner_fixture.h"
#include "string_delete_dlg.h"

namespace {

using SD = CDeleteStringDlg;

class StringDeleteDialog : public SettingsRunnerTest {
protected:
    // A family whose master has the chain of first children given.
    std::string Family(const std::vector<const char*>& chain) {
        const std::string path = NewFamily(chain.front());
        for (std::size_t i = 0; i < chain.size(); ++i)
            AddString(path, chain[i], {{0, double(i)}, {10, double(i)}, {10, 10.0 + i}},
                      i + 1 < chain.size() ? chain[i + 1] : "");
        return path;
    }
    static int Count(const std::string& path, const char* name) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        STR_HEADER header{};
        dbfGetStringHeader(name, &header, file);
        viewRoadClose(file);
        return header.count;
    }
    static std::string Job(const char* section, const char* key) {
        char value[PATH_MAX] = "";
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    static std::string Selected() {
        char name[32] = "";
        dbfGetSelectedString(name);
        return name;
    }
    // Every entry as "name" with two blanks a level, depth first.
    static void Entries(CTreeCtrl& tree, HTREEITEM item, int level, std::vector<std::string>& out) {
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            out.push_back(std::string(2 * level, ' ') + tree.GetItemText(item));
            Entries(tree, tree.GetChildItem(item), level + 1, out);
        }
    }
    static HTREEITEM Find(CTreeCtrl& tree, HTREEITEM item, const std::string& family, const std::string& name,
                          const std::string& root = "") {
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            const std::string text = tree.GetItemText(item);
            const std::string top = root.empty() ? text : root;
            if (text == name && top == family)
                return item;
            if (HTREEITEM found = Find(tree, tree.GetChildItem(item), family, name, top))
                return found;
        }
        return nullptr;
    }
    static CTreeCtrl& Tree(CDialog& dialog) { return *static_cast<CTreeCtrl*>(dialog.GetDlgItem(SD::kTree)); }
    // Chooses the family's entry in the shown dialog and presses Delete, answered.
    static void DeleteEntry(CDeleteStringDlg& dialog, const char* family, const char* name, int answer = IDYES) {
        CTreeCtrl& tree = Tree(dialog);
        HTREEITEM item = Find(tree, tree.GetRootItem(), family, name);
        ASSERT_NE(item, nullptr) << name;
        tree.SelectItem(item);
        uiQueueAnswer(answer);
        dialog.OnDelete();
    }
};

TEST_F(StringDeleteDialog, AChildNamedLikeAnotherFamilysMasterLeavesThatFamilyListed) {
    const std::string road = Family({"ROAD", "KERB", "T_KERB"});
    const std::string kerb = Family({"KERB"});
    coreSetJobDefault("StrLines_ROAD", "KERB", "1,1,3");
    coreSetJobDefault("StrLines_ROAD", "ROAD", "1,1,2");
    coreSetJobDefault("StrLines_KERB", "KERB", "1,1,4");
    CDeleteStringDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create());
    std::vector<std::string> entries;
    Entries(Tree(dialog), Tree(dialog).GetRootItem(), 0, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"ROAD", "  KERB", "    T_KERB", "KERB"}));

    DeleteEntry(dialog, "ROAD", "KERB");
    EXPECT_TRUE(dialog.Deleted());
    EXPECT_TRUE(FamilyHolds(road, "ROAD"));
    EXPECT_FALSE(FamilyHolds(road, "KERB"));
    EXPECT_FALSE(FamilyHolds(road, "T_KERB"));
    EXPECT_EQ(Job("StrLines_ROAD", "KERB"), "");
    EXPECT_EQ(Job("StrLines_ROAD", "ROAD"), "1,1,2");
    // The other family keeps its slot, its file, its string and its plot settings.
    EXPECT_EQ(Job("TerrainStrings", "StrName2"), "KERB");
    EXPECT_TRUE(FamilyHolds(kerb, "KERB"));
    EXPECT_EQ(Job("StrLines_KERB", "KERB"), "1,1,4");
    entries.clear();
    Entries(Tree(dialog), Tree(dialog).GetRootItem(), 0, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"ROAD", "KERB"}));

    // Saying No deletes nothing.
    DeleteEntry(dialog, "KERB", "KERB", IDNO);
    EXPECT_TRUE(FamilyHolds(kerb, "KERB"));
    EXPECT_EQ(Job("TerrainStrings", "StrName2"), "KERB");
    dialog.DestroyWindow();
}

TEST_F(StringDeleteDialog, DeletingTheSelectedMasterRemovesItsFamilyAndCloseFillsTheSlot) {
    const std::string a = Family({"A", "A1"});
    Family({"B"});
    Family({"C"});
    coreSetJobDefault("StrLines_A", "A", "1,1,2");
    ASSERT_EQ(dbfStringMakeSelection(a.c_str(), "A"), 1);
    uiQueueAnswer(IDCANCEL, "press 10324");
    uiQueueAnswer(IDYES);  // the deletion confirmed
    EXPECT_EQ(terrainDeleteStringDialog(), 1);
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_EQ(Job("TerrainStrings", "StrName1"), "C");
    EXPECT_EQ(Job("TerrainStrings", "StrName2"), "B");
    EXPECT_EQ(Job("TerrainStrings", "StrName3"), "");
    EXPECT_EQ(Job("StrLines_A", "A"), "");
    EXPECT_EQ(Selected(), "");

    // Nothing deleted: the runner says so.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainDeleteStringDialog(), 0);
}

TEST_F(StringDeleteDialog, TheSelectedChildGoesToTheChainsLastStringAndAChainageStringOpensItsMaster) {
    const std::string road = Family({"ROAD", "KERB", "T_KERB"});
    const std::string pad = Family({"PAD", "CHG_PAD", "T_PAD"});
    SetClosed(pad);
    ASSERT_EQ(dbfStringMakeSelection(road.c_str(), "T_KERB"), 1);
    CDeleteStringDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create());
    DeleteEntry(dialog, "ROAD", "T_KERB");
    EXPECT_EQ(Selected(), "KERB");
    EXPECT_EQ(Job("TerrainStrings", "Selected"), road);

    EXPECT_EQ(Count(pad, "PAD"), 3);
    DeleteEntry(dialog, "PAD", "CHG_PAD");
    EXPECT_TRUE(FamilyHolds(pad, "PAD"));
    EXPECT_FALSE(FamilyHolds(pad, "T_PAD"));
    EXPECT_EQ(Count(pad, "PAD"), 2);

    // Delete with nothing chosen only says so.
    Tree(dialog).SelectItem(nullptr);
    uiQueueAnswer(IDOK);
    dialog.OnDelete();
    EXPECT_EQ(uiModalRecords().back().text, "Select a string name before pressing Delete.");
    dialog.DestroyWindow();
}

TEST_F(StringDeleteDialog, SelectionModeSelectsTheEntryClosedOnAndPassesOverEmptySlots) {
    const std::string road = Family({"ROAD", "KERB"});
    const std::string pad = Family({"PAD"});
    // Slots 3 and 7 with the ones between empty.
    coreSetJobDefault("TerrainStrings", "StrName3", "ROAD");
    coreSetJobDefault("TerrainStrings", "StrName7", "PAD");
    coreDeleteJobItem("TerrainStrings", "StrName1");
    coreDeleteJobItem("TerrainStrings", "StrName2");
    ASSERT_EQ(dbfStringMakeSelection(pad.c_str(), "PAD"), 1);
    CDeleteStringDlg dialog(&Frame(), 1);
    ASSERT_TRUE(dialog.Create());
    char caption[64] = "";
    dialog.GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, "Select a String");
    EXPECT_FALSE(dialog.GetDlgItem(SD::kDelete)->IsWindowVisible());
    std::vector<std::string> entries;
    Entries(Tree(dialog), Tree(dialog).GetRootItem(), 0, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"ROAD", "  KERB", "PAD"}));
    // The selected string is the entry chosen at the start.
    EXPECT_EQ(Tree(dialog).GetItemText(Tree(dialog).GetSelectedItem()), "PAD");
    Tree(dialog).SelectItem(Find(Tree(dialog), Tree(dialog).GetRootItem(), "ROAD", "KERB"));
    dialog.OnCancel();
    EXPECT_EQ(Selected(), "KERB");
    EXPECT_EQ(Job("TerrainStrings", "Selected"), road);

    // Closed with nothing chosen, the selection stays.
    CDeleteStringDlg again(&Frame(), 1);
    ASSERT_TRUE(again.Create());
    Tree(again).SelectItem(nullptr);
    again.OnCancel();
    EXPECT_EQ(Selected(), "KERB");
}

TEST_F(StringDeleteDialog, WithoutStringsDeleteIsDisabled) {
    CDeleteStringDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(Tree(dialog).GetCount(), 0u);
    EXPECT_FALSE(dialog.GetDlgItem(SD::kDelete)->IsWindowEnabled());
    dialog.DestroyWindow();
}

}  // namespace
