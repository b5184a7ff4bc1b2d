// Template files as the editor saves and imports them: the version-6 text
// byte for byte, its pavement links, round trips through the Database
// library's reader, and the layout before version 6.

#include "templates/template_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/atomic_file.h"
#include "platform/ui/modal_answers.h"
#include "script_output.h"
#include "template_dump.h"
#include "template_writer.h"
#include "vazuv_fixture.h"

namespace {

// Works on the files and the record alone, with no editor. Files go into the fixture's jobs
// folder, and records start zeroed so that leftover memory cannot pass for a value read.
class TemplateFilesTest : public VazuvTest {
protected:
    // Replaces a file of that name. The unnamed stream is closed at the end of its statement, so
    // the text is on disk before the path is returned.
    std::string Put(const std::string& name, const std::string& text) {
        const std::string path = (m_jobs / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Get(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::unique_ptr<TEMPLATE> Cleared() {
        auto tpl = std::make_unique<TEMPLATE>();
        std::memset(tpl.get(), 0, sizeof(TEMPLATE));
        return tpl;
    }
    // The file the record writes, read back by the road's reader.
    std::unique_ptr<TEMPLATE> WrittenAndRead(const TEMPLATE& tpl, const std::string& name) {
        const std::string path = (m_jobs / name).string();
        // A check that does not stop is used because the function returns a value, which gtest's
        // ASSERT macros do not allow. After a failure the caller still gets a record.
        EXPECT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
        auto read = Cleared();
        EXPECT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);
        return read;
    }
};

// A small single template whose lists sit in the tables in an order of their
// own, with a second right layer the single layout has no room for.
void FillHandTemplate(TEMPLATE& t) {
    std::memset(&t, 0, sizeof t);
    t.type = kTemplateSingle;
    t.leftCentreWidth = 3.5;
    t.leftCrossfall = -2;
    t.leftTestOffset = 1.25;
    t.rightCentreWidth = 3.25;
    t.rightCrossfall = -3;
    t.rightTestOffset = 0.5;
    t.floatingTest = 1;
    t.leftKerb = 101;
    t.leftPivotToMedian = 9;  // no field of the single layout
    // The right list holds points 0 and 1 and the left list point 2, while the file puts the left
    // one first. A writer that walked the table instead of the ranges would mix them up.
    t.ranges[kRightCompulsoryRange] = {0, 2};
    t.ranges[kLeftCompulsoryRange] = {2, 1};
    t.points[0] = {1.5, 0.02, 0};
    t.points[1] = {0.75, -0.125, 7};
    t.points[2] = {0.5, -0.25, 3};
    // The same reversal in the other table: the fill row comes first here, and the cut section
    // comes first in the file.
    t.ranges[kLeftFillRange] = {0, 1};
    t.ranges[kLeftCutRange] = {1, 1};
    t.additions[0] = {0.5, -0.5, 2, 0, 3, -6, 11, 1};
    t.additions[1] = {0, 0.25, 1.5, 0.5, 999, 12.5, 0, 0};
    t.ranges[kLeftLayerworksRange] = {0, 1};
    t.ranges[kRightLayerworksRange] = {1, 1};
    // The record keeps the two shifts side by side, but the file writes shift, code, code, shift,
    // depth. The comma would split the description into two fields, so it is written as a space.
    t.layers[0] = {0.1, 0.2, -100, 100, 0.04, "Wearing, course"};
    t.layers[1] = {0, 0, 0, 0, 0.3, "Right only"};
    // A number without a pavement file makes no link, so neither PaveFile nor PaveNr appears in
    // the expected text.
    t.leftPaveNumber = 2;
    t.rightPaveNumber = -1;
}

TEST_F(TemplateFilesTest, TheWriterLaysTheFileOutSectionBySectionAsTheReaderExpectsIt) {
    TEMPLATE t;
    FillHandTemplate(t);
    // Lengths take three decimals, codes and kerbs are whole numbers, and rows are numbered from
    // Line1 in each section. A section without rows keeps its heading, and a blank line stands
    // between sections but not after the last.
    EXPECT_EQ(roadTemplateFileText(t),
              "[TemplateType]\n"
              "Version=6\n"
              "Type=Single,3.500,-2.000,1.250,3.250,-3.000,0.500,1,101,0\n"
              "\n"
              "[LowerMedian]\n"
              "\n"
              "[UpperMedian]\n"
              "\n"
              "[LeftCompulsory]\n"
              "Line1=0.500,-0.250,3\n"
              "\n"
              "[RightCompulsory]\n"
              "Line1=1.500,0.020,0\n"
              "Line2=0.750,-0.125,7\n"
              "\n"
              "[LeftCutAdditions]\n"
              "Line1=0.000,0.250,1.500,0.500,999.000,12.500,0,0\n"
              "\n"
              "[RightCutAdditions]\n"
              "\n"
              "[LeftFillAdditions]\n"
              "Line1=0.500,-0.500,2.000,0.000,3.000,-6.000,11,1\n"
              "\n"
              "[RightFillAdditions]\n"
              "\n"
              "[LeftLayerWorks]\n"
              "Line1=0.100,-100,100,0.200,0.040,Wearing  course\n"
              "\n"
              "[RightLayerWorks]\n");

    // The dual layout: the right side's pivot to median before its pivot to shoulder.
    t.type = kTemplateDual;
    t.leftPivotToShoulder = 7.25;
    t.leftPivotToMedian = 1.125;
    t.rightPivotToMedian = 1.5;
    t.rightPivotToShoulder = 6.75;
    t.leftMedianKerb = 102;
    t.rightMedianKerb = 204;
    // Points at the first row of the right compulsory list. The writer just follows the ranges, so
    // two lists may share a row.
    t.ranges[kLowerMedianRange] = {0, 1};
    const std::string dual = roadTemplateFileText(t);
    // The text up to the first blank line is the type section alone, so the check is not affected
    // by the lists.
    EXPECT_EQ(dual.substr(0, dual.find("\n\n")),
              "[TemplateType]\nVersion=6\n"
              "Type=Dual,3.500,7.250,1.125,-2.000,1.250,3.250,1.500,6.750,-3.000,0.500,1,101,0,102,204");
    EXPECT_NE(dual.find("[LowerMedian]\nLine1=1.500,0.020,0\n\n[UpperMedian]\n\n"), std::string::npos);
    // The right layer left out of the single file appears once the type is dual, so the record
    // kept it all along.
    EXPECT_TRUE(dual.ends_with("[RightLayerWorks]\nLine1=0.000,0,0,0.000,0.300,Right only\n")) << dual;
}

// Writes a record, reads it and writes it again. Equal bytes alone would miss a value lost in
// writing, so the fields are compared with the original record as well.
TEST_F(TemplateFilesTest, AWrittenTemplateReadsBackAndWritesTheSameBytes) {
    for (const std::int16_t type : {kTemplateSingle, kTemplateDual}) {
        SCOPED_TRACE(type);
        auto written = Cleared();
        FillSampleTemplate(*written, type);
        // A pavement the left layers still match (deepest key first).
        const std::string pave =
            Put("Urban.pav", "[Pavement4]\nLay1=1,Base,0.15\nLay2=1,Asphalt surfacing,0.04\n");
        std::strcpy(written->leftPaveFile, pave.c_str());
        std::strcpy(written->rightPaveFile, pave.c_str());
        const std::string path = (m_jobs / "Sample.tem").string();
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *written), 1);
        const std::string first = Get(path);
        // The record's number 3 goes with [Pavement4], since numbers count from 0. The pavement's
        // highest key is its top layer, so Lay2 matches the first row and Lay1 the second.
        EXPECT_NE(first.find("[LeftLayerWorks]\nLine1=0.500,-100,100,0.000,0.040,Asphalt surfacing\n"
                             "Line2=0.300,-103,-101,0.250,0.150,Base\nPaveFile=" +
                             pave + "\nPaveNr=3\n\n"),
                  std::string::npos)
            << first;

        auto read = Cleared();
        ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);
        ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *read), 1);
        EXPECT_EQ(Get(path), first);

        // Field by field: the single layout keeps no right layers.
        const TEMPLATE& w = *written;
        const TEMPLATE& r = *read;
        EXPECT_EQ(r.type, w.type);
        const double TEMPLATE::*values[] = {&TEMPLATE::leftCrossfall,       &TEMPLATE::rightCrossfall,
                                            &TEMPLATE::leftTestOffset,      &TEMPLATE::rightTestOffset,
                                            &TEMPLATE::leftCentreWidth,     &TEMPLATE::rightCentreWidth,
                                            &TEMPLATE::leftPivotToShoulder, &TEMPLATE::rightPivotToShoulder,
                                            &TEMPLATE::leftPivotToMedian,   &TEMPLATE::rightPivotToMedian};
        // Exact comparison works for values that need no more than three decimals: 3.7 is written
        // as 3.700 and parses to the same number.
        for (auto value : values)
            EXPECT_EQ(r.*value, w.*value);
        const std::int32_t TEMPLATE::*wholes[] = {&TEMPLATE::floatingTest, &TEMPLATE::leftKerb,
                                                  &TEMPLATE::rightKerb, &TEMPLATE::leftMedianKerb,
                                                  &TEMPLATE::rightMedianKerb};
        for (auto whole : wholes)
            EXPECT_EQ(r.*whole, w.*whole);
        // A single template keeps no medians, so its check begins at the compulsory lists. The
        // right layers are left out of the loop because the single layout drops them; they are
        // checked after it.
        for (int range = type == kTemplateDual ? 0 : kLeftCompulsoryRange; range < kRightLayerworksRange;
             ++range) {
            const TEMPDET& wr = w.ranges[range];
            const TEMPDET& rr = r.ranges[range];
            // Stops before the rows are indexed, as a shorter list would have the loop compare
            // rows of another one.
            ASSERT_EQ(rr.count, wr.count) << range;
            for (int i = 0; i < wr.count; ++i) {
                // The ranges are ordered by table, points first, then additions, then layers, so
                // the range number decides which table to look in. Each record uses its own first
                // row because the positions may differ.
                if (range <= kRightCompulsoryRange) {
                    EXPECT_EQ(r.points[rr.first + i].horizontal, w.points[wr.first + i].horizontal);
                    EXPECT_EQ(r.points[rr.first + i].vertical, w.points[wr.first + i].vertical);
                    EXPECT_EQ(r.points[rr.first + i].code, w.points[wr.first + i].code);
                } else if (range <= kRightFillRange) {
                    const TEMPLATE_ADDITION& a = w.additions[wr.first + i];
                    const TEMPLATE_ADDITION& b = r.additions[rr.first + i];
                    EXPECT_EQ(b.horizontal, a.horizontal);
                    EXPECT_EQ(b.vertical, a.vertical);
                    EXPECT_EQ(b.slope, a.slope);
                    EXPECT_EQ(b.minHeight, a.minHeight);
                    EXPECT_EQ(b.maxHeight, a.maxHeight);
                    EXPECT_EQ(b.limitOffset, a.limitOffset);
                    EXPECT_EQ(b.code, a.code);
                    EXPECT_EQ(b.limitKind, a.limitKind);
                } else {
                    const TEMPLATE_LAYER& a = w.layers[wr.first + i];
                    const TEMPLATE_LAYER& b = r.layers[rr.first + i];
                    EXPECT_EQ(b.leftShift, a.leftShift);
                    EXPECT_EQ(b.rightShift, a.rightShift);
                    EXPECT_EQ(b.leftCode, a.leftCode);
                    EXPECT_EQ(b.rightCode, a.rightCode);
                    EXPECT_EQ(b.depth, a.depth);
                    EXPECT_STREQ(b.description, a.description);
                }
            }
        }
        EXPECT_EQ(r.ranges[kRightLayerworksRange].count, type == kTemplateDual ? 1 : 0);
        EXPECT_EQ(r.leftPaveNumber, 3);
        EXPECT_STREQ(r.leftPaveFile, pave.c_str());
        // The dual template's right layer is no layer of that pavement.
        EXPECT_EQ(r.rightPaveNumber, -1);
        // With one right layer that does not match, the dual template's link is dropped, file name
        // included. The single template has no right rows to disagree, so its file name stays.
        EXPECT_STREQ(r.rightPaveFile, type == kTemplateDual ? "" : pave.c_str());
    }
}

