// The quiet DRG writer: the old file stays until the new one is whole and
// checked, and every failure comes back as a value with the text to show.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cad/store/crc32.h"
#include "cad/store/drg_save.h"
#include "store_fixture.h"

namespace {

std::string StoredBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DrgSaveTest : public StoreTest {};

TEST_F(DrgSaveTest, NewFileReplacesTheOldOneWhichBecomesTheBackup) {
    Drawing().addpat("A");
    AddLine(0, 0, 10, 10);
    const std::filesystem::path path = m_folder / "road.DRG";
    std::ofstream(path) << "old drawing";
    const tDrgSaveResult result = cadSaveDrgFile(Engine(), path.string(), 0, true);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(StoredBytes(m_folder / "road.BAK"), "old drawing");
    const std::string written = StoredBytes(path);
    EXPECT_GT(written.size(), 1000u);
    std::uint32_t crc = 0;
    EXPECT_EQ(cadCrc32File(path.c_str(), crc), 0);
    // Nothing of the writer is left beside the drawing.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_NE(entry.path().filename().string().rfind("road.DRG.", 0), 0u) << entry.path();
}

TEST_F(DrgSaveTest, FolderThatCannotBeWrittenIsReportedAndNothingChanges) {
    Drawing().addpat("A");
    AddLine(0, 0, 10, 10);
    const std::filesystem::path path = m_folder / "missing" / "road.DRG";
    const tDrgSaveResult result = cadSaveDrgFile(Engine(), path.string(), 0, true);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, tDrgSaveError::CannotOpen);
    EXPECT_EQ(result.message, "Can't open file " + path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
