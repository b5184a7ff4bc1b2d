#include "core/swmm_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/string_functions.h"
#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

struct SwmmList : ::testing::Test {
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
    std::string Path() const { return folder.Path("net.inp"); }
    TestFolder folder;
};

// Blank lines inside sections (one and a run), comments, aligned columns,
// single-blank columns, a line with leading blanks, no line break at the end.
const char* const kInput =
    "[TITLE]\n"
    "Storm network\n"
    "\n"
    "[JUNCTIONS]\n"
    ";;Name           Elevation  MaxDepth\n"
    ";;-------------- ---------- ----------\n"
    "J1               12.5       0\n"
    "J2  10   0\n"
    "\n"
    "\n"
    "\n"
    "J3 8 0\n"
    "  J4  7.25  1\n"
    "\n"
    "\n"
    "[CONDUITS]\n"
    "C1               J1               J2               100";

TEST_F(SwmmList, UneditedFileComesBackByteForByte) {
    folder.Write("net.inp", kInput);
    {
        SWMM_LIST list(Path().c_str(), "  ");
        list.SetModified(TRUE);
        EXPECT_TRUE(list.Save());
    }
    const std::string normalised =
        "[TITLE]\nStorm network\n\n[JUNCTIONS]\n;;Name           Elevation  MaxDepth\n"
        ";;-------------- ---------- ----------\nJ1               12.5       0\nJ2  10   0\n\nJ3 8 0\n"
        "  J4  7.25  1\n\n[CONDUITS]\nC1               J1               J2               100\n";
    EXPECT_EQ(folder.Read("net.inp"), normalised);
    for (int pass = 0; pass < 3; ++pass) {
        SWMM_LIST list(Path().c_str(), "  ");
        list.SetModified(TRUE);
        list.Save();
        EXPECT_EQ(folder.Read("net.inp"), normalised) << "pass " << pass;
    }
}

TEST_F(SwmmList, LinesSplitAfterTheFirstColumn) {
    struct Case {
        const char *text, *key, *data;
    };
    const Case cases[] = {
        {"J1     12.5   0", "J1", "    12.5   0"}, {"  J1  5", "  J1", " 5"}, {"J3 8 0", "J3 8 0", nullptr},
        {"[JUNCTIONS]", "[JUNCTIONS]", nullptr},   {"", "", nullptr},
    };
    for (const Case& c : cases) {
        SWMM_LINE line(c.text, "  ");
        EXPECT_STREQ(line.GetKey(), c.key) << c.text;
        if (c.data)
            EXPECT_STREQ(line.GetData(), c.data);
        else
            EXPECT_EQ(line.GetData(), nullptr);
        EXPECT_EQ(line.Text(), c.text);
    }
    SWMM_LINE equals("a = b");
    EXPECT_STREQ(equals.GetKey(), "a ");
    EXPECT_STREQ(equals.GetData(), " b");
    equals.SetKeyOnly("c");
    EXPECT_EQ(equals.Text(), "c= b");
}

TEST_F(SwmmList, FieldsOfTheDataStartAtTwo) {
    folder.Write("net.inp", kInput);
    SWMM_LIST list(Path().c_str(), "  ");
    char value[64];
    EXPECT_EQ(list.GetString("junctions", "j1", value, sizeof value), 12);
    EXPECT_STREQ(value, "12.5       0");
    SWMM_LINE* j1 = list.Get("JUNCTIONS", "J1");
    ASSERT_NE(j1, nullptr);
    EXPECT_DOUBLE_EQ(coreGetFieldDoubleConsDelim(j1->GetData(), -1, 2, ' '), 12.5);
    EXPECT_DOUBLE_EQ(coreGetFieldDoubleConsDelim(j1->GetData(), -1, 3, ' '), 0.0);
    SWMM_LINE* j4 = list.Get("JUNCTIONS", "J4");
    ASSERT_NE(j4, nullptr);
    EXPECT_STREQ(j4->GetKey(), "  J4") << "the stored key is never trimmed";
    EXPECT_EQ(list.Get("JUNCTIONS", "J3"), nullptr) << "single blanks do not split";
}

