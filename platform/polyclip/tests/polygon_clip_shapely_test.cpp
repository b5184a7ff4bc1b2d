// Every operation of the clipper against shapely on polygons with holes: the
// area kept, and the area by which our result and shapely's differ, both
// relative to the area kept. Each pair runs both ways round, so that the
// difference meets subject and clip in either role.
#include "platform/polyclip/polygon_clip.h"

#include <gtest/gtest.h>

#include "../../win/tests/command_output.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

gpc_vertex_list Ring(std::initializer_list<gpc_vertex> points, double dx = 0, double dy = 0) {
    gpc_vertex_list ring;
    for (gpc_vertex v : points)
        ring.vertex.push_back({v.x + dx, v.y + dy});
    return ring;
}

// The first ring outer, the rest its holes.
gpc_polygon WithHoles(std::initializer_list<gpc_vertex_list> rings) {
    gpc_polygon p;
    int hole = 0;
    for (const gpc_vertex_list& r : rings) {
        gpc_add_contour(&p, &r, hole);
        hole = 1;
    }
    return p;
}

// Off-centre holes and slanted edges, so that no result is symmetric; an
// island that fits the frame's hole.
const gpc_polygon kFrame =
    WithHoles({Ring({{0, 0}, {11, 0}, {12.5, 7}, {0, 9}}), Ring({{2, 2}, {5, 2.5}, {4, 6}, {1.5, 5}})});
const gpc_polygon kWedge = WithHoles({Ring({{3, -2}, {15, 1}, {9, 12}}), Ring({{8, 2}, {11, 3}, {9.5, 6}})});
const gpc_polygon kIsland = WithHoles({Ring({{2.5, 3}, {4, 3.2}, {3.3, 4.8}})});

// Adds the contours of another polygon (a second area, or an island).
gpc_polygon And(gpc_polygon p, const gpc_polygon& more) {
    for (int i = 0; i < more.num_contours(); ++i)
        gpc_add_contour(&p, &more.contour[i], more.hole[i]);
    return p;
}

std::string RingText(const gpc_vertex_list& ring) {
    std::ostringstream s;
    s.precision(17);
    s << "(";
    for (const gpc_vertex& v : ring.vertex)
        s << v.x << " " << v.y << ",";
    s << ring.vertex.front().x << " " << ring.vertex.front().y << ")";
    return s.str();
}

// The polygon as WKT: each outer contour with the holes that follow it.
std::string Wkt(const gpc_polygon& p) {
    std::string polygons;
    for (int i = 0; i < p.num_contours(); ++i) {
        if (p.hole[i] == 0)
            polygons += (polygons.empty() ? "(" : "),(") + RingText(p.contour[i]);
        else
            polygons += "," + RingText(p.contour[i]);
    }
    return polygons.empty() ? "MULTIPOLYGON EMPTY" : "MULTIPOLYGON (" + polygons + "))";
}

// Per line: shapely's area, the area between its result and ours, and its
// number of separate areas.
const char* kScript = R"(
import sys
from shapely import wkt
from shapely.validation import make_valid
for line in open(sys.argv[1]):
    op, a, b, ours = line.rstrip('\n').split('|')
    a, b, ours = make_valid(wkt.loads(a)), make_valid(wkt.loads(b)), wkt.loads(ours)
    theirs = {'diff': a.difference(b), 'int': a.intersection(b),
              'xor': a.symmetric_difference(b), 'union': a.union(b)}[op]
    parts = getattr(theirs, 'geoms', [theirs])
    areas = sum(1 for g in parts if g.geom_type == 'Polygon' and not g.is_empty)
    print(repr(theirs.area), repr(theirs.symmetric_difference(ours).area), areas)
)";

// The script's output for the lines, run by /usr/bin/python3 over files of
// their own.
std::string Shapely(const char* script, const std::string& lines) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("polyclip_shapely_" + std::to_string(::getpid()) + ".txt");
    const std::filesystem::path program = file.string() + ".py";
    std::ofstream(file) << lines;
    std::ofstream(program) << script;
    const std::string answer = CommandOutput("/usr/bin/python3 " + program.string() + " " + file.string());
    std::filesystem::remove(file);
    std::filesystem::remove(program);
    return answer;
}

struct tPair {
    const char* name;
    gpc_polygon a;
    gpc_polygon b;
};

struct tOp {
    gpc_op op;
    const char* word;
};

