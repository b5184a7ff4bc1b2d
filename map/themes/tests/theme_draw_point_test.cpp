// Point objects drawn as one symbol character of their legend entry, and the
// reference markers every object may carry.
#include <cmath>
#include <string>
#include <vector>

#include "theme_draw_fixture.h"

namespace {

// Calls DrawOne and ClipPoint directly on coordinates the tests put in place themselves. A test
// fixes the legend look, loads vertices with Buffer and then draws either into a layer, whose
// stored primitives Drawn reads back, or with layer -1 inside Paint, where the device calls are
// inspected instead. Reference markers also depend on the shared map display settings and on the
// theme's DrawRefPoint, so both are set before the drawing call.
class PointDraw : public ThemeDrawTest {};

TEST_F(PointDraw, ASymbolIsItsEntrysCharacterInItsColourAndSizeAtThePoint) {
    CPointTheme theme("Wells", "Wells_Crd", "Wells_Atr");
    CLegendSettings& look = FixedLook(theme);
    look.SymChar = 'W';
    look.Width_Size = 12;
    int layer = Layer();
    Buffer({25.5, -14.25});
    ASSERT_EQ(1, theme.DrawOne(layer, 1, 31, 0, nullptr, 0, nullptr));
    std::vector<tDrawnPrim> drawn = Drawn();
    ASSERT_EQ(1u, drawn.size());
    EXPECT_EQ(kRecText, drawn[0].type);
    EXPECT_EQ(31, drawn[0].id);
    EXPECT_EQ("W", drawn[0].text);
    EXPECT_EQ(kRgbFlag | RGB(10, 20, 200), drawn[0].pen);
    EXPECT_NEAR(25.5, drawn[0].xy[0], 1e-9);
    EXPECT_NEAR(-14.25, drawn[0].xy[1], 1e-9);

    // Without its pen nothing is drawn; without an object neither.
    layer = Fresh();
    // With the pen off the symbol is refused and 0 comes back. A line object differs: it is still
    // stored, with pen 0.
    look.PenDrawOn = 0;
    EXPECT_EQ(0, theme.DrawOne(layer, 1, 31, 0, nullptr, 0, nullptr));
    look.PenDrawOn = 1;
    EXPECT_EQ(0, theme.DrawOne(layer, 0, 31, 0, nullptr, 0, nullptr));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PointDraw, APaintedSymbolIsTextOnTheScreenOnly) {
    CPointTheme theme("Wells", "Wells_Crd", "Wells_Atr");
    CLegendSettings& look = FixedLook(theme);
    look.SymChar = 'X';
    look.Width_Size = 140;  // the largest of the default sizes
    Paint([&] {
        Buffer({-30, 20});
        EXPECT_EQ(1, theme.DrawOne(-1, 1, 2, 0, nullptr, 0, nullptr));
    });
    const std::vector<std::string> texts = Calls("TextOut(");
    ASSERT_EQ(1u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find("X"));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PointDraw, ReferenceMarkersTakeTheirShapeSizeAndPen) {
    // h is half the height of an equilateral triangle of side s, so the triangle is centred
    // vertically on the point: for s = 5 the height is about 4.33 and h about 2.165.
    const double s = 5, h = std::sqrt(0.75 * s * s) / 2;
    const double x = 10, y = -20;
    struct tCase {
        int type;
        std::vector<std::vector<double>> lines;  // expected line ends
        bool circle;
    };
    const tCase cases[] = {
        {0, {}, true},
        {1, {{x - 2.5, y, x + 2.5, y}, {x, y - 2.5, x, y + 2.5}}, false},
        {2,
         {{x - 2.5, y - h, x + 2.5, y - h}, {x + 2.5, y - h, x, y + h}, {x, y + h, x - 2.5, y - h}},
         false},
        {3,
         {{x - 2.5, y, x, y + 2.5},
          {x, y + 2.5, x + 2.5, y},
          {x + 2.5, y, x, y - 2.5},
          {x, y - 2.5, x - 2.5, y}},
         false},
        {7, {}, false},
    };
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    CLegendSettings& look = FixedLook(theme);
    // The road is still stored as a polyline when its pen is off, so DrawOne returns 1 and the
    // loop below can separate the markers from it by record type.
    look.PenDrawOn = 0;
    int layer = Layer();
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.type);
        layer = Fresh();
        mapState().display.showReference = 1;
        mapState().display.referenceType = c.type;
        mapState().display.referenceSize = s;
        mapState().display.referencePen = 6;
        theme.DrawRefPoint = {x, y};
        Buffer({0, 0, 40, 40});
        ASSERT_EQ(1, theme.DrawOne(layer, 2, 8, 0, nullptr, 0, nullptr));
        std::vector<tDrawnPrim> markers;
        for (const tDrawnPrim& p : Drawn())
            if (p.type != kRecPolyline)
                markers.push_back(p);
        // Type 7 has neither lines nor a circle, so an unknown type must add no marker at all.
        ASSERT_EQ(c.circle ? 1u : c.lines.size(), markers.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_EQ(6, markers[i].pen);
            EXPECT_EQ(0, markers[i].id);
            if (c.circle) {
                EXPECT_EQ(kRecArc, markers[i].type);
                // Start point, centre and end point; the start and end coincide at (12.5, -20),
                // which makes the arc a full circle of radius 2.5.
                const std::vector<double> arc = {x + 2.5, y, x, y, x + 2.5, y};
                for (int k = 0; k < 6; ++k)
                    EXPECT_NEAR(arc[k], markers[i].xy[k], 1e-9);
                // A circle's case has an empty list of lines, so going on to index c.lines would
                // read past its end.
                continue;
            }
            EXPECT_EQ(kRecLine, markers[i].type);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(c.lines[i][k], markers[i].xy[k], 1e-9);
        }
    }
    // The triangle: base 5 long, height sqrt(18.75).
    EXPECT_NEAR(std::sqrt(18.75), 2 * h, 1e-12);
    // Markers are off by default.
    layer = Fresh();
    mapState().display = MapDisplaySettings{};
    Buffer({0, 0, 40, 40});
    theme.DrawOne(layer, 2, 8, 0, nullptr, 0, nullptr);
    EXPECT_EQ(1u, Drawn().size());
}

