// What a long section leaves in its files: the ASCII file read back by a
// plain CSV reader beside the road's records, the road's section file saved,
// reopened and read field by field, and the ASCII file left as it was when
// the user cancels its dialog or its writing fails.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "escape_when.h"
#include "long_section_fixture.h"

namespace {

// Runs the extraction over the same three bend points on a sloping site and compares what the
// files on disk hold with the records Stored() reads from the road. Answers to the message boxes
// and dialogs are queued before Start, in the order in which the run asks for them, so a queue out
// of step answers the wrong question. Some tests let the run finish, while others stop it at the
// save dialog, in the write or part way along the route.
class LongExtractFiles : public LongSectionTest {
protected:
    void SetUp() override {
        LongSectionTest::SetUp();
        Site(Plane);
        for (std::size_t i = 0; i < m_route.size(); ++i)
            Point(m_names[i], m_route[i].first, m_route[i].second, 0, kBendSurface);
    }
    void TearDown() override {
        // TearDown runs even after a failed ASSERT, so a fault set by one test cannot reach the
        // next test or the base fixture's own teardown.
        SetAtomicFileFault(nullptr);
        LongSectionTest::TearDown();
    }
    // The run with the ASCII file asked for; the save dialog's answers
    // follow "Add section to road 1".
    void RunSavingTo(const std::vector<std::pair<int, std::string>>& saveAnswers) {
        // The 1014 box is what brings up the save dialog; the test of the section file passes an
        // empty string instead and queues no dialog answer.
        AnswerByName("check 1014", m_names);
        uiQueueAnswer(IDYES);
        for (const auto& [answer, text] : saveAnswers)
            uiQueueAnswer(answer, text);
        Start(terrainLongSectionExtract);
    }
    std::string Ascii() const { return (m_jobs / "ground.dat").string(); }
    static std::string Text(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The file's rows as Python's csv module reads them, one line each with
    // the fields joined by '|'.
    std::vector<std::string> CsvRows(const std::string& path) const {
        const std::string out = (m_folder / "rows.txt").string();
        // Both paths stand in single quotes inside the shell command, so neither may contain one.
        const std::string command = "python3 -c \"import csv,sys\nfor r in csv.reader(open(sys.argv[1])): "
                                    "print('|'.join(r))\" '" + path + "' > '" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<std::string> rows;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);)
            rows.push_back(line);
        return rows;
    }

    // Off the grid's lines, so that no crossing shares a bend point's chainage.
    const std::vector<std::pair<double, double>> m_route = {{1015, 2012}, {1105, 2091}, {1181, 2185}};
    // Paired by index with m_route, so the two lists must keep the same length and order.
    const std::vector<std::string> m_names = {"BEND1", "BEND2", "BEND3"};
};

// An empty field in the middle is kept but one at the end is dropped: "a||b" gives three fields,
// "a|b|" gives two and an empty row none.
std::vector<std::string> SplitFields(const std::string& row) {
    std::vector<std::string> fields;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    return fields;
}

TEST_F(LongExtractFiles, TheAsciiFileReadsBackAsCsvRowsOfTheRoadsRecords) {
    RunSavingTo({{IDOK, Ascii()}});
    const std::vector<StoredLongPoint> stored = Stored();
    const std::vector<std::string> rows = CsvRows(Ascii());
    ASSERT_EQ(rows.size(), stored.size());
    ASSERT_GT(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        const std::vector<std::string> f = SplitFields(rows[i]);
        const StoredLongPoint& p = stored[i];
        // A bend point (kind 5) has chainage, elevation, name, y and x; other records have only
        // the first two.
        ASSERT_EQ(f.size(), p.kind == 5 ? 5u : 2u);
        // Half a millimetre is the most that rounding to three decimals can move a value: 12.3456
        // written as 12.346 is off by 0.0004.
        EXPECT_NEAR(std::stod(f[0]), p.chainage, 5e-4);
        EXPECT_NEAR(std::stod(f[1]), p.elevation, 5e-4);
        if (p.kind == 5) {
            EXPECT_EQ(f[2], p.name);
            EXPECT_NEAR(std::stod(f[3]), p.y, 5e-4);
            EXPECT_NEAR(std::stod(f[4]), p.x, 5e-4);
        }
    }
}

