// SURVEYEXPORTWILD on the real point database: the records of the points
// the filter passes, numbered without gaps, against lines worked by hand
// from the GSI word layout; the records wider than GSI-8 written whole and
// counted in one warning; the ways out and Escape.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "core/atomic_file.h"
#include "database/points/name_filter.h"
#include "escape_press_window.h"
#include "survey/exchange/wild_export.h"
#include "survey/exchange/wild_gsi_line.h"

namespace {

// Drives the export command end to end: points go into the database, dialog answers are queued,
// the command runs, and the file it wrote is read back and compared. Answers have to be queued
// before the command starts, because it takes them as its dialogs come up. Message boxes are
// checked afterwards from the recorded modals. The table of hand-worked records skips the dialogs
// and calls the line formatter directly.
class WildExport : public AsciiImportTest {
protected:
    void TearDown() override {
        // The fault hook outlives the test that installs it, so it is removed here; left in place,
        // it would fail the writes of later tests too.
        SetAtomicFileFault(nullptr);
        AsciiImportTest::TearDown();
    }

    std::filesystem::path Output() const { return m_folder / "points.dat"; }

    // The file dialog (Yes to replacing a file there), then the filter
    // sheet as the project has it.
    void Export(int filterAnswer = IDOK) {
        uiQueueAnswer(IDOK, Output().string());
        // The replace question is answered only when the file already exists. An extra Yes would
        // otherwise be left for the filter sheet and shift the answers behind it.
        if (std::filesystem::exists(Output()))
            uiQueueAnswer(IDYES);
        uiQueueAnswer(filterAnswer);
        surveyExportWild();
    }
    std::vector<std::string> Written() const {
        // Binary mode keeps a carriage return in the line, so a wrong line ending shows up as a
        // mismatch. A missing file reads as no lines, the same as an empty one, so tests that care
        // check existence themselves.
        std::ifstream in(Output(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static std::vector<ModalRecord> Warnings() {
        std::vector<ModalRecord> warnings;
        for (const ModalRecord& box : MessageBoxes())
            if (box.caption == "Warning")
                warnings.push_back(box);
        return warnings;
    }
    // Replaces the stored name filter with a reset one holding a single exclude pattern; call it
    // before Export(), whose OK on the filter sheet accepts the filter as stored.
    static void Exclude(const char* pattern) {
        NAMEFILT filter;
        dbfResetFilter(filter);
        std::strcpy(filter.exclude[0], pattern);
        dbfSaveNameFilter(&filter);
    }
};

TEST_F(WildExport, ThePointNamed7IsTheRecordOfTheFormatsExample) {
    // The second argument is y and goes to word 81, the third is x and goes to word 82: 1.5 m
    // becomes 1500 mm, padded to eight digits.
    AddPoint("7", 1.5, 2.25, 0);
    Export();
    EXPECT_EQ(Written(), std::vector<std::string>{"110001+00000007 81..10+00001500 82..10+00002250 83..10+00000000"});
    EXPECT_TRUE(Messages().empty());
    const ModalRecord& files = uiModalRecords().front();
    EXPECT_EQ(files.kind, "FileDialog");
    EXPECT_EQ(files.caption, "Select ASCII File to Store to...");
}

TEST_F(WildExport, RecordsWorkedByHand) {
    // Signs both ways, rounding to the millimetre both ways, a name padded
    // with zeros (not blanks), one of eight characters exactly and longer
    // ones, the last millimetre below 100 km and 100 km itself.
    const struct {
        const char* name;
        double y, x, z;
        bool wide;
        const char* record;
    } cases[] = {
        {"A", -1.5, 2.0004, 3.0006, false, "110001+0000000A 81..10-00001500 82..10+00002000 83..10+00003001"},
        {" P 12 ", 99999.9994, -0.25, -12.3456, false,
         "110001+0000P 12 81..10+99999999 82..10-00000250 83..10-00012346"},
        {"ABCDEFGH", 0, 0, 0, false, "110001+ABCDEFGH 81..10+00000000 82..10+00000000 83..10+00000000"},
        {"ABCDEFGHI", 0, 0, 0, true, "110001+ABCDEFGHI 81..10+00000000 82..10+00000000 83..10+00000000"},
        {"SIXTEEN_CHARS_16", 1, 1, 1, true, "110001+SIXTEEN_CHARS_16 81..10+00001000 82..10+00001000 83..10+00001000"},
        {"K", 0, -100000, 0, true, "110001+0000000K 81..10+00000000 82..10-100000000 83..10+00000000"},
        {"L", 99999.9996, 0, 0, true, "110001+0000000L 81..10+100000000 82..10+00000000 83..10+00000000"},
    };
    for (const auto& c : cases) {
        SURVCOORD point{};
        std::strcpy(point.name, c.name);
        point.y = c.y;
        point.x = c.x;
        point.z = c.z;
        std::string line;
        // The result is true when a word needs more than eight characters. For "L", 99999.9996 m
        // is 99999999.6 mm, which rounds up to the nine-digit 100000000, while 99999.9994 m rounds
        // down and still fits.
        EXPECT_EQ(surveyFormatWildLine(line, 1, point), c.wide) << c.name;
        EXPECT_EQ(line, c.record);
    }
}

TEST_F(WildExport, PointsTheFilterRejectsTakeNoNumber) {
    AddPoint("K1", 10, 20, 1);
    AddPoint("SKIP", 11, 21, 2);
    AddPoint("K2", 12, 22, 3);
    AddPoint("K3", 13, 23, 4);
    Exclude("SKIP");
    Export();
    const std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> numbers;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("SKIP"), std::string::npos);
        // The first six characters are the word index 11 and the four-digit record number, so a
        // number spent on the rejected point would show as a gap.
        numbers.push_back(line.substr(0, 6));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"110001", "110002", "110003"}));
}

