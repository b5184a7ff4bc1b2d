// Solidifying on a road whose section file cannot grow (the disk full): the
// first layer that cannot be stored is told once, in the report and in an
// error box, and the run ends there; the layer names are still written. A
// start layer naming no road layer stores nothing and is no failed store.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "file_size_limit.h"
#include "range_run_fixture.h"
#include "roads/road_earthworks.h"
#include "roads/road_solidify.h"

namespace {

const tRunPoints kFullDiskGround = {{-30, 98.5}, {30, 98.5}};
const tRunPoints kFullDiskBatter = {{-9, 98.5}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {9, 98.5}};

std::unique_ptr<TEMPLATE> FullDiskTemplate() {
    auto tpl = tplEmptyTemplate(kTemplateSingle);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    const char* names[] = {"Base", "Subbase"};
    for (int k = 0; k < 2; ++k) {
        TEMPLATE_LAYER& layer = tpl->layers[k];
        layer.leftCode = -100;
        layer.rightCode = 100;
        layer.depth = 0.2;
        std::snprintf(layer.description, sizeof layer.description, "%s", names[k]);
    }
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    return tpl;
}

}  // namespace

class SolidifyStoreFailure : public tRangeRunTest {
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
        const std::string path = (m_jobs / "FullDisk.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *FullDiskTemplate()), 1);
        WriteDesign(1, "[Vazuv]\nRange=0,20\n[TemplateIndex]\n1," + path + ",FullDisk\n");
        dbfDestroyTemplList();
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double chainage : {0.0, 10.0, 20.0})
            AddStation(chainage, kFullDiskGround, kFullDiskBatter, 0, 1);
        dbfRoadClose();
    }
    static off_t WorkFileSize() {
        char path[1024] = "";
        dbfFileName(path, "rbk", 32, 1);
        struct stat about {};
        EXPECT_EQ(::stat(path, &about), 0) << path;
        return about.st_size;
    }
    int Listed(const std::string& line) const {
        const std::vector<std::string> lines = ReportLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(SolidifyStoreFailure, TheFirstLayerNotStoredIsToldOnceAndEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    dbfRoadOpen();
    const off_t size = WorkFileSize();
    dbfRoadClose();
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the settings
    uiQueueAnswer(IDOK);  // the report's destinations
    {
        const FileSizeLimit full(static_cast<rlim_t>(size));
        roadSolidifyLayerworks();
    }
    const std::string told = "Section at chainage 0.000 could not be stored to Base";
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: Error writing to file",
                                                  "Error: " + told + "\nThe remaining chainages are not processed"}));
    EXPECT_EQ(Listed("  " + told), 1);
    EXPECT_EQ(Listed("  Layer 4 - Subbase"), 0);
    EXPECT_EQ(Listed("  Chainage 10.000"), 0);
    // The names are still written whole.
    INI_LIST* design = dbfGetDesFile();
    ASSERT_NE(design, nullptr);
    int rows = 0;
    bool inside = false;
    for (int i = 0; i < design->Count(); ++i) {
        const std::string text = design->Get(i)->Text();
        if (!text.empty() && text.front() == '[')
            inside = text == "[RoadLayerNames]";
        else if (inside && !text.empty())
            ++rows;
    }
    EXPECT_EQ(rows, 128);
}

// A start layer that names no road layer (0, as a hand-edited project may
// hold) stores nothing and tells of no failed store.
TEST_F(SolidifyStoreFailure, AStartLayerOfNoRoadLayerStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefaultInt("Freeze", "StartLayer", 0);
    uiClearAnswers();
    dbfRoadInit(1, 1);
    SolidifyLayerworks(0);
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(Listed("  Layer 0 - Base"), 0);
    dbfRoadOpen();
    EXPECT_EQ(Stored(0, 1)->count, static_cast<int>(kFullDiskGround.size()));
    EXPECT_EQ(Stored(0, 2)->count, static_cast<int>(kFullDiskBatter.size()));
    dbfRoadClose();
}
