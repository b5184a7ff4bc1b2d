// The strings files' keys in the open project: the surface of a file's
// strings and the project's list of terrain strings.

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/defaults.h"
#include "database/strings/strings_file.h"
#include "database_fixture.h"
#include "new_strings_file.h"
#include "platform/ui/modal_answers.h"

namespace {

class StringsProjectTest : public DatabaseTest {
protected:
    void TearDown() override {
        dbfStringsClose();
        DatabaseTest::TearDown();
    }

    // A new strings file at path with one string written: the surface its
    // file header took.
    std::uint16_t SurfaceOfNewFile(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        FILE* file = NewStringsFile(path);
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, "KERB");
        EXPECT_NE(dbfAddStringHeader(&header, file, path.c_str()), 0u);
        const std::uint16_t surface = dbfStringGetSurface(file);
        std::fclose(file);
        return surface;
    }
};

}  // namespace

TEST_F(StringsProjectTest, ANewFilesSurfaceIsTheProjectsForItsFamilyOrElseOneWhichTheProjectKeeps) {
    coreSetJobDefaultInt("StrLines_KERB", "Surf", 7);
    EXPECT_EQ(SurfaceOfNewFile(m_jobs / "Site.KERB.str"), 7);

    EXPECT_EQ(SurfaceOfNewFile(m_jobs / "Site.EDGE.str"), 1);
    EXPECT_EQ(coreGetJobDefaultInt("StrLines_EDGE", "Surf", 0), 1);

    // A road's strings: the section of its number; folders with points in
    // their names do not count.
    EXPECT_EQ(SurfaceOfNewFile(m_folder / "swap.d" / "Site.3.sbk"), 1);
    EXPECT_EQ(coreGetJobDefaultInt("StrLines_Road3", "Surf", 0), 1);
    coreSetJobDefaultInt("StrLines_Road4", "Surf", 12);
    EXPECT_EQ(SurfaceOfNewFile(m_folder / "swap.d" / "Site.4.sbk"), 12);
}

TEST_F(StringsProjectTest, ANameListedInTheProjectInAnyCaseIsTaken) {
    coreSetJobDefault("TerrainStrings", "StrName2", "Kerb");
    coreSetJobDefault("TerrainStrings", "StrName64", "Edge");
    uiClearAnswers();
    EXPECT_EQ(dbfStringNameExists("KERB"), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Kerb is already defined as a string.");
    EXPECT_EQ(uiModalRecords()[0].caption, "Already defined");
    EXPECT_NE(uiModalRecords()[0].type & MB_ICONERROR, 0u);
    EXPECT_EQ(dbfStringNameExists("edge"), 1);
    EXPECT_EQ(dbfStringNameExists("Kerbs"), 0);
    EXPECT_EQ(uiModalRecords().size(), 2u);
}
