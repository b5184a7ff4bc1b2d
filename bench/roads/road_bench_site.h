#pragma once
// The site of the road ratio benchmarks: the tests' job and road, gone with
// the road's changes not kept; and the counters they report.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "platform/ui/modal_answers.h"
#include "vazuv_fixture.h"

struct tRoadBenchSite : VazuvTest {
    void TestBody() override {}
    void SetUp() override { VazuvTest::SetUp(); }
    void TearDown() override {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);  // the road's changes are not kept
        dbfRoadInit(0, 1);
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    std::string DesignPath() const { return RoadFile(1, "des").string(); }
    std::string Folder() const { return m_folder.string(); }
};

// A run's wall time with the road open, as a command finds it.
template <class F>
double SecondsOnOpenRoad(F&& f) {
    if (!dbfRoadOpen())
        std::abort();
    const double seconds = Seconds(f);
    dbfRoadClose();
    return seconds;
}

// The medians of the rounds in microseconds a unit, ours and the
// reference's under their names, and the ratio of the one to the other.
inline void RatioCounters(benchmark::State& state, const std::vector<double>& ours, const std::string& oursName,
                          const std::vector<double>& theirs, const std::string& theirsName, double units) {
    state.counters[oursName] = Median(ours) * 1e6 / units;
    state.counters[theirsName] = Median(theirs) * 1e6 / units;
    state.counters["ratio"] = Median(ours) / Median(theirs);
}
