// Solidifying on a road whose section file cannot grow (the disk full): the
// first layer that cannot be stored is told once, in the report and in an
// error box, and the run ends there; the layer names are still written. A
// start layer naming no road layer stores nothing and is no failed store.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "file_size_limit.h"
#include "solidify_fixture.h"

namespace {

const tRunPoints kFullDiskGround = {{-30, 98.5}, {30, 98.5}};
const tRunPoints kFullDiskBatter = {{-9, 98.5}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {9, 98.5}};

std::unique_ptr<TEMPLATE> FullDiskTemplate() {
    auto tpl = tplEmptyTemplate(kTemplateSingle);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    tpl->layers[0] = tSolidifyLayer(-100, 100, 0.2, "Base");
    tpl->layers[1] = tSolidifyLayer(-100, 100, 0.2, "Subbase");
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    return tpl;
}

}  // namespace

class SolidifyStoreFailure : public tSolidifyTest {
protected:
    void SetUp() override {
        tSolidifyTest::SetUp();
        Settings(2);
    }
    void MakeRoad() {
        MakeSolidifyRoad(*FullDiskTemplate(), "",
                         {{0, &kFullDiskGround, &kFullDiskBatter},
                          {10, &kFullDiskGround, &kFullDiskBatter},
                          {20, &kFullDiskGround, &kFullDiskBatter}});
    }
    static off_t WorkFileSize() {
        char path[1024] = "";
        dbfFileName(path, "rbk", 32, 1);
        struct stat about {};
        EXPECT_EQ(::stat(path, &about), 0) << path;
        return about.st_size;
    }
};

TEST_F(SolidifyStoreFailure, TheFirstLayerNotStoredIsToldOnceAndEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    dbfRoadOpen();
    const off_t size = WorkFileSize();
    dbfRoadClose();
    {
        const FileSizeLimit full(static_cast<rlim_t>(size));
        RunCommand();
    }
    const std::string told = "Section at chainage 0.000 could not be stored to Base";
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: Error writing to file",
                                                  "Error: " + told + "\nThe remaining chainages are not processed"}));
    EXPECT_EQ(TimesListed("  " + told), 1);
    EXPECT_EQ(TimesListed("  Layer 4 - Subbase"), 0);
    EXPECT_EQ(TimesListed("  Chainage 10.000"), 0);
    // The names are still written whole.
    EXPECT_EQ(NameRows().size(), 128u);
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
    EXPECT_EQ(TimesListed("  Layer 0 - Base"), 0);
    EXPECT_EQ(Layer(0, 1).size(), kFullDiskGround.size());
    EXPECT_EQ(Layer(0, 2).size(), kFullDiskBatter.size());
}
