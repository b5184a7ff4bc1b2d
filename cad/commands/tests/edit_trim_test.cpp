#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/edit/trim_fillet.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "hatch_fixture.h"

// The expected corners are worked out here from plain vector geometry (unit
// directions, bisectors, circle meetings by the cosine rule), not by the
// offset lines and circles the commands use.

namespace {

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) {
    return {a.x + b.x, a.y + b.y};
}
V2 operator-(V2 a, V2 b) {
    return {a.x - b.x, a.y - b.y};
}
V2 operator*(double k, V2 a) {
    return {k * a.x, k * a.y};
}
double Len(V2 a) {
    return std::hypot(a.x, a.y);
}
V2 Unit(V2 a) {
    return (1 / Len(a)) * a;
}
V2 Polar(double r, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    return {r * std::cos(t), r * std::sin(t)};
}

// Shapes in millimetres.
struct Seg {
    V2 a, b;
};
struct Arc {
    V2 centre;
    double radius;
    double from, to;  // degrees, counter-clockwise
};

// The fillet of radius r in the corner K between the rays K + s·u1 and K + s·u2.
struct Fillet {
    V2 centre, t1, t2;
};
Fillet FilletOfRays(V2 k, V2 u1, V2 u2, double r) {
    u1 = Unit(u1);
    u2 = Unit(u2);
    const double half = std::acos(u1.x * u2.x + u1.y * u2.y) / 2;
    const V2 bisector = Unit(u1 + u2);
    return {k + (r / std::sin(half)) * bisector, k + (r / std::tan(half)) * u1,
            k + (r / std::tan(half)) * u2};
}

// The point at distances da from a and db from b on the side of the line ab
// towards the hint.
V2 TwoDistances(V2 a, double da, V2 b, double db, V2 hint) {
    const double d = Len(b - a);
    const double along = (da * da - db * db + d * d) / (2 * d);
    const double across = std::sqrt(da * da - along * along);
    const V2 u = Unit(b - a), n{-u.y, u.x};
    const V2 p = a + along * u;
    const V2 one = p + across * n, other = p - across * n;
    return Len(one - hint) < Len(other - hint) ? one : other;
}

class TrimCommands : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        m_beeps = 0;
        m_savedBeep = cadBeepSound;
        cadBeepSound = [](UINT) -> BOOL { return ++m_beeps, TRUE; };
    }
    void TearDown() override {
        cadBeepSound = m_savedBeep;
        HatchTest::TearDown();
    }

    void Draw(const std::vector<Seg>& lines, const std::vector<Arc>& arcs = {}) {
        Drawing().addpat("_");
        for (const Seg& s : lines)
            AddLine(s.a.x * kMm, s.a.y * kMm, s.b.x * kMm, s.b.y * kMm);
        for (const Arc& a : arcs)
            AddArc(a.centre.x * kMm, a.centre.y * kMm, a.radius * kMm, a.from * std::numbers::pi / 180,
                   a.to * std::numbers::pi / 180);
        Drawing().addpat("_");
    }
    // A point as a drawing without a window takes it: two numbers in drawing units.
    std::string P(V2 p) {
        char text[100];
        std::snprintf(text, sizeof text, "%.17g %.17g", p.x * kMm, p.y * kMm);
        return text;
    }
    // A length in millimetres as a typed world length.
    std::string L(double mm) {
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", Engine().DrawingToWorldLength(mm * kMm));
        return text;
    }
    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }

    std::vector<Seg> Lines() {
        std::vector<Seg> lines;
        for (auto& object : Objects())
            for (const std::uint8_t* e : Elements(object))
                if (cadRecordType(e) == kRecLine)
                    lines.push_back({{Mm(e, LineLayout::kX1), Mm(e, LineLayout::kY1)},
                                     {Mm(e, LineLayout::kX2), Mm(e, LineLayout::kY2)}});
        return lines;
    }
    // Arcs as start, centre, end and the point halfway along the sweep.
    struct SeenArc {
        V2 start, centre, end, middle;
    };
    std::vector<SeenArc> Arcs() {
        std::vector<SeenArc> arcs;
        for (auto& object : Objects())
            for (const std::uint8_t* e : Elements(object))
                if (cadRecordType(e) == kRecArc) {
                    using A = ArcLayout;
                    SeenArc a{{Mm(e, A::kStartX), Mm(e, A::kStartY)},
                              {Mm(e, A::kCentreX), Mm(e, A::kCentreY)},
                              {Mm(e, A::kEndX), Mm(e, A::kEndY)},
                              {}};
                    const double s = std::atan2(a.start.y - a.centre.y, a.start.x - a.centre.x);
                    double sweep = std::atan2(a.end.y - a.centre.y, a.end.x - a.centre.x) - s;
                    const bool cw = cadGet<std::int16_t>(e, A::kCw) != 0;
                    if (cw)
                        sweep = -std::fmod(-sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
                    else
                        sweep = std::fmod(sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
                    a.middle = a.centre +
                               Len(a.start - a.centre) * V2{std::cos(s + sweep / 2), std::sin(s + sweep / 2)};
                    arcs.push_back(a);
                }
        return arcs;
    }

    static double Mm(const std::uint8_t* e, std::int32_t offset) { return cadGet<double>(e, offset) / kMm; }

    static int m_beeps;
    BOOL (*m_savedBeep)(UINT) = nullptr;
};
int TrimCommands::m_beeps = 0;

constexpr double kTol = 1e-6;  // mm

void ExpectPoint(V2 want, V2 got, const char* what) {
    EXPECT_NEAR(want.x, got.x, kTol) << what;
    EXPECT_NEAR(want.y, got.y, kTol) << what;
}

void ExpectLines(const std::vector<Seg>& want, const std::vector<Seg>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        ExpectPoint(want[i].a, got[i].a, "line start");
        ExpectPoint(want[i].b, got[i].b, "line end");
    }
}

