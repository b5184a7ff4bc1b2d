/*
 * Runs the DXF export dialog with queued answers and compares what its controls showed with what
 * it left in the job settings. A subclass of the dialog copies the state of the controls at the
 * moment of OK or Cancel, after the queued script has acted on them, and the fixture class writes
 * and reads the keys of the ten kinds. Job settings last from one table row to the next within a
 * test, so the rows that need a missing key come first.
 */
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "database/points/site_display.h"
#include "dxf_export_dlg.h"
#include "platform/ui/controls.h"
#include "terrain_dxf_fixture.h"

namespace {

using ExportDlg = CDXFExportDlg;

// In the order of the dialog's rows: entry n belongs to the list with control id kFirstList + n.
// The scripts show the numbering, as 1764 is the Contours list in row 3 and 1770 the Vazuv list in
// row 9. A new kind must take the same place here as in the dialog.
const char* const kDxfKindKeys[ExportDlg::kKinds] = {"Points",  "Names", "Heights", "Contours",    "Lines",
                                                     "Symbols", "Banks", "Slopes",  "HeightShade", "Vazuv"};

// Each kind's list as it stands when OK or Cancel is pressed: the selected
// layer ("" for none), whether it is enabled, and its tip.
class WatchedExportDlg : public CDXFExportDlg {
public:
    using CDXFExportDlg::CDXFExportDlg;
    void OnOK() override {
        // Read before the base class handles the button, while the controls still hold what the
        // user would have seen.
        Watch();
        CDXFExportDlg::OnOK();
    }
    void OnCancel() override {
        Watch();
        CDXFExportDlg::OnCancel();
    }
    // Appends one entry for each row to every vector, so an object serves for one DoModal; a
    // second run would leave twenty entries, and the comparisons expect ten.
    void Watch() {
        for (int row = 0; row < kKinds; ++row) {
            auto* list = static_cast<CComboBox*>(GetDlgItem(kFirstList + row));
            std::string layer;
            // GetCurSel is negative when nothing is selected, and the layer then stays an empty
            // string.
            if (list->GetCurSel() >= 0)
                list->GetLBText(list->GetCurSel(), layer);
            m_selected.push_back(layer);
            m_entries.push_back(list->GetCount());
            const bool enabled = list->IsWindowEnabled() != FALSE;
            // A label must be greyed together with its list. This is checked here, so every test
            // that runs the watched dialog covers it.
            EXPECT_EQ(GetDlgItem(kFirstLabel + row)->IsWindowEnabled() != FALSE, enabled) << row;
            m_enabled.push_back(enabled);
            m_tips.push_back(AskedToolTip(*this, kFirstList + row));
        }
        m_autoCadTip = AskedToolTip(*this, kAutoCad);
        m_autoCad = IsDlgButtonChecked(kAutoCad) == BST_CHECKED;
    }
    std::vector<std::string> m_selected, m_tips;
    std::vector<int> m_entries;
    std::vector<bool> m_enabled;
    std::string m_autoCadTip;
    bool m_autoCad = false;
};

class TerrainDxfExportDialog : public TerrainDxfTest {
protected:
    static std::vector<std::string> StoredKinds() {
        std::vector<std::string> layers;
        for (const char* key : kDxfKindKeys)
            layers.push_back(JobKey(key));
        return layers;
    }
    // "(none)" leaves the key alone instead of removing it. It therefore stands for a missing key
    // only as long as nothing has stored that key earlier in the test.
    static void StoreKinds(const std::vector<std::string>& layers) {
        for (int row = 0; row < ExportDlg::kKinds; ++row)
            if (layers[row] != "(none)")
                coreSetJobDefault("DXF Export", kDxfKindKeys[row], layers[row].c_str());
    }
};

TEST_F(TerrainDxfExportDialog, EachKindShowsItsLayerAndOkStoresEveryKindNeverEmpty) {
    StoreLayers({"Survey", "Lines", "Road"});
    const std::vector<std::string> none(ExportDlg::kKinds, "(none)");
    const std::vector<std::string> survey(ExportDlg::kKinds, "Survey");
    // The order matters: the first row cancels and so leaves the keys missing for the second,
    // which needs them missing too. From the third row on all ten keys are written beforehand,
    // which overwrites whatever the last OK stored.
    const struct {
        std::vector<std::string> before;  // "(none)": no key, as a new project has
        std::string script;
        int answer;
        std::vector<std::string> shown;
        std::vector<std::string> after;
    } cases[] = {
        {none, "", IDCANCEL, survey, none},
        {none, "", IDOK, survey, survey},
        // Letter case aside, as layer names are read.
        {{"road", "LINES", "Survey", "Survey", "lines", "Road", "Survey", "Survey", "Survey", "ROAD"},
         "",
         IDOK,
         {"Road", "Lines", "Survey", "Survey", "Lines", "Road", "Survey", "Survey", "Survey", "Road"},
         {"Road", "Lines", "Survey", "Survey", "Lines", "Road", "Survey", "Survey", "Survey", "Road"}},
        // A layer since deleted from the list shows none and is stored as
        // the list's first; an empty one reads as the first.
        {{"Gone", "", "Road", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey"},
         "",
         IDOK,
         {"", "Survey", "Road", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey"},
         {"Survey", "Survey", "Road", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey", "Survey"}},
        {survey,
         "select 1764 Lines; select 1770 Road; select 1766 Road",
         IDOK,
         {"Survey", "Survey", "Survey", "Lines", "Survey", "Road", "Survey", "Survey", "Survey", "Road"},
         {"Survey", "Survey", "Survey", "Lines", "Survey", "Road", "Survey", "Survey", "Survey", "Road"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + " " + c.before[0]);
        StoreKinds(c.before);
        WatchedExportDlg dialog(&Frame());
        // Queued before DoModal, which takes its answer and script from the queue instead of
        // waiting for a user.
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(dialog.DoModal(), c.answer);
        EXPECT_EQ(dialog.m_selected, c.shown);
        // Each list holds just the three stored layers; an unknown name such as "Gone" is not
        // added as a fourth entry.
        EXPECT_EQ(dialog.m_entries, std::vector<int>(ExportDlg::kKinds, 3));
        EXPECT_EQ(StoredKinds(), c.after);
    }
}

TEST_F(TerrainDxfExportDialog, WithAnEmptyListEveryKindIsStoredOnLayerZero) {
    StoreLayers({});
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainDXFExportDialog(), 1);
    EXPECT_EQ(StoredKinds(), std::vector<std::string>(ExportDlg::kKinds, "0"));
}

TEST_F(TerrainDxfExportDialog, AKindIsEnabledOnlyWhileTheDisplayShowsIt) {
    StoreLayers({"Survey"});
    // The first two rows differ only in the first field, which switches Points. The last two rows
    // enable separate kinds, three and five, so that a kind tied to the wrong field shows up.
    // Symbols stay disabled in all five rows, even in the third, where every field but the first
    // is 1.
    const struct {
        const char* control;  // [Terrain] DisplayControl
        std::vector<bool> enabled;
    } cases[] = {
        {"0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {0, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {"0,0,1,0,0,1,0,0,0,0,1,0,0,1,0,0,0,0", {0, 1, 0, 1, 0, 0, 1, 0, 0, 0}},
        {"0,1,0,1,0,0,1,0,0,1,1,0,0,0,0,0,1,0", {0, 0, 1, 0, 1, 0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        coreSetJobDefault("Terrain", "DisplayControl", c.control);
        // The key is written first and the settings are read from it here, before the dialog is
        // made, so that the dialog follows this row's switches and not those of the row before.
        dbfGetDisplaySettings();
        WatchedExportDlg dialog(&Frame());
        uiQueueAnswer(IDCANCEL);
        dialog.DoModal();
        EXPECT_EQ(dialog.m_enabled, c.enabled);
        for (int row = 0; row < ExportDlg::kKinds; ++row)
            EXPECT_EQ(dialog.m_tips[row],
                      c.enabled[row] ? "CAD layer to create for storing the feature"
                                     : "Enabled only when the feature is switched on in the Display Settings")
                << row;
    }
}

TEST_F(TerrainDxfExportDialog, TheSignBoxShowsAndStoresTheAutoCadSetting) {
    StoreLayers({"Survey"});
    // The row without a key has to be first, because its OK stores a 1 that later rows would find.
    // It also shows that the box is ticked when nothing has been stored.
    const struct {
        const char* before;  // null: no key
        std::string script;
        int after;
    } cases[] = {
        {nullptr, "", 1},
        {"0", "", 0},
        {"1", "uncheck 1771", 0},
        {"0", "check 1771", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        if (c.before != nullptr)
            coreSetJobDefault("DXF Export", "AutoCADCompatible", c.before);
        WatchedExportDlg dialog(&Frame());
        uiQueueAnswer(IDOK, c.script);
        dialog.DoModal();
        // The box was read after the script had run, so it must already agree with the value that
        // OK stores.
        EXPECT_EQ(dialog.m_autoCad, c.after == 1);
        // The fallback of -1 tells a key that was never stored from a stored 0.
        EXPECT_EQ(coreGetJobDefaultInt("DXF Export", "AutoCADCompatible", -1), c.after);
        EXPECT_EQ(dialog.m_autoCadTip, "Negate X and Y ordinates to accomodate southern hemisphere");
    }
    CDXFExportDlg help(&Frame());
    EXPECT_EQ(HelpPageOpened(help, "DXF_Export_Dialog.htm"), "Terrain/Dialogs/DXF_Export_Dialog.htm");
}

}  // namespace
