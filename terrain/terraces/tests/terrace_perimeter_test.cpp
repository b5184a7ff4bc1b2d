// The terrace perimeter work on real point databases: tracing and its
// failures, the inside test against GEOS, the ground under a terrace deleted
// or kept, and the marking and hand-over of the volume and the top.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "platform/win/mem_file.h"
#include "polygon_geos_reference.h"
#include "terrace_volume.h"
#include "terrace_database_image.h"
#include "terrace_perimeter_command.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

// (y, x) of a ring's corners.
using PerimCorners = std::vector<std::pair<double, double>>;

// A concave terrace whose rows through its vertices meet other vertices: a
// side along a row (first two corners), a notch and a row through two
// corners at once.
const PerimCorners kNotchedTerrace = {{1100, 2100}, {1100, 2200}, {1150, 2150}, {1200, 2240},
                                      {1260, 2180}, {1200, 2120}, {1150, 2050}};

class TerracePerimeterTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        ASSERT_NE(dbfActiveSurface(1), 0);
        ASSERT_NE(dbfActiveSurface(2), 0);
    }

    // Work-surface points at the corners, joined in order (and back to the
    // first when closed); their references.
    static std::vector<unsigned> Chain(const std::string& prefix, const PerimCorners& corners, bool closed) {
        std::vector<unsigned> refs;
        for (std::size_t i = 0; i < corners.size(); ++i)
            refs.push_back(Point(prefix + std::to_string(i + 1), corners[i].first, corners[i].second, 10, 2));
        for (std::size_t i = 1; i < refs.size(); ++i)
            Line(refs[i - 1], refs[i]);
        if (closed)
            Line(refs.back(), refs.front());
        return refs;
    }
    // Ground points on a square grid over the rectangle.
    static void Ground(double y0, double y1, double x0, double x1, double step) {
        int n = 0;
        for (double y = y0; y <= y1 + 1e-9; y += step)
            for (double x = x0; x <= x1 + 1e-9; x += step)
                Point("G" + std::to_string(++n), y, x, 5, 1);
    }
    static int Run(TerraceMode mode, unsigned ref) {
        terrainFamilies().terraceState.mode = mode;
        SURVCOORD record{};
        dbfGrabCoord(record, ref);
        return terrainTerracePerimeterCommand(record, ref);
    }
    static std::vector<std::string> ErrorTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& box : Boxes("Error"))
            texts.push_back(box.text);
        return texts;
    }
    // Every point's mark by name.
    static std::map<std::string, int> Marks() {
        std::map<std::string, int> marks;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            marks[rec.name] = rec.work[0];
        return marks;
    }
};

// An outline ending in a dead end or running through a point twice is told
// and nothing is changed or asked; so is a point joined to nothing.
TEST_F(TerracePerimeterTest, TracingFailuresAreToldAndChangeNothing) {
    const struct {
        const char* name;
        PerimCorners corners;
        std::vector<std::pair<int, int>> lines;  // by corner index
        const char* message;
    } cases[] = {
        {"open chain",
         {{1100, 2100}, {1150, 2200}, {1250, 2150}, {1200, 2050}},
         {{0, 1}, {1, 2}, {2, 3}},
         "Connecting line not found"},
        // Two triangles sharing their middle corner.
        {"bow tie",
         {{1100, 2100}, {1150, 2200}, {1200, 2150}, {1250, 2200}, {1300, 2100}},
         {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}},
         "Polygon closes on itself"},
        {"single point", {{1100, 2100}}, {}, "Connecting line not found"},
    };
    int prefix = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's network is joined to nothing of the others.
        const std::vector<unsigned> refs = Chain("C" + std::to_string(++prefix) + "_", c.corners, false);
        for (std::size_t i = 1; i < refs.size(); ++i)
            dbfDelLine(refs[i - 1], refs[i], 0, 1);
        for (const auto& [a, b] : c.lines)
            Line(refs[a], refs[b]);
        const TerraceDatabaseImage before = TerraceImageOfDatabase();
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        EXPECT_EQ(Run(kTerraceDeleteGround, refs.back()), 0);
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Boxes("Delete").empty());
        EXPECT_TRUE(TerraceImageOfDatabase() == before);
    }
}

