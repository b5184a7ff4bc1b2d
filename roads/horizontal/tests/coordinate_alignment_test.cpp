#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../terrain/model/tests/escape_when.h"
#include "alignment_geos_reference.h"
#include "chainage_walk_fixture.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/road/road_state.h"
#include "file_size_limit.h"
#include "roads/road_coordination.h"
#include "shell/module_resets.h"
#include "walk_reference_points.h"

namespace {

constexpr const char* kTransitionRows =
    "Start,1000,0,0,0,0,0,0\nP1,200,40,60,0,400,1,0\nEnd,0,0,0,300,700,2,0\n";

// The listing file's lines split at the delimiter, as any CSV reader takes
// them.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path, char delimiter) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, delimiter);)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace

class CoordinationTest : public ChainageWalkTest {
protected:
    void SetUp() override {
        ChainageWalkTest::SetUp();
        coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,10,0");
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    }
    // The stored alignment, no alignment current, the road open afresh
    // with an empty section work file.
    void Store(const std::string& rows) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        std::filesystem::remove(RoadFile(1, "sec"));
        std::filesystem::remove(RoadFile(1, "rbk"));
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n" + rows);
        dbfRoadInit(1, 1);
        uiClearAnswers();
    }
    // A section work file holding one chainage of its own.
    void MakeWorkFile() {
        ASSERT_TRUE(dbfRoadOpen());
        CHGBASE record{};
        dbfStoreChg(dbfInsertChainage(1234.5, &record), &record);
        dbfRoadClose();
    }
    // The coordination details answered, then the report window's
    // destinations confirmed.
    static void QueueDetails(const char* script) {
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);
    }
    static std::string AutoList() {
        char list[32];
        coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
        return list;
    }
    std::string Listing() const { return (m_folder / "coords.lst").string(); }
    static int Asked(const std::string& caption) {
        int count = 0;
        for (const ModalRecord& r : uiModalRecords())
            count += r.caption == caption;
        return count;
    }
};

TEST_F(CoordinationTest, TheRoadFileAndTheListingFileHoldEveryPointReadBack) {
    for (const char delimiter : {',', ';'}) {
        SCOPED_TRACE(delimiter);
        coreSetDefaultInt("Global", "Delimiter", delimiter);
        Store(kTransitionRows);
        std::filesystem::remove(Listing());
        m_report->Clear();
        QueueDetails("check 1023");
        uiQueueAnswer(IDOK, Listing());
        uiQueueAnswer(IDYES);  // the empty road file made anew
        const int r = roadHorizontalCoordinateStep(1);
        ASSERT_EQ(r, 1);
        EXPECT_EQ(AutoList(), "1,0,1,1,1,1,1,1");

        // Closed by the coordination; opened again and read back.
        ASSERT_TRUE(dbfRoadOpen());
        const std::vector<CHGBASE> records = IndexRecords();
        dbfRoadClose();
        std::vector<const WalkExpected*> unique;
        for (const WalkExpected& e : kWalkTransitions)
            unique.push_back(&e);
        ASSERT_EQ(records.size(), unique.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(unique[i]->name);
            EXPECT_NEAR(records[i].chainage, unique[i]->chainage, 5e-4);
            EXPECT_EQ(records[i].labelKind, unique[i]->kind);
            EXPECT_NEAR(records[i].y, unique[i]->y, 1e-3);
            EXPECT_NEAR(records[i].x, unique[i]->x, 1e-3);
        }

        const auto rows = ReadCsv(Listing(), delimiter);
        ASSERT_EQ(rows.size(), std::size(kWalkTransitions));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const WalkExpected& e = kWalkTransitions[i];
            SCOPED_TRACE(e.name);
            ASSERT_EQ(rows[i].size(), 3u);
            EXPECT_NEAR(std::stod(rows[i][0]), e.chainage, 5e-4);
            EXPECT_NEAR(std::stod(rows[i][1]), e.y, 1e-3);
            EXPECT_NEAR(std::stod(rows[i][2]), e.x, 1e-3);
        }
        const std::vector<std::string> lines = ReportLines();
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "  C.L. Coordinates");
        EXPECT_EQ(lines[4], "     ========         =             =");
    }
}