// Python's configparser reads the written file as our reader does, so the
// text holds the record in the form any reader of the layout takes.
TEST_F(TemplateFilesTest, AWrittenFileReadsInPythonAsItReadsHere) {
    // Feeds one file to two separate readers and compares their dumps as text, so the dump and the
    // script must print the same form.
    for (const std::int16_t type : {kTemplateSingle, kTemplateDual}) {
        SCOPED_TRACE(type);
        auto t = Cleared();
        FillSampleTemplate(*t, type);
        std::strcpy(t->layers[1].description, "Base, crushed stone");
        auto read = WrittenAndRead(*t, "Python.tem");
        const std::string path = (m_jobs / "Python.tem").string();
        EXPECT_EQ(TemplateDump(*read).Text(),
                  CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                "/database/road/tests/data/template_by_configparser.py '" +
                                path + "'"));
        // The comma has become a space beside the one already there, hence two. The change is
        // lasting: reading does not bring the comma back.
        EXPECT_STREQ(read->layers[1].description, "Base  crushed stone");
    }
}

// An empty list and a list with one neutral row are different records but come back alike, so
// reading a written file does not always give the count that was written.
TEST_F(TemplateFilesTest, EmptyListsComeBackAsTheFormatsStandingRows) {
    auto t = Cleared();
    FillHandTemplate(*t);
    t->ranges[kLeftCompulsoryRange].count = 0;
    auto read = WrittenAndRead(*t, "Empty.tem");
    // One zero point, one condition from 0 to 999 m for each empty cut or fill list.
    EXPECT_EQ(read->ranges[kLeftCompulsoryRange].count, 1);
    EXPECT_EQ(read->points[read->ranges[kLeftCompulsoryRange].first].horizontal, 0);
    // These are the two addition lists the hand-made template leaves empty. The row given to them
    // covers the full height, so the template still passes the check for gaps.
    for (const TemplateRange range : {kRightCutRange, kRightFillRange}) {
        ASSERT_EQ(read->ranges[range].count, 1) << range;
        const TEMPLATE_ADDITION& a = read->additions[read->ranges[range].first];
        EXPECT_EQ(a.minHeight, 0);
        EXPECT_EQ(a.maxHeight, kNoAdditionMaxHeight);
        EXPECT_EQ(a.slope, 0);
    }
    // The medians and the right layers get no such row: a single template has neither.
    EXPECT_EQ(read->ranges[kLowerMedianRange].count, 0);
    EXPECT_EQ(read->ranges[kRightLayerworksRange].count, 0);
}

