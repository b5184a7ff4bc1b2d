/*
 * Checks INI_LIST against real files in a temporary folder, often byte for byte. A typical test
 * writes a file, loads it through the constructor, looks up or edits entries and compares the
 * result. Several tests put the list in a block of its own, because its destructor writes pending
 * edits and the file must be read after that. Lookups ignore case and stop at the first section of
 * a name. The expected texts also fix the layout of a save: one empty line before a header that
 * follows other lines.
 */
#include "core/ini_list.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

struct IniList : ::testing::Test {
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
    std::string Path(const char* name = "job.ini") const { return folder.Path(name); }
    TestFolder folder;
};

// Several sections, one of them twice, comments and free text, blank lines,
// blanks round "=" and values holding "=".
const char* const kProject =
    "; project file\n"
    "Version=6\n"
    "\n"
    "[Global]\n"
    "ThisPath=C:\\Jobs\\Site 4\\\n"
    "Drawing = site.drg\n"
    "Filter=NAME=A*;H>5\n"
    "free text line\n"
    "\n"
    "\n"
    "[Plot]\n"
    "Scale=500\n"
    "Empty=\n"
    "\n"
    "[Global]\n"
    "Drawing=second.drg\n";

TEST_F(IniList, RoundTripKeepsEveryLineAndEditsLandInPlace) {
    folder.Write("job.ini", kProject);
    {
        INI_LIST list(Path().c_str(), "=");
        list.SetModified(TRUE);
        EXPECT_TRUE(list.Save());
    }
    const std::string normalised =
        "; project file\nVersion=6\n\n[Global]\nThisPath=C:\\Jobs\\Site 4\\\nDrawing = site.drg\n"
        "Filter=NAME=A*;H>5\nfree text line\n\n[Plot]\nScale=500\nEmpty=\n\n[Global]\nDrawing=second.drg\n";
    EXPECT_EQ(folder.Read("job.ini"), normalised);
    EXPECT_EQ(folder.Read("job.bak"), kProject) << "the back-up is the old file, exactly";

    {
        INI_LIST list(Path().c_str(), "=");
        char value[64];
        EXPECT_EQ(list.GetString("global", "FILTER", value, sizeof value), 11);
        EXPECT_STREQ(value, "NAME=A*;H>5");
        EXPECT_EQ(list.GetString("Global", "Drawing", value, sizeof value), 8);
        EXPECT_STREQ(value, "site.drg") << "only the first section of a name is searched";
        // Scale is replaced where it stands, Sheet and User go in after the last line of their
        // section and before the empty line, and Layers, which has no section yet, gets a new one
        // at the end. No Save follows: leaving the block writes the file.
        list.SetInt("Plot", "Scale", 1000);
        list.SetString("Plot", "Sheet", "A1");
        list.SetString("Global", "User", "kim");
        list.SetString("Layers", "Count", "3");
    }
    // Drawing has lost the blank before its = although nothing set it: a lookup trims the stored
    // key, and the next save writes it so. The data keeps its leading blank, which GetString left
    // out of the 8 characters it returned.
    EXPECT_EQ(folder.Read("job.ini"),
              "; project file\nVersion=6\n\n[Global]\nThisPath=C:\\Jobs\\Site 4\\\nDrawing= site.drg\n"
              "Filter=NAME=A*;H>5\nfree text line\nUser=kim\n\n[Plot]\nScale=1000\nEmpty=\nSheet=A1\n\n"
              "[Global]\nDrawing=second.drg\n\n[Layers]\nCount=3\n");
}

TEST_F(IniList, SectionsReadInOneWalkGiveWhatEachLookupGives) {
    folder.Write("job.ini", kProject);
    INI_LIST list(Path().c_str(), "=");
    // Results come in the order of the names asked, one for each, with an empty section where the
    // file has none, so a caller can index them by position.
    const std::vector<tIniSection> sections = list.GetSections({"plot", "GLOBAL", "Missing", "Plot"});
    ASSERT_EQ(sections.size(), 4u);
    // The first [Global] only; the free text line and the empty value are no entries.
    EXPECT_EQ(sections[1], (tIniSection{{"ThisPath", "C:\\Jobs\\Site 4\\"}, {"Drawing", "site.drg"},
                                        {"Filter", "NAME=A*;H>5"}}));
    EXPECT_EQ(sections[0], (tIniSection{{"Scale", "500"}}));
    EXPECT_EQ(sections[3], sections[0]) << "a name asked twice";
    EXPECT_TRUE(sections[2].empty());
    for (const char* section : {"Global", "Plot"})
        for (const auto& [key, value] : sections[section[0] == 'G' ? 1 : 0]) {
            char looked[64];
            list.GetString(section, key.c_str(), "", looked, sizeof looked);
            EXPECT_EQ(value, looked) << section << " " << key;
        }
}

