// The old design file's sections rewritten in the rows of the current design
// file, the constants added to plan coordinates and levels.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "exchange/old_design_file.h"
#include "old_road_samples.h"

namespace {

OldDesignText Converted(const std::string& text, const OldRoadConstants& constants = {1000, 2000, 10}) {
    std::FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    const OldDesignText design = ConvertOldDesign(file, constants);
    std::fclose(file);
    return design;
}

}  // namespace

TEST(OldDesignFile, EverySectionIsWrittenInTheRowsOfTheCurrentFile) {
    const OldDesignText design = Converted(oldroad::kSingleDesign);
    EXPECT_EQ(design.text,
              "[Global]\nVersion=6.0\n\n"
              "[Vazuv]\nRange=0,40\nMaxRoads=10\n\n"
              "[HorizontalAlignment]\n"
              "PI1,0.000,0.000,0.000,1100.500,2200.250,0,0.000\n"
              "PI2-with-a-very-,50.000,10.000,10.000,1150.000,2250.000,1,0.000\n"
              "PI3,0.000,0.000,0.000,1200.000,2300.000,4464,0.000\n\n"
              "[HorizontalElements]\n"
              "S,0.000,0.000,1100.500,2200.250,45.3000,0\n"
              "C,20.000,-50.000,1110.000,2210.000,50.1234,1\n"
              " ,40.000,0.000,1120.000,2220.000,0.0000,2\n\n"
              "[LeftVertAlignment]\n0.000,110.000,0.000\n20.000,112.500,-100.300\n40.000,111.000,0.000\n\n"
              "[Carriageways]\nDual=0\n\n"
              "[TemplateIndex]\n1,10,Single6,0\n\n"
              "[RoadLayerNames]\n1,Ground\n2,Design\n\n"
              "[LongShort]\n0,10,5\n\n"
              "[ManHoleCoord]\nMH1=1100.000,2200.000\n\n"
              "[PipeLong]\nMH1=MH1,5.000,108.500,1,109.000\nMH2=MH2,25.000,107.500,2,107.500\n\n"
              "[ManHole]\nMH1=110.000,1.000,2.000,3.000,4.000,5.000,6.000\n\n"
              "[SuperElevation_Grade]\n0.000,-2.500,-3.000,0.020\n20.000,-2.000,-2.000,0.000\n\n"
              "[SuperElevation_Width]\n0.000,3.500,3.250\n20.000,3.000,3.000\n\n"
              "[SuperElevation_Template]\n0.000,2\n20.000,1\n\n");
    EXPECT_TRUE(design.templateRows);
    EXPECT_TRUE(design.superelevationRows);
    EXPECT_FALSE(design.dual);
}

// One [Carriageways] at most: after the vertical alignment when the old file
// has one, else after the grades; dual only when the right side has rows.
TEST(OldDesignFile, TheCarriagewaysFollowTheRightSidesRows) {
    const struct {
        const char* name;
        std::string text;
        const char* written;
        bool dual;
    } cases[] = {
        {"both sides with rows", oldroad::DualDesign(),
         "[RightVertAlignment]\n0.000,109.000,0.000\n40.000,110.500,0.000\n\n[Carriageways]\nDual=1\n\n["
         "TemplateIndex]",
         true},
        {"a right side without rows", "[LeftVertAlignment]\n0,1,0\n[RightVertAlignment]\n\n",
         "[RightVertAlignment]\n\n[Carriageways]\nDual=0\n\n", false},
        {"grades only", "[LeftVertGrades]\n0,1,0.0123456\n[RightVertGrades]\n5,2,-0.5\n",
         "[LeftVertGrades]\n0.000,11.000,0.0123456\n\n[RightVertGrades]\n5.000,12.000,-0.5000000\n\n"
         "[Carriageways]\nDual=1\n\n",
         true},
        {"grades beside an alignment",
         "[LeftVertAlignment]\n0,1,0\n[LeftVertGrades]\n0,1,0\n[RightVertGrades]\n5,2,0\n",
         "[LeftVertAlignment]\n0.000,11.000,0.000\n\n[Carriageways]\nDual=0\n\n[LeftVertGrades]", false},
        {"neither", "[Vazuv]\nRange=0,1\n", "[Vazuv]\nRange=0,1\n\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OldDesignText design = Converted(c.text);
        EXPECT_NE(design.text.find(c.written), std::string::npos) << design.text;
        EXPECT_EQ(design.text.find("[Carriageways]") == design.text.rfind("[Carriageways]"), true);
        EXPECT_EQ(design.dual, c.dual);
    }
    EXPECT_EQ(Converted("[Vazuv]\nRange=0,1\n").text.find("[Carriageways]"), std::string::npos);
}

// A section is found by the first line holding its header; its rows end at
// an empty line or the next section; lines are read whole.
TEST(OldDesignFile, SectionsAreFoundByTheirHeaderAndRowsReadWhole) {
    const std::string name(300, 'x');
    const OldDesignText design =
        Converted("; [TemplateIndex] named in a remark\n1,a\n\n[Vazuv]\n" + name + "\n[LongShort]\n0,1,2\n");
    EXPECT_NE(design.text.find("[TemplateIndex]\n1,a\n\n"), std::string::npos) << design.text;
    EXPECT_NE(design.text.find("[Vazuv]\n" + name + "\n\n"), std::string::npos);
    EXPECT_NE(design.text.find("[LongShort]\n0,1,2\n\n"), std::string::npos);
    EXPECT_TRUE(design.templateRows);
    // The superelevation headers stand even without rows.
    EXPECT_EQ(Converted("[SuperElevation]\n").text,
              "[Global]\nVersion=6.0\n\n[SuperElevation_Grade]\n\n[SuperElevation_Width]\n\n"
              "[SuperElevation_Template]\n\n");
}

TEST(OldDesignFile, IsNamedByTheRoadFilesExtension) {
    EXPECT_EQ(OldDesignFileName("/jobs/farm.r01"), "/jobs/farm.D01");
    EXPECT_EQ(OldDesignFileName("/jobs.old/farm.x.r7"), "/jobs.old/farm.x.D7");
    EXPECT_EQ(OldDesignFileName("/jobs.old/farm"), "");
    EXPECT_EQ(OldDesignFileName("C:\\Jobs\\Farm.R02"), "C:\\Jobs\\Farm.D02");
}

// A value that is no finite number, or one whose digits would run its row
// past the line it is written in, makes the text unsound, naming the row.
TEST(OldDesignFile, AValueThatIsNoNumberNamesItsRow) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"[HorizontalAlignment]\nPI1,0,0,0,1,2,0\nPI2,nan,0,0,1,2,1\n",
         "row 2 of [HorizontalAlignment] holds a value that is no number or too large"},
        {"[HorizontalElements]\nS,0,0,inf,2,0,0\n",
         "row 1 of [HorizontalElements] holds a value that is no number or too large"},
        {"[ManHoleCoord]\nMH1=1e999,2\n",
         "row 1 of [ManHoleCoord] holds a value that is no number or too large"},
        {"[HorizontalAlignment]\nPI1,0,0,0,1e300,1e300,0\n",
         "row 1 of [HorizontalAlignment] holds a value that is no number or too large"},
        {"[SuperElevation]\n0,-2,-2,3,3,0,1\n20,-inf\n",
         "row 2 of [SuperElevation] holds a value that is no number or too large"},
        // Names and rows copied as they stand are no numbers to judge.
        {"[HorizontalAlignment]\nnan,0,0,0,999999999999,-1e12,0\n[Vazuv]\nName=inf\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Converted(c.text).fault, c.fault);
    }
}
