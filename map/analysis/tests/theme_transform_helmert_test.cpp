// GISTHEMETRANSFORM over a real project: the fit against numpy's least
// squares (survey's reference script), the pairs picked in the CAD window or
// taken from the project file, and every way the command ends early.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "map/analysis/theme_transform.h"
#include "theme_transform_fixture.h"

namespace {

struct tPair {
    double oldX, oldY, newX, newY;
};

// Four pairs of a turn of -17.5 degrees, scale 1.0125 and a shift, each new
// point a few centimetres off.
const std::vector<tPair> kNoisyPairs = {{-120.25, -80.5, -77.0776, -123.6078},
                                        {130.75, -60.125, 159.0392, -27.4823},
                                        {110.5, 95.25, 92.2098, 116.3974},
                                        {-90.0, 70.5, -93.8872, 31.3927}};

// numpy's fit of the pairs: new = origin' + a (old - origin) + b (...), as
// the reference script prints it, with its residuals (new minus fitted).
struct tFit {
    double x0 = 0, y0 = 0, X0 = 0, Y0 = 0, a = 0, b = 0;
    std::vector<std::pair<double, double>> residuals;

    std::pair<double, double> Apply(double x, double y) const {
        return {X0 + a * (x - x0) + b * (y - y0), Y0 + a * (y - y0) - b * (x - x0)};
    }
};

tFit NumpyFit(const std::vector<tPair>& pairs) {
    std::string command =
        "/usr/bin/python3 " TV_SOURCE_DIR "/survey/adjustments/tests/data/helmert_reference.py";
    for (const tPair& p : pairs) {
        char argument[200];
        std::snprintf(argument, sizeof argument, " %.17g,%.17g,%.17g,%.17g", p.oldX, p.oldY, p.newX, p.newY);
        command += argument;
    }
    std::istringstream text(CommandOutput(command));
    tFit fit;
    for (std::string word; text >> word;) {
        if (word == "origin")
            text >> fit.x0 >> fit.y0 >> fit.X0 >> fit.Y0;
        else if (word == "constants")
            text >> fit.a >> fit.b;
        else if (word == "residual")
            text >> fit.residuals.emplace_back().first >> fit.residuals.back().second;
    }
    return fit;
}

// The acceptance question of the fit, as the command words it.
std::string Acceptance(int points, double scale, double swingDegrees) {
    char text[300];
    std::snprintf(
        text, sizeof text,
        "Final Acceptance: Transformation settings\nPoints = %d\nDistance = %.6lf\nSwing = %.6lf\n\n"
        "Accept ?",
        points, scale, swingDegrees);
    return text;
}

void SavePairs(const std::vector<tPair>& pairs) {
    coreSetJobDefaultInt("MAP Transform", "Points", static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        char line[200];
        std::snprintf(line, sizeof line, "%.4f,%.4f,%.4f,%.4f", pairs[i].oldX, pairs[i].oldY, pairs[i].newX,
                      pairs[i].newY);
        coreSetJobDefault("MAP Transform", ("Point" + std::to_string(i + 1)).c_str(), line);
    }
}

class HelmertTransform : public ThemeTransformTest {
protected:
    // Two regions with their reference points away from their vertices, and
    // wells on the old points of the noisy pairs; then the statements given.
    void OpenThemes(const std::string& more = "") {
        std::string sql = ThemeTables("Zones") + ThemeTables("Wells") +
                          Object("Zones", 1, 70, 60, Box(20, 20, 100, 80)) +
                          Object("Zones", 2, -70, -30, Box(-100, -60, 60, 60));
        for (std::size_t i = 0; i < kNoisyPairs.size(); ++i)
            sql += Object("Wells", static_cast<int>(i) + 1, kNoisyPairs[i].oldX, kNoisyPairs[i].oldY,
                          {kNoisyPairs[i].oldX, kNoisyPairs[i].oldY});
        // A theme over a view of the zones' attributes shares their rows.
        sql += "CREATE VIEW ZoneView AS SELECT * FROM Zones_Atr;" +
               ThemesRow("Zone View", 2, "Zones_Crd", "ZoneView") + more;
        Open(sql, {{"Zones", 2}, {"Wells", 0}});
        m_before = {{"Zones", Rows("Zones")}, {"Wells", Rows("Wells")}};
    }
    // Every row of the theme where the fit, applied times times, puts it, to
    // the micrometre; reference points are rows like any other.
    void ExpectMoved(const std::string& theme, const tFit& fit, int times) {
        const std::vector<tRow> after = Rows(theme), &before = m_before[theme];
        ASSERT_EQ(after.size(), before.size()) << theme;
        for (std::size_t i = 0; i < after.size(); ++i) {
            auto [x, y] = Map(before[i]);
            for (int t = 0; t < times; ++t)
                std::tie(x, y) = fit.Apply(x, y);
            const auto [nx, ny] = Map(after[i]);
            EXPECT_NEAR(nx, x, 1e-6) << theme << " row " << i;
            EXPECT_NEAR(ny, y, 1e-6) << theme << " row " << i;
        }
    }
    // The theme's rows bit for bit as they were.
    void ExpectUnchanged(const std::string& theme) {
        const std::vector<tRow> after = Rows(theme), &before = m_before[theme];
        ASSERT_EQ(after.size(), before.size()) << theme;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].longitude, before[i].longitude) << theme << " row " << i;
            EXPECT_EQ(after[i].latitude, before[i].latitude) << theme << " row " << i;
        }
    }
    void ExpectUnchanged() {
        ExpectUnchanged("Zones");
        ExpectUnchanged("Wells");
    }

    std::map<std::string, std::vector<tRow>> m_before;
};

}  // namespace