// The most references a perimeter may hold: one more point than the limit
// allows is refused, the count then the limit; at the limit it closes.
TEST_F(TerracePerimeterTest, APerimeterOverTheMostReferencesIsRefused) {
    const std::vector<unsigned> refs =
        Chain("P", {{1100, 2100}, {1120, 2200}, {1200, 2220}, {1260, 2150}, {1180, 2060}}, true);
    TerraceCommandState& s = terrainFamilies().terraceState;
    for (unsigned most : {5u, 6u}) {
        SCOPED_TRACE(most);
        uiClearAnswers();
        unsigned ref = refs[2];
        CMemFile network, perimeter;
        const bool traced = terrainTraceTerrace(ref, network, perimeter, most);
        EXPECT_EQ(traced, most == 6);
        EXPECT_EQ(s.perimeterCount, most == 6 ? 6u : 5u);
        EXPECT_EQ(ErrorTexts(), most == 6 ? std::vector<std::string>{}
                                          : std::vector<std::string>{"Exceeded maximum perimeter points"});
        EXPECT_EQ(ref, refs[0]);
    }
}

// The perimeter runs clockwise (x up, y across) from the leftmost point,
// smallest y and then smallest x, its first reference repeated; the record
// and reference end on that point.
TEST_F(TerracePerimeterTest, ThePerimeterRunsClockwiseFromTheLeftmostPoint) {
    // Joined anticlockwise; two corners share the smallest y.
    const std::vector<unsigned> refs =
        Chain("Q", {{1100, 2200}, {1100, 2100}, {1200, 2080}, {1240, 2190}}, true);
    uiClearAnswers();
    unsigned ref = refs[3];
    CMemFile network, perimeter;
    ASSERT_TRUE(terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs));
    EXPECT_EQ(ref, refs[1]);
    EXPECT_EQ(terrainFamilies().terraceState.perimeterCount, 5u);
    std::vector<unsigned> traced(5);
    perimeter.SeekToBegin();
    for (unsigned& r : traced)
        perimeter.Read(&r, sizeof r);
    // From (1100, 2100) up to (1100, 2200), then across to (1240, 2190).
    EXPECT_EQ(traced, (std::vector<unsigned>{refs[1], refs[0], refs[3], refs[2], refs[1]}));
    EXPECT_EQ(network.GetLength(), 4 * sizeof(std::uint32_t));
}

// On a grid through every corner's y and x and rows between, the inside test
// agrees with GEOS: strictly inside where GEOS contains the point, and inside
// on the outline itself.
TEST_F(TerracePerimeterTest, TheInsideTestAgreesWithGeos) {
    const std::vector<unsigned> refs = Chain("N", kNotchedTerrace, true);
    uiClearAnswers();
    unsigned ref = refs[3];
    CMemFile network, perimeter;
    ASSERT_TRUE(terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs));
    const GeosPolygonReference geos(kNotchedTerrace);
    std::set<double> ys, xs;
    for (const auto& [y, x] : kNotchedTerrace) {
        ys.insert(y);
        xs.insert(x);
    }
    for (double y = 1090; y <= 1270; y += 7.3)
        ys.insert(y);
    for (double x = 2040; x <= 2260; x += 5)
        xs.insert(x);
    int inside = 0, onOutline = 0, wrong = 0;
    for (double y : ys)
        for (double x : xs) {
            SURVCOORD rec{};
            rec.y = y;
            rec.x = x;
            const int ours = terrainPointInPerimeter(rec, perimeter);
            const bool contained = geos.Contains(y, x);
            const bool outline = geos.Covers(y, x) && !contained;
            const int expected = contained || outline ? 1 : 0;
            inside += contained ? 1 : 0;
            onOutline += outline ? 1 : 0;
            if (ours != expected) {
                ++wrong;
                ADD_FAILURE() << "y " << y << " x " << x << ": " << ours << ", GEOS " << expected;
            }
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 100);
    EXPECT_GT(onOutline, 20);
}

// Delete ground: the ground inside or on the perimeter is marked and, on
// Yes, removed; No keeps every point with its mark; the terrace stays.
TEST_F(TerracePerimeterTest, DeleteGroundRemovesTheGroundUnderTheTerraceOnYesOnly) {
    const std::vector<unsigned> refs = Chain("N", kNotchedTerrace, true);
    Ground(1080, 1280, 2040, 2260, 10);
    const GeosPolygonReference geos(kNotchedTerrace);
    std::set<std::string> under, kept;
    SURVCOORD rec{};
    for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfNextCoord(rec, r))
        if ((rec.surface & 0xFF) == 1)
            (geos.Covers(rec.y, rec.x) ? under : kept).insert(rec.name);
    ASSERT_GT(under.size(), 50u);
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        uiClearAnswers();
        uiQueueAnswer(answer);
        EXPECT_EQ(Run(kTerraceDeleteGround, refs[4]), 1);
        const std::vector<ModalRecord> boxes = Boxes("Delete");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Ok to delete points under terrace");
        EXPECT_EQ(boxes[0].type & 0xF0, static_cast<UINT>(MB_ICONQUESTION));
        EXPECT_EQ(boxes[0].type & 0x0F, static_cast<UINT>(MB_YESNO));
        const std::map<std::string, int> marks = Marks();
        for (const std::string& name : kept)
            EXPECT_EQ(marks.count(name) == 1 ? marks.at(name) : -1, 0) << name;
        for (const std::string& name : under)
            EXPECT_EQ(marks.count(name) == 1 ? marks.at(name) : -1, answer == IDNO ? 1 : -1) << name;
        for (std::size_t i = 1; i <= kNotchedTerrace.size(); ++i)
            EXPECT_EQ(marks.count("N" + std::to_string(i)), 1u);
    }
}

