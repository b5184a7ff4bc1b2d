// A hatch's own pattern lines clipped to its loops, dash by dash against
// ezdxf's hatching of the same file (ezdxf.render.hatching), and the reading
// of the pattern lines that do not add up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_references.h"
#include "../../../testing/missing_tools.h"

namespace {

struct tDash {
    double x1, y1, x2, y2;
};

class HatchLines : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("tv_hatch_lines_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Runs the ezdxf script (msp and hatch() given) that writes `path`, and
    // returns ezdxf's dashes of each hatch of model space by handle.
    std::map<std::string, std::vector<tDash>> EzdxfDashes(const std::string& body, const std::string& path) {
        const std::string script = (m_dir / "hatches.py").string();
        // ezdxf keys the hatch lines by their distance rounded to 4 digits and
        // places each line at its key: 12 digits keep the lines where they are.
        std::ofstream(script) << "import sys, ezdxf\nfrom ezdxf.render import hatching\n"
                                 "hatching.KEY_NDIGITS = 12\n"
                                 "doc = ezdxf.new('R2010')\nmsp = doc.modelspace()\n"
                                 "def hatch(definition, style=0):\n"
                                 "    h = msp.add_hatch()\n"
                                 "    h.set_pattern_fill('OWNPAT', definition=definition, style=style)\n"
                                 "    return h\n"
                                 "def dashes(h):\n"
                                 "    return hatching.hatch_entity(h, filter_text_boxes=False)\n"
                              << body
                              << "\ndoc.saveas(sys.argv[1])\n"
                                 "for h in ezdxf.readfile(sys.argv[1]).modelspace().query('HATCH'):\n"
                                 "    for s, e in dashes(h):\n"
                                 "        print(h.dxf.handle, repr(s.x), repr(s.y), repr(e.x), repr(e.y))\n";
        std::map<std::string, std::vector<tDash>> dashes;
        for (const std::string& line : dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'")) {
            std::istringstream in(line);
            std::string handle;
            tDash d{};
            if (!(in >> handle >> d.x1 >> d.y1 >> d.x2 >> d.y2))
                ADD_FAILURE() << "ezdxf: " << line;
            dashes[handle].push_back(d);
        }
        return dashes;
    }

    // The kit's dashes of each hatch of the file's model space by handle.
    static std::map<std::string, std::vector<tDash>> KitDashes(const std::string& path) {
        OdError error;
        const auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        EXPECT_TRUE(db) << error.description;
        std::map<std::string, std::vector<tDash>> dashes;
        if (!db)
            return dashes;
        for (const auto& e : db->getModelSpace().newIterator()) {
            if (e->kind() != OdDbKind::kHatch)
                continue;
            std::vector<OdGePoint2d> starts, ends;
            EXPECT_TRUE(static_cast<const OdDbHatch&>(*e).getHatchLinesData(starts, ends, 1000000))
                << e->handle();
            std::vector<tDash>& mine = dashes[e->handle()];
            for (std::size_t i = 0; i < starts.size(); ++i)
                mine.push_back({starts[i].x, starts[i].y, ends[i].x, ends[i].y});
        }
        return dashes;
    }

    // Each dash expected (ezdxf's) matched by one of the kit's within the tolerance (either way round),
    // none left over.
    static void ExpectSameDashes(const std::vector<tDash>& theirs, std::vector<tDash> mine, double tolerance,
                                 const std::string& what) {
        EXPECT_EQ(mine.size(), theirs.size()) << what;
        for (const tDash& d : theirs) {
            // ezdxf gives an undashed line from its first crossing on, the kit along the line's direction.
            const auto near = [&](const tDash& m) {
                const auto at = [&](double x1, double y1, double x2, double y2) {
                    return std::fabs(m.x1 - x1) <= tolerance && std::fabs(m.y1 - y1) <= tolerance &&
                           std::fabs(m.x2 - x2) <= tolerance && std::fabs(m.y2 - y2) <= tolerance;
                };
                return at(d.x1, d.y1, d.x2, d.y2) || at(d.x2, d.y2, d.x1, d.y1);
            };
            const auto found = std::find_if(mine.begin(), mine.end(), near);
            if (found == mine.end()) {
                ADD_FAILURE() << what << ": the dash expected " << d.x1 << "," << d.y1 << " - " << d.x2 << ","
                              << d.y2 << " is not the kit's";
                continue;
            }
            mine.erase(found);
        }
        for (const tDash& m : mine)
            ADD_FAILURE() << what << ": the kit's dash " << m.x1 << "," << m.y1 << " - " << m.x2 << "," << m.y2
                          << " is not expected";
    }

    void Compare(const std::string& body, double tolerance, std::size_t expectedHatches) {
        const std::string path = (m_dir / "hatches.dxf").string();
        const auto theirs = EzdxfDashes(body, path);
        const auto mine = KitDashes(path);
        ASSERT_EQ(mine.size(), expectedHatches);
        for (const auto& [handle, dashes] : mine) {
            const auto found = theirs.find(handle);
            ExpectSameDashes(found == theirs.end() ? std::vector<tDash>{} : found->second, dashes, tolerance,
                             "hatch " + handle);
            EXPECT_GT(dashes.size(), 10u) << handle;
        }
    }

    std::filesystem::path m_dir;
};

// Two families at odd angles, with dashes, gaps and a dot, their base points
// and offsets of both signs, in an oblong with an island and an island in it
// (hatched again), a triangle of polyline loops.
TEST_F(HatchLines, AngledDashedFamiliesInAnOblongWithIslandsAreEzdxfs) {
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    Compare(R"(
families = [[31.7, (0.31, -0.77), (-1.13, 0.93), [1.57, -0.41, 0, -0.33]],
            [118.3, (-2.9, 1.7), (0.57, -1.31), []],
            [-21.4, (5.3, -4.1), (0.73, 1.21), [0.9, -0.6]]]
h = hatch(families)
h.paths.add_polyline_path([(0.11, 0.07), (17.23, 0.07), (17.23, 9.41), (0.11, 9.41)], flags=1)
h.paths.add_polyline_path([(4.3, 2.2), (11.7, 3.1), (9.8, 7.6), (5.1, 6.9)], flags=16)
h.paths.add_polyline_path([(6.4, 4.1), (8.9, 4.6), (7.2, 6.2)], flags=0)
t = hatch(families[2:])
t.paths.add_polyline_path([(-30.3, -20.1), (-3.7, -24.9), (-12.2, -5.3)], flags=1)
)",
            1e-9, 2);
}

