// The object index finds exactly the objects whose boxes the object check
// would find in a view, for any boxes and any view.
#include "cad/store/object_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The extents test of a full scan.
std::vector<std::int32_t> Scan(const std::vector<tObjectBox>& boxes, const double* v) {
    std::vector<std::int32_t> found;
    // The test rejects instead of accepting: comparisons with NaN are false, so a NaN never
    // rejects a box, while the same test written with <= and >= would drop it. The strict signs
    // let a box that only touches the view through. Results come in the order of the boxes, and
    // the tests compare whole vectors, so the index must return the same order.
    for (const tObjectBox& b : boxes)
        if (!(b.maxX < v[0] || b.maxY < v[1] || b.minX > v[2] || b.minY > v[3]))
            found.push_back(b.offset);
    return found;
}

std::vector<std::int32_t> Query(const tObjectIndex& index, const double* v) {
    std::vector<std::int32_t> found;
    index.Query(v, found);
    return found;
}

TEST(ObjectIndex, FindsWhatAScanFindsForOddBoxesAndViews) {
    std::vector<tObjectBox> boxes = {
        {100, 0, 0, 10, 10},                  // ordinary
        {200, 5, 5, 5, 5},                    // a point
        {300, 1e300, 1e300, -1e300, -1e300},  // empty extents: never shown
        {400, kNaN, 0, 1, 1},                 // not a number: always passes
        {500, -kInf, -kInf, kInf, kInf},      // everywhere
        {600, 8, 8, 2, 2},                    // inverted
        {700, -1e6, 4, 1e6, 6},               // a long thin object
        {800, 20, 20, 30, 30},
    };
    const tObjectIndex index(boxes, 900, false);
    // The expected results come from Scan, not from the table. The inverted view {6, 6, 1, 1}, for
    // example, still finds box 100, since 10 is not below 6 and 0 is not above 1. The view from 10
    // to 20 finds boxes 100 and 800 by their corners alone.
    const struct {
        double view[4];
        const char* what;
    } cases[] = {
        {{-1, -1, 11, 11}, "around the first"},
        {{5, 5, 5, 5}, "a point view"},
        {{10, 10, 20, 20}, "touching two corners"},
        {{40, 40, 50, 50}, "empty space"},
        {{3, 3, 4, 4}, "inside the inverted box"},
        {{6, 6, 1, 1}, "an inverted view"},
        {{kNaN, 0, 1, 1}, "a view with a NaN"},
        {{-9.9e100, -9.9e100, 9.9e100, 9.9e100}, "everything"},
        {{1e5, 4.5, 1e5 + 1, 5}, "far along the thin object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Query(index, c.view), Scan(boxes, c.view)) << c.what;
}

TEST(ObjectIndex, FindsWhatAScanFindsOnRandomDrawings) {
    // The fixed seed gives the same drawings on each run of one build, so a failure can be
    // repeated from its drawing and view numbers.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0, 1000), size(0, 30), big(0, 600);
    for (int drawing = 0; drawing < 20; ++drawing) {
        std::vector<tObjectBox> boxes;
        // The drawings grow from 1 box to 704.
        const int count = 1 + drawing * 37;
        for (int i = 0; i < count; ++i) {
            const double x = at(random), y = at(random);
            // One box in 17 may be up to 600 wide where the others stay below 30, so long and
            // short boxes are mixed.
            const double w = i % 17 == 0 ? big(random) : size(random), h = size(random);
            boxes.push_back({i * 100, x, y, x + w, y + h});
        }
        const tObjectIndex index(boxes, count * 100, false);
        for (int view = 0; view < 50; ++view) {
            // Views start between -100 and 900 and are up to 200 wide, so some of them hang over
            // the edge of the drawing.
            const double x = at(random) - 100, y = at(random) - 100, w = big(random) / 3, h = big(random) / 3;
            const double v[4] = {x, y, x + w, y + h};
            ASSERT_EQ(Query(index, v), Scan(boxes, v)) << "drawing " << drawing << " view " << view;
        }
    }
}

TEST(ObjectIndex, AnEmptyDrawingFindsNothing) {
    const tObjectIndex index({}, 0, false);
    const double v[4] = {-1, -1, 1, 1};
    EXPECT_TRUE(Query(index, v).empty());
}

}  // namespace
