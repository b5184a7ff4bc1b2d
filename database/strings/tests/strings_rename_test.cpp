// New terrain string files and renaming strings, with the project's keys.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/strings/strings_file.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Makes terrain string files and renames strings, then reads back both the file and the project's
// keys. Write and Count open the family's file themselves and close it again, so the calls under
// test work from what reached the disk. A family has to be made with dbfTerrainStringsFile before
// Write can put strings into it. Most renaming checks rest on one family of two long strings,
// whose file name, headers, sections and project lines are known beforehand.
class TerrainStringsTest : public DatabaseTest {
protected:
    // The strings code closes first, while what the base fixture set up still stands.
    void TearDown() override {
        dbfStringsClose();
        DatabaseTest::TearDown();
    }

    std::string Job(const std::string& name) const { return (m_jobs / ("Site." + name + ".str")).string(); }

    // A key that is not there reads as "(none)", the default handed in, so a test can tell that a
    // key has gone or was never written.
    std::string Key(const char* section, const char* key) {
        char value[256];
        coreGetJobDefault(section, key, "(none)", value, sizeof value);
        return value;
    }

    // Writes strings of count vertices each into the file at path.
    void Write(const std::string& path, const char* name, int count, const char* child1 = "") {
        // The mode r+b opens only a file that exists and does not empty it, so strings written
        // earlier stay. A failed ASSERT leaves this helper but not the test which called it.
        FILE* file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr) << path;
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child1);
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < count; ++i) {
            auto* v = new CVertexEle();
            v->m_chainage = i;
            v->m_x = 100 + i;
            v->m_y = 200 + 0.5 * i;
            vertices.Add(v);
        }
        // The header goes in first, since its position tells dbfAddStringData which string the
        // vertices belong to.
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        EXPECT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
        std::fclose(file);
    }

    // The vertex count of the string and its first child's name, or -1 when
    // the file or the string is missing.
    int Count(const std::string& path, const char* name, std::string* child1 = nullptr) {
        FILE* file = std::fopen(path.c_str(), "r+b");
        if (file == nullptr)
            return -1;
        STR_HEADER header;
        UI_LIST vertices;
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        if (position != 0)
            dbfGetStringData(position, &vertices, 1, 0, file);
        if (child1 != nullptr)
            *child1 = header.child1;
        std::fclose(file);
        // A string found without vertices gives 0, which keeps it apart from a missing one.
        return position != 0 ? vertices.Count() : -1;
    }

    // One field of the comma-separated DisplayControl line; a project without that line reads as
    // an empty one.
    std::string DisplayControlField(int field) {
        char line[256];
        coreGetJobDefault("Terrain", "DisplayControl", "", line, sizeof line);
        char value[16];
        coreGetField(line, "", value, sizeof value, field, ',');
        return value;
    }

    // The family Kerb (60 vertices) with first child LKerb (60 vertices).
    void MakeKerbFamily() {
        char file[MAX_PATH];
        ASSERT_EQ(dbfTerrainStringsFile("Kerb", file), 1);
        // Sixty vertices are more than the 50 a block takes, so each string runs on into a section
        // of 10, Kerb-1 and LKerb-1. A rename has to reach these too.
        Write(Job("Kerb"), "Kerb", 60, "LKerb");
        Write(Job("Kerb"), "LKerb", 60);
        // The two lines differ in their third field, 3 and 5, so that a line ending up under the
        // wrong string would show.
        coreSetJobDefault("StrLines_Kerb", "Kerb", "1,0,3,0,0.0,0.003");
        coreSetJobDefault("StrLines_Kerb", "LKerb", "1,0,5,0,0.0,0.003");
    }
};

}  // namespace

TEST_F(TerrainStringsTest, ANewTerrainStringFileIsMadeBesideTheProjectListedAndItsLayerShown) {
    char file[MAX_PATH];
    ASSERT_EQ(dbfTerrainStringsFile("Kerb line", file), 1);
    // The space becomes an underscore in the file name only; the project keys below keep the name
    // as given.
    EXPECT_EQ(std::string(file), Job("Kerb_line"));
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // These twelve bytes are the whole file: a file header with no block after it.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Key("TerrainStrings", "StrName1"), "Kerb line");
    EXPECT_EQ(Key("StrLines_Kerb line", "Plot"), "1");
    EXPECT_EQ(DisplayControlField(18), "1");

    // An existing file keeps its strings, and the family its one slot.
    Write(file, "Kerb line", 3);
    ASSERT_EQ(dbfTerrainStringsFile("Kerb line", file), 1);
    EXPECT_EQ(Count(file, "Kerb line"), 3);
    EXPECT_EQ(Key("TerrainStrings", "StrName2"), "(none)");
}

