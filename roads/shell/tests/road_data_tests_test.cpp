#include <memory>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "shell/road_data_tests.h"
#include "vazuv_fixture.h"


struct SectionPoints {
    double chainage;
    short layer;
    int points;
};

class RoadDataTests : public VazuvTest {
protected:
    void TearDown() override {
        dbfRoadSetSkewFlags(0, 0);
        VazuvTest::TearDown();
    }

    // The current road, started, its section file holding the chainages,
    // and on each section listed that many points on its layer; closed again.
    static void Road(std::initializer_list<double> chainages, std::initializer_list<SectionPoints> sections = {}) {
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const double chainage : chainages) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(chainage, &record), 0u) << chainage;
        }
        for (const SectionPoints& s : sections) {
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = s.chainage;
            for (int i = 0; i < s.points; ++i)
                ASSERT_EQ(dbfAddOffsetElevation(i - 5.0, 100.0 + i, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(s.chainage, s.layer, section.get()), 1);
        }
        dbfRoadClose();
    }
};


TEST_F(RoadDataTests, DesignSectionsAreLookedUpInTheCurrentRoadsDesignFile) {
    // Without a design file nothing is stored, and no step lacks its sections.
    EXPECT_FALSE(roadAlignmentStored());
    EXPECT_FALSE(roadVerticalStored());
    EXPECT_FALSE(roadTemplateChosen());
    for (const int step : {0, 3, 5})
        EXPECT_TRUE(roadDesignSections(step)) << step;

    WriteDesign(1, "[Global]\nVersion=6.5\n[HorizontalElements]\n1=a\n[SuperElevation_Grade]\n1=x\n"
                   "[SuperElevation_Width]\n1=x\n");
    EXPECT_TRUE(roadAlignmentStored());
    EXPECT_FALSE(roadVerticalStored());
    EXPECT_TRUE(roadDesignSections(0));
    EXPECT_FALSE(roadDesignSections(3));
    EXPECT_FALSE(roadDesignSections(5));
    EXPECT_TRUE(roadDesignSections(1));

    WriteDesign(1, "[LeftVertAlignment]\n[TemplateIndex]\n[SuperElevation_Grade]\n[SuperElevation_Width]\n"
                   "[SuperElevation_Template]\n");
    EXPECT_TRUE(roadVerticalStored());
    EXPECT_TRUE(roadTemplateChosen());
    EXPECT_TRUE(roadDesignSections(3));
    EXPECT_TRUE(roadDesignSections(5));
    EXPECT_FALSE(roadDesignSections(0));
    // Another road's design file is not this one's.
    coreSetJobDefaultInt("Global", "RoadId", 2);
    EXPECT_FALSE(roadVerticalStored());
}

TEST_F(RoadDataTests, RowsAreTheFirstLineOfTheSectionThatIsNotBlank) {
    const struct {
        const char* design;
        bool alignment;
        bool left;
        bool right;
    } cases[] = {
        {"", false, false, false},
        {"[HorizontalAlignment]\n[LeftVertAlignment]\n[RightVertAlignment]\n", false, false, false},
        {"[HorizontalAlignment]\n0.000,1000,2000\n[RightVertAlignment]\n10,20\n", true, false, true},
        // A line of blanks left by a hand edit hides no row after it.
        {"[HorizontalAlignment]\n   \n0.000,1000,2000\n[LeftVertAlignment]\n \t\n5,6\n", true, true, false},
        {"[HorizontalAlignment]\n    \n[LeftVertAlignment]\n1,2\n", false, true, false},
    };
    for (const auto& c : cases) {
        WriteDesign(1, c.design);
        EXPECT_EQ(roadHasAlignmentRows(), c.alignment) << c.design;
        EXPECT_EQ(roadHasVerticalRows(0), c.left) << c.design;
        EXPECT_EQ(roadHasVerticalRows(1), c.right) << c.design;
    }
}

TEST_F(RoadDataTests, ChainagesExistWhenTheOneBeforeTheLastIsNot0) {
    EXPECT_FALSE(roadChainagesExist());
    Road({0.0});
    EXPECT_FALSE(roadChainagesExist());
    Road({100.0});
    EXPECT_FALSE(roadChainagesExist());
    Road({50.0});
    EXPECT_TRUE(roadChainagesExist());
}

TEST_F(RoadDataTests, TheMiddleSectionsLayersTellWhatWasMade) {
    EXPECT_FALSE(roadVerticalLevelsExist());
    EXPECT_FALSE(roadTemplateApplied());
    EXPECT_FALSE(roadGroundExtracted());
    // 0 to 200: the middle is 100, the one before it 80.
    Road({0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, {{100, 128, 1}, {100, 3, 2}, {80, 1, 2}});
    EXPECT_TRUE(roadVerticalLevelsExist());
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 3);
    EXPECT_FALSE(roadTemplateApplied());
    Road({}, {{100, 3, 3}});
    EXPECT_TRUE(roadTemplateApplied());
    coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 4);
    EXPECT_FALSE(roadTemplateApplied());
    EXPECT_TRUE(roadGroundExtracted());
    // A pending re-extraction, or the ground on another layer.
    dbfRoadSetSkewFlags(0, 1);
    EXPECT_FALSE(roadGroundExtracted());
    dbfRoadSetSkewFlags(1, 0);
    EXPECT_TRUE(roadGroundExtracted());
    coreSetJobDefaultInt("Terrain", "StoreSurf", 2);
    EXPECT_FALSE(roadGroundExtracted());
}

TEST_F(RoadDataTests, AMiddleSectionAt0CountsAsNone) {
    // -100 to 100: the middle falls on 0.
    Road({-100, -50, 0, 50, 100}, {{0, 128, 4}, {-50, 1, 4}});
    EXPECT_FALSE(roadVerticalLevelsExist());
    EXPECT_FALSE(roadGroundExtracted());
}

TEST_F(RoadDataTests, ARoadNoCommandHasStartedIsReadFromItsSavedSections) {
    Road({0, 50, 100});
    // Saved and put away, as the program leaves a road between commands.
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 1);
    uiClearAnswers();
    EXPECT_TRUE(roadChainagesExist());
    // The road the look started is the saved one: starting it again offers
    // no work file for recovery.
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
    dbfRoadInit(1, 1);
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Existing") << r.text;
    EXPECT_TRUE(roadChainagesExist());
}
