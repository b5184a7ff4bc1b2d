/*
 * Drives SWMM_LIST and SWMM_LINE mostly through real files: a typical test writes net.inp into its
 * own temporary folder, loads it into a list, reads or edits items by section and name, saves, and
 * compares the file's bytes with an expected text. Those texts fix what a save may change: a run
 * of empty lines shrinks to one, a last line gains its line break, and an edited line is rebuilt
 * as name, two blanks and value. Later tests repeat this on a generated file of several thousand
 * lines and on sample files from the source tree.
 */
#include "core/swmm_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_functions.h"
#include "platform/ui/modal_answers.h"
#include "test_folder.h"
#include "../../testing/missing_tools.h"

namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 drops that one and keeps those inside. Built
    // from the bare pointer, the string would stop at the first NUL.
    return std::string(text, N - 1);
}

// GoogleTest builds a new fixture for each test, so folder is a new directory every time and no
// test sees another's net.inp. The answers are cleared before and after a test, so none carry over
// in either direction.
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

// The first save brings the text to its normal form: the three empty lines after J2 and the two
// before [CONDUITS] become one each, and the last line gets a line break. The passes that follow
// show that this form is stable under further loads and saves.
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

// The separator of two blanks marks where a line splits, but just one character is left out of key
// and data: "  J1  5" gives "  J1" and " 5". Blanks in front of the name are no split and stay in
// the key. Without a pair of blanks behind the name the whole line is the key and GetData is null,
// which callers must allow for.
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
    // With no separator given, the line splits at '='. Replacing the key leaves '=' and data
    // alone, and the blank before '=' goes because it belonged to the old key.
    SWMM_LINE equals("a = b");
    EXPECT_STREQ(equals.GetKey(), "a ");
    EXPECT_STREQ(equals.GetData(), " b");
    equals.SetKeyOnly("c");
    EXPECT_EQ(equals.Text(), "c= b");
}

// The data begins with blanks left over from the column gap, so field 1 is the empty text before
// them and the first value is field 2. GetString skips those blanks and returns the value's
// length: "12.5       0" is 4 + 7 + 1 = 12 characters.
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
    // A name followed by one blank is still the item's name, as SWMM reads it.
    SWMM_LINE* j3 = list.Get("JUNCTIONS", "J3");
    ASSERT_NE(j3, nullptr);
    EXPECT_EQ(j3->GetData(), nullptr) << "single blanks do not split the line";
    // GetData is null for J3, yet GetString finds "8 0", because it takes what follows the first
    // field and not what follows the separator.
    EXPECT_EQ(list.GetString("JUNCTIONS", "J3", value, sizeof value), 3);
    EXPECT_STREQ(value, "8 0");
}

// Items are named by their first field whatever follows it: the separator, one
// blank or a tab. Set keeps the line's indentation and the name's spelling.
TEST_F(SwmmList, ItemsAreFoundByTheirFirstField) {
    folder.Write("net.inp",
                 "[OPTIONS]\nNORMAL_FLOW_LIMITED\tBOTH\nFLOW_UNITS CFS\n\n"
                 "[REPORT]\nSUBCATCHMENTS ALL\nNODES ALL\n\n"
                 "[JUNCTIONS]\n\tJ1\t12.5\t0\n  j2  10  0\n");
    SWMM_LIST list(Path().c_str(), "  ");
    struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {{"OPTIONS", "normal_flow_limited", "BOTH"},
                 {"OPTIONS", "FLOW_UNITS", "CFS"},
                 {"REPORT", "SUBCATCHMENTS", "ALL"},
                 {"JUNCTIONS", "J1", "12.5\t0"},
                 {"JUNCTIONS", "J2", "10  0"}};
    char value[64];
    for (const auto& c : cases) {
        EXPECT_NE(list.Get(c.section, c.key), nullptr) << c.key;
        EXPECT_EQ(list.GetString(c.section, c.key, value, sizeof value),
                  static_cast<int>(std::strlen(c.value)));
        // The gap behind the name is dropped, while a gap further on stays as written: J1 gives
        // "12.5\t0" with its tab.
        EXPECT_STREQ(value, c.value) << c.key;
    }
    EXPECT_DOUBLE_EQ(list.GetReal("JUNCTIONS", "J1"), 12.5);
    EXPECT_EQ(list.Get("REPORT", "SUBCATCH"), nullptr);
    EXPECT_EQ(list.GetInt("OPTIONS", "MISSING"), SWMM_LIST::kMissingInt);

    // Set replaces the gap behind the name with two blanks, so the tab after NORMAL_FLOW_LIMITED
    // goes while the one in front of J1 stays. J2 is found as "j2" and keeps that spelling.
    list.Set("OPTIONS", "NORMAL_FLOW_LIMITED", "SLOPE");
    list.Set("junctions", "J1", "13  0");
    list.Set("JUNCTIONS", "J2", "11  0");
    EXPECT_EQ(list.DeleteItem("REPORT", "SUBCATCHMENTS"), 1);
    EXPECT_EQ(list.DeleteItem("REPORT", "SUBCATCHMENTS"), 0);
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("net.inp"),
              "[OPTIONS]\nNORMAL_FLOW_LIMITED  SLOPE\nFLOW_UNITS CFS\n\n"
              "[REPORT]\nNODES ALL\n\n"
              "[JUNCTIONS]\n\tJ1  13  0\n  j2  11  0\n")
        << "one item per name, each changed on its own line";
}