// What a reader of the walk's sections takes for a key: its first entry, in any case.
std::string FirstEntry(const tIniSection& section, const std::string& key) {
    for (const auto& [k, value] : section)
        if (::strcasecmp(k.c_str(), key.c_str()) == 0)
            return value;
    return "";
}

TEST_F(IniList, EachKeyOfTheWalkHasTheValueItsLookupGives) {
    struct Case {
        const char* file;
        const char* key;
    };
    // In the first case the walk leaves out the empty Line1 and yet must not offer 1,3 from the
    // second line, since the lookup stops at the first Line1 and gives its default. In the fifth,
    // Roads10 must not pass for Roads1, and of the two Roads1 sections the first gives "one".
    const Case cases[] = {
        {"[Roads1]\nLine1=\nLine1=1,3\n", "Line1"},  // an empty first line hides a later one
        {"[Roads1]\nLine1\nLine1=1,3\n", "Line1"},  // so does one without a value
        {"[Roads1]\n line1 =\n LINE1 = 2\n", "Line1"},
        {"[roads1]\nLINE1 = 1,3 \n", "line1"},
        {"[Roads10]\nLine1=ten\n[Roads1]\nLine1=one\n[Roads1]\nLine1=again\n", "Line1"},
        {"[Roads1]\n;Line1=comment\nLine1=a=b;c\n", "Line1"},
        {"[Roads1]\nLine1=a\nline1=b\n", "Line1"},
        {"[Roads]\nLine1=a\n", "Line1"},
        {"", "Line1"},
    };
    for (const Case& c : cases) {
        folder.Write("job.ini", c.file);
        INI_LIST list(Path().c_str(), "=");
        const tIniSection section = list.GetSections({"Roads1"})[0];
        char looked[64];
        list.GetString("Roads1", c.key, "", looked, sizeof looked);
        EXPECT_EQ(FirstEntry(section, c.key), looked) << c.file;
    }
}

