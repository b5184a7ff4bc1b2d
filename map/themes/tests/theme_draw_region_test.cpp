// Line and region objects drawn from the vertex buffer: pens, fills and
// hatches of their legend entry, painted or added, small objects as one
// polyline and large ones filled as rings and outlined in runs that keep to
// the window's polyline limit; the highlight and erase modes.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/draw_modes.h"
#include "theme_draw_fixture.h"

namespace {

// Checks how DrawOne turns buffered vertices into polylines for line and region themes. Drawing
// into a layer lets a test compare stored pens, fills and vertices, while drawing with layer -1
// inside Paint leaves nothing stored and is checked through pixels and device calls. The window's
// vertex limit decides which path a region takes: up to it one closed polyline carries fill and
// outline, above it the two are produced separately. Fresh gives a new layer whenever a test draws
// a second time and wants only the new records.
class RegionDraw : public ThemeDrawTest {};

// A ring about (cx, cy) of n vertices, the last not repeating the first.
std::vector<double> Ring(int n, double cx, double cy, double radius) {
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // The y radius is 0.6 of the x radius, so a ring of radius 100 reaches only 60 up and
        // down. The pixel checks of the painted region rely on this.
        xy.insert(xy.end(), {cx + radius * std::cos(a), cy + radius * 0.6 * std::sin(a)});
    }
    return xy;
}

TEST_F(RegionDraw, ObjectsOfTooFewVerticesAreNotDrawn) {
    struct tCase {
        int kind;
        int vertices;
        int drawn;
    };
    const tCase cases[] = {{kRegionTheme, 3, 1}, {kRegionTheme, 2, 0}, {kLineTheme, 2, 1},
                           {kLineTheme, 1, 0},   {kRegionTheme, 0, 0}, {kLineTheme, 0, 0}};
    const int layer = Layer();
    for (const tCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " of " + std::to_string(c.vertices));
        CRegionTheme region("Parcels", "Parcels_Crd", "Parcels_Atr");
        CLineTheme line("Roads", "Roads_Crd", "Roads_Atr");
        // The cast gives both arms of the conditional the common type CTheme&; two unrelated
        // derived types would not compile.
        CTheme& theme = c.kind == kRegionTheme ? static_cast<CTheme&>(region) : line;
        FixedLook(theme);
        // The buffer holds three vertices in every case; only the count passed to DrawOne varies,
        // so the count alone decides whether the object is drawn.
        const std::vector<double> xy = {0, 0, 30, 0, 10, 25};
        Buffer(xy);
        // All cases add to the same layer, so each one is measured by how much the number of
        // records grows.
        const std::size_t before = Drawn().size();
        EXPECT_EQ(c.drawn, theme.DrawOne(layer, c.vertices, 5, 0, nullptr, 0, nullptr));
        EXPECT_EQ(before + static_cast<std::size_t>(c.drawn), Drawn().size());
    }
}