// One pavement file set against the left layers of a record. The number is the record's own,
// counted from 0, and leftLink tells whether the link should reach the file.
struct PaveCase {
    const char* name;
    const char* pavement;  // nullptr: no pavement file
    int paveNumber;
    const char* firstDescription;
    bool leftLink;
};

// The link tells a reader that the layers come from that pavement, so the writer compares the
// descriptions first and drops the link once they differ.
TEST_F(TemplateFilesTest, APavementLinkIsWrittenOnlyWhileTheLayersAreThePavements) {
    // [Pavement3] goes with number 2. Its keys run from the bottom up, so the record's rows,
    // Surfacing and then Base course, match Lay2 and then Lay1.
    const char* matching = "[Pavement3]\nLay1=7,Base course,0.150\nLay2=7,Surfacing,0.040\n";
    const PaveCase cases[] = {
        {"matching", matching, 2, "Surfacing", true},
        {"description edited", matching, 2, "Surfacing 2", false},
        {"another pavement", matching, 1, "Surfacing", false},
        {"no pavement file", nullptr, 2, "Surfacing", false},
        {"keys the other way up", "[Pavement3]\nLay1=7,Surfacing\nLay2=7,Base course\n", 2, "Surfacing",
         false},
        {"a layer the pavement lacks", "[Pavement3]\nLay2=7,Surfacing\n", 2, "Surfacing", false},
        {"case matters", "[Pavement3]\nLay1=7,base course\nLay2=7,Surfacing\n", 2, "Surfacing", false},
    };
    for (const PaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pave = (m_jobs / "Design.pav").string();
        // The file of the case before would otherwise still be there for the case without one.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(pave);
        if (c.pavement != nullptr)
            Put("Design.pav", c.pavement);
        auto t = Cleared();
        FillHandTemplate(*t);
        t->ranges[kLeftLayerworksRange] = {0, 2};
        t->ranges[kRightLayerworksRange] = {2, 0};
        std::strcpy(t->layers[0].description, c.firstDescription);
        // This layer's depth is 0.3 in the record and 0.150 in the matching pavement, and the link
        // is still expected: depths are not compared.
        std::strcpy(t->layers[1].description, "Base course");
        t->leftPaveNumber = static_cast<std::int16_t>(c.paveNumber);
        std::strcpy(t->leftPaveFile, pave.c_str());
        // The single template's right side has no rows: its file alone decides.
        t->rightPaveNumber = 5;
        std::strcpy(t->rightPaveFile, pave.c_str());
        const std::string text = roadTemplateFileText(*t);
        // The closing blank line ties the text to the left section, because the right section ends
        // the file and has none after it.
        const std::string leftLink = "PaveFile=" + pave + "\nPaveNr=" + std::to_string(c.paveNumber) + "\n\n";
        EXPECT_EQ(text.find(leftLink) != std::string::npos, c.leftLink) << text;
        // Number 5 would need a [Pavement6], which none of these files holds. Without rows to
        // compare, it is enough that the file exists.
        EXPECT_EQ(text.ends_with("[RightLayerWorks]\nPaveFile=" + pave + "\nPaveNr=5\n"),
                  c.pavement != nullptr)
            << text;
    }
}

