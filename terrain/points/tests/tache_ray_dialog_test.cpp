// "Tacheometric Rays": what it offers from the job's [Terrain] Suffix and
// the graphical family, and what OK keeps.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "ray_detail_dlg.h"
#include "terrain/tache_rays.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// The dialog's fields as it opened, and the help page it asks for.
class WatchedRayDetailDlg : public CRayDetailDlg {
public:
    using CRayDetailDlg::CRayDetailDlg;
    // The texts are read here, once the base class has set up the dialog, because its controls are
    // gone by the time DoModal returns to the test.
    BOOL OnInitDialog() override {
        const BOOL result = CRayDetailDlg::OnInitDialog();
        m_station = Text(kStation);
        m_suffix = Text(kSuffix);
        // Help is asked for just before the records are read, so that the last record is the one
        // for the help page.
        OnHelpInfo(nullptr);
        m_help = uiModalRecords().back();
        return result;
    }
    std::string Text(int id) const {
        char text[32] = {};
        GetDlgItem(id)->GetWindowText(text, sizeof text);
        return text;
    }
    std::string m_station, m_suffix;
    ModalRecord m_help;
};

class TacheRayDialogTest : public TerrainCommandTest {
protected:
    static std::string StoredSuffix() {
        char value[16] = {};
        coreGetJobDefault("Terrain", "Suffix", "", value, sizeof value);
        return value;
    }
};

TEST_F(TacheRayDialogTest, OkKeepsTheStationAndTheSuffixsFirstCharacter) {
    // The case without a key has to come first, since each run stores a suffix and the key exists
    // from then on. A stored comma means no suffix: the key ",q" and an emptied field both end as
    // one.
    const struct {
        const char* key;  // null: no key yet
        std::string script;
        std::string stored;
    } cases[] = {
        {nullptr, "", "a"},        {"b,x", "", "b"},
        {"xyz", "", "x"},          {",q", "", ","},
        {"b", "type 1321 ,", ","}, {"b", "type 1321 z", "z"},
        {"b", "type 1321", ","},   {"b", "type 1320 ST9", "b"},
        // A character beyond ASCII is more than a name's one byte.
        {"b", "type 1321 \u00e9", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + (c.key != nullptr ? c.key : "(none)"));
        if (c.key != nullptr)
            coreSetJobDefault("Terrain", "Suffix", c.key);
        // Brings the next name back to C0 for each case; otherwise the ST9 typed in the last case
        // but one would carry over to the last, which expects C0.
        terrainInitGraphicalCommand();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(terrainRayDetailDialog(), 1);
        EXPECT_EQ(StoredSuffix(), c.stored);
        EXPECT_STREQ(terrainFamilies().graphical.nextName,
                     c.script.find("1320") != std::string::npos ? "ST9" : "C0");
    }
}

TEST_F(TacheRayDialogTest, CancelKeepsTheStationAndTheSuffix) {
    coreSetJobDefault("Terrain", "Suffix", "b");
    terrainInitGraphicalCommand();
    // Both typed values differ from what was there, ST9 from C0 and z from b, so either one being
    // kept on Cancel would show.
    uiQueueAnswer(IDCANCEL, "type 1320 ST9; type 1321 z");
    EXPECT_EQ(terrainRayDetailDialog(), 0);
    EXPECT_EQ(StoredSuffix(), "b");
    EXPECT_STREQ(terrainFamilies().graphical.nextName, "C0");
}

TEST_F(TacheRayDialogTest, TheDialogOffersTheNextNameAndTheSuffixAndItsHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Tacheometric_Rays_Dialogs.htm") << "<html></html>";
    char station[17] = "C0";
    char suffix = 'k';
    // The suffix k differs from the a that is kept when no key exists, so finding k in the field
    // shows that it came from this argument.
    WatchedRayDetailDlg dialog(&Frame(), station, suffix);
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    EXPECT_EQ(dialog.m_station, "C0");
    EXPECT_EQ(dialog.m_suffix, "k");
    EXPECT_EQ(dialog.m_help.kind, "Help");
    EXPECT_EQ(dialog.m_help.text, "Terrain/Dialogs/Tacheometric_Rays_Dialogs.htm");
}

}  // namespace
