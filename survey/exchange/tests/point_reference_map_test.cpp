// The reference map on disk: a file of the import's own in the swap folder,
// named after the project, holding each entry as 4 little-endian bytes in
// record order, and gone with the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database_fixture.h"
#include "survey/exchange/point_reference_map.h"
#include "swap_folder.h"

namespace {

// Gives each test a swap folder inside the test's own folder and a project called Site, so that
// where a map's file is created and how its name starts can be predicted.
class ReferenceMap : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Built here and not in the constructor because it needs m_folder, and taken down in
        // reverse order, before the base class ends.
        m_swap.emplace(m_folder / "swap");
        coreSetJobDefault("Global", "Quorvale", (m_folder / "Site").c_str());
    }
    void TearDown() override {
        m_swap.reset();
        DatabaseTest::TearDown();
    }
    std::set<std::filesystem::path> SwapFiles() const { return m_swap->TempFiles(); }

    std::optional<SwapFolder> m_swap;
};

TEST_F(ReferenceMap, EntriesAreLittleEndianWordsInRecordOrderInAFileOfTheImportsOwn) {
    std::vector<unsigned char> bytes;
    {
        PointReferenceMap map;
        // Both maps are open at once under the same project, so the project's name alone cannot be
        // what makes a file name unique.
        ASSERT_TRUE(map.IsOpen());
        // Another import's map beside it is a file of its own.
        PointReferenceMap other;
        ASSERT_TRUE(other.IsOpen());
        EXPECT_NE(map.Path(), other.Path());
        EXPECT_EQ(SwapFiles().size(), 2u);
        const std::filesystem::path path = map.Path();
        EXPECT_EQ(path.parent_path(), m_swap->Path());
        // rfind with position 0 tests just the start of the name: the project's name and a dot.
        EXPECT_EQ(path.filename().string().rfind("Site.", 0), 0u) << path;
        EXPECT_EQ(path.extension(), ".tmp");

        // 0 and 0xFFFFFFFF are ordinary entries and not end marks. At must therefore tell a stored
        // 0 from no entry, as the checks of index 1 and index 4 show.
        for (const std::uint32_t ref : {0x04030201u, 0u, 500u * 7 + 3, 0xFFFFFFFFu})
            ASSERT_TRUE(map.Append(ref));
        EXPECT_EQ(map.Records(), 4);
        EXPECT_FALSE(map.At(0)) << "read before it is sealed";
        // Entries can be read after sealing; before it even index 0 gives nothing.
        ASSERT_TRUE(map.Seal());
        EXPECT_EQ(map.At(0), 0x04030201u);
        EXPECT_EQ(map.At(1), 0u);
        EXPECT_EQ(map.At(2), 3503u);
        EXPECT_EQ(map.At(3), 0xFFFFFFFFu);
        EXPECT_FALSE(map.At(4));
        EXPECT_FALSE(map.At(-1));
        std::ifstream in(path, std::ios::binary);
        // The bytes are copied while the map still exists, since its file is removed at the end of
        // this block.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The third entry, 500 * 7 + 3 = 3503, is 0x0DAF and so is stored as AF 0D 00 00.
    const std::vector<unsigned char> expected{1,    2,    3, 4, 0,    0,    0,    0,
                                              0xAF, 0x0D, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(SwapFiles().empty());
}

TEST_F(ReferenceMap, AnEmptyMapSealsAndHoldsNothing) {
    PointReferenceMap map;
    // Sealing needs no entries; index 0 is then simply past the end.
    ASSERT_TRUE(map.Seal());
    EXPECT_FALSE(map.At(0));
}

TEST_F(ReferenceMap, WithoutASwapFolderTheMapStandsBesideTheProject) {
    coreSetVirtualPath("");
    PointReferenceMap map;
    ASSERT_TRUE(map.IsOpen());
    // The project path set in SetUp is Site inside m_folder, so its parent is the folder expected
    // here.
    EXPECT_EQ(std::filesystem::path(map.Path()).parent_path(), m_folder);
}

}  // namespace
