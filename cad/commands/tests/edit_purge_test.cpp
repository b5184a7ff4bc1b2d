// PURGE and the duplicate removal: element sameness by type, drawings with
// known duplicates and near misses, values either side of the index's cell
// boundaries, and the verb's questions and undo lists.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/edit/purge.h"
#include "cad/edit/undo_redo.h"
#include "cad/store/drawing_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "edit_prompts.h"
#include "macro_fixture.h"

namespace {

using Record = std::vector<std::uint8_t>;

// Builds small drawings out of hand-made element records, runs the purge code on them and reads
// back which elements are still live. The record builders fill in prototypes, Object appends them
// to the current object, and Close names that object and starts the next one. Tests keep the
// sequence number Close returns and pass it to Live after the run, so they hold no pointer into
// the drawing while it is being edited. A scripted prompt object answers the verb's questions and
// is attached only between SetUp and TearDown.
class EditPurgeTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        // Detached before the base teardown, because the prompts hold a pointer to a member of
        // this fixture.
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }

    Record Line(double x1, double y1, double x2, double y2) {
        Record r = FromPrototype(kRecLine);
        cadPut(r.data(), LineLayout::kX1, x1);
        cadPut(r.data(), LineLayout::kY1, y1);
        cadPut(r.data(), LineLayout::kX2, x2);
        cadPut(r.data(), LineLayout::kY2, y2);
        // A fixed pen makes two lines from this builder differ in their ends alone; the pen case
        // overwrites it with 2.
        cadPut(r.data(), LineLayout::kPen, std::int32_t(1));
        return r;
    }
    // An arc from the start to the end about the centre, turning by the direction word.
    Record Arc(double sx, double sy, double cx, double cy, double ex, double ey, std::int16_t cw) {
        Record r = FromPrototype(kRecArc);
        const double values[] = {sx, sy, cx, cy, ex, ey};
        // The six doubles lie one after another from byte 12: start at 12 and 20, centre at 28 and
        // 36, end at 44 and 52.
        for (int i = 0; i < 6; ++i)
            cadPut(r.data(), 12 + 8 * i, values[i]);
        cadPut(r.data(), ArcLayout::kCw, cw);
        return r;
    }
    Record Text(double x, double y, const std::string& text) {
        // The record length depends on the character count, so it is worked out before the
        // prototype is made; "ROAD" asks for room for 4 characters and "ROADS" for 5.
        Record r =
            FromPrototype(kRecText, cadTextRecordLength(kRecText, static_cast<std::int32_t>(text.size())));
        cadPut(r.data(), TextLayout::kX, x);
        cadPut(r.data(), TextLayout::kY, y);
        std::memcpy(r.data() + TextLayout::kText, text.c_str(), text.size());
        return r;
    }
    // A polyline whose vertex records are the points in order.
    Record Polyline(const std::vector<std::pair<double, double>>& points) {
        // Room for the fixed part plus one vertex record per point, so three points need three
        // times kVertexSize after kVertices.
        const std::int32_t length = PolylineLayout::kVertices +
                                    PolylineLayout::kVertexSize * static_cast<std::int32_t>(points.size());
        Record r = FromPrototype(kRecPolyline, length);
        cadPut(r.data(), PolylineLayout::kCount, static_cast<std::int16_t>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::uint8_t* v = r.data() + PolylineLayout::kVertices + PolylineLayout::kVertexSize * i;
            // Cleared first so that whatever a vertex holds beyond its two coordinates is zero,
            // and two polylines through the same points have equal vertex bytes.
            std::memset(v, 0, PolylineLayout::kVertexSize);
            cadPut(v, 0, points[i].first);
            cadPut(v, 8, points[i].second);
        }
        return r;
    }

    // Closes the current object with the given name, layer and hatch; its sequence number.
    std::int32_t Close(const char* name, int layer = 0, std::int32_t hatch = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetName(name);
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetHatch(hatch);
        h.SetMark(0);
        // Read before addpat, after which the current object is a new one and later records go
        // there.
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::int32_t Object(const char* name, const std::vector<Record>& records, int layer = 0,
                        std::int32_t hatch = 0) {
        // Records are appended in list order, which is also the order in which Live reports their
        // types.
        for (const Record& r : records)
            Engine().AddRecord(r.data());
        return Close(name, layer, hatch);
    }

    // The live element types of a stored object by sequence number (none when
    // the object is deleted: the store drops emptied objects too).
    std::vector<int> Live(std::int32_t sequence) {
        std::vector<int> types;
        tPatternWalk walk;
        // The walk's callback captures nothing, so the number sought and the result list reach it
        // through the walk's data pointer.
        struct Find {
            std::int32_t sequence;
            std::vector<int>* types;
        } find{sequence, &types};
        walk.data = &find;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& f = *static_cast<Find*>(w->data);
                tPatternHeader h(w->object);
                // The still open current object is left out along with deleted ones, so an empty
                // result means that no live element of a closed object has this number.
                if (h.GetSequence() != f.sequence || w->drawing->IsCurrentObject(w->object) ||
                    h.GetObjectType() == kObjDeleted)
                    return;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) != kRecDeleted)
                        f.types->push_back(cadRecordType(e));
                    return true;
                });
            },
            &walk);
        return types;
    }

    EditPrompts user;
};