// An arc as its ends in either order (the fillet's sense depends on which
// element was picked first), its centre and the middle of its sweep.
struct WantArc {
    V2 end1, end2, centre, middle;
};
void ExpectArc(const WantArc& want, const TrimCommands::SeenArc& got) {
    ExpectPoint(want.centre, got.centre, "arc centre");
    ExpectPoint(want.middle, got.middle, "arc middle");
    const bool inOrder = Len(want.end1 - got.start) < Len(want.end1 - got.end);
    ExpectPoint(want.end1, inOrder ? got.start : got.end, "arc end");
    ExpectPoint(want.end2, inOrder ? got.end : got.start, "arc end");
}

// The fillet arc between two tangent points about its centre, the short way.
WantArc FilletArc(const Fillet& f) {
    const V2 mid = f.centre + Len(f.t1 - f.centre) * Unit(Unit(f.t1 - f.centre) + Unit(f.t2 - f.centre));
    return {f.t1, f.t2, f.centre, mid};
}

// ---- The table of corners ----

struct CornerCase {
    const char* name;
    const char* verb;
    std::vector<Seg> lines;
    std::vector<Arc> arcs;
    // The answers after the verb's options: the picks (mm).
    std::vector<V2> picks;
    int mode;
    double radius;  // mm, FILLET only
    // What the drawing holds afterwards: its lines and its arcs in drawing
    // order, the fillet arc (added to the current object) last.
    std::vector<Seg> wantLines;
    std::vector<WantArc> wantArcs;
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << c.name;
}

class CornerTable : public TrimCommands, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornerTable, ElementsEndAtTheIndependentlyComputedCorner) {
    const CornerCase& c = GetParam();
    Draw(c.lines, c.arcs);
    std::string answers = std::to_string(c.mode) + (c.picks.size() == 2 ? " Y" : " N");
    if (std::string(c.verb) == "FILLET")
        answers += " " + L(c.radius);
    for (const V2& p : c.picks)
        answers += " " + P(p);
    EXPECT_EQ(Run(c.verb, answers), 1);
    ExpectLines(c.wantLines, Lines());
    const auto arcs = Arcs();
    ASSERT_EQ(c.wantArcs.size(), arcs.size());
    for (std::size_t i = 0; i < arcs.size(); ++i)
        ExpectArc(c.wantArcs[i], arcs[i]);
    EXPECT_TRUE(Engine().IsDataDirty());
}