// Headers as SWMM recognises them; Set finds the section rather than making
// a second one.
TEST_F(SwmmList, HeadersWithMarkBlanksOrNoBracketAreSections) {
    const std::string input =
        "\xEF\xBB\xBF[TITLE]\nA\n\n  [JUNCTIONS]  \nJ1  1  0\n\n[CONDUITS\nC1  J1  J2\n\n"
        "\t[OUTFALLS] ;; free outfalls\nO1  0  FREE\n";
    folder.Write("net.inp", input);
    SWMM_LIST list(Path().c_str(), "  ");
    // B is not yet in [TITLE], so Set adds it as the section's last line. The empty value leaves
    // the name and the two separator blanks, "B  ".
    list.Set("TITLE", "B", "");
    list.Set("JUNCTIONS", "J1", "2  0");
    list.Set("CONDUITS", "C1", "J1  J3");
    list.Set("OUTFALLS", "O1", "0  FIXED");
    EXPECT_EQ(list.AppendNewSection("conduits"), 0);
    int first = 0, last = 0;
    // Limits are zero-based list positions: the header's, then the section's last line's. [TITLE],
    // A and B take 0 to 2, so [JUNCTIONS] is 3 and J1 is 4; the empty line in front of the header
    // takes no position.
    EXPECT_EQ(list.GetSectionLimits("JUNCTIONS", &first, &last), 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("net.inp"),
              "\xEF\xBB\xBF[TITLE]\nA\nB  \n\n  [JUNCTIONS]  \nJ1  2  0\n\n[CONDUITS\nC1  J1  J3\n\n"
              "\t[OUTFALLS] ;; free outfalls\nO1  0  FIXED\n");
}

// A caller holding a header sets keys in that very section: a key's line
// there (case ignored, spelled as the line has it) or a new last line, even
// when an earlier section has the same name.
TEST_F(SwmmList, SetInSectionEditsTheSectionOfTheHeaderGiven) {
    folder.Write("net.inp", "[REPORT]\nNODES  NONE\n\n[JUNCTIONS]\nJ1  1  0\n\n  [report]\n  Nodes  NONE\n");
    SWMM_LIST list(Path().c_str(), "  ");
    std::vector<TextLine*> reports;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next()) {
        auto* line = static_cast<TextLine*>(e);
        EXPECT_EQ(SWMM_LIST::IsHeaderLine(*line), line->Text().find('[') != std::string::npos)
            << line->Text();
        // The name is compared without its outer blanks and without case, so " Report " matches
        // both [REPORT] and the indented [report].
        if (SWMM_LIST::IsHeaderLineOf(*line, " Report "))
            reports.push_back(line);
    }
    ASSERT_EQ(reports.size(), 2u);
    // The first [REPORT] has a NODES line too, so a lookup by section name would change the wrong
    // one. LINKS is not in the second section yet and is added without indentation; the result is
    // 1 for a changed line and for a new one.
    EXPECT_EQ(list.SetInSection(reports[1], "NODES", "ALL"), 1);
    EXPECT_EQ(list.SetInSection(reports[1], "LINKS", "ALL"), 1);
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("net.inp"),
              "[REPORT]\nNODES  NONE\n\n[JUNCTIONS]\nJ1  1  0\n\n  [report]\n  Nodes  ALL\nLINKS  ALL\n");
}

// Damaged reports the NUL but prevents neither editing nor saving, and the bytes behind the NUL
// must reach the file again. The two empty lines at the end shrink to one, as a run elsewhere
// does.
TEST_F(SwmmList, NulBytesAndTrailingEmptyLinesSurviveASave) {
    const std::string input = Bytes("[TITLE]\nA\0B tail\n\n[JUNCTIONS]\nJ1  1  0\n\n\n");
    folder.Write("net.inp", input);
    SWMM_LIST list(Path().c_str(), "  ");
    EXPECT_TRUE(list.Damaged()) << "a NUL byte is reported";
    list.Set("JUNCTIONS", "J1", "2  0");
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("net.inp"), Bytes("[TITLE]\nA\0B tail\n\n[JUNCTIONS]\nJ1  2  0\n\n"));
    EXPECT_EQ(list.Load(), FALSE);
}