TEST_F(TemplateFilesTest, ALayerDescriptionOf32CharactersSurvivesLoadAndSave) {
    const std::string description = "Continuously graded asphalt 40mm";
    // Guards the sample text itself: one character more or less and the test would no longer stand
    // at the limit.
    ASSERT_EQ(description.size(), 32u);
    const std::string path =
        Put("Long.tem",
            "[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\nLine1=0,1,2,0,0.04," +
                description + "\nLine2=0,1,2,0,0.04," + description + "X\n");
    auto read = Cleared();
    // Filled with a letter so that a reader which did not end each description itself would leave
    // x characters behind it.
    std::memset(read->layers, 'x', sizeof read->layers);
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);
    ASSERT_EQ(read->ranges[kLeftLayerworksRange].count, 2);
    EXPECT_EQ(read->layers[0].description, description);
    // The second row was one character longer in the file and is cut to the same 32.
    EXPECT_EQ(read->layers[1].description, description);
    // A record filled to the last byte of its field writes the 32 characters a read keeps.
    std::memset(read->layers[1].description, 'y', sizeof read->layers[1].description);
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *read), 1);
    // The field had no terminating zero, so the writer has to stop by length and not by searching
    // for the end of the text.
    EXPECT_NE(Get(path).find("Line1=0.000,1,2,0.000,0.040," + description + "\nLine2=0.000,1,2,0.000,0.040," +
                             std::string(32, 'y') + "\n\n"),
              std::string::npos);
}