// The walk's records reach the road file together at its end; the file
// holds the bytes of the same records written one by one, in the order
// made, each stored as the walk stores it.
TEST_F(CoordinationTest, TheRoadFileHoldsTheBytesOfItsRecordsWrittenOneByOne) {
    // At 0.03 m the walk holds more records than it keeps in memory at once.
    const struct {
        const char* settings;
        std::size_t atLeast;
    } runs[] = {{"0,20,3,3,50,1,10,0", 20}, {"0,0.03,3,3,50,1,10,0", 15000}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.settings);
        coreSetJobDefault("HorizCurve", "Coord", run.settings);
        Store(kTransitionRows);
        QueueDetails("check 1023");
        uiQueueAnswer(IDOK, Listing());
        uiQueueAnswer(IDYES);  // the listing replaced
        ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
        uiClearAnswers();

        char work[MAX_PATH] = {};
        dbfWorkFileName(work, kWorkRoadSections);
        ASSERT_EQ(dbfRoadOpenFile(work), 1);
        std::vector<CHGBASE> made;
        CHGBASE record{};
        for (unsigned at = 1; at < dbfRoadSectionHeader().count && dbfGrabChg(at, &record); ++at)
            made.push_back(record);
        dbfRoadSectionsClose();
        ASSERT_EQ(made.size() + 1, std::filesystem::file_size(work) / kRoadRecordSize);

        const std::string oneByOne = (m_folder / "one_by_one.rbk").string();
        std::filesystem::remove(oneByOne);
        ASSERT_EQ(dbfRoadOpenFile(oneByOne.c_str()), 1);
        for (std::size_t i = 0; i < made.size(); ++i) {
            CHGBASE stored{};
            ASSERT_EQ(dbfInsertChainage(made[i].chainage, &stored), i + 1);
            CHGBASE fields = made[i];
            fields.previous = stored.previous;
            fields.next = stored.next;
            ASSERT_EQ(dbfStoreChg(static_cast<unsigned>(i + 1), &fields), 1);
        }
        dbfRoadSectionsClose();

        const std::string walked = Contents(work);
        const std::string expected = Contents(oneByOne);
        ASSERT_EQ(walked.size(), expected.size());
        EXPECT_GT(made.size(), run.atLeast);
        // The header's cursor is wherever the walk left it.
        EXPECT_TRUE(walked.compare(kRoadRecordSize, std::string::npos, expected, kRoadRecordSize) == 0);
    }
}

TEST_F(CoordinationTest, ARoadFileThatCannotBeWrittenIsToldAndNotTakenAsCoordinated) {
    Store(kTransitionRows);
    std::filesystem::remove(Listing());
    uiClearAnswers();
    QueueDetails("check 1023");
    uiQueueAnswer(IDOK, Listing());
    uiQueueAnswer(IDYES);  // the empty road file made anew
    uiQueueAnswer(IDOK);   // the message
    int r = 0;
    {
        // Room for the listing, not for the road file's records.
        const FileSizeLimit full(6000);
        r = roadHorizontalCoordinateStep(1);
    }
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Asked("Error"), 1);
    EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
    EXPECT_TRUE(std::filesystem::exists(Listing()));
}

TEST_F(CoordinationTest, ACancelledListingChoiceDoesNothingAndKeepsTheRoadFile) {
    Store(kTransitionRows);
    MakeWorkFile();
    const std::string before = Contents(RoadFile(1, "rbk"));
    uiClearAnswers();
    QueueDetails("check 1023");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(roadHorizontalCoordinateStep(1), 0);
    // Not even asked whether the road's layers may go.
    EXPECT_EQ(Asked("Delete Vazuv File"), 0);
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), before);
    EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
    EXPECT_FALSE(std::filesystem::exists(Listing()));
}

TEST_F(CoordinationTest, TheListingFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    coreSetDefaultInt("Global", "Delimiter", ',');
    Store(kTransitionRows);
    const std::filesystem::path existing = m_folder / "COORDS.lst";
    std::ofstream(existing) << "old\n";
    QueueDetails("check 1023");
    uiQueueAnswer(IDOK, Listing());
    uiQueueAnswer(IDYES);  // "coords.lst already exists."
    uiQueueAnswer(IDYES);  // the empty road file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
    EXPECT_EQ(ReadCsv(existing.string(), ',').size(), std::size(kWalkTransitions));
    EXPECT_EQ(EntriesSpelled(m_folder, "coords.lst"), 0) << "a second file beside the one replaced";
}