TEST_F(IniList, WindowsLineEndsAreKept) {
    folder.Write("job.ini", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    {
        INI_LIST list(Path().c_str());
        list.SetInt("B", "y", 3);
    }
    EXPECT_EQ(folder.Read("job.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=3\r\n");
}

TEST_F(IniList, ALoneCarriageReturnEndsALine) {
    // Old Mac editors end lines with CR alone; a header followed by one must still be found, and an
    // edit to it must read back rather than land in a second section of the same name.
    folder.Write("job.ini", "[A]\rx=1\r[B]\r\ry=2");
    {
        INI_LIST list(Path().c_str());
        char value[8] = {};
        EXPECT_EQ(list.GetString("A", "x", "", value, sizeof value), 1);
        EXPECT_STREQ(value, "1");
        list.SetString("B", "z", "new");
    }
    INI_LIST again(Path().c_str());
    char value[8] = {};
    EXPECT_EQ(again.GetString("B", "z", "", value, sizeof value), 3);
    EXPECT_EQ(again.GetInt("B", "y", 0), 2);
    const std::string saved = folder.Read("job.ini");
    EXPECT_EQ(saved.find("[B]"), saved.rfind("[B]"));
}

TEST_F(IniList, EmptyLinesCollapseToTheOneBeforeAHeader) {
    folder.Write("job.ini", "a=1\n\n\n[S]\nb=2");
    {
        INI_LIST list(Path().c_str());
        // Sets the value that is already there, which still counts as a change and makes the
        // destructor write the file; the save also ends the last line, which had no line end.
        list.SetInt("S", "b", 2);
    }
    EXPECT_EQ(folder.Read("job.ini"), "a=1\n\n[S]\nb=2\n");
}

TEST_F(IniList, LinesSplitAtTheFirstSeparator) {
    struct Case {
        const char *text, *key, *data;
    };
    // A line without a separator has null data, while Width= has empty data, so a caller must tell
    // the two apart before using the pointer. Blanks stay on both sides of the separator:
    // construction trims nothing, and Text gives the line back as it came.
    const Case cases[] = {
        {"Width=3.5", "Width", "3.5"},     {"Width=", "Width", ""}, {"[Road]", "[Road]", nullptr},
        {"Width = 3.5", "Width ", " 3.5"}, {"a=b=c", "a", "b=c"},   {"=x", "", "x"},
    };
    for (const Case& c : cases) {
        INI_LINE line(c.text, "=");
        EXPECT_STREQ(line.GetKey(), c.key);
        if (c.data)
            EXPECT_STREQ(line.GetData(), c.data);
        else
            EXPECT_EQ(line.GetData(), nullptr);
        EXPECT_EQ(line.Text(), c.text);
    }
}

TEST_F(IniList, LookupIgnoresCaseAndTrimsTheStoredKey) {
    folder.Write("job.ini", "[road]\n  Width   =4\n");
    INI_LIST list(Path().c_str());
    INI_LINE* line = list.Get("ROAD", "width");
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line->GetKey(), "Width");
    EXPECT_EQ(list.Get("ROAD", "height"), nullptr);
    EXPECT_EQ(list.Get("other", "width"), nullptr);
}

// A section is found by its whole bracketed name in any case: not by a
// header that only starts or ends like it.
TEST_F(IniList, SectionsAreFoundByTheirWholeNameInAnyCase) {
    folder.Write("job.ini", "[Roadx]\nk=1\n[Roa]\nk=2\n[road\nk=4\n[ROAD]\nk=3\n[a]b]\nk=5\n[]\nk=6\n");
    INI_LIST list(Path().c_str());
    struct Case {
        const char* section;
        int value;
    };
    // The header [road has no closing bracket and is passed over, so road gives 3 from [ROAD] and
    // not 4. Names are given without the outer brackets: a]b matches [a]b], the empty name matches
    // [], and [road] matches nothing.
    const Case cases[] = {{"road", 3}, {"roadX", 1}, {"ROA", 2}, {"a]b", 5}, {"", 6},
                          {"Ro", INI_LIST::kMissingInt}, {"[road]", INI_LIST::kMissingInt}};
    for (const Case& c : cases)
        EXPECT_EQ(list.GetInt(c.section, "k"), c.value) << c.section;
}

TEST_F(IniList, TypedReadsAndTheirSentinels) {
    folder.Write("job.ini", "[S]\nbig=2147483647\nn=42\nr=2.5\nblank=   \ntext=abc\n");
    INI_LIST list(Path().c_str());
    EXPECT_EQ(list.GetInt("S", "n"), 42);
    EXPECT_EQ(list.GetInt("S", "missing"), 2147483647);
    // A stored value equal to the sentinel reads as missing: 2147483647 is in the file, yet the
    // default 5 comes back.
    EXPECT_EQ(list.GetInt("S", "big", 5), 5);
    EXPECT_EQ(list.GetInt("S", "text", 5), 0);
    EXPECT_EQ(list.GetLong("S", "missing", -7L), -7L);
    EXPECT_DOUBLE_EQ(list.GetReal("S", "r"), 2.5);
    EXPECT_EQ(list.GetReal("S", "missing"), DBL_MAX);
    EXPECT_DOUBLE_EQ(list.GetReal("S", "missing", 1.5), 1.5);
    char value[8];
    EXPECT_EQ(list.GetString("S", "blank", "X", value, sizeof value), 1);
    EXPECT_STREQ(value, "X");
    // A buffer of 3 takes two characters and the terminator, and the result is the copied length
    // 2, not the stored length 3.
    EXPECT_EQ(list.GetString("S", "text", value, 3), 2);
    EXPECT_STREQ(value, "ab");
}

TEST_F(IniList, SectionLimits) {
    folder.Write("job.ini", "top=1\n[A]\na=1\nb=2\n[Empty]\n[B]\nc=3\n[Last]\n[A]\nz=9\n");
    INI_LIST list(Path().c_str());
    struct Case {
        const char* section;
        int found, first, last;
    };
    // Positions count from 0 over the lines of the whole list and include the header: top=1 is 0,
    // [A] is 1 and b=2 is 3. A section without entries has first equal to last. A section not
    // found sets both to 0, which is also a real position, so the return value decides.
    const Case cases[] = {
        {"A", 1, 1, 3}, {"empty", 1, 4, 4}, {"B", 1, 5, 6}, {"Last", 1, 7, 7}, {"None", 0, 0, 0}};
    for (const Case& c : cases) {
        int first = -1, last = -1;
        EXPECT_EQ(list.GetSectionLimits(c.section, &first, &last), c.found) << c.section;
        EXPECT_EQ(first, c.first) << c.section;
        EXPECT_EQ(last, c.last) << c.section;
    }
}

TEST_F(IniList, AppendDeleteAndCount) {
    folder.Write("job.ini", "[Files]\nFile1=a.drg\nFile2=b.drg\n[Other]\nx=1\n[Files]\nFile3=c.drg\n");
    INI_LIST list(Path().c_str());
    // File3 lies in the second [Files], which is not counted, so the answer is 2 until Append puts
    // a File3 into the first.
    EXPECT_EQ(list.CountEnumeratedItems("Files", "File"), 2);
    list.Append("Files", "File3", "c.drg");
    EXPECT_EQ(list.CountEnumeratedItems("Files", "File"), 3);
    EXPECT_EQ(list.AppendNoKey("Other", "; note"), 1);
    list.AppendString("tail");
    EXPECT_EQ(list.DeleteItem("Files", "file1"), 1);
    EXPECT_EQ(list.DeleteItem("Files", "file1"), 0);
    EXPECT_EQ(list.DeleteSection("OTHER"), 1);
    EXPECT_EQ(list.DeleteSection("OTHER"), 0);
    EXPECT_TRUE(list.Save());
    // Deleting [Other] took its x=1 and the appended note with it; tail went to the end of the
    // list, so it now stands under the second [Files].
    EXPECT_EQ(folder.Read("job.ini"), "[Files]\nFile2=b.drg\nFile3=c.drg\n\n[Files]\nFile3=c.drg\ntail\n");
}

TEST_F(IniList, TheHundredthChangeSaves) {
    folder.Write("job.ini", "[S]\nv=0\n");
    INI_LIST list(Path().c_str());
    // Ninety-nine changes stay in memory and the file keeps v=0. The next one saves without a call
    // to Save, and the backup gets the file as it was before.
    for (int i = 1; i < 100; ++i)
        list.SetInt("S", "v", i);
    EXPECT_EQ(folder.Read("job.ini"), "[S]\nv=0\n");
    list.SetInt("S", "v", 100);
    EXPECT_EQ(folder.Read("job.ini"), "[S]\nv=100\n");
    EXPECT_EQ(folder.Read("job.bak"), "[S]\nv=0\n");
}

// Paths longer than the classic 260 characters keep their whole name, and the
// backup its own beside the file.
TEST_F(IniList, LongPathsSaveWithTheirBackup) {
    std::string folderPath = folder.Path();
    while (folderPath.size() < 280)
        folderPath += "/" + std::string(60, 'd');
    std::filesystem::create_directories(folderPath);
    for (const char* name : {"settings", "settings.ini"}) {
        const std::string path = folderPath + "/" + name;
        ASSERT_GE(path.size(), 290u);
        folder.Write(path.substr(folder.Path().size() + 1), "[S]\nv=1\n");
        {
            INI_LIST list(path.c_str());
            list.SetInt("S", "v", 2);
            EXPECT_TRUE(list.Save()) << name;
        }
        std::ifstream saved(path), backup(folderPath + "/settings.bak");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "[S]\nv=2\n") << name;
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), "[S]\nv=1\n") << name;
        // Both names back up to settings.bak, so it goes before the next round, which could
        // otherwise pass on the old one.
        std::filesystem::remove(folderPath + "/settings.bak");
    }
}

