/*
 * Types keystrokes into two subclassed edits of one dialog and compares the text that stays. The
 * point edit filters by three switches and holds 16 bytes, while the string edit takes letters,
 * digits and underscores up to 31. SetWindowText puts text in without the typing filter, which is
 * how an over-long text gets there for GetName to cut.
 */
#include "database/points/names_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "database/points/string_names_edit.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"

namespace {

const DlgTemplate kNameFields{600, "Names", {{100, DlgKind::Edit}, {101, DlgKind::Edit}}};

struct NameEdits : ::testing::Test {
    void SetUp() override {
        // The edits attach to controls 100 and 101 of the dialog, so it has to be created first; a
        // failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(point.SubclassDlgItem(100, &dialog));
        ASSERT_TRUE(string.SubclassDlgItem(101, &dialog));
    }
    // Clears the edit before typing, so the result depends only on these keys and on the switches
    // set beforehand.
    static std::string Typed(CEdit& edit, const char* keys) {
        edit.SetWindowText("");
        uiTypeText(&edit, keys);
        std::string text;
        edit.GetWindowText(text);
        return text;
    }
    CDialog dialog{kNameFields};
    CNamesEdit point;
    CStringNamesEdit string;
};

TEST_F(NameEdits, PointNamesRefuseWhatTheDialogDoesNotAllow) {
    // Each switch lets in its own characters: suffixes alone admit ! @ $ % ^ & but still drop the
    // comma and #, and wildcards alone admit # * ? but drop the comma and !.
    const struct {
        bool commas, suffixes, wildcards;
        const char* typed;
        const char* shown;
    } cases[] = {
        {false, false, false, "A,B#C*D?E!F@G$H%I^J&K", "ABCDEFGHIJK"},
        {true, false, false, "A,B#C!D", "A,BCD"},
        {false, true, false, "A,B#C!D@E$F%G^H&I", "ABC!D@E$F%G^H&I"},
        {false, false, true, "P#,*?!", "P#*?"},
        {true, true, true, "a-b_c.1,#!", "a-b_c.1,#!"},
    };
    for (const auto& c : cases) {
        // One edit serves all the cases, so all three switches are set each time and none carries
        // over from the case before.
        point.SetAllowCommas(c.commas);
        point.SetAllowSuffixes(c.suffixes);
        point.SetAllowWildcards(c.wildcards);
        EXPECT_EQ(Typed(point, c.typed), c.shown) << c.typed;
    }
}

TEST_F(NameEdits, PointNamesStopAtSixteenCharactersUnlessPartIsSelected) {
    EXPECT_EQ(Typed(point, "ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Typed(point, "ABCDEFGHIJKLMNOP\bX"), "ABCDEFGHIJKLMNOX") << "backspace always works";

    // The text is full at 16, so z fits only because it replaces the selected CD: 16 - 2 + 1
    // leaves 15 characters.
    point.SetSel(2, 4);
    uiTypeText(&point, "z");
    std::string text;
    point.GetWindowText(text);
    EXPECT_EQ(text, "ABzEFGHIJKLMNOX") << "the selection gives way to the character";
}

TEST_F(NameEdits, PointNamesAreSetAndReadAtMostSixteenLong) {
    point.SetName("TWENTY_CHARACTERS_XY");
    char name[32] = "unchanged";
    point.GetName(name);
    EXPECT_STREQ(name, "TWENTY_CHARACTER");

    point.SetWindowText("SEVENTEEN_LETTERS");  // longer than the user could type
    point.GetName(name);
    EXPECT_STREQ(name, "SEVENTEEN_LETTER");
}

// The name holds 16 bytes of UTF-8: a letter that would not fit whole is
// refused as it is typed, and a longer text is set and read cut between
// letters.
TEST_F(NameEdits, PointNamesKeepWholeLettersWithinSixteenBytes) {
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
    // In bytes: 15 + 2 is one too many; 14 + 2 fills the edit, so X is refused; 14 + 3 is refused,
    // yet X and Y then still fit; eight two-byte letters make 16, and the ninth is dropped.
    const struct {
        std::string typed, shown;
    } cases[] = {{"ABCDEFGHIJKLMNO" + e, "ABCDEFGHIJKLMNO"},
                 {"ABCDEFGHIJKLMN" + e + "X", "ABCDEFGHIJKLMN" + e},
                 {"ABCDEFGHIJKLMN" + euro + "XY", "ABCDEFGHIJKLMNXY"},
                 {e + e + e + e + e + e + e + e + e, e + e + e + e + e + e + e + e}};
    for (const auto& c : cases)
        EXPECT_EQ(Typed(point, c.typed.c_str()), c.shown) << c.typed;

    // A selection of one byte does not make room for a letter of two.
    point.SetWindowText("ABCDEFGHIJKLMNOP");
    // Replacing one byte would give 16 - 1 + 2 = 17, so the text stays whole, selection included;
    // with two bytes selected the result is exactly 16.
    point.SetSel(0, 1);
    uiTypeText(&point, e.c_str());
    std::string text;
    point.GetWindowText(text);
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOP");
    point.SetSel(0, 2);
    uiTypeText(&point, e.c_str());
    point.GetWindowText(text);
    EXPECT_EQ(text, e + "CDEFGHIJKLMNOP");

    char name[32] = "unchanged";
    point.SetName(("ABCDEFGHIJKLMNO" + e).c_str());
    point.GetName(name);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNO");
    // 14 + 3 bytes make 17; a plain cut at 16 would leave two bytes of the last letter, so the
    // whole letter goes and 14 remain.
    point.SetWindowText(("ABCDEFGHIJKLMN" + euro).c_str());  // longer than the user could type
    point.GetName(name);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMN");
}

TEST_F(NameEdits, StringNamesHoldLettersDigitsAndUnderscoresOnly) {
    const std::string refused = " `~!@#$%^&*()-+=|\\[]{};:'\",<>/?.";
    // Guards the literal above: the escaped quote and backslash count as one character each.
    EXPECT_EQ(refused.size(), 32u);
    for (char c : refused) {
        // The 1 after the refused character shows that typing goes on normally after a refusal.
        const std::string typed = std::string("A") + c + "1";
        EXPECT_EQ(Typed(string, typed.c_str()), "A1") << "character '" << c << "'";
    }
    EXPECT_EQ(Typed(string, "Road_2b"), "Road_2b");
}

TEST_F(NameEdits, StringNamesStopAtThirtyOneCharactersAndAreTrimmed) {
    const std::string longest(31, 'k');
    EXPECT_EQ(Typed(string, (longest + "xy").c_str()), longest);

    string.SetName("  KERB_LEFT  ");
    char name[40] = "";
    string.GetName(name);
    EXPECT_STREQ(name, "KERB_LEFT");

    // Typing could not get past 31, so the 40 letters are set directly to show that GetName cuts
    // by itself.
    string.SetWindowText(std::string(40, 'q'));
    string.GetName(name);
    EXPECT_EQ(std::string(name), std::string(31, 'q'));
}

}  // namespace
