// The template step of the road design without dialog: how the range run
// closes decides whether the step is marked done and the skew sections are
// rebuilt; a run that did not start or whose last section failed leaves both.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "range_run_fixture.h"
#include "roads/road_earthworks.h"

namespace {

// A skew section at 15 between the square ones at 10 and 20, its batter
// section not yet rebuilt from theirs.
const tRunPoints kStepStaleSkew = {{-4, 101, -100}, {0, 101.2}, {4, 101, 100}};

int StepTemplateEverywhere(double) {
    return 1;
}
int StepNoTemplateAtTheEnd(double chainage) {
    return chainage == 40 ? 0 : 1;
}
int StepNoTemplateAnywhere(double) {
    return 0;
}
// A template number the road's list does not hold names no template.
int StepUnnamedTemplateAt20(double chainage) {
    return chainage == 20 ? 5 : 1;
}

}  // namespace

class ApplyTemplateStep : public tRangeRunTest {
protected:
    void Road(const std::string& range, int (*templateAt)(double)) {
        MakeRoad(range, templateAt);
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        AddStation(15, kRunFlat, kStepStaleSkew, 10, templateAt(15));
        dbfRoadClose();
        coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
    }
    static bool SkewIsStale() {
        dbfRoadOpen();
        const tRunPoints points = PointsOf(*Stored(15, 2));
        if (points.size() != kStepStaleSkew.size())
            return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (std::fabs(points[i].offset - kStepStaleSkew[i].offset) > 1e-5 ||
                std::fabs(points[i].level - kStepStaleSkew[i].level) > 1e-5)
                return false;
        return true;
    }
};

TEST_F(ApplyTemplateStep, TheRunsCloseDecidesTheStep) {
    const struct {
        const char* name;
        const char* range;
        int (*templateAt)(double);
        int spreadsheet;  // 1: the file's choice cancelled
        int result;
        std::vector<double> stored;  // chainages the run stored with their results
    } cases[] = {
        {"every section stored", "0,40", StepTemplateEverywhere, 0, 1, {0, 10, 15, 20, 30, 40}},
        {"no section in the range", "100,200", StepTemplateEverywhere, 0, 1, {}},
        {"a range that is no number holds no section", "nan,nan", StepTemplateEverywhere, 0, 1, {}},
        {"the last section failed after good ones", "0,40", StepNoTemplateAtTheEnd, 0, 0, {0, 10, 15, 20, 30}},
        {"every section failed", "0,40", StepNoTemplateAnywhere, 0, 0, {}},
        {"no template named: the run stops there", "0,40", StepUnnamedTemplateAt20, 0, 0, {0, 10, 15}},
        {"the file cancelled: nothing runs", "0,40", StepTemplateEverywhere, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        Road(c.range, c.templateAt);
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        // The engine made first: making it resets the area settings.
        Engine(kAreaVolApplyTemplate);
        roadModules().areaVol.spreadsheet = c.spreadsheet;
        dbfRoadSetSkewFlags(1, 0);
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the skew sections' edge levels kept
        if (c.spreadsheet) {
            uiQueueAnswer(IDOK);  // the report's destinations
            uiQueueAnswer(IDCANCEL);
        }
        EXPECT_EQ(roadApplyTemplateStep(0), c.result);
        roadModules().areaVol.spreadsheet = 0;
        EXPECT_EQ(StepDone(7), c.result);
        EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
        dbfRoadOpen();
        for (const double chainage : {0.0, 10.0, 15.0, 20.0, 30.0, 40.0}) {
            bool stored = false;
            for (const double s : c.stored)
                stored |= s == chainage;
            const LAYBASE record = Record(chainage);
            EXPECT_EQ(record.areaIndicator == kSectionTemplate && record.batterFlag == 1, stored) << chainage;
        }
        // Neither the run nor a skew pass came to the skew section.
        if (c.result == 0 && c.stored.empty()) {
            EXPECT_TRUE(SkewIsStale());
        }
        if (c.result == 1 && !c.stored.empty()) {
            EXPECT_FALSE(SkewIsStale());
        }
        dbfRoadClose();
    }
    coreDeleteJobItem("Vazuv", "ApplyBaseSurf");
    coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
}

// The single-template run takes the design file's range and rebuilds the
// skew sections after it; with no batter section at the range start it does
// nothing.
TEST_F(ApplyTemplateStep, TheSingleTemplateRunTakesTheDesignFilesRange) {
    Road("10,20", StepTemplateEverywhere);
    // Without the project's layers: the base layer 1, the batter layer 2.
    coreDeleteJobItem("Vazuv", "ApplyBaseSurf");
    coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
    uiClearAnswers();
    EXPECT_EQ(roadAreaVolApplySingleTem(), 1);
    EXPECT_EQ(StepDone(7), 1);
    dbfRoadOpen();
    for (const double chainage : {0.0, 10.0, 15.0, 20.0, 30.0})
        EXPECT_EQ(tRunField(Record(chainage), layerState) == kSectionTemplate, chainage >= 10 && chainage <= 20) << chainage;
    int skewLevels = 0, skewGround = 0;
    dbfRoadGetSkewFlags(skewLevels, skewGround);
    EXPECT_EQ(skewLevels, 1);
    dbfRoadClose();

    dbfKillCurrentClass();
    Road("0,40", StepTemplateEverywhere);
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    auto empty = Section({}, 0);
    ASSERT_EQ(dbfStoreSect(0, 2, empty.get()), 1);
    dbfRoadClose();
    coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
    uiClearAnswers();
    EXPECT_EQ(roadAreaVolApplySingleTem(), 0);
    EXPECT_EQ(StepDone(7), 0);
    dbfRoadOpen();
    EXPECT_EQ(tRunField(Record(10), layerState), kSectionNever);
    dbfRoadClose();
    coreDeleteJobItem("Vazuv", "ApplyBaseSurf");
    coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
}
