// The object-name step of the go-to-workspace command, walked over a drawing
// of named objects on open, hidden and locked layers; and the name patterns
// it matches with.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cad/base/parent_name_match.h"
#include "cad/edit/workspace_names.h"
#include "cad/render/draw_modes.h"
#include "cad/store/pattern_header.h"
#include "store_fixture.h"

namespace {

// The first word of the selection is matched against the parent and the second against the object
// name; further words are ignored, as "extra" shows. Blanks and tabs before and between words are
// skipped. A selection without words matches nothing, even though a default parent is given.
TEST(ParentNameMatch, PatternsMatchParentAndObjectNames) {
    struct Case {
        const char* parent;
        const char* name;
        const char* selection;
        bool match;
    } cases[] = {
        {"ROADS", "KERB1", "* *", true},
        {"", "", "* *", true},
        {"ROADS", "KERB1", "ROADS KERB1", true},
        {"ROADS", "KERB1", "ROADS KERB", false},  // the whole name must match
        {"ROADS", "KERB", "ROADS KERB1", false},  // and no more than the name
        {"ROADS", "KERB1", "ROADS KERB?", true},
        {"ROADS", "KERB", "ROADS KERB?", false},  // '?' needs a character
        {"ROADS", "KERB12", "ROADS K*", true},
        {"ROADS", "KERB12", "ROADS K*2X", true},   // '*' takes the rest
        {"ROADS", "kerb1", "ROADS KERB1", false},  // character by character
        {"SEWER", "KERB1", "ROADS *", false},
        {"ROADS", "KERB1", "R?ADS *", true},
        {"ROADS", "KERB1", "  ROADS \t KERB1  extra", true},
        {"ROADS", "KERB1", "", false},
        {"ROADS", "KERB1", "   ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadMatchParentName(c.parent, c.name, c.selection, "MAIN"), c.match)
            << '"' << c.parent << "\" \"" << c.name << "\" by \"" << c.selection << '"';
}

// A single word is the name pattern, and the parent is then held against the default. The default
// is itself a pattern: "*" accepts ROADS, while an empty default accepts an empty parent.
TEST(ParentNameMatch, OneWordTakesTheDefaultParent) {
    EXPECT_TRUE(cadMatchParentName("MAIN", "KERB1", "KERB*", "MAIN"));
    EXPECT_FALSE(cadMatchParentName("ROADS", "KERB1", "KERB*", "MAIN"));
    EXPECT_TRUE(cadMatchParentName("", "KERB1", "KERB1", ""));
    EXPECT_TRUE(cadMatchParentName("ROADS", "KERB1", "*", "*"));
}

// Records each object drawn and the draw mode it was drawn in.
class NameModePainter : public tObjectPainter {
public:
    std::vector<std::string> names;
    std::vector<std::int32_t> modes;
    // The mode is sampled during the call because gDrawMode is a global that is back to normal
    // once the walk ends; reading it afterwards would not show how the object was drawn.
    void DrawObject(std::uint8_t* object, bool) override {
        names.push_back(tPatternHeader(object).GetName());
        modes.push_back(gDrawMode);
    }
    void DrawElement(std::uint8_t*, bool) override {}
};

class WorkspaceNames : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        std::tie(other, hidden, locked) = AddOtherHiddenLockedLayers();
        Engine().SetPainter(&painter);
    }
    // The painter is a member of this fixture, so the engine must let go of it before the fixture
    // is destroyed. The draw mode is global and is reset here so that a failing test cannot pass
    // exclusive-or mode on to the next one.
    void TearDown() override {
        Engine().SetPainter(nullptr);
        cadSetNormalMode();
        StoreTest::TearDown();
    }
    // Stores an object of one line with those names, layer and mark.
    void Store(const char* parent, const char* name, int layer, int mark = 0) {
        // The line goes into the current object, which is then named through its header. All of
        // this has to come before addpat("_"), which makes another object current.
        AddLine(0, 0, 100, 100);
        tPatternHeader h(Drawing().CurrentObject());
        h.SetParentName(parent);
        h.SetName(name);
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetMark(static_cast<std::uint8_t>(mark));
        Drawing().addpat("_");
    }
    // Runs the step over the drawing; the count.
    int Walk(const char* selection) {
        // The changed flag is cleared first, so that IsChanged afterwards tells only what this
        // walk did and not what Store did. Marks are not cleared and carry over from one walk to
        // the next.
        tWorkspaceNameWalk walk;
        walk.selection = selection;
        Drawing().SetChanged(false);
        Engine().ForEachPattern(cadObjectNameMatches, &walk.walk);
        return walk.count;
    }
    // Every stored object's name and mark.
    std::map<std::string, int> Marks() {
        std::map<std::string, int> marks;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            marks[tPatternHeader(p).GetName()] = tPatternHeader(p).GetMark();
        return marks;
    }

    NameModePainter painter;
    int other = 0, hidden = 0, locked = 0;
};

TEST_F(WorkspaceNames, StarStarTakesEveryObjectOnAnOpenUnlockedLayer) {
    Store("ROADS", "CURRENT", 0);
    Store("SEWER", "OTHER", other);
    Store("ROADS", "HIDDEN", hidden);
    Store("ROADS", "LOCKED", locked);
    // Opening all layers does not bring in the hidden or the locked one: both match "* *" yet stay
    // unmarked, uncounted and undrawn.
    Engine().GetLayerTable().SetAllLayersOpen(true);

    EXPECT_EQ(Walk("* *"), 2);
    const std::map<std::string, int> expected{{"CURRENT", 1}, {"OTHER", 1}, {"HIDDEN", 0}, {"LOCKED", 0}};
    EXPECT_EQ(Marks(), expected);
    EXPECT_TRUE(Drawing().IsChanged());
    // Each drawn once in exclusive-or mode, and the normal mode back after.
    EXPECT_EQ(painter.names, (std::vector<std::string>{"CURRENT", "OTHER"}));
    EXPECT_EQ(painter.modes, (std::vector<std::int32_t>{kModeXor, kModeXor}));
    EXPECT_EQ(gDrawMode, kModeNormal);
}

TEST_F(WorkspaceNames, WithoutAllLayersOpenOnlyTheCurrentLayerCounts) {
    Engine().GetLayerTable().SetAllLayersOpen(false);
    Store("ROADS", "CURRENT", 0);
    Store("ROADS", "OTHER", other);
    // Layer 0 is the current layer here, so of two objects that both match, only CURRENT is
    // marked.
    EXPECT_EQ(Walk("* *"), 1);
    EXPECT_EQ(Marks(), (std::map<std::string, int>{{"CURRENT", 1}, {"OTHER", 0}}));
}

TEST_F(WorkspaceNames, OneWordMatchesNamesUnderTheCurrentParent) {
    Store("ROADS", "KERB1", 0);
    Store("ROADS", "KERB2", 0);
    Store("ROADS", "LINE", 0);
    Store("SEWER", "KERB3", 0);
    Engine().SetCurrentParentName("ROADS");
    // KERB3 fits the pattern too but lies under SEWER, so only KERB1 and KERB2 count.
    EXPECT_EQ(Walk("KERB?"), 2);
    EXPECT_EQ(Marks(), (std::map<std::string, int>{{"KERB1", 1}, {"KERB2", 1}, {"LINE", 0}, {"KERB3", 0}}));
    // With two words the selection names its own parent, and the current parent ROADS plays no
    // part.
    EXPECT_EQ(Walk("SEWER KERB3"), 1);
    EXPECT_EQ(Marks().at("KERB3"), 1);
}

TEST_F(WorkspaceNames, OnlyANewMarkChangesTheDrawingButEveryMatchIsCounted) {
    Store("ROADS", "ALREADY", 0, 1);
    Store("ROADS", "MARKED3", 0, 3);
    // The mark is already 1, so nothing in the drawing changes, but the object is still counted
    // and drawn.
    EXPECT_EQ(Walk("ROADS ALREADY"), 1);
    EXPECT_FALSE(Drawing().IsChanged());
    EXPECT_EQ(painter.names, std::vector<std::string>{"ALREADY"});
    // A mark of 3 is not taken as already marked: it is replaced by 1, and that sets the changed
    // flag. The painter's list still holds the first walk's entry, so it is checked before this
    // walk.
    EXPECT_EQ(Walk("ROADS MARKED3"), 1);
    EXPECT_TRUE(Drawing().IsChanged());
    EXPECT_EQ(Marks().at("MARKED3"), 1);
}

TEST_F(WorkspaceNames, NamesFillingTheirWholeFieldAreReadWithinIt) {
    // A name of all 16 characters has no terminating zero in its field.
    Store("", "", 0);
    std::uint8_t* full = Drawing().FirstObject();
    // The bytes are copied straight into the fields so that no terminator is written. Reading
    // beyond the 16 characters would add foreign bytes to the name, and the exact match below
    // would fail.
    std::memcpy(full + PatternLayout::kParentName, "PARENTNAMEFULL16", 16);
    std::memcpy(full + PatternLayout::kName, "OBJECTNAMEFULL16", 16);
    EXPECT_EQ(Walk("PARENTNAMEFULL16 OBJECTNAMEFULL16"), 1);
    EXPECT_EQ(Walk("PARENTNAMEFULL1? *"), 1);
    // The pattern has 15 characters and the name 16, so the last one is left over and the match
    // fails.
    EXPECT_EQ(Walk("PARENTNAMEFULL16 OBJECTNAMEFULL1"), 0);
}

TEST_F(WorkspaceNames, TheCurrentObjectCountsOnceItHoldsElements) {
    Store("ROADS", "STORED", 0);
    Engine().SetCurrentParentName("ROADS");
    // Store leaves the empty "_" object current; it would match "* *" but is passed over, which
    // leaves STORED alone.
    EXPECT_EQ(Walk("* *"), 1) << "the current object is still empty";
    AddLine(0, 0, 50, 50);
    tPatternHeader current(Drawing().CurrentObject());
    current.SetParentName("ROADS");
    current.SetName("OPEN");
    EXPECT_EQ(Walk("ROADS OPEN"), 1);
    // The mark is read through the header because Marks() does not reach the current object.
    EXPECT_EQ(current.GetMark(), 1);
}

}  // namespace