TEST_F(EditPurgeTest, ElementSamenessByType) {
    Record line = Line(0, 0, 1000, 500);
    Record otherPen = line;
    cadPut(otherPen.data(), LineLayout::kPen, std::int32_t(2));
    Record widthWithin = line, widthOutside = line;
    // An addition this small changes a float only when the width is near zero; either way the two
    // lines have to compare as the same.
    cadPut(widthWithin.data(), 54, cadGet<float>(line.data(), 54) + 1e-13f);
    cadPut(widthOutside.data(), 54, 0.5f);
    Record damaged = line;
    // Overwrites the length at the head of the record. The damaged record is compared with itself
    // and still expected to differ, so equal bytes alone don't make two elements the same.
    cadPut(damaged.data(), 0, std::int32_t(40));
    Record deleted = line;
    cadPut(deleted.data(), 4, std::int16_t(kRecDeleted));

    // A quarter circle from (100, 0) to (0, 100) about the origin. Swapping the ends gives the
    // same curve only if the direction word changes too; with the old direction it would run round
    // the other three quarters.
    Record arc = Arc(100, 0, 0, 0, 0, 100, 0);
    Record text = Text(10, 20, "ROAD");
    Record taller = text;
    cadPut(taller.data(), TextLayout::kHeight, cadGet<float>(text.data(), TextLayout::kHeight) + 1.0f);
    // An open path, so it may be read backwards but not started at another vertex: from (100, 0)
    // via (100, 100) to (0, 0) it would have a diagonal that this one lacks.
    Record polyline = Polyline({{0, 0}, {100, 0}, {100, 100}});

    // The end cases show that the tolerance grows with the value. At 1000 a relative 1e-13 is a
    // shift of 1e-10 and still matches, while a shift of only 1e-11 at zero does not. A relative
    // 1e-9 at 1000, a shift of 1e-6, is too much.
    const struct {
        const char* what;
        Record a, b;
        int same;
    } cases[] = {
        {"line twice", line, line, 1},
        {"line reversed", line, Line(1000, 500, 0, 0), 1},
        {"end 1e-13 relative away", line, Line(0, 0, 1000 * (1 + 1e-13), 500), 1},
        {"end 1e-9 relative away", line, Line(0, 0, 1000 * (1 + 1e-9), 500), 0},
        {"start 1e-13 from zero", line, Line(1e-13, 0, 1000, 500), 1},
        {"start 1e-11 from zero", line, Line(1e-11, 0, 1000, 500), 0},
        {"pen", line, otherPen, 0},
        {"width within tolerance", line, widthWithin, 1},
        {"width", line, widthOutside, 0},
        {"damaged length", damaged, damaged, 0},
        {"deleted records", deleted, deleted, 0},
        {"line against arc", line, arc, 0},
        {"arc reversed, other direction", arc, Arc(0, 100, 0, 0, 100, 0, 1), 1},
        {"arc reversed, same direction", arc, Arc(0, 100, 0, 0, 100, 0, 0), 0},
        {"arc, same ends, other direction", arc, Arc(100, 0, 0, 0, 0, 100, 1), 0},
        {"text twice", text, Text(10, 20, "ROAD"), 1},
        {"text other string", text, Text(10, 20, "ROADS"), 0},
        {"text font height", text, taller, 0},
        {"polyline reversed", polyline, Polyline({{100, 100}, {100, 0}, {0, 0}}), 1},
        {"polyline turned", polyline, Polyline({{100, 0}, {100, 100}, {0, 0}}), 0},
        {"polyline shorter", polyline, Polyline({{0, 0}, {100, 0}}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cadSameElement(c.a.data(), c.b.data()), c.same) << c.what;
        // Sameness has to be symmetric, since the order in which the removal meets two elements
        // must not decide the result.
        EXPECT_EQ(cadSameElement(c.b.data(), c.a.data()), c.same) << c.what << ", swapped";
    }
}

TEST_F(EditPurgeTest, KnownDuplicatesGoAndNearMissesStay) {
    const Record a = Line(0, 0, 1000, 0), reversed = Line(1000, 0, 0, 0);
    // The end is off by a relative 1e-6, far more than the tolerance allows, so this line has to
    // survive beside its neighbour.
    const Record nearMiss = Line(0, 0, 1000.001, 0);
    const Record label = Text(500, 10, "A1");
    const std::int32_t first = Object("P", {a, label});
    const std::int32_t copy = Object("P", {a, label});  // only its sequence number differs
    const std::int32_t renamed = Object("Q", {reversed, nearMiss, label, label});
    // The same elements on another layer, and below under another hatch, are not duplicates; both
    // objects are expected to stay complete.
    const std::int32_t otherLayer = Object("R", {a, label}, 1);
    const std::int32_t hatched = Object("S", {a}, 0, 3);
    const std::int32_t polylines =
        Object("T", {Polyline({{0, 0}, {5, 5}, {9, 0}}), Polyline({{9, 0}, {5, 5}, {0, 0}})});

    const tDuplicateCounts counts = cadRemoveDuplicates(Engine());
    // The copy of P goes as one object and its two elements are not added to the element count,
    // which covers only elements taken out singly.
    EXPECT_EQ(counts.objects, 1);
    EXPECT_EQ(counts.elements, 4);  // Q's line and both texts, T's second polyline
    EXPECT_EQ(Live(first), (std::vector<int>{kRecLine, kRecText}));
    EXPECT_EQ(Live(copy), std::vector<int>{});
    EXPECT_EQ(Live(renamed), std::vector<int>{kRecLine});
    EXPECT_EQ(Live(otherLayer), (std::vector<int>{kRecLine, kRecText}));
    EXPECT_EQ(Live(hatched), std::vector<int>{kRecLine});
    EXPECT_EQ(Live(polylines), std::vector<int>{kRecPolyline});
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(Shown("MessageBox"),
              std::vector<std::string>{"1 Duplicate patterns and 4 duplicate elements removed"});

    // A second run finds nothing more.
    const tDuplicateCounts again = cadRemoveDuplicates(Engine());
    // Neither count can be negative, so a zero sum means that both are zero.
    EXPECT_EQ(again.objects + again.elements, 0);
}

// Values a few steps of the last bit apart still match when the index puts
// them in neighbouring cells; values a millionth apart never do.
TEST_F(EditPurgeTest, NeighbouringCellsAreSearched) {
    // Goes through the bit pattern: the low 20 bits are cleared and the lower 19 of them set,
    // leaving bit 19 clear. For a positive value one step up turns 0x7FFFF into 0x80000, and the
    // two steps taken below end at 0x80001.
    const auto lastBefore = [](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        bits = (bits & ~std::uint64_t{0xFFFFF}) | 0x7FFFF;  // the last value of its cell
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    const double values[] = {
        lastBefore(1.0), lastBefore(12345.678), lastBefore(-98765432.1), lastBefore(3e9), 0.0, 1.0, -1.0};
    std::vector<std::int32_t> kept, moved, missed;
    double y = 0;
    for (double v : values) {
        // Puts the lines of each value 100000 apart in y, so a line can match only those made in
        // the same round.
        y += 100000;
        const double up = std::nextafter(std::nextafter(v, 1e300), 1e300);
        kept.push_back(Object("K", {Line(v, y, 7, y + 1)}));
        moved.push_back(Object("M", {Line(7, y + 1, up, y)}));  // reversed, across the boundary
        // The added 1 keeps the shift above zero when the value is 0: there it is 1e-6, and at 1.0
        // it is 2e-6.
        missed.push_back(Object("N", {Line(v + (std::fabs(v) + 1) * 1e-6, y, 7, y + 1)}));
    }
    const tDuplicateCounts counts = cadRemoveDuplicates(Engine());
    // One removal per value, the M line; an N line matched by mistake would push the count above
    // seven.
    EXPECT_EQ(counts.elements, static_cast<long>(std::size(values)));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(Live(kept[i]), std::vector<int>{kRecLine}) << values[i];
        EXPECT_TRUE(Live(moved[i]).empty()) << values[i];
        EXPECT_EQ(Live(missed[i]), std::vector<int>{kRecLine}) << values[i];
    }
}

TEST_F(EditPurgeTest, PurgeAsksFirstAndEmptiesTheUndoLists) {
    const Record a = Line(0, 0, 1000, 0);
    Object("P", {a});
    const std::int32_t copy = Object("P", {a});
    // An earlier edit's step.
    Engine().ClearUndo();
    // Leaves one step on the undo list, so that the declined purge can be seen to keep it and the
    // accepted one to drop it.
    Engine().PushUndo(Drawing().CurrentObject());

    // Three answers for three questions. With each declined, the duplicate, the undo step and the
    // message list stay as they were.
    EXPECT_EQ(Commands().InvokeVerb("PURGE", "N N N", false), 0);
    EXPECT_EQ(Live(copy), std::vector<int>{kRecLine});
    EXPECT_FALSE(Engine().UndoStack().undo.IsEmpty());
    EXPECT_TRUE(Shown("MessageBox").empty());

    // Only the first question is accepted, and that is enough to remove the duplicate object and
    // to empty the undo list.
    EXPECT_EQ(Commands().InvokeVerb("PURGE", "Y N N", false), 0);
    EXPECT_EQ(Live(copy), std::vector<int>{});
    // Fails because the step pushed above is gone, and its message becomes the second one in the
    // list checked next.
    EXPECT_EQ(Commands().InvokeVerb("UNDO", "", false), -1);
    EXPECT_EQ(
        Shown("MessageBox"),
        (std::vector<std::string>{"1 Duplicate patterns and 0 duplicate elements removed", "Undo is empty"}));
}

TEST_F(EditPurgeTest, StaleObjectExtentsAreRecomputed) {
    Object("P", {Line(10, 20, 300, 400)});
    tPatternWalk walk;
    const auto extents = [&] {
        std::vector<double> values;
        walk.data = &values;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                // The open current object is skipped, so the list holds just the four values of P
                // in the order minimum x, minimum y, maximum x, maximum y.
                if (!w->drawing->IsCurrentObject(w->object))
                    for (std::int32_t at : {PatternLayout::kMinX, PatternLayout::kMinY, PatternLayout::kMaxX,
                                            PatternLayout::kMaxY})
                        static_cast<std::vector<double>*>(w->data)->push_back(
                            tPatternHeader(w->object).Get(at));
            },
            &walk);
        return values;
    };
    // P was closed first and so is the first object; its true maximum x is 300.
    tPatternHeader(Drawing().FirstObject()).Set(PatternLayout::kMaxX, 9999);  // stale
    // Building the drawing may have set the flag already. Clearing it makes the check below prove
    // that the recomputation itself reports a change.
    Drawing().SetChanged(false);
    cadRecomputeAllExtents(Engine());
    EXPECT_TRUE(Drawing().IsChanged());
    EXPECT_EQ(extents(), (std::vector<double>{10, 20, 300, 400}));
}

}  // namespace
