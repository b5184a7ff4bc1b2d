// SURVEYEXPORTCEASER on the real point database through its dialog: the
// faces of a triangulation the test lays with CGAL's Delaunay triangulation
// of an uneven set of points, each written once with its area worked in the
// test from the cross product of its sides; faces of four corners, straight
// corners, the constants, other surfaces and the view, a second group of
// triangles, no perimeter, Escape, and the dialog's own rules.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "asked_tool_tip.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "escape_press_window.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "survey/exchange/ceaser_export.h"
#include "survey/exchange/ceaser_export_dlg.h"
#include "survey/exchange/ceaser_triangles.h"
#include "terrain/triangulate.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;
using D = CExportCeaserDlg;

// A point in the database's units, y first as AddPoint takes it; Read uses it too for the corners
// it finds in the file.
struct Site {
    double y, x, z;
};

// A corner as the file writes it, to the millimetre.
using Corner = std::array<long long, 3>;
// A triangle by its corners, in any order.
using Face = std::array<Corner, 3>;

// Whole thousandths let faces compare exactly with ==, though a double from the database and one
// read from text may differ in their last bits: 62.5 becomes 62500 on both sides.
Corner CornerOf(double y, double x, double z) {
    return {std::llround(y * 1000), std::llround(x * 1000), std::llround(z * 1000)};
}

// Sorting drops the starting corner and the winding, so that (a, b, c), (b, c, a) and the reversed
// (c, b, a) are the same face.
Face FaceOf(Corner a, Corner b, Corner c) {
    Face face{a, b, c};
    std::sort(face.begin(), face.end());
    return face;
}

// Half the length of the cross product of two sides.
double AreaInSpace(const Site& a, const Site& b, const Site& c) {
    // u is the side from a to b, v the side from a to c. For the corners (0, 0, 0), (3, 0, 0) and
    // (0, 4, 0) just cz is left, 3 * 4 = 12, and the area is 6.
    const double uy = b.y - a.y, ux = b.x - a.x, uz = b.z - a.z;
    const double vy = c.y - a.y, vx = c.x - a.x, vz = c.z - a.z;
    const double cy = ux * vz - uz * vx, cx = uz * vy - uy * vz, cz = uy * vx - ux * vy;
    return 0.5 * std::sqrt(cy * cy + cx * cx + cz * cz);
}

// What Read finds in an export. corners[i] and areas[i] come from the same line of the file; faces
// is sorted by itself, so its indexes do not match theirs.
struct Written {
    std::vector<Face> faces;
    std::vector<std::array<Site, 3>> corners;
    std::vector<double> areas;
};

// Tests lay points and lines with Add, Join or Triangulated, run Export, and compare what Read
// returns with faces worked out from m_sites. That map has to mirror the database, since the
// expected corners are taken from it.
class CeaserExport : public AsciiImportTest {
protected:
    void TearDown() override {
        // A fault set by a test outlasts its body, so it is taken off here, or files saved in
        // later tests could fail with it.
        SetAtomicFileFault(nullptr);
        AsciiImportTest::TearDown();
    }

    std::filesystem::path Output() const { return m_folder / "terrain.asc"; }

