// Chainages inserted and deleted on a real road through their dialogs with
// queued answers: batches at an interval, with levels interpolated between
// the switched-on sections of a layer (an existing chainage keeping its
// section, one beyond the sections given none), batch deletion with
// everything a chainage holds, and the single insertion and deletion
// dialogs that stay open for the next chainage.

#include <optional>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "escape_at_report_line.h"
#include "index/chainage_insert.h"
#include "index/index_range_walk.h"
#include "index_updates_fixture.h"
#include "roads/road_index_updates.h"

namespace {

// Centre levels 10 at 0 and 20 at 100; between them a switched-off
// section far off the line and an existing designed section on it.
std::vector<tSectionRoadStation> LevelledRoad() {
    const XSECTION ground = tIndexSection({{-10, 1}, {10, 2}});
    return {
        {0, tIndexSection({{-5, 9.5}, {0, 10}, {5, 9.5}}), ground},
        {40, tIndexSection({{-5, 99}, {0, 100}, {5, 99}}), ground, true},
        {50, tIndexSection({{-6, 14}, {-2, 14.9}, {0, 15}, {2, 14.9}, {6, 14}}), ground},
        {100, tIndexSection({{-5, 19.5}, {0, 20}, {5, 19.5}}), ground},
    };
}

}  // namespace

class ChainageInsertion : public tIndexUpdatesTest {
protected:
    void BatchInsert(const std::string& script) {
        uiQueueAnswer(IDOK, script);
        roadIndexBatchInsert();
    }
    // The report's lines after its heading, the closing blank left off.
    std::vector<std::string> Rows() const {
        std::vector<std::string> r = Report();
        if (r.size() < 4 || r.back() != "")
            return {"<no report>"};
        return {r.begin() + 3, r.end() - 1};
    }
    static void ExpectOnePoint(double chainage, double level) {
        SCOPED_TRACE(chainage);
        const XSECTION s = SectionAt(chainage, 1);
        ASSERT_EQ(s.count, 1);
        EXPECT_EQ(s.points[0].offset, 0.0);
        EXPECT_NEAR(s.points[0].elevation, level, 1e-5);
        EXPECT_EQ(s.points[0].identifier, 0.0);
        EXPECT_EQ(s.points[0].code, 0);
    }
};

TEST_F(ChainageInsertion, BatchInsertsAtTheIntervalUpToTheStop) {
    struct Case {
        const char* script;
        std::vector<double> chainages;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"type 1019 0; type 1020 100; type 1122 25",
         {0, 25, 50, 75, 100},
         {"  Inserted :      0.000", "  Inserted :     25.000", "  Inserted :     50.000",
          "  Inserted :     75.000", "  Inserted :    100.000"}},
        {"type 1019 0; type 1020 90; type 1122 25",
         {0, 25, 50, 75},
         {"  Inserted :      0.000", "  Inserted :     25.000", "  Inserted :     50.000",
          "  Inserted :     75.000"}},
        {"type 1019 0.3; type 1020 0.6; type 1122 0.1",
         {0.3, 0.4, 0.5, 0.6},
         {"  Inserted :      0.300", "  Inserted :      0.400", "  Inserted :      0.500",
          "  Inserted :      0.600"}},
        {"type 1019 60; type 1020 50; type 1122 5", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        MakeSectionRoad({});
        m_report->Clear();
        BatchInsert(c.script);
        EXPECT_EQ(Chainages(), c.chainages);
        EXPECT_EQ(Rows(), c.rows);
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 3u);
        EXPECT_EQ(report[0], "  Batch Chainage Insertion");
        EXPECT_EQ(report[1], "  ========================");
    }
}

