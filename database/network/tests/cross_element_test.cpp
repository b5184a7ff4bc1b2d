#include <gtest/gtest.h>

#include <cstring>

#include "core/ini_file.h"
#include "database/network/cross_element.h"
#include "database/network/network_table_records.h"
#include "database/network/pipe_element.h"
#include "database/points/database_app.h"
#include "link_record_fixture.h"

namespace {

// Sets every value of a crossing to one its defaults do not have.
void FillCrossing(CrossEle& c) {
    c.size1 = 300, c.size2 = 450, c.overallWidth = 350, c.insideHeight = 440, c.overallHeight = 500;
    c.kneeHeight = 120, c.kneeOffset = 80, c.roadNumber = 3, c.count = 2;
    std::strcpy(c.linkType, "Culvert");
    std::strcpy(c.sizeText, "300 X 450");
    std::strcpy(c.node, "MH1");
    std::strcpy(c.nextNode, "MH2");
    std::strcpy(c.name, "P7");
    std::strcpy(c.service, "Existing water");
    std::strcpy(c.shape, "Box");
    std::strcpy(c.reference, "N4");
    c.offset = 12.5, c.level = 99.75, c.boundaryDistance = 2, c.connectionSlope = 2.5;
    c.secondOffset = 20, c.secondLevel = 98.5;
}

void ExpectSameValues(const CrossEle& a, const CrossEle& b) {
    EXPECT_EQ(std::memcmp(static_cast<const CrossEleValues*>(&a), static_cast<const CrossEleValues*>(&b),
                          sizeof(CrossEleValues)),
              0);
}

TEST(CrossElement, ANewCrossingCountsOnePipeAndHasNoSecondEnd) {
    const CrossEle c;
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.secondOffset, -2147483647.0);
    EXPECT_EQ(c.secondLevel, -2147483647.0);
    for (const char* text :
         {c.linkType, c.sizeText, c.node, c.nextNode, c.name, c.service, c.shape, c.reference})
        EXPECT_STREQ(text, "");
    EXPECT_EQ(c.size1 | c.size2 | c.overallWidth | c.insideHeight | c.overallHeight | c.kneeHeight |
                  c.kneeOffset | c.roadNumber,
              0);
    EXPECT_EQ(c.offset, 0);
    EXPECT_EQ(c.level, 0);
}

TEST(CrossElement, CopiesAndAssignmentsTakeEveryValueTheErfAndSecondEndsIncluded) {
    CrossEle source;
    FillCrossing(source);
    const CrossEle copy(source);
    ExpectSameValues(copy, source);
    EXPECT_EQ(copy.Next(), nullptr);

    UI_LIST list;
    auto* first = static_cast<CrossEle*>(list.Add(new CrossEle));
    auto* second = static_cast<CrossEle*>(list.Add(new CrossEle));
    CrossEle& result = (*first = source);
    EXPECT_EQ(&result, first);
    ExpectSameValues(*first, source);
    EXPECT_EQ(first->Next(), second);  // still on its list
}

TEST(CrossElement, APipePointCopyCarriesItsOwnCrossingAndAnAssignmentKeepsTheTargets) {
    PipeEle source;
    source.kind = 4;
    source.x = 5, source.y = 6;
    source.crossing = std::make_unique<CrossEle>();
    FillCrossing(*source.crossing);
    {
        const PipeEle copy(source);
        ASSERT_NE(copy.crossing, nullptr);
        EXPECT_NE(copy.crossing.get(), source.crossing.get());
        ExpectSameValues(*copy.crossing, *source.crossing);
        EXPECT_EQ(copy.x, 0);
        EXPECT_EQ(copy.y, 0);
    }
    EXPECT_EQ(source.crossing->level, 99.75);  // the copy's crossing went with it

    PipeEle target;
    target.x = 1, target.y = 2;
    target.crossing = std::make_unique<CrossEle>();
    CrossEle* own = target.crossing.get();
    target = source;
    EXPECT_EQ(target.kind, 4);
    EXPECT_EQ(target.crossing.get(), own);
    EXPECT_EQ(own->level, 0);
    EXPECT_EQ(target.x, 1);
    EXPECT_EQ(target.y, 2);
    EXPECT_EQ(PipeEle().crossing, nullptr);
}

class CrossingFromNetwork : public LinkRecordTest {};

