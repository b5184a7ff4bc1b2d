// "Raw data" from a drawing read from a DXF file that ezdxf wrote, far from
// the grid's zero: a pipe of straight runs and arcs bulging either way, a
// line, parcels of lines and arcs with an arc bulging out and one cut in,
// and texts. What the themes hold is checked against the file as
// ezdxf and shapely read it: the arcs' true lengths, the pipe's path, the
// rings' areas and outlines and the texts' positions.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad_conversion_fixture.h"
#include "cad_raw_import.h"

namespace {

// Start of the script that answers the import's dialog. Each test appends the attribute field that
// is to take the key, so the trailing space has to stay: with "LABEL" it reads "select 3114
// LABEL".
constexpr const char* kDxfKeyField = "select 3114 ";

// The drawing, written by ezdxf to the path given.
constexpr const char* kDxfDrawingScript = R"(
import sys, ezdxf
doc = ezdxf.new('R2010')
msp = doc.modelspace()
for name in ('PIPES', 'PARCELS', 'WELLS'):
    doc.layers.add(name)
X, Y = 25000.0, 31000.0
def at(x, y, b=0.0):
    return (X + x, Y + y, 0, 0, b)
# Straight, an arc turning left, straight, an arc turning right, straight.
msp.add_lwpolyline([at(0, 0), at(30, 0, 0.4), at(50, 20), at(50, 45, -0.7), at(70, 60)],
                   format='xyseb', dxfattribs={'layer': 'PIPES'})
msp.add_line((X + 200, Y), (X + 260, Y + 35), dxfattribs={'layer': 'PIPES'})
msp.add_text('P1', dxfattribs={'layer': 'PIPES', 'height': 2.0}).set_placement((X + 10, Y + 2))
msp.add_text('L1', dxfattribs={'layer': 'PIPES', 'height': 2.0}).set_placement((X + 232, Y + 17))
# The parcels' outlines: counterclockwise with an arc bulging out of the
# top; clockwise with the closing segment an arc cut into the bottom. The
# boundaries traced are their lines and arcs, as ezdxf explodes them.
doc.layers.add('OUTLINES')
for ring in ([at(400, 0), at(460, 0), at(460, 40, 0.5), at(400, 40)],
             [at(500, 0), at(500, 40), at(560, 40), at(560, 0, 0.6)]):
    msp.add_lwpolyline(ring, format='xyseb', close=True, dxfattribs={'layer': 'OUTLINES'})
    msp.add_lwpolyline(ring, format='xyseb', close=True, dxfattribs={'layer': 'PARCELS'}).explode()
msp.add_text('A1', dxfattribs={'layer': 'PARCELS', 'height': 2.0}).set_placement((X + 430, Y + 20))
msp.add_text('A2', dxfattribs={'layer': 'PARCELS', 'height': 2.0}).set_placement((X + 530, Y + 30))
msp.add_text('W1', dxfattribs={'layer': 'WELLS', 'height': 2.0}).set_placement((X + 700.25, Y + 10.5))
msp.add_text('W2', dxfattribs={'layer': 'WELLS', 'height': 2.0}).set_placement((X + 731.5, Y - 4.75))
doc.saveas(sys.argv[1])
)";

