/*
 * Runs the projection details dialog against stored settings and a datum list written for the
 * test, and checks the record it fills in. The settings supply the values shown at the start, the
 * script edits them, and OK copies the result into the caller's record without writing it back to
 * the settings. A subclass notes the state of the controls when OK is pressed, as they can't be
 * read once the dialog has closed. The tests cover signs and formats, the Local projection's fixed
 * values, range limits, Cancel and a datum missing from the list.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "lo_detail_dlg.h"
#include "platform/proj/projection.h"
#include "platform/ui/controls.h"
#include "terrain_toggle_fixture.h"

namespace {

using Lo = CLODetailDlg;

// The dialog with which of its controls were enabled and what the fields
// showed, taken as OK is pressed.
class WatchedLODetailDlg : public CLODetailDlg {
public:
    using CLODetailDlg::CLODetailDlg;
    // Everything is read before the base class acts on OK, while the controls still hold what the
    // user saw. A refused OK comes through here as well, so after several presses the members
    // describe the last one.
    void OnOK() override {
        for (int id : {kProjection, kDatum, kPrimeLongitude, kEast, kOriginLatitude, kNorth, kScaleFactor,
                       kFalseEasting, kFalseNorthing})
            m_enabled[id] = GetDlgItem(id)->IsWindowEnabled() != FALSE;
        for (int id : {kPrimeLongitude, kOriginLatitude, kScaleFactor, kFalseEasting, kFalseNorthing}) {
            std::string text;
            GetDlgItemText(id, text);
            m_texts[id] = text;
        }
        std::string datum;
        static_cast<CComboBox*>(GetDlgItem(kDatum))->GetLBText(0, datum);
        m_firstDatum = datum;
        m_datums = static_cast<CComboBox*>(GetDlgItem(kDatum))->GetCount();
        CLODetailDlg::OnOK();
    }
    std::map<int, bool> m_enabled;
    std::map<int, std::string> m_texts;
    std::string m_firstDatum;
    int m_datums = 0;
};

class ProjectionDetailsTest : public TerrainToggleTest {
protected:
    // The base class runs first because the datum file goes into the user folder it provides. The
    // stream closes at the end of this function, so the file is complete before a test opens a
    // dialog.
    void SetUp() override {
        TerrainToggleTest::SetUp();
        // 50 datums, then a gap: the entries after it are not listed.
        std::ofstream datums(m_user / "Datums.INI");
        // The first entry is a name alone, without the code that the others have after a comma.
        datums << "[Datums]\nDatum1=Cape\n";
        // For n = 2 this writes "Datum2=Datum 2,EPSG:4002". Datum51 is left out, which makes the
        // gap.
        for (int n = 2; n <= 50; ++n)
            datums << "Datum" << n << "=Datum " << n << ",EPSG:" << 4000 + n << "\n";
        datums << "Datum52=Beyond the gap,EPSG:4052\n";
    }
    // Hemisphere is stored the opposite way round to the record's southern flag: 1 here gives
    // southern 0, and 0 gives 1. Meridian and origin are signed, negative for west and south.
    static void Settings(int hemisphere, int projection, int datum, int meridian, double origin, double scale,
                         double easting, double northing) {
        coreSetDefaultInt("Global", "Hemisphere", hemisphere);
        coreSetDefaultInt("Global", "Projection", projection);
        coreSetDefaultInt("Global", "Datum", datum);
        coreSetDefaultInt("Global", "PrimeMeridian", meridian);
        coreSetDefaultDouble("Global", "LatitudeOrigin", origin, 6);
        coreSetDefaultDouble("Global", "MeridianScale", scale, 6);
        coreSetDefaultDouble("Global", "FalseEasting", easting, 3);
        coreSetDefaultDouble("Global", "FalseNorthing", northing, 3);
    }
    static std::string Setting(const char* key) {
        char value[64] = {};
        coreGetDefault("Global", key, "", value, sizeof value);
        return value;
    }
};

// Compares field by field, so a failure names the field that differs. The doubles may differ by a
// few units in the last place, as they pass through text on their way from the settings.
void ExpectRecord(const LOLATCONST& p, const LOLATCONST& want) {
    EXPECT_EQ(p.southern, want.southern);
    EXPECT_EQ(p.projection, want.projection);
    EXPECT_EQ(p.datum, want.datum);
    EXPECT_EQ(p.centralMeridian, want.centralMeridian);
    EXPECT_DOUBLE_EQ(p.latitudeOrigin, want.latitudeOrigin);
    EXPECT_DOUBLE_EQ(p.scaleFactor, want.scaleFactor);
    EXPECT_DOUBLE_EQ(p.falseEasting, want.falseEasting);
    EXPECT_DOUBLE_EQ(p.falseNorthing, want.falseNorthing);
}

// The fields hold magnitudes and the direction buttons supply the sign: 25 with 1295 checked gives
// 25, while 5 with 1296 checked gives -5. In the first case the stored -31 comes back unchanged
// because the dialog opens with west already chosen.
TEST_F(ProjectionDetailsTest, OkFillsTheRecordFromWhatTheDialogShowsAndLeavesTheSettingsAlone) {
    const struct {
        const char* what;
        std::string script;
        LOLATCONST want;
    } cases[] = {
        {"the settings as shown", "", {0, 0, 3, -31, -12, 0.9996, 500000, 10000000}},
        {"hemisphere, directions and values changed",
         "check 1290; check 1295; check 1298; type 1294 25; type 1297 33; type 1300 1.25; type 1301 -250.5; "
         "type 1302 -7000000",
         {1, 0, 3, 25, 33, 1.25, -250.5, -7000000}},
        {"west and south chosen",
         "check 1296; check 1299; type 1294 5; type 1297 8",
         {0, 0, 3, -5, -8, 0.9996, 500000, 10000000}},
        {"another datum", "select 1293 Datum 50", {0, 0, 50, -31, -12, 0.9996, 500000, 10000000}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.what);
        Settings(1, 0, 3, -31, -12, 0.9996, 500000, 10000000);
        LOLATCONST record{};
        WatchedLODetailDlg dialog(&Frame(), &record);
        uiQueueAnswer(IDOK, check.script);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        ExpectRecord(record, check.want);
        // The settings still hold the starting values even where the record received others, such
        // as 25 for the meridian.
        EXPECT_EQ(Setting("PrimeMeridian"), "-31");
        EXPECT_EQ(Setting("Hemisphere"), "1");
    }
}

TEST_F(ProjectionDetailsTest, TheFieldsShowTheSettingsInTheirFormats) {
    Settings(0, 0, 2, -31, -12.0, 0.9996, 500000, 10000000);
    LOLATCONST record{};
    WatchedLODetailDlg dialog(&Frame(), &record);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The stored -31 and -12 appear without their signs. The scale factor is shown with five
    // decimals, the false easting and northing with three.
    EXPECT_EQ(dialog.m_texts, (std::map<int, std::string>{{Lo::kPrimeLongitude, "31"},
                                                          {Lo::kOriginLatitude, "12"},
                                                          {Lo::kScaleFactor, "0.99960"},
                                                          {Lo::kFalseEasting, "500000.000"},
                                                          {Lo::kFalseNorthing, "10000000.000"}}));
    // The list ends at the first empty entry; an entry's name is its first field.
    EXPECT_EQ(dialog.m_datums, 50);
    EXPECT_EQ(dialog.m_firstDatum, "Cape");
    EXPECT_EQ(record.southern, 1);
    EXPECT_EQ(record.datum, 2);
}

// Local is stored as projection -1, with datum 45, origin latitude 0, scale 1 and no false easting
// or northing, whatever was set before. Only the prime longitude and its direction stay open to
// the user, so the typed 29 is kept.
TEST_F(ProjectionDetailsTest, ALocalProjectionFixesTheDatumAndTheTransverseMercatorConstants) {
    Settings(1, 0, 3, 27, 15, 0.9996, 500000, 10000000);
    LOLATCONST record{};
    WatchedLODetailDlg local(&Frame(), &record);
    uiQueueAnswer(IDOK, "check 1299; select 1292 Local; type 1294 29");
    ASSERT_EQ(local.DoModal(), IDOK);
    ExpectRecord(record, {0, -1, 45, 29, 0, 1, 0, 0});
    for (int id : {Lo::kDatum, Lo::kOriginLatitude, Lo::kNorth, Lo::kScaleFactor, Lo::kFalseEasting,
                   Lo::kFalseNorthing})
        EXPECT_FALSE(local.m_enabled[id]) << id;
    EXPECT_TRUE(local.m_enabled[Lo::kPrimeLongitude]);
    EXPECT_TRUE(local.m_enabled[Lo::kEast]);

    // Back to transverse Mercator: everything editable again, the values as Local left them.
    WatchedLODetailDlg back(&Frame(), &record);
    // The meridian comes out as 27, the stored setting, and not as the 29 left in the record, so
    // the dialog starts from the settings and not from the record it is given. Passing through
    // Local has already replaced datum 3 with 45 and cleared the origin and false offsets, and
    // returning does not restore them; only the typed scale differs.
    uiQueueAnswer(IDOK, "select 1292 Local; select 1292 Transverse Mercator; type 1300 0.5");
    ASSERT_EQ(back.DoModal(), IDOK);
    ExpectRecord(record, {0, 0, 45, 27, 0, 0.5, 0, 0});
    // The map holds all nine watched controls, so this also covers those that Local had disabled.
    for (const auto& [id, enabled] : back.m_enabled)
        EXPECT_TRUE(enabled) << id;
}

TEST_F(ProjectionDetailsTest, ValuesOutOfRangeAreBroughtBackAndCancelLeavesTheRecord) {
    Settings(1, 0, 3, 19, 0, 1, 0, 0);
    LOLATCONST record{};
    WatchedLODetailDlg dialog(&Frame(), &record);
    // A longitude of 200 is brought back to 180 and a scale factor of 3 to 2. Each correction
    // shows a message box, which needs an answer of its own in the queue, in the order in which
    // the fields are checked.
    uiQueueAnswer(IDOK, "type 1294 200; type 1300 3");
    uiQueueAnswer(IDOK);  // the prime longitude's range box
    uiQueueAnswer(IDOK);  // the scale factor's
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(record.centralMeridian, 180);
    EXPECT_DOUBLE_EQ(record.scaleFactor, 2);

    const LOLATCONST before = record;
    // The script makes real edits before cancelling, so an unchanged record shows that they were
    // dropped. The same edits confirmed with OK then reach it, and the function returns 1 in place
    // of 0.
    uiQueueAnswer(IDCANCEL, "check 1290; type 1294 40");
    EXPECT_EQ(terrainLODetailDialog(&record), 0);
    ExpectRecord(record, before);
    uiQueueAnswer(IDOK, "check 1290; type 1294 40");
    EXPECT_EQ(terrainLODetailDialog(&record), 1);
    EXPECT_EQ(record.southern, 1);
    EXPECT_EQ(record.centralMeridian, 40);
}

TEST_F(ProjectionDetailsTest, ADatumTheListDoesNotHoldKeepsTheDialogOpen) {
    // The stored datum 186 lies beyond the 50 listed, so nothing is selected when the dialog
    // opens.
    Settings(1, 0, 186, 19, 0, 1, 0, 0);
    LOLATCONST record{};
    // A value unlike both the stored datum and the one chosen later, so the final 9 can only come
    // from the selection.
    record.datum = 7;
    WatchedLODetailDlg dialog(&Frame(), &record);
    uiQueueAnswer(IDOK, "check 1291");  // refused: no datum chosen
    uiQueueAnswer(IDOK, "select 1293 Datum 9");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(record.datum, 9);
}

}  // namespace