// The limit lies between 1021 and 1022 characters before the line break: the shorter line loads as
// whole, the longer one counts as damaged. Being damaged does not mean losing bytes here, as the
// saved file must equal the input in all four cases.
TEST_F(SwmmList, LoadReportsDamagedInput) {
    struct {
        const char* name;
        std::string bytes;
        BOOL whole;
    } cases[] = {
        {"sound", "[TITLE]\nA\n", TRUE},
        {"nul", Bytes("[TITLE]\nA\0\n"), FALSE},
        {"long", "[TITLE]\n" + std::string(1022, 'x') + "\n", FALSE},
        {"longest", "[TITLE]\n" + std::string(1021, 'x') + "\n", TRUE},
    };
    for (const auto& c : cases) {
        folder.Write("net.inp", c.bytes);
        SWMM_LIST list(Path().c_str(), "  ");
        EXPECT_EQ(list.Damaged(), !c.whole) << c.name;
        EXPECT_EQ(list.Load(), c.whole) << c.name;
        list.SetModified(TRUE);
        ASSERT_TRUE(list.Save());
        EXPECT_EQ(folder.Read("net.inp"), c.bytes) << c.name << ": kept as read";
    }
    SWMM_LIST missing(folder.Path("none.inp").c_str(), "  ");
    EXPECT_FALSE(missing.Damaged()) << "a missing file is a new one";
    EXPECT_EQ(missing.Load(), TRUE);
}

// Save is not called: the edits have to be in the file once the list is destroyed at the end of
// the inner block, so the file is read after it. J5 goes behind J4 but ahead of the empty line
// that ends the section. The new section goes to the end of the file in the spelling given, and
// "Conduits" matches [CONDUITS], so nothing is added for it.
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

// Lines put after a known line land there, split as loaded lines are, and
// wait for one save however many there are; the name a line is found by is
// its key's first field.
TEST_F(SwmmList, LinesInsertedAfterALineWaitForOneSave) {
    folder.Write("net.inp", kInput);
    const std::string before = folder.Read("net.inp");
    SWMM_LIST list(Path().c_str(), "  ");
    TextLine* after = list.Get("JUNCTIONS", "J4");
    ASSERT_NE(after, nullptr);
    // InsertAfter returns the new line; passing that on as the next position keeps K0 to K149 in
    // rising order, where reusing J4 would reverse them.
    for (int i = 0; i < 150; ++i)
        after = list.InsertAfter(after, ("  K" + std::to_string(i) + "\t9  0").c_str());
    EXPECT_EQ(folder.Read("net.inp"), before);
    // The tab does not split the line, the pair of blanks behind the 9 does. So the key is "
    // K0\t9", and ItemName has to cut the first field out of it.
    EXPECT_EQ(SWMM_LIST::ItemName(*list.Get("JUNCTIONS", "K149")), "K149");
    EXPECT_STREQ(list.Get("JUNCTIONS", "K0")->GetKey(), "  K0\t9");
    ASSERT_TRUE(list.Save());
    const std::string saved = folder.Read("net.inp");
    // find gives npos, the largest size_t, for a text that is not there, so missing lines fail
    // both checks as well.
    EXPECT_LT(saved.find("  J4  7.25  1\n  K0\t9  0\n  K1\t9  0\n"), saved.find("[CONDUITS]"));
    EXPECT_LT(saved.find("  K149\t9  0\n\n[CONDUITS]"), saved.size());
}

// The section loses its lines but not its header, so first and last both give the header's
// position. The result is 1 when lines went and 0 for a section that is already empty or unknown;
// it does not tell these two apart.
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
    // net.bak holds the file as it was before the save, still without a line break at its end.
    EXPECT_EQ(folder.Read("net.bak"), kInput);
}

}  // namespace

namespace {

// Thousands of lines as a saved SWMM file: aligned columns, comments, single
// blank lines inside sections, lines of single-blank columns and leading blanks.
std::string LargeInputFile(const char* lineEnd) {
    std::string text = std::string("[TITLE]") + lineEnd + "Generated network" + lineEnd;
    const char* sections[] = {"JUNCTIONS", "CONDUITS", "COORDINATES", "VERTICES"};
    // Eight sections share four names, so each name occurs twice. Item names stay unique because
    // section s counts from s * 1000: the second section holds N1000 to N1599.
    for (int s = 0; s < 8; ++s) {
        text += lineEnd;
        text += "[" + std::string(sections[s % 4]) + "]" + lineEnd;
        text += ";;Name           Value      Other" + std::string(lineEnd);
        for (int i = 0; i < 600; ++i) {
            const std::string name = "N" + std::to_string(s * 1000 + i);
            // These empty lines, before items 96, 193 and so on, stand alone and are no run that a
            // save would shrink. The test can therefore ask for the exact bytes back.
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
        // N1001 is item 1 of the first [CONDUITS] section, in the padded form: "1.25      0" has 4
        // + 6 + 1 = 11 characters, and the '\r' of the CRLF round must not be counted.
        EXPECT_EQ(list.GetString("CONDUITS", "n1001", value, sizeof value), 11);
        EXPECT_STREQ(value, "1.25      0");
    }
}

}  // namespace

namespace {

std::vector<std::string> LineTexts(const SWMM_LIST& list) {
    std::vector<std::string> texts;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next())
        texts.push_back(static_cast<SWMM_LINE*>(e)->Text());
    return texts;
}

// Drops lines that are a bare "\n"; a line of blanks stays. A last line without a break runs to
// text.size(), which also ends the loop.
std::string WithoutEmptyLines(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        if (std::string_view(text).substr(at, end - at) != "\n")
            out.append(text, at, end - at);
        at = end;
    }
    return out;
}