TEST_F(WildExport, ASouthernLoPointIsWrittenWholeAndWarnedOfOnce) {
    // x of a southern LO system: 3750 km from the equator.
    AddPoint("S1", 12345.678, 3750123.4564, 1234.5, 1);
    AddPoint("S2", -23456.789, 3750200.0, 1200, 1);
    AddPoint("N1", 100, 200, 10, 1);
    Export();
    const std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> sorted = lines;
    // Sorting by the eight name characters after the sign makes the checks independent of the
    // order in which the database gives the points.
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return a.substr(7, 8) < b.substr(7, 8);
    });
    // 3750123.4564 m rounds to 3750123456 mm, ten digits kept whole; the other words of the record
    // stay at eight.
    EXPECT_EQ(sorted[1].substr(6), "+000000S1 81..10+12345678 82..10+3750123456 83..10+01234500");
    EXPECT_EQ(sorted[2].substr(6), "+000000S2 81..10-23456789 82..10+3750200000 83..10+01200000");
    EXPECT_EQ(sorted[0].substr(6), "+000000N1 81..10+00100000 82..10+00200000 83..10+00010000");
    const std::vector<ModalRecord> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.substr(0, 32), "2 points were written with words");
    EXPECT_NE(warnings[0].text.find("GSI-8"), std::string::npos);
}

TEST_F(WildExport, The10000thPointHasAFiveDigitNumber) {
    for (int i = 1; i <= 10001; ++i)
        AddPoint(("W" + std::to_string(i)).c_str(), i * 0.01, i * 0.02, 0);
    Export();
    const std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 10001u);
    // Index 9998 holds record 9999, the last with four digits. Names and coordinates all fit eight
    // characters here, so the extra character in the next line can only come from the number.
    EXPECT_EQ(lines[9998].substr(0, 7), "119999+");
    EXPECT_EQ(lines[9999].substr(0, 8), "1110000+");
    EXPECT_EQ(lines[9999].size(), lines[9998].size() + 1);
    EXPECT_EQ(lines[10000].substr(0, 8), "1110001+");
    const std::vector<ModalRecord> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    // Records 10000 and 10001 are the two counted: a five-digit number makes a record wide even
    // when its coordinates fit.
    EXPECT_EQ(warnings[0].text.substr(0, 13), "2 points were");
}

TEST_F(WildExport, CancellingTheFilterSheetLeavesAnEmptyFile) {
    AddPoint("C", 1, 1);
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // Export() looks for the file.
    std::ofstream(Output()) << "old contents\n";
    Export(IDCANCEL);
    ASSERT_TRUE(std::filesystem::exists(Output()));
    EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
}

TEST_F(WildExport, CancellingTheFileDialogWritesNothing) {
    AddPoint("C", 1, 1);
    // Export() is not used here because its further answers would stay queued after the cancelled
    // dialog.
    uiQueueAnswer(IDCANCEL);
    surveyExportWild();
    EXPECT_FALSE(std::filesystem::exists(Output()));
    EXPECT_EQ(uiModalRecords().size(), 1u) << "no filter sheet follows";
}

TEST_F(WildExport, EscapeKeepsTheRecordsWrittenBeforeIt) {
    for (int i = 1; i <= 5; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i, i);
    {
        // Pressed once the command runs: seen at the poll after the first point.
        EscapePressWindow escape(Cad(), [] { return true; });
        Export();
    }
    const std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 7), "110001+");
}

TEST_F(WildExport, AFailedWriteIsToldAndLeavesTheOldFile) {
    AddPoint("F", 1, 1);
    std::ofstream(Output()) << "old contents\n";
    // Only the sync step reports an error; the steps before it succeed, so the failure comes late
    // in the write and the old contents must still survive.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    Export();
    EXPECT_EQ(Told(), std::vector<std::string>{"Error writing to file"});
    EXPECT_EQ(Written(), std::vector<std::string>{"old contents"});
}

TEST_F(WildExport, WithoutAPointDatabaseNothingIsAsked) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Drops any answer left over from closing the database, so the command starts with an empty
    // queue.
    uiClearAnswers();
    surveyExportWild();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
