// An arc drawn as lines through the window's calls: the caller's list of
// points filled one by one, then joined into the current object.
#include "cad/edit/ellipse_conversion.h"
#include "cad/store/record_header.h"
#include "symbol_window_fixture.h"

namespace {

class ArcCoordsTest : public SymbolWindowTest {};

TEST_F(ArcCoordsTest, ListedPointsAreJoinedBackToFrontIntoTheCurrentObject) {
    CCadWindow& w = Window();
    w.Engine().GetVirtualDrawing().addpat("ARCLINES");
    UI_LIST list;
    EXPECT_EQ(w.gsDrawArcLine(&list), 0);
    for (double x : {0.0, 30.0, 60.0})
        EXPECT_EQ(w.gsAddArcCoord(x, x / 3, &list), 1);
    EXPECT_EQ(w.gsGetArcCoords(&list), 1);
    EXPECT_EQ(w.gsDrawArcLine(&list), 1);
    std::vector<const std::uint8_t*> lines;
    for (const tStoredElement& e : StoredElements(w.Engine()))
        if (cadRecordType(e.record) == kRecLine)
            lines.push_back(e.record);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(cadGet<double>(lines[0], LineLayout::kX1), 30);
    EXPECT_EQ(cadGet<double>(lines[0], LineLayout::kX2), 0);
    EXPECT_EQ(cadGet<double>(lines[1], LineLayout::kX1), 60);
    EXPECT_EQ(cadGet<double>(lines[1], LineLayout::kY2), 10);
    EXPECT_EQ(cadGet<std::int32_t>(lines[1], LineLayout::kPen), 1);
    // The list stays the caller's to empty.
    EXPECT_NE(list.First(), nullptr);
}

}  // namespace