TEST_F(HelmertTransform, SavedNoisyPairsFitAsNumpysLeastSquaresAndMoveEveryRowOnceARun) {
    OpenThemes();
    SavePairs(kNoisyPairs);
    const tFit fit = NumpyFit(kNoisyPairs);
    ASSERT_EQ(fit.residuals.size(), kNoisyPairs.size());
    const std::string accepted =
        Acceptance(4, std::hypot(fit.a, fit.b), std::atan2(fit.b, fit.a) * 180.0 / std::numbers::pi);

    Choose({"Zones", "Wells"});
    uiQueueAnswer(IDYES);                         // the saved pairs
    uiQueueAnswer(IDYES);                         // the fit
    EXPECT_TRUE(Run(mapThemeTransform).empty());  // nothing picked
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Re-use Parameters: Use parameters from previous transformation", accepted}));
    ExpectMoved("Zones", fit, 1);
    ExpectMoved("Wells", fit, 1);
    // The wells stood on the old points: each lies its residual short of its new point.
    const std::vector<tRow> wells = Rows("Wells");
    for (std::size_t i = 0; i < kNoisyPairs.size(); ++i) {
        const auto [x, y] = Map(wells[2 * i]);
        EXPECT_NEAR(kNoisyPairs[i].newX - x, fit.residuals[i].first, 1e-6) << i;
        EXPECT_NEAR(kNoisyPairs[i].newY - y, fit.residuals[i].second, 1e-6) << i;
    }
    // The index and the Themes row follow the rows: the extents are the new ones.
    double minLon = 1e9, maxLat = -1e9;
    for (const tRow& row : Rows("Zones"))
        minLon = std::min(minLon, row.longitude), maxLat = std::max(maxLat, row.latitude);
    double storedMinLon = 0, storedMaxLat = 0;
    ASSERT_EQ(
        std::sscanf(Sqlite("SELECT printf('%!.17g|%!.17g', MinLon, MaxLat) FROM Themes WHERE Name = 'Zones';")
                        .c_str(),
                    "%lf|%lf", &storedMinLon, &storedMaxLat),
        2);
    EXPECT_NEAR(storedMinLon, minLon, 1e-12);
    EXPECT_NEAR(storedMaxLat, maxLat, 1e-12);
    // The pairs saved again, as the project file holds them.
    EXPECT_NE(ProjectText().find(
                  "[MAP Transform]\nPoints=4\nPoint1=-120.250000,-80.500000,-77.077600,-123.607800\n"),
              std::string::npos)
        << ProjectText();

    // The same saved pairs again move the data again.
    uiClearAnswers();
    Choose({"Zones", "Wells"});
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    ExpectMoved("Zones", fit, 2);
    ExpectMoved("Wells", fit, 2);
}

