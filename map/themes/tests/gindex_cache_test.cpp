// The coordinate cache file: made by a walk that reaches the table's end,
// read by the next walk while it holds the table as it stands, and made
// again when it was cut short, damaged or is older than another
// connection's change of the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "cad/base/all_paths.h"
#include "core/ini_list.h"
#include "gindex_fixture.h"

namespace {

namespace fs = std::filesystem;

using tRowValues = std::tuple<int, int, double, double, int>;

// Nine coordinate rows in all: 4, 2 and 3. The objects are listed by ID, which is not the order of
// their cells, so the tests can tell the two orders apart.
const std::vector<tMapObject> kObjects = {
    {7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
    {9, {{19.0, -34.0}, {19.0, -34.0}}},
    {12, {{17.5, -32.5}, {17.4, -32.4}, {17.6, -32.3}}},
};

// Each test starts with an indexed theme and no walk made yet, so its first full walk reads the
// table and writes the cache.
class CoordCache : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        m_theme = &OpenZones(kObjects);
        const CadRect extents{17, -35, 20, -32};
        // The extents must be set before indexing, because the cell numbers are worked out from
        // them.
        Index().SetExtents(&extents);
        m_theme->ReGraphicIndex();
        ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    }
    // Walks the whole area and reports whether the walk was writing a cache (1) or reading one
    // (0). The state is asked before the first row, so it tells how the walk began. The walk is
    // destroyed on return, so callers see the files it finally left.
    std::vector<tRowValues> AllRows(int* writing) {
        const CadRect all{17, -35, 20, -32};
        CCoordIterator walk(kCoords, &all);
        *writing = walk.IsWriting();
        std::vector<tRowValues> rows;
        int id, sequence, mask;
        double lon, lat;
        while (walk.GetNextRow(id, sequence, lon, lat, mask) == 0)
            rows.emplace_back(id, sequence, lon, lat, mask);
        return rows;
    }
    // Files of the temporary folder: the cache and nothing half-written.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_temp))
            names.push_back(entry.path().filename().string());
        return names;
    }

    CTheme* m_theme = nullptr;
};

TEST_F(CoordCache, AWholeWalkLeavesTheCacheTheNextWalkReadsRowForRow) {
    int writing = -1;
    const std::vector<tRowValues> fromTable = AllRows(&writing);
    EXPECT_EQ(writing, 1);
    ASSERT_EQ(fromTable.size(), 9u);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{"{VlG}" + std::string(mapGetDatabase()->GetDSN()) + kCoords + ".tmp"});
    // Nine records of 28 bytes and the 12-byte summary make 264 bytes.
    EXPECT_EQ(fs::file_size(CacheFile()), 9 * kCoordCacheRecordSize + kCoordCacheSummarySize);
    const std::vector<tRowValues> fromCache = AllRows(&writing);
    EXPECT_EQ(writing, 0);
    EXPECT_EQ(fromCache, fromTable);
    // In cell order: 9 starts in cell 3366, 7 in 4545, 12 in 8812.
    std::vector<int> ids;
    for (const tRowValues& row : fromTable)
        ids.push_back(std::get<0>(row));
    EXPECT_EQ(ids, (std::vector<int>{9, 9, 7, 7, 7, 7, 12, 12, 12}));
}

TEST_F(CoordCache, AWalkLeftBeforeTheEndOrCancelledLeavesNoCache) {
    {
        // The inner block destroys the walk before the folder is looked at, as a live walk may
        // still hold a half-written file.
        const CadRect all{17, -35, 20, -32};
        CCoordIterator walk(kCoords, &all);
        int id, sequence, mask;
        double lon, lat;
        ASSERT_EQ(walk.GetNextRow(id, sequence, lon, lat, mask), 0);
        ASSERT_EQ(walk.GetNextRow(id, sequence, lon, lat, mask), 0);
    }
    EXPECT_TRUE(TempFiles().empty());
    {
        const CadRect all{17, -35, 20, -32};
        CCoordIterator walk(kCoords, &all);
        // Cancelling comes before the first row, and the loop then runs until the walk says it has
        // ended. That end must not be taken for the table's end.
        walk.CancelGet();
        int id, sequence, mask;
        double lon, lat;
        while (walk.GetNextRow(id, sequence, lon, lat, mask) == 0) {
        }
    }
    EXPECT_TRUE(TempFiles().empty());
    // After both broken walks a full one still gives all nine rows and starts from the table.
    int writing = -1;
    EXPECT_EQ(AllRows(&writing).size(), 9u);
    EXPECT_EQ(writing, 1);
}