TEST_F(SwmmList, EditsLandInTheirSections) {
    folder.Write("net.inp", kInput);
    {
        SWMM_LIST list(Path().c_str(), "  ");
        list.Set("JUNCTIONS", "J2", "11   0");
        list.Append("JUNCTIONS", "J5", "6   0");
        EXPECT_EQ(list.AppendNewSection("outfalls"), 1);
        list.Append("OUTFALLS", "O1", "5   FREE");
        EXPECT_EQ(list.AppendNewSection("Conduits"), 0);
        EXPECT_EQ(list.DeleteItem("JUNCTIONS", "J1"), 1);
    }
    EXPECT_EQ(
        folder.Read("net.inp"),
        "[TITLE]\nStorm network\n\n[JUNCTIONS]\n;;Name           Elevation  MaxDepth\n"
        ";;-------------- ---------- ----------\nJ2  11   0\n\nJ3 8 0\n  J4  7.25  1\nJ5  6   0\n\n"
        "[CONDUITS]\nC1               J1               J2               100\n\n[outfalls]\nO1  5   FREE\n");
}

TEST_F(SwmmList, DeleteSectionKeepsItsHeader) {
    folder.Write("net.inp", kInput);
    SWMM_LIST list(Path().c_str(), "  ");
    EXPECT_EQ(list.DeleteSection("JUNCTIONS"), 1);
    EXPECT_EQ(list.DeleteSection("JUNCTIONS"), 0);
    EXPECT_EQ(list.DeleteSection("NOSUCH"), 0);
    int first = 0, last = 0;
    EXPECT_EQ(list.GetSectionLimits("JUNCTIONS", &first, &last), 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(list.DeleteSection("CONDUITS"), 1);
    EXPECT_EQ(list.GetSectionLimits("CONDUITS", &first, &last), 1);
    EXPECT_EQ(first, 3) << "a header on the last line is an empty section";
    EXPECT_EQ(last, 3);
    EXPECT_EQ(list.AppendNewSection("CONDUITS"), 0);
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("net.inp"), "[TITLE]\nStorm network\n\n[JUNCTIONS]\n\n[CONDUITS]\n");
    EXPECT_EQ(folder.Read("net.bak"), kInput);
}

}  // namespace

namespace {

// Thousands of lines as a saved SWMM file: aligned columns, comments, single
// blank lines inside sections, lines of single-blank columns and leading blanks.
std::string LargeInputFile(const char* lineEnd) {
    std::string text = std::string("[TITLE]") + lineEnd + "Generated network" + lineEnd;
    const char* sections[] = {"JUNCTIONS", "CONDUITS", "COORDINATES", "VERTICES"};
    for (int s = 0; s < 8; ++s) {
        text += lineEnd;
        text += "[" + std::string(sections[s % 4]) + "]" + lineEnd;
        text += ";;Name           Value      Other" + std::string(lineEnd);
        for (int i = 0; i < 600; ++i) {
            const std::string name = "N" + std::to_string(s * 1000 + i);
            if (i % 97 == 96)
                text += lineEnd;
            if (i % 7 == 0)
                text += name + " 1 2 3" + lineEnd;
            else if (i % 11 == 0)
                text += "  " + name + "  4.5  6" + lineEnd;
            else
                text +=
                    name + std::string(17 - name.size(), ' ') + std::to_string(i) + ".25      0" + lineEnd;
        }
    }
    return text;
}

TEST_F(SwmmList, LargeFileRoundTripsExactly) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        const std::string original = LargeInputFile(lineEnd);
        folder.Write("net.inp", original);
        SWMM_LIST list(Path().c_str(), "  ");
        list.SetModified(TRUE);
        ASSERT_TRUE(list.Save());
        EXPECT_TRUE(folder.Read("net.inp") == original) << "line end " << (lineEnd[1] ? "CRLF" : "LF");
        char value[32];
        EXPECT_EQ(list.GetString("CONDUITS", "n1001", value, sizeof value), 11);
        EXPECT_STREQ(value, "1.25      0");
    }
}

}  // namespace