// Covers a path that cannot be opened, a failure late in the write and a write that succeeds. The
// new text must take the old file's place in one step or not at all.
TEST_F(TemplateFilesTest, AFailedWriteLeavesTheOldFileAndAWriteReplacesItWhole) {
    auto t = Cleared();
    FillHandTemplate(*t);
    const std::string missingFolder = (m_jobs / "None" / "Road.tem").string();
    EXPECT_EQ(roadWriteTemplateFile(missingFolder.c_str(), *t), 0);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "None"));
    EXPECT_EQ(roadWriteTemplateFile("", *t), 0);

    // Far longer than the template's text, so a write over the old bytes in place would leave a
    // tail of z characters.
    const std::string path = Put("Road.tem", std::string(20000, 'z'));
    // A disk that fills as the text goes out leaves the old file whole.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    EXPECT_EQ(roadWriteTemplateFile(path.c_str(), *t), 0);
    // A hook left in place would make the next write fail as well.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Get(path), std::string(20000, 'z'));
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *t), 1);
    EXPECT_EQ(Get(path), roadTemplateFileText(*t));
    // Nothing is left beside it.
    int files = 0;
    // Counts names that begin with the target's name, so a temporary file named after it would be
    // found too.
    for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
        files += entry.path().filename().string().starts_with("Road.tem") ? 1 : 0;
    EXPECT_EQ(files, 1);
}