    unsigned Add(const Site& s, std::uint16_t surface = 1) {
        // The count of sites makes the name, so names stay distinct until RemoveAllPoints starts
        // again from T0.
        const unsigned ref = AddPoint(("T" + std::to_string(m_sites.size())).c_str(), s.y, s.x, s.z, surface);
        m_sites[ref] = s;
        return ref;
    }
    // A fatal failure returns from Join alone; the calling test goes on, already marked as failed.
    static void Join(unsigned a, unsigned b) { ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1); }
    void RemoveAllPoints() {
        SURVCOORD rec{};
        // The walk starts again after each removal instead of stepping on from a reference that
        // has just been removed, and ends when the start gives 0.
        while (unsigned ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
        // The old references must go too, or LeftmostInView and FaceSet would work from points no
        // longer stored.
        m_sites.clear();
    }

    // The sites laid as CGAL's Delaunay triangulation on the surface: the
    // points, a line along each edge; its faces, by their corners.
    std::vector<Face> Triangulated(const std::vector<Site>& sites, std::uint16_t surface = 1) {
        Delaunay delaunay;
        // Keyed by the exact doubles, which this CGAL kernel hands back unchanged, so that a
        // vertex finds its database reference. Sites must differ in plan: two at the same y and x
        // would share one key.
        std::map<std::pair<double, double>, unsigned> refs;
        for (const Site& s : sites) {
            delaunay.insert(Kernel::Point_2(s.y, s.x));
            refs[{s.y, s.x}] = Add(s, surface);
        }
        // CGAL names an edge by a face and the index of the vertex opposite it; cw and ccw of that
        // index are its two ends. The finite iterator visits each edge once and leaves out those
        // to the infinite vertex, so no line is joined twice.
        for (auto e = delaunay.finite_edges_begin(); e != delaunay.finite_edges_end(); ++e) {
            const auto& a = e->first->vertex(Delaunay::cw(e->second))->point();
            const auto& b = e->first->vertex(Delaunay::ccw(e->second))->point();
            Join(refs.at({a.x(), a.y()}), refs.at({b.x(), b.y()}));
        }
        std::vector<Face> faces;
        for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f) {
            std::array<Corner, 3> c;
            for (int i = 0; i < 3; ++i) {
                const Site& s = m_sites.at(refs.at({f->vertex(i)->point().x(), f->vertex(i)->point().y()}));
                c[i] = CornerOf(s.y, s.x, s.z);
            }
            faces.push_back(FaceOf(c[0], c[1], c[2]));
        }
        std::sort(faces.begin(), faces.end());
        return faces;
    }
    // Expected faces named by point references, for figures joined by hand. They are sorted as
    // Read sorts its own, so that the two lists compare with ==.
    std::vector<Face> FaceSet(std::vector<std::array<unsigned, 3>> triangles) const {
        std::vector<Face> faces;
        for (const auto& t : triangles) {
            std::array<Corner, 3> c;
            for (int i = 0; i < 3; ++i) {
                const Site& s = m_sites.at(t[i]);
                c[i] = CornerOf(s.y, s.x, s.z);
            }
            faces.push_back(FaceOf(c[0], c[1], c[2]));
        }
        std::sort(faces.begin(), faces.end());
        return faces;
    }

    // The faces with a corner in the terrain view: those the walk from the
    // points in view reaches.
    static std::vector<Face> SeenFaces(const std::vector<Face>& faces) {
        RRect view{};
        dbfGetViewRect(view);
        std::vector<Face> seen;
        for (const Face& f : faces)
            if (std::any_of(f.begin(), f.end(), [&](const Corner& c) {
                    // Corners are in thousandths and the view in whole units, hence the factor of
                    // 1000. The limits themselves count as in view.
                    return c[0] >= view.minY * 1000 && c[0] <= view.maxY * 1000 && c[1] >= view.minX * 1000 &&
                           c[1] <= view.maxX * 1000;
                }))
                seen.push_back(f);
        return seen;
    }
    // Leftmost is the smallest y. The caller needs at least one site in the view, since the result
    // refers to an entry of m_sites.
    const Site& LeftmostInView() const {
        RRect view{};
        dbfGetViewRect(view);
        const Site* leftmost = nullptr;
        for (const auto& [ref, s] : m_sites)
            if (s.y >= view.minY && s.y <= view.maxY && s.x >= view.minX && s.x <= view.maxX &&
                (leftmost == nullptr || s.y < leftmost->y))
                leftmost = &s;
        return *leftmost;
    }

    // The command: the dialog's script (OK after it), the file, the
    // closing box.
    void Export(const std::string& script = "") {
        // A test that has called View keeps its window; for the others this one holds the sites
        // they lay, which stay within 600 of the origin.
        if (!m_view)
            Cad().gsZoomRect(-1000, -1000, 1000, 1000);
        // Answers are taken in the order queued, so they must follow the order in which the boxes
        // open: settings, file, then one more box if the output is already there.
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK, Output().string());
        if (std::filesystem::exists(Output()))
            uiQueueAnswer(IDYES);
        surveyExportCeaser();
    }
    void View(double y1, double x1, double y2, double x2) {
        Cad().gsZoomRect(y1, x1, y2, x2);
        m_view = true;
    }

    // The file's lines: ten numbers separated by tabs each.
    Written Read() const {
        Written w;
        std::ifstream in(Output(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            std::stringstream cut(line);
            for (std::string field; std::getline(cut, field, '\t');)
                fields.push_back(field);
            EXPECT_EQ(fields.size(), 10u) << line;
            // EXPECT_EQ notes the failure but does not leave, and the indexing below needs all ten
            // fields, so a malformed line is skipped.
            if (fields.size() != 10)
                continue;
            std::array<Site, 3> c;
            for (int i = 0; i < 3; ++i) {
                // Three decimals put the point four characters before the end: in "-1.500" it is
                // at index 2 of 6. A field with no point fails as well.
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(fields[3 * i + k].find('.'), fields[3 * i + k].size() - 4) << "three decimals";
                c[i] = {std::stod(fields[3 * i]), std::stod(fields[3 * i + 1]), std::stod(fields[3 * i + 2])};
            }
            w.corners.push_back(c);
            w.faces.push_back(FaceOf(CornerOf(c[0].y, c[0].x, c[0].z), CornerOf(c[1].y, c[1].x, c[1].z),
                                     CornerOf(c[2].y, c[2].x, c[2].z)));
            w.areas.push_back(std::stod(fields[9]));
        }
        std::sort(w.faces.begin(), w.faces.end());
        return w;
    }
    // Each written area against the cross product of its written corners.
    static void ExpectAreas(const Written& w) {
        // The area is worked from the corners read back, not from m_sites, so the check also holds
        // when constants have moved or scaled them. Printing to three decimals accounts for up to
        // 0.0005 of the difference.
        for (std::size_t i = 0; i < w.areas.size(); ++i) {
            const auto& c = w.corners[i];
            EXPECT_NEAR(w.areas[i], AreaInSpace(c[0], c[1], c[2]), 0.0015) << i;
        }
    }
    // Picks out the closing message by its caption, so that questions and error boxes of the same
    // run do not disturb the comparison.
    static std::vector<std::string> Informed() {
        std::vector<std::string> texts;
        for (const ModalRecord& box : MessageBoxes())
            if (box.caption == "Information")
                texts.push_back(box.text);
        return texts;
    }

    std::map<unsigned, Site> m_sites;
    // Set by View so that Export leaves the zoom alone; it stays set for the rest of the test.
    bool m_view = false;
};