TEST_F(ChainageInsertion, InterpolatedLevelsForNewChainagesOnlyNoneBeyondTheSections) {
    MakeSectionRoad(LevelledRoad());
    BatchInsert("type 1019 -25; type 1020 125; type 1122 25; check 1161");
    EXPECT_EQ(Chainages(), (std::vector<double>{-25, 0, 25, 40, 50, 75, 100, 125}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "  Inserted :    -25.000  no level",
                          "  Inserted :      0.000",
                          "  Inserted :     25.000",
                          "  Inserted :     50.000",
                          "  Inserted :     75.000",
                          "  Inserted :    100.000",
                          "  Inserted :    125.000  no level",
                      }));
    ExpectOnePoint(25, 12.5);
    ExpectOnePoint(75, 17.5);
    // Existing chainages keep their sections, designed or ground.
    EXPECT_EQ(SectionAt(50, 1).count, 5);
    EXPECT_EQ(SectionAt(0, 1).count, 3);
    EXPECT_EQ(SectionAt(0, 2).count, 2);
    // No level, no section: not a level of 0.
    EXPECT_EQ(SectionAt(-25, 1).count, 0);
    EXPECT_EQ(SectionAt(125, 1).count, 0);
    EXPECT_EQ(SectionAt(25, 2).count, 0);
}

TEST_F(ChainageInsertion, EachNewChainageCountsForTheNextOnTheSameLine) {
    MakeSectionRoad({{0, tIndexSection({{-5, 9}, {0, 10}, {5, 9}}), {}},
                     {100, tIndexSection({{-5, 19}, {0, 20}, {5, 19}}), {}}});
    BatchInsert("type 1019 10; type 1020 90; type 1122 20; check 1161");
    for (double c : {10.0, 30.0, 50.0, 70.0, 90.0})
        ExpectOnePoint(c, 10 + c / 10);
}

TEST_F(ChainageInsertion, CentreLevelLeavesOutSwitchedOffSectionsAndGivesNoneWhereItCannotTell) {
    std::vector<tSectionRoadStation> road = LevelledRoad();
    // A chainage past 100 whose section does not reach the centre line.
    road.push_back({120, tIndexSection({{2, 30}, {6, 31}}), {}});
    MakeSectionRoad(road);
    ASSERT_EQ(dbfRoadOpen(), 1);
    auto work = tEmptySection();
    struct Case {
        double x;
        std::optional<double> level;
    };
    const Case cases[]{
        {0, 10},
        {100, 20},
        {25, 12.5},
        {40, 14},
        {45, 14.5},
        {60, 16},
        {99.9, 19.99},
        {-0.001, std::nullopt},
        {110, std::nullopt},
        {120, std::nullopt},
        {121, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const std::optional<double> got = CentreLevel(c.x, 1, *work);
        ASSERT_EQ(got.has_value(), c.level.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.level, 1e-6);
        }
    }
    dbfRoadClose();
}

TEST_F(ChainageInsertion, BatchDeleteTakesEveryChainageOfTheRangeWithAllItHolds) {
    MakeSectionRoad(LevelledRoad());
    uiQueueAnswer(IDOK, "type 1019 30; type 1020 50");
    roadIndexBatchDelete();
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 100}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"  Deleted :     40.000", "  Deleted :     50.000"}));
    EXPECT_EQ(Report()[0], "  Deleted Chainage");
    // What stays is whole, though records were moved to fill the holes.
    EXPECT_EQ(SectionAt(0, 1).count, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(SectionAt(100, 1).points[1].elevation), 20.0f);
    EXPECT_EQ(SectionAt(100, 2).count, 2);
    // Nothing of the deleted chainages is left in the file: two chainages,
    // each with two layers and one section record a layer.
    EXPECT_EQ(dbfRoadSectionHeader().count, 1u + 2u * 5u);
}

TEST_F(ChainageInsertion, TheInsertionDialogStaysOpenAndStartsAgainFromNought) {
    MakeSectionRoad(LevelledRoad());
    uiQueueAnswer(IDOK, "type 1171 62.5");
    // Pressed again as it was left: 0 again, already there.
    uiQueueAnswer(IDOK, "wait 0");
    uiQueueAnswer(IDCANCEL);
    roadIndexInsertChainage();
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 40, 50, 62.5, 100}));
    EXPECT_EQ(SectionAt(0, 1).count, 3);
    EXPECT_EQ(Report(),
              (std::vector<std::string>{"  Chainage Insertion", "  ==================", "",
                                        "  Inserted :     62.500", "  Inserted :      0.000", "", ""}));
}