// ---- the layout before version 6

// Two records alike in every field the file holds and in where their lists lie.
void ExpectSameImportedTemplate(const TEMPLATE& a, const TEMPLATE& b) {
    // The text covers the values but not where the lists lie in the tables, nor a pavement number
    // that is left out for want of a link. Those are compared one by one below.
    EXPECT_EQ(roadTemplateFileText(a), roadTemplateFileText(b));
    for (int range = 0; range < kTemplateRangeCount; ++range) {
        EXPECT_EQ(a.ranges[range].first, b.ranges[range].first) << range;
        EXPECT_EQ(a.ranges[range].count, b.ranges[range].count) << range;
    }
    EXPECT_EQ(a.leftPaveNumber, b.leftPaveNumber);
    EXPECT_EQ(a.rightPaveNumber, b.rightPaveNumber);
    EXPECT_STREQ(a.leftPaveFile, b.leftPaveFile);
    EXPECT_STREQ(a.rightPaveFile, b.rightPaveFile);
}

// Rows have no keys here, and the text brings in what the importer must accept: a comment line,
// blank lines, spaces around a row, CRLF ends and a point without its third value, which counts as
// 0.
constexpr const char* kOldDual =
    "; written by an early editor\r\n"
    "[TemplateType]\r\n"
    "dual,7.5,6.25,1.5,-2.5,1.25,7.25,1.75,6.5,-3,0.75\r\n"
    "\r\n"
    "[MedianLower]\r\n"
    "0.5,-0.1,4\r\n"
    "0.25,-0.2,5\r\n"
    "[MedianUpper]\r\n"
    "0.125,0.05,6\r\n"
    "\r\n"
    "[LeftCompulsory]\r\n"
    "  1.5,-0.04,1  \r\n"
    "\r\n"
    "[RightCompulsory]\r\n"
    "1.25,-0.03,2\r\n"
    "0.5,-0.5\r\n"
    "[LeftCutAdditions]\r\n"
    "0,0,1.5,0,2.5,-4,8\r\n"
    "0.5,0.5,2,0,0,0,0\r\n"
    "[LeftFillAdditions]\r\n"
    "0,0,2,0,999,6.5,9\r\n"
    "[RightCutAdditions]\r\n"
    "0,0,1.5,0,999,0,0\r\n"
    "[RightFillAdditions]\r\n"
    "0,0,3,0,999,-5,10\r\n";

// The same template as the version-6 editor saves it.
constexpr const char* kDualTwin =
    "[TemplateType]\nVersion=6\n"
    "Type=Dual,7.5,6.25,1.5,-2.5,1.25,7.25,1.75,6.5,-3,0.75,0,0,0,0,0\n"
    "[LowerMedian]\nLine1=0.5,-0.1,4\nLine2=0.25,-0.2,5\n"
    "[UpperMedian]\nLine1=0.125,0.05,6\n"
    "[LeftCompulsory]\nLine1=1.5,-0.04,1\n"
    "[RightCompulsory]\nLine1=1.25,-0.03,2\nLine2=0.5,-0.5,0\n"
    "[LeftCutAdditions]\nLine1=0,0,1.5,0,2.5,-4,8,0\nLine2=0.5,0.5,2,0,0,0,0,0\n"
    "[RightCutAdditions]\nLine1=0,0,1.5,0,999,0,0,0\n"
    "[LeftFillAdditions]\nLine1=0,0,2,0,999,6.5,9,0\n"
    "[RightFillAdditions]\nLine1=0,0,3,0,999,-5,10,0\n"
    "[LeftLayerWorks]\nPaveNr=0\n[RightLayerWorks]\nPaveNr=0\n";

