// Escape pressed while a dual road's chainage is being solidified: the
// chainage is finished, both carriageways joined in each layer, and the
// run ends before the next chainage; no layer is left with its left
// carriageway's part alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cad/base/fake_tick_source.h"
#include "escape_at_report_line.h"
#include "range_run_fixture.h"
#include "roads/road_earthworks.h"
#include "roads/road_solidify.h"

namespace {

const tRunPoints kEscDualGround = {{-30, 98.5}, {30, 98.5}};
const tRunPoints kEscDualBatter = {{-9, 98.5}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {9, 98.5}};

TEMPLATE_LAYER EscDualLayer(int leftCode, int rightCode, double depth, const char* name) {
    TEMPLATE_LAYER layer{};
    layer.leftCode = leftCode;
    layer.rightCode = rightCode;
    layer.depth = depth;
    std::snprintf(layer.description, sizeof layer.description, "%s", name);
    return layer;
}

}  // namespace

class SolidifyDualEscape : public tRangeRunTest {
protected:
    void SetUp() override {
        tRangeRunTest::SetUp();
        coreSetDefault("Report", "Warn", "0");
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
        coreSetJobDefaultInt("Freeze", "StartLayer", 3);
        coreSetJobDefaultInt("Freeze", "Option", 2);
    }
    void TearDown() override {
        for (const char* key : {"BaseSurf", "WorkSurf"})
            coreDeleteJobItem("Vazuv", key);
        for (const char* key : {"StartLayer", "Option"})
            coreDeleteJobItem("Freeze", key);
        tRangeRunTest::TearDown();
    }
    void MakeRoad() {
        auto tpl = tplEmptyTemplate(kTemplateDual);
        tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
        tpl->layers[0] = EscDualLayer(-100, 0, 0.2, "Base L");
        tpl->layers[1] = EscDualLayer(-100, 0, 0.3, "Sub L");
        tpl->layers[2] = EscDualLayer(0, 100, 0.2, "Base R");
        tpl->layers[3] = EscDualLayer(0, 100, 0.3, "Sub R");
        tpl->ranges[kLeftLayerworksRange] = {0, 2};
        tpl->ranges[kRightLayerworksRange] = {2, 2};
        const std::string path = (m_jobs / "EscDual.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *tpl), 1);
        WriteDesign(1, "[Vazuv]\nRange=0,20\n[TemplateIndex]\n1," + path + ",EscDual\n[Carriageways]\nDual=1\n");
        dbfDestroyTemplList();
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double chainage : {0.0, 10.0})
            AddStation(chainage, kEscDualGround, kEscDualBatter, 0, 1);
        dbfRoadClose();
    }
    static tRunPoints LayerAt(double chainage, short layer) {
        dbfRoadOpen();
        const tRunPoints points = PointsOf(*Stored(chainage, layer));
        dbfRoadClose();
        return points;
    }
    bool Listed(const std::string& line) const {
        for (const std::string& l : ReportLines())
            if (l == line)
                return true;
        return false;
    }
};

TEST_F(SolidifyDualEscape, EscapeDuringTheLeftCarriagewayFinishesTheChainage) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    tEscapeAtReportLine key;
    key.cad = m_cad.get();
    key.report = m_report.get();
    // The title's three lines, the chainage, the left carriageway's two and
    // its first layer's line: Escape comes as that layer is listed.
    key.pressAt = 7;
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(tEscapeAtReportLine::kPoll);
    {
        tFakeTickSource clock(1000);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the settings
        uiQueueAnswer(IDOK);  // the report's destinations
        roadSolidifyLayerworks();
    }
    key.DestroyWindow();
    m_cad->SetAbortFlag(false);

    EXPECT_TRUE(Listed("  Right carriageway"));
    EXPECT_FALSE(Listed("  Chainage 10.000"));
    for (const short layer : {3, 4}) {
        SCOPED_TRACE(layer);
        const tRunPoints joined = LayerAt(0, layer);
        ASSERT_FALSE(joined.empty());
        EXPECT_LT(joined.front().offset, -4.9);
        EXPECT_GT(joined.back().offset, 4.9);
    }
    EXPECT_TRUE(LayerAt(10, 3).empty());
}