// Uneven, both signs, heights up and down.
std::vector<Site> UnevenSites(unsigned seed, int count, double y0, double x0) {
    // A seed repeats its sites from run to run, but the C++ standard fixes the numbers of mt19937
    // and not what the distribution makes of them. Another library may give other sites, so tests
    // should not lean on exact positions.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(0, 370), up(0, 230), height(-40, 95);
    std::vector<Site> sites;
    // Rounded to thousandths before they are stored, so the file's three decimals lose nothing and
    // CornerOf gives the same integers for a site and for its text. The braces also fix the order
    // of the three draws.
    for (int i = 0; i < count; ++i)
        sites.push_back({y0 + std::round(across(random) * 1000) / 1000, x0 + std::round(up(random) * 1000) / 1000,
                         std::round(height(random) * 1000) / 1000});
    return sites;
}

TEST_F(CeaserExport, EachFaceOfCgalsTriangulationIsWrittenOnceWithItsAreaInSpace) {
    const std::vector<Face> faces = Triangulated(UnevenSites(1357, 23, -180, -90));
    // A triangulation of n points with h of them on its outline has 2n - 2 - h triangles, here 44
    // - h, so this makes sure there is a fair number of inner faces to write.
    ASSERT_GT(faces.size(), 25u);
    Export();
    const Written w = Read();
    // Both lists are sorted and keep duplicates, so a face missing, added or written twice makes
    // them differ.
    EXPECT_EQ(w.faces, faces);
    ExpectAreas(w);
    EXPECT_EQ(Informed(), std::vector<std::string>{"Ceaser TIN file export completed"});
    // Record 0 is the settings dialog, record 1 the file dialog that follows it.
    const ModalRecord& files = uiModalRecords()[1];
    EXPECT_EQ(files.kind, "FileDialog");
    EXPECT_EQ(files.caption, "Select Ceaser ASCII TIN File to Store to...");
}

// shapely's faces of the stored lines (polygonize) against the triangles
// written: each triangle inside one face, and the plan areas of each face's
// triangles adding up to the face's. "OK", or what disagrees.
const char* const kFacesOfLines = R"(import sys
from shapely.geometry import LineString, Polygon, Point
from shapely.ops import polygonize, unary_union
lines, triangles = [], []
for row in open(sys.argv[1]):
    v = list(map(float, row.split()))
    lines.append(LineString([(v[0], v[1]), (v[2], v[3])]))
for row in open(sys.argv[2]):
    v = list(map(float, row.split()))
    triangles.append(Polygon([(v[0], v[1]), (v[2], v[3]), (v[4], v[5])]))
