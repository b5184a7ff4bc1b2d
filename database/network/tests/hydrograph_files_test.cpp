#include "database/network/hydrograph_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/atomic_file.h"
#include "network_fixture.h"
#include "script_output.h"

namespace {

// Arrays with a guard entry past their end, to catch a read beyond them.
struct Hydrograph {
    std::vector<int> times = std::vector<int>(kHydrographEntries + 1, -7);
    std::vector<double> inflows = std::vector<double>(kHydrographEntries + 1, -7.0);
};

class HydrographFilesTest : public NetworkTest {
protected:
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        NetworkTest::TearDown();
    }

    std::string PathOf(const char* name) const { return (m_jobs / name).string(); }

    static long RecordCount(const std::string& path) {
        DATA4St* table = d4open(dbfCodeBase(), path.c_str());
        if (!table)
            return -1;
        const long count = dfile4recCount(table);
        d4close(table);
        return count;
    }

    // The project folder's file names, sorted.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<FIELD4INFO> Fields() { return {{"TIME", 'N', 5, 0}, {"INFLOW", 'N', 13, 5}}; }

    // A table of n records, record i holding TIME i + 1 and INFLOW i / 10.
    static void WriteRising(const std::string& path, int n) {
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({{"TIME", std::to_string(i + 1)}, {"INFLOW", std::to_string(i / 10.0)}});
        WriteTable(path, Fields(), rows);
    }
};

TEST_F(HydrographFilesTest, AMissingFileIsMadeWithZeroRecordsAndReadAsZeros) {
    const std::string path = PathOf("Node1.dbf");
    Hydrograph h;
    ASSERT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);
    EXPECT_EQ(RecordCount(path), kHydrographEntries);
    for (int i = 0; i < kHydrographEntries; ++i)
        ASSERT_TRUE(h.times[i] == 0 && h.inflows[i] == 0.0) << i;
    EXPECT_EQ(h.times[kHydrographEntries], -7);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HydrographFilesTest, AFileNamedWithoutExtensionIsTheTableWithDbf) {
    const std::string path = PathOf("Node2");
    WriteRising(path + ".dbf", 3);
    Hydrograph h;
    ASSERT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);
    EXPECT_EQ(h.times[2], 3);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(HydrographFilesTest, AMissingFolderIsReportedAndTheArraysKept) {
    const std::string path = (m_folder / "Nowhere" / "Node1.dbf").string();
    Hydrograph h;
    EXPECT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 1);
    EXPECT_EQ(dbfSaveInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 1);
    const std::string text = "Path: " + path + "\nspecified for the inflow hydrograph does not exist";
    EXPECT_EQ(Messages(), (std::vector<std::string>{text, text}));
    EXPECT_EQ(h.times[0], -7);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Nowhere"));
}

// The records a save writes follow the last entry that flows.
struct LengthCase {
    const char* name;
    std::vector<std::pair<int, double>> set;  // entries given time e + 1 and that inflow
    long records;
};

class HydrographLengthTest : public HydrographFilesTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(HydrographLengthTest, ASaveWritesUpToOnePastTheLastFlowingEntryAndReadsBackTheSame) {
    const LengthCase& c = GetParam();
    Hydrograph h;
    std::fill(h.times.begin(), h.times.end(), 0);
    std::fill(h.inflows.begin(), h.inflows.end(), 0.0);
    for (const auto& [entry, inflow] : c.set) {
        h.times[entry] = entry + 1;
        h.inflows[entry] = inflow;
    }
    const std::string path = PathOf("Node3.dbf");
    ASSERT_EQ(dbfSaveInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);
    EXPECT_EQ(RecordCount(path), c.records);

    Hydrograph back;
    ASSERT_EQ(dbfOpenInflowHydrograph(path.c_str(), back.times.data(), back.inflows.data()), 0);
    for (int i = 0; i < kHydrographEntries; ++i) {
        const bool written = i < c.records;
        ASSERT_EQ(back.times[i], written ? h.times[i] : 0) << i;
        ASSERT_NEAR(back.inflows[i], written ? h.inflows[i] : 0.0, 5e-6) << i;
    }
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HydrographLengthTest,
    ::testing::Values(LengthCase{"LastFlowAtNine", {{0, 1.5}, {4, -2.25}, {9, 12345.67891}}, 11},
                      LengthCase{"AllZero", {}, 5039},
                      LengthCase{"TooLittleFlowIsNotFlow", {{3, 2.0}, {20, 0.000009}}, 5},
                      LengthCase{"NegativeFlowIsNotFlow", {{3, 2.0}, {20, -4.0}}, 5},
                      LengthCase{"TheLeastFlowCounts", {{3, 2.0}, {20, 0.00001}}, 22},
                      LengthCase{"FlowAtTheLastEntrySaved", {{5037, 3.0}}, 5039},
                      LengthCase{
                          "FlowAtTheEntriesNeverSavedIsLost", {{7, 1.0}, {5038, 3.0}, {5039, 4.0}}, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HydrographFilesTest, ReadingStopsAtTheArraysEnd) {
    for (int records : {kHydrographEntries, kHydrographEntries + 1}) {
        const std::string path = PathOf(("Long" + std::to_string(records) + ".dbf").c_str());
        WriteRising(path, records);
        Hydrograph h;
        ASSERT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);
        EXPECT_EQ(h.times[kHydrographEntries - 1], kHydrographEntries);
        EXPECT_NEAR(h.inflows[kHydrographEntries - 1], (kHydrographEntries - 1) / 10.0, 1e-9);
        EXPECT_EQ(h.times[kHydrographEntries], -7) << records;
        EXPECT_EQ(h.inflows[kHydrographEntries], -7.0) << records;
    }
}

TEST_F(HydrographFilesTest, AFileThatCannotBeReadIsRefusedAndLeftAsItIs) {
    const std::string path = PathOf("Node4.dbf");
    WriteRising(path, 30);
    std::string bytes = Bytes(path);
    bytes.resize(40);  // the header cut short
    std::ofstream(path, std::ios::binary) << bytes;
    Hydrograph h;
    EXPECT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 1);
    EXPECT_EQ(Bytes(path), bytes);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Unable to open inflow hydrograph file " + path + "\n", 0), 0u)
        << messages[0];
    EXPECT_GT(messages[0].size(), ("Unable to open inflow hydrograph file " + path + "\n").size());
}

