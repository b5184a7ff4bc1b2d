#include "database/site/site_dxf_layers.h"

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/site/site_export.h"
#include "points_fixture.h"

namespace {

class SiteDxfLayers : public PointsTest {
protected:
    // Keys past the names are emptied, so that one case leaves nothing to the next.
    static void StoreList(int count, const std::vector<std::string>& names) {
        coreSetDefaultInt("DXF Export", "LayerCount", count);
        for (std::size_t i = 0; i < 8; ++i)
            coreSetDefault("DXF Export", ("Layer" + std::to_string(i + 1)).c_str(),
                           i < names.size() ? names[i].c_str() : "");
    }
};

TEST_F(SiteDxfLayers, TheListSkipsEmptyNamesMendsOthersAndStopsAtItsCount) {
    const struct {
        int count;
        std::vector<std::string> stored;
        std::vector<std::string> listed;
        std::string fallback;
    } cases[] = {
        {0, {"SITE"}, {}, "0"},
        {-3, {"SITE"}, {}, "0"},
        {2, {"", "Survey", "Extra"}, {"Survey"}, "Survey"},
        {3, {"a b!", "Pts$-_9", "A_B_"}, {"a_b_", "Pts$-_9"}, "a_b_"},
        {4, {"", ""}, {}, "0"},
        {1,
         {"0123456789012345678901234567890123456789"},
         {"01234567890123456789012345678901"},
         "01234567890123456789012345678901"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        StoreList(c.count, c.stored);
        EXPECT_EQ(dbfDxfLayerList(), c.listed);
        EXPECT_EQ(dbfDxfDefaultLayer(), c.fallback);
        // A feature with no layer of its own takes the same default.
        coreSetJobDefault("DXF Export", "Points", "");
        EXPECT_EQ(dbfSiteDxfLayer("Points"), c.fallback);
    }
}

TEST_F(SiteDxfLayers, AHugeStoredCountReadsNoFurtherThanTheLimit) {
    StoreList(2000000000, {"SITE"});
    EXPECT_EQ(dbfDxfLayerList(), std::vector<std::string>{"SITE"});
}

TEST_F(SiteDxfLayers, EveryCharacterOutsideTheNameSetBecomesAnUnderscore) {
    EXPECT_EQ(dbfDxfLayerName("Top soil/2 (old)"), "Top_soil_2__old_");
    EXPECT_EQ(dbfDxfLayerName("\xc3\xa9t\xc3\xa9"), "_t_");
    EXPECT_EQ(dbfDxfLayerName("AZaz09$_-"), "AZaz09$_-");
}

}  // namespace