TEST_F(IniList, AFailedSaveKeepsTheChangesPending) {
    const std::string path = folder.Path("later/job.ini");
    INI_LIST list(path.c_str());
    list.SetString("S", "k", "v");
    EXPECT_FALSE(list.Save());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Unable to open " + path + ".");
    EXPECT_EQ(uiModalRecords().back().caption, "Error");
    list.Load();  // must not throw the pending change away
    std::filesystem::create_directory(folder.Path("later"));
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(folder.Read("later/job.ini"), "[S]\nk=v\n");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("later")))
        EXPECT_EQ(entry.path().filename(), "job.ini") << "no temporary file is left behind";
}

TEST_F(IniList, ListWithoutFileWorksOnlyInMemory) {
    INI_LIST list;
    EXPECT_EQ(list.Set("S", "k", "v"), 0);
    EXPECT_EQ(list.AppendNoKey("S", "x"), 0);
    // Set and AppendNoKey refuse a list without a file, but Append still adds the line. Lookups by
    // section and key do not see it; Get by position does.
    EXPECT_EQ(list.Append("S", "k", "v"), 1);
    EXPECT_EQ(list.Get("S", "k"), nullptr);
    EXPECT_EQ(list.GetInt("S", "k", 9), 9);
    EXPECT_STREQ(list.Get(1)->GetKey(), "k");
    EXPECT_TRUE(list.Save());
}

