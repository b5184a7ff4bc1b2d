// FONTDUMP: a character's stroke records up to and including its end record.
#include "cad/file/font_dump.h"

#include <string>
#include <vector>

#include "cad/base/notices.h"
#include "cad/file/font_files.h"
#include "cad/store/stroke_font.h"
#include "macro_fixture.h"

namespace {

// The character table is the global gFontTable, shared by whatever runs in this process, so it is
// emptied before and after a test to keep replaced characters from reaching the next one.
class FontDumpTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        gFontTable.MakeEmpty();
    }
    void TearDown() override {
        gFontTable.MakeEmpty();
        MacroTest::TearDown();
    }
    // The dump writes to a FILE*, so it goes to a temporary file that is rewound and read back
    // whole. Without a temporary file the result is empty, which matches no expected text.
    std::string Dump(int code) {
        std::FILE* out = std::tmpfile();
        if (out == nullptr)
            return {};
        cadDumpFontCharacter(Engine(), code, out);
        std::rewind(out);
        std::string text;
        // The variable is an int because a char could not tell EOF from a byte of value 255.
        for (int c; (c = std::fgetc(out)) != EOF;)
            text.push_back(static_cast<char>(c));
        std::fclose(out);
        return text;
    }
};

TEST_F(FontDumpTest, RecordsUpToTheEndRecord) {
    tNotices notices;
    ASSERT_TRUE(gFontTable.ReplaceCharacter(65, {{1, 2, 0}, {3, -4, 1}, {0, 0, 255}}, notices));
    const struct {
        int code;
        const char* expected;
    } cases[] = {
        {65,
         "\n font dump of char 65 A\n  x y and pen 1 2 0\n  x y and pen 3 -4 1\n  x y and pen 0 0 255\n\n "
         "hit "
         "Space Bar to continue\n"},
        // A character with only its end record gives one line.
        {66, "\n font dump of char 66 B\n  x y and pen 0 0 255\n\n hit Space Bar to continue\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dump(c.code), c.expected) << c.code;
}

TEST_F(FontDumpTest, UnansweredTheCurrentFontCharacterIsDumped) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // The code -1 stands for no answer, so the dump has to take 64 from here, which prints as @.
    cadCurrentFontCharacter() = 64;
    cadDumpFontCharacter(Engine(), -1, out);
    std::rewind(out);
    char line[80] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);  // the empty line
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    EXPECT_STREQ(line, " font dump of char 64 @\n");
}

}  // namespace
