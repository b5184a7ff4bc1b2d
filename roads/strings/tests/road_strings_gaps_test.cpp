// The roads of the design file's gaps rebuilt while another road is open.

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/chainage_names.h"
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

TEST_F(GapRoadsTest, AGapRoadIsBuiltOnItsOwnChainageEquations) {
    // Road 12 straight north, 300 m, its chainages read 50 behind from 100
    // on; road 1, whose rebuild runs it, has no equation.
    WriteDesign(12, "[Carriageways]\nDual=0\n[HorizontalElements]\ns,0,0,0,0\ns,250,0,0,300\n"
                    "[LeftVertAlignment]\n0,100,0\n250,106,0\n[LongShort]\n100,1000,50\n");
    coreSetJobDefaultInt("Global", "RoadId", 1);
    WriteDesign(1, DualRoad() + "[InterGaps]\nRange12=1\n");
    uiClearAnswers();
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadIsOpen(), 1);
    {
        CRoadStrings builder;
        builder.RebuildInterGapRoads(*dbfGetDesFile());
    }
    // Road 1's own chainages again once the rebuild is over.
    EXPECT_DOUBLE_EQ(dbfChgEquation(160), 160);
    dbfRoadInit(0, 1);

    ASSERT_EQ(dbfStringOpenFile(RoadFile(12, "str").c_str()), 1);
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(kLeftPivotName, &header, nullptr);
    ASSERT_NE(position, 0u);
    UI_LIST list(dbfStringCompareFunc);
    ASSERT_EQ(dbfGetStringData(position, &list, 1, 0, nullptr), 1);
    int checked = 0;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true), ++checked) {
        const double running = v->m_chainage > 100 + 1e-6 ? v->m_chainage + 50 : v->m_chainage;
        EXPECT_NEAR(v->m_x, running, 1e-3) << v->m_chainage;
        EXPECT_NEAR(v->m_z, 100 + 0.02 * running, 1e-3) << v->m_chainage;
    }
    EXPECT_GE(checked, 20);
    dbfRoadStringsClose();
}
