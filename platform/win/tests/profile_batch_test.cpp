#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/profile.h"
#include "test_folder.h"

namespace {

const char* const kGageSettings =
    "; settings\r\n"
    "[Design]\r\n"
    "Size1=300\r\n"
    "\r\n"
    "[Gages]\r\n"
    "S1=RG1\r\n"
    "\r\n"
    "[Defaults]\r\n"
    "Gage=RG9\r\n";

std::string ReadOrNone(const char* section, const char* key, const std::string& file) {
    char buffer[256];
    GetPrivateProfileString(section, key, "<none>", buffer, sizeof buffer, file.c_str());
    return buffer;
}

// The same writes, one by one or in a batch.
void WriteManyGages(const std::string& file) {
    for (int i = 2; i < 200; ++i) {
        const std::string key = "S" + std::to_string(i);
        WritePrivateProfileString("Gages", key.c_str(), i % 2 ? "RG1" : "RG2", file.c_str());
    }
    WritePrivateProfileString("gages", "s1", "RG3", file.c_str());
    WritePrivateProfileString("New", "k", "v", file.c_str());
}

TEST(ProfileBatch, WritesTheFileOnceAsTheWritesOneByOneWouldHaveIt) {
    TestFolder folder;
    folder.Write("single.ini", kGageSettings);
    folder.Write("batch.ini", kGageSettings);
    WriteManyGages(folder.File("single.ini"));

    const std::string file = folder.File("batch.ini");
    {
        tProfileWriteBatch batch(file.c_str());
        {
            tProfileWriteBatch inner(file.c_str());
            WriteManyGages(file);
        }
        // Nothing on disk yet, not even at the inner batch's end; this
        // process reads the new values at once.
        EXPECT_EQ(folder.Read("batch.ini"), kGageSettings);
        EXPECT_EQ(ReadOrNone("Gages", "S199", file), "RG1");
        EXPECT_EQ(ReadOrNone("Gages", "S1", file), "RG3");
        EXPECT_EQ(ReadOrNone("Defaults", "Gage", file), "RG9");
    }
    EXPECT_EQ(folder.Read("batch.ini"), folder.Read("single.ini"));
}

TEST(ProfileBatch, FlushWritesAndTheBatchGoesOn) {
    TestFolder folder;
    folder.Write("s.ini", kGageSettings);
    const std::string file = folder.File("s.ini");
    tProfileWriteBatch batch(file.c_str());
    WritePrivateProfileString("Gages", "S2", "RG2", file.c_str());
    EXPECT_TRUE(batch.Flush());
    EXPECT_NE(folder.Read("s.ini").find("S2=RG2\r\n"), std::string::npos);
    WritePrivateProfileString("Gages", "S3", "RG3", file.c_str());
    EXPECT_EQ(folder.Read("s.ini").find("S3="), std::string::npos);
    // The flush of the profile functions is the batch's too.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str()));
    EXPECT_NE(folder.Read("s.ini").find("S3=RG3\r\n"), std::string::npos);
}

TEST(ProfileBatch, AWriteThatFailsAtTheEndIsReported) {
    TestFolder folder;
    folder.Write("gone/s.ini", kGageSettings);
    const std::string file = folder.File("gone/s.ini");
    {
        tProfileWriteBatch batch(file.c_str());
        EXPECT_TRUE(WritePrivateProfileString("Gages", "S2", "RG2", file.c_str()));
        // No file can be made where the folder was.
        std::filesystem::remove_all(folder.File("gone"));
        EXPECT_FALSE(batch.Flush());
        EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str()));
        EXPECT_EQ(ReadOrNone("Gages", "S2", file), "RG2");  // held for another try
    }
    // Dropped with the batch: reads show the disk again.
    EXPECT_EQ(ReadOrNone("Gages", "S2", file), "<none>");
}