faces = list(polygonize(unary_union(lines)))
covered = [0.0] * len(faces)
bad = []
for t in triangles:
    inside = [i for i, f in enumerate(faces) if f.contains(Point(t.centroid))]
    if len(inside) != 1:
        bad.append("triangle %s in %d faces" % (list(t.exterior.coords)[:3], len(inside)))
        continue
    covered[inside[0]] += t.area
for f, area in zip(faces, covered):
    if abs(f.area - area) > 1e-3 * max(1.0, f.area):
        bad.append("face of %.3f covered %.3f" % (f.area, area))
print("OK" if not bad else "\n".join(bad))
)";

// Here the program lays the lines, so the expected faces come from outside it: from CGAL while the
// limit takes no effect, from shapely's reading of the stored lines once it does.
TEST_F(CeaserExport, TheTerrainModelsFacesAreWrittenAsItsLinesBoundThem) {
    // The points alone, the terrain model laying the lines. Without a length
    // limit the faces written are those of CGAL's Delaunay triangulation of
    // the same points. With one the model thins its long triangles, its
    // perimeter turns inwards and faces of more corners are left: what is
    // written covers the faces its lines bound, each once.
    const std::vector<Site> sites = UnevenSites(2468, 60, -230, 35);
    Delaunay delaunay;
    for (const Site& s : sites) {
        Add(s);
        delaunay.insert(Kernel::Point_2(s.y, s.x));
    }
    // Finds the height that CGAL's plan points do not carry. It points into sites, which must stay
    // unchanged while the map is used.
    std::map<std::pair<double, double>, const Site*> at;
    for (const Site& s : sites)
        at[{s.y, s.x}] = &s;
    std::vector<Face> delaunayFaces;
    for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f) {
        std::array<Corner, 3> c;
        for (int i = 0; i < 3; ++i) {
            const Site& s = *at.at({f->vertex(i)->point().x(), f->vertex(i)->point().y()});
            c[i] = CornerOf(s.y, s.x, s.z);
        }
        delaunayFaces.push_back(FaceOf(c[0], c[1], c[2]));
    }
    std::sort(delaunayFaces.begin(), delaunayFaces.end());
    const std::string script = WriteFile("faces.py", kFacesOfLines);
    // The sites spread over 370 by 230, so no side comes near 100000, while 95 and 75 are short
    // enough to cut long triangles away.
    for (const double limit : {100000.0, 95.0, 75.0}) {
        SCOPED_TRACE(limit);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultDouble("Terrain", "Search", limit, 3);
        coreSetJobDefaultInt("Terrain", "TriRetain", 0);
        coreSetJobDefaultInt("Terrain", "TriPass", 1);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the triangulation's settings
        terrainSuperTriangulate();
        // Whatever the triangulation left in the queue must not answer the export's dialogs.
        uiClearAnswers();
        Export();
        const Written w = Read();
        ExpectAreas(w);
        EXPECT_EQ(Informed().back(), "Ceaser TIN file export completed");
        if (limit > 1000) {
            EXPECT_EQ(w.faces, delaunayFaces);
            continue;
        }
        // The two bounds keep the coverage check meaningful: the limit has to remove some faces,
        // but must leave enough of them to compare.
        EXPECT_LT(w.faces.size(), delaunayFaces.size() - 5);  // the limit thinned the model
        EXPECT_GT(w.faces.size(), 60u);
        std::string lines, triangles;
        char row[160];
        SURVCOORD rec{}, other{};
        // A zero in rec.lines is an empty slot. A line met from both of its ends would do no harm,
        // as unary_union merges the copies before the faces are built.
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (const unsigned to : rec.lines)
                if (to != 0 && dbfGrabCoord(other, to)) {
                    std::snprintf(row, sizeof row, "%.3f %.3f %.3f %.3f\n", rec.y, rec.x, other.y, other.x);
                    lines += row;
                }
        // The plan's first axis is y in both files, so shapely sees lines and triangles in the
        // same frame and their areas can be compared.
        for (const auto& c : w.corners) {
            std::snprintf(row, sizeof row, "%.3f %.3f %.3f %.3f %.3f %.3f\n", c[0].y, c[0].x, c[1].y, c[1].x,
                          c[2].y, c[2].x);
            triangles += row;
        }
        const std::string command = "/usr/bin/python3 " + script + " " + WriteFile("lines.txt", lines) + " " +
                                    WriteFile("triangles.txt", triangles);
        // Stays empty if Python or shapely cannot run, so the comparison with "OK" then fails
        // instead of passing unnoticed.
        std::string answer;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                answer += buffer;
            ::pclose(pipe);
        }
        EXPECT_EQ(answer, "OK\n");
    }
}