// SWMM 5's own input files: each loads, saves as it was (apart from runs of
// empty lines, which become one), and every item is found, changed and
// deleted by its name, touching only its own line.
TEST_F(SwmmList, SwmmSampleFilesKeepTheirItems) {
    const std::filesystem::path samples = std::filesystem::path(TV_SOURCE_DIR) / "../shared/samples/swmm";
    if (!std::filesystem::exists(samples))
        TV_SKIP_MISSING() << "no SWMM samples at " << samples;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(samples)) {
        if (entry.path().extension() != ".inp")
            continue;
        ++files;
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        folder.Write("net.inp", original);
        SWMM_LIST list(Path().c_str(), "  ");
        EXPECT_FALSE(list.Damaged()) << name;
        list.SetModified(TRUE);
        ASSERT_TRUE(list.Save()) << name;
        const std::string saved = folder.Read("net.inp");
        EXPECT_EQ(WithoutEmptyLines(saved), WithoutEmptyLines(original)) << name;
        EXPECT_EQ(saved.find("\n\n\n"), std::string::npos) << name;
        // Runs of empty lines become one, and a line of blanks in front of a
        // header keeps the empty line the saver writes there; other files come
        // back unchanged.
        if (original.find("\n\n\n") == std::string::npos && original.find("\n \n[") == std::string::npos) {
            EXPECT_EQ(saved, original) << name << " comes back byte for byte";
        }

        std::string section;
        // Names handled so far in the current section, cleared at a header, so that a name spread
        // over several lines is tried once.
        std::vector<std::string> seen;
        int items = 0;
        for (UI_ELEMENT* e = list.First(); e; e = e->Next()) {
            const std::string text = static_cast<SWMM_LINE*>(e)->Text();
            const std::size_t from = text.find_first_not_of(" \t");
            if (from == std::string::npos || text[from] == ';')
                continue;
            // For "  J4  7.25", from is 2 and the field is "J4". If no blank follows the name,
            // npos makes the count run to the end of the text.
            const std::string field = text.substr(from, text.find_first_of(" \t", from) - from);
            if (field.front() == '[') {
                section = field.substr(1, field.find(']') - 1);
                seen.clear();
                continue;
            }
            if (section == "TITLE" || std::find(seen.begin(), seen.end(), field) != seen.end())
                continue;
            seen.push_back(field);
            ++items;
            SCOPED_TRACE(name + " [" + section + "] " + field);
            const std::vector<std::string> before = LineTexts(list);
            const int index = list.Index(e);
            ASSERT_EQ(list.Get(section.c_str(), field.c_str()), e);
            ASSERT_EQ(list.Set(section.c_str(), field.c_str(), "X  1"), 1);
            std::vector<std::string> after = LineTexts(list);
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (static_cast<int>(i) != index) {
                    ASSERT_EQ(after[i], before[i]);
                }
            }
            EXPECT_EQ(after[index], text.substr(0, from + field.size()) + "  X  1");
            char value[64];
            list.GetString(section.c_str(), field.c_str(), value, sizeof value);
            EXPECT_STREQ(value, "X  1");

            // Both neighbours are fetched before DeleteItem, because e must not be used once its
            // line is deleted.
            UI_ELEMENT* next = e->Next();
            UI_ELEMENT* previous = e->Previous();
            ASSERT_EQ(list.DeleteItem(section.c_str(), field.c_str()), 1);
            after = LineTexts(list);
            std::vector<std::string> expected = before;
            expected.erase(expected.begin() + index);
            ASSERT_EQ(after, expected);
            // Carry on from where the deleted line stood.
            e = next ? next->Previous() : previous;
            // The loop's step calls e->Next() and so needs an element; e is null when nothing
            // stands before the deleted line.
            if (!e)
                break;
        }
        EXPECT_GT(items, 20) << name;
    }
    EXPECT_EQ(files, 5);
}

}  // namespace
