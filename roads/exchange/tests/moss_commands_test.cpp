// ROADEXPORTMOSS and ROADIMPORTMOSS on a real road through their dialogs:
// the files written from the design file and the sections, read back into
// another road's design, the overwrite question, and files that give no
// alignment, which leave the design file as it was to the byte.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/genio_records.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "moss_fixture.h"
#include "roads/road_moss.h"
#include "shell/design_section.h"

namespace {

// Splits at each line feed and drops whatever follows the last one: "a\nb" gives "a" alone, and an
// empty text gives no lines. A comparison with a written file therefore also checks that its last
// line is ended.
std::vector<std::string> FileLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Holds the values as the record has them: a negative x or y is a mark on the point, not a
// position, so a test takes fabs before it measures.
struct StringPoint {
    double x, y, level;
};
struct GenioStringRead {
    std::string label;
    std::vector<StringPoint> points;
};

// The strings of a GENIO file as the record reader takes them, signs kept.
std::vector<GenioStringRead> ReadStrings(const std::string& text) {
    // The reader keeps two things from line to line: the format last read, whose width says how
    // the values are cut from a line, and whether a string is open to take points. A format record
    // therefore has to come before the points it describes.
    std::vector<GenioStringRead> strings;
    GenioFormat format;
    bool open = false;
    for (const std::string& line : FileLines(text)) {
        const GenioRecord kind = coreGenioRecordKind(line);
        if (kind == GenioRecord::kFormat) {
            coreReadGenioFormat(line, format);
        } else if (kind == GenioRecord::kString) {
            // The string is listed as soon as its record is met, so one without points would still
            // show in the count.
            strings.push_back({coreGenioLabel(line), {}});
            open = true;
        } else if (open) {
            double v[3];
            // The first line that gives no values closes the string. Lines after it are passed
            // over until another string record opens the next one.
            open = coreReadMossValues(v, line, 0, format.width) != 0;
            if (open)
                strings.back().points.push_back({v[0], v[1], v[2]});
        }
    }
    return strings;
}

// Reads through the database's design file, not the text on disk, so a test calls dbfResetDesFile
// after an import before it asks for rows.
std::vector<std::string> DesignRows(const char* section) {
    return roadDesignSectionRowsFrom(dbfGetDesFile(), section, 0);
}

}  // namespace

TEST_F(tMossTest, TheExportWritesTheAlignmentsAndTheLayersStrings) {
    // The answer is queued before the command, which opens its dialog and takes the answer by
    // itself. Of the two IDs, 7 has points on the sections and 9 has none.
    AnswerExport(File("road.hal"), File("road.ver"), File("road.str"), {7, 9});
    roadExportMOSS();
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    // Three PIs give two straights with one arc between them, numbered 1 to 3. The coordinates
    // stand as in the design rows, 5000 before 1000, while the strings below have 1000 first.
    EXPECT_EQ(
        FileLines(Contents(File("road.hal"))),
        (std::vector<std::string>{
            "MOSS", "EDIT,Main Road", "004,3=MC4M", "004,3=GC4M", "999", "HALGN,Main Road,Main Road",
            "300,LB=MC4M,SC=0.000,CF=0.000,CE=10,TL=0.5",
            "301,1,SX,X1=5000.000000,Y1=1000.000000,X2=5000.000000,Y2=1100.000000", "301,2,LE,RA=150.000000",
            "301,3,SX,X1=5000.000000,Y1=1100.000000,X2=5080.000000,Y2=1160.000000", "999"}));
    // The third line holds the first and last chainage and the number of points, 7=3. The middle
    // point has a third value, its curve length 20; the end points have none.
    EXPECT_EQ(FileLines(Contents(File("road.ver"))),
              (std::vector<std::string>{"MOSS", "VERAT,Main Road,Main Road", "MC4M,0.000,30.000,7=3",
                                        "0.000000,100.000000", "15.000000,102.500000,20.000000",
                                        "30.000000,101.000000", "999"}));
    const std::string strings = Contents(File("road.str"));
    EXPECT_EQ(FileLines(strings).at(1), "GENIO,Main Road");
    const std::vector<GenioStringRead> read = ReadStrings(strings);
    // ID 7, then the shoulder breaks, the first, last and centre points; ID
    // 9 has no point and no string.
    ASSERT_EQ(read.size(), 5u);
    // The labels run on without a gap: ID 9 gives no string and uses up no number.
    const std::vector<std::string> labels{"TVA0", "TVA1", "TVA2", "TVA3", "TVA4"};
    for (std::size_t s = 0; s < read.size(); ++s)
        EXPECT_EQ(read[s].label, labels[s]);
    // The road runs along its X from (1000, 5000): each string's points at
    // their chainage's X and their offset from the centre line's Y.
    const std::vector<double> chainages{0, 10, 20, 30};
    const GenioStringRead& centre = read[4];
    ASSERT_EQ(centre.points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(centre.points[i].x, 1000 + chainages[i], 1e-3);
        EXPECT_NEAR(centre.points[i].y, 5000, 1e-3);
        // The centre line climbs 1 in 10 from 100, so the point at chainage 30 stands at 103.
        EXPECT_NEAR(centre.points[i].level, 100 + chainages[i] / 10, 1e-3);
        // The side of the centre line is left open: 4995 and 5005 both pass as an offset of 5.
        EXPECT_NEAR(std::fabs(read[1].points[i].y - 5000), 5, 1e-3);
        EXPECT_NEAR(std::fabs(read[2].points[i].y - 5000), 10, 1e-3);
    }
    // ID 7 is missing at 20: its point at 30 starts a piece, Y negated, and
    // the point before it has its X negated; the first point starts one too.
    const GenioStringRead& id = read[0];
    // Points at 0, 10 and 30. The signs cut them into two pieces, 0 to 10 and 30 alone, so no line
    // is drawn across the missing section at 20.
    ASSERT_EQ(id.points.size(), 3u);
    EXPECT_GT(id.points[0].x, 0);
    EXPECT_LT(id.points[0].y, 0);
    EXPECT_NEAR(id.points[1].x, -1010, 1e-3);
    EXPECT_GT(id.points[1].y, 0);
    EXPECT_NEAR(id.points[2].x, 1030, 1e-3);
    EXPECT_LT(id.points[2].y, 0);
    // The inner fabs takes off the mark of a new piece, the outer one the side of the centre line:
    // both -5004 and -4996 give 4.
    EXPECT_NEAR(std::fabs(std::fabs(id.points[2].y) - 5000), 4, 1e-3);
    EXPECT_NEAR(id.points[2].level, 102.8, 1e-3);
    // The dialog's choices stay with the project.
    char ids[64] = "";
    coreGetJobDefault("MossExport", "IDs", "", ids, sizeof ids);
    // The list keeps ID 9 although it gave no string, and each number is followed by a comma, the
    // last one too.
    EXPECT_STREQ(ids, "7,9,");
    EXPECT_EQ(coreGetJobDefaultInt("MossExport", "Surf", 0), 2);
}