TEST(PolygonClipShapely, EveryOperationKeepsShapelysAreaWithHoles) {
    const gpc_polygon &frame = kFrame, &wedge = kWedge, &island = kIsland;
    const gpc_polygon far =
        WithHoles({Ring({{40, 40}, {47, 41}, {44, 46}}), Ring({{43, 42}, {45, 42.5}, {44, 44}})});
    const double ox = -384512.25, oy = 6204877.5;  // map units far from the origin, negative x
    const gpc_polygon frameFar = WithHoles({Ring({{0, 0}, {11, 0}, {12.5, 7}, {0, 9}}, ox, oy),
                                            Ring({{2, 2}, {5, 2.5}, {4, 6}, {1.5, 5}}, ox, oy)});
    const gpc_polygon wedgeFar =
        WithHoles({Ring({{3, -2}, {15, 1}, {9, 12}}, ox, oy), Ring({{8, 2}, {11, 3}, {9.5, 6}}, ox, oy)});
    const gpc_polygon neighbour =
        WithHoles({Ring({{11, 0}, {20, -1}, {19, 6}, {12.5, 7}}), Ring({{14, 1}, {17, 1}, {16, 4}})});
    const gpc_polygon corner = WithHoles({Ring({{12.5, 7}, {18, 8}, {14, 13}})});
    const gpc_polygon notch =
        WithHoles({Ring({{0, 0}, {10, 0}, {10, 8}, {0, 8}}), Ring({{0, 4}, {3, 2}, {4, 5}})});
    const gpc_polygon inHole = WithHoles({Ring({{2.2, 2.3}, {4.6, 2.7}, {3.9, 5.6}})});
    const gpc_polygon bowtie = WithHoles({Ring({{1, 1}, {9, 7}, {9, 1}, {1, 8}})});
    const gpc_polygon clockwise =
        WithHoles({Ring({{0, 9}, {12.5, 7}, {11, 0}, {0, 0}}), Ring({{1.5, 5}, {4, 6}, {5, 2.5}, {2, 2}})});
    const tPair pairs[] = {
        {"holes across each other", frame, wedge},
        {"an island in the hole", frame, island},
        {"a second area besides an island", And(frame, far), And(wedge, island)},
        {"disjoint", frame, far},
        {"the same polygon", frame, frame},
        {"sharing an edge", frame, neighbour},
        {"far from the origin", frameFar, wedgeFar},
        {"sharing a vertex", frame, corner},
        {"a hole touching its outer ring", notch, wedge},
        {"inside the other's hole", frame, inHole},
        {"crossing itself", bowtie, frame},
        {"empty", frame, gpc_polygon{}},
        {"turning clockwise", clockwise, wedge},
    };
    const tOp ops[] = {{GPC_DIFF, "diff"}, {GPC_INT, "int"}, {GPC_XOR, "xor"}, {GPC_UNION, "union"}};

    std::vector<std::string> labels;
    std::vector<gpc_polygon> results;
    std::ostringstream out;
    for (const tPair& pair : pairs) {
        for (int way = 0; way < 2; ++way) {
            const gpc_polygon& s = way == 0 ? pair.a : pair.b;
            const gpc_polygon& c = way == 0 ? pair.b : pair.a;
            for (const tOp& op : ops) {
                gpc_polygon result;
                ASSERT_EQ(0, gpc_polygon_clip(op.op, &s, &c, &result)) << pair.name << " " << op.word;
                out << op.word << "|" << Wkt(s) << "|" << Wkt(c) << "|" << Wkt(result) << "\n";
                labels.push_back(std::string(pair.name) + (way == 0 ? " " : " (turned round) ") + op.word);
                results.push_back(std::move(result));
            }
        }
    }
    const std::string answer = Shapely(kScript, out.str());

    std::istringstream lines(answer);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        double area = -1, apart = -1;
        int pieces = -1;
        ASSERT_TRUE(lines >> area >> apart >> pieces) << answer;
        const double scale = std::max(area, 1.0);
        EXPECT_LE(apart, 1e-9 * scale);
        int outer = 0;
        for (int h : results[i].hole)
            outer += h == 0 ? 1 : 0;
        EXPECT_EQ(pieces, outer);
    }
}

// Per line of polygons (WKT, "|" between them) and our union of them:
// shapely's area, the area between its union and ours, its separate areas
// and holes.
const char* kUnionScript = R"(
import sys
from shapely import wkt
from shapely.ops import unary_union
from shapely.validation import make_valid
for line in open(sys.argv[1]):
    *inputs, ours = line.rstrip('\n').split('|')
    theirs = unary_union([make_valid(wkt.loads(p)) for p in inputs])
    ours = wkt.loads(ours)
    parts = [g for g in getattr(theirs, 'geoms', [theirs]) if g.geom_type == 'Polygon' and not g.is_empty]
    print(repr(theirs.area), repr(theirs.symmetric_difference(ours).area), len(parts),
          sum(len(g.interiors) for g in parts))
)";

