// Escape in the CAD window stops a walk that gathers objects: the walk
// reports it, is cancelled and leaves no cache file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "map/themes/coord_iterator.h"
#include "theme_walk_fixture.h"

namespace {

class GindexEscape : public ThemeWalkTest {};

TEST_F(GindexEscape, EscapeStopsTheWalkAndLeavesNoCache) {
    std::string sql = ThemeTables("Lots");
    for (int id = 1; id <= 20; ++id)
        sql += Object("Lots", id, 10.0 * id + 5, 5, {10.0 * id, 0, 10.0 * id + 10, 0, 10.0 * id + 10, 10});
    OpenProject(sql);
    CRegionTheme theme("Lots", "Lots_Crd", "Lots_Atr");
    Index(theme, {0, -10, 220, 20});
    CadRect all = *mapGetDatabase()->m_pIndex->GetExtents();
    std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&all));
    const std::string cache = walk->GetCacheFile();
    int count = 0, id = 0;
    EXPECT_EQ(theme.GetNextLatLonPolygon(walk.get(), count, id), 4);
    // Escape asked at most every 200 ms: the next object finds it.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Window().SetAbortFlag(true);
    EXPECT_EQ(theme.GetNextLatLonPolygon(walk.get(), count, id), -1);
    Window().SetAbortFlag(false);
    while (theme.GetNextLatLonPolygon(walk.get(), count, id) > 0) {
    }
    walk.reset();
    EXPECT_FALSE(std::filesystem::exists(cache));
}

}  // namespace