// A family the project does not list is never drawn nor picked: with every
// slot taken a new one is refused before its file is made.
TEST_F(TerrainStringsTest, ANewFamilyIsRefusedWhenTheProjectListsAsManyAsItHolds) {
    for (int slot = 1; slot <= 64; ++slot)
        coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(),
                          ("F" + std::to_string(slot)).c_str());
    char file[MAX_PATH] = "";
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dbfTerrainStringsFile("Kerb", file), 0);
    EXPECT_FALSE(std::filesystem::exists(Job("Kerb")));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "The project lists 64 string families, as many as it holds: Kerb cannot be made.");

    // A family listed already is opened as before, and a freed slot takes a new one.
    std::fclose(std::fopen(Job("F7").c_str(), "wb"));
    // F7 holds a slot already, so the full list does not stop it. Being listed made no file for
    // it, hence the empty one created just before.
    EXPECT_EQ(dbfTerrainStringsFile("F7", file), 1);
    coreSetJobDefault("TerrainStrings", "StrName40", "");
    uiClearAnswers();
    EXPECT_EQ(dbfTerrainStringsFile("Kerb", file), 1);
    // An emptied key counts as a free slot, so Kerb fills the gap at 40 though the slots on both
    // sides are taken.
    EXPECT_EQ(Key("TerrainStrings", "StrName40"), "Kerb");
    EXPECT_TRUE(std::filesystem::exists(Job("Kerb")));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(TerrainStringsTest, RenamingTheHeadMovesTheFamilysFileAndItsProjectKeys) {
    MakeKerbFamily();
    // Selected holds the family's full path, not its name, so it goes stale unless the rename
    // rewrites it with the file's new place.
    coreSetJobDefault("TerrainStrings", "Selected", Job("Kerb").c_str());
    coreSetJobDefaultInt("StrLines_Kerb", "Surf", 7);
    ASSERT_EQ(dbfRenameString("Kerb", "Edge", Job("Kerb").c_str()), 1);

    EXPECT_FALSE(std::filesystem::exists(Job("Kerb")));
    std::string child;
    // All 60 vertices come back only if the section with the last 10 is still reached from the
    // renamed head.
    EXPECT_EQ(Count(Job("Edge"), "Edge", &child), 60);
    EXPECT_EQ(child, "LKerb");
    EXPECT_EQ(Count(Job("Edge"), "LKerb"), 60);
    EXPECT_EQ(Key("TerrainStrings", "StrName1"), "Edge");
    EXPECT_EQ(Key("TerrainStrings", "Selected"), Job("Edge"));
    EXPECT_EQ(Key("StrLines_Kerb", "Plot"), "(none)");
    EXPECT_EQ(Key("StrLines_Edge", "Plot"), "1");
    // The head's own line changes twice: its section becomes StrLines_Edge and its key becomes
    // Edge.
    EXPECT_EQ(Key("StrLines_Edge", "Edge"), "1,0,3,0,0.0,0.003");
    EXPECT_EQ(Key("StrLines_Edge", "Kerb"), "(none)");
    // The family's other strings keep their lines, and the family its surface.
    EXPECT_EQ(Key("StrLines_Edge", "LKerb"), "1,0,5,0,0.0,0.003");
    EXPECT_EQ(Key("StrLines_Edge", "Surf"), "7");
}

TEST_F(TerrainStringsTest, RenamingAChildRenamesItsSectionsSoThatItsOldNameCanBeUsedAgain) {
    MakeKerbFamily();
    ASSERT_EQ(dbfRenameString("LKerb", "LEdge", Job("Kerb").c_str()), 1);
    std::string child;
    EXPECT_EQ(Count(Job("Kerb"), "Kerb", &child), 60);
    // The head's header names its first child, so renaming the child must change that header as
    // well.
    EXPECT_EQ(child, "LEdge");
    EXPECT_EQ(Count(Job("Kerb"), "LEdge"), 60);
    EXPECT_EQ(Count(Job("Kerb"), "LEdge-1"), 10);
    EXPECT_EQ(Key("StrLines_Kerb", "LEdge"), "1,0,5,0,0.0,0.003");
    EXPECT_EQ(Key("StrLines_Kerb", "LKerb"), "(none)");

    // A leftover LKerb-1 would clash with the section this new string needs for its last 5
    // vertices. Both counts below come out right only if the two strings share no block.
    Write(Job("Kerb"), "LKerb", 55);
    EXPECT_EQ(Count(Job("Kerb"), "LEdge"), 60);
    EXPECT_EQ(Count(Job("Kerb"), "LKerb"), 55);
}

TEST_F(TerrainStringsTest, ANameAlreadyInTheFileOrListedInTheProjectIsRefusedAndNothingChanges) {
    MakeKerbFamily();
    coreSetJobDefault("TerrainStrings", "StrName2", "Edge");
    std::ifstream before(Job("Kerb"), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(before), {}};
    uiClearAnswers();

    EXPECT_EQ(dbfRenameString("Kerb", "LKerb", Job("Kerb").c_str()), 0);
    // EDGE matches the listed Edge whatever the case, and the message gives the name as the
    // project spells it.
    EXPECT_EQ(dbfRenameString("Kerb", "EDGE", Job("Kerb").c_str()), 0);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "LKerb is already defined as a string.");
    EXPECT_EQ(uiModalRecords()[1].text, "Edge is already defined as a string.");
    std::ifstream after(Job("Kerb"), std::ios::binary);
    EXPECT_EQ(std::vector<unsigned char>(std::istreambuf_iterator<char>(after), {}), bytes);
    EXPECT_EQ(Key("TerrainStrings", "StrName1"), "Kerb");
    // A child may take a listed name: only families are listed.
    EXPECT_EQ(dbfRenameString("LKerb", "Edge", Job("Kerb").c_str()), 1);
    EXPECT_EQ(dbfRenameString("Kerb", "Other", (m_jobs / "Site.Missing.str").string().c_str()), 0);
}
