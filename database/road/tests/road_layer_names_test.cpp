#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/road/road_layer_names.h"
#include "layer_names_cache.h"
#include "platform/ui/controls.h"
#include "road_fixture.h"

namespace {

class RoadLayerNames : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        dbfForgetRoadLayerNames();
    }
    void TearDown() override {
        dbfForgetRoadLayerNames();
        RoadTest::TearDown();
    }
    static std::string Name(short layer, int road = 0) {
        char out[32] = {};
        return dbfRoadLayerName(out, layer, road);
    }
    static int Number(const char* name) {
        char copy[64];
        std::strcpy(copy, name);
        return dbfRoadLayerNumber(copy);
    }
};

TEST_F(RoadLayerNames, AreTheDesignFilesOrLayerN) {
    WriteDesign(1,
                "[RoadLayerNames]\n3,Base course\n 128 ,Wearing course of a long name cut\n0,Nothing\n"
                "129,Nothing\n[Other]\n4,Not a layer name\n");
    const struct {
        short layer;
        const char* name;
    } cases[] = {{3, "Base course"}, {4, "Layer 4"},    {1, "Layer 1"},  {128, "Wearing course of a long "},
                 {0, "No Layer"},    {129, "No Layer"}, {-1, "No Layer"}};
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.layer), c.name) << c.layer;

    const struct {
        const char* name;
        int layer;
    } numbers[] = {{"base course", 3},
                   {"  Base Course  ", 3},
                   {"<From Strings>", 129},
                   {"Layer 4", 4},
                   {"Wearing course of a long ", 128},
                   {"Sub-base", 1},
                   {"", 1}};
    for (const auto& n : numbers)
        EXPECT_EQ(Number(n.name), n.layer) << n.name;
}

// Names are UTF-8, and the road's name editor keeps 25 characters of any
// script: a name is cut to the 25 bytes a layer name holds between two
// characters, never inside one (the box showed a broken last character).
TEST_F(RoadLayerNames, LongerThanTheirBytesAreCutBetweenCharacters) {
    WriteDesign(1,
                "[RoadLayerNames]\n3,Frostschutzschicht Kies \xC3\xB6\n"
                "4,\xD0\x9E\xD1\x81\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5 "
                "\xD0\xB4\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB6\xD0\xBD\xD0\xBE\xD0\xB9\n"
                "5,\xE9\x81\x93\xE8\xB7\xAF\xE5\x9F\xBA\xE5\xB1\x82\xE6\x9D\x90\xE6\x96\x99"
                "\xE8\xAF\xB4\xE6\x98\x8E\xE6\x96\x87\n");
    const struct {
        short layer;
        const char* name;
    } cases[] = {
        // The two bytes of the o-umlaut would be bytes 25 and 26.
        {3, "Frostschutzschicht Kies "},
        // Thirteen two-byte letters and a blank end on byte 25 itself.
        {4,
         "\xD0\x9E\xD1\x81\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5 "
         "\xD0\xB4\xD0\xBE\xD1\x80"},
        // Eight three-byte characters are 24 bytes; a ninth would pass 25.
        {5,
         "\xE9\x81\x93\xE8\xB7\xAF\xE5\x9F\xBA\xE5\xB1\x82\xE6\x9D\x90\xE6\x96\x99"
         "\xE8\xAF\xB4\xE6\x98\x8E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.layer), c.name) << c.layer;
}

TEST_F(RoadLayerNames, OfAnotherRoadComeFromItsDesignFileAndStayUntilForgotten) {
    WriteDesign(1, "[RoadLayerNames]\n2,Active road's\n");
    WriteDesign(5, "[RoadLayerNames]\n2,Fifth road's\n");
    EXPECT_EQ(Name(2, 5), "Fifth road's");
    EXPECT_EQ(Name(2), "Fifth road's");  // the last loaded stays
    dbfForgetRoadLayerNames();
    EXPECT_EQ(Name(2), "Active road's");
    dbfForgetRoadLayerNames();
    EXPECT_EQ(Name(2, 1), "Active road's");  // the active road by number
}

TEST_F(RoadLayerNames, FillReadAndSelectALayerBox) {
    WriteDesign(1, "[RoadLayerNames]\n2,Subgrade\n");
    WriteDesign(2, "[RoadLayerNames]\n2,Second road's\n");
    CComboBox box;
    ASSERT_TRUE(box.Create(CBS_DROPDOWNLIST | WS_CHILD, RECT{0, 0, 100, 200}, &Frame(), 100));
    EXPECT_EQ(Name(2), "Subgrade");
    EXPECT_EQ(dbfRoadLayerBox(&box, 2, 2), 1);  // fills from road 2 afresh
    ASSERT_EQ(box.GetCount(), 128);
    std::string text;
    box.GetLBText(1, text);
    EXPECT_EQ(text, "Second road's");
    box.GetLBText(127, text);
    EXPECT_EQ(text, "Layer 128");
    EXPECT_EQ(dbfRoadLayerBox(&box, 0, 0), 2);
    EXPECT_EQ(dbfRoadLayerBox(&box, -7, 0), 1);
    EXPECT_EQ(dbfRoadLayerBox(&box, 0, 0), 7);
    dbfRoadLayerBox(&box, -500, 0);
    EXPECT_EQ(dbfRoadLayerBox(&box, 0, 0), 128);
    dbfRoadLayerBox(&box, 900, 1);
    EXPECT_EQ(box.GetCount(), 128);
    EXPECT_EQ(dbfRoadLayerBox(&box, 0, 0), 128);
    box.SetCurSel(-1);
    EXPECT_EQ(dbfRoadLayerBox(&box, 0, 0), 1);
}

}  // namespace
