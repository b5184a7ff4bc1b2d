// Text lines as the exchange commands read them: whole, however long, and a
// final line break ends the last line without starting another.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "survey/exchange/text_lines.h"

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    std::vector<std::string> lines;
    for (std::string line; surveyReadTextLine(file, line);)
        lines.push_back(line);
    std::fclose(file);
    return lines;
}

TEST(TextLines, AFinalLineBreakEndsTheLastLine) {
    const std::string wide(300, 'w');
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\r\n\r", {"a"}},
        {"a\n\r \r", {"a", "\r "}},
        {"\n\nz", {"", "", "z"}},
        {wide + "\r\n" + wide, {wide, wide}},
        {std::string("n\0m\n", 4), {"n m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

}  // namespace
