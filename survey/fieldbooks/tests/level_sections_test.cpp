// The level book's cross sections stored as an ASCII sections file, worked
// by hand: a point named "2.5" is at offset 2.5, one named "A" at the
// offset of the last "A" row above it, one named "X1" (or any other name)
// is no section point; two "#" rows of the same text are one section, "100"
// and "100.0" two of chainage 100.000.

#include <cerrno>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "level_book_fixture.h"
#include "survey/fieldbooks/level_reduce.h"

namespace {

// From BM (50.000) to BM2 (50.400), closing exactly: the reduced levels
// are 50.300 at "2.5", 49.700 at "A", 49.600 at "-4", 49.500 at the second
// "A" and 50.000 at "0".
constexpr const char* kSectionBook =
    "c,1.500,0,0,BM\n"
    "#,,,,100\n"
    "A,3.500,,,\n"
    "i,0,1.200,0,2.5\n"
    "i,0,1.800,0,A\n"
    "i,0,1.000,0,X1\n"
    "c,1.400,0,1.300,TP\n"
    "#,,,,100.0\n"
    "i,0,2.000,0,-4\n"
    "A,6.000,,,\n"
    "i,0,2.100,0,A\n"
    "#,,,,100\n"
    "i,0,1.600,0,0\n"
    "c,0,0,1.200,BM2\n";

int FailSectionsSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

class LevelSectionsTest : public LevelBookTest {
protected:
    void ReduceStoring(const std::string& file) {
        AddPoint("BM", 0, 0, 50.0);
        AddPoint("BM2", 0, 0, 50.4);
        AddPoint("TP", 0, 0, 0.0);
        LoadLevel(WriteBook("sections.dat", kSectionBook));
        uiClearAnswers();
        m_report.Clear();
        uiQueueAnswer(IDOK);   // the print manager
        uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
        uiQueueAnswer(IDYES);  // "Store sections"
        uiQueueAnswer(IDOK, BookPath(file));
        surveyReduceLevel();
    }
};

TEST_F(LevelSectionsTest, TheSectionsFileHoldsEachChainagesPointsInOffsetOrder) {
    const std::string expected =
        "Chainage,100.000,Pts,3\n"
        "0.000,50.000\n"
        "2.500,50.300\n"
        "3.500,49.700\n"
        " \n"
        "Chainage,100.000,Pts,2\n"
        "-4.000,49.600\n"
        "6.000,49.500\n"
        " \n";
    // The file has three decimals whatever the book's.
    for (const char* precLevel : {"0", "1"}) {
        SCOPED_TRACE(precLevel);
        coreSetDefault("Terrain", "PrecLevel", precLevel);
        ReduceStoring(std::string("sections") + precLevel + ".asc");
        EXPECT_EQ(ReadBook(std::string("sections") + precLevel + ".asc"), expected);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSectionsTest, TheListingNamesTheSectionsAndTheConstantsPoints) {
    ReduceStoring("listed.asc");
    std::vector<std::string> questions;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            questions.push_back(record.caption);
    // No levels are offered to the points of a section book.
    EXPECT_EQ(questions, (std::vector<std::string>{"Adjust", "Store"}));
    EXPECT_EQ(StoredPoints()["TP"].z, 0.0);
    EXPECT_EQ(ReportBlock("  Section Listing", 3),
              (std::vector<std::string>{
                  "  Section Listing", "  ===============", "", "  Chainage   100.000 Pts    3",
                  "       0.000    50.000", "       2.500    50.300", "       3.500    49.700", "",
                  "  Chainage   100.000 Pts    2", "      -4.000    49.600", "       6.000    49.500"}));
    const std::vector<std::string> reduction = ReportBlock("  Level Reduction", 3);
    ASSERT_EQ(reduction.size(), 15u);
    // The Point column of a point named by a constant: the chainage and the offset.
    EXPECT_EQ(reduction[8].substr(73), "100.000 (3.500)");
    EXPECT_EQ(reduction[12].substr(73), "100.000 (6.000)");
    EXPECT_EQ(reduction[9].substr(73), "X1");
}

// A sections file that cannot be written whole is not cut: the old one
// stays, and the failure is said.
TEST_F(LevelSectionsTest, AFailedWriteKeepsTheOldSectionsFile) {
    WriteBook("old.asc", "Chainage,5.000,Pts,1\n1.000,2.000\n \n");
    SetAtomicFileFault(FailSectionsSync);
    ReduceStoring("old.asc");
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("old.asc"), "Chainage,5.000,Pts,1\n1.000,2.000\n \n");
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Error writing to file " + BookPath("old.asc"));
}

// A chainage text that is no decimal number, or one too large for a
// number, is chainage 0 and never "nan" or "inf" in the sections file.
TEST_F(LevelSectionsTest, AChainageIsTheTextsLeadingDecimalNumber) {
    AddPoint("BM", 0, 0, 50.0);
    AddPoint("BM2", 0, 0, 50.0);
    LoadLevel(WriteBook("chainages.dat",
                        "c,1.000,0,0,BM\n#,,,,nan\ni,0,1.000,0,1\n#,,,,inf\ni,0,1.000,0,2\n"
                        "#,,,,1e999\ni,0,1.000,0,3\n#,,,,0x1A\ni,0,1.000,0,4\n#,,,,12.5 L\ni,0,1.000,0,5\n"
                        "#,,,,-3e2\ni,0,1.000,0,6\nc,0,0,1.000,BM2\n"));
    uiClearAnswers();
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
    uiQueueAnswer(IDYES);  // "Store sections"
    uiQueueAnswer(IDOK, BookPath("chainages.asc"));
    surveyReduceLevel();
    std::vector<std::string> chainages;
    std::istringstream file(ReadBook("chainages.asc"));
    for (std::string line; std::getline(file, line);)
        if (line.rfind("Chainage,", 0) == 0)
            chainages.push_back(line);
    EXPECT_EQ(chainages, (std::vector<std::string>{"Chainage,0.000,Pts,1", "Chainage,0.000,Pts,1",
                                                   "Chainage,0.000,Pts,1", "Chainage,0.000,Pts,1",
                                                   "Chainage,12.500,Pts,1", "Chainage,-300.000,Pts,1"}));
}

}  // namespace
