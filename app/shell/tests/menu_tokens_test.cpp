#include "shell/menu_tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "menu_fixture.h"
#include "shell/menu_file.h"

TEST(MenuNextToken, SplitsAtBlanksAndCommasAndReadsQuotedTokens) {
    struct Case {
        const char* text;
        int size;
        const char* token;
        bool quoted;
        const char* rest;  // null: no token
    } cases[] = {
        {"  MENUITEM \"&Open\", {x;}", 64, "MENUITEM", false, "\"&Open\", {x;}"},
        {"\"&Open\", {x;}", 64, "&Open", true, "{x;}"},
        {"\"\\?Open\\?\" next", 64, "\"Open\"", true, "next"},
        {"VK_F2,CONTROL", 64, "VK_F2", false, "CONTROL"},
        {"abcdefgh", 4, "abc", false, "defgh"},  // what does not fit is the next token
        {"\"abcdefgh\"", 4, "abc", true, "defgh\""},
        {"\"open ended\n", 64, "open ended\n", true, ""},
        {"last", 64, "last", false, ""},
        {"  \t\r\n", 64, "", false, nullptr},
        {"", 64, "", false, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[64] = "stale";
        bool quoted = !c.quoted;
        const char* rest = MenuNextToken(c.text, buffer, c.size, &quoted);
        EXPECT_STREQ(buffer, c.token) << c.text;
        if (c.rest == nullptr) {
            EXPECT_EQ(rest, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(rest, nullptr) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
        EXPECT_EQ(quoted, c.quoted) << c.text;
    }
}

TEST(LookupVirtualKey, KnowsTheNamesWithoutRegardToCase) {
    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"VK_BACK", 8},  {"vk_escape", 27},  {"VK_NUMPAD0", 96}, {"VK_NUMPAD9", 105}, {"VK_F1", 112},
        {"vk_f24", 135}, {"VK_DIVIDE", 111}, {"VK_SCROLL", 145}, {"VK_APOSTR", 192},  {"VK_EQUAL", 187},
        {"VK_F25", 0},   {"VK_F0", 0},       {"VK_NUMPAD10", 0}, {"ESCAPE", 0},       {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LookupVirtualKey(c.name), c.code) << c.name;
}

TEST(ParseAcceleratorModifiers, SetsTheFlagsAndReportsOtherWords) {
    uiClearAnswers();
    AccellKeysItem accelerator;
    ParseAcceleratorModifiers(accelerator, " control, Shift ALTO alt", "CAD.MEN", 7);
    EXPECT_EQ(accelerator.control, 1);
    EXPECT_EQ(accelerator.shift, 1);
    EXPECT_EQ(accelerator.alt, 1);
    ASSERT_EQ(
        MenuTest::Messages(),
        std::vector<std::string>{"Unrecognized accelerator keyboard modifier 'ALTO'\nin line 7 of menu file "
                                 "CAD.MEN"});
    AccellKeysItem leadingComma;
    ParseAcceleratorModifiers(leadingComma, ", CONTROL", "CAD.MEN", 8);
    EXPECT_EQ(leadingComma.control, 0);  // a comma first ends the list
}

TEST(MenuBraceField, TakesTheTextUpToTheSemicolonAndReportsAMissingOne) {
    uiClearAnswers();
    std::optional<std::string> holder = "old";
    const char* rest = MenuBraceField("MENUITEM x, { ZOOM IN ;} {Zoom in;}", holder, "IDE.MEN", 3);
    EXPECT_EQ(holder, " ZOOM IN ");
    ASSERT_NE(rest, nullptr);
    EXPECT_STREQ(rest, " {Zoom in;}");

    EXPECT_EQ(MenuBraceField("{LINE; no closing brace", holder, "IDE.MEN", 4), nullptr);
    EXPECT_EQ(holder, "LINE");  // the text stays
    EXPECT_EQ(MenuBraceField("no field", holder, "IDE.MEN", 5), nullptr);
    EXPECT_FALSE(holder);
    EXPECT_EQ(MenuBraceField(nullptr, holder, "IDE.MEN", 6), nullptr);
    EXPECT_TRUE(MenuTest::Messages().empty());

    holder = "old";
    EXPECT_EQ(MenuBraceField("{LINE}", holder, "IDE.MEN", 9), nullptr);
    EXPECT_FALSE(holder);
    EXPECT_EQ(MenuTest::Messages(),
              std::vector<std::string>{"Missing semicolon on line 9 in menu file 'IDE.MEN'"});
}

class ResolveMenuPathTest : public MenuTest {};

TEST_F(ResolveMenuPathTest, CompletesNamesFromTheUserOrProgramFolder) {
    const std::string user = UserFolder();
    const std::string program = GetAllPaths()->programFolder;
    Write("MINE.MEN", "");
    struct Case {
        std::string path;
        std::string folder;
        std::string expected;
    } cases[] = {
        {".\\MINE.MEN", "", user + "/MINE.MEN"},
        {"./SHARED.MEN", "", program + "/SHARED.MEN"},  // not in the user folder
        {"C:\\Menus\\CAD.MEN", "D:\\x", "C:\\Menus\\CAD.MEN"},
        {"menus/CAD.MEN", "", "menus/CAD.MEN"},
        {"<CANCEL>", "", "<CANCEL>"},
        {"CAD.MEN", "", user + "/CAD.MEN"},
        {"CAD.MEN", " ", user + "/CAD.MEN"},
        {"CAD.MEN", "Menus", user + "/Menus/CAD.MEN"},
        {"CAD.MEN", "/opt/menus/", "/opt/menus/CAD.MEN"},
        {"CAD.MEN", "D:", "D:CAD.MEN"},
    };
    for (const Case& c : cases) {
        char path[MAX_PATH];
        std::strcpy(path, c.path.c_str());
        ResolveMenuPath(path, c.folder.c_str());
        EXPECT_EQ(std::string(path), c.expected) << c.path << " in '" << c.folder << "'";
    }
}