TEST_F(ChainageInsertion, TheDeletionDialogKeepsTheValueAndSaysWhatWasNotFound) {
    MakeSectionRoad(LevelledRoad());
    uiQueueAnswer(IDOK, "type 1171 40");
    uiQueueAnswer(IDOK, "wait 0");
    uiQueueAnswer(IDOK, "type 1171 50.0004");
    uiQueueAnswer(IDCANCEL);
    roadIndexDeleteChainage();
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 100}));
    EXPECT_EQ(Report(), (std::vector<std::string>{"  Chainage Deletion", "  =================", "",
                                                  "  Deleted :     40.000", "  Chainage 40.000 not found",
                                                  "  Deleted :     50.000", "", ""}));
}

TEST_F(ChainageInsertion, CancelledDialogsListNothingButTheSinglesBlankLine) {
    MakeSectionRoad(LevelledRoad());
    uiQueueAnswer(IDCANCEL, "type 1019 0; type 1020 100; type 1122 1");
    roadIndexBatchInsert();
    uiQueueAnswer(IDCANCEL, "type 1019 0; type 1020 100");
    roadIndexBatchDelete();
    EXPECT_TRUE(Report().empty());
    uiQueueAnswer(IDCANCEL);
    roadIndexDeleteChainage();
    EXPECT_EQ(Report(), (std::vector<std::string>{""}));
    EXPECT_EQ(Chainages(), (std::vector<double>{0, 40, 50, 100}));
}

TEST_F(ChainageInsertion, EscapeStopsEachBatchAfterTheChainageInHandKeepingWhatItDid) {
    struct Case {
        const char* name;
        void (*run)();
        const char* answer;
    };
    const Case cases[]{
        {"insert", &roadIndexBatchInsert, "type 1019 1; type 1020 99; type 1122 1; check 1161"},
        {"delete", &roadIndexBatchDelete, "type 1019 0; type 1020 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tSectionRoadStation> road;
        for (double at : ChainagesEvery(10, 0, 100))
            road.push_back({at, tIndexSection({{-5, 9}, {0, 10 + at / 10}, {5, 9}}), {}});
        MakeSectionRoad(road);
        m_report->Clear();
        tEscapeAtReportLine key;
        key.cad = m_cad.get();
        key.report = m_report.get();
        // The heading and two rows.
        key.pressAt = 5;
        ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
        key.PostMessage(tEscapeAtReportLine::kPoll);
        {
            tFakeTickSource clock(1000);
            uiQueueAnswer(IDOK, c.answer);
            c.run();
        }
        key.DestroyWindow();
        m_cad->SetAbortFlag(false);
        const std::vector<std::string> rows = Rows();
        ASSERT_GE(rows.size(), 2u);
        ASSERT_LT(rows.size(), 10u);
        // What the rows list was done, and nothing after it, the file whole.
        const std::vector<double> chainages = Chainages();
        if (std::string(c.name) == "insert") {
            EXPECT_EQ(chainages.size(), road.size() + rows.size());
            for (std::size_t k = 0; k < rows.size(); ++k)
                ExpectOnePoint(1.0 + static_cast<double>(k), 10.1 + 0.1 * static_cast<double>(k));
        } else {
            EXPECT_EQ(chainages.size(), road.size() - rows.size());
            EXPECT_EQ(chainages.front(), 10.0 * static_cast<double>(rows.size()));
        }
        EXPECT_EQ(SectionAt(100, 1).count, 3);
    }
}

// A hundred thousand steps of 0.1: counted from the start, the last still
// falls on the stop, where adding the interval up falls short of it.
TEST(IndexSteps, StepsFarAlongStillReachTheStop) {
    int escape = 0;
    long long steps = 0;
    double last = -1;
    WalkIndexSteps({0.0, 10000.0}, 0.1, escape, [&](double step) {
        ++steps;
        last = step;
    });
    EXPECT_EQ(steps, 100001);
    EXPECT_DOUBLE_EQ(last, 10000.0);
}