std::vector<CornerCase> Corners() {
    std::vector<CornerCase> cases;
    // Two lines crossing at (30, 0): each keeps the side of the pick.
    cases.push_back({"TrimCrossingLines",
                     "TRIM",
                     {{{-100, 0}, {100, 0}}, {{30, -50}, {30, 80}}},
                     {},
                     {{25, 4}},
                     2,
                     0,
                     {{{-100, 0}, {30, 0}}, {{30, 0}, {30, 80}}},
                     {}});
    // A fillet of radius 0 is a trim.
    cases.push_back({"FilletOfRadiusZeroTrims",
                     "FILLET",
                     {{{-100, 0}, {100, 0}}, {{30, -50}, {30, 80}}},
                     {},
                     {{25, 4}},
                     2,
                     0,
                     {{{-100, 0}, {30, 0}}, {{30, 0}, {30, 80}}},
                     {}});
    // Two lines short of their corner at (50, 0) are extended to it.
    cases.push_back({"TrimExtendsShortLines",
                     "TRIM",
                     {{{0, 0}, {40, 0}}, {{50, 10}, {50, 60}}},
                     {},
                     {{44, 5}},
                     2,
                     0,
                     {{{0, 0}, {50, 0}}, {{50, 0}, {50, 60}}},
                     {}});
    // Two points, update mode 1: only the first line is cut, on its pick's side.
    cases.push_back({"TrimFirstOnlyByTwoPoints",
                     "TRIM",
                     {{{0, 0}, {100, 0}}, {{50, -50}, {50, 50}}},
                     {},
                     {{20, 0.5}, {50.5, 30}},
                     1,
                     0,
                     {{{0, 0}, {50, 0}}, {{50, -50}, {50, 50}}},
                     {}});
    {
        // A right-angled corner at the lines' shared start.
        const Fillet f = FilletOfRays({0, 0}, {1, 0}, {0, 1}, 10);
        cases.push_back({"FilletRightAngle",
                         "FILLET",
                         {{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}},
                         {},
                         {{20, 15}},
                         2,
                         10,
                         {{f.t1, {100, 0}}, {f.t2, {0, 100}}},
                         {FilletArc(f)}});
    }
    {
        // Lines crossing at 60 degrees; the pick lies in the sharp corner.
        const V2 k{20, 0}, u2 = Polar(1, 60);
        const Fillet f = FilletOfRays(k, {1, 0}, u2, 5);
        cases.push_back({"FilletCrossingAtSixtyDegrees",
                         "FILLET",
                         {{{-50, 0}, {100, 0}}, {k - 40 * u2, k + 80 * u2}},
                         {},
                         {k + 12 * Polar(1, 25)},
                         2,
                         5,
                         {{f.t1, {100, 0}}, {f.t2, k + 80 * u2}},
                         {FilletArc(f)}});
    }
    {
        // Update mode 0: the arc alone is added.
        const Fillet f = FilletOfRays({0, 0}, {1, 0}, {0, 1}, 10);
        cases.push_back({"FilletNeitherUpdated",
                         "FILLET",
                         {{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}},
                         {},
                         {{20, 15}},
                         0,
                         10,
                         {{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}},
                         {FilletArc(f)}});
    }
    {
        // A line crossing an arc: the fillet circle lies 5 off the line and
        // touches the arc's circle (centre (0, 10), radius 30) from outside.
        const V2 centre{0, 10};
        const V2 c{std::sqrt(35.0 * 35.0 - 5.0 * 5.0), 5};
        const Fillet f{c, {c.x, 0}, centre + (30.0 / 35.0) * (c - centre)};
        const V2 crossing{std::sqrt(30.0 * 30.0 - 10.0 * 10.0), 0};
        cases.push_back(
            {"FilletLineAndArc",
             "FILLET",
             {{{-100, 0}, {100, 0}}},
             {{centre, 30, -90, 90}},
             {{35, 4}},
             2,
             5,
             {{f.t1, {100, 0}}},
             {{f.t2, centre + Polar(30, 90), centre, centre + 30 * Unit(Unit(f.t2 - centre) + V2{0, 1})},
              FilletArc(f)}});
        cases.push_back({"TrimLineAndArc",
                         "TRIM",
                         {{{-100, 0}, {100, 0}}},
                         {{centre, 30, -90, 90}},
                         {{35, 4}},
                         2,
                         0,
                         {{crossing, {100, 0}}},
                         {{crossing, centre + Polar(30, 90), centre,
                           centre + 30 * Unit(Unit(crossing - centre) + V2{0, 1})}}});
    }
    {
        // A line touching an arc's circle: both end at the touching point, no arc.
        const V2 centre{0, 20};
        cases.push_back({"FilletLineTouchingArc",
                         "FILLET",
                         {{{-100, 0}, {100, 0}}},
                         {{centre, 20, -150, -30}},
                         {{10, 3}},
                         2,
                         5,
                         {{{0, 0}, {100, 0}}},
                         {{{0, 0}, centre + Polar(20, -30), centre, centre + Polar(20, -60)}}});
    }
    {
        // Two arcs crossing at (25, ±16.58): the fillet circle touches both
        // from outside in the upper corner.
        const V2 a{0, 0}, b{50, 0};
        const V2 c = TwoDistances(a, 35, b, 35, {25, 30});
        const Fillet f{c, a + (30.0 / 35.0) * (c - a), b + (30.0 / 35.0) * (c - b)};
        cases.push_back({"FilletTwoArcs",
                         "FILLET",
                         {},
                         {{a, 30, -90, 90}, {b, 30, 90, 270}},
                         {{24.5, 22}},
                         2,
                         5,
                         {},
                         {{f.t1, a + Polar(30, 90), a, a + 30 * Unit(Unit(f.t1 - a) + V2{0, 1})},
                          {b + Polar(30, 90), f.t2, b, b + 30 * Unit(Unit(f.t2 - b) + V2{0, 1})},
                          FilletArc(f)}});
    }
    {
        // Circles touching at (20, 0): both arcs end at the touching point,
        // which lies on both circles, and no arc is added.
        const V2 a{0, 0}, b{40, 0}, touch{20, 0};
        cases.push_back({"FilletTouchingArcs",
                         "FILLET",
                         {},
                         {{a, 20, -60, 60}, {b, 20, 120, 240}},
                         {{22, 5}},
                         2,
                         5,
                         {},
                         {{touch, a + Polar(20, 60), a, a + Polar(20, 30)},
                          {b + Polar(20, 120), touch, b, b + Polar(20, 150)}}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TrimCommands, CornerTable, ::testing::ValuesIn(Corners()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Refusals and undo ----

TEST_F(TrimCommands, ParallelLinesBeepAndLeaveTheDrawingAlone) {
    Draw({{{0, 0}, {100, 0}}, {{0, 10}, {100, 10}}});
    EXPECT_EQ(Run("FILLET", "2 N " + L(2) + " " + P({50, 4})), 0);
    EXPECT_EQ(m_beeps, 1);
    ExpectLines({{{0, 0}, {100, 0}}, {{0, 10}, {100, 10}}}, Lines());
    EXPECT_TRUE(Arcs().empty());
}

TEST_F(TrimCommands, NothingToPickBeepsAndAsksAgain) {
    EXPECT_EQ(Run("TRIM", "2 N " + P({25, 4}) + " " + P({30, 4})), 0);
    EXPECT_EQ(m_beeps, 2);
}

TEST_F(TrimCommands, LockedLayerIsRefusedWithItsMessage) {
    Draw({{{-100, 0}, {100, 0}}, {{30, -50}, {30, 80}}});
    tLayerTable& layers = Engine().GetLayerTable();
    layers.layers[static_cast<std::size_t>(layers.GetCurrentLayer())].SetLock(1);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("TRIM", "2 N " + P({25, 5})), 0);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Can't change items on this locked layer"});
    ExpectLines({{{-100, 0}, {100, 0}}, {{30, -50}, {30, 80}}}, Lines());
}

TEST_F(TrimCommands, UndoBringsBackTheLinesAndRemovesTheFilletArc) {
    Draw({{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}});
    ASSERT_EQ(Run("FILLET", "2 N " + L(10) + " " + P({20, 15})), 1);
    ASSERT_EQ(Arcs().size(), 1u);
    EXPECT_EQ(Run("UNDO", ""), 0);
    ExpectLines({{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}}, Lines());
    EXPECT_TRUE(Arcs().empty());
}

// The lines in order of their starts: moving an object between virtual
// drawings changes the drawing order.
std::vector<Seg> ByStart(std::vector<Seg> lines) {
    std::sort(lines.begin(), lines.end(),
              [](const Seg& p, const Seg& q) { return p.a.x != q.a.x ? p.a.x < q.a.x : p.a.y < q.a.y; });
    return lines;
}

TEST_F(TrimCommands, LinesOfTwoVirtualDrawingsAreCutTogether) {
    Draw({{{-100, 0}, {100, 0}}});
    ASSERT_EQ(Drawing().AddChangeableDrawing(), 1);
    Draw({{{30, -50}, {30, 80}}});
    EXPECT_EQ(Run("TRIM", "2 N " + P({25, 4})), 1);
    ExpectLines({{{-100, 0}, {30, 0}}, {{30, 0}, {30, 80}}}, ByStart(Lines()));
    EXPECT_EQ(Run("UNDO", ""), 0);
    ExpectLines({{{-100, 0}, {100, 0}}, {{30, -50}, {30, 80}}}, ByStart(Lines()));
}

TEST_F(TrimCommands, EveryPassIsItsOwnUndoStep) {
    Draw({{{-50, 0}, {100, 0}}, {{0, -50}, {0, 100}}});
    Draw({{{200, 0}, {300, 0}}, {{250, -50}, {250, 50}}});
    ASSERT_EQ(Run("TRIM", "2 N " + P({20, 15}) + " " + P({240, 5})), 2);
    EXPECT_EQ(Run("UNDO", ""), 0);
    ExpectLines({{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}, {{200, 0}, {300, 0}}, {{250, -50}, {250, 50}}},
                Lines());
}

// ---- The options ----

struct OptionCase {
    const char* answers;  // update mode and two-point picking
    int mode;
    bool twoPoints;
};

class CornerOptions : public TrimCommands, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(CornerOptions, AnswersSetTheTrimSettings) {
    const OptionCase& c = GetParam();
    EXPECT_EQ(Run("TRIM", c.answers), 0);
    EXPECT_EQ(Engine().trimSettings.trimUpdateMode, c.mode);
    EXPECT_EQ(Engine().trimSettings.trimTwoPoints, c.twoPoints);
    EXPECT_EQ(Engine().trimSettings.filletUpdateMode, kUpdateBoth);
}

INSTANTIATE_TEST_SUITE_P(TrimCommands, CornerOptions,
                         ::testing::Values(OptionCase{"1 yes", 1, true}, OptionCase{"0 No", 0, false},
                                           OptionCase{"7 y", 2, true}, OptionCase{"x n", 2, false}));

TEST_F(TrimCommands, FilletRadiusIsKeptInDrawingUnitsWithoutItsSign) {
    const double start = Engine().trimSettings.filletRadius;
    EXPECT_NEAR(start, Engine().WorldToDrawingLength(5), 1e-9);
    EXPECT_EQ(Run("FILLET", "2 N -" + L(3)), 0);
    EXPECT_NEAR(Engine().trimSettings.filletRadius, 3 * kMm, 1e-6);
}

// ---- CHAMFER ----

// Lines crossing at (30, 0); the picks keep the right and the upper arm.
constexpr V2 kChamferPick1{80, 0.5}, kChamferPick2{30.5, 70};

TEST_F(TrimCommands, ChamferByTwoDistancesCutsBothArmsAndJoinsThem) {
    Draw({{{-50, 0}, {100, 0}}, {{30, -50}, {30, 100}}});
    const V2 k{30, 0}, c1 = k + 10 * V2{1, 0}, c2 = k + 15 * V2{0, 1};
    EXPECT_EQ(Run("CHAMFER", "D " + P(kChamferPick1) + " " + P(kChamferPick2) + " " + L(10) + " " + L(15)),
              1);
    ExpectLines({{c1, {100, 0}}, {c2, {30, 100}}, {c1, c2}}, Lines());
    EXPECT_FALSE(Engine().trimSettings.chamferByAngle);
    EXPECT_EQ(Run("UNDO", ""), 0);
    ExpectLines({{{-50, 0}, {100, 0}}, {{30, -50}, {30, 100}}}, Lines());
}

TEST_F(TrimCommands, ChamferByAngleMeetsTheSecondLineOnThePicksSide) {
    Draw({{{-50, 0}, {100, 0}}, {{30, -50}, {30, 100}}});
    const V2 k{30, 0}, c1 = k + 10 * V2{1, 0};
    // The cut turns 30 degrees off the first line: it meets the second at 10·tan 30 from the corner.
    const V2 c2 = k + 10 * std::tan(std::numbers::pi / 6) * V2{0, 1};
    EXPECT_EQ(Run("CHAMFER", "A " + P(kChamferPick1) + " " + P(kChamferPick2) + " " + L(10) + " 30"), 1);
    ExpectLines({{c1, {100, 0}}, {c2, {30, 100}}, {c1, c2}}, Lines());
    EXPECT_TRUE(Engine().trimSettings.chamferByAngle);
}

TEST_F(TrimCommands, ChamferCutParallelToTheSecondLineChangesNothing) {
    Draw({{{-50, 0}, {100, 0}}, {{30, -50}, {30, 100}}});
    EXPECT_EQ(Run("CHAMFER", "A " + P(kChamferPick1) + " " + P(kChamferPick2) + " " + L(10) + " 90"), 0);
    ExpectLines({{{-50, 0}, {100, 0}}, {{30, -50}, {30, 100}}}, Lines());
}

struct ChamferModeCase {
    const char* answer;
    bool before, after;
};

class ChamferModes : public TrimCommands, public ::testing::WithParamInterface<ChamferModeCase> {};

TEST_P(ChamferModes, AnswerChoosesTheMode) {
    const ChamferModeCase& c = GetParam();
    Engine().trimSettings.chamferByAngle = c.before;
    EXPECT_EQ(Run("CHAMFER", c.answer), 0);
    EXPECT_EQ(Engine().trimSettings.chamferByAngle, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    TrimCommands, ChamferModes,
    ::testing::Values(ChamferModeCase{"D", true, false}, ChamferModeCase{"d", true, false},
                      ChamferModeCase{"a", false, true}, ChamferModeCase{"x", false, true},
                      ChamferModeCase{"\"\"", false, true}, ChamferModeCase{"\"\"", true, false}));

// ---- The end rules ----

struct LineEndCase {
    V2 pick, corner, start, end;
    bool startMoves;
};

class LineEnds : public TrimCommands, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, TheEndAwayFromThePickMoves) {
    const LineEndCase& c = GetParam();
    double x1 = c.start.x, y1 = c.start.y, x2 = c.end.x, y2 = c.end.y;
    cadMoveLineEndToPoint(Engine(), c.pick.x, c.pick.y, c.corner.x, c.corner.y, x1, y1, x2, y2, 7, 8);
    EXPECT_EQ(x1 == 7 && y1 == 8, c.startMoves);
    EXPECT_EQ(x2 == 7 && y2 == 8, !c.startMoves);
    EXPECT_TRUE(Engine().IsDataDirty());
}

INSTANTIATE_TEST_SUITE_P(
    TrimCommands, LineEnds,
    ::testing::Values(LineEndCase{{5, 1}, {0, 0}, {-10, 0}, {10, 0}, true},    // pick towards the end
                      LineEndCase{{-5, 1}, {0, 0}, {-10, 0}, {10, 0}, false},  // pick towards the start
                      // A pick square to the line: the end nearer the corner, the start on a tie.
                      LineEndCase{{0, 5}, {0, 0}, {-10, 0}, {20, 0}, true},
                      LineEndCase{{0, 5}, {0, 0}, {-20, 0}, {10, 0}, false},
                      LineEndCase{{0, 5}, {0, 0}, {-10, 0}, {10, 0}, true}));

TEST_F(TrimCommands, ArcEndFollowsTheArcsSense) {
    // A quarter arc about the origin from (10, 0) to (0, 10); the corner at 45 degrees.
    const V2 k = Polar(10, 45), towardsEnd = Polar(10, 60), towardsStart = Polar(10, 30);
    for (std::int16_t cw : {0, 1}) {
        for (const V2& pick : {towardsEnd, towardsStart}) {
            double sx = 10, sy = 0, ex = 0, ey = 10;
            if (cw != 0) {
                std::swap(sx, ex);
                std::swap(sy, ey);
            }
            const V2 start{sx, sy};
            cadMoveArcEndToPoint(Engine(), pick.x, pick.y, k.x, k.y, sx, sy, 0, 0, ex, ey, cw, k.x, k.y);
            // The part on the pick's side is kept: the end away from it moves.
            const V2 away = Len(pick - towardsEnd) < 1e-9 ? V2{10, 0} : V2{0, 10};
            const bool startMoved = Len(V2{sx, sy} - k) < 1e-9;
            EXPECT_EQ(startMoved, Len(start - away) < 1e-9) << "cw " << cw;
        }
    }
}

TEST(OffsetLineConstant, MovesTheLineTowardsThePoint) {
    // y = 3 as 0·x + 1·y = 3.
    EXPECT_DOUBLE_EQ(cadOffsetLineConstant(0, 10, 0, 1, 3, 2), 5);
    EXPECT_DOUBLE_EQ(cadOffsetLineConstant(0, -10, 0, 1, 3, 2), 1);
    EXPECT_DOUBLE_EQ(cadOffsetLineConstant(0, 3, 0, 1, 3, 2), 1);
}

}  // namespace