TEST_F(HydrographFilesTest, ATableWithoutTimesOrFlowsOrWithANegativeTimeIsRefused) {
    struct RefusedCase {
        const char* name;
        std::vector<FIELD4INFO> fields;
        std::vector<Row> rows;
        std::string problem;
    };
    const std::vector<RefusedCase> cases = {
        {"no TIME", {{"STEP", 'N', 5, 0}, {"INFLOW", 'N', 13, 5}}, {{{"STEP", "1"}, {"INFLOW", "2.5"}}},
         "has no TIME field"},
        {"no INFLOW", {{"TIME", 'N', 5, 0}, {"FLOW", 'N', 13, 5}}, {{{"TIME", "1"}, {"FLOW", "2.5"}}},
         "has no INFLOW field"},
        {"neither", {{"NOTE", 'C', 10, 0}}, {{{"NOTE", "x"}}}, "has no TIME field"},
        {"a negative time",
         Fields(),
         {{{"TIME", "1"}, {"INFLOW", "1.5"}}, {{"TIME", "2"}, {"INFLOW", "2.5"}}, {{"TIME", "-3"}, {"INFLOW", "3.5"}}},
         "has a negative time in record 3"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RefusedCase& c = cases[i];
        const std::string path = PathOf(("Refused" + std::to_string(i) + ".dbf").c_str());
        uiClearAnswers();
        WriteTable(path, c.fields, c.rows);
        const std::string before = Bytes(path);
        Hydrograph h;
        EXPECT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 1) << c.name;
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Inflow hydrograph file " + path + "\n" + c.problem}))
            << c.name;
        EXPECT_EQ(std::count(h.times.begin(), h.times.begin() + kHydrographEntries, 0), kHydrographEntries)
            << c.name;
        EXPECT_EQ(std::count(h.inflows.begin(), h.inflows.begin() + kHydrographEntries, 0.0), kHydrographEntries)
            << c.name;
        EXPECT_EQ(Bytes(path), before) << c.name;
    }
    // A time of zero is a time.
    const std::string path = PathOf("Zero.dbf");
    WriteTable(path, Fields(), {{{"TIME", "0"}, {"INFLOW", "1.5"}}, {{"TIME", "5"}, {"INFLOW", "2.5"}}});
    Hydrograph h;
    uiClearAnswers();
    EXPECT_EQ(dbfOpenInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);
    EXPECT_EQ(h.times[1], 5);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HydrographFilesTest, ASaveThatFailsLeavesTheOldFileAndNoOther) {
    const std::string path = PathOf("Node5.dbf");
    WriteRising(path, 30);
    const std::string before = Bytes(path);
    const std::vector<std::string> listed = Listing();
    Hydrograph h;
    std::fill(h.times.begin(), h.times.end(), 1);
    std::fill(h.inflows.begin(), h.inflows.end(), 1.0);
    const auto save = [&] {
        EXPECT_EQ(dbfSaveInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 1);
    };
    // A disk that fills part way through the table, then a rename refused.
    WithFileSizeLimit(4096, save);
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? 28 : 0; });
    save();
    const std::string text = "Unable to create inflow hydrograph file";
    EXPECT_EQ(Messages(), (std::vector<std::string>{text, text}));
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(Listing(), listed);
}

// What ogrinfo -al prints of the table, as "TIME INFLOW" lines.
std::string OgrRecords(const std::string& path) {
    std::istringstream lines(CommandOutput("ogrinfo -ro -al -q '" + path + "'"));
    std::string line;
    std::string records;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, kind, equals, value;
        if (!(words >> name >> kind >> equals >> value) || equals != "=")
            continue;
        if (name == "TIME")
            records += value + " ";
        else if (name == "INFLOW")
            records += value + "\n";
    }
    return records;
}

TEST_F(HydrographFilesTest, ASavedTableReadsTheSameInDbfreadAndOgr) {
    Hydrograph h;
    std::fill(h.times.begin(), h.times.end(), 0);
    std::fill(h.inflows.begin(), h.inflows.end(), 0.0);
    const std::vector<std::pair<int, double>> entries = {
        {5, 0.00001}, {10, -3.5}, {99999, 1234567.12345}, {-9999, 42.0}, {60, 0.25}};
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::tie(h.times[i], h.inflows[i]) = entries[i];
    const std::string path = PathOf("Node6.dbf");
    ASSERT_EQ(dbfSaveInflowHydrograph(path.c_str(), h.times.data(), h.inflows.data()), 0);

    std::string expected;
    for (int i = 0; i < 6; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %.5f\n", h.times[i], h.inflows[i]);
        expected += line;
    }
    const std::string dbfread = ScriptOutput("hydrograph_by_dbfread.py", path);
    EXPECT_EQ(dbfread.substr(0, expected.size()), expected) << dbfread.substr(0, 400);
    EXPECT_EQ(std::count(dbfread.begin(), dbfread.end(), '\n'), 6);

    EXPECT_EQ(OgrRecords(path), expected);
}

}  // namespace
