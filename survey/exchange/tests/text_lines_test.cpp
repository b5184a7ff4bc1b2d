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

TEST(TextLines, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    // Spreadsheets write one before a UTF-8 file; left on the first line it
    // would be the first name's or make the first number read as 0.
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {mark + "P1,100.5,-200\r\nP2,1,2\r\n", {"P1,100.5,-200", "P2,1,2"}},
        {mark + "100.5,-200\n", {"100.5,-200"}},
        {mark, {}},
        {mark + "\n", {""}},
        // Only the file's first bytes are a mark; later ones are text.
        {"a\n" + mark + "b\n", {"a", mark + "b"}},
        {"\xEF\xBB" "x\n", {"\xEF\xBB" "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

}  // namespace
