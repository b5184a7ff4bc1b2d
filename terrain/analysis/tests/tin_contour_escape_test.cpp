// Escape while the levels are traced: the lines stored so far stay in the
// contour file, nothing after them.

#include <gtest/gtest.h>

#include "escape_when.h"
#include "tin_contour_fixture.h"

namespace {

class TinContourEscape : public TinContourTest {};

TEST_F(TinContourEscape, EscapeKeepsTheLevelsAlreadyTraced) {
    Site([](double dy, double dx) { return 10.5 + dy / 100 + dx / 50; }, 11, 20);
    ByInterval(1);
    const tContourFile whole = ReadContours();
    EscapeWhen escape(*this, *m_cad, "Tracking contour 13.000");
    ByInterval(1);
    ASSERT_TRUE(escape.Pressed());
    const tContourFile cut = ReadContours();
    ASSERT_TRUE(cut.read);
    EXPECT_DOUBLE_EQ(cut.header.highLevel, 16);
    for (const double level : {11.0, 12.0})
        EXPECT_EQ(cut.At(level).size(), whole.At(level).size()) << level;
    for (const double level : {14.0, 15.0, 16.0})
        EXPECT_TRUE(cut.At(level).empty()) << level;
    EXPECT_LT(cut.lines.size(), whole.lines.size());
}

}  // namespace