TEST_F(CoordinationTest, AWalkEndedByEscapeDoesNotCountAsCoordinated) {
    Store(kTransitionRows);
    MakeWorkFile();
    uiClearAnswers();
    QueueDetails("check 1023");
    uiQueueAnswer(IDOK, Listing());
    uiQueueAnswer(IDYES);  // the road's layers overwritten
    // Part way along the walk.
    EscapeWhen escape(*m_cad, [this] { return m_report->GetLineCount() > 20; });
    EXPECT_EQ(roadHorizontalCoordinateStep(1), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
    // The chainages walked so far stay, in the road file and the listing.
    EXPECT_TRUE(std::filesystem::exists(RoadFile(1, "rbk")));
    ASSERT_TRUE(dbfRoadOpen());
    const std::size_t walked = IndexRecords().size();
    dbfRoadClose();
    EXPECT_GT(walked, 0u);
    EXPECT_LT(walked, std::size(kWalkTransitions) - 1);
    EXPECT_EQ(ReadCsv(Listing(), ',').size(), walked);
}

namespace {

// The report window of the coordination under way: once it lists, the
// design file has been written and what commits next is the listing.
COutputWnd* gListingReport = nullptr;

int DiskFullOnceListing(AtomicFileStep step) {
    return step == AtomicFileStep::Sync && gListingReport->GetLineCount() > 0 ? ENOSPC : 0;
}

}  // namespace

// A listing file that cannot replace its target, or whose bytes do not
// reach the disk, is told, and the coordination is not taken as done.
TEST_F(CoordinationTest, AListingFileThatCannotBeWrittenIsToldAndNotTakenAsCoordinated) {
    struct Case {
        const char* name;
        bool folder;
        AtomicFileFault fault;
    } cases[] = {
        {"a folder of the file's name", true, nullptr},
        {"a full disk", false, DiskFullOnceListing},
    };
    gListingReport = m_report.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(kTransitionRows);
        m_report->Clear();
        std::filesystem::remove_all(Listing());
        if (c.folder)
            std::filesystem::create_directory(Listing());
        uiClearAnswers();
        QueueDetails("check 1023");
        uiQueueAnswer(IDOK, Listing());
        if (c.folder)
            uiQueueAnswer(IDYES);  // replace what is there
        uiQueueAnswer(IDYES);      // the empty road file made anew
        uiQueueAnswer(IDOK);       // the message
        SetAtomicFileFault(c.fault);
        const int r = roadHorizontalCoordinateStep(1);
        SetAtomicFileFault(nullptr);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(Asked("Error"), 1);
        EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
        EXPECT_EQ(std::filesystem::is_directory(Listing()), c.folder);
        EXPECT_EQ(std::filesystem::exists(Listing()), c.folder);
        // The road's chainages are walked all the same.
        ASSERT_TRUE(dbfRoadOpen());
        EXPECT_EQ(IndexRecords().size(), std::size(kWalkTransitions));
        dbfRoadClose();
    }
    std::filesystem::remove_all(Listing());
}

