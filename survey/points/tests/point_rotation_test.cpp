// The batch rotation on a real point database: every filtered point turned
// once about the named point, in place or into the ASCII rotation file, the
// expected positions worked here from the rotation matrix, not the join and
// polar the command uses.

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/point_bulk.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "escape_press_window.h"
#include "platform/proj/projection.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_command_params.h"
#include "survey/points/point_rotation.h"
#include "survey_dialog_fixture.h"

namespace {

struct Plan {
    double y, x;
};

// Turning by angle about centre: the direction from the centre (y along its
// sine, x along its cosine) grows by angle, the distance stays.
Plan Turned(Plan centre, Plan point, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    const double dy = point.y - centre.y, dx = point.x - centre.x;
    return {centre.y + dy * std::cos(t) + dx * std::sin(t), centre.x + dx * std::cos(t) - dy * std::sin(t)};
}

class PointRotationTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        m_file = std::filesystem::path(m_user) / "rotated.dat";
    }
    // The command through its dialogs: the rotation details typed, the
    // filter sheet taken as the project's filter, the file where one is asked.
    void Rotate(const std::string& about, const std::string& angle, bool inPlace,
                bool deleteRotated = false) {
        std::string steps = "type 1113 " + about + "; type 1251 " + angle;
        steps += inPlace ? "; check 1253" : "; check 1254";
        if (deleteRotated)
            steps += "; check 1252";
        uiQueueAnswer(IDOK, steps);  // "Rotation Details"
        uiQueueAnswer(IDOK);         // the point filter
        if (!inPlace)
            uiQueueAnswer(IDOK, m_file.string());
        surveyPointRotate();
    }
    static void ExcludeFromFilter(const char* pattern) {
        NAMEFILT filter;
        dbfResetFilter(filter);
        std::strcpy(filter.exclude[0], pattern);
        dbfSaveNameFilter(&filter);
    }
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        std::ifstream in(m_file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static void ExpectAt(const SURVCOORD& rec, Plan expected) {
        EXPECT_NEAR(rec.y, expected.y, 1e-6) << rec.name;
        EXPECT_NEAR(rec.x, expected.x, 1e-6) << rec.name;
    }
    static void RemoveAllPoints() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0;)
            ref = dbfRemCoordGrabNext(ref, rec);
    }
    std::filesystem::path m_file;
};

TEST_F(PointRotationTest, InPlaceEveryFilteredPointTurnsOnceBothWays) {
    // Points all round an off-origin centre, far enough apart to lie in
    // different blocks and to move into others as they turn; one at 0,0
    // and one the filter refuses stay.
    const Plan centre{1234.5, -2345.25};
    std::map<std::string, Plan> start;
    int n = 0;
    for (double dy : {-1800.0, -650.5, -7.25, 0.0, 13.0, 480.75, 1900.0})
        for (double dx : {-2100.0, -333.3, 0.0, 9.5, 777.0, 2500.25}) {
            const std::string name = "P" + std::to_string(++n);
            start[name] = {centre.y + dy + 0.125 * n, centre.x + dx - 0.0625 * n};
        }
    struct Case {
        const char* typed;
        double degrees;
    };
    for (const Case c :
         {Case{"90.0000", 90}, Case{"-90.0000", -90}, Case{"37.1530", 37 + 15 / 60.0 + 30 / 3600.0},
          Case{"-200.4512", -(200 + 45 / 60.0 + 12 / 3600.0)}}) {
        SCOPED_TRACE(c.typed);
        RemoveAllPoints();
        m_report.Clear();
        for (const auto& [name, at] : start)
            AddPoint(name.c_str(), at.y, at.x, 10);
        AddPoint("ROT", centre.y, centre.x, 5);
        AddPoint("ORIGIN", 0, 0, 1);
        AddPoint("XKEEP", centre.y + 100, centre.x - 40, 2);
        ExcludeFromFilter("X*");
        Rotate("ROT", c.typed, true);
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.size(), start.size() + 3);
        for (const auto& [name, at] : start)
            ExpectAt(stored.at(name), Turned(centre, at, c.degrees));
        ExpectAt(stored.at("ROT"), centre);
        ExpectAt(stored.at("ORIGIN"), {0, 0});
        ExpectAt(stored.at("XKEEP"), {centre.y + 100, centre.x - 40});
        EXPECT_EQ(stored.at("P1").z, 10);
        // Each turned point reported once, under its old and new position.
        const auto report = LinesFrom("  Batch Rotation about ROT");
        ASSERT_GE(report.size(), 5u);
        EXPECT_EQ(report[1], "  ========================");
        EXPECT_EQ(report[3], "                         Old Coordinates             New Coordinates");
        EXPECT_EQ(report.size(), 5 + start.size() + 1 + 1);  // the points, ROT, the closing blank line
    }
}