// The hatch style chooses the loops: normal all (an island's island hatched
// again), outer the external and outermost ones, ignore the external ones.
TEST_F(HatchLines, TheHatchStyleChoosesTheLoopsAsEzdxfDoes) {
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    Compare(R"(
for style in (0, 1, 2):
    h = hatch([[63.1, (0.2, 0.1), (-0.41, 0.69), [0.8, -0.25]]], style)
    x = 40 * style
    h.paths.add_polyline_path([(x, 0), (x + 23, 0), (x + 23, 13), (x, 13)], flags=1)
    h.paths.add_polyline_path([(x + 3, 2), (x + 17, 2), (x + 17, 11), (x + 3, 11)], flags=16)
    h.paths.add_polyline_path([(x + 6.1, 4.3), (x + 12.7, 4.9), (x + 9.3, 9.2)], flags=0)
)",
            1e-9, 3);
}

// Curved loops: a polyline loop with bulges of both signs and an edge loop
// of an arc and lines. ezdxf cuts its curves as Bezier curves, a few
// thousandths of the radius off the arcs, so here its hatching cuts rings of
// the arcs' points 1/20000 of a turn apart instead; the kit's pieces are a
// millionth of the radius off, so the ends agree to 1e-4.
TEST_F(HatchLines, CurvedLoopsAgreeWithEzdxfOnTheArcs) {
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    Compare(R"(
import math
from ezdxf.math import Vec2
def arc(centre, start, sweep):
    r = (start - centre).magnitude
    a = (start - centre).angle
    n = max(2, int(abs(sweep) / (2 * math.pi) * 20000))
    return [centre + Vec2.from_angle(a + sweep * i / n, r) for i in range(n)]
def ring(path):
    points = []
    if path.type == ezdxf.entities.BoundaryPathType.POLYLINE:
        v = path.vertices
        for i, (x, y, b) in enumerate(v):
            p, q = Vec2(x, y), Vec2(v[(i + 1) % len(v)][:2])
            if b == 0:
                points.append(p)
                continue
            sweep = 4 * math.atan(b)
            half = (q - p).magnitude / 2
            mid = p.lerp(q)
            centre = mid + (q - p).normalize().orthogonal() * (half / math.tan(sweep / 2))
            points += arc(centre, p, sweep)
        return points
    for e in path.edges:
        if e.type == ezdxf.entities.EdgeType.LINE:
            points.append(Vec2(e.start))
        else:
            c = Vec2(e.center)
            sweep = math.radians((e.end_angle - e.start_angle) % 360)
            points += arc(c, c + Vec2.from_deg_angle(e.start_angle, e.radius), sweep)
    return points
def dashes(h):
    rings = [ring(p) for p in h.paths]
    for b in hatching.pattern_baselines(h):
        for line in hatching.hatch_polygons(b, rings):
            yield from b.pattern_renderer(line.distance).render(line.start, line.end)
h = hatch([[47.3, (0.13, 0.29), (-0.61, 0.87), [1.1, -0.35]]])
h.paths.add_polyline_path([(0, 0, 0.4), (14, 0, 0), (14, 8, -0.3), (0, 8, 0)], flags=1)
e = hatch([[-12.9, (1.3, -0.4), (0.47, 0.93), [0.7, -0.2, 0, -0.2]]])
path = e.paths.add_edge_path(flags=1)
path.add_line((20, 0), (32, 0))
path.add_arc((32, 5), 5, -90, 90)
path.add_line((32, 10), (20, 10))
path.add_line((20, 10), (20, 0))
)",
            1e-4, 2);
}