TEST_F(RegionDraw, ASmallRegionIsOneFilledPolylineWithItsHatchOverIt) {
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    CLegendSettings& look = FixedLook(theme);
    look.Width_Size = 0.35f;
    look.Linetype = 3;
    const std::vector<double> xy = {-40, -30, 50, -20, 35, 45, -30, 20};

    struct tCase {
        const char* name;
        const char* hatch;
        int screenOn;
        int hatchColour;
        long hatchWord;  // 0: no hatch polyline
    };
    const int lines = Window().gsGetHatchIndexFromName("LINES");
    ASSERT_NE(-1, lines);
    // The expected word is 0x0F000000 combined with the pattern's index, plus 0x00010000 when the
    // hatch colour is negative. An index of 4 would give 0x0F000004 and 0x0F010004. A word of 0
    // marks the cases where the fill must stand alone, either because hatching is off or because
    // the name is unknown.
    const tCase cases[] = {
        {"no hatch asked", "LINES", 0, 1, 0},
        {"hatched in its pen", "LINES", 1, 7, 0x0F000000L | lines},
        {"hatched in the pattern's colours", "LINES", 1, -1, (0x0F000000L | lines) + 0x00010000L},
        {"a hatch the window does not know", "CROSSES", 1, 1, 0},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int layer = Fresh();
        look.HatchName = c.hatch;
        look.HatchScreenOn = c.screenOn;
        look.HatchColor = c.hatchColour;
        look.HatchScale = 2.5f;
        Buffer(xy);
        ASSERT_EQ(1, theme.DrawOne(layer, 4, 17, 0, nullptr, 0, nullptr));
        const std::vector<tDrawnPrim> drawn = Drawn();
        ASSERT_EQ(c.hatchWord != 0 ? 2u : 1u, drawn.size());
        const tDrawnPrim& fill = drawn[0];
        EXPECT_EQ(kRecPolyline, fill.type);
        EXPECT_EQ(17, fill.id);
        EXPECT_EQ(layer, fill.layer);
        EXPECT_EQ(kRgbFlag | RGB(10, 20, 200), fill.pen);
        EXPECT_EQ(kRgbFlag | RGB(200, 40, 30), fill.fill);
        EXPECT_EQ(3, fill.lineType);
        EXPECT_FLOAT_EQ(0.35f, fill.width);
        EXPECT_EQ(1, fill.closed);
        ASSERT_EQ(xy.size(), fill.xy.size());
        for (std::size_t i = 0; i < xy.size(); ++i)
            EXPECT_NEAR(xy[i], fill.xy[i], 1e-9);
        if (c.hatchWord == 0)
            continue;
        const tDrawnPrim& hatch = drawn[1];
        EXPECT_EQ(c.hatchWord, hatch.fill);
        // The hatch repeats the fill's vertices exactly and comes after it, so it lies on top.
        EXPECT_EQ(fill.xy, hatch.xy);
        // The carried word: the angle value (the hatch colour's size) and the scale.
        unsigned char bytes[8];
        // The eight bytes are copied out instead of being read through a cast pointer, which would
        // break the aliasing rules. The angle takes bytes 0 and 1, the scale bytes 4 to 7.
        std::memcpy(bytes, &hatch.carried, 8);
        std::int16_t angle = 0;
        float scale = 0;
        std::memcpy(&angle, bytes, 2);
        std::memcpy(&scale, bytes + 4, 4);
        // The sign of the hatch colour shows only in the hatch word, so a colour of -1 is carried
        // as 1.
        EXPECT_EQ(std::abs(c.hatchColour), angle);
        EXPECT_FLOAT_EQ(2.5f, scale);
    }
}

TEST_F(RegionDraw, ALineHasItsPenWidthAndTypeAndNoFill) {
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    CLegendSettings& look = FixedLook(theme);
    look.Width_Size = 4;
    look.Linetype = 2;
    int layer = Layer();
    Buffer({-50, 0, 0, 30, 60, -10});
    ASSERT_EQ(1, theme.DrawOne(layer, 3, 9, 0, nullptr, 0, nullptr));
    const std::vector<tDrawnPrim> drawn = Drawn();
    ASSERT_EQ(1u, drawn.size());
    EXPECT_EQ(0, drawn[0].fill);
    EXPECT_EQ(0, drawn[0].closed);
    EXPECT_EQ(2, drawn[0].lineType);
    EXPECT_FLOAT_EQ(4, drawn[0].width);
    EXPECT_EQ(kRgbFlag | RGB(10, 20, 200), drawn[0].pen);
    // Without its pen a line is a polyline of pen 0.
    layer = Fresh();
    look.PenDrawOn = 0;
    ASSERT_EQ(1, theme.DrawOne(layer, 3, 9, 0, nullptr, 0, nullptr));
    EXPECT_EQ(0, Drawn().at(0).pen);
}