TEST_F(TemplateFilesTest, AnOldFileImportsToTheRecordOfItsVersion6Twin) {
    const std::string old = Put("Old.tem", kOldDual);
    const std::string twin = Put("Twin.tem", kDualTwin);
    auto imported = Cleared();
    // Every byte is set to a value other than zero, so a field or count the importer failed to set
    // would differ from the twin.
    std::memset(imported.get(), 0x5a, sizeof(TEMPLATE));
    ASSERT_EQ(roadReadOldTemplate(old.c_str(), *imported), 1);
    auto read = Cleared();
    ASSERT_EQ(dbfRoadGrabTemplate(twin.c_str(), *read), 1);
    ExpectSameImportedTemplate(*imported, *read);
    // Spot checks of the field order and the tables.
    EXPECT_EQ(imported->type, kTemplateDual);
    // The old row reads 7.25, 1.75, 6.5 for the right side: width, pivot to median, pivot to
    // shoulder. The left side has its last two the other way round, so an importer treating both
    // alike would swap them here.
    EXPECT_EQ(imported->rightPivotToMedian, 1.75);
    EXPECT_EQ(imported->rightPivotToShoulder, 6.5);
    // Two lower median points and one upper one come before it, in rows 0 to 2.
    EXPECT_EQ(imported->ranges[kLeftCompulsoryRange].first, 3);
    EXPECT_EQ(imported->points[3].code, 1);
    // The two left cut rows come before it. The twin's file puts the right cut section ahead of
    // the left fill, yet the position is the same, so rows are not placed in the order of the
    // file.
    EXPECT_EQ(imported->ranges[kLeftFillRange].first, 2);
    EXPECT_EQ(imported->additions[2].limitOffset, 6.5);
    EXPECT_EQ(uiModalRecords().size(), 0u);

    // Written as version 6 it reads as the import.
    auto again = WrittenAndRead(*imported, "Old_v6.tem");
    // The import gives number 0, as PaveNr=0 in the twin does, but no file name. Nothing is
    // written for that, and a missing link reads back as -1.
    imported->leftPaveNumber = imported->rightPaveNumber = -1;  // no link was written
    ExpectSameImportedTemplate(*imported, *again);
}

TEST_F(TemplateFilesTest, AnOldSingleFileReadsItsSixValuesAndNoMedians) {
    // The type line carries two values more than the six this layout has, and there is a median
    // section a single template does not use. Both are there to be passed over.
    const std::string old = Put("OldSingle.tem",
                                "[TemplateType]\nsingle,3.5,-2,1.25,3.25,-3,0.5,1,101\n"
                                "[MedianLower]\n9,9,9\n[LeftCompulsory]\n1,2,3\n");
    auto t = Cleared();
    ASSERT_EQ(roadReadOldTemplate(old.c_str(), *t), 1);
    EXPECT_EQ(t->type, kTemplateSingle);
    EXPECT_EQ(t->leftCentreWidth, 3.5);
    EXPECT_EQ(t->leftCrossfall, -2);
    EXPECT_EQ(t->leftTestOffset, 1.25);
    EXPECT_EQ(t->rightCentreWidth, 3.25);
    EXPECT_EQ(t->rightCrossfall, -3);
    EXPECT_EQ(t->rightTestOffset, 0.5);
    // No floating test or kerbs in this layout.
    EXPECT_EQ(t->floatingTest, 0);
    EXPECT_EQ(t->leftKerb, 0);
    EXPECT_EQ(t->ranges[kLowerMedianRange].count, 0);
    // The median row took no place in the point table, so the compulsory list starts at its first
    // row.
    EXPECT_EQ(t->ranges[kLeftCompulsoryRange].first, 0);
    EXPECT_EQ(t->points[0].code, 3);
    // Sections missing from the file stay empty.
    EXPECT_EQ(t->ranges[kRightCompulsoryRange].count, 0);
    EXPECT_EQ(t->ranges[kLeftCutRange].count, 0);
}

