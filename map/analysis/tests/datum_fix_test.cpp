// The datum fix over a real project on WGS 84 and Lo 19: every theme's
// points moved to Cape and Lo 21 keeping their Lo coordinates, checked
// against PROJ's cs2cs on the same definitions; GGData and the project file
// take the new settings together with the points or not at all, and a
// second fix before the project is opened again is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "core/defaults.h"
#include "datum_fix_dlg.h"
#include "map/analysis/datum_fix.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "map_project_fixture.h"
#include "message_texts.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "themes_row.h"

namespace {

constexpr int kCape = 49, kWgs84 = 186;

struct LonLat {
    double longitude, latitude;
};

// Both sides of both meridians, north and south of the middle.
const std::vector<LonLat> kPipes = {{17.2, -33.9}, {18.4, -34.8}, {19.0, -22.5}, {20.7, -33.1}};
const std::vector<LonLat> kValves = {{21.9, -29.4}, {16.5, -28.7}};

std::string CoordRows(const std::string& coords, int id, const std::vector<LonLat>& points) {
    std::string sql;
    char row[200];
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::snprintf(row, sizeof row, "INSERT INTO %s VALUES (%d, %zu, %.17g, %.17g, 0, 0);", coords.c_str(),
                      id, i, points[i].longitude, points[i].latitude);
        sql += row;
    }
    return sql;
}

std::string DatumFixProject() {
    auto tables = [](const std::string& name) {
        return "CREATE TABLE " + name +
               "_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK "
               "SHORT);CREATE TABLE " +
               name + "_Atr (GG_ID LONG, PREV_PART LONG, NAME TEXT(20));INSERT INTO " + name +
               "_Atr VALUES (1, 0, 'one');";
    };
    return tables("Pipes") + tables("Valves") + CoordRows("Pipes_Crd", 1, kPipes) +
           CoordRows("Valves_Crd", 1, kValves) +
           // A row without a position stays as it is.
           "INSERT INTO Valves_Crd VALUES (2, 0, NULL, NULL, 0, 0);"
           "CREATE VIEW Pipe_Owners AS SELECT GG_ID, NAME FROM Pipes_Atr;" +
           ThemesRow("Pipes", kLineTheme, "Pipes_Crd", "Pipes_Atr") +
           ThemesRow("Valves", kPointTheme, "Valves_Crd", "Valves_Atr") +
           // Two more themes over the pipes' coordinates, which move once.
           ThemesRow("Pipe Owners", kLineTheme, "Pipes_Crd", "Pipe_Owners") +
           ThemesRow("Pipes Again", kLineTheme, "Pipes_Crd", "Pipes_Atr") +
           "INSERT INTO GGData VALUES ('Site', 3.2, 0, 0, '<none>', 186, 0, 1, 19, 0, 1, 0, 0, 16, -35, 22, "
           "-22);";
}

// cs2cs on the definitions the datums file gives: WGS 84 and Clarke 1880
// (Arc), the ellipsoid of Cape (EPSG:4222); transverse Mercator on the
// meridian, scale 1, no false origin.
std::vector<LonLat> Cs2cs(const std::vector<LonLat>& points, int fromMeridian,
                          const std::string& fromEllipsoid, int toMeridian, const std::string& toEllipsoid,
                          const std::string& folder) {
    auto tmerc = [](int meridian, const std::string& ellipsoid) {
        return "+proj=tmerc +lat_0=0 +lon_0=" + std::to_string(meridian) + " +k=1 +x_0=0 +y_0=0 " + ellipsoid;
    };
    const std::string input = folder + "/cs2cs_in.txt", middle = folder + "/cs2cs_mid.txt";
    {
        std::ofstream in(input);
        in.precision(17);
        for (const LonLat& p : points)
            in << p.longitude << " " << p.latitude << "\n";
    }
    std::ofstream(middle) << CommandOutput("cs2cs -f %.6f +proj=longlat " + fromEllipsoid + " +to " +
                                           tmerc(fromMeridian, fromEllipsoid) + " < '" + input + "'");
    std::istringstream out(CommandOutput("cs2cs -f %.12f " + tmerc(toMeridian, toEllipsoid) +
                                         " +to +proj=longlat " + toEllipsoid + " < '" + middle + "'"));
    std::vector<LonLat> moved;
    double longitude = 0, latitude = 0, height = 0;
    while (out >> longitude >> latitude >> height)
        moved.push_back({longitude, latitude});
    return moved;
}

