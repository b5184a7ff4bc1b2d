// Escape during the batter walks: the walk stops after the chainage in
// hand, the records written before it stay and none after it is touched.

#include <string>
#include <vector>

#include "escape_at_report_line.h"
#include "index/batter_extraction.h"
#include "index_updates_fixture.h"
#include "roads/road_index_updates.h"

class BatterEscape : public tIndexUpdatesTest {};

// Both commands go through the same eleven chainages. How many were handled is read from the
// report, and the stored records must agree with that count exactly.
TEST_F(BatterEscape, EachWalkStopsAfterTheChainageInHandKeepingWhatItStored) {
    struct Case {
        const char* name;
        int heading;  // report lines before the first chainage's
        // The extraction lists one line for a chainage, the adjustment a BEFORE and an AFTER line.
        int linesPerChainage;
        void (*run)();
        void (*answer)();
    };
    const Case cases[]{
        {"extraction", 5, 1, &roadIndexBatterExtraction,
         [] { uiQueueAnswer(IDOK, "type 1019 0; type 1020 100"); }},
        {"adjustment", 5, 2, &roadIndexBatterAdjustment,
         [] {
             uiQueueAnswer(IDOK, "type 1019 0; type 1020 100");
             uiQueueAnswer(IDOK, "check 1164; check 1444; type 1072 1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tSectionRoadStation> road;
        for (double at : ChainagesEvery(10, 0, 100))
            road.push_back({at, tIndexSection({{-20, 98}, {-10, 100}, {0, 100}, {10, 100}, {30, 90}}), {}});
        MakeSectionRoad(road);
        // 1.5 is a slope neither walk leaves behind, so it marks a record as not reached.
        for (double at : ChainagesEvery(10, 0, 100))
            EditLayer(at, 1, [](LAYBASE& r) { r.batterSlopes[0] = 1.5f; });
        m_report->Clear();
        c.answer();
        // Escape once the heading and two chainages are listed.
        tRunEscapedAtReportLine(*m_cad, *m_report, c.heading + 2 * c.linesPerChainage, 1000, c.run);
        const std::vector<std::string> report = Report();
        // Also keeps the unsigned subtraction below from going under zero: at least 6 lines, less
        // 1 and 5.
        ASSERT_GE(report.size(), static_cast<std::size_t>(c.heading + 1));
        // The closing empty line and the heading are taken off: an adjustment report of 10 lines
        // gives (10 - 1 - 5) / 2 = 2 chainages.
        const std::size_t listed = (report.size() - 1 - static_cast<std::size_t>(c.heading)) /
                                   static_cast<std::size_t>(c.linesPerChainage);
        ASSERT_GE(listed, 2u);
        // There are eleven chainages, so fewer listed means the walk did stop early.
        ASSERT_LT(listed, 11u);
        // The extraction measures a run of 10 over a rise of 2, which is 5; the adjustment adds 1
        // to 1.5.
        const float changed = std::string(c.name) == "extraction" ? 5.0f : 2.5f;
        for (std::size_t k = 0; k <= 10; ++k) {
            SCOPED_TRACE(k);
            const LAYBASE r = LayerAt(10.0 * static_cast<double>(k), 1);
            EXPECT_EQ(r.batterSlopes[0], k < listed ? changed : 1.5f);
        }
    }
}
