// A dual road whose left edge lies in cut, solidified stepped in fill only:
// the left edge pinned there holds for the left carriageway's layers only,
// so the right carriageway's layers still run from the centre line out.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "range_run_fixture.h"
#include "roads/road_earthworks.h"
#include "roads/road_solidify.h"

namespace {

// Ground falling 1 in 5 to the right; the formation at 100.5 from -5 to 5,
// cut 1 in 1.5 up to the ground on the left, fill 1 in 2 down on the right.
const double kPinCutRun = 0.5 / (2.0 / 3.0 - 0.2);
const tRunPoints kPinGround = {{-30, 106}, {30, 94}};
const tRunPoints kPinBatter = {
    {-5 - kPinCutRun, 100.5 + 2.0 / 3.0 * kPinCutRun}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {10, 98}};

TEMPLATE_LAYER PinLayer(int leftCode, int rightCode, double depth, const char* name) {
    TEMPLATE_LAYER layer{};
    layer.leftCode = leftCode;
    layer.rightCode = rightCode;
    layer.depth = depth;
    std::snprintf(layer.description, sizeof layer.description, "%s", name);
    return layer;
}

// Two layers a side, each side from its edge to the centre line.
std::unique_ptr<TEMPLATE> PinDualTemplate() {
    auto tpl = tplEmptyTemplate(kTemplateDual);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tpl->layers[0] = PinLayer(-100, 0, 0.2, "Base L");
    tpl->layers[1] = PinLayer(-100, 0, 0.3, "Sub L");
    tpl->layers[2] = PinLayer(0, 100, 0.2, "Base R");
    tpl->layers[3] = PinLayer(0, 100, 0.3, "Sub R");
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    tpl->ranges[kRightLayerworksRange] = {2, 2};
    return tpl;
}

}  // namespace

class SolidifyDualCut : public tRangeRunTest {
protected:
    void SetUp() override {
        tRangeRunTest::SetUp();
        coreSetDefault("Report", "Warn", "0");
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
        coreSetJobDefaultInt("Freeze", "StartLayer", 3);
        coreSetJobDefaultInt("Freeze", "Option", 4);
    }
    void TearDown() override {
        for (const char* key : {"BaseSurf", "WorkSurf"})
            coreDeleteJobItem("Vazuv", key);
        for (const char* key : {"StartLayer", "Option"})
            coreDeleteJobItem("Freeze", key);
        tRangeRunTest::TearDown();
    }
    void MakeRoad() {
        const std::string path = (m_jobs / "PinDual.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *PinDualTemplate()), 1);
        WriteDesign(1, "[Vazuv]\nRange=0,20\n[TemplateIndex]\n1," + path + ",PinDual\n[Carriageways]\nDual=1\n");
        dbfDestroyTemplList();
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        AddStation(10, kPinGround, kPinBatter, 0, 1);
        dbfRoadClose();
    }
    // The part of a merged layer after the left carriageway's, which ends
    // where the offsets turn back.
    static tRunPoints RightPart(short layer) {
        dbfRoadOpen();
        const tRunPoints all = PointsOf(*Stored(10, layer));
        dbfRoadClose();
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i].offset < all[i - 1].offset)
                return tRunPoints(all.begin() + static_cast<long>(i), all.end());
        return {};
    }
};

TEST_F(SolidifyDualCut, TheLeftCutEdgeDoesNotPinTheRightCarriageway) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the settings
    uiQueueAnswer(IDOK);  // the report's destinations
    roadSolidifyLayerworks();

    // The base's right part is its bare outline from the centre line: its
    // top corner beside the centre line, the underside 0.2 down to the edge
    // (offsets are kept in single precision in the section file).
    const tRunPoints base = RightPart(3);
    ASSERT_EQ(base.size(), 4u);
    EXPECT_NEAR(base[0].offset, -0.0005, 1e-6);
    EXPECT_NEAR(base[0].level, 100.5, 1e-5);
    EXPECT_NEAR(base[1].offset, 0.0, 1e-6);
    EXPECT_NEAR(base[1].level, 100.3, 1e-5);
    EXPECT_NEAR(base[2].offset, 5.0, 1e-6);
    EXPECT_NEAR(base[3].offset, 5.0005, 1e-6);

    // The subbase's right part, the last layer, starts at the centre line
    // too and runs out to the fill batter's toe.
    const tRunPoints subbase = RightPart(4);
    ASSERT_FALSE(subbase.empty());
    EXPECT_GT(subbase.front().offset, -0.01);
    EXPECT_NEAR(subbase.front().level, 100.5, 1e-3);
    EXPECT_NEAR(subbase.back().offset, 10.0, 1e-6);
    for (const tRunPoint& p : subbase)
        EXPECT_GT(p.offset, -0.01);
}