const std::string kWgs84Ellipsoid = "+ellps=WGS84";
const std::string kClarkeArc = "+a=6378249.145 +rf=293.4663077";

class DatumFixTest : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        m_files = std::make_unique<MapProjectFiles>(
            MapProjectFiles::Keys{{"Datum", "186"}, {"PrimeMeridian", "19"}, {"Hemisphere", "0"}});
        Open();
    }
    void TearDown() override {
        Close();
        m_files.reset();
        ThemeWalkTest::TearDown();
    }
    void Open() {
        if (m_opened++ == 0)
            OpenProject(DatumFixProject());
        else
            ASSERT_EQ(1, mapGetDatabase()->Open(m_dsn.c_str(), 1));
        m_dsn = mapGetDatabase()->GetDSN();
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    void Close() {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        mapGetDatabase()->Close();
    }

    // Yes to the multi-user question, then the dialog's script.
    static void Fix(const std::string& script) {
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, script);
        mapFixDatum();
    }
    static std::string ToCapeOn21() {
        return "type " + std::to_string(CDatumFixDlg::kNewLo) + " 21;select " +
               std::to_string(CDatumFixDlg::kNewDatum) + " Cape";
    }
    std::vector<LonLat> Stored(const std::string& coords) const {
        std::istringstream rows(
            ProjectSqlite(".mode tabs\nSELECT printf('%.15f', LONGITUDE), printf('%.15f', LATITUDE) FROM " +
                          coords + " WHERE LONGITUDE IS NOT NULL ORDER BY ID, SEQUENCE;"));
        std::vector<LonLat> points;
        LonLat p{};
        while (rows >> p.longitude >> p.latitude)
            points.push_back(p);
        return points;
    }
    // Everything a fix may change: the points, GGData and the project file.
    std::string State() const {
        return ProjectSqlite(
                   "SELECT * FROM Pipes_Crd ORDER BY rowid; SELECT * FROM Valves_Crd ORDER BY rowid;"
                   "SELECT Datum, [LO] FROM GGData;") +
               m_files->Text();
    }
    // Metres between two points this close, on the sphere of their size.
    static double Metres(const LonLat& a, const LonLat& b) {
        const double degree = 6378137.0 * 3.14159265358979323846 / 180;
        return std::hypot(
            (a.longitude - b.longitude) * degree * std::cos(a.latitude * 3.14159265358979323846 / 180),
            (a.latitude - b.latitude) * degree);
    }
    void ExpectMovedAsCs2cs(const std::string& coords, const std::vector<LonLat>& loaded, int toMeridian = 21,
                            const std::string& toEllipsoid = kClarkeArc) {
        const std::vector<LonLat> expected =
            Cs2cs(loaded, 19, kWgs84Ellipsoid, toMeridian, toEllipsoid, m_files->Folder().string());
        const std::vector<LonLat> stored = Stored(coords);
        ASSERT_EQ(stored.size(), loaded.size()) << coords;
        ASSERT_EQ(expected.size(), loaded.size()) << coords;
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_LT(Metres(stored[i], expected[i]), 0.001) << coords << " " << i;
            // A wrong datum or meridian would be metres away, not a bit.
            EXPECT_GT(Metres(stored[i], loaded[i]), 100) << coords << " " << i;
        }
    }

    std::unique_ptr<MapProjectFiles> m_files;
    std::string m_dsn;
    int m_opened = 0;
};