TEST_F(CrossingFromNetwork, TheCurrentLinkOfEitherTableGivesItsSizesNodesAndService) {
    const Row link = {{"NODE", "S1"},    {"NEXT_NODE", "S2"}, {"L_TYPE", "Culvert"},
                      {"SIZE1", "1200"}, {"SIZE2", "600"},    {"NO", "3"}};
    OpenSewer({link});
    OpenStorm({link});
    for (int kind : {1, 2}) {
        ASSERT_EQ(kind == 1 ? dbfSewerGetFirstRecord() : dbfStormGetFirstRecord(), 0);
        CrossEle c;
        std::strcpy(c.name, "old");
        c.SetFromNetworkRecord(kind);
        EXPECT_STREQ(c.node, "S1");
        EXPECT_STREQ(c.nextNode, "S2");
        EXPECT_STREQ(c.linkType, "Culvert");
        EXPECT_STREQ(c.sizeText, "3 x 1200 x 600");  // the report column
        EXPECT_EQ(c.size1, 1200);
        EXPECT_EQ(c.size2, 600);
        EXPECT_EQ(c.count, 3);
        EXPECT_STREQ(c.name, "");
        EXPECT_STREQ(c.service, kind == 1 ? "Sewer" : "Storm");
    }
    CrossEle untouched;
    untouched.SetFromNetworkRecord(3);
    ExpectSameValues(untouched, CrossEle());
}

// The link tables of the fixture, an open drain and a type listed twice whose
// first section lacks the size.
TEST_F(CrossingFromNetwork, LinkTypesGiveTheShapeAndOutsideSizesOfTheFirstSectionHoldingThem) {
    const char* settings =
        "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=110,100,110\nSet2=160,150,170\n"
        "[Link Type 2]\nName=Culvert\nType=Box\nSet1=1200,600,650,800\nSet2=1200,900,950,1150\n"
        "[Link Type 3]\nName=Arch\nType=Portal\nSet1=1800,1200,1250,1400,300,150\n"
        "[Link Type 4]\nName=Special\nType=Custom\nSet1=900,450,500,600\n"
        "[Link Type 5]\nName=Drain\nType=Open Drain\nSet1=D2,0,1,1000,500\nSet2=D1,0,2,1500,600\n"
        "Set3=D9,0,1e200,1e200,3e6\n"
        "[Link Type 6]\nName=PVC\nType=Pipe\nSet1=250,240,270\n"
        "[Link Type 7]\nName=Untyped\nSet1=300,290,360\n";
    WriteText(m_folder / "links.sed", settings);
    TINIFile file((m_folder / "links.sed").c_str());
    struct Case {
        const char* type;
        int size1, size2;
        const char* sizeText;
        const char* shape;
        int insideHeight, overallWidth, overallHeight, knee, kneeOffset;
    };
    const Case cases[] = {
        {"PVC", 160, 0, "", "Pipe", 150, 170, 0, 0, 0},
        {"PVC", 250, 0, "", "Pipe", 240, 270, 0, 0, 0},  // the second PVC section
        {"Culvert", 1200, 900, "", "Box", 900, 950, 1150, 0, 0},
        {"Arch", 1800, 1200, "", "Portal", 1200, 1250, 1400, 300, 150},
        {"Special", 900, 450, "", "Custom", 450, 500, 600, 0, 0},
        {"Drain", 0, 0, "D1", "Open Drain", 7, 3000, 1200, 0, 0},
        {"Drain", 0, 0, "D9", "Open Drain", 7, 0, 0, 0, 0},  // damaged: beyond any whole size
        {"Untyped", 300, 0, "", "Pipe", 290, 360, 0, 0, 0},
        {"Culvert", 1200, 700, "", "Box", 7, 8, 9, 0, 0},  // no such height: sizes kept
        {"Unknown", 160, 0, "", "", 7, 8, 9, 0, 0},
    };
    for (const Case& c : cases) {
        CrossEle crossing;
        std::strcpy(crossing.linkType, c.type);
        std::strcpy(crossing.sizeText, c.sizeText);
        crossing.size1 = c.size1, crossing.size2 = c.size2;
        crossing.insideHeight = 7, crossing.overallWidth = 8, crossing.overallHeight = 9;
        netLookupCrossingSizes(&file, crossing);
        EXPECT_STREQ(crossing.shape, c.shape) << c.type << " " << c.size1;
        EXPECT_EQ(crossing.insideHeight, c.insideHeight) << c.type << " " << c.size1;
        EXPECT_EQ(crossing.overallWidth, c.overallWidth) << c.type << " " << c.size1;
        EXPECT_EQ(crossing.overallHeight, c.overallHeight) << c.type << " " << c.size1;
        EXPECT_EQ(crossing.kneeHeight, c.knee) << c.type;
        EXPECT_EQ(crossing.kneeOffset, c.kneeOffset) << c.type;
    }
}

}  // namespace