TEST_F(CoordinationTest, ARangeAskedBeyondTheAlignmentAtEitherEndIsClampedToIt) {
    // The alignment runs from 1000 to 1815.239, shown as 1805.239 by an
    // equation from 1700 on; the index holds chainages as shown.
    const struct {
        const char* name;
        const char* script;
        double first, last;
        const char* range;
    } cases[] = {
        {"both ends beyond", "type 1019 900; type 1020 5000", 1000.0, 1805.239, "1000.000,1805.239"},
        {"inside at both ends", "type 1019 1100; type 1020 1790", 1100.0, 1780.0, "1100.000,1790.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(kTransitionRows);
        WriteDesign(
            1, std::string("[Vazuv]\nHorStartIndex=0\n[LongShort]\n1700,1900,10\n[HorizontalAlignment]\n") +
                   kTransitionRows);
        dbfLoadChgEquations();
        QueueDetails(c.script);
        uiQueueAnswer(IDYES);
        ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
        ASSERT_TRUE(dbfRoadOpen());
        const std::vector<CHGBASE> records = IndexRecords();
        dbfRoadClose();
        ASSERT_FALSE(records.empty());
        EXPECT_NEAR(records.front().chainage, c.first, 5e-4);
        EXPECT_NEAR(records.back().chainage, c.last, 5e-4);
        char range[64];
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        EXPECT_STREQ(range, c.range);
    }
}

// Whether the road's layers are rebuilt (Yes) or its intervals only
// recalculated (No), a range starting or stopping inside a curve lists the
// points of the whole walk between, the start itself included.
TEST_F(CoordinationTest, ARangeStartedOrStoppedInsideACurveListsThePointsOfTheWholeWalkBetween) {
    const struct {
        const char* name;
        double start, stop;
    } ranges[] = {
        {"from the entry transition to the exit one", 1310.0, 1475.0},
        {"from the arc to beyond the curve", 1350.0, 1560.0},
        {"from the exit transition to the end", 1500.0, 1815.239},
    };
    for (const int answer : {IDYES, IDNO}) {
        for (const auto& r : ranges) {
            SCOPED_TRACE(std::string(r.name) + (answer == IDYES ? ", rebuilt" : ", recalculated"));
            Store(kTransitionRows);
            MakeWorkFile();
            uiClearAnswers();
            m_report->Clear();
            char script[96];
            std::snprintf(script, sizeof script, "type 1019 %.3f; type 1020 %.3f", r.start, r.stop);
            QueueDetails(script);
            uiQueueAnswer(answer);
            ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
            std::vector<const WalkExpected*> expected;
            for (const WalkExpected& e : kWalkTransitions)
                if (e.chainage >= r.start - 5e-4 && e.chainage <= r.stop + 5e-4)
                    expected.push_back(&e);
            const std::vector<ListedPoint> listed = Listed();
            EXPECT_EQ(listed.size(), expected.size());
            for (std::size_t i = 0; i < std::min(listed.size(), expected.size()); ++i) {
                SCOPED_TRACE(expected[i]->name);
                EXPECT_EQ(listed[i].name, expected[i]->name);
                EXPECT_NEAR(listed[i].y, expected[i]->y, 1e-3);
                EXPECT_NEAR(listed[i].x, expected[i]->x, 1e-3);
            }
        }
    }
}

TEST_F(CoordinationTest, AStopInsideACurveOnAnotherGridThanTheStraightsEndsTheWalkOnTheCurve) {
    // Straights every 25, curves every 10: past the stop at 1477 in the exit
    // transition (1443.517 to 1503.517) the straights' grid has 1475, which
    // lies on the transition, not on the straight beyond it.
    coreSetJobDefault("HorizCurve", "Coord", "0,25,3,3,50,1,10,0");
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "rebuilt" : "recalculated");
        Store(kTransitionRows);
        MakeWorkFile();
        uiClearAnswers();
        m_report->Clear();
        QueueDetails("type 1019 1000; type 1020 1477");
        uiQueueAnswer(answer);
        ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
        ASSERT_NE(horState().current, nullptr);
        const AlignmentGeosReference line(horState().current->Rows(), 3);
        const std::vector<ListedPoint> listed = Listed();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.back().name, "1470.000");
        for (const ListedPoint& p : listed) {
            SCOPED_TRACE(p.name);
            EXPECT_LE(p.chainage, 1477.0);
            const AlignmentGeosReference::Place on = line.At(p.chainage);
            EXPECT_NEAR(p.y, on.y, 5e-3);
            EXPECT_NEAR(p.x, on.x, 5e-3);
        }
    }
}

TEST_F(CoordinationTest, AListingFileThatCannotBeMadeIsToldAndKeepsTheRoadFile) {
    Store(kTransitionRows);
    MakeWorkFile();
    const std::string before = Contents(RoadFile(1, "rbk"));
    uiClearAnswers();
    QueueDetails("check 1023");
    // A folder in which not even the superuser makes files.
    uiQueueAnswer(IDOK, "/proc/coords.lst");
    uiQueueAnswer(IDOK);  // the message
    EXPECT_EQ(roadHorizontalCoordinateStep(1), 0);
    EXPECT_EQ(Asked("Error"), 1);
    EXPECT_EQ(Asked("Delete Vazuv File"), 0);
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), before);
    EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
}