TEST(ProfileBatch, WhatAnotherProgramWroteDuringTheBatchIsKept) {
    TestFolder folder;
    folder.Write("s.ini", kGageSettings);
    const std::string file = folder.File("s.ini");
    {
        tProfileWriteBatch batch(file.c_str());
        WritePrivateProfileString("Gages", "S2", "RG2", file.c_str());
        WritePrivateProfileString("Defaults", nullptr, nullptr, file.c_str());
        // Another program's rewrite, then more of this one's writes.
        std::string other = folder.Read("s.ini");
        other.replace(other.find("Size1=300"), 9, "Size1=450");
        folder.Write("s.ini.other", other + "[Other]\r\nKey=kept\r\n");
        std::filesystem::rename(folder.File("s.ini.other"), file);
        WritePrivateProfileString("Gages", "S3", "RG3", file.c_str());
        EXPECT_TRUE(batch.Flush());
        WritePrivateProfileString("Gages", "S4", "RG4", file.c_str());
    }
    EXPECT_EQ(folder.Read("s.ini"),
              "; settings\r\n[Design]\r\nSize1=450\r\n\r\n[Gages]\r\nS1=RG1\r\nS2=RG2\r\nS3=RG3\r\n"
              "S4=RG4\r\n\r\n[Other]\r\nKey=kept\r\n");
}

// Edits after which every key must read as a fresh read of the written file
// reads it, so the document's index is checked against one made anew.
struct EditCase {
    const char* name;
    const char* text;
    std::vector<std::vector<const char*>> writes;  // section, key, value (null erases)
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileIndex : public ::testing::TestWithParam<EditCase> {};

TEST_P(ProfileIndex, EditedDocumentReadsAsTheFileReadAgain) {
    TestFolder folder;
    folder.Write("s.ini", GetParam().text);
    const std::string file = folder.File("s.ini");
    for (const auto& write : GetParam().writes)
        ASSERT_TRUE(WritePrivateProfileString(write[0], write[1], write[2], file.c_str()));
    const std::vector<std::pair<const char*, const char*>> probes = {
        {"A", "x"}, {"A", "y"}, {"A", "z"}, {"A", "a"},     {"B", "x"},   {"B", "y"},   {"B", "z"},
        {"C", "x"}, {"C", "q"}, {"C", "y"}, {"x=v]", "q"}, {"[x", "y"},  {"A", "[x"}, {"A", "k"}};
    std::vector<std::string> edited;
    for (const auto& [section, key] : probes)
        edited.push_back(ReadOrNone(section, key, file));
    WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str());  // read the file again
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(edited[i], ReadOrNone(probes[i].first, probes[i].second, file))
            << probes[i].first << " / " << probes[i].second;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIndex,
    ::testing::Values(
        EditCase{"KeysAddedBeforeLaterSections",
                 "[A]\nx=1\n\n[B]\ny=2\n[C]\nq=3\n",
                 {{"A", "z", "9"}, {"A", "a", "8"}, {"B", "z", "7"}, {"C", "y", "6"}}},
        EditCase{"DuplicateSectionsOnlyTheFirstCounts",
                 "[A]\nx=1\n[B]\ny=2\n[a]\nx=late\nz=late\n",
                 {{"A", "y", "5"}, {"A", "z", "first"}, {"B", "x", "4"}}},
        EditCase{"KeyForgingAHeaderStartsASection",
                 "[A]\nx=1\n[B]\ny=2\n",
                 {{"A", "[x", "v]"}, {"A", "y", "after"}, {"B", "z", "3"}}},
        EditCase{"KeyHoldingAnEqualsSign",
                 "[A]\nx=1\n",
                 {{"A", "k=x", "2"}, {"A", "x", "3"}, {"A", "k", "4"}}},
        EditCase{"ErasedKeysAndSections",
                 "[A]\nx=1\ny=2\nz=3\n[B]\nx=4\n[C]\nq=5\n",
                 {{"A", "x", nullptr}, {"A", "a", "6"}, {"B", nullptr, nullptr}, {"C", "x", "7"}}},
        EditCase{"LinesBeforeTheFirstSection",
                 "x=0\n;c\n[A]\nx=1\n",
                 {{"A", "y", "2"}, {"B", "x", "3"}, {"A", "z", "4"}}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

}  // namespace