TEST_F(tMossTest, ImportingTheExportedFilesGivesThePIsAtTheStraightsCrossings) {
    AnswerExport(File("road.hal"), File("road.ver"), "<None>", {});
    roadExportMOSS();
    // The design is replaced between export and import, so the rows checked below can come from
    // the files alone. Its old alignment rows must go, and its Range line must stay.
    WriteDesign(
        1, "[Vazuv]\nRange=0,30\n[HorizontalAlignment]\nOld,1,2,3,4,5,6,7\n[LeftVertAlignment]\n1,2,3\n");
    AnswerImport(File("road.hal"), File("road.ver"));
    roadImportMOSS();
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
    dbfResetDesFile();
    // The names are empty and the left-hand arc comes back as a plain radius of 150, for HALGN
    // carries neither a PI's name nor a signed radius. The middle row is the point the two
    // straights share.
    EXPECT_EQ(DesignRows("HorizontalAlignment"),
              (std::vector<std::string>{",0.000,0.000,0.000,5000.000,1000.000,0.000",
                                        ",150.000,0.000,0.000,5000.000,1100.000,0.000",
                                        ",0.000,0.000,0.000,5080.000,1160.000,0.000"}));
    // The end points have no curve length in the file and get 0.000 in the design rows.
    EXPECT_EQ(
        DesignRows("LeftVertAlignment"),
        (std::vector<std::string>{"0.000,100.000,0.000", "15.000,102.500,20.000", "30.000,101.000,0.000"}));
    EXPECT_NE(Design().find("[Vazuv]\nRange=0,30\n"), std::string::npos);
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

TEST_F(tMossTest, AFileGivingNoAlignmentLeavesTheDesignFileAsItWasToTheByte) {
    const std::string before = Design();
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before an import reads them.
    std::ofstream(File("empty.txt")) << "";
    // A sound strings file, but with neither a HALGN nor a VERAT record in it.
    std::ofstream(File("wrong.txt")) << "MOSS\nGENIO,Main Road\n080,TVA0,7=3\n   1.000   2.000   3.000\n";
    std::ofstream(File("header.txt"))
        << "MOSS\nHALGN,R,R\n300,LB=MC4M,SC=0.000\n999\nVERAT,R,R\nMC4M,0,0,7=0\n999\n";
    // Cut short: in a straight, before the VERAT's "999"; a level damaged.
    std::ofstream(File("cut.txt")) << "MOSS\nHALGN,R,R\n300,LB=MC4M,SC=0.000\n"
                                      "301,1,SX,X1=5000,Y1=1000,X2=5000,Y2=1100\n301,2,LE,RA=150\n"
                                      "301,3,SX,X1=5000,Y1=1100,X2=50";
    // The header promises three points, but two follow and the closing "999" is missing. The two
    // good points must not be taken as a shorter alignment.
    std::ofstream(File("cutver.txt")) << "MOSS\nVERAT,R,R\nMC4M,0,30,7=3\n0,100\n15,102.5,20\n";
    std::ofstream(File("damaged.txt")) << "MOSS\nVERAT,R,R\nMC4M,0,30,7=2\n0,100\n30,1#1\n999\n";
    // Each file is given for both alignments, so each pass expects two boxes, the horizontal one
    // first. The name missing.txt is never written, which covers a file that cannot be opened.
    for (const char* name :
         {"empty.txt", "wrong.txt", "header.txt", "missing.txt", "cut.txt", "cutver.txt", "damaged.txt"}) {
        // Clears the boxes of the pass before as well; otherwise the count of two would hold for
        // the first file alone.
        uiClearAnswers();
        AnswerImport(File(name), File(name));
        roadImportMOSS();
        dbfResetDesFile();
        EXPECT_EQ(Design(), before) << name;
        const std::vector<std::string> boxes = tMessageBoxTexts();
        ASSERT_EQ(boxes.size(), 2u) << name;
        EXPECT_NE(boxes[0].find("No horizontal alignment was read from " + File(name)), std::string::npos);
        EXPECT_NE(boxes[1].find("No vertical alignment was read from"), std::string::npos);
    }
    uiClearAnswers();
    // "<None>" means that no file is wanted, so unlike a file that fails it brings no box.
    AnswerImport("<None>", "<None>");
    roadImportMOSS();
    EXPECT_EQ(Design(), before);
    EXPECT_TRUE(tMessageBoxTexts().empty());
}

TEST_F(tMossTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    std::ofstream(File("road.ver")) << "kept\n";
    AnswerExport("<None>", File("road.ver"), "<None>", {});
    // Answers are used in the order they are queued: the dialog's first, then the one for the
    // overwrite question it leads to.
    uiQueueAnswer(IDNO);
    roadExportMOSS();
    EXPECT_EQ(Contents(File("road.ver")), "kept\n");
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Overwrite: " + File("road.ver") + " already exists, do you want to overwrite?");

    uiClearAnswers();
    AnswerExport("<None>", File("road.ver"), "<None>", {});
    uiQueueAnswer(IDYES);
    roadExportMOSS();
    EXPECT_EQ(FileLines(Contents(File("road.ver"))).at(1), "VERAT,Main Road,Main Road");
}

TEST_F(tMossTest, AFileThatCannotBeWrittenIsToldAndTheOthersAreStillWritten) {
    // The folders do not exist, so opening the first file fails. The vertical file comes after it
    // and shows that the export goes on.
    AnswerExport(File("no/such/folder/road.hal"), File("road.ver"), "<None>", {});
    roadExportMOSS();
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Unable to write " + File("no/such/folder/road.hal")), std::string::npos);
    EXPECT_FALSE(Contents(File("road.ver")).empty());
}

TEST_F(tMossTest, ADesignFileWithoutTheAlignmentsGivesFilesOfTheirHeadersAlone) {
    // One PI, no computed elements and no vertical section. The horizontal file then ends after
    // its six header lines, without a closing "999", and the vertical one after its VERAT line.
    WriteDesign(1, "[Vazuv]\nRange=0,30\n[HorizontalAlignment]\nA,0,0,0,1,2,0,0\n");
    AnswerExport(File("road.hal"), File("road.ver"), "<None>", {});
    roadExportMOSS();
    EXPECT_EQ(FileLines(Contents(File("road.hal"))).size(), 6u);
    EXPECT_EQ(FileLines(Contents(File("road.ver"))),
              (std::vector<std::string>{"MOSS", "VERAT,Main Road,Main Road"}));
}

TEST_F(tMossTest, CancelledDialogsWriteAndChangeNothing) {
    uiQueueAnswer(IDCANCEL);
    // With a file name already in the project, the cancel is all that keeps the export from
    // writing it.
    coreSetJobDefault("MossExport", "VerFile", File("road.ver").c_str());
    roadExportMOSS();
    EXPECT_FALSE(std::filesystem::exists(File("road.ver")));
    const std::string before = Design();
    uiQueueAnswer(IDCANCEL);
    roadImportMOSS();
    EXPECT_EQ(Design(), before);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}
