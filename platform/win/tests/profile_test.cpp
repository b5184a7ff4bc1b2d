#include "platform/win/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "test_folder.h"

namespace {

const char* const kSettings =
    "; program settings\r\n"
    "[Main]\r\n"
    "JobPath = C:\\Jobs\\A.prj   \r\n"
    "Name=\"Quoted Value\"\r\n"
    "Single='one'\r\n"
    "Mixed=\"half'\r\n"
    "Empty=\r\n"
    "Count=42\r\n"
    "Hex=0x1F\r\n"
    "Neg=-7\r\n"
    "Lead=12abc\r\n"
    "Text=abc\r\n"
    "\r\n"
    "[  Spaced Section  ]\r\n"
    "  Key With Blanks  =  v  \r\n"
    "free text line\r\n"
    "[Other]\r\n"
    "a=1\r\n";

std::string Read(const char* section, const char* key, const char* defaultValue, const std::string& file) {
    char buffer[256];
    DWORD n = GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(n, std::string(buffer).size());
    return buffer;
}

struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FollowsWindowsRules) {
    TestFolder folder;
    folder.Write("settings.ini", kSettings);
    const ReadCase& c = GetParam();
    EXPECT_EQ(Read(c.section, c.key, c.defaultValue, folder.File("settings.ini")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(ReadCase{"Main", "JobPath", "x", "C:\\Jobs\\A.prj"},      // blanks trimmed
                      ReadCase{"MAIN", "jobpath", "x", "C:\\Jobs\\A.prj"},      // case ignored
                      ReadCase{"Main", "Name", "x", "Quoted Value"},            // double quotes dropped
                      ReadCase{"Main", "Single", "x", "one"},                   // single quotes dropped
                      ReadCase{"Main", "Mixed", "x", "\"half'"},                // unmatched quotes kept
                      ReadCase{"Main", "Empty", "x", ""},                       // present but empty
                      ReadCase{"Main", "Missing", "def", "def"},                // missing key
                      ReadCase{"Main", "Missing", "def  ", "def"},              // default's blanks cut
                      ReadCase{"Main", "Missing", nullptr, ""},                 // null default
                      ReadCase{"Nowhere", "a", "def", "def"},                   // missing section
                      ReadCase{"spaced section", "key with blanks", "x", "v"},  // blanks round names
                      ReadCase{"Spaced Section", "free text line", "x", "x"},   // a line without '='
                      ReadCase{"Other", "A", "x", "1"}));

TEST(Profile, MissingFileGivesDefault) {
    TestFolder folder;
    EXPECT_EQ(Read("Main", "Key", "fallback", folder.File("none.ini")), "fallback");
    char buffer[8];
    EXPECT_EQ(GetPrivateProfileSectionNames(buffer, sizeof buffer, folder.File("none.ini").c_str()), 0u);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(Profile, IntReadsLeadingDigitsAndDecimalOrHex) {
    TestFolder folder;
    folder.Write("settings.ini", kSettings);
    std::string file = folder.File("settings.ini");
    struct {
        const char* key;
        int defaultValue;
        int expected;
    } cases[] = {{"Count", 5, 42}, {"Hex", 5, 31},  {"Neg", 5, -7},    {"Lead", 5, 12},
                 {"Text", 5, 0},   {"Empty", 5, 5}, {"Missing", 9, 9}, {"Name", 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Main", c.key, c.defaultValue, file.c_str())),
                  c.expected)
            << c.key;
    }
}

TEST(Profile, ShortBufferCutsToSizeMinusOne) {
    TestFolder folder;
    folder.Write("settings.ini", kSettings);
    std::string file = folder.File("settings.ini");
    char buffer[5] = "????";
    EXPECT_EQ(GetPrivateProfileString("Main", "Name", "", buffer, 5, file.c_str()), 4u);
    EXPECT_STREQ(buffer, "Quot");
    EXPECT_EQ(GetPrivateProfileString("Main", "Missing", "default", buffer, 5, file.c_str()), 4u);
    EXPECT_STREQ(buffer, "defa");
    EXPECT_EQ(GetPrivateProfileString("Main", "Name", "", buffer, 1, file.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
}

std::string List(const char* text, DWORD length) {
    return std::string(text, length);
}

TEST(Profile, ListsSectionsKeysAndLines) {
    TestFolder folder;
    folder.Write("settings.ini", kSettings);
    std::string file = folder.File("settings.ini");
    char buffer[512];

    DWORD n = GetPrivateProfileSectionNames(buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), std::string("Main\0Spaced Section\0Other\0\0", 27));
    EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str()), n);

    n = GetPrivateProfileString("other", nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), std::string("a\0\0", 3));

    n = GetPrivateProfileSection("Spaced Section", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), std::string("Key With Blanks=v\0free text line\0\0", 34));

    // A list that does not fit: the last string is cut and ends in two
    // terminators, and size - 2 is returned.
    n = GetPrivateProfileSectionNames(buffer, 8, file.c_str());
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(List(buffer, 8), std::string("Main\0S\0\0", 8));
}

