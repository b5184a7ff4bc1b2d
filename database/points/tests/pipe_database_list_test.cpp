/*
 * Checks how the numbered Line keys of the PipeDatabase section become a list of names and paths,
 * read either from the open project's settings or from a project file handed in. The first and
 * last tests write the settings and compare the entries flattened to name|path; the middle one
 * writes a file of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "database/points/pipe_database_list.h"
#include "database_fixture.h"

namespace {

class PipeDatabaseList : public DatabaseTest {};

std::vector<std::string> ListedLines(const std::vector<PipeDatabaseEntry>& list) {
    std::vector<std::string> lines;
    for (const PipeDatabaseEntry& entry : list)
        lines.push_back(entry.name + "|" + entry.path);
    return lines;
}

}  // namespace

TEST_F(PipeDatabaseList, EntriesAreReadInKeyOrderUpToTheFirstEmptyOneWithTheirNamesAndPathsCut) {
    // 30 characters are cut to 24 for the name, and 6 + 294 = 300 to 259 for the path.
    const std::string name30(30, 'N');
    const std::string path300 = "/jobs/" + std::string(294, 'p');
    struct Case {
        std::vector<std::pair<const char*, std::string>> keys;
        std::vector<std::string> listed;
    };
    // A missing key ends the list: Line3 is not reached without Line2, and Line2 alone gives
    // nothing. An entry with only a name or only a path still counts, its other half empty.
    const std::vector<Case> cases = {
        {{{"Line1", "Water,/jobs/w.dbf"}, {"Line3", "Gas,/jobs/g.dbf"}}, {"Water|/jobs/w.dbf"}},
        {{{"Line2", "Gas,/jobs/g.dbf"}}, {}},
        {{{"Line1", name30 + "," + path300}}, {name30.substr(0, 24) + "|" + path300.substr(0, 259)}},
        {{{"Line1", ",C:\\Jobs\\unnamed.dbf"}, {"Line2", "Cables"}}, {"|C:\\Jobs\\unnamed.dbf", "Cables|"}},
    };
    for (const Case& c : cases) {
        // Keys of the case before would otherwise remain: its Line1 would make the second case
        // list two entries instead of none.
        coreDeleteJobSection("PipeDatabase");
        for (const auto& [key, value] : c.keys)
            coreSetJobDefault("PipeDatabase", key, value.c_str());
        // The message reads the first key, so a case needs at least one.
        EXPECT_EQ(ListedLines(dbfPipeDatabaseList()), c.listed) << c.keys[0].second;
    }
}

TEST_F(PipeDatabaseList, AtMostTwentyAreUsedAndAProjectFileReadsAsTheOpenProject) {
    const std::string file = (m_jobs / "Other.tvp").string();
    {
        // The stream lives in its own block so that it is closed, and its lines written out,
        // before the project file is read.
        std::ofstream out(file);
        out << "[PipeDatabase]\n";
        for (int n = 1; n <= 22; ++n)
            out << "Line" << n << "=P" << n << ",/jobs/p" << n << ".dbf\n";
    }
    TINIFile project(file.c_str());
    const std::vector<PipeDatabaseEntry> list = dbfPipeDatabaseList(project);
    // 22 lines are written and 20 come back; the assertion stops the test before list[19] is read
    // from a shorter list.
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[19].name, "P20");
    EXPECT_EQ(list[19].path, "/jobs/p20.dbf");
}

TEST_F(PipeDatabaseList, ANameOrPathWithCommasIsStoredWithBlanksAndReadsBackAsTwoFields) {
    // The comma separates the two fields, so one inside a field is replaced by a blank; "Main,
    // old" gets two blanks, the replaced comma and its own.
    const std::string value = dbfPipeDatabaseValue("Main, old", "/jobs/a,b/pipes.dbf");
    EXPECT_EQ(value, "Main  old,/jobs/a b/pipes.dbf");
    coreSetJobDefault("PipeDatabase", "Line1", value.c_str());
    EXPECT_EQ(ListedLines(dbfPipeDatabaseList()),
              (std::vector<std::string>{"Main  old|/jobs/a b/pipes.dbf"}));
}