TEST_F(CeaserExport, AFaceOfFourCornersIsTwoTrianglesAndAStraightCornerIsDropped) {
    // a-b-c-d a face of four corners (no diagonal); b-e-c with m on the
    // straight line from e to c, so e-m-c-b is a face of three corners.
    const unsigned a = Add({0, 0, 10}), b = Add({40, -5, 12}), c = Add({45, 30, 15}), d = Add({-3, 35, 11});
    // m is the midpoint of e and c in height as well: (80 + 45) / 2 = 62.5, (0 + 30) / 2 = 15, (20
    // + 15) / 2 = 17.5. Leaving it out therefore changes neither the outline nor the area.
    const unsigned e = Add({80, 0, 20}), m = Add({62.5, 15, 17.5});
    Join(a, b);
    Join(b, c);
    Join(c, d);
    Join(d, a);
    Join(b, e);
    Join(e, m);
    Join(m, c);
    Export();
    const Written w = Read();
    ASSERT_EQ(w.faces.size(), 3u);
    // No line says which diagonal to use, so either split is accepted. The triangle b-e-c is in
    // both lists, without m.
    const std::vector<Face> ac = FaceSet({{a, b, c}, {a, c, d}, {b, e, c}});
    const std::vector<Face> bd = FaceSet({{a, b, d}, {b, c, d}, {b, e, c}});
    EXPECT_TRUE(w.faces == ac || w.faces == bd) << "the quadrilateral split along one of its diagonals";
    ExpectAreas(w);
}

TEST_F(CeaserExport, ConstantsAreAddedOrMultiplyAndTheAreaIsOfTheCornersWritten) {
    const std::vector<Site> sites{{10, 20, 1}, {30, 22, 2}, {18, 45, 3.5}};
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "add" : "multiply");
        // The second pass lays the same sites again, and points left from the first would lie at
        // the same places.
        RemoveAllPoints();
        Triangulated(sites);
        coreSetDefault("CeaserExport", "Setting", add ? "1000.5,-2000.25,100,1" : "2,-3,0.5,0");
        // The stored setting holds the three constants and the add flag but not whether they
        // apply, so the script has to tick the box, or the sites would be written as they are.
        Export(std::string("check ") + std::to_string(D::kApplyConstants));
        const Written w = Read();
        std::vector<Face> expected;
        std::array<Corner, 3> c;
        for (int i = 0; i < 3; ++i) {
            const Site& s = sites[i];
            // The first site (10, 20, 1) becomes (1010.5, -1980.25, 101) by adding and (20, -60,
            // 0.5) by multiplying. The negative factor mirrors the triangle, which FaceOf's
            // sorting makes irrelevant.
            c[i] = add ? CornerOf(s.y + 1000.5, s.x - 2000.25, s.z + 100) : CornerOf(s.y * 2, s.x * -3, s.z * 0.5);
        }
        expected.push_back(FaceOf(c[0], c[1], c[2]));
        EXPECT_EQ(w.faces, expected);
        ExpectAreas(w);
    }
}

TEST_F(CeaserExport, OtherSurfacesAndPointsBeyondTheViewTakeNoPart) {
    const std::vector<Face> first = Triangulated(UnevenSites(2468, 14, 0, 0));
    // These sites fall in 20 to 390 by 10 to 240, over the ground of the first set, so position
    // alone cannot keep their faces out.
    Triangulated(UnevenSites(97531, 9, 20, 10), 2);
    Export();
    EXPECT_EQ(Read().faces, first) << "surface 1's faces only";

    // A view over the left part: the faces with a corner in it. It holds
    // the leftmost point, where the perimeter is traced from.
    const auto leftmost = std::min_element(m_sites.begin(), m_sites.end(), [](const auto& a, const auto& b) {
        return a.second.y < b.second.y;
    });
    View(leftmost->second.y - 5, leftmost->second.x - 40, leftmost->second.y + 120, leftmost->second.x + 40);
    // Worked from the view the database reports, not from the rectangle passed to View, so the
    // expectation follows whatever the zoom really shows.
    const std::vector<Face> seen = SeenFaces(first);
    // A view that held all the faces or none would let the comparison pass without testing the
    // cut.
    ASSERT_LT(seen.size(), first.size());
    ASSERT_FALSE(seen.empty());
    Export();
    EXPECT_EQ(Read().faces, seen);
}

