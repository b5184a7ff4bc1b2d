/*
 * Checks the Catmull–Rom curve drawn through a list of control points. A run of the curve joins
 * two neighbouring middle control points, so n control points give n − 3 runs, and the first and
 * last only shape the ends. The step type chooses the points in a run; the last middle control
 * point is added once after all runs. Each test fills the control list, has the curve written to
 * the output list and reads it back in order.
 */
#include "core/geometry_curves.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry_records.h"
#include "core/linked_list.h"

namespace {

class CatmullRom : public ::testing::Test {
protected:
    CatmullRom() {
        ll_init_list_hdr(&m_controls);
        ll_init_list_hdr(&m_output);
    }
    ~CatmullRom() override {
        tg_clear_polygon(&m_controls);
        tg_clear_polygon(&m_output);
    }
    // Every item gets number 0, so the curve can take the order of the points only from the list.
    void addControls(std::initializer_list<PNT_2D_record> points) {
        for (const PNT_2D_record& p : points) {
            POLY_2D_record* item = tg_create_poly_2d();
            tg_set_poly_2d(p.x, p.y, 0, item);
            ll_add_list_item(&m_controls, LL_LAST, item, LL_TYPE_POLY_2D);
        }
    }
    std::vector<POLY_2D_record> output() const {
        std::vector<POLY_2D_record> out;
        for (const link_list_node* n = m_output.first; n != nullptr; n = n->next) {
            out.push_back(*static_cast<const POLY_2D_record*>(n->data));
        }
        return out;
    }
    link_list_hdr m_controls{};
    link_list_hdr m_output{};
};

TEST_F(CatmullRom, PointsPerRunByStepType) {
    addControls({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Four control points make one run, so type 5 gives 5 points and the end point, 6 in all. The
    // unknown type 99 gives 20, as type 3 does.
    const struct {
        int stepType, points;
    } cases[] = {{0, 100}, {1, 50}, {2, 25}, {3, 20}, {4, 10}, {5, 5}, {6, 2}, {99, 20}};
    for (const auto& c : cases) {
        int count = -1;
        ASSERT_EQ(tg_catrom_curve_2d(4, &m_controls, c.stepType, 0.5, count, &m_output), 0);
        EXPECT_EQ(count, c.points + 1) << c.stepType;  // and the last middle control point
        tg_clear_polygon(&m_output);
    }
}

TEST_F(CatmullRom, PassesThroughTheMiddleControlPoints) {
    addControls({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
    int count = 0;
    ASSERT_EQ(tg_catrom_curve_2d(5, &m_controls, 5, 0.5, count, &m_output), 0);
    const auto points = output();
    ASSERT_EQ(count, 11);  // two runs of 5 and the end point
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0].x, 1);
    EXPECT_EQ(points[0].y, 1);
    EXPECT_NEAR(points[5].x, 2, 1e-12);  // the second run starts at P2 of the first
    EXPECT_NEAR(points[5].y, 0, 1e-12);
    EXPECT_EQ(points[10].x, 3);
    EXPECT_EQ(points[10].y, 1);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(points[i].number, i);
    }
    // Catmull–Rom at u = 0.4 of the first run, in its usual matrix form.
    const double u = 0.4, y0 = 0, y1 = 1, y2 = 0, y3 = 1;
    // Item 2 of a run of 5 lies at u = 2/5. With these heights the sum is 0.5 × (2 − 6 × 0.16 + 4
    // × 0.064) = 0.648.
    const double y = 0.5 * (2 * y1 + (-y0 + y2) * u + (2 * y0 - 5 * y1 + 4 * y2 - y3) * u * u +
                            (-y0 + 3 * y1 - 3 * y2 + y3) * u * u * u);
    EXPECT_NEAR(points[2].y, y, 1e-12);
}

TEST_F(CatmullRom, Refusals) {
    addControls({{0, 0}, {1, 0}, {2, 0}});
    int count = -1;
    EXPECT_EQ(tg_catrom_curve_2d(3, &m_controls, 3, 0.5, count, &m_output), 33);
    EXPECT_EQ(count, 0);
    // The count passed in is not enough: the list itself must hold four items.
    EXPECT_EQ(tg_catrom_curve_2d(4, &m_controls, 3, 0.5, count, &m_output), 33);  // the list holds fewer
    EXPECT_EQ(tg_catrom_curve_2d(4, nullptr, 3, 0.5, count, &m_output), 1);
    // Three points are too few as well, yet the result is 1, so a null list is reported before a
    // short one.
    EXPECT_EQ(tg_catrom_curve_2d(3, &m_controls, 3, 0.5, count, nullptr), 1);
    EXPECT_EQ(ll_get_list_count(&m_output), 0);
}

}  // namespace
