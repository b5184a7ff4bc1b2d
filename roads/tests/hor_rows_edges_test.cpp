#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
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
    std::filesystem::remove(path);
    {
        INI_LIST file(path.c_str());
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < names.size(); ++i) {
            HorPIRow row{};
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
    for (const Case c : {Case{"\t[x", "(x"}, Case{" \t [z", "(z"}, Case{"A\n[B]", "A [B]"}, Case{"A\r\n[B]", "A  [B]"},
                         Case{"Tab\tin", "Tab in"}, Case{"\n", "PI1"}}) {
        const std::vector<std::string> read = NamesReadBack({"S", c.name, "E"});
        ASSERT_EQ(read.size(), 3u) << c.name;
        EXPECT_EQ(read[1], c.readBack);
        EXPECT_EQ(read[2], "E");
    }
}