TEST_F(HelmertTransform, ThreeExactPairsPickedThenEscapeFitAndAreSavedForTheNextRun) {
    OpenThemes();
    // new = (10, -21) + (1.2 x + 1.6 y, 1.2 y - 1.6 x): scale 2, swing atan2(1.6, 1.2).
    const std::vector<tPair> exact = {{10, 5, 30, -31}, {60, 5, 90, -111}, {10, 30, 70, -1}};
    Choose({"Zones"});
    uiQueueAnswer(IDYES);
    const std::vector<std::string> asked =
        Run(mapThemeTransform, {{10, 5}, {30, -31}, {60, 5}, {90, -111}, {10, 30}, {70, -1}});
    EXPECT_EQ(asked, (std::vector<std::string>{"Indicate point 1 in old system (Escape to cancel)",
                                               "Indicate the corresponding point 1 in new system",
                                               "Indicate point 2 in old system (Escape to cancel)",
                                               "Indicate the corresponding point 2 in new system",
                                               "Indicate point 3 in old system (Escape to cancel)",
                                               "Indicate the corresponding point 3 in new system",
                                               "Indicate point 4 in old system (Escape to end)"}));
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::string>{Acceptance(3, 2.0, std::atan2(1.6, 1.2) * 180.0 / std::numbers::pi)}));
    const tFit fit = NumpyFit(exact);
    for (const auto& [rx, ry] : fit.residuals)
        EXPECT_NEAR(std::hypot(rx, ry), 0.0, 1e-9);
    ExpectMoved("Zones", fit, 1);
    ExpectUnchanged("Wells");  // not chosen
    EXPECT_NE(ProjectText().find("Points=3\nPoint1=10.000000,5.000000,30.000000,-31.000000\n"
                                 "Point2=60.000000,5.000000,90.000000,-111.000000\n"
                                 "Point3=10.000000,30.000000,70.000000,-1.000000\n"),
              std::string::npos)
        << ProjectText();

    // The next run offers them; No picks anew, and Escape at once ends it.
    uiClearAnswers();
    Choose({"Zones"});
    uiQueueAnswer(IDNO);
    EXPECT_EQ(Run(mapThemeTransform),
              (std::vector<std::string>{"Indicate point 1 in old system (Escape to cancel)"}));
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Re-use Parameters: Use parameters from previous transformation",
                                        "Error: Transformation cancelled"}));
}

TEST_F(HelmertTransform, EveryEarlyEndLeavesTheRowsAndTheSavedPairsAsTheyWere) {
    const std::vector<tPair> twoSaved(kNoisyPairs.begin(), kNoisyPairs.begin() + 2);
    // Three pairs from one old point: no scale, every object onto one point.
    const std::vector<tPair> oneOldPoint = {{5, 5, 0, 0}, {5, 5, 40, 0}, {5, 5, 0, 40}};
    const struct {
        const char* what;
        std::vector<tPair> saved;
        std::vector<int> answers;  // after the theme list
        std::vector<std::pair<double, double>> clicks;
        std::vector<std::string> boxes;
        int savedCount = 0;  // the saved "Points" when not the pairs' count
    } cases[] = {
        {"Escape at the first old point", {}, {}, {}, {"Error: Transformation cancelled"}},
        {"Escape at a new point", {}, {}, {{0, 0}, {10, 10}, {20, 0}}, {"Error: Transformation cancelled"}},
        {"Escape at the third old point",
         {},
         {},
         {{0, 0}, {10, 10}, {20, 0}, {30, 10}},
         {"Error: Transformation cancelled"}},
        {"the fit refused",
         {},
         {IDNO},
         {{0, 0}, {10, 10}, {20, 0}, {30, 10}, {0, 30}, {10, 40}},
         {Acceptance(3, 1.0, 0.0)}},
        {"two saved pairs",
         twoSaved,
         {IDYES},
         {},
         {"Re-use Parameters: Use parameters from previous transformation",
          "Error: Insufficient points for calculation\nTransformation cancelled"}},
        {"saved pairs of one old point",
         oneOldPoint,
         {IDYES},
         {},
         {"Re-use Parameters: Use parameters from previous transformation",
          "Error: Insufficient points for calculation\nTransformation cancelled"}},
        {"a saved pair not a number",
         {kNoisyPairs[0], kNoisyPairs[1], {NAN, 5, 0, 0}},
         {IDYES},
         {},
         {"Re-use Parameters: Use parameters from previous transformation",
          "Error: Insufficient points for calculation\nTransformation cancelled"}},
        {"a count beyond any picked by hand",
         kNoisyPairs,
         {IDYES},
         {},
         {"Re-use Parameters: Use parameters from previous transformation",
          "Error: The project's saved points are damaged (2000000000 pairs)\nTransformation cancelled"},
         2000000000},
    };
    OpenThemes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coreDeleteJobSection("MAP Transform");
        if (!c.saved.empty())
            SavePairs(c.saved);
        if (c.savedCount != 0)
            coreSetJobDefaultInt("MAP Transform", "Points", c.savedCount);
        const std::string saved = ProjectText();
        uiClearAnswers();
        Choose({"Zones", "Wells"});
        for (int answer : c.answers)
            uiQueueAnswer(answer);
        Run(mapThemeTransform, c.clicks);
        EXPECT_EQ(Boxes(), c.boxes);
        ExpectUnchanged();
        EXPECT_EQ(ProjectText(), saved);
    }
}