// The changes go around the program's own connection, so nothing in it can mark the cache as old.
// Only comparing the cache with the table shows the difference.
TEST_F(CoordCache, ACacheOlderThanAnotherConnectionsChangeIsMadeAgain) {
    int writing = -1;
    AllRows(&writing);
    // The changes build on each other, so the row counts run 10, 11, 11. The second leaves the
    // largest ID at 40, and the third keeps the count but moves the largest ID to 41. Neither
    // value alone would catch all three.
    const struct {
        const char* what;
        std::string sql;
        std::size_t rows;
    } changes[] = {
        // A new object: more rows and a larger ID.
        {"insert", "INSERT INTO [Zones Coords] VALUES (40, 0, 18.0, -33.0, 0, 0);", 10},
        // A row of an old object: more rows, the same largest ID.
        {"insert below", "INSERT INTO [Zones Coords] VALUES (9, 2, 19.1, -34.1, 0, 0);", 11},
        // The largest object gone and another as large: the same count.
        {"replace", "DELETE FROM [Zones Coords] WHERE ID = 40; "
                    "INSERT INTO [Zones Coords] VALUES (41, 0, 18.0, -33.0, 0, 0);", 11},
    };
    for (const auto& c : changes) {
        ProjectSqlite(c.sql);
        const std::vector<tRowValues> rows = AllRows(&writing);
        EXPECT_EQ(writing, 1) << c.what;
        EXPECT_EQ(rows.size(), c.rows) << c.what;
        // A second walk must read the cache just made, which also leaves a current cache for the
        // next change to outdate.
        AllRows(&writing);
        EXPECT_EQ(writing, 0) << c.what;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(CoordCache, ADamagedCacheIsRefusedAndMadeAgain) {
    int writing = -1;
    const std::vector<tRowValues> whole = AllRows(&writing);
    const std::uintmax_t size = fs::file_size(CacheFile());
    // From 264 bytes the cuts leave 259, 236 and 0. At 236 the length still fits eight records and
    // a summary, so length alone does not give the damage away.
    for (const std::uintmax_t cut : {std::uintmax_t{5}, std::uintmax_t{kCoordCacheRecordSize}, size}) {
        // Each round relies on the one before having restored the file to its full size.
        fs::resize_file(CacheFile(), size - cut);
        EXPECT_EQ(AllRows(&writing), whole) << cut;
        EXPECT_EQ(writing, 1) << cut;
        EXPECT_EQ(fs::file_size(CacheFile()), size) << cut;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(CoordCache, KillingTheThemesCacheMakesTheNextWalkReadTheTable) {
    int writing = -1;
    AllRows(&writing);
    ASSERT_TRUE(fs::exists(CacheFile()));
    m_theme->KillCacheFile();
    EXPECT_FALSE(fs::exists(CacheFile()));
    // This walk also leaves a cache again, without which the check after reindexing would prove
    // nothing.
    AllRows(&writing);
    EXPECT_EQ(writing, 1);
    // Reindexing deletes it too, as the masks change.
    m_theme->ReGraphicIndex();
    EXPECT_FALSE(fs::exists(CacheFile()));
}

TEST_F(CoordCache, EarlierRunsCachesAreRemovedOnceForEachLoginName) {
    const fs::path root = m_folder.Path() + "/paths";
    fs::create_directories(root / "users" / "Guest");
    // The settings that record the clean-up are found through these paths, so they must be set
    // before the first walk.
    cadSetAllPaths(AllPaths((root / "shared").string() + "/", (root / "users").string()));
    const auto put = [&](const std::string& name) { std::ofstream(m_temp + "/" + name) << "old"; };
    // The first two names stand for a finished cache and a half-written one from an earlier run.
    // The third lacks the {VlG} prefix and must survive.
    put("{VlG}OtherProjectRoads.tmp");
    put("{VlG}ZonesCoords.tmp.a1B2c3");
    put("other.tmp");
    int writing = -1;
    AllRows(&writing);
    std::vector<std::string> left = TempFiles();
    // A folder is listed in no fixed order. Sorted, other.tmp comes first because the letter o is
    // below the opening brace in ASCII.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"other.tmp", "{VlG}" + std::string(mapGetDatabase()->GetDSN()) + kCoords + ".tmp"}));
    // The mark is kept under the login name, here Guest, and stops the clean-up from running
    // again.
    EXPECT_EQ(GetAllPaths()->Settings()->GetInt("MAPClean", "Guest", 0), 1);
    // Once only: files left afterwards are another run's, still working.
    put("{VlG}OtherProjectRoads.tmp");
    AllRows(&writing);
    EXPECT_TRUE(fs::exists(m_temp + "/{VlG}OtherProjectRoads.tmp"));
    // The paths are shared by the whole program, so they are dropped here before another test can
    // meet them.
    cadForgetAllPaths();
}

TEST_F(CoordCache, TheNamesOfTablesThatHoldSeparatorsStayInTheTemporaryFolder) {
    // The walk is made only to ask for its file name, and no row is read.
    const CadRect none{0, 0, 0, 0};
    CCoordIterator named("../Zones/x%2F", &none);
    EXPECT_EQ(fs::path(named.GetCacheFile()).parent_path(), fs::path(m_temp));
    // A slash becomes %2F and a percent sign %25, so the %2F already in the name turns into %252F.
    // Escaping the percent sign keeps x%2F and x/ from sharing one cache file.
    EXPECT_EQ(fs::path(named.GetCacheFile()).filename().string(),
              "{VlG}" + std::string(mapGetDatabase()->GetDSN()) + "..%2FZones%2Fx%252F.tmp");
}

}  // namespace
