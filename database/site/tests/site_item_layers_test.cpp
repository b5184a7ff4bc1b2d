// The item layers a pass keeps: each surface and kind of item its own name,
// the same as expanding the surface's template afresh.
#include <gtest/gtest.h>

#include <string>

#include "database/points/surfaces.h"
#include "site_item_layer.h"
#include "site_points_fixture.h"

namespace {

class SiteItemLayersTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        for (int s = 1; s <= 100; ++s) {
            char layer[32];
            std::snprintf(layer, sizeof layer, s % 2 ? "S{NUMBER}-{TYPE}" : "Even{TYPE}%d", s);
            dbfSetSurfaceLayer(layer, static_cast<unsigned short>(s));
        }
    }
};

// More surfaces than a pass keeps at once, met in both orders, with two kinds.
TEST_F(SiteItemLayersTest, EverySurfaceAndKindGetsItsOwnLayerAsExpandedAfresh) {
    SiteItemLayers known;
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 100; ++i) {
            const auto s = static_cast<unsigned short>(round == 0 ? i : 101 - i);
            for (const char* type : {"Point", "Break"}) {
                SCOPED_TRACE(std::to_string(s) + type);
                EXPECT_STREQ(known.Get(s, type).text, SiteItemLayer(s, type).text);
            }
        }
    }
    EXPECT_STREQ(known.Get(7, "Name").text, "S7-Name");
    EXPECT_STREQ(known.Get(8, "Name").text, "EvenName8");
}

// A kind named by text of its own finds the layer the literal made, and the
// literal then still finds it.
TEST_F(SiteItemLayersTest, AKindIsKnownByItsTextWhereverItIsHeld) {
    SiteItemLayers known;
    EXPECT_STREQ(known.Get(7, "Height").text, "S7-Height");
    char held[16];
    std::snprintf(held, sizeof held, "%s", "Height");
    EXPECT_STREQ(known.Get(7, held).text, "S7-Height");
    std::snprintf(held, sizeof held, "%s", "Name");
    EXPECT_STREQ(known.Get(7, held).text, "S7-Name");
    EXPECT_STREQ(known.Get(7, "Name").text, "S7-Name");
    EXPECT_STREQ(known.Get(8, "Height").text, "EvenHeight8");
}

}  // namespace