TEST_F(LongExtractFiles, TheRoadsSectionFileSavedAndReopenedHoldsEveryField) {
    AnswerByName("", m_names, 500);
    uiQueueAnswer(IDYES);
    Start(terrainLongSectionExtract);
    // Taken before the road is closed, as the reference for what the reopened file must hold.
    const std::vector<StoredLongPoint> before = Stored();
    uiClearAnswers();
    uiQueueAnswer(IDYES);  // "Save changes to Road 1"
    dbfRoadInit(0, 1);
    ASSERT_TRUE(std::filesystem::exists(m_jobs / "Site.1.sec")) << "saved beside the project";

    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    double chainage = kFirstChainage;
    std::size_t i = 0;
    // chainage is both the place searched from and the place found, so the loop carries its
    // position in it.
    for (unsigned record = dbfFindChainage(chainage, 1); record != 0 && chainage != kNoChainage;
         record = dbfNextChainage(chainage, 1), ++i) {
        // Guards before[i] against extra records; the count after the loop catches missing ones.
        ASSERT_LT(i, before.size());
        SCOPED_TRACE(chainage);
        const StoredLongPoint& p = before[i];
        CHGBASE c{};
        ASSERT_EQ(dbfGrabChg(record, &c), 1);
        EXPECT_EQ(c.chainage, p.chainage);
        EXPECT_EQ(c.labelKind, p.kind);
        EXPECT_EQ(c.switchedOff, 0);
        XSECTION section{};
        section.capacity = kSectionCapacity;
        ASSERT_EQ(dbfGrabSect(c.chainage, 1, &section), 1);
        ASSERT_EQ(section.count, 1);
        EXPECT_EQ(section.points[0].offset, 0);
        EXPECT_EQ(section.points[0].elevation, p.elevation);
        EXPECT_EQ(section.points[0].code, 0);
        if (p.kind == 5) {
            EXPECT_NEAR(c.y, p.y, 1e-6);
            EXPECT_NEAR(c.x, p.x, 1e-6);
            CHGDATA extra{};
            ASSERT_EQ(dbfGrabExtra(c.chainage, &extra), 1);
            // The name starts four bytes into the extra data.
            EXPECT_STREQ(reinterpret_cast<const char*>(extra.data + 4), p.name.c_str());
        } else {
            EXPECT_EQ(c.y, 0);
            EXPECT_EQ(c.x, 0);
            EXPECT_EQ(c.extra, 0u);
        }
        // The section and extra records have been read since, so the chainage is looked up again
        // for dbfNextChainage to step on from this record.
        dbfFindChainage(chainage, 1);
    }
    EXPECT_EQ(i, before.size());
    EXPECT_EQ(before.front().chainage, 500);
    dbfRoadClose();
}

TEST_F(LongExtractFiles, ACancelledSaveDialogWritesNothing) {
    RunSavingTo({{IDCANCEL, ""}});
    EXPECT_FALSE(std::filesystem::exists(Ascii()));
    for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
        EXPECT_NE(entry.path().extension(), ".dat") << entry.path();
    // "Add section to road 1" was already answered yes, yet cancelling the later dialog leaves the
    // road without records too.
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(ReportLines().empty() || ReportLines().back().empty());
}

TEST_F(LongExtractFiles, AFailedWriteLeavesTheOlderFileAsItWas) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run starts.
    std::ofstream(Ascii()) << "older\n";
    // The disk fills once the run is under way (the project's own settings
    // are written whole too, before).
    static bool full = false;
    // Static so that the fault function, which captures nothing, can read it; reset because it
    // would keep its value if the test were repeated in one process.
    full = false;
    // Used only to watch the help line: the condition returns false, so Escape is not pressed, and
    // full stays true once set.
    EscapeWhen fill(*m_cad, [this] {
        full = full || HelpLine().find("Scanning") != std::string::npos;
        return false;
    });
    SetAtomicFileFault([](AtomicFileStep step) { return full && step == AtomicFileStep::Sync ? ENOSPC : 0; });
    RunSavingTo({{IDOK, Ascii()}, {IDYES, ""}});  // the dialog, then "already exists ... replace it?"
    EXPECT_EQ(Text(Ascii()), "older\n");
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_FALSE(Stored().empty()) << "the road keeps its points";
}

TEST_F(LongExtractFiles, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    const std::string existing = (m_jobs / "Ground.DAT").string();
    std::ofstream(existing) << "older\n";
    RunSavingTo({{IDOK, Ascii()}, {IDYES, ""}});  // the dialog, then "ground.dat already exists ... replace it?"
    const std::vector<ModalRecord> asked = Boxes("Store long section to ...");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "ground.dat already exists.\nDo you want to replace it?");
    // Read under the old spelling: on a case-sensitive file system Ground.DAT and ground.dat would
    // be two files.
    const std::vector<std::string> rows = CsvRows(existing);
    EXPECT_EQ(rows.size(), Stored().size());
    EXPECT_GT(rows.size(), 5u);
    EXPECT_EQ(EntriesSpelled(m_jobs, "ground.dat"), 0) << "a second file beside the one replaced";
}

TEST_F(LongExtractFiles, EscapePartWayKeepsWhatWasWrittenInBothFiles) {
    // Must be in scope before the run starts, because Start carries the extraction through before
    // it returns.
    EscapeWhen escape(*this, *m_cad, "Scanning BEND2 to BEND3");
    RunSavingTo({{IDOK, Ascii()}});
    ASSERT_TRUE(escape.Pressed());
    const std::vector<StoredLongPoint> stored = Stored();
    const std::vector<std::string> rows = CsvRows(Ascii());
    ASSERT_EQ(rows.size(), stored.size());
    // At least BEND1, one crossing and BEND2.
    ASSERT_GE(stored.size(), 3u);
    EXPECT_EQ(stored.back().name, "BEND2") << "the run stopped on the second segment";
}

}  // namespace