// The themes' objects ("O id x y ...") and stored fields ("F key value") in
// the input, the drawing's path after them; per object a line of what
// ezdxf and shapely make of the drawn element the text names.
constexpr const char* kDxfCompareScript = R"(
import sys, math, ezdxf
from ezdxf.math import bulge_to_arc
from shapely.geometry import LineString, Polygon, Point
lines = open(sys.argv[1]).read().split('\n')
doc = ezdxf.readfile(lines[0].strip())
msp = doc.modelspace()
texts = {t.dxf.text: (t.dxf.insert.x, t.dxf.insert.y) for t in msp.query('TEXT')}
# Each arc sampled every hundredth of a degree from its centre and radius
# (a Bezier flattening strays by millimetres from arcs this size).
def flat(e):
    if e.dxftype() == 'LINE':
        return [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
    pts = e.get_points('xyb')
    out = []
    for (x1, y1, b), (x2, y2, _) in zip(pts, pts[1:] + (pts[:1] if e.closed else [])):
        out.append((x1, y1))
        if b != 0:
            c, a, z, r = bulge_to_arc((x1, y1), (x2, y2), b)
            sweep = (z - a) % (2 * math.pi)
            steps = int(math.degrees(sweep) * 100)
            ts = [k / steps for k in range(1, steps)]
            if b < 0:
                ts.reverse()
            out += [(c.x + r * math.cos(a + t * sweep), c.y + r * math.sin(a + t * sweep)) for t in ts]
    if not e.closed:
        out.append(pts[-1][:2])
    return out
def true_length(e):
    if e.dxftype() == 'LINE':
        return math.dist((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
    pts = e.get_points('xyb')
    total = 0.0
    for (x1, y1, b), (x2, y2, _) in zip(pts, pts[1:] + (pts[:1] if e.closed else [])):
        c = math.dist((x1, y1), (x2, y2))
        if b == 0:
            total += c
        else:
            theta = 4 * math.atan(abs(b))
            total += c / (2 * math.sin(theta / 2)) * theta
    return total
objects = {}
for line in lines[1:]:
    f = line.split()
    if f and f[0] == 'O':
        xy = [float(v) for v in f[3:]]
        objects[int(f[1])] = (f[2], list(zip(xy[0::2], xy[1::2])))
for id, (key, pts) in sorted(objects.items()):
    label, rest = pts[0], pts[1:]
    tx, ty = texts[key]
    layer = msp.query('TEXT[text=="%s"]' % key)[0].dxf.layer
    if layer == 'WELLS':
        print(id, 'point', '%.9f' % math.dist(label, (tx, ty)), '%.9f' % math.dist(rest[0], (tx, ty)))
        continue
    here = Point(tx, ty)
    if layer == 'PIPES':
        e = min(msp.query('LWPOLYLINE LINE[layer=="PIPES"]'),
                key=lambda e: LineString(flat(e)).distance(here))
        drawn, ours = LineString(flat(e)), LineString(rest)
        print(id, 'line', '%.6f' % true_length(e), '%.9f' % drawn.hausdorff_distance(ours),
              '%.9f' % math.dist(label, (tx, ty)))
    else:
        e = [e for e in msp.query('LWPOLYLINE[layer=="OUTLINES"]') if Polygon(flat(e)).contains(here)][0]
        drawn, ours = Polygon(flat(e)), Polygon(rest)
        print(id, 'region', '%.6f' % drawn.area, '%.6f' % drawn.length,
              '%.6f' % drawn.symmetric_difference(ours).area, '%.9f' % math.dist(label, (tx, ty)))
)";

// Builds the drawing once per test with Python, imports it, and leaves each test to run one
// theme's conversion. A test queues its dialog answer, calls Raw, then hands the theme to
// Compared, which has Python read the same DXF file again and print what was drawn beside what was
// stored. Expected values therefore come from the file and not from the import under test.
class CadRawImportDxf : public CadConversionTest {
protected:
    // The ASSERTs here end the set-up on failure, and googletest then skips the test's body, so no
    // test runs over a drawing that was not written or not imported.
    void SetUp() override {
        CadConversionTest::SetUp();
        m_dxf = Path("survey.dxf");
        const std::string script = Path("write.py");
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the script before Python opens it on the next line.
        std::ofstream(script) << kDxfDrawingScript;
        // Python leaves with a non-zero status when the script raises, for instance when ezdxf
        // cannot be imported, so the test stops here and not later over a missing drawing. The
        // quotes keep a path with spaces in one piece.
        ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + m_dxf + "'").c_str()), 0);
        OpenThemes();
        // Placed as it stands, without the import's wizard.
        const int wizard = std::exchange(cadSystemSettings().EnableDwgWizard, 0);
        const int imported = cadImportDwg(Window().Engine(), m_dxf, 1);
        // Put back before the result is checked: a failing ASSERT returns at once and would leave
        // this program-wide setting changed for the tests that follow.
        cadSystemSettings().EnableDwgWizard = wizard;
        ASSERT_EQ(imported, 1) << ::testing::PrintToString(Messages());
        Window().gsZoomAll();
    }
    // Looks up the index the import gave a layer. The check is an EXPECT because googletest's
    // ASSERT macros return without a value and cannot stand in a function returning int; for an
    // unknown name the test is marked failed and goes on with the negative index.
    int Layer(const char* name) {
        const int layer = Window().gsGetLayerIndexFromName(name);
        EXPECT_GE(layer, 0) << name;
        return layer;
    }
    // The comparison's lines for the theme: its objects, each under the key
    // its text gave it.
    std::vector<std::string> Compared(const CadImportTheme& theme, const char* keyField) {
        // Rows come as "1|P1": std::stoi stops at the bar and gives the identifier 1, and what
        // follows the bar is the key.
        std::istringstream keys(Rows(theme.attributes, std::string("GG_ID, ") + keyField));
        std::map<int, std::string> keyOf;
        for (std::string line; std::getline(keys, line);)
            keyOf[std::stoi(line)] = line.substr(line.find('|') + 1);
        std::ostringstream input;
        // Seventeen significant digits carry a double through text unchanged. The stream's usual
        // six would turn 25232.123 into 25232.1, far outside the tolerances checked below.
        input.precision(17);
        // The script takes the first line as the drawing's path and looks for objects only in the
        // lines after it.
        input << m_dxf << "\n";
        for (const auto& [id, points] : Objects(theme.coords)) {
            // The script splits this line at blanks, so a key has to be a single word, as P1 or A2
            // are. An object without an attribute row would get an empty key here, and the script
            // would take its first coordinate for the key.
            input << "O " << id << " " << keyOf[id];
            // The label goes first and the outline or path after it, the order in which the
            // objects are stored; the script splits them apart again as the first point and the
            // rest.
            for (const _CadPt& p : points)
                input << " " << p.x << " " << p.y;
            input << "\n";
        }
        return Python(kDxfCompareScript, input.str());
    }
    // Reads one number of one object straight from the project's database. If no row has the
    // identifier there is no text to convert, and std::stod throws, which fails the test.
    double Stored(const CadImportTheme& theme, const char* field, int id) {
        return std::stod(ProjectSqlite("SELECT " + std::string(field) + " FROM " + theme.attributes +
                                       " WHERE GG_ID = " + std::to_string(id) + ";"));
    }

    // Set in SetUp and used twice, by the import and by the comparison script, so both read the
    // same file.
    std::string m_dxf;
};

