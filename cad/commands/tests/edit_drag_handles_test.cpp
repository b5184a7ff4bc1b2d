// The points drag handles stand on, what dragging one does to a copy of its
// element, and the scale, move and turn a frame-handle drag amounts to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/drag_values.h"
#include "cad/edit/drag_handles.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"

namespace {

// A zero record of a type and length with points written at offsets.
std::vector<std::uint8_t> Record(int type, int length,
                                 std::vector<std::pair<int, std::pair<double, double>>> points) {
    std::vector<std::uint8_t> r(static_cast<std::size_t>(length), 0);
    cadPut<std::int32_t>(r.data(), RecordHeaderLayout::kLength, length);
    cadPut<std::int16_t>(r.data(), RecordHeaderLayout::kType, static_cast<std::int16_t>(type));
    for (const auto& [offset, p] : points) {
        cadPut<double>(r.data(), offset, p.first);
        cadPut<double>(r.data(), offset + 8, p.second);
    }
    return r;
}

std::pair<double, double> At(const std::vector<std::uint8_t>& r, int offset) {
    return {cadGet<double>(r.data(), offset), cadGet<double>(r.data(), offset + 8)};
}

void ExpectPoint(const std::vector<std::uint8_t>& r, int point, double x, double y) {
    double px = 0, py = 0;
    ASSERT_TRUE(cadElementHandlePoint(r.data(), point, px, py)) << "point " << point;
    EXPECT_NEAR(px, x, 1e-9) << "point " << point;
    EXPECT_NEAR(py, y, 1e-9) << "point " << point;
}

TEST(DragHandlePoints, EachKindOfElementHasItsHandlesOnItsDefiningPoints) {
    const auto line = Record(kRecLine, 60, {{12, {1, 2}}, {28, {3, 4}}});
    ExpectPoint(line, 1, 1, 2);
    ExpectPoint(line, 2, 3, 4);
    double x, y;
    EXPECT_FALSE(cadElementHandlePoint(line.data(), 3, x, y));

    const auto arc = Record(kRecArc, 84, {{12, {10, 0}}, {28, {0, 0}}, {44, {0, 10}}});
    ExpectPoint(arc, 1, 10, 0);
    ExpectPoint(arc, 2, 0, 0);
    ExpectPoint(arc, 3, 0, 10);

    // A full circle: four quadrant points round its centre and the centre.
    const auto circle = Record(kRecArc, 84, {{12, {13, 4}}, {28, {10, 0}}, {44, {13, 4}}});
    ExpectPoint(circle, 1, 15, 0);
    ExpectPoint(circle, 2, 10, 0);
    ExpectPoint(circle, 3, 10, 5);
    ExpectPoint(circle, 4, 5, 0);
    ExpectPoint(circle, 5, 10, -5);

    const auto angular =
        Record(kRecAngularDim, 270, {{12, {1, 1}}, {28, {2, 2}}, {44, {3, 3}}, {98, {4, 4}}});
    ExpectPoint(angular, 4, 4, 4);

    auto polyline = Record(kRecPolyline, 52 + 3 * 30, {{52, {0, 0}}, {82, {5, 0}}, {112, {5, 5}}});
    cadPut<std::int16_t>(polyline.data(), PolylineLayout::kCount, 3);
    ExpectPoint(polyline, 3, 5, 5);
    EXPECT_FALSE(cadElementHandlePoint(polyline.data(), 4, x, y));
    // A vertex count beyond the record gives no handles past its end.
    cadPut<std::int16_t>(polyline.data(), PolylineLayout::kCount, 40);
    EXPECT_FALSE(cadElementHandlePoint(polyline.data(), 4, x, y));

    const auto insert = Record(kRecBlockInsert, 80, {{14, {7, 8}}});
    ExpectPoint(insert, 1, 7, 8);
}

TEST(DragHandlePoints, ABitmapsCornersTurnWithItAboutItsPosition) {
    // No corner list: the frame from the pixel counts and sizes (y downwards).
    auto bitmap = Record(kRecNewBitmap, 352, {{12, {100, 200}}});
    cadPut<std::uint16_t>(bitmap.data(), BitmapLayout::kPixelsX, 10);
    cadPut<std::uint16_t>(bitmap.data(), BitmapLayout::kPixelsY, 5);
    cadPut<double>(bitmap.data(), BitmapLayout::kPixelSizeX, 2);
    cadPut<double>(bitmap.data(), BitmapLayout::kPixelSizeY, 4);
    ExpectPoint(bitmap, 1, 100, 200);
    ExpectPoint(bitmap, 3, 120, 180);
    cadPut<double>(bitmap.data(), BitmapLayout::kRotation, 90);
    ExpectPoint(bitmap, 2, 100, 220);  // (120, 200) turned a quarter about (100, 200)
    ExpectPoint(bitmap, 4, 120, 200);

    // With a corner list the corners are the handles, turned the same way.
    auto clipped = Record(kRecNewBitmap, 322 + 2 * 30, {{12, {0, 0}}, {322, {10, 0}}, {352, {0, 10}}});
    cadPut<std::int16_t>(clipped.data(), BitmapLayout::kClipCount, 2);
    cadPut<double>(clipped.data(), BitmapLayout::kRotation, 90);
    ExpectPoint(clipped, 1, 0, 10);
    ExpectPoint(clipped, 2, -10, 0);
}

struct tMoveCase {
    const char* what;
    std::vector<std::uint8_t> element;
    int point;
    double dx, dy, cursorX, cursorY;
    std::vector<std::pair<int, std::pair<double, double>>> expected;  // offset: point in the copy
};

TEST(DragHandlePoints, DraggingAPointChangesOnlyWhatItStandsFor) {
    const auto line = Record(kRecLine, 60, {{12, {0, 0}}, {28, {10, 0}}});
    const auto circle = Record(kRecArc, 84, {{12, {5, 0}}, {28, {0, 0}}, {44, {5, 0}}});
    const auto text = Record(kRecText, 160, {{12, {1, 1}}, {28, {2, 2}}, {44, {3, 3}}});
    const auto linear =
        Record(kRecLinearDim, 256, {{12, {0, 0}}, {28, {10, 0}}, {44, {5, 5}}, {60, {1, 6}}, {76, {9, 6}}});
    const auto insert = Record(kRecBlockInsert, 80, {{14, {7, 8}}});
    const std::vector<tMoveCase> cases = {
        {"line start", line, 1, 3, 4, 3, 4, {{12, {3, 4}}, {28, {10, 0}}}},
        {"line end", line, 2, 1, 1, 11, 1, {{12, {0, 0}}, {28, {11, 1}}}},
        // The centre moves the whole circle; a rim handle sets the radius from the cursor.
        {"circle centre", circle, 2, 2, 3, 2, 3, {{28, {2, 3}}, {12, {7, 3}}, {44, {7, 3}}}},
        {"circle rim", circle, 3, 0, 3, 0, 8, {{28, {0, 0}}, {12, {8, 0}}, {44, {8, 0}}}},
        {"text", text, 1, 1, 0, 0, 0, {{12, {2, 1}}, {28, {3, 2}}, {44, {4, 3}}}},
        {"dimension line", linear, 3, 0, 2, 0, 0, {{12, {0, 0}}, {44, {5, 7}}, {60, {1, 8}}, {76, {9, 8}}}},
        {"block insert", insert, 1, 5, 5, 0, 0, {{14, {7, 8}}}},
    };
    for (const tMoveCase& c : cases) {
        std::vector<std::uint8_t> copy = c.element;
        cadMoveCopyPoint(c.element.data(), copy.data(), c.point, c.dx, c.dy, c.cursorX, c.cursorY);
        for (const auto& [offset, p] : c.expected) {
            EXPECT_NEAR(At(copy, offset).first, p.first, 1e-9) << c.what << " at " << offset;
            EXPECT_NEAR(At(copy, offset).second, p.second, 1e-9) << c.what << " at " << offset;
        }
    }
}

TEST(DragHandlePoints, TheCopyFollowsTheElementAsPressedNotItsLastMove) {
    const auto line = Record(kRecLine, 60, {{12, {0, 0}}, {28, {10, 0}}});
    std::vector<std::uint8_t> copy = line;
    cadMoveCopyPoint(line.data(), copy.data(), 1, 5, 5, 5, 5);
    cadMoveCopyPoint(line.data(), copy.data(), 1, 2, 0, 2, 0);
    EXPECT_EQ(At(copy, 12), std::make_pair(2.0, 0.0));
}

TEST(DragHandlePoints, ACornerOfATurnedBitmapMovesInTheView) {
    auto clipped = Record(kRecNewBitmap, 322 + 30, {{12, {0, 0}}, {322, {10, 0}}});
    cadPut<std::int16_t>(clipped.data(), BitmapLayout::kClipCount, 1);
    cadPut<double>(clipped.data(), BitmapLayout::kRotation, 90);
    std::vector<std::uint8_t> copy = clipped;
    // Shown at (0, 10); dragged 5 to the right it shows at (5, 10).
    cadMoveCopyPoint(clipped.data(), copy.data(), 1, 5, 0, 5, 10);
    ExpectPoint(copy, 1, 5, 10);
    EXPECT_NEAR(At(copy, 322).first, 10, 1e-9);
    EXPECT_NEAR(At(copy, 322).second, -5, 1e-9);
}

class DragValues : public ::testing::Test {
public:
    // Any window will do: the values need one to exist.
    void SetUp() override {
        drag.window = reinterpret_cast<tCadView*>(&drag);
        drag.anchorX = 100;
        drag.anchorY = 100;
    }
    tDragState drag;
};

TEST_F(DragValues, ScaleFactorsKeepASideThatIsTooShortOrCollapsed) {
    struct tCase {
        double rx, ry, px, py, fx, fy;
    } cases[] = {
        {200, 300, 300, 150, 2, 0.25},  // a corner: both directions
        {200, 100, 300, 400, 2, 1},     // a side handle at the same height: x only
        {100, 300, 400, 500, 1, 2},     // one above or below: y only
        {105, 300, 400, 300, 1, 1},     // narrower than 10 units: the width stays
        {200, 300, 100, 100, 1, 1},     // a factor of 0 counts as 1
        {200, 300, 0, 0, -1, -0.5},     // dragged through the anchor: mirrored
    };
    for (const tCase& c : cases) {
        drag.referenceX = c.rx;
        drag.referenceY = c.ry;
        double fx = 0, fy = 0;
        cadDragScaleFactors(drag, c.px, c.py, fx, fy);
        EXPECT_DOUBLE_EQ(fx, c.fx) << c.rx << " " << c.ry;
        EXPECT_DOUBLE_EQ(fy, c.fy) << c.rx << " " << c.ry;
        // The point of those factors gives them back.
        double x, y;
        cadDragScalePoint(drag, c.fx, c.fy, x, y);
        if (std::abs(c.rx - 100) >= 10 && std::abs(c.ry - 100) >= 10) {
            cadDragScaleFactors(drag, x, y, fx, fy);
            EXPECT_DOUBLE_EQ(fx, c.fx);
            EXPECT_DOUBLE_EQ(fy, c.fy);
        }
    }
    drag.window = nullptr;
    double fx = 0, fy = 0;
    cadDragScaleFactors(drag, 300, 300, fx, fy);
    EXPECT_EQ(fx, 1);
    EXPECT_EQ(fy, 1);
}

TEST_F(DragValues, TheTurnRunsFromTheReferenceToTheCursorWithin0To360) {
    drag.referenceX = 200;  // east of the anchor
    drag.referenceY = 100;
    EXPECT_NEAR(cadDragRotateAngle(drag, 100, 200), 90, 1e-9);
    EXPECT_NEAR(cadDragRotateAngle(drag, 100, 0), 270, 1e-9);  // not -90
    drag.referenceX = 100;                                     // north
    drag.referenceY = 200;
    EXPECT_NEAR(cadDragRotateAngle(drag, 200, 100), 270, 1e-9);
    double x, y;
    cadDragRotatePoint(drag, 100, 150, 90, x, y);  // keeps the cursor's distance
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_NEAR(y, 100, 1e-9);
    double dx, dy;
    cadDragMoveOffset(drag, 130, 80, dx, dy);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -20);
    drag.window = nullptr;
    EXPECT_EQ(cadDragRotateAngle(drag, 100, 200), 0);
    cadDragMoveOffset(drag, 130, 80, dx, dy);
    EXPECT_EQ(dx, 0);
}

}  // namespace
