// Fences and polyfences taken out of the project file, and the dialog that
// picks them.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "polygon_command_fixture.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"

namespace {

// Each test stores a fence as an "ItemN" entry in a list section plus nodes in a section of its
// own, then queues a script for the selection dialog and reads the job's keys back. The answers
// must be queued before the command starts, since the dialog runs inside that call. The last two
// tests work the dialog directly, to see its list, its returned selection and the keys it stores.
// The triangle they all share repeats its first corner at the end.
const tWorldPoints kTriangle{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2100}};

class FenceRemove : public PolygonCommandTest {
protected:
    // Reads the file from disk at each call, so it shows what has been written rather than what
    // the job holds in memory.
    std::string ProjectFile() const {
        std::ifstream in(m_project);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FenceRemove, RemovingTheSecondOfThreeMovesTheThirdUpAndSavesTheProject) {
    StoredFence("Fence Names", 1, "North", "North", kTriangle);
    StoredFence("Fence Names", 2, "Pond", "Pond", kTriangle);
    StoredFence("Fence Names", 3, "South", "South", kTriangle);
    uiQueueAnswer(IDOK, "check 1642 Pond");
    Start(terrainFenceRemove);
    EXPECT_EQ(Job("Fence Names", "Item1"), "North");
    EXPECT_EQ(Job("Fence Names", "Item2"), "South");
    // South now sits in slot 2, so its old slot must be emptied or the list would name it twice.
    EXPECT_EQ(Job("Fence Names", "Item3"), "NULL");
    EXPECT_EQ(Job("Pond", "Node1"), "NULL");
    EXPECT_NE(Job("South", "Node1"), "NULL");
    const std::string saved = ProjectFile();
    EXPECT_EQ(saved.find("[Pond]"), std::string::npos);
    EXPECT_NE(saved.find("Item2=South"), std::string::npos);
}

TEST_F(FenceRemove, PolyfencesAreRemovedFromTheirOwnListAndPrefixedSections) {
    StoredFence("Polygon Names", 1, "Lake", "p*Lake", kTriangle);
    StoredFence("Fence Names", 1, "Lake", "Lake", kTriangle);
    uiQueueAnswer(IDOK, "check 1642 Lake");
    Start(terrainPolyFenceRemove);
    EXPECT_EQ(Job("Polygon Names", "Item1"), "NULL");
    EXPECT_EQ(Job("p*Lake", "Node1"), "NULL");
    EXPECT_EQ(Job("Fence Names", "Item1"), "Lake");
    EXPECT_NE(Job("Lake", "Node1"), "NULL");
}

TEST_F(FenceRemove, AFenceListedUnderTheNameOfASettingsSectionTakesOnlyItsNodes) {
    // As an older project file may hold it.
    StoredFence("Fence Names", 1, "Global", "Global", kTriangle);
    uiQueueAnswer(IDOK, "check 1642 Global");
    Start(terrainFenceRemove);
    EXPECT_EQ(Job("Fence Names", "Item1"), "NULL");
    EXPECT_EQ(Job("Global", "Node1"), "NULL");
    // This setting shares its section with the nodes, so deleting the section whole would lose it.
    EXPECT_EQ(Job("Global", "Projection"), "-1");
}

TEST_F(FenceRemove, CancelRemovesNothing) {
    StoredFence("Fence Names", 1, "North", "North", kTriangle);
    // The fence is checked before Cancel, so a dialog that acted on its check marks regardless
    // would remove it.
    uiQueueAnswer(IDCANCEL, "check 1642 North");
    Start(terrainFenceRemove);
    EXPECT_EQ(Job("Fence Names", "Item1"), "North");
}

TEST_F(FenceRemove, TheSelectionMustNameOneAndIsKeptInTheCallersSection) {
    StoredFence("Polygon Names", 1, "Lake", "p*Lake", kTriangle);
    StoredFence("Polygon Names", 2, "Quarry", "p*Quarry", kTriangle);
    StoredFence("Polygon Names", 3, "Dam", "p*Dam", kTriangle);
    // Three entries from an earlier, longer selection, to show what saving a selection of two does
    // to the third.
    coreSetJobDefaultInt("Contour Fences", "ItemCount", 3);
    coreSetJobDefault("Contour Fences", "Item3", "old");
    std::vector<std::string> selection{"lake", "DAM"};
    {
        CFenceSelectDlg shown(&selection, "Contour Fences", &Frame(), "Polygon Names");
        ASSERT_TRUE(shown.Create(&Frame()));
        auto* list = static_cast<CListBox*>(shown.GetDlgItem(CFenceSelectDlg::kList));
        // GetSel gives a negative value for a bad index, so greater than zero proves both that the
        // row exists and that it is selected.
        EXPECT_GT(list->GetSel(0), 0);  // preselected without regard to case
        EXPECT_EQ(list->GetSel(1), 0);
        EXPECT_GT(list->GetSel(2), 0);
        shown.DestroyWindow();
    }
    // Nothing picked: told, and the dialog stays open for the next answer.
    uiQueueAnswer(IDOK, "uncheck 1642 Lake; uncheck 1642 Dam");
    // Taken by the error box, between the two answers to the dialog itself.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "check 1642 Quarry; check 1642 Dam");
    CFenceSelectDlg dialog(&selection, "Contour Fences", &Frame(), "Polygon Names");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "You must select at least one polyfence");
    // The names come back in list order and as the list spells them, so "DAM" has become "Dam".
    EXPECT_EQ(selection, (std::vector<std::string>{"Quarry", "Dam"}));
    EXPECT_EQ(Job("Contour Fences", "ItemCount"), "2");
    EXPECT_EQ(Job("Contour Fences", "Item1"), "Quarry");
    EXPECT_EQ(Job("Contour Fences", "Item2"), "Dam");
    EXPECT_EQ(Job("Contour Fences", "Item3"), "old");  // beyond the count, left
}

TEST_F(FenceRemove, TheSelectionDialogWithNothingListed) {
    for (const auto& [section, message] :
         {std::pair{"Fence Names", "No fence names have been defined"},
          std::pair{"Polygon Names", "No polyfence names have been defined"}}) {
        // The records of earlier boxes must go too, or the second round would count two errors.
        uiClearAnswers();
        std::vector<std::string> selection{"kept"};
        CFenceSelectDlg dialog(&selection, "", &Frame(), section);
        ASSERT_TRUE(dialog.Create(&Frame()));
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        ASSERT_EQ(Boxes("Error").size(), 1u);
        EXPECT_EQ(Boxes("Error")[0].text, message);
        dialog.DestroyWindow();
        EXPECT_EQ(selection, std::vector<std::string>{"kept"});
    }
}

}  // namespace