TEST_F(CoordinationTest, AnElementListIsCoordinatedIntoTheRoadFile) {
    // East 100 m, then a quarter circle of 50 m to the left about (-50, 100).
    coreSetDefault("Vazuv", "Horizontal", "1");
    Store("[HorizontalElements]\ns,0,0,0,0,0,0\nc,100,-50,0,100,0,1\ns,178.540,0,-50,150,0,0\n");
    InitHorizontalGlobals();
    QueueDetails("");
    uiQueueAnswer(IDYES);
    const int r = roadHorizontalCoordinateStep(1);
    coreSetDefault("Vazuv", "Horizontal", "0");
    InitHorizontalGlobals();
    ASSERT_EQ(r, 1);
    ASSERT_TRUE(dbfRoadOpen());
    const std::vector<CHGBASE> records = IndexRecords();
    dbfRoadClose();
    std::vector<double> chainages;
    for (const CHGBASE& record : records) {
        chainages.push_back(record.chainage);
        const double y = record.chainage <= 100 ? 0.0 : -50 + 50 * std::cos((record.chainage - 100) / 50);
        const double x =
            record.chainage <= 100 ? record.chainage : 100 + 50 * std::sin((record.chainage - 100) / 50);
        EXPECT_NEAR(record.y, y, 1e-3) << record.chainage;
        EXPECT_NEAR(record.x, x, 1e-3) << record.chainage;
    }
    // The element walk steps off the straight by its interval: the arc's
    // first point is 120.
    const std::vector<double> expected = {0, 20, 40, 60, 80, 100, 120, 130, 140, 150, 160, 170, 178.54};
    ASSERT_EQ(chainages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(chainages[i], expected[i], 5e-4);
    EXPECT_EQ(records[5].labelKind, 2);
    EXPECT_EQ(records.back().labelKind, 3);
}

// Joins and placing data write nothing to a listing file: one left asked
// for by an earlier listing is not chosen, made or emptied for them.
TEST_F(CoordinationTest, JoinsAndPlacingDataAskForNoListingFile) {
    const struct {
        const char* name;
        void (*command)();
    } cases[] = {{"joins", roadHorizontalJoinData}, {"placing data", roadHorizontalPlacingData}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store("S,0,0,0,0,0,0,0\nE,0,0,0,0,60,1,0\n");
        std::ofstream(Listing()) << "kept\n";
        roadWalkSettings().spreadsheetOutput = 1;
        uiClearAnswers();
        QueueDetails("");
        uiQueueAnswer(IDOK, Listing());
        uiQueueAnswer(IDYES);
        c.command();
        int fileDialogs = 0;
        for (const ModalRecord& r : uiModalRecords())
            fileDialogs += r.kind == "FileDialog";
        EXPECT_EQ(fileDialogs, 0);
        EXPECT_EQ(Contents(Listing()), "kept\n");
        EXPECT_GT(ReportLines().size(), 5u);
    }
}

TEST_F(CoordinationTest, AnsweringNoKeepsTheRoadsLayersAndOnlyRecalculatesIntervals) {
    Store(kTransitionRows);
    MakeWorkFile();
    uiClearAnswers();
    QueueDetails("");
    uiQueueAnswer(IDNO);
    EXPECT_EQ(roadHorizontalCoordinateStep(1), 1);
    ASSERT_TRUE(dbfRoadOpen());
    const std::vector<CHGBASE> records = IndexRecords();
    dbfRoadClose();
    // The road's own chainage is still there beside the walk's.
    EXPECT_EQ(records.size(), std::size(kWalkTransitions) + 1);
}

TEST_F(CoordinationTest, PlacingDataListsFromEveryStationHoweverMany) {
    Store("S,0,0,0,0,0,0,0\nE,0,0,0,0,420,1,0\n");
    coreSetJobDefault("HorizCurve", "Coord", "0,1,3,3,2,1,1,0");
    QueueDetails("");
    roadHorizontalPlacingData();
    EXPECT_EQ(Asked("Delete Vazuv File"), 0);
    int stations = 0;
    std::vector<std::string> lastStation;
    for (const std::string& line : ReportLines()) {
        if (line.rfind("  Placing Data from ", 0) == 0) {
            ++stations;
            lastStation.clear();
        }
        lastStation.push_back(line);
    }
    // A station at every 2 m, 211 of them.
    EXPECT_EQ(stations, 211);
    ASSERT_GE(lastStation.size(), 7u);
    EXPECT_EQ(lastStation[0], "  Placing Data from 420.000           0.000      420.000");
    EXPECT_EQ(lastStation[4].substr(0, 20), "  418.000           ");
    EXPECT_EQ(lastStation[5].substr(0, 20), "  419.000           ");
    EXPECT_EQ(lastStation[6], "");
    // The stations were the listing's own.
    SURVCOORD found{};
    char name[] = "420.000";
    EXPECT_EQ(dbfLookup(kLookupFind, name, found), 0u);
}

TEST_F(CoordinationTest, EscapeWhileCollectingOrListingPlacingDataLeavesNoStationBehind) {
    const struct {
        const char* name;
        bool listing;  // pressed in the listing pass, else in the collecting one
    } cases[] = {{"collecting", false}, {"listing", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store("S,0,0,0,0,0,0,0\nE,0,0,0,0,420,1,0\n");
        coreSetJobDefault("HorizCurve", "Coord", "0,1,3,3,2,1,1,0");
        uiClearAnswers();
        m_report->Clear();
        QueueDetails("");
        const bool listing = c.listing;
        EscapeWhen escape(*m_cad, [this, listing] {
            return listing ? m_report->GetLineCount() > 40 : horWalk().stations.size() > 5;
        });
        EXPECT_EQ(roadHorizontalDirectCommand(kHorPlacingData, false,
                                              [](CHorAlignment& a) { return a.Coordinate(1); }),
                  0);
        EXPECT_TRUE(escape.Pressed());
        EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
        const std::vector<std::string> lines = ReportLines();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "  Placing Data") != lines.end(), c.listing);
        for (const char* station : {"0.000", "2.000", "10.000"}) {
            SURVCOORD found{};
            char name[16];
            std::snprintf(name, sizeof name, "%s", station);
            EXPECT_EQ(dbfLookup(kLookupFind, name, found), 0u) << station;
        }
    }
}

