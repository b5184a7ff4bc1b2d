// Runs of the engine one after another on one road: what an earlier run left
// loaded must not reach the sections of a later one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "range_run_fixture.h"

namespace {

// A further template that carries the formation 2 m wider on each side.
std::string InTurnWideTemplate(const std::filesystem::path& folder) {
    auto tpl = tplEmptyTemplate();
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tplSetPoints(*tpl, kLeftCompulsoryRange, {{2, 0, 0}});
    tplSetPoints(*tpl, kRightCompulsoryRange, {{2, 0, 0}});
    const std::string path = (folder / "Wide.tem").string();
    EXPECT_EQ(roadWriteTemplateFile(path.c_str(), *tpl), 1);
    return path;
}

}  // namespace

class RangeRunsInTurn : public tRangeRunTest {
protected:
    // "Wide" in force from chainage 30 on.
    void MakeWideRoad() {
        const std::string wide = InTurnWideTemplate(m_jobs);
        MakeRoad("0,40", nullptr, "2," + wide + ",Wide\n[SuperElevation_Template]\n0,Flat\n30,Flat,Wide\n100,Flat\n");
    }
    int Run(int mode) {
        uiClearAnswers();
        return Engine(mode).RunRange(0);
    }
    std::vector<tRunPoints> StoredBatters() {
        std::vector<tRunPoints> all;
        for (const tRunStation& s : kRunRoad)
            all.push_back(PointsOf(*Stored(s.chainage, 2)));
        return all;
    }
    static void ExpectSame(const std::vector<tRunPoints>& got, const std::vector<tRunPoints>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            SCOPED_TRACE(kRunRoad[k].chainage);
            ASSERT_EQ(got[k].size(), want[k].size());
            for (std::size_t i = 0; i < got[k].size(); ++i) {
                EXPECT_NEAR(got[k][i].offset, want[k][i].offset, 1e-6) << i;
                EXPECT_NEAR(got[k][i].level, want[k][i].level, 1e-6) << i;
            }
        }
    }
};

// A second template run over the same range gives what the first stored:
// the templates the first run loaded last stay out of the sections that
// have none.
TEST_F(RangeRunsInTurn, ARepeatedTemplateRunAppliesOnlyTheTemplatesInForce) {
    MakeWideRoad();
    ASSERT_EQ(Run(kAreaVolApplyTemplate), 1);
    ASSERT_EQ(areaVolEngine().runDone, 1);
    const std::vector<tRunPoints> first = StoredBatters();
    // The further template widened only the sections where it is in force.
    ASSERT_EQ(first[0].front().offset, -6);
    ASSERT_LT(first[4].front().offset, -7);

    ASSERT_EQ(Run(kAreaVolApplyTemplate), 1);
    ExpectSame(StoredBatters(), first);

    // A section whose template is no longer in the list has none, not the
    // one the run before loaded last: the run stops there.
    LAYBASE record = Record(0);
    layerTemplateIndex(record) = 9;
    ASSERT_EQ(dbfStoreLayer(0, 2, &record), 1);
    ASSERT_EQ(Run(kAreaVolApplyTemplate), 1);
    EXPECT_EQ(areaVolEngine().runDone, 0);
    ExpectSame(StoredBatters(), first);
}

// Set batters after a template run works each section as a fresh engine
// does: the templates of the template run are not applied again.
TEST_F(RangeRunsInTurn, SetBattersAfterATemplateRunAsOnAFreshEngine) {
    MakeWideRoad();
    ASSERT_EQ(Run(kAreaVolApplyTemplate), 1);
    std::vector<tRunPoints> sections = StoredBatters();
    std::vector<LAYBASE> records;
    for (const tRunStation& s : kRunRoad)
        records.push_back(Record(s.chainage));

    ASSERT_EQ(Run(kAreaVolSetBatters), 1);
    const std::vector<tRunPoints> after = StoredBatters();
    std::vector<LAYBASE> afterRecords;
    for (const tRunStation& s : kRunRoad)
        afterRecords.push_back(Record(s.chainage));

    // The same road again, set on a new engine.
    dbfKillCurrentClass();
    dbfRoadOpen();
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const double c = kRunRoad[k].chainage;
        ASSERT_EQ(dbfStoreSect(c, 2, Section(sections[k], c).get()), 1);
        ASSERT_EQ(dbfStoreLayer(c, 2, &records[k]), 1);
    }
    ASSERT_EQ(Run(kAreaVolSetBatters), 1);
    ExpectSame(after, StoredBatters());
    for (std::size_t k = 0; k < sections.size(); ++k) {
        LAYBASE fresh = Record(kRunRoad[k].chainage);
        EXPECT_FLOAT_EQ(layerCutArea(afterRecords[k]), layerCutArea(fresh)) << kRunRoad[k].chainage;
        EXPECT_FLOAT_EQ(layerFillArea(afterRecords[k]), layerFillArea(fresh)) << kRunRoad[k].chainage;
    }
}
