// The roads of the design file's gaps rebuilt while another road is open.

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/road_opening.h"
#include "road_strings_fixture.h"

// A road's strings file holding one string of its own.
class GapRoadsTest : public RoadStringsTest {
protected:
    void WriteKerb(const std::filesystem::path& path) {
        ASSERT_EQ(dbfStringOpenFile(path.c_str()), 1);
        ASSERT_NO_FATAL_FAILURE(AddKerbLine(5));
        dbfRoadStringsClose();
    }
    // Whether the file holds the string and the main family.
    static void ExpectKerbAndFamily(const std::filesystem::path& path) {
        SCOPED_TRACE(path.string());
        ASSERT_EQ(dbfStringOpenFile(path.c_str()), 1);
        STR_HEADER header{};
        EXPECT_NE(dbfGetStringHeader("KERB_LINE", &header, nullptr), 0u);
        EXPECT_NE(dbfGetStringHeader(kLeftPivotName, &header, nullptr), 0u);
        if (dbfGetStringHeader(kMainStringName, &header, nullptr) != 0u)
            EXPECT_EQ(std::string(header.child2), kRightPivotName);
        else
            ADD_FAILURE() << "no main string";
        dbfRoadStringsClose();
    }
};

TEST_F(GapRoadsTest, AGapRoadThatIsNotOpenHasItsRebuildSaved) {
    // Road 12 saved with a strings file of its own and no work files; road
    // 13 with the work files a crash left, to be offered when it is opened.
    WriteDesign(12, DualRoad());
    WriteKerb(RoadFile(12, "str"));
    WriteDesign(13, DualRoad());
    WriteKerb(RoadFile(13, "sbk"));

    // Road 1 open, its alignment naming road 12 in its gaps.
    coreSetJobDefaultInt("Global", "RoadId", 1);
    WriteDesign(1, DualRoad() + "[InterGaps]\nRange12=1\nRange13=1\n");
    uiClearAnswers();
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadIsOpen(), 1);
    {
        CRoadStrings builder;
        builder.RebuildInterGapRoads(*dbfGetDesFile());
    }
    EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 0), 1);
    dbfRoadInit(0, 1);

    // Road 12's saved strings hold the family beside its other string, and
    // nothing is left to be offered for recovery when it is next opened.
    EXPECT_FALSE(std::filesystem::exists(RoadFile(12, "sbk")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(12, "rbk")));
    ExpectKerbAndFamily(RoadFile(12, "str"));
    // Road 13's rebuild stays in the work files to be recovered.
    EXPECT_FALSE(std::filesystem::exists(RoadFile(13, "str")));
    ExpectKerbAndFamily(RoadFile(13, "sbk"));
}
