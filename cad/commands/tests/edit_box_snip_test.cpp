// The box and circle snip: lines, arcs and ellipses cut by a box or a circle,
// each checked against pieces found independently by walking the curve;
// the point-like elements, the objects a snip passes over, the SNIP verb
// with its moved shape and outline, and undo.
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "cad/edit/box_snip.h"
#include "cad/edit/undo_redo.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "edit_prompts.h"
#include "hatch_fixture.h"

namespace {

constexpr double kMm = DrawingUnitsPerMm;

struct P2 {
    double x, y;
};

// A shape in millimetres: the box (0, 0)-(100, 100) or the circle of radius 40 about (50, 50).
struct Shape {
    bool box;
    double x1, y1, x2, y2, cx, cy, r;
    bool Inside(P2 p) const {
        if (box)
            return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
        return std::hypot(p.x - cx, p.y - cy) < r;
    }
};
const Shape kBox{true, 0, 0, 100, 100, 0, 0, 0};
const Shape kCircle{false, 10, 10, 90, 90, 50, 50, 40};

// A curve in millimetres: a line, or an arc of a circle or an ellipse
// (first axis a along the rotation, second a / ratio) counter-clockwise
// between two directions from the centre; equal directions make it whole.
struct Curve {
    const char* name = "";
    bool line = true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or the centre in x1, y1
    double a = 0, ratio = 1, rotation = 0;  // rotation in degrees
    double from = 0, to = 0;                // directions in degrees
    bool storedClockwise = false;           // stored with its ends exchanged and the direction word set