TEST_F(CeaserExport, AViewWhoseLeftmostPointLiesInsideTheTerrainWritesEachFaceWithACornerInIt) {
    const std::vector<Site> sites = UnevenSites(4321, 40, 0, 0);
    const std::vector<Face> faces = Triangulated(sites);
    // A view over the middle: the perimeter's search starts at its leftmost
    // point, which is no corner of the terrain's outline, so that what it
    // traces there is one of the faces around that point.
    View(150, 90, 230, 140);
    const std::vector<Face> seen = SeenFaces(faces);
    std::vector<Kernel::Point_2> plan, outline;
    for (const Site& s : sites)
        plan.emplace_back(s.y, s.x);
    CGAL::convex_hull_2(plan.begin(), plan.end(), std::back_inserter(outline));
    const Site& start = LeftmostInView();
    // The case depends on this: a start on the outline's corner would be the ordinary trace that
    // the test before already covers.
    ASSERT_EQ(std::count(outline.begin(), outline.end(), Kernel::Point_2(start.y, start.x)), 0);
    ASSERT_LT(seen.size(), faces.size());
    Export();
    const Written w = Read();
    EXPECT_EQ(w.faces, seen);
    ExpectAreas(w);
}

TEST_F(CeaserExport, ASecondGroupOfTrianglesIsWrittenOnceNotAgainAsItsOutside) {
    std::vector<Face> faces = Triangulated(UnevenSites(8642, 10, -300, -200));
    // Far to the right of the first: a single triangle, and a group of two.
    const unsigned p = Add({400, 0, 5}), q = Add({430, 10, 6}), r = Add({410, 40, 7});
    Join(p, q);
    Join(q, r);
    Join(r, p);
    // Four corners of a parallelogram, so two triangles whichever diagonal is taken. The groups
    // cannot touch: the first ends at y 70 at most, the single triangle spans 400 to 430, and this
    // one starts at 500.
    const std::vector<Face> two = Triangulated({{500, 0, 1}, {540, 5, 2}, {520, 30, 3}, {560, 35, 4}});
    faces.insert(faces.end(), two.begin(), two.end());
    const std::vector<Face> lone = FaceSet({{p, q, r}});
    faces.push_back(lone[0]);
    // Each group came sorted by itself; the joined list has to be sorted again to match the order
    // Read gives.
    std::sort(faces.begin(), faces.end());
    Export();
    EXPECT_EQ(Read().faces, faces);
}

TEST_F(CeaserExport, NoPerimeterIsToldAndTheEmptyFileKept) {
    Add({1, 1, 1});
    Add({5, 1, 1});
    std::ofstream(Output()) << "old contents\n";
    Export();
    // The run counts as cancelled but its partial file replaces the old one, and with no triangle
    // written that file has no bytes.
    EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
    EXPECT_EQ(Told(), (std::vector<std::string>{"No perimeter could be found\nConnecting line not found",
                                              "Ceaser TIN file export was cancelled\nPartial file has been retained"}));
}

TEST_F(CeaserExport, AFaceThatCannotBeTracedAsksWhetherToGoOn) {
    // A line from a corner of the square's lower face into it, to a point
    // with no other line: the walks that start along it meet its dead end;
    // the walk around it closes, and its face is one triangle still.
    const unsigned a = Add({0, 0, 1}), b = Add({50, 2, 2}), c = Add({48, 47, 3}), d = Add({-2, 45, 4});
    Join(a, b);
    Join(b, c);
    Join(c, d);
    Join(d, a);
    Join(a, c);
    // The loose end lies inside a-b-c: at y 35 the side a-b runs at x 1.4 and the diagonal a-c at
    // about 34, with 15 between them.
    Join(b, Add({35, 15, 5}));
    const std::vector<Face> both = FaceSet({{a, c, d}, {a, b, c}});
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        // A pass may use fewer than the eight answers queued below, and a Yes left over must not
        // answer the first dialog of the No pass.
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, Output().string());
        if (std::filesystem::exists(Output()))
            uiQueueAnswer(IDYES);
        for (int i = 0; i < 8; ++i)
            uiQueueAnswer(answer);
        Cad().gsZoomRect(-1000, -1000, 1000, 1000);
        surveyExportCeaser();
        std::vector<ModalRecord> asked;
        for (const ModalRecord& box : MessageBoxes())
            if (box.text == "Error in triangulating polygon\nContinue")
                asked.push_back(box);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0].caption, "Error");
        // Masked to the two flags under test, so that other style bits of the box do not matter.
        EXPECT_EQ(asked[0].type & (MB_YESNO | MB_ICONQUESTION), UINT(MB_YESNO | MB_ICONQUESTION));
        if (answer == IDNO) {
            EXPECT_EQ(asked.size(), 1u) << "No ends the export";
            EXPECT_EQ(Informed(),
                      std::vector<std::string>{"Ceaser TIN file export was cancelled\nPartial file has been retained"});
        } else {
            EXPECT_EQ(Read().faces, both);
            EXPECT_EQ(Informed(), std::vector<std::string>{"Ceaser TIN file export completed"});
        }
    }
}