// A hatch of polyline loops (each "x,y x,y ...", flags 1 then 16) and the
// pattern groups given, of style 0.
std::string LoopsFile(const std::vector<std::string>& loops, const std::string& patternGroups) {
    std::string text = "0\nSECTION\n2\nENTITIES\n0\nHATCH\n5\n2B\n8\n0\n10\n0\n20\n0\n30\n0\n2\nOWN\n70\n0\n"
                       "71\n0\n91\n" +
                       std::to_string(loops.size()) + "\n";
    for (std::size_t i = 0; i < loops.size(); ++i) {
        std::vector<std::string> points;
        std::istringstream in(loops[i]);
        for (std::string p; in >> p;)
            points.push_back(p);
        text += "92\n" + std::to_string(i == 0 ? 3 : 18) + "\n72\n0\n73\n1\n93\n" + std::to_string(points.size()) + "\n";
        for (const std::string& p : points)
            text += "10\n" + p.substr(0, p.find(',')) + "\n20\n" + p.substr(p.find(',') + 1) + "\n";
        text += "97\n0\n";
    }
    return text + "75\n0\n76\n2\n52\n0\n41\n1\n77\n0\n" + patternGroups + "98\n0\n0\nENDSEC\n0\nEOF\n";
}

// Lines of the pattern lying along the loops' sides, worked by hand: an
// oblong 10 by 6 with an island (3,2)-(7,4), lines every unit across and up.
// None is drawn along a side, the outer ones or the island's, below or
// above, left or right: the spans are those between the sides.
TEST_F(HatchLines, NoLineIsDrawnAlongALoopsSideWhicheverSideItIs) {
    std::ofstream(m_dir / "sides.dxf") << LoopsFile(
        {"0,0 10,0 10,6 0,6", "3,2 7,2 7,4 3,4"},
        "78\n2\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n53\n90\n43\n0\n44\n0\n45\n-1\n46\n0\n79\n0\n");
    OdError error;
    const auto db = odReadDxfFile((m_dir / "sides.dxf").string(), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    const auto& hatch = static_cast<const OdDbHatch&>(*db->getModelSpace().newIterator().at(0));
    std::vector<OdGePoint2d> starts, ends;
    ASSERT_TRUE(hatch.getHatchLinesData(starts, ends, 1000));
    std::vector<tDash> expected;
    for (double y : {1, 5})
        expected.push_back({0, y, 10, y});
    for (double y : {2, 3, 4})
        expected.insert(expected.end(), {{0, y, 3, y}, {7, y, 10, y}});
    for (double x : {1, 2, 8, 9})
        expected.push_back({x, 0, x, 6});
    for (double x : {3, 4, 5, 6, 7})
        expected.insert(expected.end(), {{x, 0, x, 2}, {x, 4, x, 6}});
    std::vector<tDash> mine;
    for (std::size_t i = 0; i < starts.size(); ++i)
        mine.push_back({starts[i].x, starts[i].y, ends[i].x, ends[i].y});
    ExpectSameDashes(expected, mine, 1e-12, "sides");
}

// A hatch with its loops and the groups of its pattern after 75 (style 1).
std::string HatchFile(const std::string& patternGroups) {
    return "0\nSECTION\n2\nENTITIES\n0\nHATCH\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n2\nOWN\n70\n0\n71\n0\n91\n1\n"
           "92\n3\n72\n0\n73\n1\n93\n3\n10\n0\n20\n0\n10\n5\n20\n0\n10\n5\n20\n5\n97\n0\n75\n1\n76\n2\n52\n0\n41\n1\n"
           "77\n0\n" +
           patternGroups + "98\n0\n0\nENDSEC\n0\nEOF\n";
}

// Pattern lines whose counts disagree with them are dropped with the file
// read (the import makes the hatch a solid fill); a family of lines too
// close for the limit, or no lines, give nothing.
TEST_F(HatchLines, PatternLinesThatDoNotAddUpGiveNoDashes) {
    const struct {
        const char* what;
        std::string groups;
        bool dashes;
    } cases[] = {
        {"sound", "78\n1\n53\n45\n43\n0\n44\n0\n45\n-0.5\n46\n0.5\n79\n2\n49\n0.4\n49\n-0.2\n", true},
        {"no lines", "78\n0\n", false},
        {"one line fewer than counted", "78\n2\n53\n45\n43\n0\n44\n0\n45\n-0.5\n46\n0.5\n79\n0\n", false},
        {"a line more than counted", "78\n1\n53\n45\n45\n-0.5\n46\n0.5\n79\n0\n53\n0\n45\n0\n46\n1\n79\n0\n", false},
        {"a dash fewer than counted", "78\n1\n53\n45\n45\n-0.5\n46\n0.5\n79\n2\n49\n0.4\n", false},
        {"a dash more than counted", "78\n1\n53\n45\n45\n-0.5\n46\n0.5\n79\n1\n49\n0.4\n49\n-0.2\n", false},
        {"a base point before any line", "78\n1\n43\n1\n53\n45\n45\n-0.5\n46\n0.5\n79\n0\n", false},
        {"lines on top of each other", "78\n1\n53\n45\n45\n1\n46\n1\n79\n0\n", false},
        {"lines too close for the limit", "78\n1\n53\n0\n45\n0\n46\n0.00001\n79\n0\n", false},
        {"dashes too short for the limit", "78\n1\n53\n0\n45\n0\n46\n1\n79\n2\n49\n1e-7\n49\n-1e-7\n", false},
    };
    for (const auto& c : cases) {
        std::ofstream(m_dir / "one.dxf") << HatchFile(c.groups);
        OdError error;
        const auto db = odReadDxfFile((m_dir / "one.dxf").string(), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << c.what << ": " << error.description;
        const auto& entities = db->getModelSpace().newIterator();
        ASSERT_EQ(entities.size(), 1u) << c.what;
        const auto& hatch = static_cast<const OdDbHatch&>(*entities[0]);
        EXPECT_EQ(hatch.hatchStyle(), 1) << c.what;
        std::vector<OdGePoint2d> starts, ends;
        EXPECT_EQ(hatch.getHatchLinesData(starts, ends, 100000), c.dashes) << c.what;
        EXPECT_EQ(!starts.empty(), c.dashes) << c.what;
        EXPECT_EQ(starts.size(), ends.size()) << c.what;
    }
}

}  // namespace
