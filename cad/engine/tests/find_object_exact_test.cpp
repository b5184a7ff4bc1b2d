// Finding an object by its exact name: case counts, the first of two objects
// of one name is taken and becomes the current object with its own mark, and
// an object in a virtual drawing not in memory is found as well.
#include "cad/store/object_lookup.h"
#include "store_fixture.h"

namespace {

class FindObjectExact : public StoreTest {
public:
    // A closed object of one line whose start x tells it apart.
    void AddObject(const char* name, double x, std::uint8_t mark = 0) {
        Drawing().addpat(name);
        AddLine(x, 0, x, 1);
        tPatternHeader(Drawing().CurrentObject()).SetMark(mark);
    }
    std::string CurrentName() { return tPatternHeader(Drawing().CurrentObject()).GetName(); }
    double CurrentX() {
        return cadGet<double>(tPatternHeader(Drawing().CurrentObject()).FirstElement(), LineLayout::kX1);
    }
};

TEST_F(FindObjectExact, OnlyTheExactNameIsFoundAndTheFirstOfTwoIsTaken) {
    AddObject("font65", 1);
    AddObject("Font66", 2, 3);
    AddObject("font66", 3);
    AddObject("font66", 4);
    Drawing().addpat("work");
    AddLine(9, 0, 9, 1);

    struct Case {
        const char* name;
        int found;
        double x;  // of the current object afterwards
    } cases[] = {
        {"FONT65", 0, 9}, {"font6", 0, 9},  {"font655", 0, 9}, {"", 0, 9},
        {"font66", 1, 3}, {"Font66", 1, 2}, {"font65", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cadFindObjectExact(Engine(), c.name), c.found);
        EXPECT_EQ(CurrentX(), c.x);
        if (c.found == 1) {
            EXPECT_EQ(CurrentName(), c.name);
        }
    }
    // The lookup selects nothing: each object keeps its mark.
    EXPECT_EQ(cadFindObjectExact(Engine(), "Font66"), 1);
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetMark(), 3);
    // The work object and every object found stay in the drawing, once each.
    for (const char* name : {"work", "font65", "font66", "Font66"}) {
        EXPECT_EQ(cadFindObjectExact(Engine(), name), 1) << name;
        EXPECT_EQ(CurrentName(), name);
    }
}

TEST_F(FindObjectExact, TheCurrentObjectAndObjectsOfOtherVirtualDrawingsAreFound) {
    cadVmemSettings().memoryLimit = 0;
    AddObject("first", 5);
    for (int i = 0; Drawing().GetDrawingCount() < 3; ++i) {
        Drawing().addpat("filler");
        for (int k = 0; k < 10; ++k)
            AddLine(i, k, i, k + 1);
    }
    Drawing().addpat("last");
    AddLine(7, 0, 7, 1);
    ASSERT_GE(Drawing().GetDrawingCount(), 3);
    EXPECT_EQ(cadFindObjectExact(Engine(), "last"), 1);
    EXPECT_EQ(CurrentX(), 7);
    EXPECT_EQ(cadFindObjectExact(Engine(), "first"), 1);
    EXPECT_EQ(CurrentX(), 5);
    EXPECT_EQ(cadFindObjectExact(Engine(), "none"), 0);
}

}  // namespace
