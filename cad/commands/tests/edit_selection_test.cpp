// The selection: picking (single entities, groups, whole objects, Shift-less
// replacement, empty space), selecting by window, crossing and polygon, by
// name, by layer and through the filter, counting, clearing and deleting the
// selection.
#include <algorithm>
#include <fstream>

#include "cad/base/selection_switches.h"
#include "cad/edit/selection.h"
#include "cad/edit/selection_picks.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

// Checks how elements get selected, counted, filtered and deleted, by reading the marks stored in
// the drawing itself. A test adds elements to the current object, closes it with Close and keeps
// the sequence number, then calls a selection function directly or a verb through Run. Marks and
// MarkByte then show the state of each element and of its object, and Count the engine's running
// total. The fixture also fixes the view scale, because picks reach a distance in pixels, and
// resets the global crossing switch, which would otherwise carry over between tests.
class EditSelectionTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
        cadCrossingSelection = 0;
        // 10 drawing units to the pixel: the pick reaches 140 units.
        tViewPort& view = Engine().GetViewPort();
        // 1000 pixels show 10000 units. Both rectangles have to be in place before ComputeScale,
        // which works out the scale from them.
        view.DeviceRect = {0, 0, 1000, 1000};
        view.SetViewRect(CadRect{0, 0, 10000, 10000});
        view.ComputeScale();
    }
    void TearDown() override {
        // The switch is a global and outlives the fixture, so a test that turned it on must not
        // leave it on for whatever runs next.
        cadCrossingSelection = 0;
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }

    // Closes the current object; its sequence number.
    std::int32_t Close(int layer = 0, std::int32_t hatch = 0, bool group = false, const char* name = "_") {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetHatch(hatch);
        h.Flags().SetGroup(group);
        h.SetName(name);
        // Taken while the header still stands for the object being closed; addpat makes a new
        // object the current one.
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::uint8_t* Find(std::int32_t sequence) { return FindStoredObject(Drawing(), sequence); }
    // The selection marks of an object's elements, in order.
    std::vector<int> Marks(std::int32_t sequence) {
        std::vector<int> marks;
        // An object no longer in the store gives an empty list, and deleted elements are left out,
        // so the list can be shorter than the number of elements added.
        if (std::uint8_t* object = Find(sequence))
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted)
                    marks.push_back(tRecordFlags(e).GetSelection());
                return true;
            });
        return marks;
    }
    // Needs an object that is still in the store, because the result of Find is used directly.
    int MarkByte(std::int32_t sequence) { return tPatternHeader(Find(sequence)).GetMark(); }
    int Run(const std::string& line) {
        // Splits at the first blank: "SELECT 500 10" gives the verb SELECT with the answers "500
        // 10", and a line without a blank gives empty answers. The temporary strings live until
        // InvokeVerb returns, so their character pointers stay valid during the call.
        const std::size_t blank = line.find(' ');
        return Commands().InvokeVerb(line.substr(0, blank).c_str(),
                                     blank == std::string::npos ? "" : line.substr(blank + 1).c_str(), false);
    }
    int Count() { return Engine().selectionCounters.count; }

    EditPrompts user;
};

using V = std::vector<int>;

