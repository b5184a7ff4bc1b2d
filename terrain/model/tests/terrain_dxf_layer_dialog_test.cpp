/*
 * Drives the DXF layer list dialog with scripted answers and checks the names it lists, the state
 * of its buttons, its tips and what it leaves in the program settings. A script is queued before
 * the dialog runs, and a subclass copies the controls when Cancel is pressed, so that the test can
 * compare them after DoModal has returned. The test of storing goes through terrainDXFLayerDialog
 * instead and reads the numbered keys back.
 */
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "dxf_layer_dlg.h"
#include "platform/ui/controls.h"
#include "terrain_dxf_fixture.h"

namespace {

using LayerDlg = CDXFLayerDlg;

// The dialog as it stands when Cancel is pressed.
class WatchedLayerDlg : public CDXFLayerDlg {
public:
    using CDXFLayerDlg::CDXFLayerDlg;
    // The controls are read before the base class is called, because their windows are gone once
    // the dialog has ended. Nothing is copied when OK ends the dialog, so a watched dialog has to
    // be answered with IDCANCEL.
    void OnCancel() override {
        auto* list = static_cast<CListBox*>(GetDlgItem(kList));
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string line;
            list->GetText(i, line);
            m_listed.push_back(line);
        }
        m_okEnabled = GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
        m_deleteEnabled = GetDlgItem(kDelete)->IsWindowEnabled() != FALSE;
        GetDlgItemText(kName, m_typed);
        for (int id : {kAdd, kName, kList, kDelete, int{IDOK}})
            m_tips[id] = AskedToolTip(*this, id);
        CDXFLayerDlg::OnCancel();
    }
    // Names are appended and never cleared, so each case needs a dialog object of its own.
    std::vector<std::string> m_listed;
    bool m_okEnabled = false, m_deleteEnabled = false;
    std::string m_typed;
    std::map<int, std::string> m_tips;
};

class TerrainDxfLayerDialog : public TerrainDxfTest {
protected:
    // Reads Layer1 up to LayerCount. A missing count reads as -1, which skips the loop and gives
    // an empty list.
    static std::vector<std::string> StoredLayers() {
        std::vector<std::string> layers;
        for (int i = 1; i <= coreGetDefaultInt("DXF Export", "LayerCount", -1); ++i) {
            char layer[64] = {};
            coreGetDefault("DXF Export", ("Layer" + std::to_string(i)).c_str(), "", layer, sizeof layer);
            layers.emplace_back(layer);
        }
        return layers;
    }
};

TEST_F(TerrainDxfLayerDialog, NamesAreAddedValidOnceAndDeletedAndTheButtonsFollowTheList) {
    // In "Road edge!" the blank and the exclamation mark each become an underscore. SURVEY is
    // refused beside Survey, so case does not make a name different. The pasted 40 digits are cut
    // to 31, and an empty stored name is left out of the list.
    const struct {
        std::vector<std::string> stored;
        std::string script;
        std::vector<std::string> listed;
        bool buttons;
    } cases[] = {
        {{}, "", {}, false},
        {{"Survey", "", "Kerb"}, "", {"Survey", "Kerb"}, true},
        {{}, "type 1751 Road edge!; press 1752", {"Road_edge_"}, true},
        // Enter presses Add, the default button.
        {{}, "type 1751 Road; key 1751 Enter", {"Road"}, true},
        {{"Survey"}, "type 1751 SURVEY; press 1752; type 1751 Kerb; press 1752", {"Survey", "Kerb"}, true},
        {{"Survey"}, "press 1752", {"Survey"}, true},
        {{"A", "B", "C"}, "select 1753 B; press 1754", {"A", "C"}, true},
        {{"A"}, "press 1754", {"A"}, true},
        {{"A"}, "select 1753 A; press 1754", {}, false},
        {{},
         "paste 1751 0123456789012345678901234567890123456789; press 1752",
         {"0123456789012345678901234567890"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        StoreLayers(c.stored);
        WatchedLayerDlg dialog(&Frame());
        uiQueueAnswer(IDCANCEL, c.script);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_listed, c.listed);
        EXPECT_EQ(dialog.m_okEnabled, c.buttons);
        EXPECT_EQ(dialog.m_deleteEnabled, c.buttons);
        EXPECT_EQ(dialog.m_typed, "");
    }
}

TEST_F(TerrainDxfLayerDialog, OkStoresTheListInOrderAndCancelNothing) {
    StoreLayers({"A", "B", "C"});
    uiQueueAnswer(IDOK, "select 1753 A; press 1754; type 1751 D; press 1752");
    EXPECT_EQ(terrainDXFLayerDialog(), 1);
    EXPECT_EQ(StoredLayers(), (std::vector<std::string>{"B", "C", "D"}));

    // Two names now replace three: Layer1 is B, Layer2 is D and the count is 2, while Layer3 is
    // not rewritten.
    uiQueueAnswer(IDOK, "select 1753 C; press 1754");
    EXPECT_EQ(terrainDXFLayerDialog(), 1);
    EXPECT_EQ(StoredLayers(), (std::vector<std::string>{"B", "D"}));
    // The key past the count stays, unread.
    char third[8] = {};
    coreGetDefault("DXF Export", "Layer3", "", third, sizeof third);
    EXPECT_STREQ(third, "D");

    uiQueueAnswer(IDCANCEL, "type 1751 E; press 1752");
    EXPECT_EQ(terrainDXFLayerDialog(), 0);
    EXPECT_EQ(StoredLayers(), (std::vector<std::string>{"B", "D"}));

    // OK cannot be pressed while the list is empty: only Cancel ends it.
    uiQueueAnswer(IDOK, "select 1753 B; press 1754; select 1753 D; press 1754; press 1");
    // The first answer leaves the dialog up, so a second one has to be queued to end it. B and D
    // are still stored afterwards, although both were deleted from the list on screen.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainDXFLayerDialog(), 0);
    EXPECT_EQ(StoredLayers(), (std::vector<std::string>{"B", "D"}));
}

TEST_F(TerrainDxfLayerDialog, EachControlHasItsTipAndF1OpensTheDialogsPage) {
    WatchedLayerDlg dialog(&Frame());
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    const std::map<int, std::string> tips{
        {LayerDlg::kAdd, "Add layer name to list"},
        {LayerDlg::kName, "Name of new CAD layer to add to the list"},
        {LayerDlg::kList, "List of CAD layers that will be created in the destination DXF file"},
        {LayerDlg::kDelete, "Remove the highlighted name from the list"},
        {IDOK, ""},
    };
    // Whole maps are compared, so a missing tip, a changed text or a tip on OK fails the test.
    EXPECT_EQ(dialog.m_tips, tips);
    CDXFLayerDlg help(&Frame());
    EXPECT_EQ(HelpPageOpened(help, "DXF_Layers_Dialog.htm"), "Terrain/Dialogs/DXF_Layers_Dialog.htm");
}

}  // namespace