TEST_F(CeaserExport, EscapeKeepsTheTrianglesWrittenBeforeIt) {
    const std::vector<Face> faces = Triangulated(UnevenSites(1122, 30, 0, 0));
    {
        // Pressed once the file is chosen: seen at the first poll of the walk.
        EscapePressWindow escape(Cad(), [] { return uiModalRecords().size() >= 2; });
        Export();
    }
    const Written w = Read();
    // How many triangles come before the poll is left open: there must be fewer than all, and each
    // must be a true face. The binary search relies on Triangulated returning its faces sorted.
    EXPECT_LT(w.faces.size(), faces.size());
    for (const Face& f : w.faces)
        EXPECT_TRUE(std::binary_search(faces.begin(), faces.end(), f));
    EXPECT_EQ(Informed(), std::vector<std::string>{"Ceaser TIN file export was cancelled\nPartial file has been retained"});
}

TEST_F(CeaserExport, AFailedWriteIsToldAndLeavesTheOldFile) {
    Triangulated(UnevenSites(5, 5, 0, 0));
    std::ofstream(Output()) << "old contents\n";
    // Only the Sync step fails, with the error for a full disk; 0 lets the other steps through.
    // The failure thus comes after the contents have been produced, when the old file must still
    // be in place.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    Export();
    std::ifstream in(Output());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "old contents");
    const std::vector<std::string> texts = Messages();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Error writing to file"), texts.end());
    // No mention of a partial file, unlike the end after Escape, because here nothing of the new
    // file is kept.
    EXPECT_EQ(Informed(), std::vector<std::string>{"Ceaser TIN file export was cancelled"});
}

TEST_F(CeaserExport, CancellingTheDialogOrTheFileWritesNothing) {
    Triangulated(UnevenSites(6, 5, 0, 0));
    uiQueueAnswer(IDCANCEL);
    surveyExportCeaser();
    // The one record is the settings dialog: cancelling it ends the command before a file is asked
    // for.
    EXPECT_EQ(uiModalRecords().size(), 1u);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    surveyExportCeaser();
    EXPECT_FALSE(std::filesystem::exists(Output()));
    EXPECT_TRUE(Messages().empty());
}

TEST(CeaserTriangles, TheAreaIsHalfTheFirstSideTimesTheThirdCornersDistanceFromIt) {
    // The sides 3 and 4 at a right angle give 0.5 * 3 * 4 = 6, lying flat or standing upright. A
    // first side of no length offers no line to measure from, and the area is then 0, not an
    // undefined number.
    const struct {
        CeaserTriangle t;
        double area;
    } cases[] = {
        {{{{0, 0, 0}, {3, 0, 0}, {0, 4, 0}}}, 6},
        {{{{0, 0, 0}, {3, 0, 0}, {0, 0, 4}}}, 6},  // upright
        {{{{5, 5, 1}, {5, 5, 1}, {9, 9, 9}}}, 0},  // its first side no side
        {{{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}}, 0},  // on one line
    };
    for (const auto& c : cases)
        EXPECT_NEAR(surveyCeaserArea(c.t), c.area, 1e-9);
    std::string line;
    // The first side is 3 long and the third corner is sqrt(4 * 4 + 3.0004 * 3.0004), about
    // 5.0002, away from it, so the area 7.5004 is written as 7.500 and the height 3.0004 as 3.000.
    surveyFormatCeaserLine(line, {{{-1.5, 2.25, 0}, {1.5, 2.25, 0}, {0, -1.75, 3.0004}}});
    EXPECT_EQ(line, "-1.500\t2.250\t0.000\t1.500\t2.250\t0.000\t0.000\t-1.750\t3.000\t7.500");
}

class CeaserDialog : public AsciiImportTest {
protected:
    // The focus goes to OK first, so that the field being edited has lost it before the command
    // arrives. Pumping after each step lets the messages they set off finish before the test
    // looks.
    static void PressOk(D& dialog) {
        dialog.GetDlgItem(IDOK)->SetFocus();
        PeekAndPump();
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        PeekAndPump();
    }
};