TEST_F(EditSelectionTest, PickSelectsTheNearestElementAndReplacesTheSelection) {
    AddLine(0, 0, 1000, 0);
    AddLine(0, 500, 1000, 500);
    const std::int32_t object = Close();
    // The point is 100 units from the first line and 400 from the second, so only the first is
    // within the reach of 140.
    EXPECT_EQ(cadSelectAtPoint(Engine(), 500, 100, 1, 0), 1);
    EXPECT_EQ(Marks(object), (V{1, 0}));
    EXPECT_EQ(MarkByte(object), 1);
    EXPECT_EQ(Count(), 1);
    // Another element without Shift replaces the selection.
    EXPECT_EQ(cadSelectAtPoint(Engine(), 500, 450, 1, 0), 1);
    // The point was 50 units from the second line and 450 from the first; the first line's mark
    // has to be gone.
    EXPECT_EQ(Marks(object), (V{0, 1}));
    // The selected element picked again stays as it is.
    EXPECT_EQ(cadSelectAtPoint(Engine(), 500, 450, 1, 0), 1);
    EXPECT_EQ(Marks(object), (V{0, 1}));
    EXPECT_EQ(Count(), 1);
    // Beyond 14 pixels is empty space: the selection is cleared.
    EXPECT_EQ(cadSelectAtPoint(Engine(), 500, 250, 1, 0), 0);
    // At y = 250 both lines are 250 units away, and a pick that hits nothing also resets the
    // object's mark byte and the count.
    EXPECT_EQ(Marks(object), (V{0, 0}));
    EXPECT_EQ(MarkByte(object), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(EditSelectionTest, PickOnAGroupSelectsTheWholeGroup) {
    AddLine(0, 0, 1000, 0);
    AddLine(0, 500, 1000, 500);
    const std::int32_t group = Close(0, 0, true);
    // The return value is 1 for the one successful pick, while the count below is 2 because both
    // elements of the group are marked.
    EXPECT_EQ(cadSelectAtPoint(Engine(), 500, 10, 1, 0), 1);
    EXPECT_EQ(Marks(group), (V{1, 1}));
    EXPECT_EQ(MarkByte(group), 1);
    EXPECT_EQ(Count(), 2);
}

TEST_F(EditSelectionTest, PicksLeaveLockedAndHiddenLayersAlone) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int locked = layers.Add("LOCKED");
    const int hidden = layers.Add("HIDDEN");
    // Opening the layers first leaves the lock and the visibility as the only reasons for the
    // picks to fail.
    layers.SetAllLayersOpen(true);
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    AddLine(0, 0, 1000, 0);
    const std::int32_t onLocked = Close(locked);
    AddLine(0, 2000, 1000, 2000);
    const std::int32_t onHidden = Close(hidden);
    // Each pick is just 10 units from its line, well within reach, so distance can't explain the
    // missing marks.
    cadSelectAtPoint(Engine(), 500, 10, 1, 0);
    cadSelectAtPoint(Engine(), 500, 2010, 1, 0);
    EXPECT_EQ(Marks(onLocked), (V{0}));
    EXPECT_EQ(Marks(onHidden), (V{0}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(EditSelectionTest, SelectPicksWithTypedPointsAndSelectobjTakesWholeObjects) {
    AddLine(0, 0, 1000, 0);
    AddArc(500, 500, 300, 0, 1);
    const std::int32_t first = Close();
    AddLine(0, 3000, 1000, 3000);
    const std::int32_t second = Close();
    // Typed-ahead points add to the selection: nothing is cleared between them.
    EXPECT_EQ(Run("SELECT 500 10 500 3010"), 2);
    EXPECT_EQ(Marks(first), (V{1, 0}));
    EXPECT_EQ(Marks(second), (V{1}));
    EXPECT_EQ(user.asked.back(), "Select single entity (Shift for multiple selection)");

    cadDeselectAll(Engine());
    // Lines are filtered out: the whole object gives its arc only.
    Engine().SelectionDef().Set(tSelectionDef::kLines, 0);
    // The pick decides which object is taken and the filter which of its elements are marked, so
    // the line stays at 0 and the result is 1.
    EXPECT_EQ(Run("SELECTOBJ 500 10"), 1);
    EXPECT_EQ(Marks(first), (V{0, 1}));
    EXPECT_EQ(user.asked.back(), "Select whole object (Shift for multiple selection)");
}

TEST_F(EditSelectionTest, WindowCrossingAndPolygonSelections) {
    AddLine(100, 100, 900, 100);   // inside the window
    AddLine(500, 500, 2000, 500);  // crosses its right side
    const std::int32_t plain = Close();
    AddLine(1500, 1500, 1600, 1600);
    const std::int32_t outside = Close();
    // A polygon of two points is a window given by opposite corners; a longer list is the outline
    // itself. In the triangle, whose slanted side is x + y = 2000, the first line ends at a sum of
    // 1000 and is inside, while the second ends at 2500 and is not.
    struct Case {
        const char* what;
        std::vector<tPolygonPoint> polygon;
        bool crossing;
        V plain, outside;
    } cases[] = {
        {"window", {{0, 0}, {1000, 1000}}, false, {1, 0}, {0}},
        {"crossing window", {{0, 0}, {1000, 1000}}, true, {1, 1}, {0}},
        {"triangle", {{0, 0}, {2000, 0}, {0, 2000}}, false, {1, 0}, {0}},
        {"everything", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, false, {1, 1}, {1}},
    };
    for (const Case& c : cases) {
        // The ones in both lists give the number of selected elements, for example 2 for the
        // crossing window and 3 for the last case.
        const int expected = static_cast<int>(std::count(c.plain.begin(), c.plain.end(), 1) +
                                              std::count(c.outside.begin(), c.outside.end(), 1));
        // Nothing is cleared between cases, so each selection has to replace the one before: the
        // triangle must drop the second line that the crossing window marked.
        EXPECT_EQ(cadSelectInPolygon(Engine(), c.polygon, c.crossing), expected) << c.what;
        EXPECT_EQ(Marks(plain), c.plain) << c.what;
        EXPECT_EQ(Marks(outside), c.outside) << c.what;
        EXPECT_EQ(Count(), expected) << c.what;
    }
}

TEST_F(EditSelectionTest, SelectpolyTakesHatchedObjectsWholeAndFollowsTheCrossingSwitch) {
    AddLine(100, 100, 900, 100);
    // Leaves the polygon, yet is expected to be selected, because its object is hatched and the
    // other line lies inside.
    AddLine(900, 100, 5000, 5000);
    const std::int32_t hatched = Close(0, 7);
    AddLine(200, 200, 5000, 200);
    const std::int32_t plain = Close();
    // Holds the answer for one run. It is filled again for the second, and the third run finds it
    // used up, which counts as cancelling.
    user.polygons = {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}};
    EXPECT_EQ(Run("SELECTPOLY"), 2);
    EXPECT_EQ(Marks(hatched), (V{1, 1}));
    EXPECT_EQ(MarkByte(hatched), 1);
    EXPECT_EQ(Marks(plain), (V{0}));
    cadCrossingSelection = 1;
    user.polygons = {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}};
    // With crossing on, the unhatched line that starts at (200, 200) and leaves the square counts
    // too, giving 2 + 1.
    EXPECT_EQ(Run("SELECTPOLY"), 3);
    EXPECT_EQ(Marks(plain), (V{1}));
    // A cancelled polygon changes nothing.
    EXPECT_EQ(Run("SELECTPOLY"), -1);
    EXPECT_EQ(Count(), 3);
}

TEST_F(EditSelectionTest, ObjectFiltersOfLayerAndHatch) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int other = layers.Add("OTHER");
    layers.SetAllLayersOpen(true);
    AddLine(0, 0, 100, 0);
    const std::int32_t plain = Close();
    AddLine(0, 0, 100, 0);
    // Given the number that is later set as the table's current hatch, while the next object gets
    // a different one; only the last case tells them apart.
    const std::int32_t current = Close(0, 0x0F000001);
    AddLine(0, 0, 100, 0);
    const std::int32_t another = Close(0, 5);
    AddLine(0, 0, 100, 0);
    const std::int32_t elsewhere = Close(other);
    using S = tSelectionDef;
    // The first column limits the selection to the current layer. With the second column at 0 the
    // third decides between unhatched and hatched objects, and the fourth narrows the hatched ones
    // to the current hatch.
    struct Case {
        int layerFlag, dontCare, hatchedOnly, currentHatch;
        std::vector<std::int32_t> selected;
    } cases[] = {
        {0, 1, 0, 0, {plain, current, another, elsewhere}},
        {1, 1, 0, 0, {plain, current, another}},
        {0, 0, 0, 0, {plain, elsewhere}},
        {0, 0, 1, 0, {current, another}},
        {0, 0, 1, 1, {current}},
    };
    // The current hatch is the hatch table's.
    std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n";
    // The current hatch is kept in the loaded table, so a small pattern file has to be read before
    // it can be set; the assertion stops the test if no table came of it.
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(cadHatchTable(), nullptr);
    cadHatchTable()->currentHatch = 0x0F000001;
    for (const Case& c : cases) {
        // Each case sets all four values, so nothing from the case before remains in force.
        S& def = Engine().SelectionDef();
        def.Set(S::kLayer, c.layerFlag);
        def.Set(S::kHatchAndNonHatch, c.dontCare);
        def.Set(S::kHatchOnly, c.hatchedOnly);
        def.Set(S::kCurrentHatch, c.currentHatch);
        // Starts from no marks, so that a mark found afterwards comes from this case.
        cadDeselectAll(Engine());
        cadMarkAll(Engine(), 1);
        std::vector<std::int32_t> selected;
        for (std::int32_t s : {plain, current, another, elsewhere})
            if (Marks(s) == V{1})
                selected.push_back(s);
        EXPECT_EQ(selected, c.selected) << c.layerFlag << c.dontCare << c.hatchedOnly << c.currentHatch;
    }
    // The table is reached through a global function rather than the fixture, so it is released
    // here and later tests don't find it loaded.
    cadFreeHatchTable();
}

TEST_F(EditSelectionTest, ElementFilterByKindPropertyAndText) {
    // Read from the drawing's line defaults instead of being fixed, so the current pen case holds
    // whatever the default pen is.
    const std::int32_t pen = cadGet<std::int32_t>(Engine().GetDrawingState().GetLineArcDefaults(), 10);
    std::uint8_t* samePen = AddLine(0, 0, 100, 0);
    cadPut(samePen, 48, pen);
    std::uint8_t* otherPen = AddLine(0, 100, 100, 100);
    cadPut(otherPen, 48, pen + 1);
    // A line record with equal ends is filtered as a point: turning lines off keeps it, and
    // turning points off removes it alone.
    AddLine(50, 50, 50, 50);  // a point
    AddText(0, 200, "Manhole 12");
    AddText(0, 300, "Kerb");
    const std::int32_t object = Close();
    using S = tSelectionDef;
    // Each case lists only what differs from the cleared filter. "HOLE" finds "Manhole 12", so the
    // text is matched anywhere in the string and regardless of case. The pen case turns text and
    // points off so that only the two lines are compared by pen.
    struct Case {
        const char* what;
        std::vector<std::pair<S::Value, int>> settings;
        const char* fragment;
        V marks;
    } cases[] = {
        {"everything", {}, "", {1, 1, 1, 1, 1}},
        {"lines off keeps points", {{S::kLines, 0}}, "", {0, 0, 1, 1, 1}},
        {"points off", {{S::kPoints, 0}}, "", {1, 1, 0, 1, 1}},
        {"current pen", {{S::kColour, 1}, {S::kText, 0}, {S::kPoints, 0}}, "", {1, 0, 0, 0, 0}},
        {"match text", {{S::kMatchText, 1}, {S::kLines, 0}, {S::kPoints, 0}}, "HOLE", {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // Undoes the settings of the case before; without it, lines switched off once would stay
        // off.
        Run("CLEARFILTER");
        for (auto [v, value] : c.settings)
            Engine().SelectionDef().Set(v, value);
        Engine().SelectionDef().SetFragment(c.fragment);
        cadDeselectAll(Engine());
        cadMarkAll(Engine(), 1);
        EXPECT_EQ(Marks(object), c.marks) << c.what;
    }
}

TEST_F(EditSelectionTest, SelectnameAddsObjectsByName) {
    AddLine(0, 0, 100, 0);
    const std::int32_t pipe = Close(0, 0, false, "PIPE1");
    AddLine(0, 0, 100, 0);
    AddLine(0, 50, 100, 50);
    const std::int32_t kerb = Close(0, 0, false, "KERB");
    AddLine(0, 0, 100, 0);
    const std::int32_t fileblock = Close(0, 0, false, "PIPE2");
    // The name fits PIPE* as well, so only the object type can keep this one out of the selections
    // below.
    tPatternHeader(Find(fileblock)).SetObjectType(kObjFileblock);
    // The result counts objects, not elements: KERB below also gives 1 although both its lines get
    // marked.
    EXPECT_EQ(cadSelectByNamePattern(Engine(), "* PIPE*"), 1);
    EXPECT_EQ(Marks(pipe), (V{1}));
    EXPECT_EQ(Marks(kerb), (V{0, 0}));
    EXPECT_EQ(Marks(fileblock), (V{0}));
    // Name selections add to the selection.
    EXPECT_EQ(cadSelectByNamePattern(Engine(), "* KERB"), 1);
    EXPECT_EQ(Marks(kerb), (V{1, 1}));
    EXPECT_EQ(Marks(pipe), (V{1}));
    // One element of PIPE1 and two of KERB, which shows that the second call kept the first one's
    // marks.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(cadSelectByNamePattern(Engine(), "* NONE"), 0);
    // The verb: one word is the object name; what it selects is added.
    cadDeselectAll(Engine());
    EXPECT_EQ(Run("SELECTNAME KERB"), 1);
    EXPECT_EQ(Marks(kerb), (V{1, 1}));
    EXPECT_EQ(Marks(pipe), (V{0}));
    // Not preceded by a clear, so the marks of KERB still being there shows that the verb adds to
    // the selection too.
    EXPECT_EQ(Run("SELECTNAME PIPE*"), 1);
    EXPECT_EQ(Marks(pipe), (V{1}));
    EXPECT_EQ(Marks(kerb), (V{1, 1}));
    EXPECT_EQ(Marks(fileblock), (V{0}));
}

TEST_F(EditSelectionTest, LayerItemsAreSelectedWhateverTheCurrentLayer) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int kerbs = layers.Add("KERBS");
    const int locked = layers.Add("LOCKED");
    layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
    AddLine(0, 0, 100, 0);
    AddText(0, 50, "K1");
    const std::int32_t onKerbs = Close(kerbs);
    AddLine(0, 0, 100, 0);
    const std::int32_t onLocked = Close(locked);
    AddLine(0, 0, 100, 0);
    const std::int32_t onZero = Close();
    // Layer selection still obeys the filter for kinds, so of the two elements on KERBS only the
    // line is marked.
    Engine().SelectionDef().Set(tSelectionDef::kText, 0);
    // The layer is passed in and not made current first; the object on layer 0 has to stay
    // unmarked.
    EXPECT_EQ(cadSelectLayerItems(Engine(), kerbs), 1);
    EXPECT_EQ(Marks(onKerbs), (V{1, 0}));
    EXPECT_EQ(cadSelectLayerItems(Engine(), locked), 0);
    EXPECT_EQ(Marks(onLocked), (V{0}));
    EXPECT_EQ(Marks(onZero), (V{0}));
}

TEST_F(EditSelectionTest, CountersPerKindAndEmptyExtents) {
    AddLine(0, 0, 1000, 0);
    AddArc(0, 0, 500, 0, 1);
    AddText(200, 300, "T");
    const std::int32_t object = Close();
    tSelectionCounters& counters = Engine().selectionCounters;
    cadRecountSelection(Engine());
    EXPECT_EQ(counters.count, 0);
    // Empty extents are turned inside out, with a huge minimum and a hugely negative maximum, so
    // the first element counted replaces both.
    EXPECT_EQ(counters.extents[0], 9.9e100);
    EXPECT_EQ(counters.extents[2], -9.9e100);
    cadMarkAll(Engine(), 1);
    EXPECT_EQ(counters.count, 3);
    EXPECT_EQ(counters.perKind[kRecLine], 1);
    EXPECT_EQ(counters.perKind[kRecArc], 1);
    EXPECT_EQ(counters.perKind[kRecText], 1);
    EXPECT_EQ(counters.extents[0], 0);
    EXPECT_EQ(counters.extents[2], 1000);
    // Marks of another value are counted for that value only.
    std::uint8_t* first = tPatternHeader(Find(object)).FirstElement();
    // Changes the line's mark from 1 to 3, leaving two elements marked 1, so a count of the value
    // 3 has to find exactly one.
    cadMarkElement(Engine(), first, Find(object), 3);
    // A separate set of counters, so the count for another value does not overwrite the engine's
    // own.
    tSelectionCounters threes;
    cadCountMarked(Engine(), 3, threes, true);
    EXPECT_EQ(threes.count, 1);
    EXPECT_EQ(threes.perKind[kRecLine], 1);
    EXPECT_EQ(threes.extents[0], 9.9e100);  // no extents asked
    EXPECT_EQ(MarkByte(object), 3);
    // Clears marks of whatever value: the two elements marked 1 and the one marked 3 make up the
    // result.
    EXPECT_EQ(cadDeselectAll(Engine()), 3);
    EXPECT_EQ(counters.count, 0);
    EXPECT_EQ(counters.perKind[kRecArc], 0);
    EXPECT_EQ(MarkByte(object), 0);
}

TEST_F(EditSelectionTest, MarkAllSkipsFileblocksAndMarksWholeObjectsByTheirMarkByte) {
    AddLine(0, 0, 100, 0);
    const std::int32_t fileblock = Close();
    tPatternHeader(Find(fileblock)).SetObjectType(kObjFileblock);
    AddLine(0, 0, 100, 0);
    AddLine(0, 50, 100, 50);
    const std::int32_t object = Close();
    cadMarkAll(Engine(), 1);
    EXPECT_EQ(Marks(fileblock), (V{0}));
    EXPECT_EQ(Marks(object), (V{1, 1}));
    cadDeselectAll(Engine());
    // Sets the object's byte alone; the call that follows has to carry the value over to both
    // elements.
    tPatternHeader(Find(object)).SetMark(2);
    cadMarkWholeObjects(Engine(), 2);
    EXPECT_EQ(Marks(object), (V{2, 2}));
}

TEST_F(EditSelectionTest, DelselectDeletesTheSelectionInOneUndoStep) {
    AddLine(0, 0, 100, 0);
    AddLine(0, 50, 100, 50);
    const std::int32_t partly = Close();
    AddLine(0, 2000, 100, 2000);
    const std::int32_t wholly = Close();
    AddLine(0, 4000, 100, 4000);
    const std::int32_t kept = Close();
    // The first line is 10 units from the point and the second 40, so only the first is selected
    // and its object will be deleted in part.
    cadSelectAtPoint(Engine(), 50, 10, 1, 0);
    std::vector<tPolygonPoint> box{{-10, 1990}, {110, 2010}};
    // Add the second object's line to the selection by marking it.
    cadForEachElement(Find(wholly), [&](std::uint8_t* e) {
        // Marked directly because another plain pick would replace the first selection.
        cadMarkElement(Engine(), e, Find(wholly), 1);
        return true;
    });
    // Cleared here because adding elements may have set it; the check further down then shows that
    // the deletion does.
    Engine().SetDataDirty(false);
    EXPECT_EQ(Run("DELSELECT"), 2);
    // Marks leaves out deleted elements, so a single entry means that one of the two lines is gone
    // and the other unselected.
    EXPECT_EQ(Marks(partly), (V{0}));
    // An object that has lost its last element may be either out of the store or still there with
    // the deleted type; both are accepted.
    EXPECT_EQ(Find(wholly) == nullptr || tPatternHeader(Find(wholly)).GetObjectType() == kObjDeleted, true);
    EXPECT_EQ(Marks(kept), (V{0}));
    EXPECT_EQ(Engine().GetUndo().size(), 2u);
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(Count(), 0);
}

TEST_F(EditSelectionTest, DelselectOfTheCurrentObjectKeepsItEmpty) {
    AddLine(0, 0, 100, 0);
    std::uint8_t* current = Drawing().CurrentObject();
    cadForEachElement(current, [&](std::uint8_t* e) {
        cadMarkElement(Engine(), e, current, 1);
        return true;
    });
    EXPECT_EQ(Run("DELSELECT"), 1);
    // Losing its last element would make a closed object deleted, but this one still receives new
    // records and has to remain ordinary.
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetObjectType(), kObjOrdinary);
}

TEST_F(EditSelectionTest, CommandsNeedingASelectionAskForPicksFirst) {
    AddLine(0, 0, 100, 0);
    const std::int32_t object = Close();
    // Nothing selected and no pick given: the command gives up.
    EXPECT_EQ(Run("DELSELECT"), -1);
    EXPECT_EQ(
        user.asked.back(),
        "No Entities Selected. Please Select required entities to continue (Shift for multiple selection)");
    EXPECT_EQ(Marks(object), (V{0}));
    // A pick typed ahead answers the question.
    EXPECT_EQ(Run("DELSELECT 50 10"), 1);
}

TEST_F(EditSelectionTest, ClearselAndClearfilter) {
    AddLine(0, 0, 100, 0);
    AddLine(0, 50, 100, 50);
    const std::int32_t object = Close();
    cadMarkAll(Engine(), 1);
    // The result is the number of elements that were unmarked.
    EXPECT_EQ(Run("CLEARSEL"), 2);
    EXPECT_EQ(Marks(object), (V{0, 0}));
    Engine().SelectionDef().Set(tSelectionDef::kLines, 0);
    EXPECT_EQ(Run("CLEARFILTER"), 0);
    // Clearing the filter switches the kind back on rather than merely leaving the setting as it
    // was.
    EXPECT_EQ(Engine().SelectionDef().Get(tSelectionDef::kLines), 1);
}

TEST_F(EditSelectionTest, SelectdefSetsTheKindsFromTypedAnswers) {
    EXPECT_EQ(Run("SELECTDEF 1,0,1 0,1,0 1,1,0 0"), 0);
    using S = tSelectionDef;
    const S& def = Engine().SelectionDef();
    // The order in which the typed numbers are taken: three groups of three and a last single one.
    // "1,0,1" sets lines, arcs and text, "0,1,0" the next three, "1,1,0" bitmaps, polylines and
    // points, and the final 0 the block inserts.
    const S::Value kinds[10] = {S::kLines,     S::kArcs,    S::kText,      S::kDims,   S::kArrows,
                                S::kDataItems, S::kBitmaps, S::kPolylines, S::kPoints, S::kBlockInserts};
    const int expected[10] = {1, 0, 1, 0, 1, 0, 1, 1, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(def.Get(kinds[i]), expected[i]) << i;
}

}  // namespace