TEST_F(CadRawImportDxf, PipesFollowTheDrawnArcsEitherWayRoundAndMeasureTheirTrueLength) {
    uiQueueAnswer(IDOK, std::string(kDxfKeyField) + "LABEL");
    // Two texts lie on the layer and each takes what is drawn nearest to it: P1 is 2 above the
    // polyline's first run, L1 about 1.4 from the sloping line.
    ASSERT_EQ(Raw(kPipes, {.layer = Layer("PIPES")}), 2) << ::testing::PrintToString(Messages());
    const std::vector<std::string> lines = Compared(kPipes, "LABEL");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        int id = 0;
        double length = 0, apart = 0, label = 0;
        // The word "line" has to match too. Were the script to report a point or a region, only
        // the identifier would be read and the count would be 1, not 4.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d line %lf %lf %lf", &id, &length, &apart, &label), 4) << line;
        // For P1 the straight runs give 30 + 25. The arc of bulge 0.4 over a chord of 28.28 adds
        // 31.21 and the one of bulge -0.7 over a chord of 25 adds 32.50, together 118.71. A length
        // kept to two decimals may be off by 0.005, which the tolerance allows.
        EXPECT_NEAR(Stored(kPipes, "LENGTH", id), length, 0.006) << line;
        // Degree steps lie within a few millimetres of the arcs; an arc
        // walked the wrong way round would be metres off.
        EXPECT_LT(apart, 0.005) << line;
        EXPECT_LT(label, 1e-6) << line;
    }
}

TEST_F(CadRawImportDxf, RingsTracedAroundTheirTextsHaveTheDrawnAreaAndOutline) {
    uiQueueAnswer(IDOK, std::string(kDxfKeyField) + "NAME");
    // This layer holds the exploded lines and arcs with the two texts. The same rings stand whole
    // on OUTLINES, where the script finds the one that contains the text's position.
    ASSERT_EQ(Raw(kParcels, {.layer = Layer("PARCELS"), .tolerance = 0.01}), 2)
        << ::testing::PrintToString(Messages());
    const std::vector<std::string> lines = Compared(kParcels, "NAME");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        int id = 0;
        double area = 0, perimeter = 0, apart = 0, label = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d region %lf %lf %lf %lf", &id, &area, &perimeter, &apart, &label), 5)
            << line;
        // The first ring is 60 by 40 with an arc rising 15 above its top: 2400 + 629.0 = 3029.0.
        // In the second the arc reaches 18 up into the box: 2400 - 769.5 = 1630.5. An arc taken
        // the wrong way round would swap the sign and miss by more than a thousand.
        EXPECT_NEAR(Stored(kParcels, "AREA", id), area, 0.2) << line;
        EXPECT_NEAR(Stored(kParcels, "PERIM", id), perimeter, 0.05) << line;
        // The area lying in one ring but not in the other, which does not depend on where a ring
        // starts or which way it runs. Chords a degree apart on the arc of radius 37.5 would leave
        // out about 0.07.
        EXPECT_LT(apart, 0.5) << line;
        EXPECT_LT(label, 1e-6) << line;
    }
}

TEST_F(CadRawImportDxf, PointsStandAtTheirTextsInsertionPoints) {
    uiQueueAnswer(IDOK, std::string(kDxfKeyField) + "NAME");
    // The texts stand at quarter units, such as 700.25 and -4.75, which doubles hold exactly, so
    // rounding in the drawing itself cannot use up the tolerance.
    ASSERT_EQ(Raw(kWells, {.layer = Layer("WELLS")}), 2) << ::testing::PrintToString(Messages());
    const std::vector<std::string> lines = Compared(kWells, "NAME");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        int id = 0;
        double label = 0, point = 0;
        // A point object stores its place twice, as label and as point, and the script measures
        // each one's distance from the text.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d point %lf %lf", &id, &label, &point), 3) << line;
        EXPECT_LT(label, 1e-6) << line;
        EXPECT_LT(point, 1e-6) << line;
    }
}

}  // namespace