// Escape during the marking skips the question and removes nothing.
TEST_F(TerracePerimeterTest, EscapeWhileMarkingTheGroundAsksNothing) {
    const std::vector<unsigned> refs = Chain("N", kNotchedTerrace, true);
    Ground(1080, 1280, 2040, 2260, 10);
    const std::size_t points = Names().size();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    const EscapeWhen escape(*this, *m_cad, "Determining ground under terrace");
    EXPECT_EQ(Run(kTerraceDeleteGround, refs[0]), 1);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(Boxes("Delete").empty());
    EXPECT_EQ(Names().size(), points);
    EXPECT_NE(terrainFamilies().terrace.escape, 0);
}

// The volume marks the work-surface points inside the perimeter and the
// terrace's own points 2, everything else in its limits 0, and hands the
// limits and perimeter on to the volume: the optimisation's computes at once
// (at an interval of its own), the command's asks its dialog first.
TEST_F(TerracePerimeterTest, TheVolumeMarksTheTerraceAndHandsOn) {
    const std::vector<unsigned> refs = Chain("N", kNotchedTerrace, true);
    Point("Win", 1180, 2150, 10, 2);   // inside, joined to nothing
    Point("Wout", 1240, 2120, 10, 2);  // outside, within the limits
    const unsigned ground = Point("Gin", 1180, 2160, 5, 1);
    // A surface without status is read by no walk: its mark stays.
    constexpr unsigned short kUnused = 9;
    const unsigned unused = Point("Uin", 1180, 2165, 5, kUnused);
    dbfSetSurfaceStatus(kUnused, 0, 1);
    SURVCOORD rec{};
    for (const unsigned marked : {ground, unused}) {
        dbfGrabCoord(rec, marked);
        rec.work[0] = 1;
        dbfStoreCoordFlags(rec, marked);
    }
    for (TerraceMode mode : {kTerraceVolume, kTerraceOptimiseVolume}) {
        SCOPED_TRACE(mode);
        terrainTerraceVolumeState().gridInterval = -1;
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Run(mode, refs[2]);
        const std::map<std::string, int> marks = Marks();
        for (std::size_t i = 1; i <= kNotchedTerrace.size(); ++i)
            EXPECT_EQ(marks.at("N" + std::to_string(i)), 2);
        EXPECT_EQ(marks.at("Win"), 2);
        EXPECT_EQ(marks.at("Wout"), 0);
        EXPECT_EQ(marks.at("Gin"), 0);
        dbfGrabCoord(rec, unused);
        EXPECT_EQ(rec.work[0], 1);
        if (mode == kTerraceVolume) {
            EXPECT_EQ(DialogsShown("Terrace Volume Details"), 1);
            EXPECT_EQ(terrainTerraceVolumeState().gridInterval, -1);
        } else {
            // The limits' 210 across in at most 999 intervals, at least 1.
            EXPECT_EQ(terrainTerraceVolumeState().gridInterval, 1);
        }
    }
}

// The top asks its dialog first: Cancel changes nothing; OK runs the bank
// top and the command ran whatever it found. The merge asks first too.
TEST_F(TerracePerimeterTest, TheTopAsksItsDialogAndTheMergeAsksFirst) {
    const std::vector<unsigned> refs = Chain("N", kNotchedTerrace, true);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run(kTerraceTop, refs[1]), 0);
    EXPECT_EQ(DialogsShown("Terrace Base Details"), 1);
    EXPECT_TRUE(TerraceImageOfDatabase() == before);

    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run(kTerraceTop, refs[1]), 1);

    const TerraceDatabaseImage topped = TerraceImageOfDatabase();
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    EXPECT_EQ(Run(kTerraceMerge, refs[1]), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords().front().text, "OK to merge terrace");
    EXPECT_TRUE(TerraceImageOfDatabase() == topped);
}

}  // namespace
