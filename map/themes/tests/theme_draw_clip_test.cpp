// Objects cut to a rectangle before they are drawn: regions by the clipper's
// intersection and lines segment by segment, the pieces before the last
// drawn at once and the last left in the buffer; set beside shapely's
// intersection of the same geometry with the same box.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "command_output.h"
#include "ring_area.h"
#include "theme_draw_fixture.h"
#include "theme_draw_kinds.h"

namespace {

class ClipDraw : public ThemeDrawTest {};

std::string Coordinates(const std::vector<double>& xy) {
    std::ostringstream s;
    s.precision(17);
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        s << (i ? "," : "") << xy[i] << " " << xy[i + 1];
    return s.str();
}

// What shapely makes of the geometry (WKT) cut to the box: per piece its
// area and length, pieces largest first.
std::vector<std::pair<double, double>> ShapelyPieces(const std::string& wkt, const CadRect& box) {
    std::ostringstream script;
    script.precision(17);
    script << "from shapely import wkt\nfrom shapely.geometry import box\n"
           << "g = wkt.loads('" << wkt << "').intersection(box(" << box.left << "," << box.bottom << ","
           << box.right << "," << box.top << "))\n"
           << "parts = [p for p in getattr(g, 'geoms', [g]) if not p.is_empty]\n"
           << "for p in sorted(parts, key=lambda p: (-p.area, -p.length)): print(repr(p.area), "
              "repr(p.length))\n";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("theme_clip_" + std::to_string(::getpid()) + ".py");
    std::ofstream(file) << script.str();
    std::istringstream out(CommandOutput("/usr/bin/python3 " + file.string()));
    std::filesystem::remove(file);
    std::vector<std::pair<double, double>> pieces;
    double area = 0, length = 0;
    while (out >> area >> length)
        pieces.emplace_back(area, length);
    return pieces;
}

double Length(const std::vector<double>& xy, bool closed) {
    double total = 0;
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const std::size_t j = (i + 1) % n;
        total += std::hypot(xy[2 * j] - xy[2 * i], xy[2 * j + 1] - xy[2 * i + 1]);
    }
    return total;
}

std::vector<double> BufferedVertices(int count) {
    const double* xy = mapVertexBuffer().Slots();
    return std::vector<double>(xy, xy + 2 * count);
}

TEST_F(ClipDraw, ARegionCutToTheRectangleKeepsShapelysPieces) {
    struct tCase {
        const char* name;
        std::vector<double> ring;
        CadRect rect;
        std::size_t pieces;
    };
    const tCase cases[] = {
        {"a square half outside", {-20, -20, 20, -20, 20, 20, -20, 20}, {0, -50, 60, 50}, 1},
        {"the rectangle given upside down", {-20, -20, 20, -20, 20, 20, -20, 20}, {60, 50, 0, -50}, 1},
        // A U whose arms leave the rectangle's top: one piece, then the
        // base cut off leaves the two arms.
        {"a U cut into its arms",
         {-50, -40, 50, -40, 50, 40, 30, 40, 30, -20, -30, -20, -30, 40, -50, 40},
         {-60, -10, 60, 60},
         2},
        {"beyond the rectangle", {100, 100, 120, 100, 110, 130}, {-10, -10, 10, 10}, 0},
        {"holding the whole rectangle", {-90, -80, 95, -70, 85, 90, -70, 99}, {-10, -20, 30, 10}, 1},
        {"over every corner, clockwise", {0, 70, 75, 5, 0, -65, -72, 0}, {-50, -50, 50, 50}, 1},
        {"a triangle reaching in at one corner", {40, 40, 90, 45, 45, 95}, {-50, -50, 50, 50}, 1},
    };
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int layer = Fresh();
        const int count = Buffer(c.ring);
        std::vector<double> closed = c.ring;
        closed.insert(closed.end(), {c.ring[0], c.ring[1]});
        const CadRect normal{std::min(c.rect.left, c.rect.right), std::min(c.rect.bottom, c.rect.top),
                             std::max(c.rect.left, c.rect.right), std::max(c.rect.bottom, c.rect.top)};
        const auto expected = ShapelyPieces("POLYGON ((" + Coordinates(closed) + "))", normal);
        ASSERT_EQ(c.pieces, expected.size());
        CadRect rect = c.rect;
        int drawn = 0;
        const int left = theme.ClipPolygon(count, &rect, drawn, layer, 12, 0, nullptr);
        std::vector<std::vector<double>> pieces;
        for (const tDrawnPrim& p : Drawn())
            pieces.push_back(p.xy);
        EXPECT_EQ(static_cast<int>(pieces.size()), drawn);
        if (left > 0)
            pieces.push_back(BufferedVertices(left));
        ASSERT_EQ(c.pieces, pieces.size());
        std::sort(pieces.begin(), pieces.end(),
                  [](const auto& a, const auto& b) { return RingArea(a) > RingArea(b); });
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(expected[i].first, RingArea(pieces[i]), 1e-9 * expected[i].first);
            EXPECT_NEAR(expected[i].second, Length(pieces[i], true), 1e-9 * expected[i].second);
        }
        // The drawn pieces are regions of the object.
        for (const tDrawnPrim& p : Drawn())
            EXPECT_EQ(12, p.id);
    }
}

