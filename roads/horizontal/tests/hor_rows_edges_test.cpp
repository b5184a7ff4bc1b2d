/*
 * Sends alignment and element rows through a design file in the temporary directory and back, to
 * show that odd names, odd types and a failed save lose no row. roadPILine or roadElementLine
 * makes each line, roadWriteDesignSection puts the lines in an INI_LIST, and Save writes the file.
 * A second INI_LIST on the same path then hands the lines to a callback. Paths carry the process
 * id, so runs side by side do not meet in one file. The last test parses lines directly, without a
 * file.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/ini_list.h"
#include "horizontal/design_rows.h"
#include "platform/ui/modal_answers.h"
#include "shell/design_section.h"

namespace {

// The PI names read back once rows of these names were written, saved and
// loaded again.
std::vector<std::string> NamesReadBack(const std::vector<std::string>& names) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hor_rows_edges_" + std::to_string(::getpid()) + ".des");
    // Starts from no file, so the names read back can only be those written below.
    std::filesystem::remove(path);
    {
        // This list ends with its block, so the names are read from the file by a new list and not
        // from what this one holds.
        INI_LIST file(path.c_str());
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < names.size(); ++i) {
            HorPIRow row{};
            // The size cuts a name too long for the field and still ends it with a NUL; going
            // through "%s" keeps a percent sign in a name from being read as a conversion.
            std::snprintf(row.name, sizeof row.name, "%s", names[i].c_str());
            lines.push_back(roadPILine(row, static_cast<int>(i)));
        }
        roadWriteDesignSection(file, kAlignmentSection, lines);
        EXPECT_TRUE(file.Save());
    }
    INI_LIST file(path.c_str());
    std::vector<std::string> read;
    roadReadDesignSection(&file, kAlignmentSection, 100,
                          [&](int, const char* text) { read.push_back(roadParsePILine(text).name); });
    std::filesystem::remove(path);
    // remove does nothing when there is no such file, so this holds whether or not a save made a
    // backup.
    std::filesystem::remove(std::filesystem::path(path).replace_extension("bak"));
    return read;
}

}  // namespace

// A name is one line of the file: a line break or a tab before a '[' in it
// would start a section there, ending the alignment before that PI.
TEST(HorRowsEdges, ANameWithControlCharactersKeepsEveryPIAfterIt) {
    uiClearAnswers();
    struct Case {
        const char* name;
        const char* readBack;
    };
    // Blanks and control characters before a leading '[' go and the bracket turns into '(', so
    // "\t[x" gives "(x". After other text the bracket stays and each control character becomes one
    // space, so "\r\n" gives two. A name of just a line break is left empty and takes PI and its
    // index, here 1.
    for (const Case c : {Case{"\t[x", "(x"}, Case{" \t [z", "(z"}, Case{"A\n[B]", "A [B]"}, Case{"A\r\n[B]", "A  [B]"},
                         Case{"Tab\tin", "Tab in"}, Case{"\n", "PI1"}}) {
        const std::vector<std::string> read = NamesReadBack({"S", c.name, "E"});
        // Stops here on a wrong count, since the lines below index the second and third names.
        ASSERT_EQ(read.size(), 3u) << c.name;
        EXPECT_EQ(read[1], c.readBack);
        EXPECT_EQ(read[2], "E");
    }
}

// A disk that takes only part of a long alignment: the save says so and the
// file keeps its old rows whole.
TEST(HorRowsEdges, ASaveTheDiskCutsShortKeepsTheOldAlignment) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hor_rows_cut_" + std::to_string(::getpid()) + ".des");
    const std::string old = "[HorizontalAlignment]\nS,0.000,0.000,0.000,1.000000,2.000000,0,0.000\n"
                            "E,0.000,0.000,0.000,3.000000,4.000000,1,0.000\n";
    // The unnamed stream closes at the end of this statement, so the old rows are in the file
    // before the fork.
    std::ofstream(path, std::ios::binary) << old;
    // The size limit holds for a whole process and a lowered hard limit cannot normally be raised
    // again, so it is set in a child and the tests after this one keep theirs.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A write past the limit raises SIGXFSZ, which would end the child; with the signal
        // ignored the write fails instead, and Save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        INI_LIST file(path.c_str());
        std::vector<std::string> lines;
        // Each line takes more than 40 bytes, so 2000 of them need over 80000 bytes against the
        // 4096 allowed.
        for (int i = 0; i < 2000; ++i) {
            HorPIRow row{};
            row.y = i;
            lines.push_back(roadPILine(row, i));
        }
        roadWriteDesignSection(file, kAlignmentSection, lines);
        const bool saved = file.Save();
        file.SetModified(FALSE);  // nothing saved again as the list goes
        // Leaves without the exit handlers and stream flushing inherited from the parent. The code
        // is turned round: 0 means Save reported failure, which is what the test wants.
        std::_Exit(saved ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    uiClearAnswers();
    // A child ended by a signal fails here too, as its exit status means something only once
    // WIFEXITED holds.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the cut save was reported as done";
    std::ifstream in(path, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    INI_LIST file(path.c_str());
    std::vector<std::string> rows;
    roadReadDesignSection(&file, kAlignmentSection, 100, [&](int, const char* text) { rows.emplace_back(text); });
    EXPECT_EQ(rows, (std::vector<std::string>{"S,0.000,0.000,0.000,1.000000,2.000000,0,0.000",
                                              "E,0.000,0.000,0.000,3.000000,4.000000,1,0.000"}));
    file.SetModified(FALSE);
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::path(path).replace_extension("bak"));
}

// An element row's type is its line's first character: one typed as '[' or
// a line break must not end the elements there.
TEST(HorRowsEdges, AnElementTypeThatWouldStartASectionHidesNoElementAfterIt) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hor_rows_types_" + std::to_string(::getpid()) + ".des");
    std::filesystem::remove(path);
    for (const char type : {'[', '\n', '\t', '\r'}) {
        {
            INI_LIST file(path.c_str());
            // Chainages 0, 50 and 100 tell the three elements apart, so the checks below show
            // which one came back where.
            const std::vector<std::string> lines{roadElementLine(HorElementRow{0, 's', 0, 1, 2, 0, 45}),
                                                 roadElementLine(HorElementRow{1, type, 50, 3, 4, 0, 45}),
                                                 roadElementLine(HorElementRow{0, 's', 100, 5, 6, 0, 45})};
            roadWriteDesignSection(file, kElementSection, lines);
            EXPECT_TRUE(file.Save());
        }
        INI_LIST file(path.c_str());
        std::vector<HorElementRow> read;
        roadReadDesignSection(&file, kElementSection, 100,
                              [&](int, const char* text) { read.push_back(roadParseElementLine(text)); });
        ASSERT_EQ(read.size(), 3u) << static_cast<int>(type);
        // The type that cannot be stored reads back as 0, but its row keeps its place and its
        // chainage.
        EXPECT_EQ(read[1].type, 0);
        EXPECT_EQ(read[1].chainage, 50);
        EXPECT_EQ(read[2].chainage, 100);
        // The next type starts from no file, so rows of this pass cannot stand in for its own.
        std::filesystem::remove(path);
    }
    std::filesystem::remove(std::filesystem::path(path).replace_extension("bak"));
}

// A name is cut to its bytes at a character's start, never inside one.
TEST(HorRowsEdges, APINameOutsideASCIIIsCutBetweenCharacters) {
    struct Case {
        const char* line;
        const char* name;
    };
    // The limit is 16 bytes. One and eight two-byte characters make 17, so the eighth goes and 15
    // bytes stay; two and five three-byte characters also make 17, and 14 stay. The 19 plain
    // letters are cut at exactly 16.
    for (const Case c : {Case{"A\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84,1,0,0,1,2,0,0",
                              "A\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"},
                         Case{"AB\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC,1,0,0,1,2,0,0",
                              "AB\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
                         Case{"ABCDEFGHIJKLMNOPQRS,1,0,0,1,2,0,0", "ABCDEFGHIJKLMNOP"}}) {
        const HorPIRow row = roadParsePILine(c.line);
        EXPECT_STREQ(row.name, c.name) << c.line;
        // The x is the sixth field, so a cut name must not shift the fields after it.
        EXPECT_EQ(row.x, 2);
    }
}