TEST_F(RegionDraw, ALargeRegionIsFilledWithoutHolesAndOutlinedInRunsWithinTheLimit) {
    const int limit = Window().gsGetEffectiveVertexCount();
    // Long enough to need three runs whatever the limit is. With a limit of 1000 the count is
    // 2333.
    const int count = 2 * limit + limit / 3;
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    int layer = Layer();
    const std::vector<double> xy = Ring(count, -10, 5, 120);
    Buffer(xy);
    ASSERT_EQ(1, theme.DrawOne(layer, count, 3, 0, nullptr, 0, nullptr));
    std::vector<tDrawnPrim> fills, runs;
    for (tDrawnPrim& p : Drawn()) {
        ASSERT_EQ(kRecPolyline, p.type);
        // The limit holds for the pieces of the fill as well as for the runs of the outline.
        ASSERT_LE(static_cast<int>(p.xy.size() / 2), limit);
        (p.fill != 0 ? fills : runs).push_back(std::move(p));
    }
    ASSERT_FALSE(fills.empty());
    for (const tDrawnPrim& f : fills) {
        // Pen -1 means no outline. The edges between pieces of the fill would otherwise show as
        // lines inside the region.
        EXPECT_EQ(-1, f.pen);
        EXPECT_EQ(kRgbFlag | RGB(200, 40, 30), f.fill);
    }
    // Runs of the limit, each from the last vertex of the one before, then
    // the segment that closes the outline.
    ASSERT_EQ(4u, runs.size());
    // Neighbouring runs share a vertex, so each start advances by limit - 1. With a limit of 1000
    // and 2333 vertices the runs cover 0 to 999, 999 to 1998 and 1998 to 2332, the last having 335
    // vertices.
    const int starts[] = {0, limit - 1, 2 * (limit - 1)};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int first = starts[k];
        const int n = std::min(limit, count - first);
        ASSERT_EQ(static_cast<std::size_t>(2 * n), runs[k].xy.size());
        EXPECT_NEAR(xy[2 * first], runs[k].xy[0], 1e-9);
        // Compares the y of the run's last vertex, while the line before compares the x of its
        // first.
        EXPECT_NEAR(xy[2 * (first + n - 1) + 1], runs[k].xy[2 * n - 1], 1e-9);
        EXPECT_EQ(0, runs[k].closed);
    }
    // The fourth record leads from the last vertex back to the first, since the runs themselves
    // are open.
    EXPECT_NEAR(xy[2 * (count - 1)], runs[3].xy[0], 1e-9);
    EXPECT_NEAR(xy[0], runs[3].xy[2], 1e-9);

    // A ring whose last vertex repeats its first needs no closing segment.
    layer = Fresh();
    std::vector<double> closed = xy;
    // The repeated vertex lengthens the third run by one, and the outline then closes without a
    // fourth record.
    closed.insert(closed.end(), {xy[0], xy[1]});
    Buffer(closed);
    ASSERT_EQ(1, theme.DrawOne(layer, count + 1, 3, 0, nullptr, 0, nullptr));
    int outline = 0;
    for (const tDrawnPrim& p : Drawn())
        outline += p.fill == 0 ? 1 : 0;
    EXPECT_EQ(3, outline);
}

TEST_F(RegionDraw, APaintedLargeRegionFillsItsPixelsAndStoresNothing) {
    const int limit = Window().gsGetEffectiveVertexCount();
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    Paint([&] {
        const int count = Buffer(Ring(limit + 10, 0, 0, 100));
        EXPECT_EQ(1, theme.DrawOne(-1, count, 3, 0, nullptr, 0, nullptr));
    });
    // One device fill for the ring of more vertices than a polyline takes.
    EXPECT_EQ(1u, Calls("Polygon(").size() + Calls("PolyPolygon(").size());
    // The ellipse has half axes of 100 and 60, so (0, 0) and (-80, 10) are inside and (0, 80) is
    // outside.
    EXPECT_EQ(RGB(200, 40, 30), Pixel(0, 0));
    EXPECT_EQ(RGB(200, 40, 30), Pixel(-80, 10));
    EXPECT_NE(RGB(200, 40, 30), Pixel(0, 80));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(RegionDraw, EraseDrawsInTheWindowColourAndHighlightInTheSelectionMode) {
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    const int layer = Layer();
    Buffer({-40, -30, 50, -20, 35, 45});
    // The fourth argument selects the mode: -1 erases, 0 draws normally and 1 highlights.
    ASSERT_EQ(1, theme.DrawOne(layer, 3, 4, -1, nullptr, 0, nullptr));
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const tDrawnPrim erased = Drawn().at(0);
    EXPECT_EQ(kRgbFlag | static_cast<long>(window), erased.pen);
    EXPECT_EQ(kRgbFlag | static_cast<long>(window), erased.fill);

    // Highlighted: painted in the selection mode, which the drawing leaves
    // at normal afterwards.
    std::vector<std::int32_t> modes;
    Paint([&] {
        Buffer({-40, -30, 50, -20, 35, 45});
        theme.DrawOne(-1, 3, 4, 1, nullptr, 0, nullptr);
        // Read inside the callback right after DrawOne, so it is the mode DrawOne itself left
        // behind.
        modes.push_back(gDrawMode);
    });
    const std::vector<std::string> highlighted = m_dc.GetCalls();
    Paint([&] {
        Buffer({-40, -30, 50, -20, 35, 45});
        theme.DrawOne(-1, 3, 4, 0, nullptr, 0, nullptr);
    });
    // Both paints use the same triangle and look and differ only in the mode argument, so a
    // difference in the device calls comes from the highlight.
    EXPECT_NE(highlighted, m_dc.GetCalls());
    ASSERT_EQ(1u, modes.size());
    EXPECT_EQ(kModeNormal, modes[0]);
}

}  // namespace