TEST_F(ClipDraw, ALineLeavingAndComingBackDrawsItsFirstRunAndLeavesTheSecond) {
    struct tCase {
        const char* name;
        std::vector<double> line;
        CadRect rect;
        std::size_t runs;
    };
    const tCase cases[] = {
        {"out and back in", {-40, 0, 0, 10, 20, 80, 30, 10, 45, -5}, {-50, -20, 50, 40}, 2},
        {"from outside, right to left", {90, 30, -90, 30, -90, -30}, {-50, -50, 50, 50}, 1},
        // A line from the origin itself is visible from there.
        {"from the origin", {0, 0, 70, 0}, {-10, -10, 30, 10}, 1},
        {"passing by", {-90, 60, 90, 60}, {-50, -50, 50, 50}, 0},
        {"along the top edge and beyond", {-90, 50, 90, 50}, {-50, -50, 50, 50}, 1},
        {"corner to corner, top down", {90, 90, -90, -90}, {-50, -50, 50, 50}, 1},
        {"across each side in turn", {0, -90, 90, 0, 0, 90, -90, 0, 0, -90}, {-50, -50, 50, 50}, 4},
        {"wholly inside, the rectangle upside down", {-5, -5, 5, 7, 9, -3}, {50, 50, -50, -50}, 1},
    };
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    FixedLook(theme);
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int layer = Fresh();
        const int count = Buffer(c.line);
        const auto expected = ShapelyPieces("LINESTRING (" + Coordinates(c.line) + ")", c.rect);
        int drawn = 0;
        // A line theme's walk cuts its lines so (the region theme's ClipPolyline for a line theme).
        const int left = mapClipPolyline(theme, count, c.rect, drawn, layer, 12, nullptr);
        std::vector<std::vector<double>> runs;
        for (const tDrawnPrim& p : Drawn())
            runs.push_back(p.xy);
        EXPECT_EQ(static_cast<int>(runs.size()), drawn);
        if (left > 0)
            runs.push_back(BufferedVertices(left));
        ASSERT_EQ(c.runs, runs.size());
        ASSERT_EQ(c.runs, expected.size());
        std::vector<double> lengths;
        for (const auto& r : runs)
            lengths.push_back(Length(r, false));
        std::sort(lengths.rbegin(), lengths.rend());
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_NEAR(expected[i].second, lengths[i], 1e-9 * expected[i].second);
    }
}

}  // namespace

namespace {

// A ring that runs out to a loop and back through one vertex, as digitised
// parcels often do: inside the rectangle it is drawn as it stands, not cut
// into an outer ring and a hole that would be filled as a region of its own.
TEST_F(ClipDraw, ARingTouchingItselfInsideTheRectangleIsLeftWhole) {
    const std::vector<double> keyhole = {0, 0, 10, 0, 10, 10, 5, 10, 4, 7, 6, 7, 5, 10, 0, 10};
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    FixedLook(theme);
    const int layer = Fresh();
    const int count = Buffer(keyhole);
    CadRect rect{-20, -20, 30, 30};
    int drawn = 0;
    EXPECT_EQ(count, theme.ClipPolygon(count, &rect, drawn, layer, 12, 0, nullptr));
    EXPECT_EQ(0, drawn);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(keyhole, BufferedVertices(count));
}

}  // namespace
