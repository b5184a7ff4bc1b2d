/*
 * Fills a drawing store with small objects and checks which of them a walk offers to its callback,
 * and in what order. The callback writes to a log reached through the data pointer of the walk and
 * steers the walk through its continue code. Stored objects come first, in stream order, and the
 * object being built comes last. Sequence numbers start at 1 and rise as objects are closed, so a
 * skipped or repeated object shows up as a gap or a double.
 */
#include <set>

#include "scripted_prompts.h"
#include "store_fixture.h"

namespace {

// Rectangles are min x, min y, max x, max y, and the bounds are inclusive: sharing the single
// corner (0,0) is enough, while ending at -0.1 misses.
TEST(WalkFilters, RectsOverlapWhenTheyTouch) {
    const double rect[4] = {0, 0, 10, 10};
    struct Case {
        double extents[4];
        bool overlap;
    } cases[] = {
        {{-5, -5, 0, 0}, true},         {{10, 10, 20, 20}, true}, {{-5, 0, -0.1, 5}, false},
        {{11, 0, 12, 5}, false},        {{2, 11, 3, 12}, false},  {{2, -9, 3, -1}, false},
        {{-100, -100, 100, 100}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.overlap, cadRectsOverlap(rect, c.extents)) << c.extents[0];
}

// The summary is one byte, so a code is matched by its remainder modulo 8: 11 looks at bit 3, as 3
// does. A match therefore means that the mark may be present, not that it is. Code 100 accepts any
// bit except bit 0, so 0x81 matches and 0x01 does not.
TEST(WalkFilters, KindFilter) {
    struct Case {
        int code, summary;
        bool match;
    } cases[] = {{3, 0x08, true},   {3, 0x04, false},  {11, 0x08, true},  {100, 0x01, false},
                 {100, 0x02, true}, {100, 0x80, true}, {100, 0x81, true}, {100, 0x00, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.match, cadKindFilterMatches(static_cast<std::uint8_t>(c.code),
                                                static_cast<std::uint8_t>(c.summary)))
            << c.code << " " << c.summary;
    }
}

class ObjectWalk : public StoreTest {
public:
    ScriptedPrompts prompts;
    void Store(int count, int mark = 0, int layer = 0, double x = 0, int lines = 1) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < lines; ++k)
                AddLine(x, 0, x + 1, 1);
            tPatternHeader h(Drawing().CurrentObject());
            h.SetMark(static_cast<std::uint8_t>(mark));
            h.SetLayer(static_cast<std::int16_t>(layer));
            Drawing().addpat("_");
        }
    }
    // The walk is taken by value, so a caller's request stays unchanged and the pointer to the
    // local log does not outlive the call in it.
    WalkLog Run(tPatternWalk walk, tPatternCallback callback = LogObject) {
        WalkLog log;
        walk.data = &log;
        Engine().ForEachPattern(callback, &walk);
        return log;
    }
};

TEST_F(ObjectWalk, SingleDrawingInStreamOrderThenTheCurrentObject) {
    Store(3);
    AddLine(0, 0, 1, 1);
    WalkLog log = Run({});
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}), log.sequences);
}

TEST_F(ObjectWalk, StopOnTheFirstObjectOffersNothingElse) {
    Store(3);
    WalkLog log = Run({}, [](tPatternWalk* w) {
        LogObject(w);
        // A continue code of -1 ends the walk altogether. Even the object being built, normally
        // offered last, is left out.
        w->continueCode = -1;
    });
    EXPECT_EQ((std::vector<std::int32_t>{1}), log.sequences);
}

TEST_F(ObjectWalk, DeletingTheVisitedObjectOffersTheOneThatMovedUp) {
    Store(4);
    WalkLog log = Run({}, [](tPatternWalk* w) {
        LogObject(w);
        if (tPatternHeader(w->object).GetSequence() == 2 && !w->drawing->IsCurrentObject(w->object)) {
            w->drawing->DeletePattern(w->object);
            // Deleting closes the gap, so the next object now lies at the address just visited. A
            // code of 0 makes the walk offer that address again. Advancing instead would pass over
            // object 3.
            w->continueCode = 0;
        }
    });
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4, 5}), log.sequences);
    std::int32_t remaining = 0;
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        ++remaining;
    EXPECT_EQ(3, remaining);
}

