// Absolute change, expand/shrink and box deduction walked over a real road:
// the wizard's pages answered as the user would, each chainage's result
// listed and stored to the store layer, a chainage whose section the
// settings do not fit passed over or ending the walk.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/section_file.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "section_road_fixture.h"
#include "section_six_points.h"
#include "sections/section_reshape_steps.h"
#include "sections/section_wizard.h"

namespace {

// Walks the three operations over a road of three stations and compares what the store layer holds
// afterwards. Each test writes the job settings, queues the answers in the order the pages and
// error boxes will ask for them, runs sectionWalk with the operation's step, and then reads the
// stored sections, the listed stations and the message boxes. The store layer starts with an old
// flat section at each station, so a chainage that was passed over or never reached can be told
// from one that was built.
constexpr double kReshapeChainages[] = {0, 50, 100};

// The six-point section; at 50 it reaches only from -3 to 4.
std::vector<SixPoint> ReshapeProcessRows(double c) {
    // The cut section has no edge point (-101) and nothing left of -3. That makes 50 the chainage
    // where a target of -4.5 or a box from code -101 cannot be fitted.
    std::vector<SixPoint> rows = sixPointRows();
    if (c == 50)
        rows = std::vector<SixPoint>(rows.begin() + 2, rows.begin() + 5);
    return rows;
}

// Turns a section into text, so that whole stations compare in one check. Four decimals hide
// rounding noise yet keep -6.0001 and -5.9999 apart. Point numbers are left out, so they are not
// compared.
std::string ReshapeText(const XSECTION& s) {
    std::string text;
    char one[96];
    for (int i = 0; i < s.count; ++i) {
        std::snprintf(one, sizeof one, "(%.4f,%.4f,%d)", s.points[i].offset, s.points[i].elevation,
                      s.points[i].code);
        text += one;
    }
    return text;
}

}  // namespace

class SectionReshapeWalk : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        // ManipSwitch is not cleared here, so each test has to set it before its walk.
        for (const char* key : {"Constant", "ExpandShrink", "BoxDeduct", "Process"})
            coreDeleteJobItem("Vazuv", key);
        MakeRoad();
    }

    void MakeRoad() {
        std::vector<tSectionRoadStation> stations;
        // Each station gets the process section and, as the old content of the store layer, a flat
        // one at level 90.
        for (double c : kReshapeChainages)
            stations.push_back({c, *makeSection(ReshapeProcessRows(c), c),
                                *makeSection({{-5, 90, 0, 0}, {5, 90, 0, 0}}, c)});
        MakeSectionRoad(stations);
    }
    static std::vector<std::string> StoreLayer() {
        std::vector<std::string> sections;
        for (const XSECTION& s : StoredSections(kReshapeChainages))
            sections.push_back(ReshapeText(s));
        return sections;
    }
    // The expected rows go through the same section and the same formatting as the stored ones, so
    // both sides are rounded alike.
    static std::string Expected(const std::vector<SixPoint>& rows) { return ReshapeText(*makeSection(rows)); }
    std::vector<std::string> Stations() const {
        std::vector<std::string> stations;
        // Cuts the seven characters of the chainage out of the listed line, padding included,
        // which is why the tests expect "0.000  ". A line shorter than 13 characters would throw.
        for (const std::string& line : StationLines())
            stations.push_back(line.substr(13, 7));
        return stations;
    }
};

// Has to match the flat section in MakeRoad, as ReshapeText prints it; change both together.
const std::string kOldStore = "(-5.0000,90.0000,0)(5.0000,90.0000,0)";