TEST_F(PointDraw, ClipPointIsStrictlyInsideTheNormalisedRectangle) {
    CPointTheme theme("Wells", "Wells_Crd", "Wells_Atr");
    CRegionTheme region("Parcels", "Parcels_Crd", "Parcels_Atr");
    struct tCase {
        double x, y;
        CadRect rect;
        int inside;
    };
    // Corners may come in either order: {-1, -10, -5, 0} spans x from -5 to -1 and holds (-3, -4).
    // A point on an edge, such as x = 0 in the third case, counts as outside.
    const tCase cases[] = {
        {5, 5, {0, 0, 10, 10}, 1},  {5, 5, {10, 10, 0, 0}, 1},  {0, 5, {0, 0, 10, 10}, 0},
        {-5, 5, {0, 0, 10, 10}, 0}, {5, 10, {0, 10, 10, 0}, 0}, {-3, -4, {-1, -10, -5, 0}, 1},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        theme.DrawRefPoint = {c.x, c.y};
        CadRect rect = c.rect;
        EXPECT_EQ(c.inside, theme.ClipPoint(&rect));
        // The buffered point of a walk: its count, or 0.
        Buffer({99, 99, c.x, c.y});
        // The vertex at (99, 99) is outside every rectangle of the table, so a result of 2 shows
        // that the last counted vertex is the one tested.
        EXPECT_EQ(c.inside != 0 ? 2 : 0, region.ClipPoint(2, &rect));
    }
    CadRect any{0, 0, 10, 10};
    EXPECT_EQ(0, region.ClipPoint(0, &any));
}

}  // namespace