TEST(PolygonClipShapely, TheUnionOfManyIsShapelysUnaryUnion) {
    const gpc_polygon &frame = kFrame, &wedge = kWedge, &island = kIsland;
    const gpc_polygon far = WithHoles({Ring({{40, 40}, {47, 41}, {44, 46}})});
    const gpc_polygon bowtie = WithHoles({Ring({{1, 1}, {9, 7}, {9, 1}, {1, 8}})});
    // Four slanted bars overlapping at the corners close a hole none has.
    const std::vector<gpc_polygon> bars = {WithHoles({Ring({{0, 0}, {10, 0.5}, {10, 2}, {0, 1.5}})}),
                                           WithHoles({Ring({{9, 0}, {10.5, 0}, {11, 10}, {9.5, 10}})}),
                                           WithHoles({Ring({{11, 9}, {11, 10.5}, {0, 10}, {0, 8.5}})}),
                                           WithHoles({Ring({{1, 11}, {-0.5, 11}, {-1, 1}, {0.5, 1}})})};
    const struct {
        const char* name;
        std::vector<gpc_polygon> polygons;
    } cases[] = {
        {"overlapping with holes, an island and one apart", {frame, wedge, island, far}},
        {"a hole closed by four", bars},
        {"one crossing itself beside one it overlaps", {bowtie, wedge}},
        {"a hole filled by its own island and another", {And(frame, island), frame}},
        {"one alone", {wedge}},
    };
    std::vector<gpc_polygon> results;
    std::ostringstream out;
    for (const auto& c : cases) {
        gpc_polygon& result = results.emplace_back();
        ASSERT_EQ(0, gpc_polygon_union(c.polygons, &result)) << c.name;
        for (const gpc_polygon& p : c.polygons)
            out << Wkt(p) << "|";
        out << Wkt(result) << "\n";
    }
    const std::string answer = Shapely(kUnionScript, out.str());

    std::istringstream lines(answer);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const gpc_polygon& result = results[i];
        double area = -1, apart = -1;
        int pieces = -1, holes = -1;
        ASSERT_TRUE(lines >> area >> apart >> pieces >> holes) << answer;
        EXPECT_LE(apart, 1e-9 * std::max(area, 1.0));
        int ourHoles = 0;
        for (int h : result.hole)
            ourHoles += h;
        EXPECT_EQ(pieces, result.num_contours() - ourHoles);
        EXPECT_EQ(holes, ourHoles);
    }
}

TEST(PolygonClip, TheUnionOfNothingIsEmpty) {
    gpc_polygon result;
    result.contour.push_back(Ring({{0, 0}, {1, 0}, {0, 1}}));
    result.hole.push_back(0);
    EXPECT_EQ(0, gpc_polygon_union({}, &result));
    EXPECT_EQ(0, result.num_contours());
    // Contours of no area add nothing, as in a clip.
    const std::vector<gpc_polygon> flat = {WithHoles({Ring({{0, 0}, {5, 5}, {10, 10}})}), gpc_polygon{}};
    EXPECT_EQ(0, gpc_polygon_union(flat, &result));
    EXPECT_EQ(0, result.num_contours());
    EXPECT_EQ(-1, gpc_polygon_union(flat, nullptr));
}

// The operations on known figures, the holes kept: two squares overlapping
// by a quarter, the first with a hole the second covers part of.
TEST(PolygonClip, UnionAndExclusiveOrKeepHoles) {
    const gpc_polygon a =
        WithHoles({Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Ring({{1, 1}, {3, 1}, {3, 3}, {1, 3}})});
    const gpc_polygon b = WithHoles({Ring({{5, 5}, {15, 5}, {15, 15}, {5, 15}})});
    gpc_polygon u, x;
    ASSERT_EQ(0, gpc_polygon_clip(GPC_UNION, &a, &b, &u));
    ASSERT_EQ(0, gpc_polygon_clip(GPC_XOR, &a, &b, &x));
    ASSERT_EQ(2, u.num_contours());
    EXPECT_EQ(0, u.hole[0]);
    EXPECT_EQ(1, u.hole[1]);
    EXPECT_EQ(4, u.contour[1].num_vertices());
    // The exclusive-or: two L-shaped pieces touching at corners, the hole in one.
    int holes = 0;
    for (int h : x.hole)
        holes += h;
    EXPECT_EQ(1, holes);
}

}  // namespace