TEST_F(CeaserDialog, OpensOnTheStoredSettingsAndStoresThemOnOk) {
    coreSetJobDefaultInt("Terrain", "BaseSurf", 2);
    coreSetDefault("CeaserExport", "Setting", "12.5,-7,3.25,0");
    uiQueueAnswer(IDOK, "check " + std::to_string(D::kApplyConstants) + "; type " + std::to_string(D::kConstantZ) +
                            " 4.5; press " + std::to_string(D::kAdd));
    ASSERT_EQ(surveyExportCeaserDialog(), 1);
    const CeaserExportSettings& s = surveyImportState().ceaser;
    // Surface 2 comes from the job's default, 12.5 and -7 from the stored setting; 4.5, the tick
    // and the add flag are the script's, over the stored 3.25 and 0.
    EXPECT_EQ(s, (CeaserExportSettings{2, true, 12.5, -7, 4.5, true}));
    char stored[128] = "";
    coreGetDefault("CeaserExport", "Setting", "", stored, sizeof stored);
    EXPECT_STREQ(stored, "12.500,-7.000,4.500,1");
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 0), 2);

    // Missing fields take their defaults, the add flag 1.
    coreSetDefault("CeaserExport", "Setting", "");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveyExportCeaserDialog(), 0);
    // The settings are loaded as the dialog opens, so they show the defaults even after Cancel.
    // The tick set before is gone because it is not part of the stored string.
    EXPECT_EQ(surveyImportState().ceaser, (CeaserExportSettings{2, false, 0, 0, 0, true}));
}

TEST_F(CeaserDialog, MultiplyingByZeroIsRefusedAddingZeroIsNot) {
    CeaserExportSettings settings{1, false, 2, 0, 3, false};
    D dialog(&Frame(), settings);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string label;
    dialog.GetDlgItemText(D::kYLabel, label);
    EXPECT_EQ(label, dbfAxisName(0));
    dialog.GetDlgItemText(D::kZLabel, label);
    EXPECT_EQ(label, dbfAxisName(2));
    // Until the constants are applied their controls are disabled, and the tool tip gives the
    // reason in place of the usual help.
    EXPECT_FALSE(dialog.GetDlgItem(D::kConstantX)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(D::kMultiply)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(dialog, D::kConstantX), "Enabled only for 'Apply constants'");
    uiClick(dialog.GetDlgItem(D::kApplyConstants), POINT{3, 3});
    EXPECT_TRUE(dialog.GetDlgItem(D::kConstantX)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(D::kYLabel)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(dialog, D::kConstantX), "Constants to apply to imported coordinates");
    EXPECT_EQ(AskedToolTip(dialog, D::kMultiply), "Multiply above constants to imported coordinates");
    EXPECT_EQ(AskedToolTip(dialog, D::kSurface), "Surface for which the data is to be exported");

    // 1e-13 is not exactly 0 but is refused as if it were. The x constant is 0 too, so the focus
    // check below shows that the first of the two is chosen.
    dialog.SetDlgItemText(D::kConstantY, "0.0000000000001");
    PressOk(dialog);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Multiplying by a constant of 0 will destroy data\nPlease respecify"});
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, dialog.GetDlgItem(D::kConstantY)->m_hWnd) << "the first zero";
    EXPECT_EQ(settings.constantY, 2) << "nothing taken";
    uiClick(dialog.GetDlgItem(D::kAdd), POINT{3, 3});
    PressOk(dialog);
    // Still the one message from the first OK: with adding chosen, the same constants are
    // accepted.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(settings.applyConstants && settings.add);
    EXPECT_NEAR(settings.constantY, 0, 1e-12);
    EXPECT_EQ(settings.constantZ, 3);
    dialog.DestroyWindow();
}

TEST_F(CeaserDialog, AnInactiveSurfaceKeepsTheDialog) {
    dbfSetSurfaceStatus(7, 0, 0);
    CeaserExportSettings settings{7, false, 0, 0, 0, true};
    // Queued before OK is pressed, since the question about the inactive surface comes up while
    // that press is handled.
    uiQueueAnswer(IDNO);  // not made active
    D dialog(&Frame(), settings);
    ASSERT_TRUE(dialog.Create(&Frame()));
    PressOk(dialog);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, dialog.GetDlgItem(D::kSurface)->m_hWnd);
    // Declining leaves the dialog open with the focus on the surface, ready for another choice, so
    // the test has to destroy the window itself.
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

}  // namespace
