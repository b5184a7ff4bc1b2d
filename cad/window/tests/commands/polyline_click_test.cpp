// PLINE driven by clicks into a real window: the vertices it stores, its
// prompts, and a polyline the user ends after one point leaving nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/draw/polyline_commands.h"
#include "cad/input/cursor.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_types.h"
#include "cad/window/cad_app.h"
#include "command_click_test.h"
#include "found_elements.h"
#include "window_fixture.h"

namespace {

class PolylineClickTest : public CommandClickTest {
public:
    std::vector<FoundElement> Polylines() { return FindElements(Window().Engine(), kRecPolyline); }
    bool Prompted(const std::string& prompt) const {
        return std::find(frame.prompts.begin(), frame.prompts.end(), prompt) != frame.prompts.end();
    }
};

TEST_F(PolylineClickTest, ClicksBecomeTheVerticesOfOnePolyline) {
    EXPECT_EQ(3, Run("PLINE", {At(0, 0), At(50, 0), At(50, 40)}));
    const auto found = Polylines();
    ASSERT_EQ(1u, found.size());
    const auto vertices = cadPolylineVertices(found[0].data());
    ASSERT_EQ(3u, vertices.size());
    const double expected[3][2] = {{0, 0}, {50, 0}, {50, 40}};
    for (std::size_t i = 0; i < 3; ++i) {
        double x = vertices[i].x, y = vertices[i].y;
        Window().Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(expected[i][0], x, 1e-6) << i;
        EXPECT_NEAR(expected[i][1], y, 1e-6) << i;
    }
    EXPECT_TRUE(Prompted("Enter first point of polyline"));
    EXPECT_TRUE(Prompted("Enter next point of polyline"));
}

TEST_F(PolylineClickTest, AUserEndingAfterTheFirstPointLeavesNoPolyline) {
    EXPECT_EQ(0, Run("PLINE", {At(10, 10)}));
    for (const FoundElement& p : Polylines())
        ADD_FAILURE() << "a polyline of " << cadPolylineVertices(p.data()).size() << " vertices was left";
}

// A first point may be picked tangential: until the first segment is in, the
// tangent snap is allowed though no line has its first point yet; the later
// points and the commands after PLINE go back to the rule of lines.
TEST_F(PolylineClickTest, TheTangentSnapIsFreeUntilTheFirstSegmentIsIn) {
    std::vector<int> freeAtWait;
    std::vector<bool> tangentAllowed;
    ClickFeeder feed(Window(), {At(0, 0), At(50, 0), At(50, 40)}, [&](CCadWindow&) {
        freeAtWait.push_back(cadSnapState().freeTangent);
        tangentAllowed.push_back(cadSnapState().lineMode != 0 &&
                                 (cadSnapState().pickIndex == 1 || cadSnapState().freeTangent != 0));
    });
    EXPECT_EQ(3, Window().Engine().Commands().InvokeVerb("PLINE", "", false));
    ASSERT_EQ(freeAtWait.size(), 3u);
    EXPECT_EQ(freeAtWait, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(tangentAllowed, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(cadSnapState().freeTangent, 0) << "and is bound again when the command ends";
}

}  // namespace