// Filters work on the summary of a drawing, and a drawing that holds objects of both groups is
// offered whole. The counts are therefore checked against bounds: no fewer than the matching
// group, clearly fewer than all 1500.
TEST_F(ObjectWalk, FiltersSkipWholeDrawingsBySummary) {
    cadVmemSettings().memoryLimit = 0;
    Store(700, 0, 0, 0, 10);     // drawing 0 and on: mark 0, layer 0, x 0
    Store(800, 7, 1, 1000, 10);  // later drawings: mark 7, layer 1, x 1000
    tVirtualDrawing& vd = Drawing();
    ASSERT_GT(vd.GetDrawingCount(), 2);
    Engine().GetLayerTable().Add("HIDDEN");
    Engine().GetLayerTable().layers[1].SetVisibility(0);

    tPatternWalk any;
    any.kindFilter = 100;
    WalkLog marked = Run(any);
    for (std::size_t i = 0; i + 1 < marked.sequences.size(); ++i)
        EXPECT_GT(marked.sequences[i], 0);
    EXPECT_GE(marked.sequences.size(), 800u);  // mark 7 counts as marked
    EXPECT_LT(marked.sequences.size(), 1400u);

    tPatternWalk visible;
    visible.visibleLayersOnly = 1;
    WalkLog shown = Run(visible);
    EXPECT_LT(shown.sequences.size(), 1000u);
    EXPECT_GE(shown.sequences.size(), 700u);

    tPatternWalk window;
    window.useRectangle = 1;
    const double rect[4] = {-10, -10, 10, 10};
    std::copy(rect, rect + 4, window.rectangle);
    WalkLog near = Run(window);
    EXPECT_GE(near.sequences.size(), 700u);
    EXPECT_LT(near.sequences.size(), 1000u);
}

TEST_F(ObjectWalk, ChangeableOnlySkipsSeedLevelsAndVisitsTheCurrentObjectFromAChangeableDrawing) {
    Store(2);
    tDrawingPlacement seed;
    seed.seedId = 1;
    // The seed level takes place 0, ahead of the drawing with the two objects, so the walk has to
    // step over it before it finds anything. It must also leave a changeable drawing current,
    // because the object being built is offered from there.
    ASSERT_EQ(0, Drawing().adddrg(0, false, "SEED", seed));
    Drawing().Entry(0).storedLength = 0;
    tPatternWalk walk;
    walk.changeableOnly = 1;
    WalkLog log = Run(walk);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), log.sequences);
    EXPECT_TRUE(Drawing().GetEntry(Drawing().GetCurrentDrawing()).changeable);
}

TEST_F(ObjectWalk, AnyVisibleLayerInSet) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.Add("A");
    layers.layers[1].SetVisibility(0);
    // Layer n is bit n of the set, and 128 bytes cover 1024 layers. Hidden layers and numbers
    // beyond the table do not count as visible.
    std::uint8_t bits[128] = {};
    bits[0] = 0x02;  // layer 1, hidden
    EXPECT_FALSE(Engine().AnyVisibleLayerInSet(bits));
    bits[0] = 0x03;
    EXPECT_TRUE(Engine().AnyVisibleLayerInSet(bits));
    bits[0] = 0x08;  // layer 3 is not in the table
    EXPECT_FALSE(Engine().AnyVisibleLayerInSet(bits));
    while (layers.GetCount() < 1024)
        layers.Add("L");
    // With 1024 layers in the table the answer is true even for an empty set.
    bits[0] = 0;
    EXPECT_TRUE(Engine().AnyVisibleLayerInSet(bits));
}

TEST_F(ObjectWalk, NearlyFullDrawingIsSplitAndEveryObjectStillVisitedOnce) {
    cadVmemSettings().memoryLimit = 0;
    for (int i = 0; i < 200; ++i) {
        for (int k = 0; k < 10; ++k)
            AddLine(i, k, i, k + 1);
        Drawing().addpat("_");
    }
    // One drawing before the walk and several after it prove that the walk itself did the
    // splitting. Objects then change drawings while they are being visited, yet the log must still
    // run from 1 to 201, the last being the object being built.
    ASSERT_EQ(1, Drawing().GetDrawingCount());
    cadKeepSpace = 7;  // 145 kB of objects now counts as nearly full
    WalkLog log = Run({});
    EXPECT_GT(Drawing().GetDrawingCount(), 1);
    ASSERT_EQ(201u, log.sequences.size());
    for (std::size_t i = 0; i < log.sequences.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, log.sequences[i]);
}

}  // namespace