TEST_F(HelmertTransform, NothingIsAskedWithoutAProjectOrAfterTheThemeListIsCancelled) {
    OpenThemes();
    SavePairs(kNoisyPairs);
    mapState().projectOpen = 0;
    Run(mapThemeTransform);
    EXPECT_TRUE(uiModalRecords().empty());
    mapState().projectOpen = 1;
    uiQueueAnswer(IDCANCEL);
    Run(mapThemeTransform);
    EXPECT_EQ(uiModalRecords().size(), 1u);  // the theme list alone
    ExpectUnchanged();
}

TEST_F(HelmertTransform, AThemeThatCannotBeOpenedOrWrittenIsSaidAndLeftWhileTheOthersMove) {
    OpenThemes();
    SavePairs(kNoisyPairs);
    // The wells' third row refuses its update half-way through the theme.
    Sqlite(
        "CREATE TRIGGER Refuse BEFORE UPDATE ON Wells_Crd WHEN old.ID = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Choose({"Zones", "Wells"});
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    const tFit fit = NumpyFit(kNoisyPairs);
    ExpectMoved("Zones", fit, 1);
    ExpectUnchanged("Wells");
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_NE(Boxes()[2].find("refused"), std::string::npos) << Boxes()[2];

    // A coordinate table gone: said, and the theme after it still moves.
    uiClearAnswers();
    Sqlite("DROP TRIGGER Refuse; ALTER TABLE Zones_Crd RENAME TO Zones_Gone;");
    Choose({"Zones", "Wells"});
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    EXPECT_EQ(Boxes()[2], "Error: Unable to open spatial table Zones_Crd for theme Zones");
    ExpectMoved("Wells", fit, 1);
}

TEST_F(HelmertTransform, AThemeOverAViewIsNotOfferedSoTheRowsItSharesMoveOnce) {
    OpenThemes();
    SavePairs(kNoisyPairs);
    Choose({"Zones", "Zone View"});  // the view's theme is not in the list to check
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    ExpectMoved("Zones", NumpyFit(kNoisyPairs), 1);
}

TEST_F(HelmertTransform, ARowWithoutAPointKeepsItsNullsWhileTheOthersMove) {
    OpenThemes();
    SavePairs(kNoisyPairs);
    // Read as 0, a null would come back as a point of its own.
    Sqlite(
        "UPDATE Zones_Crd SET LONGITUDE = NULL WHERE ID = 2 AND SEQUENCE = 2;"
        "UPDATE Zones_Crd SET LATITUDE = NULL WHERE ID = 2 AND SEQUENCE = 3;");
    const std::string lacking =
        "SELECT SEQUENCE, quote(LONGITUDE), quote(LATITUDE) FROM Zones_Crd "
        "WHERE LONGITUDE IS NULL OR LATITUDE IS NULL ORDER BY SEQUENCE;";
    const std::string before = Sqlite(lacking);
    Choose({"Zones"});
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    EXPECT_EQ(Sqlite(lacking), before);
    const tFit fit = NumpyFit(kNoisyPairs);
    const std::vector<tRow> after = Rows("Zones"), &was = m_before["Zones"];
    ASSERT_EQ(after.size(), was.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].id == 2 && (after[i].sequence == 2 || after[i].sequence == 3))
            continue;
        const auto [x, y] = fit.Apply(Map(was[i]).first, Map(was[i]).second);
        EXPECT_NEAR(Map(after[i]).first, x, 1e-6) << i;
        EXPECT_NEAR(Map(after[i]).second, y, 1e-6) << i;
    }
}

TEST_F(HelmertTransform, TwoChosenThemesOverOneCoordinateTableMoveItsRowsOnce) {
    // The name as another hand wrote it: SQLite takes names in any case.
    OpenThemes(
        "CREATE TABLE Plots_Atr (GG_ID LONG, PREV_PART LONG, OWNER TEXT(20));"
        "INSERT INTO Plots_Atr VALUES (1, 0, 'plot 1');" +
        ThemesRow("Plots", 2, "zones_crd", "Plots_Atr"));
    SavePairs(kNoisyPairs);
    Choose({"Zones", "Plots"});
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    Run(mapThemeTransform);
    ExpectMoved("Zones", NumpyFit(kNoisyPairs), 1);
}