// The listing as the report window draws it, kept as a picture when
// TV_SCREENSHOT_DIR names a folder.
TEST_F(CoordinationTest, TheReportWindowShowsTheListing) {
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, RECT{0, 0, 760, 470}, nullptr, 0));
    ASSERT_TRUE(
        m_report->Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 740, 440}, &parent, 100));
    parent.ShowWindow(SW_SHOW);
    Store(kTransitionRows);
    QueueDetails("type 1080 20; type 1081 10");
    uiQueueAnswer(IDYES);  // the empty road file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[lines.size() - 2], "     1815.239      300.000       700.000");
    const std::filesystem::path png = m_folder / "coordination_listing.png";
    ASSERT_TRUE(m_report->SaveAsPng(png.c_str()));
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(folder) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    m_report->DestroyWindow();
    parent.DestroyWindow();
}

// A hand-edited setting whose step is empty, zero, negative, not a number,
// below the chainages' millimetre or infinite: no interval of its own on
// curves walks them at the straights' interval as the dialog stores it; any
// other such step is refused with a message, as it never advances or never
// ends.
TEST_F(CoordinationTest, AWalkStepThatIsNotAPositiveLengthIsRefusedOrTakesTheStraightsInterval) {
    Store(kTransitionRows);
    coreSetJobDefault("HorizCurve", "Coord", "0,20,3,3,50,1,20,0");
    uiQueueAnswer(IDYES);
    ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
    ASSERT_TRUE(dbfRoadOpen());
    const std::vector<CHGBASE> walkedAt20 = IndexRecords();
    dbfRoadClose();
    ASSERT_GT(walkedAt20.size(), 2u);

    const struct {
        const char* settings;
        bool walked;
        const char* message;
    } cases[] = {
        {"0,20,3,3,50,1,,0", true, nullptr},
        {"0,20,3,3,50,1,0,0", true, nullptr},
        {"0,20,3,3,50,1,1e-13,0", true, nullptr},
        {"0,20,3,3,50,1,-5,0", false, "on curves (-5 m) is less than 0.001 m"},
        {"0,,3,3,50,1,10,0", false, "on straights (0 m) is less than 0.001 m"},
        {"0,nan,3,3,50,1,10,0", false, "on straights (nan m) is not a finite length"},
        {"0,20,3,3,50,0,nan,0", false, "on curves (nan m) is not a finite length"},
        {"0,1e-13,3,3,50,1,10,0", false, "on straights (1e-13 m) is less than 0.001 m"},
        {"0,1e-13,3,3,50,0,10,0", false, "on straights (1e-13 m) is less than 0.001 m"},
        {"0,20,3,3,50,1,0.0004,0", false, "on curves (0.0004 m) is less than 0.001 m"},
        {"0,20,3,3,50,1,inf,0", false, "on curves (inf m) is not a finite length"},
        {"0,inf,3,3,50,0,10,0", false, "on straights (inf m) is not a finite length"},
        {"0,1e400,3,3,50,1,10,0", false, "on straights (inf m) is not a finite length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Store(kTransitionRows);
        MakeWorkFile();
        coreSetJobDefault("HorizCurve", "Coord", c.settings);
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        uiClearAnswers();
        EXPECT_EQ(roadHorizontalCoordinateStep(0), c.walked ? 1 : 0);
        ASSERT_TRUE(dbfRoadOpen());
        const std::vector<CHGBASE> records = IndexRecords();
        dbfRoadClose();
        if (c.walked) {
            ASSERT_EQ(records.size(), walkedAt20.size());
            for (std::size_t i = 0; i < records.size(); ++i)
                EXPECT_NEAR(records[i].chainage, walkedAt20[i].chainage, 1e-6) << i;
            EXPECT_TRUE(uiModalRecords().empty());
        } else {
            // The road's own chainage is untouched.
            EXPECT_EQ(records.size(), 1u);
            EXPECT_EQ(AutoList(), "1,1,1,1,1,1,1,1");
            ASSERT_EQ(uiModalRecords().size(), 1u);
            EXPECT_EQ(uiModalRecords()[0].text, std::string("The chainage interval ") + c.message +
                                                    ": enter the intervals in the Coordination Details");
        }
    }
}

// A road whose file already holds a chainage, coordinated afresh: its close
// offers the work copy for saving, Yes puts the walk's records (and not the
// old chainage) into the road's file, and no work copy stays behind.
TEST_F(CoordinationTest, ACoordinatedRoadIsOfferedForSavingAtItsCloseAndLeavesNoWorkCopy) {
    Store(kTransitionRows);
    MakeWorkFile();
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 1);
    ASSERT_TRUE(std::filesystem::exists(RoadFile(1, "sec")));
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadEdit(), 0);
    uiClearAnswers();
    QueueDetails("");
    uiQueueAnswer(IDYES);  // the road file made anew
    ASSERT_EQ(roadHorizontalCoordinateStep(1), 1);
    ASSERT_EQ(Asked("Delete Vazuv File"), 1);
    dbfRoadChangeOrExit();
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 0);
    int asked = 0;
    for (const ModalRecord& r : uiModalRecords())
        asked += r.caption == "Save" && r.text == "Save changes to Road 1";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "rbk")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "sbk")));

    SECHEAD header{};
    FILE* saved = viewRoadOpenFile(RoadFile(1, "sec").string().c_str(), header);
    ASSERT_NE(saved, nullptr);
    std::vector<double> chainages;
    double chainage = kFirstChainage;
    for (unsigned at = viewFindChainage(chainage, 1, saved, header); at != 0;
         at = viewNextChainage(chainage, 1, saved, header))
        chainages.push_back(chainage);
    std::fclose(saved);
    std::vector<double> walked;
    for (const WalkExpected& e : kWalkTransitions)
        walked.push_back(e.chainage);
    ASSERT_EQ(chainages.size(), walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i)
        EXPECT_NEAR(chainages[i], walked[i], 5e-4) << i;
}
