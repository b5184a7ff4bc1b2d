#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cad/base/line_readers.h"
#include "cad/base/macro_state.h"

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File Text(const std::string& content) {
    File f(std::tmpfile());
    std::fwrite(content.data(), 1, content.size(), f.get());
    std::rewind(f.get());
    return f;
}

TEST(ReadLine, LinesLoseTheirLineFeedAndTheLastLineStaysWhole) {
    File f = Text("first\nlast");
    char buffer[64];
    EXPECT_EQ(cadReadLine(f.get(), buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "first");
    EXPECT_EQ(cadReadLine(f.get(), buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(cadReadLine(f.get(), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // At most n - 2 characters a read.
    File g = Text("abcdef\n");
    char small[5];
    EXPECT_EQ(cadReadLine(g.get(), small, sizeof small), 3);
    EXPECT_STREQ(small, "abc");
}

class ReadMacroLine : public ::testing::Test {
protected:
    void SetUp() override {
        cadMacroBlockReader() = tMacroBlockReader();
        cadFreeMacroState();
    }
    void TearDown() override {
        cadMacroBlockReader() = tMacroBlockReader();
        cadFreeMacroState();
    }
    char line[kMacroLineChars + 1] = {};
};

TEST_F(ReadMacroLine, LinesAcrossBlocksWithEitherLineEnd) {
    // The second line runs across the first block's end.
    const std::string second(600, 'x');
    File f = Text("LINE 1,2\r\n" + second + "\nlast\r\n");
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 1);
    EXPECT_STREQ(line, "LINE 1,2");
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 1);
    EXPECT_EQ(std::string(line), second);
    EXPECT_EQ(cadMacroBlockReader().blockOffset, kMacroBlockSize);
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 1);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 0);
    EXPECT_EQ(cadReadMacroLine(nullptr, line), 0);
    // An empty line stays empty.
    cadMacroBlockReader() = tMacroBlockReader();
    File g = Text("\nA\n");
    EXPECT_EQ(cadReadMacroLine(g.get(), line), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(cadReadMacroLine(g.get(), line), 1);
    EXPECT_STREQ(line, "A");
}

TEST_F(ReadMacroLine, ALineTooLongStopsTheMacroAndIsRecorded) {
    cadMacroState().EnterTextMacro("/macros/long.mac");
    File f = Text("ok\n" + std::string(1019, 'y') + "\n" + std::string(1020, 'z') + "\n");
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 1);
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 1);  // the line feed is the 1020th character
    EXPECT_EQ(std::string(line).size(), 1019u);
    EXPECT_EQ(cadReadMacroLine(f.get(), line), 0);
    const CExecStatus* top = cadMacroState().callStack.GetTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->lineCount, 1);
    EXPECT_EQ(top->blockPosition, cadMacroBlockReader().blockOffset);
}

}  // namespace