TEST_F(PointRotationTest, InPlaceTurnsEachPointOnceWhileTheMovesRepackTheBlocksBuckets) {
    // 1,300 points within a metre fill a block's chain of three buckets, one
    // in three refused by the filter. Turned about a far point every one
    // leaves the block, the last of its bucket taking its place and emptied
    // buckets leaving the chain; turned a little about the cluster's middle
    // they stay in the block, going to a bucket with room or back to their own.
    struct Case {
        const char* typed;
        double degrees;
        Plan centre;
    };
    for (const Case c : {Case{"90.0000", 90, {-3000, 2000}}, Case{"-0.3000", -0.5, {4000.5, 6000.5}}}) {
        SCOPED_TRACE(c.typed);
        RemoveAllPoints();
        m_report.Clear();
        std::map<std::string, Plan> start;
        for (int i = 0; i < 1300; ++i) {
            const std::string name = (i % 3 == 2 ? "X" : "Q") + std::to_string(i);
            start[name] = {4000 + (i % 37) / 37.0, 6000 + (i / 37) / 37.0};
            AddPoint(name.c_str(), start[name].y, start[name].x);
        }
        AddPoint("ROT", c.centre.y, c.centre.x);
        ExcludeFromFilter("X*");
        Rotate("ROT", c.typed, true);
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.size(), start.size() + 1);
        for (const auto& [name, at] : start)
            ExpectAt(stored.at(name), name[0] == 'X' ? at : Turned(c.centre, at, c.degrees));
        std::map<std::string, int> listed;
        for (const std::string& line : LinesFrom("  Batch Rotation about ROT"))
            if (line.rfind("  Q", 0) == 0)
                ++listed[line.substr(2, line.find(' ', 2) - 2)];
        EXPECT_EQ(listed.size(), 867u);
        for (const auto& [name, times] : listed)
            EXPECT_EQ(times, 1) << name;
    }
}

TEST_F(PointRotationTest, TheReportListsOldAndNewInReportOrder) {
    AddPoint("C", 100, 200);
    AddPoint("A", 110, 200);
    for (const bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        NorthEast(northEast);
        Rotate("C", "90", true);
        // A is 10 from C in direction 90; at 180 it is 10 below in x.
        const auto report = LinesFrom("  Batch Rotation about C");
        ASSERT_GE(report.size(), 6u);
        const std::string a =
            northEast ? "  A                    200.000       110.000       190.000       100.000"
                      : "  A                    110.000       200.000       100.000       190.000";
        EXPECT_NE(std::find(report.begin(), report.end(), a), report.end());
        Rotate("C", "-90", true);  // back again for the other order
        ExpectAt(StoredPoints().at("A"), {110, 200});
    }
}