TEST_F(SectionReshapeWalk, AbsoluteChangeRaisesTheRunByTheValueAlongTheRange) {
    // Store, overwrite, no verification, the whole range, by offsets.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,1,0");
    coreSetJobDefault("Vazuv", "Constant", "1.000,3.000,1,1");
    coreSetJobDefault("Vazuv", "Process", "-0.500,5.000,-1,1");
    // A single sheet serves the whole range, so one answer covers all three chainages.
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    sectionWalk(kSectionOpAbsoluteChange, &AbsoluteChangeStep);
    const std::vector<std::string> stored = StoreLayer();
    // The limits -0.5 to 5 take the points at 0 and 4. The value runs 1, 2, 3 over the three
    // chainages, so the level at offset 0 becomes 101.2, 102.2 and 103.2.
    EXPECT_EQ(stored[0], Expected({{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
                                   {0, 101.2, 4, 0}, {4, 100.9, 5, 100}, {9, 98.5, 6, 104}}));
    EXPECT_EQ(stored[1], Expected({{-3, 100.0, 3, -100}, {0, 102.2, 4, 0}, {4, 101.9, 5, 100}}));
    EXPECT_EQ(stored[2], Expected({{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
                                   {0, 103.2, 4, 0}, {4, 102.9, 5, 100}, {9, 98.5, 6, 104}}));
    EXPECT_EQ(Stations(), (std::vector<std::string>{"0.000  ", "50.000 ", "100.000"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SectionReshapeWalk, ExpandShrinkPassesOverASectionTheTargetMisses) {
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,1,0");
    // Target -4.5, 2 m out on the left, level.
    coreSetJobDefault("Vazuv", "ExpandShrink", "-4.500,2.000,2.000,1,0,0,0.000");
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    // Answers the error box at 50, where the section starts at -3 and the target -4.5 misses it.
    // OK passes over that chainage and the walk goes on to 100; 50 keeps its old store and is not
    // listed.
    uiQueueAnswer(IDOK);
    sectionWalk(kSectionOpExpandShrink, &ExpandShrinkStep);
    const std::string widened = Expected({{-12, 98.0, 1, -104}, {-8, 99.5, 2, -101}, {-3, 100.0, 3, -100},
                                          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}});
    EXPECT_EQ(StoreLayer(), (std::vector<std::string>{widened, kOldStore, widened}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Invalid parameters for chainage 50.000"}));
    EXPECT_EQ(Stations(), (std::vector<std::string>{"0.000  ", "100.000"}));
}

TEST_F(SectionReshapeWalk, BoxDeductionChainageByChainageStopsOnCancelInTheErrorBox) {
    // Individually, by codes: the box between the edge (-101) and the kerb
    // (100); the section at 50 has no edge point, and Cancel there ends the
    // walk.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,0,1");
    coreSetJobDefault("Vazuv", "BoxDeduct", "0.300,0,0,1");
    coreSetJobDefault("Vazuv", "Process", "0.000,0.000,-101,100");
    // The process page is asked once and the box page again for each chainage, so the answers must
    // stand in this order. None is queued for 100, because Cancel ends the walk before it.
    uiQueueAnswer(ID_WIZFINISH);  // the process page
    uiQueueAnswer(ID_WIZFINISH);  // the box page at 0
    uiQueueAnswer(ID_WIZFINISH);  // at 50
    uiQueueAnswer(IDCANCEL);      // the error box
    sectionWalk(kSectionOpBoxDeduct, &BoxDeductStep);
    // The edge and the kerb each become a pair 0.0001 to either side, which makes the upright
    // faces of the box: at -6 the level steps from 99.5 to 99.2. The points between drop by the
    // depth 0.3, and the new face points carry no code.
    const std::string cut =
        Expected({{-10, 98.0, 1, -104}, {-6.0001, 99.5, 0, 0}, {-5.9999, 99.2, 0, 0}, {-3, 99.7, 3, -100},
                  {0, 99.9, 4, 0}, {3.9999, 99.6, 0, 0}, {4.0001, 99.9, 0, 0}, {9, 98.5, 6, 104}});
    EXPECT_EQ(StoreLayer(), (std::vector<std::string>{cut, kOldStore, kOldStore}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Invalid parameters for chainage 50.000"}));
}

TEST_F(SectionReshapeWalk, ExpandShrinkAmountRunsAlongTheRangeOnEitherSide) {
    // The amount runs from its start at 0 through the mean at 50 to its end at
    // 100; the section at 50 reaches only from -3 to 4.
    struct Case {
        const char* name;
        const char* setting;
        std::vector<std::vector<SixPoint>> want;
    };
    // The grade from 0 to 4 is -0.3 / 4.
    const double g = -0.075;
    // In the first case the amounts are 1, 2 and 3, so the kerb goes from 4 to 5, 6 and 7 and
    // falls by 0.075 per metre. In the second they are -1, -1.75 and -2.5, which draw the left
    // side in: -3 becomes -2, -1.25 and -0.5. The last passes the target at -1 but not the point
    // at 0, so the order holds.
    const std::vector<Case> cases{
        {"right side out on grade, 1 to 3",
         "0.500,1.000,3.000,0,1,0,0.000",
         {{{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
           {0, 100.2, 4, 0}, {5, 99.9 + g, 5, 100}, {10, 98.5 + g, 6, 104}},
          {{-3, 100.0, 3, -100}, {0, 100.2, 4, 0}, {6, 99.9 + 2 * g, 5, 100}},
          {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
           {0, 100.2, 4, 0}, {7, 99.9 + 3 * g, 5, 100}, {12, 98.5 + 3 * g, 6, 104}}}},
        {"left side in, level, 1 to 2.5",
         "-1.000,-1.000,-2.500,1,0,0,0.000",
         {{{-9, 98.0, 1, -104}, {-5, 99.5, 2, -101}, {-2, 100.0, 3, -100},
           {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}},
          {{-1.25, 100.0, 3, -100}, {0, 100.2, 4, 0}, {4, 99.9, 5, 100}},
          {{-7.5, 98.0, 1, -104}, {-3.5, 99.5, 2, -101}, {-0.5, 100.0, 3, -100},
           {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has overwritten the store layer, so the road is made afresh for each
        // one.
        MakeRoad();
        coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,1,0");
        coreSetJobDefault("Vazuv", "ExpandShrink", c.setting);
        uiQueueAnswer(ID_WIZFINISH, "press 12324");
        sectionWalk(kSectionOpExpandShrink, &ExpandShrinkStep);
        std::vector<std::string> want;
        for (const std::vector<SixPoint>& rows : c.want)
            want.push_back(Expected(rows));
        EXPECT_EQ(StoreLayer(), want);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(SectionReshapeWalk, ExpandShrinkChainageByChainageTakesTheAmountTypedAndStopsOnCancel) {
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,0,1");
    // Target 2, right side, level; the amounts typed at each chainage.
    coreSetJobDefault("Vazuv", "ExpandShrink", "2.000,9.000,9.000,0,0,0,0.000");
    uiQueueAnswer(ID_WIZFINISH);                    // the process page
    uiQueueAnswer(ID_WIZFINISH, "type 1019 1.5");   // the amount at 0
    uiQueueAnswer(ID_WIZFINISH, "type 1019 -0.5");  // at 50
    // This Cancel answers the page itself and not an error box, so the walk ends without a message
    // and 100 keeps its old store.
    uiQueueAnswer(IDCANCEL);                        // at 100
    sectionWalk(kSectionOpExpandShrink, &ExpandShrinkStep);
    EXPECT_EQ(StoreLayer(),
              (std::vector<std::string>{Expected({{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
                                                  {0, 100.2, 4, 0}, {5.5, 99.9, 5, 100}, {10.5, 98.5, 6, 104}}),
                                        Expected({{-3, 100.0, 3, -100}, {0, 100.2, 4, 0}, {3.5, 99.9, 5, 100}}),
                                        kOldStore}));
    EXPECT_EQ(Stations(), (std::vector<std::string>{"0.000  ", "50.000 "}));
    EXPECT_TRUE(Boxes().empty());
}