TEST_F(IniList, SetFileSavesAndSwitches) {
    folder.Write("b.ini", "[S]\nk=b\n");
    INI_LIST list(Path("a.ini").c_str());
    list.SetString("S", "k", "a");
    // The pending edit must reach a.ini before the list turns to the new file. B.INI opens the
    // b.ini on disk, since the name is matched in any case, while GetFileName gives the name as it
    // was passed.
    list.SetFile(Path("B.INI").c_str());
    EXPECT_EQ(folder.Read("a.ini"), "[S]\nk=a\n");
    char value[8];
    list.GetString("S", "k", value, sizeof value);
    EXPECT_STREQ(value, "b");
    char name[MAX_PATH];
    list.GetFileName(name);
    EXPECT_EQ(name, Path("B.INI"));
}

}  // namespace

namespace {

// Thousands of lines in the saved layout: repeated section names, comments,
// free text, values holding "=", blanks round separators, long lines.
std::string LargeSettingsFile(const char* lineEnd) {
    std::string text = "; generated" + std::string(lineEnd);
    for (int s = 0; s < 60; ++s) {
        text += lineEnd;
        // Sixty headers over 25 names, so each name comes two or three times. The empty line
        // before each is what a save writes; without it the exact comparison would fail.
        text += "[Section" + std::to_string(s % 25) + "]" + lineEnd;
        for (int k = 0; k < 80; ++k) {
            switch (k % 5) {
                case 0:
                    text += "Key" + std::to_string(k) + "=" + std::to_string(k * s) + lineEnd;
                    break;
                case 1:
                    text += "Filter" + std::to_string(k) + "=NAME=A*;X=" + std::to_string(k) + lineEnd;
                    break;
                case 2:
                    text += "  Spaced" + std::to_string(k) + " =  value  " + lineEnd;
                    break;
                case 3:
                    text += "; comment " + std::string(static_cast<std::size_t>(k * 20), '-') + lineEnd;
                    break;
                default:
                    text += "file" + std::to_string(k) + ".drg" + lineEnd;
                    break;
            }
        }
    }
    return text;
}

TEST_F(IniList, LargeFileRoundTripsExactly) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        const std::string original = LargeSettingsFile(lineEnd);
        folder.Write("big.ini", original);
        INI_LIST list(Path("big.ini").c_str());
        list.SetModified(TRUE);
        ASSERT_TRUE(list.Save());
        EXPECT_TRUE(folder.Read("big.ini") == original) << "line end " << (lineEnd[1] ? "CRLF" : "LF");
        char value[32];
        // Looked up only after the comparison, because a lookup can trim stored keys such as the
        // Spaced ones.
        EXPECT_EQ(list.GetString("section24", "Filter76", value, sizeof value), 12);
        EXPECT_STREQ(value, "NAME=A*;X=76");
    }
}

}  // namespace