TEST_F(PointRotationTest, ExportWritesTurnedPointsWithLineNumbersAndLeavesTheDatabase) {
    NorthEast(true);  // the file is y first all the same
    const unsigned c = AddPoint("C", 500, 600, 3);
    const unsigned a = AddPoint("A", 520, 610, 7.5);
    const unsigned b = AddPoint("B", 480, 650, 0, 2);
    const unsigned out = AddPoint("XOUT", 530, 590, 1);
    ASSERT_EQ(dbfAddLine(a, c, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(a, out, 0, 0), 1);  // to a point the filter refuses: 0
    (void)b;
    ExcludeFromFilter("X*");
    const auto before = StoredPoints();
    Rotate("C", "-30.0000", false);
    std::map<std::string, std::string> lines;
    for (const std::string& line : FileLines())
        lines[line.substr(0, line.find(','))] = line;
    ASSERT_EQ(lines.size(), 3u);
    char expected[160];
    const Plan at = Turned({500, 600}, {520, 610}, -30);
    // Numbers in database order: C 1, A 2, B 3.
    std::snprintf(expected, sizeof expected, "A,%.3f,%.3f,7.500,1,1,0,0,0,0,0,0,0", at.y, at.x);
    EXPECT_EQ(lines["A"], expected);
    EXPECT_EQ(lines["C"], "C,500.000,600.000,3.000,1,0,0,0,0,0,0,0,0");
    const Plan bt = Turned({500, 600}, {480, 650}, -30);
    std::snprintf(expected, sizeof expected, "B,%.3f,%.3f,0.000,2,0,0,0,0,0,0,0,0", bt.y, bt.x);
    EXPECT_EQ(lines["B"], expected);
    // The database is as it was.
    const auto after = StoredPoints();
    for (const auto& [name, rec] : before) {
        EXPECT_EQ(after.at(name).y, rec.y) << name;
        EXPECT_EQ(after.at(name).x, rec.x) << name;
    }
}

TEST_F(PointRotationTest, TheExportReadsBackFieldByFieldInEitherCoordinateOrder) {
    // 16-character names, surfaces with flag bits, negative coordinates, a
    // feature line, a line to a point the filter refuses; each field read
    // back against the turn worked here and the numbers the points keep.
    for (const bool northEast : {false, true}) {
        SCOPED_TRACE(northEast);
        RemoveAllPoints();
        std::filesystem::remove(m_file);
        NorthEast(northEast);
        const Plan centre{-1500.125, 2750.5};
        const unsigned c = AddPoint("ABCDEFGHIJKLMNOP", centre.y, centre.x, 1.5, 1);
        const unsigned a = AddPoint("A234567890123456", -1490, 2700.25, 12.345, 2 | 0x4000);
        const unsigned b = AddPoint("B", -1600.75, 2800, -3.5, 2 | 0x8000);
        const unsigned out = AddPoint("XOUT", -1400, 2600, 0, 2);
        const unsigned d = AddPoint("D", -1550, 2900, 7, 1);
        ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
        ASSERT_EQ(dbfAddLine(a, out, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(d, c, 0, 0), 1);
        ExcludeFromFilter("X*");
        Rotate("ABCDEFGHIJKLMNOP", "-123.4506", false);
        const auto stored = StoredPoints();
        EXPECT_EQ(dbfWorkRef(stored.at("XOUT")), 0u);
        const auto lines = FileLines();
        ASSERT_EQ(lines.size(), 4u);
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            std::stringstream in(line);
            for (std::string field; std::getline(in, field, ',');)
                fields.push_back(field);
            ASSERT_EQ(fields.size(), 13u) << line;
            const SURVCOORD& rec = stored.at(fields[0]);
            const Plan to = Turned(centre, {rec.y, rec.x}, -(123 + 45 / 60.0 + 6 / 3600.0));
            EXPECT_NEAR(std::stod(fields[1]), to.y, 0.0005) << line;
            EXPECT_NEAR(std::stod(fields[2]), to.x, 0.0005) << line;
            EXPECT_NEAR(std::stod(fields[3]), rec.z, 0.0005) << line;
            EXPECT_EQ(std::stoi(fields[4]), rec.surface & 0xFF) << line;
            for (int slot = 0; slot < kOwnLines; ++slot) {
                SURVCOORD far{};
                const bool joined = rec.lines[slot] != 0 && dbfGrabCoord(far, rec.lines[slot]);
                EXPECT_EQ(std::stoul(fields[5 + slot]), joined ? dbfWorkRef(far) : 0u) << line << " " << slot;
            }
        }
        EXPECT_NE(std::find(lines.begin(), lines.end(), "D,-1596.717,2625.970,7.000,1,1,0,0,0,0,0,0,0"),
                  lines.end());
    }
}

TEST_F(PointRotationTest, InPlaceKeepsFlagsHeightsAndEveryLineAtBothEnds) {
    const Plan centre{100, 200};
    const unsigned c = AddPoint("C", centre.y, centre.x, 1);
    const unsigned a = AddPoint("A", 150, 260, 2, 1 | 0x2000);
    const unsigned b = AddPoint("B", 90, 130, 3, 1 | 0x8000);
    const unsigned stay = AddPoint("XSTAY", 120, 180, 4);
    ASSERT_EQ(dbfAddLine(a, b, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(stay, a, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(b, stay, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(c, stay, 0, 0), 1);
    ExcludeFromFilter("X*");
    // A whole turn either way leaves every point where it was.
    for (const char* angle : {"360.0000", "-360.0000"}) {
        Rotate("C", angle, true);
        ExpectAt(StoredPoints().at("A"), {150, 260});
        ExpectAt(StoredPoints().at("B"), {90, 130});
    }
    Rotate("C", "45", true);
    const auto stored = StoredPoints();
    ExpectAt(stored.at("A"), Turned(centre, {150, 260}, 45));
    ExpectAt(stored.at("B"), Turned(centre, {90, 130}, 45));
    EXPECT_EQ(stored.at("A").surface, 1 | 0x2000);
    EXPECT_EQ(stored.at("B").surface, 1 | 0x8000);
    EXPECT_EQ(stored.at("B").z, 3);
    std::map<unsigned, std::string> names;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        names[ref] = rec.name;
    std::multiset<std::string> owned, shadowed;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (rec.lines[slot] != 0)
                owned.insert(std::string(rec.name) + "-" + names.at(rec.lines[slot]) +
                             ((rec.features >> slot) & 1 ? " feature" : ""));
        for (const std::uint32_t shadow : rec.shadows)
            if (shadow != 0)
                shadowed.insert(names.at(shadow) + "-" + rec.name);
    }
    EXPECT_EQ(owned, (std::multiset<std::string>{"A-B feature", "XSTAY-A", "B-XSTAY feature", "C-XSTAY"}));
    EXPECT_EQ(shadowed, (std::multiset<std::string>{"A-B", "XSTAY-A", "B-XSTAY", "C-XSTAY"}));
}

TEST_F(PointRotationTest, ExportWithDeleteKeepsEveryLineInTheFileAndThenRemovesThePoints) {
    // E's line to D is E's own: written after D, it is still there to write.
    const unsigned c = AddPoint("C", 100, 100);
    const unsigned d = AddPoint("D", 120, 100, 1);
    const unsigned e = AddPoint("E", 140, 100, 2);
    AddPoint("XSTAY", 150, 100, 3);
    ASSERT_EQ(dbfAddLine(e, d, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(d, c, 1, 0), 1);
    ExcludeFromFilter("X*");
    Rotate("C", "90", false, true);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "C,100.000,100.000,0.000,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[1], "D,100.000,80.000,1.000,1,1,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[2], "E,100.000,60.000,2.000,1,2,0,0,0,0,0,0,0");
    const auto stored = StoredPoints();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.count("XSTAY"), 1u);
}

TEST_F(PointRotationTest, AMissingRotationPointOrACancelledFileChangesNothing) {
    AddPoint("C", 100, 100);
    AddPoint("A", 120, 100);
    Rotate("NOPE", "90", true);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The specified rotation point was not found."});
    EXPECT_EQ(MessageBoxes().at(0).caption, "Point not found");
    ExpectAt(StoredPoints().at("A"), {120, 100});
    EXPECT_TRUE(LinesFrom("  Batch Rotation").empty());

    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1113 C; type 1251 90; check 1254");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);  // the file
    surveyPointRotate();
    EXPECT_FALSE(std::filesystem::exists(m_file));
    ExpectAt(StoredPoints().at("A"), {120, 100});
    EXPECT_TRUE(LinesFrom("  Batch Rotation").empty());
}

TEST_F(PointRotationTest, APointThatCannotBeStoredWhereItWouldTurnToStaysAndTheRestTurn) {
    // A database on the LO projection, which holds no point 19,000 km west.
    uiQueueAnswer(IDNO);  // the closing database's "Save"
    dbfTerrainInit(0);
    for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
        if (entry.path() != m_project)
            std::filesystem::remove_all(entry.path());
    coreEndProject();
    std::ofstream(m_project) << "[Global]\nQuorvale=" << m_project.string()
                             << "\nProjection=0\nHemisphere=0\nPrimeMeridian=29\n";
    coreStartProject();
    projInitGlobalConstants();
    OpenDatabase();
    AddPoint("C", 100, 1000000);
    AddPoint("FAR", 100, 20000000);
    AddPoint("NEAR", 100, 1000010);
    SURVCOORD far{};
    char name[] = "FAR";
    dbfPackStruct(name, 100, 20000000, 0, 1, far);
    ASSERT_TRUE(dbfCoordStorable(far));
    dbfPackStruct(name, 100 + 19000000, 1000000, 0, 1, far);
    ASSERT_FALSE(dbfCoordStorable(far));
    uiClearAnswers();
    Rotate("C", "90", true);
    const auto stored = StoredPoints();
    ExpectAt(stored.at("FAR"), {100, 20000000});
    ExpectAt(stored.at("NEAR"), {110, 1000000});
    EXPECT_EQ(Messages().size(), 1u);  // the database's word on the point it could not store
}

TEST_F(PointRotationTest, EscapeKeepsWhatWasTurnedOrWrittenAndDeletesOnlyThat) {
    // Escape once the first point is listed: in place the turned points stay
    // turned, an export keeps its lines so far and deletes those points alone.
    const Plan centre{300, 400};
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace);
        RemoveAllPoints();
        m_report.Clear();
        std::map<std::string, Plan> start;
        // Enough points that the walk outlasts the few milliseconds between
        // two looks at the waiting messages.
        const int count = 3000;
        for (int i = 1; i <= count; ++i)
            start["Q" + std::to_string(i)] = {centre.y + 3.5 * i, centre.x - 2.25 * i};
        for (const auto& [name, at] : start)
            AddPoint(name.c_str(), at.y, at.x);
        AddPoint("C", centre.y, centre.x);
        EscapePressWindow escape(*m_cad, [&] { return ReportLines().size() > 5; });
        Rotate("C", "90", inPlace, true);
        const auto stored = StoredPoints();
        std::size_t turned = 0;
        for (const auto& [name, at] : start) {
            if (!stored.count(name))
                continue;
            const SURVCOORD& rec = stored.at(name);
            const Plan to = Turned(centre, at, 90);
            const bool moved = std::fabs(rec.y - to.y) < 1e-6 && std::fabs(rec.x - to.x) < 1e-6;
            EXPECT_TRUE(moved || (rec.y == at.y && rec.x == at.x)) << name;
            turned += moved ? 1 : 0;
        }
        if (inPlace) {
            EXPECT_GE(turned, 1u);
            EXPECT_LT(turned, start.size());
            EXPECT_EQ(stored.size(), start.size() + 1);
        } else {
            const auto written = FileLines();
            EXPECT_EQ(turned, 0u);
            EXPECT_GE(written.size(), 1u);
            EXPECT_LT(written.size(), start.size());
            EXPECT_EQ(stored.size(), start.size() + 1 - written.size());
            for (const std::string& line : written)
                EXPECT_EQ(stored.count(line.substr(0, line.find(','))), 0u) << line;
        }
    }
}

}  // namespace