    double Radius(double degrees) const {
        const double t = (degrees - rotation) * std::numbers::pi / 180;
        return a / std::sqrt(std::cos(t) * std::cos(t) + ratio * ratio * std::sin(t) * std::sin(t));
    }
    double Sweep() const {
        double sweep = std::fmod(to - from + 720, 360.0);
        return sweep == 0 ? 360 : sweep;
    }
    // The point at parameter u from 0 (start) to 1 (end).
    P2 At(double u) const {
        if (line)
            return {x1 + u * (x2 - x1), y1 + u * (y2 - y1)};
        const double d = from + u * Sweep();
        const double rho = Radius(d);
        return {x1 + rho * std::cos(d * std::numbers::pi / 180),
                y1 + rho * std::sin(d * std::numbers::pi / 180)};
    }
};

using Piece = std::pair<P2, P2>;

// The kept runs of the curve, found by walking it in small steps and halving
// each step where the inside test changes.
std::vector<Piece> ExpectedPieces(const Curve& c, const Shape& s, bool removeInside) {
    const auto kept = [&](double u) { return s.Inside(c.At(u)) != removeInside; };
    const auto edge = [&](double lo, double hi) {
        const bool low = kept(lo);
        for (int i = 0; i < 80; ++i) {
            const double mid = (lo + hi) / 2;
            (kept(mid) == low ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    constexpr int kSteps = 20000;
    std::vector<Piece> pieces;
    double runStart = kept(0) ? 0 : -1;
    for (int i = 1; i <= kSteps; ++i) {
        const double u0 = double(i - 1) / kSteps, u1 = double(i) / kSteps;
        if (kept(u0) == kept(u1))
            continue;
        const double at = edge(u0, u1);
        if (kept(u1)) {
            runStart = at;
        } else {
            pieces.push_back({c.At(runStart), c.At(at)});
            runStart = -1;
        }
    }
    if (runStart >= 0)
        pieces.push_back({c.At(runStart), c.At(1)});
    return pieces;
}

struct SnipCase {
    Curve curve;
    bool box;
    bool removeInside;
};

std::string CaseName(const ::testing::TestParamInfo<SnipCase>& info) {
    const SnipCase& c = info.param;
    return std::string(c.curve.name) + (c.box ? "_box" : "_circle") + (c.removeInside ? "_in" : "_out");
}

class BoxSnipTest : public PromptedHatchTest {
public:
    std::uint8_t* AddCurve(const Curve& c) {
        if (c.line)
            return AddLine(c.x1 * kMm, c.y1 * kMm, c.x2 * kMm, c.y2 * kMm);
        auto r = FromPrototype(kRecArc);
        std::uint8_t* e = r.data();
        P2 s = c.At(0), t = c.At(1);
        if (c.storedClockwise)
            std::swap(s, t);
        cadPut(e, ArcLayout::kCentreX, c.x1 * kMm);
        cadPut(e, ArcLayout::kCentreY, c.y1 * kMm);
        cadPut(e, ArcLayout::kStartX, s.x * kMm);
        cadPut(e, ArcLayout::kStartY, s.y * kMm);
        cadPut(e, ArcLayout::kEndX, t.x * kMm);
        cadPut(e, ArcLayout::kEndY, t.y * kMm);
        cadPut<std::int16_t>(e, ArcLayout::kCw, c.storedClockwise ? 1 : 0);
        cadPut(e, ArcLayout::kAspect, static_cast<float>(c.ratio));
        cadPut(e, ArcLayout::kAngle, static_cast<float>(c.rotation));
        return Engine().AddRecord(e);
    }
    // Closes the current object with that layer and mark; its sequence number.
    std::int32_t Close(int layer = 0, int mark = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetMark(static_cast<std::uint8_t>(mark));
        Engine().UpdateObjectExtents(h.Bytes());
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // Every stored object marked deleted.
    void Clear() {
        tPatternWalk walk;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                if (!w->drawing->IsCurrentObject(w->object))
                    w->document->MarkPatternDeleted(w->object);
            },
            &walk);
    }
    void Snip(const Shape& s, bool removeInside, int mark = 0, bool outline = false) {
        cadSnipBoxOrCircle(Engine(), static_cast<std::int16_t>(mark), s.box ? 1 : 0, removeInside ? 1 : 0,
                           outline ? 1 : 0, s.x1 * kMm, s.y1 * kMm, s.x2 * kMm, s.y2 * kMm, s.cx * kMm,
                           s.cy * kMm, s.r * kMm);
    }
    // The live elements of every stored object (mm), in drawing order.
    struct Element {
        int type;
        P2 a, b, centre;
        int direction;
        float ratio;
        int mark;  // the object's mark byte
        int layer;
        bool hatched;           // the object's
        std::int32_t sequence;  // the object's
    };
    std::vector<Element> Live() {
        std::vector<Element> out;
        for (auto& object : Objects()) {
            tPatternHeader h(object.data());
            if (h.GetObjectType() == kObjDeleted)
                continue;
            for (const std::uint8_t* e : Elements(object)) {
                const int type = cadRecordType(e);
                if (type == kRecDeleted)
                    continue;
                Element el{type,           {}, {}, {}, 0, 1, h.GetMark(), h.GetLayer(), h.GetHatch() != 0,
                           h.GetSequence()};
                const auto at = [&](std::int32_t o) {
                    return P2{cadGet<double>(e, o) / kMm, cadGet<double>(e, o + 8) / kMm};
                };
                if (type == kRecLine) {
                    el.a = at(LineLayout::kX1), el.b = at(LineLayout::kX2);
                } else if (type == kRecArc) {
                    el.a = at(ArcLayout::kStartX), el.b = at(ArcLayout::kEndX);
                    el.centre = at(ArcLayout::kCentreX);
                    el.direction = cadGet<std::int16_t>(e, ArcLayout::kCw);
                    el.ratio = cadGet<float>(e, ArcLayout::kAspect);
                } else if (type == kRecPolyline) {
                    el.a = at(PolylineLayout::kVertices);
                } else {
                    el.a = at(12);
                }
                out.push_back(el);
            }
        }
        return out;
    }
};

void ExpectNear(P2 want, P2 got, const std::string& what) {
    EXPECT_NEAR(want.x, got.x, 1e-5) << what;
    EXPECT_NEAR(want.y, got.y, 1e-5) << what;
}

class SnipTable : public BoxSnipTest, public ::testing::WithParamInterface<SnipCase> {};

TEST_P(SnipTable, KeptPiecesAreTheRunsOnTheKeptSide) {
    const SnipCase& c = GetParam();
    AddCurve(c.curve);
    Close();
    const Shape& shape = c.box ? kBox : kCircle;
    Snip(shape, c.removeInside);
    const std::vector<Piece> want = ExpectedPieces(c.curve, shape, c.removeInside);
    const std::vector<Element> got = Live();
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const std::string what = "piece " + std::to_string(i);
        ExpectNear(want[i].first, got[i].a, what + " start");
        ExpectNear(want[i].second, got[i].b, what + " end");
        if (!c.curve.line) {
            ASSERT_EQ(kRecArc, got[i].type);
            ExpectNear({c.curve.x1, c.curve.y1}, got[i].centre, what + " centre");
            EXPECT_EQ(0, got[i].direction);
            EXPECT_EQ(static_cast<float>(c.curve.ratio), got[i].ratio);
        }
    }
}

// Lines: through the shape, from inside out, from outside in, wholly inside,
// beside it by their end codes, and beside a corner with no shared code.
const Curve kCurves[] = {
    {"LineThrough", true, -20, 50, 120, 60},
    {"LineStartInside", true, 50, 50, 150, 80},
    {"LineEndInside", true, -30, 10, 40, 45},
    {"LineInside", true, 30, 40, 70, 60},
    {"LineBeside", true, -50, -50, -10, 200},
    {"LinePastCorner", true, -20, 90, 20, 130},
    // Arcs: a half circle dipping into the box, an arc starting inside that
    // leaves it twice, whole circles starting inside and outside, the same
    // half circle stored clockwise.
    {"HalfCircle", false, 50, 110, 0, 0, 30, 1, 0, 180, 360},
    {"ArcLeavingTwice", false, 50, 50, 0, 0, 60, 1, 0, 45, 225},
    {"CircleStartInside", false, 50, 0, 0, 0, 30, 1, 0, 90, 90},
    {"CircleStartOutside", false, 50, 0, 0, 0, 30, 1, 0, 270, 270},
    {"HalfCircleClockwise", false, 50, 110, 0, 0, 30, 1, 0, 180, 360, true},
    // Ellipses are cut along their own curve.
    {"EllipseArc", false, 50, 50, 0, 0, 70, 2, 30, 0, 300},
    {"WholeEllipse", false, 100, 50, 0, 0, 40, 0.5, 0, 90, 90},
};

std::vector<SnipCase> AllCases() {
    std::vector<SnipCase> cases;
    for (const Curve& c : kCurves)
        for (bool box : {true, false})
            for (bool in : {true, false})
                cases.push_back({c, box, in});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BoxSnip, SnipTable, ::testing::ValuesIn(AllCases()), CaseName);

TEST_F(BoxSnipTest, ArcCrossingTheBoxFourTimesFromInsideLeavesItsTwoOutsideRuns) {
    AddCurve({"", false, 50, 50, 0, 0, 60, 1, 0, 45, 225});
    Close();
    Snip(kBox, true);
    const std::vector<Element> got = Live();
    ASSERT_EQ(2u, got.size());
    for (const Element& e : got) {
        EXPECT_EQ(kRecArc, e.type);
        // Both ends of each run lie on the box.
        for (P2 p : {e.a, e.b})
            EXPECT_TRUE(std::fabs(p.x) < 1e-6 || std::fabs(p.x - 100) < 1e-6 || std::fabs(p.y) < 1e-6 ||
                        std::fabs(p.y - 100) < 1e-6);
    }
}

// An end on the boundary counts as inside and is no crossing: nothing beyond
// it is kept for it, and no piece of no length is made.
TEST_F(BoxSnipTest, EndsOnTheBoundary) {
    const struct {
        const char* name;
        Curve curve;
        bool removeInside;
        std::vector<Piece> left;
    } cases[] = {
        {"touching from outside, inside removed", {"", true, -50, 50, 0, 50}, true, {{{-50, 50}, {0, 50}}}},
        {"touching from outside, outside removed", {"", true, -50, 50, 0, 50}, false, {}},
        {"through to the far side", {"", true, -50, 50, 100, 50}, true, {{{-50, 50}, {0, 50}}}},
        {"from a side outwards, inside removed", {"", true, 0, 50, -50, 60}, true, {{{0, 50}, {-50, 60}}}},
        {"from a side through the box", {"", true, 0, 50, 150, 50}, true, {{{100, 50}, {150, 50}}}},
        {"from a side through the box, outside removed",
         {"", true, 0, 50, 150, 50},
         false,
         {{{0, 50}, {100, 50}}}},
        // A half circle from the left side round the bottom to outside.
        // An arc inside the box with both ends on its bottom side.
        {"arc between two points of a side",
         {"", false, 50, 0, 0, 0, 30, 1, 0, 0, 180},
         false,
         {{{80, 0}, {20, 0}}}},
    };
    for (const auto& c : cases) {
        Drawing().addpat("_");
        AddCurve(c.curve);
        Close();
        Snip(kBox, c.removeInside);
        const std::vector<Element> got = Live();
        ASSERT_EQ(c.left.size(), got.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            ExpectNear(c.left[i].first, got[i].a, c.name);
            ExpectNear(c.left[i].second, got[i].b, c.name);
        }
        Clear();
    }
}

TEST_F(BoxSnipTest, PointLikeElementsGoByTheirOwnPoints) {
    // Box: a dimension needs all three points inside, an arrow both; circle:
    // the dimension's third point alone, the arrow's second point alone.
    const auto dimension = [&](P2 a, P2 b, P2 c) {
        auto r = FromPrototype(kRecLinearDim, cadTextRecordLength(kRecLinearDim, 4));
        const P2 points[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            cadPut(r.data(), 12 + 16 * i, points[i].x * kMm);
            cadPut(r.data(), 20 + 16 * i, points[i].y * kMm);
        }
        Engine().AddRecord(r.data());
    };
    const auto arrow = [&](P2 a, P2 b) {
        auto r = FromPrototype(kRecArrow);
        cadPut(r.data(), ArrowLayout::kX1, a.x * kMm);
        cadPut(r.data(), ArrowLayout::kY1, a.y * kMm);
        cadPut(r.data(), ArrowLayout::kX2, b.x * kMm);
        cadPut(r.data(), ArrowLayout::kY2, b.y * kMm);
        Engine().AddRecord(r.data());
    };
    const auto insert = [&](P2 a) {
        auto r = FromPrototype(kRecBlockInsert);
        cadPut(r.data(), InsertLayout::kX, a.x * kMm);
        cadPut(r.data(), InsertLayout::kY, a.y * kMm);
        Engine().AddRecord(r.data());
    };
    struct Case {
        bool box;
        std::vector<int> left;  // the types kept when removing inside
    } cases[] = {
        // Kept: the text outside, the dimension and the arrow with one point out.
        {true, {kRecText, kRecLinearDim, kRecArrow, kRecBlockInsert}},
        // Kept: the text outside, the dimension whose third point is out, the
        // arrow whose second point is out, the insert outside.
        {false, {kRecText, kRecLinearDim, kRecArrow, kRecBlockInsert}},
    };
    for (const Case& c : cases) {
        Clear();
        AddText(50 * kMm, 50 * kMm, "IN");
        AddText(150 * kMm, 50 * kMm, "OUT");
        if (c.box) {
            dimension({10, 10}, {20, 20}, {30, 30});
            dimension({10, 10}, {20, 20}, {130, 30});
            arrow({10, 10}, {20, 20});
            arrow({10, 10}, {120, 20});
            insert({50, 50});
            insert({-50, 50});
        } else {
            dimension({0, 0}, {100, 100}, {50, 60});  // first two points outside the circle
            dimension({50, 50}, {50, 55}, {95, 95});
            arrow({0, 0}, {50, 60});
            arrow({50, 50}, {95, 95});
            insert({50, 50});
            insert({95, 95});
        }
        Close();
        Snip(c.box ? kBox : kCircle, true);
        std::vector<int> left;
        for (const Element& e : Live())
            left.push_back(e.type);
        EXPECT_EQ(c.left, left) << (c.box ? "box" : "circle");
    }
}

TEST_F(BoxSnipTest, ObjectsTheSnipMustPassOver) {
    Engine().GetLayerTable().SetAllLayersOpen(false);
    const auto [other, hidden, locked] = AddOtherHiddenLockedLayers();
    const auto line = [&](int layer, int mark) {
        AddLine(-20 * kMm, 50 * kMm, 120 * kMm, 50 * kMm);
        return Close(layer, mark);
    };
    line(hidden, 0);
    line(locked, 0);
    line(other, 0);  // not the current layer, all-layers switch off
    line(0, 1);      // another mark than the pass's
    AddLine(-20 * kMm, 50 * kMm, 120 * kMm, 50 * kMm);
    tPatternHeader(Drawing().CurrentObject()).SetObjectType(kObjFileblock);
    Close();
    Snip(kBox, true);
    const std::vector<Element> got = Live();
    ASSERT_EQ(5u, got.size());
    for (const Element& e : got) {
        ExpectNear({-20, 50}, e.a, "start");
        ExpectNear({120, 50}, e.b, "end");
    }
    // While only working objects are drawn (TOGPBOX), unmarked objects are passed over too.
    Engine().GetLayerTable().SetAllLayersOpen(true);
    cadPut<std::int16_t>(Engine().GetPrototype(kRecViewSettings), 10, 1);
    Snip(kBox, true);
    EXPECT_EQ(5u, Live().size());
    cadPut<std::int16_t>(Engine().GetPrototype(kRecViewSettings), 10, 0);
    // With every layer open the other layer's line is cut.
    Snip(kBox, true);
    EXPECT_EQ(6u, Live().size());
}

TEST_F(BoxSnipTest, AnObjectWellInsideTheCircleGoesWhole) {
    AddLine(45 * kMm, 45 * kMm, 55 * kMm, 55 * kMm);
    AddText(50 * kMm, 52 * kMm, "T");
    const std::int32_t sequence = Close();
    AddLine(0, 0, 200 * kMm, 0);
    Close();
    Snip(kCircle, true);
    for (auto& object : Objects()) {
        if (tPatternHeader(object.data()).GetSequence() == sequence) {
            EXPECT_EQ(kObjDeleted, tPatternHeader(object.data()).GetObjectType());
        }
    }
    const std::vector<Element> got = Live();
    ASSERT_EQ(1u, got.size());
    ExpectNear({200, 0}, got[0].b, "the line beside the circle");
}

TEST_F(BoxSnipTest, PolylinesAndHatchedObjectsAreHandedToTheClips) {
    AddPolyline({{-50 * kMm, 50 * kMm}, {150 * kMm, 50 * kMm}});
    Close();
    Square(50 * kMm, 50 * kMm, 100 * kMm, 1);
    Snip(kBox, true);
    std::set<std::int32_t> hatched;  // the sequence numbers of hatched objects left
    std::vector<Element> open;
    for (const Element& e : Live()) {
        if (!e.hatched) {
            open.push_back(e);
            continue;
        }
        hatched.insert(e.sequence);
        // The rebuilt boundary keeps out of the box.
        EXPECT_TRUE(e.a.x >= 100 - 1e-6 || e.a.y >= 100 - 1e-6) << e.a.x << " " << e.a.y;
    }
    // One rebuilt hatched object: what the clip made is not cut again.
    EXPECT_EQ(1u, hatched.size());
    ASSERT_EQ(2u, open.size());
    EXPECT_EQ(kRecLine, open[0].type);
    ExpectNear({-50, 50}, open[0].a, "the run before the box");
    EXPECT_EQ(kRecPolyline, open[1].type);
    ExpectNear({100, 50}, open[1].a, "the run after the box");
}

// A piece that cannot be inserted leaves the element, and the rest of its
// object, as they were.
TEST_F(BoxSnipTest, ARefusedInsertionLeavesTheRestOfTheObject) {
    const struct {
        const char* name;
        Curve cut;
        int roomFor;  // records that may still be inserted
    } cases[] = {
        {"split line", {"", true, -20, 50, 120, 50}, 0},
        // A whole circle about the box, starting outside: five pieces.
        {"circle of five pieces", {"", false, 50, 50, 0, 0, 60, 1, 0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        Clear();
        AddCurve(c.cut);
        AddLine(40 * kMm, 40 * kMm, 60 * kMm, 60 * kMm);  // inside: would go
        const std::int32_t length = tPatternHeader(Drawing().CurrentObject()).GetObjectLength();
        Close();
        const std::vector<Element> before = Live();
        cadMaxPatternSize = length + c.roomFor * cadRecordLength(Engine().GetPrototype(kRecArc));
        Snip(kBox, true);
        cadMaxPatternSize = kDefaultMaxPatternSize;
        const std::vector<Element> after = Live();
        ASSERT_EQ(before.size(), after.size()) << c.name;
        for (std::size_t i = 0; i < after.size(); ++i) {
            ExpectNear(before[i].a, after[i].a, c.name);
            ExpectNear(before[i].b, after[i].b, c.name);
        }
        EXPECT_EQ("Insertel: object too large to snip.", Shown("MessageBox").at(0)) << c.name;
        uiClearAnswers();
    }
}

TEST_F(BoxSnipTest, UndoPutsTheCutLineBack) {
    AddLine(-20 * kMm, 50 * kMm, 120 * kMm, 60 * kMm);
    AddCurve({"", false, 50, 110, 0, 0, 30, 1, 0, 180, 360});
    Close();
    Snip(kBox, true);
    ASSERT_EQ(4u, Live().size());
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(0, cadUndo(Engine()));
    const std::vector<Element> got = Live();
    ASSERT_EQ(2u, got.size());
    ExpectNear({-20, 50}, got[0].a, "line start");
    ExpectNear({120, 60}, got[0].b, "line end");
    EXPECT_EQ(kRecArc, got[1].type);
}

TEST_F(BoxSnipTest, TheOutlineIsAddedByAMarkedPassAndUndoneWithIt) {
    AddLine(-50 * kMm, 50 * kMm, 150 * kMm, 50 * kMm);
    Close(0, 1);
    Snip(kBox, true, 0, true);
    EXPECT_EQ(1u, Live().size());  // the pass of mark 0 adds no outline
    Snip(kBox, true, 1, true);
    ASSERT_EQ(6u, Live().size());
    EXPECT_EQ(0, cadUndo(Engine()));
    Drawing().addpat("_");
    const std::vector<Element> got = Live();
    ASSERT_EQ(1u, got.size());
    ExpectNear({-50, 50}, got[0].a, "the line back");
    ExpectNear({150, 50}, got[0].b, "the line back");
}

TEST_F(BoxSnipTest, SnipVerbCutsThenCutsAgainWhereTheBoxIsMoved) {
    AddLine(-50 * kMm, 50 * kMm, 300 * kMm, 50 * kMm);
    Close();
    // Box, inside, outline; the box from (0, 0) to (100, 100), then moved by
    // its first corner to (150, 0); the third entry is cancelled.
    EXPECT_EQ(0, Commands().InvokeVerb(
                     "SNIP",
                     ("Y Y Y " + Pt(0, 0) + " " + Pt(100 * kMm, 100 * kMm) + " " + Pt(150 * kMm, 0)).c_str(),
                     false));
    std::vector<Element> lines, outline;
    for (const Element& e : Live())
        (e.mark == 1 ? outline : lines).push_back(e);
    ASSERT_EQ(3u, lines.size());
    ExpectNear({-50, 50}, lines[0].a, "first");
    ExpectNear({0, 50}, lines[0].b, "first");
    ExpectNear({100, 50}, lines[1].a, "middle");
    ExpectNear({150, 50}, lines[1].b, "middle");
    ExpectNear({250, 50}, lines[2].a, "last");
    ExpectNear({300, 50}, lines[2].b, "last");
    // One outline of four lines per place, from the pass of mark 1 only.
    ASSERT_EQ(8u, outline.size());
    ExpectNear({0, 0}, outline[0].a, "first outline");
    ExpectNear({150, 0}, outline[4].a, "second outline");
}

TEST_F(BoxSnipTest, SnipVerbWithACircleAndItsCancels) {
    AddLine(-50 * kMm, 50 * kMm, 150 * kMm, 50 * kMm);
    Close();
    // Circle, outside, no outline: centre (50, 50), radius point 40 mm away.
    EXPECT_EQ(0,
              Commands().InvokeVerb(
                  "SNIP", ("N N N " + Pt(50 * kMm, 50 * kMm) + " " + Pt(90 * kMm, 50 * kMm)).c_str(), false));
    std::vector<Element> got = Live();
    ASSERT_EQ(1u, got.size());
    ExpectNear({10, 50}, got[0].a, "chord start");
    ExpectNear({90, 50}, got[0].b, "chord end");
    // A cancelled first entry ends the command with -1 and changes nothing.
    EXPECT_EQ(-1, Commands().InvokeVerb("SNIP", "Y Y N", false));
    EXPECT_EQ(-1, Commands().InvokeVerb("SNIP", ("N Y N " + Pt(0, 0)).c_str(), false));
    EXPECT_EQ(1u, Live().size());
}

}  // namespace

namespace {

// The layer the detail's layer question answers (-1 cancels).
int gChosenLayer = -1;
int ChooseTestLayer(tDrawingDocument&, const char*) {
    return gChosenLayer;
}

class ExpandTest : public BoxSnipTest {
public:
    void SetUp() override {
        BoxSnipTest::SetUp();
        gChosenLayer = -1;
    }
    std::string P(double xmm, double ymm) { return Pt(xmm * kMm, ymm * kMm); }
    int Expand(const std::string& answers) {
        Type(answers);
        return cadExpand(Engine(), ChooseTestLayer);
    }
    std::vector<Element> Marked(int mark, int type) {
        std::vector<Element> out;
        for (const Element& e : Live())
            if (e.mark == mark && e.type == type)
                out.push_back(e);
        return out;
    }
};

TEST_F(ExpandTest, TheDetailIsACutScaledCopyWhereTheUserPlacedIt) {
    AddLine(-50 * kMm, 50 * kMm, 50 * kMm, 50 * kMm);
    AddText(200 * kMm, 200 * kMm, "FAR");
    Close();
    // Box (0, 40)-(20, 60), magnification 3, placed at (500, 500); the layer question cancelled.
    EXPECT_EQ(0, Expand("Y N " + P(0, 40) + " " + P(20, 60) + " 3 " + P(500, 500)));
    const std::vector<Element> source = Marked(0, kRecLine), copy = Marked(2, kRecLine);
    ASSERT_EQ(1u, source.size());
    ExpectNear({-50, 50}, source[0].a, "source");
    ExpectNear({50, 50}, source[0].b, "source");
    // The copy keeps mark 2: 0..20 at y 50, three times as long about (10, 50), moved to (500, 500).
    ASSERT_EQ(1u, copy.size());
    ExpectNear({470, 500}, copy[0].a, "detail");
    ExpectNear({530, 500}, copy[0].b, "detail");
    EXPECT_TRUE(Marked(2, kRecText).empty());
}

TEST_F(ExpandTest, TheDetailGoesToTheChosenLayerWithItsMagnification) {
    const struct {
        const char* factor;
        const char* layerFactor;
        double scale;
        float stored;
    } cases[] = {
        {"4", "2.5", 4, 2.5f},
        {"0", "0", 0.01, 0.01f},  // at least 0.01
        {"-2", "-1", 0.01, 0.01f},
    };
    tLayerTable& layers = Engine().GetLayerTable();
    gChosenLayer = layers.Add("DETAIL");
    for (const auto& c : cases) {
        Clear();
        AddLine(-50 * kMm, 50 * kMm, 50 * kMm, 50 * kMm);
        Close();
        ASSERT_EQ(0, Expand(std::string("Y N ") + P(0, 40) + " " + P(20, 60) + " " + c.factor + " " +
                            P(500, 500) + " " + c.layerFactor));
        std::vector<Element> detail;
        for (const Element& e : Live())
            if (e.layer == gChosenLayer)
                detail.push_back(e);
        ASSERT_EQ(1u, detail.size()) << c.factor;
        EXPECT_EQ(0, detail[0].mark);
        EXPECT_NEAR(20 * c.scale, detail[0].b.x - detail[0].a.x, 1e-6) << c.factor;
        const tLayerDef& def = layers.layers[static_cast<std::size_t>(gChosenLayer)];
        EXPECT_EQ(c.stored, def.GetMagX());
        EXPECT_EQ(c.stored, def.GetMagY());
        EXPECT_TRUE(Marked(2, kRecLine).empty());
    }
}

TEST_F(ExpandTest, ACircleDetailWithItsOutlinesAndTheArrowBetweenThem) {
    AddLine(-50 * kMm, 0, 50 * kMm, 0);
    Close();
    // Circle about (0, 0) through (10, 0), magnification 2, placed at (100, 0), arrow wanted.
    EXPECT_EQ(0, Expand("N Y " + P(0, 0) + " " + P(10, 0) + " 2 " + P(100, 0) + " Y"));
    const std::vector<Element> copy = Marked(2, kRecLine);
    ASSERT_EQ(1u, copy.size());
    ExpectNear({80, 0}, copy[0].a, "detail");
    ExpectNear({120, 0}, copy[0].b, "detail");
    // The enlarged circle round the detail, and the circle at its first place.
    const std::vector<Element> enlarged = Marked(2, kRecArc), first = Marked(0, kRecArc);
    ASSERT_EQ(1u, enlarged.size());
    ExpectNear({100, 0}, enlarged[0].centre, "enlarged");
    ExpectNear({120, 0}, enlarged[0].a, "enlarged");
    ASSERT_EQ(1u, first.size());
    ExpectNear({0, 0}, first[0].centre, "first place");
    ExpectNear({10, 0}, first[0].a, "first place");
    // The arrow joins the facing edges.
    const std::vector<Element> arrows = Marked(0, kRecArrow);
    ASSERT_EQ(1u, arrows.size());
    ExpectNear({80, 0}, arrows[0].a, "arrow tail");
}

TEST_F(ExpandTest, ObjectsOfMarkTwoAreNotCopiedAgainAndUndoTakesTheCopiesAway) {
    AddLine(5 * kMm, 50 * kMm, 15 * kMm, 50 * kMm);
    Close();
    AddLine(5 * kMm, 45 * kMm, 15 * kMm, 45 * kMm);
    Close(0, 2);
    EXPECT_EQ(0, Expand("Y N " + P(0, 40) + " " + P(20, 60) + " 1 " + P(10, 150)));
    // The source, its copy, and the object that was of mark 2 already, moved with the copies.
    EXPECT_EQ(1u, Marked(0, kRecLine).size());
    EXPECT_EQ(2u, Marked(2, kRecLine).size());
    while (cadUndo(Engine()) == 0) {
    }
    const std::vector<Element> left = Live();
    ASSERT_EQ(2u, left.size());
    ExpectNear({5, 50}, left[0].a, "source");
    ExpectNear({5, 45}, left[1].a, "mark 2 object");
}

TEST_F(ExpandTest, ACancelledEntryEndsWithMinusOne) {
    AddLine(-50 * kMm, 50 * kMm, 50 * kMm, 50 * kMm);
    Close();
    EXPECT_EQ(-1, Expand("Y N " + P(0, 40)));
    EXPECT_EQ(-1, Expand("N N " + P(0, 40)));
    EXPECT_EQ(-1, Expand("Y N " + P(0, 40) + " " + P(20, 60) + " 2"));
    EXPECT_EQ(1u, Live().size());
}

}  // namespace