TEST_F(DatumFixTest, PointsKeepTheirLoCoordinatesOnTheNewDatumAsCs2csHasThem) {
    Fix(ToCapeOn21());
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "This can potentially affect all other users\ncurrently logged-in in a multi-user "
                  "scenario.\nContinue ?",
                  "This project MUST now be closed and re-opened before working with it\nThis is VERY "
                  "important"}));
    ExpectMovedAsCs2cs("Pipes_Crd", kPipes);
    ExpectMovedAsCs2cs("Valves_Crd", kValves);
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM Valves_Crd WHERE LONGITUDE IS NULL AND LATITUDE IS NULL;"),
              "1\n");
    EXPECT_EQ(ProjectSqlite("SELECT Datum, [LO], COUNT(*) FROM GGData;"), "49|21|1\n");
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Datum", 0), kCape);
    const std::string file = m_files->Text();
    EXPECT_NE(file.find("Datum=49"), std::string::npos) << file;
    EXPECT_NE(file.find("PrimeMeridian=21"), std::string::npos) << file;
}

// Until the project is opened again the projection still reads the points
// on the old datum: a second fix would convert them twice. Opened again,
// the project may be fixed once more.
TEST_F(DatumFixTest, ASecondFixIsRefusedUntilTheProjectIsOpenedAgain) {
    Fix(ToCapeOn21());
    const std::string fixed = State();
    Fix("type " + std::to_string(CDatumFixDlg::kNewLo) + " 19");
    EXPECT_EQ(MessageTexts().back(),
              "The project's datum is not the one its GGDATA table records\n"
              "Close and re-open the project before fixing its datum");
    EXPECT_EQ(State(), fixed);

    Close();
    Open();
    CDatumFixDlg dialog(mapState().frame);
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    EXPECT_EQ(dialog.m_currentDatum, kCape);
    EXPECT_EQ(dialog.m_currentLo, 21);
    Fix("type " + std::to_string(CDatumFixDlg::kNewLo) + " 19;select " +
        std::to_string(CDatumFixDlg::kNewDatum) + " WGS 1984");
    EXPECT_EQ(MessageTexts().back(),
              "This project MUST now be closed and re-opened before working with it\nThis is VERY important");
    // Back where the points started, as near as two conversions come.
    const std::vector<LonLat> back = Stored("Pipes_Crd");
    ASSERT_EQ(back.size(), kPipes.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_LT(Metres(back[i], kPipes[i]), 0.001) << i;
    EXPECT_EQ(ProjectSqlite("SELECT Datum, [LO] FROM GGData;"), "186|19\n");
}

// A failure part way, in the last theme's points or in GGData, whichever way
// the refusal ends the statement or the transaction: every theme, GGData and
// the project file stay as they were.
TEST_F(DatumFixTest, AFailurePartWayLeavesEveryThemeGGDataAndTheProjectFile) {
    std::string last;
    for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
        if (static_cast<CTheme*>(e)->Name != "Pipe Owners")
            last = static_cast<CTheme*>(e)->CoordTable;
    const struct {
        std::string trigger;
        const char* message;
    } cases[] = {
        {"BEFORE UPDATE ON " + last + " WHEN OLD.SEQUENCE = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "Error converting table coordinate"},
        {"BEFORE UPDATE ON " + last + " WHEN OLD.SEQUENCE = 1 BEGIN SELECT RAISE(ROLLBACK, 'refused'); END",
         "Error converting table coordinate"},
        {"BEFORE INSERT ON GGData BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "Unable to fix GGDATA table\nNo theme was converted"},
    };
    const std::string before = State();
    for (const auto& c : cases) {
        ProjectSqlite("CREATE TRIGGER Refuse " + c.trigger + ";");
        Fix(ToCapeOn21());
        const std::vector<std::string> told = MessageTexts();
        EXPECT_NE(std::find(told.begin(), told.end(), c.message), told.end()) << c.trigger;
        EXPECT_EQ(State(), before) << c.trigger;
        ProjectSqlite("DROP TRIGGER Refuse;");
    }
    Fix(ToCapeOn21());
    ExpectMovedAsCs2cs("Pipes_Crd", kPipes);
}

class WatchedDatumFixDlg : public CDatumFixDlg {
public:
    WatchedDatumFixDlg() : CDatumFixDlg(mapState().frame) {}
    BOOL OnInitDialog() override {
        const BOOL shown = CDatumFixDlg::OnInitDialog();
        offered = static_cast<CComboBox*>(GetDlgItem(kNewDatum))->GetCount();
        GetDlgItemText(kCurrentDatum, current);
        return shown;
    }
    int offered = 0;
    std::string current;
};

// No change is no fix; the list stops at the first empty entry; the
// meridian stays within its limits.
TEST_F(DatumFixTest, TheDialogRefusesNoChangeListsToTheFirstGapAndLimitsTheMeridian) {
    const std::string before = State();
    Fix("");
    EXPECT_EQ(MessageTexts().back(), "Selections indicate no change required");
    EXPECT_EQ(State(), before);

    std::ofstream(m_files->Folder() / "Guest" / "Datums.INI")
        << "[Datums]\nDatum1=Adindan,EPSG:4201\nDatum2=Arc 1950,EPSG:4209\nDatum3=Cape,EPSG:4222\n"
           "Datum4=Hartebeesthoek94,EPSG:4148\nDatum5=\nDatum6=WGS 1984,EPSG:4326\n";
    coreSetJobDefaultInt("Global", "Datum", 3);
    WatchedDatumFixDlg dialog;
    // The first OK shows the meridian put back within its limits; the second takes it.
    uiQueueAnswer(IDOK, "type " + std::to_string(CDatumFixDlg::kNewLo) + " 95;press 1");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.offered, 4);
    EXPECT_EQ(dialog.current, "Cape");
    EXPECT_EQ(dialog.m_newLo, CDatumFixDlg::kHighestLo);
    EXPECT_EQ(dialog.m_newDatum, 3);
}

// The datum kept and only the meridian changed, or a meridian west of
// Greenwich: the points still keep their Lo coordinates as cs2cs has them.
struct MeridianCase {
    const char* datum;  // chosen in the dialog; empty keeps the current one
    int meridian;
    const std::string* ellipsoid;
    int datumNumber;
};

class DatumFixMeridianTest : public DatumFixTest, public ::testing::WithParamInterface<MeridianCase> {};

TEST_P(DatumFixMeridianTest, PointsKeepTheirLoCoordinatesAsCs2csHasThem) {
    const MeridianCase& c = GetParam();
    std::string script = "type " + std::to_string(CDatumFixDlg::kNewLo) + " " + std::to_string(c.meridian);
    if (*c.datum != 0)
        script += ";select " + std::to_string(CDatumFixDlg::kNewDatum) + " " + c.datum;
    Fix(script);
    ExpectMovedAsCs2cs("Pipes_Crd", kPipes, c.meridian, *c.ellipsoid);
    ExpectMovedAsCs2cs("Valves_Crd", kValves, c.meridian, *c.ellipsoid);
    EXPECT_EQ(ProjectSqlite("SELECT Datum, [LO] FROM GGData;"),
              std::to_string(c.datumNumber) + "|" + std::to_string(c.meridian) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Meridians, DatumFixMeridianTest,
                         ::testing::Values(MeridianCase{"", 17, &kWgs84Ellipsoid, kWgs84},
                                           MeridianCase{"", -19, &kWgs84Ellipsoid, kWgs84},
                                           MeridianCase{"Cape", -17, &kClarkeArc, kCape},
                                           MeridianCase{"Cape", 31, &kClarkeArc, kCape}));

}  // namespace