// The type word has to stand on the row after its heading, in small letters and as the whole word.
// The importer only returns 0, which leaves any message to the caller.
TEST_F(TemplateFilesTest, AnOldFileWithoutItsTypeLineIsRefusedWithoutAMessage) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"no type section", "[LeftCompulsory]\n1,2,3\n"},
        {"type section last", "[LeftCompulsory]\n1,2,3\n[TemplateType]\n"},
        {"capitals", "[TemplateType]\nSingle,3,2,1,3,2,1\n"},
        {"another word", "[TemplateType]\ntriple,3,2,1,3,2,1\n"},
        {"a longer word cut to seven", "[TemplateType]\nsinglex,3,2,1\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = Cleared();
        // The path returned by Put is a temporary, which lives until the end of the whole
        // statement, so its pointer stays valid during the call.
        EXPECT_EQ(roadReadOldTemplate(Put("Bad.tem", c.text).c_str(), *t), 0);
        // A refusal also marks the record itself, so code that ignores the result still finds no
        // usable type.
        EXPECT_EQ(t->type, kTemplateInvalid);
    }
    auto t = Cleared();
    EXPECT_EQ(roadReadOldTemplate((m_jobs / "Missing.tem").string().c_str(), *t), 0);
    EXPECT_EQ(uiModalRecords().size(), 0u);
}

// A full table does not fail the read. The rows that fit are kept, the result is still 1, and the
// cut names the section and row where the first one was left out.
TEST_F(TemplateFilesTest, RowsBeyondATableAreLeftOutAndTheCallerIsToldWhere) {
    std::string v6 =
        "[TemplateType]\nVersion=6\nType=Dual\n[RightLayerWorks]\nLine1=0,1,2,0,0.5,Right\n"
        "[LeftLayerWorks]\n";
    for (int n = 1; n <= 900; ++n)
        v6 += "Line" + std::to_string(n) + "=0,1,2,0,0.01,Layer " + std::to_string(n) + "\n";
    const std::string path = Put("Layers.tem", v6);
    auto t = Cleared();
    // Filled beforehand to show that each read sets it anew, also when there is nothing to report.
    TemplateReadCut cut{"stale", 7};
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *t, &cut), 1);
    EXPECT_EQ(t->ranges[kLeftLayerworksRange].count, kTemplateTableSize);
    EXPECT_STREQ(t->layers[kTemplateTableSize - 1].description, "Layer 800");
    // The right section comes first in the file and still gets no row, because the left layers are
    // placed first and fill the table.
    EXPECT_EQ(t->ranges[kRightLayerworksRange].count, 0);
    EXPECT_EQ(cut.section, "LeftLayerWorks");
    EXPECT_EQ(cut.row, 801);
    EXPECT_EQ(dbfTemplateCutMessage(path.c_str(), cut),
              "Template file " + path +
                  " holds more rows than a template takes; it was cut at row 801 of [LeftLayerWorks]");
    // A file read whole reports no cut.
    ASSERT_EQ(dbfRoadGrabTemplate(Put("Twin.tem", kDualTwin).c_str(), *t, &cut), 1);
    // Row numbers start at 1, so 0 is free to mean that no row was left out.
    EXPECT_EQ(cut.row, 0);

    // The old layout: the medians fill the point table, the first compulsory point is left out.
    std::string old = "[TemplateType]\ndual,1,2,3,4,5,6,7,8,9,10\n[MedianLower]\n";
    // These 799 points and the single upper median point below make exactly 800, so the table is
    // full but not yet cut.
    for (int n = 1; n <= 799; ++n)
        old += "1," + std::to_string(n) + ",0\n";
    old += "[MedianUpper]\n2,1,0\n[LeftCompulsory]\n3,1,0\n3,2,0\n[RightCutAdditions]\n0,0,1,0,999,0,0\n";
    ASSERT_EQ(roadReadOldTemplate(Put("OldFull.tem", old).c_str(), *t, &cut), 1);
    EXPECT_EQ(t->ranges[kUpperMedianRange].count, 1);
    // The empty list starts one past the last row, which is no valid index. The count has to be
    // looked at before the row is used.
    EXPECT_EQ(t->ranges[kLeftCompulsoryRange].first, kTemplateTableSize);
    EXPECT_EQ(t->ranges[kLeftCompulsoryRange].count, 0);
    // The cut stops the point table alone; additions have a table of their own, and a later
    // section still fills it.
    EXPECT_EQ(t->ranges[kRightCutRange].count, 1);
    EXPECT_EQ(cut.section, "LeftCompulsory");
    // Both compulsory points were left out, and the first of them is the one reported.
    EXPECT_EQ(cut.row, 1);
}

}  // namespace
