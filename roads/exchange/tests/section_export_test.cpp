// The three section exports run on a real road through their dialog with
// answers given ahead: the lines of each file and of the report, the range
// walked, the constants, the names of the long section, and a file that
// cannot be written whole left as it was.

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "exchange/transfer_details_dlg.h"
#include "section_exchange_fixture.h"

namespace {

using R = CSectionTransferDlg;

// Runs the real export commands on the fixture's road with the dialog answers queued beforehand,
// then compares the written file, the report window and the stored defaults with literal text.
// Export drives one command and returns its file's text; Name prepares a chainage through the road
// database for the long section; FailSync is the hook that makes the file write fail in the last
// test. Answers are taken in order, so they must be queued before the command starts.
class SectionExport : public tSectionExchangeTest {
protected:
    // The command run over the range on the layer, into the file; the
    // file's text.
    std::string Export(void (*command)(), const std::string& name, const std::string& range, int layer = 1,
                       const std::string& more = "") {
        const std::string path = (m_folder / name).string();
        uiClearAnswers();
        // The dialog's answer goes in before the file's, the reverse of the fixture's Run for the
        // imports.
        uiQueueAnswer(IDOK, range + "; select 1197 Layer " + std::to_string(layer) + more);
        uiQueueAnswer(IDOK, path);
        command();
        return Contents(path);
    }
    // The chainage's record given point type 5 and the name in its extra data.
    static void Name(double chainage, const char* name) {
        ASSERT_EQ(dbfRoadOpen(), 1);
        // A copy, because the search takes it by reference and the extra data is then read and
        // stored under the chainage it leaves there.
        double at = chainage;
        const unsigned number = dbfFindChainage(at, 1);
        CHGBASE record{};
        ASSERT_EQ(dbfGrabChg(number, &record), 1);
        record.labelKind = 5;
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        CHGDATA extra{};
        dbfGrabExtra(at, &extra);
        // The name starts at byte 4 of the extra data, and the added 1 copies its terminating
        // zero.
        std::memcpy(extra.data + 4, name, std::strlen(name) + 1);
        ASSERT_EQ(dbfStoreExtra(at, &extra), 1);
        dbfRoadClose();
    }
};

// The disk full once the export has its file: the range dialog's design
// file is written before.
int FailSync(AtomicFileStep step) {
    // Zero lets a step go ahead, and the error code makes the sync fail. Without the test on
    // exchangeFile the earlier write of the design file would fail too.
    return step == AtomicFileStep::Sync && !roadState().exchangeFile.empty() ? ENOSPC : 0;
}

}  // namespace

TEST_F(SectionExport, TheCrossSectionFileHoldsAHeaderEachPointAndABlankLineForEachSection) {
    // The range 0 to 50 includes its end, so the section at 50 is written and the one at 100 is
    // not. Each section closes with a line holding one space.
    EXPECT_EQ(Export(roadExportCross, "cross.dat", "type 1019 0; type 1020 50"),
              "Chainage,0.000,Pts,3\n-10.000,90.000,0\n0.000,91.000,0\n10.000,90.000,0\n \n"
              "Chainage,50.000,Pts,3\n-10.000,90.000,0\n0.000,91.000,0\n10.000,90.000,0\n \n");
    // The report has one empty line after each section and a further one at its end.
    EXPECT_EQ(
        ReportFrom("  Cross Section Export"),
        (std::vector<std::string>{"  Cross Section Export", "  ====================", "",
                                  "  Chainage       0.000 Pts    3", "     -10.000     90.000     0",
                                  "       0.000     91.000     0", "      10.000     90.000     0", "",
                                  "  Chainage      50.000 Pts    3", "     -10.000     90.000     0",
                                  "       0.000     91.000     0", "      10.000     90.000     0", "", ""}));
    // The range typed as 0 and 50 is kept in the design file with three decimals.
    char range[64];
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "0.000,50.000");
}

