#include <cstdio>
#include <string>

#include "database/strings/string_selection.h"
#include "string_pick_fixture.h"

namespace {

class StringPicking : public StringPickTest {
public:
    struct Picked {
        int result = 0;
        std::string name;
        std::string path;
        int index = -1;
    };
    Picked Pick(bool roads = false) {
        char name[32] = "old";
        char path[MAX_PATH] = "old";
        Picked picked;
        double distance = -5;
        picked.result = dbfGetClosestString("Pick a string", true, roads, name, path, picked.index, distance);
        EXPECT_EQ(distance, -5) << "the distance is not written";
        picked.name = name;
        picked.path = path;
        return picked;
    }
    // "LONG", 120 vertices half a unit apart running north from the origin:
    // the head block and the sections "LONG-1" and "LONG-2".
    void LongString() {
        const std::string path = NewFamily("LONG");
        Vertices vertices;
        for (int i = 0; i < 120; ++i) {
            vertices.push_back({i * 0.5, 0.0});
        }
        AddString(path, "LONG", vertices);
    }
};

TEST_F(StringPicking, TheStringNearestToThePointIsPickedWithItsVertex) {
    const std::string edge = NewFamily("EDGE");
    AddString(edge, "EDGE", {{0, 0}, {10, 0}, {20, 0}});
    const std::string kerb = NewFamily("KERB");
    AddString(kerb, "KERB", {{0, 30}, {10, 30}, {20, 30}});

    TypePoint(28, 11);  // east 28, north 11: nearest KERB's vertex 1
    const Picked picked = Pick();
    EXPECT_EQ(picked.result, 1);
    EXPECT_EQ(picked.name, "KERB");
    EXPECT_EQ(picked.path, kerb);
    EXPECT_EQ(picked.index, 1);
}

TEST_F(StringPicking, NothingIsPickedWhenCancelledOrNoShownStringIsInTheView) {
    const std::string edge = NewFamily("EDGE");
    AddString(edge, "EDGE", {{0, 0}, {10, 0}});
    TypeEscape();
    Picked picked = Pick();
    EXPECT_EQ(picked.result, 0);
    EXPECT_EQ(picked.path, "");

    // The family's plot switch off hides it from picking.
    coreSetJobDefaultInt("StrLines_EDGE", "Plot", 0);
    TypePoint(0, 0);
    picked = Pick();
    EXPECT_EQ(picked.result, 0);
    EXPECT_EQ(picked.path, "");

    // So does the string's own line.
    coreSetJobDefaultInt("StrLines_EDGE", "Plot", 1);
    coreSetJobDefault("StrLines_EDGE", "EDGE", "0,0,1,0,0.0,0.003");
    TypePoint(0, 0);
    EXPECT_EQ(Pick().result, 0);
}

TEST_F(StringPicking, AStringOutsideTheViewIsNotPickedEvenWhenNearest) {
    const std::string edge = NewFamily("EDGE");
    AddString(edge, "EDGE", {{0, 0}, {10, 0}});
    const std::string far = NewFamily("FAR");
    AddString(far, "FAR", {{300, 300}, {310, 300}});
    TypePoint(130, 100);
    EXPECT_EQ(Pick().name, "EDGE");
}

TEST_F(StringPicking, AVertexOfTheSecondSectionGivesTheHeadNameAndIndex100PlusItsPlace) {
    LongString();

    TypePoint(0, 53.5);  // vertex 107: the 8th of the block "LONG-2"
    const Picked picked = Pick();
    EXPECT_EQ(picked.result, 1);
    EXPECT_EQ(picked.name, "LONG");
    EXPECT_EQ(picked.index, 107);
}

TEST_F(StringPicking, AHiddenStringIsNotPickedThroughTheBlocksOfItsSections) {
    LongString();
    coreSetJobDefault("StrLines_LONG", "LONG", "0,0,1,0,0.0,0.003");

    for (const double north : {10.0, 53.5}) {  // a vertex of the head block, then one of "LONG-2"
        TypePoint(0, north);
        const Picked picked = Pick();
        EXPECT_EQ(picked.result, 0) << north;
        EXPECT_EQ(picked.path, "") << north;
    }
}

TEST_F(StringPicking, StringsOnTopOfEachOtherAreOfferedForTheUserToChoose) {
    const std::string path = NewFamily("ROAD");
    AddString(path, "ROAD", {{0, 0}, {10, 0}}, "LROAD");
    AddString(path, "LROAD", {{0, 0}, {10, 0}});

    TypePoint(0, 9);
    uiQueueAnswer(IDOK, "select 9087 LROAD");
    Picked picked = Pick();
    EXPECT_EQ(picked.result, 1);
    EXPECT_EQ(picked.name, "LROAD");
    EXPECT_EQ(picked.index, 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Multiple Strings");

    TypePoint(0, 9);
    uiQueueAnswer(IDCANCEL);
    picked = Pick();
    EXPECT_EQ(picked.result, 0);
    EXPECT_EQ(picked.path, "");
}

TEST_F(StringPicking, OnlyTheFirstTenOfMoreStringsOnTopOfEachOtherAreOffered) {
    const std::string path = NewFamily("S1");
    for (int i = 1; i <= 12; ++i) {
        AddString(path, ("S" + std::to_string(i)).c_str(), {{0, 0}, {10, 0}});
    }

    TypePoint(0, 0);
    uiQueueAnswer(IDOK, "select 9087 S10");
    EXPECT_EQ(Pick().name, "S10");

    // S11 is not in the list: OK without a choice keeps the dialog open.
    TypePoint(0, 0);
    uiQueueAnswer(0, "select 9087 S11; press 1");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Pick().result, 0);
}

}  // namespace