TEST(Profile, SectionNamesFillingTheBufferCountAsCut) {
    TestFolder folder;
    folder.Write("two.ini", "[a]\nx=1\n[b]\n");
    std::string file = folder.File("two.ini");
    struct {
        DWORD size;
        DWORD expected;
        std::string content;
    } cases[] = {
        {6, 4, std::string("a\0b\0\0", 5)},  // room to spare
        {5, 3, std::string("a\0b\0\0", 5)},  // exactly the list: counted as cut
        {4, 2, std::string("a\0\0\0", 4)},   // cut
        {1, 0, std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        char buffer[8];
        std::memset(buffer, '?', sizeof buffer);
        EXPECT_EQ(GetPrivateProfileSectionNames(buffer, c.size, file.c_str()), c.expected) << c.size;
        EXPECT_EQ(std::string(buffer, c.content.size()), c.content) << c.size;
        EXPECT_EQ(buffer[c.content.size()], '?') << c.size;
    }
    // No sections: one terminator and nothing written after it.
    for (const char* name : {"none.ini", "empty.ini"}) {
        folder.Write("empty.ini", "");
        char buffer[8] = "???????";
        EXPECT_EQ(GetPrivateProfileSectionNames(buffer, sizeof buffer, folder.File(name).c_str()), 0u);
        EXPECT_EQ(buffer[0], '\0');
        EXPECT_EQ(buffer[1], '?') << name;
    }
}

TEST(Profile, BareCarriageReturnsEndLines) {
    TestFolder folder;
    folder.Write("mac.ini", "[Main]\rJobPath=C:\\A.prj\rWidth=3\r[Road]\rLanes=2\r");
    std::string file = folder.File("mac.ini");
    EXPECT_EQ(Read("Main", "JobPath", "def", file), "C:\\A.prj");
    EXPECT_EQ(Read("Road", "Lanes", "def", file), "2");
    // A write changes the key in place and keeps the file's line ending.
    ASSERT_TRUE(WritePrivateProfileString("Main", "Width", "4", file.c_str()));
    EXPECT_EQ(folder.Read("mac.ini"), "[Main]\rJobPath=C:\\A.prj\rWidth=4\r[Road]\rLanes=2\r");
    // Mixed endings: each of CR LF, LF and CR ends one line.
    folder.Write("mixed.ini", "[A]\r\nx=1\ny=2\rz=3\r\n");
    EXPECT_EQ(Read("A", "y", "def", folder.File("mixed.ini")), "2");
    EXPECT_EQ(Read("A", "z", "def", folder.File("mixed.ini")), "3");
}

TEST(Profile, NulByteAtTheEndIsNoLine) {
    TestFolder folder;
    folder.Write("nul.ini", std::string("[A]\nx=1\n\0", 9));
    char buffer[64];
    DWORD n = GetPrivateProfileSection("A", buffer, sizeof buffer, folder.File("nul.ini").c_str());
    EXPECT_EQ(std::string(buffer, n + 1), std::string("x=1\0\0", 5));
}

TEST(Profile, WriteCreatesFileSectionAndKey) {
    TestFolder folder;
    std::string file = folder.File("new.ini");
    EXPECT_TRUE(WritePrivateProfileString("Main", "JobPath", "C:\\Jobs\\B.prj", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Main", "Width", "3.5", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Road", "Lanes", "2", file.c_str()));
    EXPECT_EQ(folder.Read("new.ini"), "[Main]\nJobPath=C:\\Jobs\\B.prj\nWidth=3.5\n[Road]\nLanes=2\n");
    EXPECT_EQ(Read("main", "jobpath", "", file), "C:\\Jobs\\B.prj");
}

TEST(Profile, RewriteKeepsOtherLinesAndLineEnding) {
    TestFolder folder;
    folder.Write("settings.ini", "; comment\r\n[A]\r\nx=1\r\n; about y\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    std::string file = folder.File("settings.ini");
    EXPECT_TRUE(WritePrivateProfileString("a", "X", "10", file.c_str()));   // replaced, spelling kept
    EXPECT_TRUE(WritePrivateProfileString("A", "w", "new", file.c_str()));  // appended in its section
    EXPECT_EQ(folder.Read("settings.ini"),
              "; comment\r\n[A]\r\nx=10\r\n; about y\r\ny=2\r\nw=new\r\n\r\n[B]\r\nz=3\r\n");
}

TEST(Profile, NullValueErasesKeyAndNullKeyErasesSection) {
    TestFolder folder;
    folder.Write("settings.ini", "[A]\nx=1\ny=2\n[B]\nz=3\n[C]\nq=4\n");
    std::string file = folder.File("settings.ini");
    EXPECT_TRUE(WritePrivateProfileString("A", "X", nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(folder.Read("settings.ini"), "[A]\ny=2\n[C]\nq=4\n");
    EXPECT_EQ(Read("B", "z", "gone", file), "gone");

    // Erasing what is not there changes nothing and creates no file.
    EXPECT_TRUE(WritePrivateProfileString("Nowhere", "k", nullptr, file.c_str()));
    EXPECT_EQ(folder.Read("settings.ini"), "[A]\ny=2\n[C]\nq=4\n");
    EXPECT_TRUE(WritePrivateProfileString("A", nullptr, nullptr, folder.File("none.ini").c_str()));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.ini")));

    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str()));  // flush
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", file.c_str()));
}

TEST(Profile, LongValueRoundTripsAndIsCutOnRead) {
    TestFolder folder;
    std::string file = folder.File("long.ini");
    std::string value(10000, 'w');
    value.back() = 'z';
    ASSERT_TRUE(WritePrivateProfileString("S", "Long", value.c_str(), file.c_str()));
    std::vector<char> buffer(20000);
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", buffer.data(), 20000, file.c_str()), 10000u);
    EXPECT_EQ(std::string(buffer.data()), value);
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", buffer.data(), 1024, file.c_str()), 1023u);
    EXPECT_EQ(std::string(buffer.data()), value.substr(0, 1023));
}

TEST(Profile, LineBreakInValueCannotForgeKeys) {
    TestFolder folder;
    std::string file = folder.File("s.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "Name", "a\n[Other]\nkey=evil", file.c_str()));
    EXPECT_EQ(Read("Other", "key", "none", file), "none");
    EXPECT_EQ(Read("S", "Name", "", file), "a [Other] key=evil");
}

TEST(Profile, SeesEditsMadeByOthers) {
    TestFolder folder;
    std::string file = folder.File("shared.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "mine", file.c_str()));
    EXPECT_EQ(Read("S", "k", "", file), "mine");
    folder.Write("shared.ini", "[S]\nk=theirs, longer\n");
    EXPECT_EQ(Read("S", "k", "", file), "theirs, longer");
    std::filesystem::remove(file);
    EXPECT_EQ(Read("S", "k", "gone", file), "gone");
}

TEST(Profile, FileFoundWithoutRegardToCase) {
    TestFolder folder;
    folder.Write("Users/Guest/cad.ini", "[VMEM]\nVmempath=/var/tmp\n");
    EXPECT_EQ(Read("VMEM", "Vmempath", "", folder.Path() + "\\USERS\\guest\\CAD.INI"), "/var/tmp");
}

TEST(Profile, DamagedFilesGiveTheDefault) {
    TestFolder folder;
    std::string binary(
        "\x7f"
        "ELF\0\0\x01[Main\xff\xfe=\0JobPath=\r\r\n\0\0[",
        30);
    folder.Write("binary.ini", binary);
    folder.Write("cut.ini", "[Main");
    folder.Write("eq.ini", "=\n[]\n=x\n[Main]\n=\n");
    std::filesystem::create_directory(folder.File("folder.ini"));
    for (const char* name : {"binary.ini", "cut.ini", "eq.ini", "folder.ini"}) {
        std::string file = folder.File(name);
        EXPECT_EQ(Read("Main", "JobPath", "def", file), "def") << name;
        EXPECT_EQ(GetPrivateProfileInt("Main", "JobPath", 7, file.c_str()), 7u) << name;
        char buffer[64];
        GetPrivateProfileSectionNames(buffer, sizeof buffer, file.c_str());
        GetPrivateProfileSection("Main", buffer, sizeof buffer, file.c_str());
    }
    EXPECT_FALSE(WritePrivateProfileString("Main", "k", "v", folder.File("folder.ini").c_str()));
    // A damaged file still takes a write without losing its bytes.
    ASSERT_TRUE(WritePrivateProfileString("Main", "JobPath", "p", folder.File("binary.ini").c_str()));
    EXPECT_EQ(Read("Main", "JobPath", "def", folder.File("binary.ini")), "p");
    EXPECT_NE(folder.Read("binary.ini").find(binary.substr(0, 12)), std::string::npos);
}

TEST(Profile, PipeInPlaceOfTheFileNeitherBlocksNorIsReplaced) {
    TestFolder folder;
    std::string file = folder.File("pipe.ini");
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(Read("Main", "k", "def", file), "def");
    EXPECT_FALSE(WritePrivateProfileString("Main", "k", "v", file.c_str()));
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(Profile, UnreadableFileIsNeitherReadNorReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    TestFolder folder;
    folder.Write("locked.ini", "[Main]\nk=secret\n");
    std::string file = folder.File("locked.ini");
    ::chmod(file.c_str(), 0);
    EXPECT_EQ(Read("Main", "k", "def", file), "def");
    EXPECT_FALSE(WritePrivateProfileString("Main", "other", "v", file.c_str()));
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(folder.Read("locked.ini"), "[Main]\nk=secret\n");
}

TEST(Profile, WriteFailsWhereNoFileCanBeMade) {
    TestFolder folder;
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", folder.File("no/such/folder/x.ini").c_str()));
}

TEST(Profile, ReplacingKeepsPermissionsAndLinks) {
    TestFolder folder;
    folder.Write("real.ini", "[S]\nk=1\n");
    ::chmod(folder.File("real.ini").c_str(), 0640);
    std::filesystem::create_symlink(folder.File("real.ini"), folder.File("link.ini"));
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", folder.File("link.ini").c_str()));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.ini")));
    EXPECT_EQ(folder.Read("real.ini"), "[S]\nk=2\n");
    struct stat st {};
    ::stat(folder.File("real.ini").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);  // no leftovers
}

// Readers in other threads, reading through the profile functions and the
// file itself, never see a partial file while a writer keeps rewriting it.
TEST(Profile, ConcurrentReadersSeeWholeFiles) {
    TestFolder folder;
    std::string file = folder.File("busy.ini");
    constexpr std::size_t kLength = 20000;
    ASSERT_TRUE(WritePrivateProfileString("S", "Value", std::string(kLength, 'a').c_str(), file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("T", "End", "end", file.c_str()));

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    auto profileReader = [&] {
        std::vector<char> buffer(kLength + 16);
        while (!done) {
            DWORD n = GetPrivateProfileString("S", "Value", "", buffer.data(), kLength + 16, file.c_str());
            std::string value(buffer.data(), n);
            if (n != kLength || value.find_first_not_of(value[0]) != std::string::npos)
                ++torn;
        }
    };
    auto fileReader = [&] {
        while (!done) {
            std::string text = folder.Read("busy.ini");
            if (text.size() != kLength + 23 || !text.ends_with("[T]\nEnd=end\n"))
                ++torn;
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i)
        readers.emplace_back(profileReader);
    for (int i = 0; i < 2; ++i)
        readers.emplace_back(fileReader);
    for (int i = 0; i < 150; ++i) {
        std::string value(kLength, static_cast<char>('a' + i % 26));
        ASSERT_TRUE(WritePrivateProfileString("S", "Value", value.c_str(), file.c_str()));
    }
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