TEST_F(SectionExport, ConstantsMoveTheCrossChainagesButNotTheCardsAndRaiseTheLevels) {
    const std::string constants = "; check 1100; type 1103 1000; type 1105 10";
    // The range is matched against the road's own chainages: 40 to 60 finds 50, which the cross
    // file then writes as 50 + 1000 = 1050. The centre level becomes 91 + 10 = 101.
    EXPECT_EQ(Export(roadExportCross, "cross.dat", "type 1019 40; type 1020 60", 1, constants),
              "Chainage,1050.000,Pts,3\n-10.000,100.000,0\n0.000,101.000,0\n10.000,100.000,0\n \n");
    // With the same constants the cards keep chainage 50.000 and only their levels rise.
    EXPECT_EQ(Export(roadExportCardsCross, "cards.dat", "type 1019 40; type 1020 60", 1, constants),
              "50.000,-10.000,100.000\n50.000,0.000,101.000\n50.000,10.000,100.000\n");
    EXPECT_EQ(ReportFrom("  Cards Cross Section Export"),
              (std::vector<std::string>{"  Cards Cross Section Export", "  ==========================", "",
                                        "      50.000    -10.000    100.000     0",
                                        "      50.000      0.000    101.000     0",
                                        "      50.000     10.000    100.000     0", "", ""}));
    char stored[64];
    coreGetDefault("RoadExport", "Constant", "", stored, sizeof stored);
    EXPECT_STREQ(stored, "1,1000.000,10.000");
}

TEST_F(SectionExport, TheWalkBeginsAtTheFirstChainageInTheRangeAndEndsAtItsEnd) {
    // 0 lies before 0.5 and 100 after 99.9, so only the section at 50 remains.
    EXPECT_EQ(Export(roadExportCardsCross, "between.dat", "type 1019 0.5; type 1020 99.9"),
              "50.000,-10.000,90.000\n50.000,0.000,91.000\n50.000,10.000,90.000\n");
    // A range past the last chainage leaves the cross file empty, while the long section still
    // writes its closing line.
    EXPECT_EQ(Export(roadExportCross, "beyond.dat", "type 1019 100.001; type 1020 200"), "");
    EXPECT_EQ(Export(roadExportLong, "beyond_long.dat", "type 1019 100.001; type 1020 200"), " \n");
}

TEST_F(SectionExport, TheLongSectionNamesTheNamedChainagesAndGivesTheirPoints) {
    Name(50, "Bridge deck");
    // The level is the one at offset 0: 91 - 1 = 90. An unnamed chainage keeps its empty field
    // between the commas, so the coordinates stay in the same place.
    EXPECT_EQ(
        Export(roadExportLong, "long.dat", "type 1019 0; type 1020 100", 1, "; check 1100; type 1105 -1"),
        "0.000,90.000,,5000.000,1000.000\n50.000,90.000,Bridge deck,5000.000,1050.000\n"
        "100.000,90.000,,5000.000,1100.000\n \n");
    // The report leaves out the coordinates and pads the name column, hence the trailing blanks on
    // unnamed chainages.
    EXPECT_EQ(ReportFrom("  Long Section Export"),
              (std::vector<std::string>{"  Long Section Export", "  ===================", "",
                                        "        0.000     90.000                  ",
                                        "       50.000     90.000  Bridge deck     ",
                                        "      100.000     90.000                  ", ""}));
}

TEST_F(SectionExport, AFileThatCannotBeWrittenWholeStaysAsItWasAndIsSaid) {
    const std::string path = File("kept.dat", "old\n");
    // Set only after File has written the old contents, and cleared before the checks so that the
    // fault doesn't reach later writes.
    SetAtomicFileFault(FailSync);
    const std::string text = Export(roadExportCross, "kept.dat", "type 1019 0; type 1020 100");
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(text, "old\n");
    // After the question about replacing it.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes().back(), "Error: Error writing to file " + path);
}
