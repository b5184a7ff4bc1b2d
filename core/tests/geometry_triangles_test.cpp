/*
 * Checks triangle areas and the cutting of polygons into triangles. tg_decomposepoly3d puts its
 * triangles on a linked list and returns how many it made, with 0 for failure. The tests own those
 * records: each one is unlinked from the list and then handed to tg_delete_triag_3d. Sense and
 * area are judged from x and y, while z is carried along with each corner.
 */
#include "core/geometry_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/linked_list.h"

namespace {

TEST(TriangleAreas, SidesPlanAndSpace) {
    // From the sides alone: s = 6, and the root of 6 * 3 * 2 * 1 = 36 is 6. For 1, 1, 5 the same
    // product is negative, so 0 has to be returned before a root is taken.
    EXPECT_EQ(tg_areatriangle(3.0, 4.0, 5.0), 6);
    EXPECT_EQ(tg_areatriangle(3.0, 4.0, 1e-13), 0);
    EXPECT_EQ(tg_areatriangle(1.0, 1.0, 5.0), 0);  // sides that cannot close
    EXPECT_EQ(tg_areatriangle(PNT_2D_record{0, 0}, PNT_2D_record{4, 0}, PNT_2D_record{0, 3}), 6);
    // The reversed order gives 6 as well: these areas carry no sign, unlike signedArea below.
    EXPECT_EQ(tg_areatriangle(PNT_2D_record{0, 0}, PNT_2D_record{0, 3}, PNT_2D_record{4, 0}), 6);
    EXPECT_EQ(tg_areatriangle(PNT_3D_record{0, 0, 0}, PNT_3D_record{4, 0, 0}, PNT_3D_record{0, 3, 0}), 6);
    // The two sides from the first corner are perpendicular, with lengths 3 and the root of 32.
    EXPECT_NEAR(tg_areatriangle(PNT_3D_record{0, 0, 0}, PNT_3D_record{0, 4, 4}, PNT_3D_record{3, 0, 0}),
                0.5 * 3 * std::sqrt(32.0), 1e-12);
    EXPECT_EQ(tg_areatriangle(PNT_3D_record{1, 1, 1}, PNT_3D_record{1, 1, 1}, PNT_3D_record{0, 3, 0}), 0);
}

class Decomposition : public ::testing::Test {
protected:
    Decomposition() { ll_init_list_hdr(&m_list); }
    // Frees what a test leaves on the list, also when an ASSERT ends it early. The call that
    // unlinks a node returns its record, which then still has to be freed.
    ~Decomposition() override {
        while (ll_get_list_count(&m_list) > 0) {
            tg_delete_triag_3d(
                static_cast<TRIAG_3D_record*>(ll_delete_list_item(&m_list, LL_FIRST, LL_FIRST)));
        }
    }
    // Returns copies, which stay valid after the list is emptied. The list holds untyped pointers,
    // so the type tag is checked along with the cast.
    std::vector<TRIAG_3D_record> triangles() const {
        std::vector<TRIAG_3D_record> out;
        for (const link_list_node* n = m_list.first; n != nullptr; n = n->next) {
            EXPECT_EQ(n->datatype, LL_TYPE_TRIAG_3D);
            out.push_back(*static_cast<const TRIAG_3D_record*>(n->data));
        }
        return out;
    }
    // Half the cross product in plan, positive for counter-clockwise corners: (0, 0), (4, 0), (0,
    // 3) gives 4 * 3 / 2 = 6.
    static double signedArea(const TRIAG_3D_record& t) {
        return ((t.second.x - t.first.x) * (t.third.y - t.first.y) -
                (t.third.x - t.first.x) * (t.second.y - t.first.y)) /
               2;
    }
    link_list_hdr m_list{};
};

TEST_F(Decomposition, SquareTriangleAndLShape) {
    const struct {
        std::vector<PNT_3D_record> polygon;
        // Two fewer than the corners: 4 give 2, 3 give 1, and the L with 6 gives 4.
        int triangles;
        double area;
        bool notch;  // the square x > 1, y > 1 lies outside
    } cases[] = {
        {{{0, 0, 1}, {2, 0, 2}, {2, 2, 3}, {0, 2, 4}}, 2, 4, false},
        {{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 1, 6, false},
        {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4, 3, true},
    };
    for (const auto& c : cases) {
        ll_init_list_hdr(&m_list);
        const int n = static_cast<int>(c.polygon.size());
        // The third argument limits the side that closes an ear; this value is far above every
        // length here, so it excludes none.
        ASSERT_EQ(tg_decomposepoly3d(c.polygon.data(), n, 2147483647.0, &m_list), c.triangles);
        const auto made = triangles();
        ASSERT_EQ(static_cast<int>(made.size()), c.triangles);
        double area = 0;
        for (const TRIAG_3D_record& t : made) {
            EXPECT_GT(signedArea(t), 0);  // positive sense
            area += signedArea(t);
            // None covers the notch of the L.
            const double cx = (t.first.x + t.second.x + t.third.x) / 3,
                         cy = (t.first.y + t.second.y + t.third.y) / 3;
            // The triangle (2, 1), (1, 2), (1, 1) would have its centre at (1.33, 1.33) and be
            // caught, although its sense is positive.
            EXPECT_FALSE(c.notch && cx > 1 && cy > 1);
        }
        EXPECT_NEAR(area, c.area, 1e-12);
        // Emptied here and not left to the destructor, because the next round initialises the
        // header again.
        while (ll_get_list_count(&m_list) > 0) {
            tg_delete_triag_3d(
                static_cast<TRIAG_3D_record*>(ll_delete_list_item(&m_list, LL_FIRST, LL_FIRST)));
        }
    }
}

TEST_F(Decomposition, HeightsAreCarriedAlong) {
    const PNT_3D_record square[] = {{0, 0, 1}, {2, 0, 2}, {2, 2, 3}, {0, 2, 4}};
    ASSERT_EQ(tg_decomposepoly3d(square, 4, 2147483647.0, &m_list), 2);
    for (const TRIAG_3D_record& t : triangles()) {
        for (const PNT_3D_record& p : {t.first, t.second, t.third}) {
            // Each of the four corners has its own height, so a z taken from another corner is
            // noticed.
            const double expected = p.x == 0 ? (p.y == 0 ? 1 : 4) : (p.y == 0 ? 2 : 3);
            EXPECT_EQ(p.z, expected);
        }
    }
}

// A pass that cuts a three-cornered polygon without the list takes the
// same triangle, corners in the same order, as the decomposition makes.
TEST_F(Decomposition, TheLastTriangleOfThreeCornersIsTheOneTheDecompositionMakes) {
    const struct {
        PNT_3D_record a, b, c;
        // Tells which corner order is expected: c, a, b for a positive sense, which only rotates
        // the corners, otherwise b, a, c, which turns a negative triangle positive. Corners in one
        // line have area 0, take the second order and still yield a triangle.
        bool positive;
    } cases[] = {
        {{0, 0, 1}, {4, 0, 2}, {0, 3, 3}, true},
        {{0, 0, 1}, {0, 3, 2}, {4, 0, 3}, false},
        {{-5, 2, 1}, {-1, 2, 2}, {7, 2, 3}, false},  // in one line
    };
    const auto same = [](const PNT_3D_record& p, const PNT_3D_record& q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    for (const auto& c : cases) {
        const TRIAG_3D_record last = tg_lasttriangle3d(c.a, c.b, c.c);
        EXPECT_TRUE(same(last.first, c.positive ? c.c : c.b));
        EXPECT_TRUE(same(last.second, c.a));
        EXPECT_TRUE(same(last.third, c.positive ? c.b : c.c));
        ll_init_list_hdr(&m_list);
        const PNT_3D_record polygon[] = {c.a, c.b, c.c};
        ASSERT_EQ(tg_decomposepoly3d(polygon, 3, 2147483647.0, &m_list), 1);
        // Taking the front relies on the ASSERT above, which guarantees one entry.
        const TRIAG_3D_record made = triangles().front();
        EXPECT_TRUE(same(made.first, last.first) && same(made.second, last.second) &&
                    same(made.third, last.third));
        tg_delete_triag_3d(static_cast<TRIAG_3D_record*>(ll_delete_list_item(&m_list, LL_FIRST, LL_FIRST)));
    }
}

TEST_F(Decomposition, FailuresGiveZero) {
    const PNT_3D_record square[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    EXPECT_EQ(tg_decomposepoly3d(square, 1, 2147483647.0, &m_list), 0);
    EXPECT_EQ(tg_decomposepoly3d(square, 4, 2147483647.0, nullptr), 0);
    // A limit no closing side is below: no ear.
    EXPECT_EQ(tg_decomposepoly3d(square, 4, 1.0, &m_list), 0);
    // The negative sense has no ears either.
    const PNT_3D_record negative[] = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    // A polygon of four corners is not turned round, while a negative triangle is, as the test
    // above shows. The caller has to supply the positive sense.
    EXPECT_EQ(tg_decomposepoly3d(negative, 4, 2147483647.0, &m_list), 0);
}

}  // namespace
