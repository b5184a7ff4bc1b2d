// The object commands: new objects (plain, fileblock, group), the default
// parent name, finding, renaming and renewing objects by name, the current
// object chosen by name or pick, single elements moved into it, and objects
// put into the workspace by their reference points.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/object_commands.h"
#include "cad/render/draw_modes.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

// Runs the object verbs on small drawings made of single lines and checks the stored records, the
// current object, the undo step and what was drawn. Store closes an object and gives back its
// sequence number, and the tests look objects up by that number after a command. The fixture
// installs a recording painter, a remark sink, scripted prompts and a counting beep, and takes
// them all out again afterwards. The locked layer it adds serves to tell the verbs that respect
// locks from those that do not.
int gBeeps = 0;
// Stands in for the sound, so that a test can count beeps and none is heard.
BOOL CountBeep(UINT) {
    ++gBeeps;
    return TRUE;
}

// Records the objects drawn, with the draw mode of each.
class ModePainter : public tObjectPainter {
public:
    std::vector<std::string> names;
    std::vector<std::int32_t> modes;
    void DrawObject(std::uint8_t* object, bool erase) override {
        // A leading minus marks an erasing call, so an expected name without it also says that the
        // object was drawn, not erased.
        names.push_back(std::string(erase ? "-" : "") + tPatternHeader(object).GetName());
        // The mode is global and the commands set it back when done, so it must be read during the
        // call.
        modes.push_back(gDrawMode);
    }
    void DrawElement(std::uint8_t*, bool) override {}
};

class ObjectCommands : public MacroTest {
public:
    // The base set-up makes the engine that the rest attaches to. The beep handler in force is
    // saved before it is replaced, and the default parent is A, which several expected names rest
    // on.
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
        Engine().SetPainter(&painter);
        Engine().SetCurrentParentName("A");
        cadSetRemarkSink([this](const std::string& line) { remarks.push_back(line); });
        gBeeps = 0;
        beepBefore = cadBeepSound;
        cadBeepSound = &CountBeep;
        tLayerTable& layers = Engine().GetLayerTable();
        // Add gives the index of the new layer, which is both the layer number passed to Store and
        // its place in the layers array.
        locked = layers.Add("LOCKED");
        layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
        layers.SetAllLayersOpen(true);
    }
    // The painter, the prompts and the sink all point into this fixture, and the beep and the draw
    // mode are global, so each is undone before the engine goes.
    void TearDown() override {
        cadBeepSound = beepBefore;
        cadSetRemarkSink(nullptr);
        Engine().SetPainter(nullptr);
        Prompts().SetUserPrompts(nullptr);
        cadSetNormalMode();
        MacroTest::TearDown();
    }

    // The line is cut at its first blank: "BEGINOBJ KERB" gives the verb BEGINOBJ and the answer
    // KERB. A verb alone passes an empty answer, so its questions go to the scripted prompts,
    // where an unanswered one is a cancel.
    int Run(const std::string& line) {
        const std::size_t blank = line.find(' ');
        const std::string verb = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        return Commands().InvokeVerb(verb.c_str(), rest.c_str(), false);
    }

    // Made anew at each call, because storing an object or choosing another changes which one is
    // current.
    tPatternHeader Current() { return tPatternHeader(Drawing().CurrentObject()); }

    // Closes the current object, made of one line, with those names, layer
    // and reference point; its sequence number.
    std::int32_t Store(const char* parent, const char* name, double x1, double y1, double x2, double y2,
                       int layer = 0, double hookX = 0, double hookY = 0) {
        AddLine(x1, y1, x2, y2);
        tPatternHeader h = Current();
        h.SetParentName(parent);
        h.SetName(name);
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.Set(PatternLayout::kHookX, hookX);
        h.Set(PatternLayout::kHookY, hookY);
        // The number is read before addpat, since afterwards the current object is the next one.
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // The stored object of that sequence number, null when there is none.
    std::uint8_t* Find(std::int32_t sequence) { return FindStoredObject(Drawing(), sequence); }
    // "PARENT NAME" of every stored object with elements, in order.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        // Objects lie end to end, and an object's length includes its header, so adding it leads
        // to the next. The current object is past the end of this walk and is not listed.
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).HasElements())
                names.push_back(std::string(tPatternHeader(p).GetParentName()) + " " +
                                tPatternHeader(p).GetName());
        return names;
    }
    // The offset counts from the start of the first element, which follows the header directly;
    // later elements are not reached.
    static double Point(const std::uint8_t* object, std::int32_t offset) {
        return cadGet<double>(object, kPatternHeaderLength + offset);
    }
    // Whether the undo step holds the object of that sequence, whole or as a
    // bare header.
    bool UndoHolds(std::int32_t sequence, bool bare) {
        // A saved object whose length is just the header's stands for one that undoing takes away,
        // while a longer one is brought back with its contents. The cast is needed because the
        // header class takes a writable pointer; nothing is written here.
        for (const std::vector<std::uint8_t>& saved : Engine().GetUndo()) {
            tPatternHeader h(const_cast<std::uint8_t*>(saved.data()));
            if (h.GetSequence() == sequence && (h.GetObjectLength() == kPatternHeaderLength) == bare)
                return true;
        }
        return false;
    }

    EditPrompts user;
    ModePainter painter;
    std::vector<std::string> remarks;
    BOOL (*beepBefore)(UINT) = nullptr;
    int locked = 0;
};

// Changing letters or blanks counts as a correction, which gives a remark and the result -1
// although the object is begun. Cutting a name to 15 characters gives neither.
TEST_F(ObjectCommands, NewObjectTakesTheCorrectedName) {
    struct Case {
        const char* verb;
        const char* answer;
        const char* name;
        int result;
        bool remarked;
    } cases[] = {
        {"BEGINOBJ", "KERB", "KERB", 0, false},
        {"STARTPAT", "\"KERB-2$|_\"", "KERB-2$|_", 0, false},
        {"BEGINOBJ", "\"wall 1\"", "WALL_1", -1, true},
        {"STARTPAT", "kerb", "KERB", -1, true},
        {"BEGINOBJ", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO", 0, false},  // 15 characters kept
    };
    for (const Case& c : cases) {
        // The current object gets an element first, so that there is something to store when the
        // new object begins.
        AddLine(0, 0, 10, 0);
        const std::int32_t before = Current().GetSequence();
        remarks.clear();
        // Adding the line may have set the flag, so it is cleared to show that the command sets
        // it.
        Engine().SetDataDirty(false);
        EXPECT_EQ(Run(std::string(c.verb) + " " + c.answer), c.result) << c.answer;
        EXPECT_STREQ(Current().GetName(), c.name);
        EXPECT_STREQ(Current().GetParentName(), "A");
        EXPECT_FALSE(Current().HasElements());
        EXPECT_NE(Find(before), nullptr) << "the object before is stored";
        EXPECT_TRUE(Engine().IsDataDirty());
        EXPECT_EQ(remarks.size(), c.remarked ? 1u : 0u) << c.answer;
    }
}

TEST_F(ObjectCommands, ACorrectedNameIsRemarkedAndACancelBeginsNothing) {
    EXPECT_EQ(Run("BEGINOBJ \"wall 1\""), -1);
    EXPECT_EQ(remarks, std::vector<std::string>{"REM  Name 'wall 1' corrected to 'WALL_1'"});
    AddLine(0, 0, 10, 0);
    const std::int32_t sequence = Current().GetSequence();
    // The result is -1 here as for a corrected name, so the result alone does not tell whether an
    // object was begun; the unchanged sequence number does.
    EXPECT_EQ(Run("BEGINOBJ"), -1);  // the user cancels
    EXPECT_EQ(Current().GetSequence(), sequence);
    EXPECT_TRUE(Current().HasElements());
}

TEST_F(ObjectCommands, FileblockTakesItsPointAndClippedFlag) {
    EXPECT_EQ(Run("BEGINFILEBLOCK SITE 300 400 Y"), 0);
    EXPECT_STREQ(Current().GetName(), "SITE");
    EXPECT_EQ(Current().GetObjectType(), kObjFileblock);
    EXPECT_EQ(Current().Get(PatternLayout::kHookX), 300);
    EXPECT_EQ(Current().Get(PatternLayout::kHookY), 400);
    // This flag follows the last answer, the clipped one, and not the object type: below, N leaves
    // it clear on an object that is still of the fileblock type.
    EXPECT_TRUE(Current().Flags().IsFileblock());
    EXPECT_FALSE(Current().Flags().IsGroup());

    EXPECT_EQ(Run("BEGINFILEBLOCK site 10 20 N"), -1);  // the result of the name's correction
    EXPECT_EQ(Current().GetObjectType(), kObjFileblock);
    EXPECT_EQ(Current().Get(PatternLayout::kHookX), 10);
    EXPECT_FALSE(Current().Flags().IsFileblock());

    const std::int32_t sequence = Current().GetSequence();
    // Cancelled at the name, so the present object stays current, whereas the corrected name above
    // still began a new one.
    EXPECT_EQ(Run("BEGINFILEBLOCK"), -1);
    EXPECT_EQ(Current().GetSequence(), sequence);
}

TEST_F(ObjectCommands, GroupIsANewObjectWithTheGroupFlag) {
    // The name is upper-cased here too, yet the result is 0, unlike the -1 that BEGINOBJ gives for
    // the same correction.
    EXPECT_EQ(Run("BEGINGROUP trees"), 0);
    EXPECT_STREQ(Current().GetName(), "TREES");
    EXPECT_TRUE(Current().Flags().IsGroup());
    EXPECT_EQ(Current().GetObjectType(), kObjOrdinary);
    // The group flag belongs to the one object and does not carry over to the next.
    EXPECT_EQ(Run("BEGINOBJ PLAIN"), 0);
    EXPECT_FALSE(Current().Flags().IsGroup());
}

TEST_F(ObjectCommands, ParentNameGoesIntoObjectsBegunAfterIt) {
    EXPECT_EQ(Run("BEGINOBJ FIRST"), 0);
    EXPECT_EQ(Run("PARENT roads"), -1);  // upper-casing is a correction
    EXPECT_EQ(Engine().GetCurrentParentName(), "ROADS");
    EXPECT_STREQ(Current().GetParentName(), "A") << "the object already begun keeps its parent";
    EXPECT_EQ(Run("BEGINOBJ KERB"), 0);
    EXPECT_STREQ(Current().GetParentName(), "ROADS");
    EXPECT_EQ(Run("PARENT SEWER"), 0);
    EXPECT_EQ(Run("PARENT \"storm water\""), -1);
    EXPECT_EQ(Engine().GetCurrentParentName(), "STORM_WATER");
    // Cancelled: the name stays.
    EXPECT_EQ(Run("PARENT"), -1);
    EXPECT_EQ(Engine().GetCurrentParentName(), "STORM_WATER");
    EXPECT_EQ(user.asked.back(), "Enter new parent name (all new objects will have this parent name)");
}

TEST_F(ObjectCommands, ParentAndNameAnswers) {
    Store("OLD", "THING", 0, 0, 10, 0);
    std::uint8_t* object = Drawing().FirstObject();
    struct Case {
        // One word is the object name and takes the current parent A. With two words the first is
        // the parent, and further words are dropped. An empty list is a cancel.
        std::vector<std::string> answers;
        const char* parent;
        const char* name;
        int result;
        int beeps;
    } cases[] = {
        {{"box"}, "A", "BOX", 0, 0},
        {{"box bit"}, "BOX", "BIT", 0, 0},
        {{"  box   bit  extra"}, "BOX", "BIT", 0, 0},
        {{"parentlongerthanfifteen n"}, "PARENTLONGERTHA", "N", 0, 0},
        {{"   ", "x y"}, "X", "Y", 0, 3},  // no word: three beeps, a box, asked again
        {{}, "OLD", "THING", -1, 0},       // cancelled: the present names
    };
    for (const Case& c : cases) {
        user.answers.assign(c.answers.begin(), c.answers.end());
        user.asked.clear();
        gBeeps = 0;
        uiClearAnswers();
        // The buffers hold 15 characters and the ending zero. The question marks show that the
        // function fills both in every case, even on a cancel.
        char parent[16] = "?", name[16] = "?";
        EXPECT_EQ(cadAskParentAndName(Engine(), object, parent, sizeof parent, name, sizeof name), c.result);
        EXPECT_STREQ(parent, c.parent) << c.parent;
        EXPECT_STREQ(name, c.name) << c.name;
        EXPECT_EQ(gBeeps, c.beeps) << c.name;
        // The box comes together with the three beeps, and only when the answer held no word.
        EXPECT_EQ(Shown("MessageBox").size(), c.beeps ? 1u : 0u) << c.name;
        EXPECT_EQ(user.asked.front(), "Enter new Parent and object names (separated by a space)");
    }
}

TEST_F(ObjectCommands, FindObjectByNameCountsEveryLayerAndKeepsTheFirst) {
    // A pattern of one word is looked for under the current parent only, so "KERB?" finds KERB1
    // and KERB2 under ROADS but not KERB3 under SEWER.
    Engine().SetCurrentParentName("ROADS");
    Store("ROADS", "KERB1", 0, 0, 10, 0);
    // On the locked layer, yet counted: finding does not care about locks.
    const std::int32_t second = Store("ROADS", "KERB2", 0, 0, 10, 0, locked);
    Store("SEWER", "KERB3", 0, 0, 10, 0);
    struct Case {
        const char* pattern;
        std::int32_t count;
        const char* first;
    } cases[] = {
        {"KERB?", 2, "KERB1"}, {"* KERB3", 1, "KERB3"}, {"ROADS KERB2", 1, "KERB2"},
        {"* *", 3, "KERB1"},   {"SEWER KERB1", 0, ""},
    };
    for (const Case& c : cases) {
        // Cleared each time, so that a pattern without a match cannot pass on the object found by
        // the case before.
        Drawing().foundObject = nullptr;
        EXPECT_EQ(cadFindObjectByName(Engine(), c.pattern), c.count) << c.pattern;
        if (c.count > 0) {
            ASSERT_NE(Drawing().foundObject, nullptr);
            EXPECT_STREQ(tPatternHeader(Drawing().foundObject).GetName(), c.first) << c.pattern;
            EXPECT_EQ(Drawing().foundDrawing, Drawing().GetCurrentDrawing());
        } else {
            EXPECT_EQ(Drawing().foundObject, nullptr);
        }
    }
    EXPECT_NE(Find(second), nullptr);
}

TEST_F(ObjectCommands, SetCurrentObjectByNameTakesTheFirstEditableMatch) {
    // Stored first and matching by name, so the verb would take this one if it did not skip locked
    // layers.
    const std::int32_t onLocked = Store("ROADS", "KERB", 0, 0, 100, 0, locked);
    const std::int32_t open = Store("ROADS", "KERB", 0, 500, 100, 500);
    const std::int32_t other = Store("ROADS", "LINE", 0, 900, 100, 900);
    AddLine(0, 2000, 10, 2000);  // the current object, stored when the chosen one becomes current
    Engine().SetDataDirty(false);

    EXPECT_EQ(Run("SETCUROBJ \"ROADS KERB\""), 1);
    EXPECT_STREQ(Current().GetName(), "KERB");
    EXPECT_EQ(Current().GetMark(), 1);
    // Both matches have the same names; y 500 tells that the one on the open layer was taken.
    EXPECT_EQ(Point(Drawing().CurrentObject(), LineLayout::kY1), 500);
    // The object moves from the stored ones to the current place, so its number is no longer found
    // among them.
    EXPECT_EQ(Find(open), nullptr) << "the stored object was taken out";
    EXPECT_NE(Find(onLocked), nullptr);
    EXPECT_NE(Find(other), nullptr);
    EXPECT_TRUE(Engine().IsDataDirty());
    // Drawn once in exclusive-or mode.
    EXPECT_EQ(painter.names, std::vector<std::string>{"KERB"});
    EXPECT_EQ(painter.modes, std::vector<std::int32_t>{kModeXor});
    // One undo step brings the stored object back and takes the current one away.
    EXPECT_TRUE(UndoHolds(open, false));
    EXPECT_TRUE(UndoHolds(Current().GetSequence(), true));

    // The only editable match is now the current object, and choosing it again still counts as
    // success.
    EXPECT_EQ(Run("SETCUROBJ \"ROADS KERB\""), 1) << "now the current object itself";
    EXPECT_EQ(Run("SETCUROBJ \"ROADS NONE\""), -1);
    EXPECT_EQ(Run("SETCUROBJ"), -1);  // cancelled
}

TEST_F(ObjectCommands, SetCurrentObjectByPick) {
    const std::int32_t picked = Store("ROADS", "KERB", 0, 0, 1000, 0);
    Store("ROADS", "FENCE", 0, 500, 1000, 500, locked);
    // Another verb for the same command. The word Cursor asks for a pick, and the point lies 10
    // from the line at y 0, near enough to take it.
    EXPECT_EQ(Run("NEWCURP Cursor 500 10"), 0);
    EXPECT_EQ(Find(picked), nullptr);
    EXPECT_STREQ(Current().GetName(), "KERB");

    // The user picks an object on a locked layer: refused with a warning.
    user.answers = {"Cursor", "500 490"};
    // The refusal leaves the object chosen before as the current one.
    EXPECT_EQ(Run("SETCUROBJ"), -1);
    EXPECT_STREQ(Current().GetName(), "KERB");
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Object is on non editable layer LOCKED"});
}

TEST_F(ObjectCommands, BlinkDrawsTheCurrentObjectInXor) {
    AddLine(0, 0, 10, 0);
    Current().SetName("OPEN");
    EXPECT_EQ(Run("BLNKCUROBJ"), 0);
    EXPECT_EQ(Run("BLNKCURP"), 0);
    EXPECT_EQ(painter.names, (std::vector<std::string>{"OPEN", "OPEN"}));
    EXPECT_EQ(painter.modes, (std::vector<std::int32_t>{kModeXor, kModeXor}));
    // Both verbs have drawn in exclusive-or mode by now, so this shows that the mode is put back
    // afterwards.
    EXPECT_EQ(gDrawMode, kModeNormal);
}

TEST_F(ObjectCommands, RenameByPatternRenamesEveryMatchOnAnyLayer) {
    const std::int32_t first = Store("ROADS", "KERB1", 0, 0, 10, 0);
    // Renaming by pattern reaches the locked layer as well, whereas renaming by pick refuses it.
    const std::int32_t second = Store("ROADS", "KERB2", 0, 0, 10, 0, locked);
    Store("ROADS", "LINE", 0, 0, 10, 0);
    Engine().SetDataDirty(false);
    // One answer serves every match: its first word becomes the parent and its second the name,
    // both in capitals.
    EXPECT_EQ(Run("RENAMPAT \"ROADS KERB*\" \"sewer pipe\""), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"SEWER PIPE", "SEWER PIPE", "ROADS LINE"}));
    EXPECT_TRUE(Engine().IsDataDirty());
    // The names were asked once, showing the first match's names.
    EXPECT_TRUE(user.asked.empty());
    // One undo step with both objects as they were.
    ASSERT_EQ(Engine().GetUndo().size(), 2u);
    EXPECT_STREQ(tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetName(), "KERB1");
    EXPECT_TRUE(UndoHolds(first, false));
    EXPECT_TRUE(UndoHolds(second, false));
}

TEST_F(ObjectCommands, RenameByPatternCancelledAtTheNamesRenamesNothing) {
    Store("ROADS", "KERB1", 0, 0, 10, 0);
    Store("ROADS", "KERB2", 0, 0, 10, 0);
    // A cancel at the names gives 0, the same as a completed rename, so the names and the empty
    // undo step have to be checked.
    EXPECT_EQ(Run("RENAMPAT \"ROADS KERB*\""), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"ROADS KERB1", "ROADS KERB2"}));
    EXPECT_TRUE(Engine().GetUndo().empty());
}

TEST_F(ObjectCommands, RenameByPickLoopsUntilCancelledAndRefusesLockedObjects) {
    Store("ROADS", "KERB", 0, 0, 1000, 0);
    Store("ROADS", "FENCE", 0, 500, 1000, 500);
    Store("ROADS", "WALL", 0, 900, 1000, 900, locked);
    // After Cursor the answers come in pairs. The pick at y 10 takes KERB, renamed NEW ONE; the
    // pick at y 490 takes FENCE, where the single word gate falls under parent A. The pick at y
    // 890 meets the locked WALL and asks for no name, and then the answers run out and the loop
    // ends.
    user.answers = {"Cursor", "500 10", "new one", "500 490", "gate", "500 890"};
    EXPECT_EQ(Run("RENAMPAT"), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"NEW ONE", "A GATE", "ROADS WALL"}));
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Object is on non editable layer LOCKED"});
    // Each renamed object drawn in XOR before and after.
    EXPECT_EQ(painter.names, (std::vector<std::string>{"KERB", "ONE", "FENCE", "GATE"}));
    EXPECT_EQ(Engine().GetUndo().size(), 2u);
}

TEST_F(ObjectCommands, RenewPlacesCopiesOfTheCurrentObjectWhereTheOldOnesWere) {
    // Old objects: one turned 90 degrees at (100, 50), one scaled 2 at (-200, 0).
    const std::int32_t turned = Store("ROADS", "SIGN", 100, 50, 100, 55, 0, 100, 50);
    // The angle is written straight into the stored header; the line itself is not turned, so what
    // the copy shows comes from the header's angle.
    cadPut(Find(turned), PatternLayout::kRotation, 90.0f);
    const std::int32_t scaled = Store("ROADS", "SIGN", -200, 0, -190, 0, 0, -200, 0);
    cadPut(Find(scaled), PatternLayout::kScaleX, 2.0f);
    cadPut(Find(scaled), PatternLayout::kScaleY, 2.0f);
    const std::int32_t onLocked = Store("ROADS", "SIGN", 0, 0, 1, 1, locked);
    const std::int32_t otherName = Store("ROADS", "POST", 0, 0, 1, 1);
    // The new form of the sign: a longer line, its reference point asked.
    AddLine(1000, 1000, 1010, 1000);
    Current().SetParentName("ROADS");
    Current().SetName("SIGN");
    // The form is selected: the copies are not.
    Current().SetMark(1);
    // Selection is kept in two places, the object's mark and each element's flag, and the copies
    // must come out clear in both.
    tRecordFlags(Current().FirstElement()).SetSelection(1);
    const std::int32_t form = Current().GetSequence();

    // Y agrees to the renewal, and the two numbers are the reference point of the form.
    EXPECT_EQ(Run("RENEW Y 1000 1000"), 0);
    EXPECT_EQ(Find(turned), nullptr);
    EXPECT_EQ(Find(scaled), nullptr);
    EXPECT_NE(Find(onLocked), nullptr);
    EXPECT_NE(Find(otherName), nullptr);
    ASSERT_NE(Find(form), nullptr) << "the form is kept as it is";
    EXPECT_EQ(Point(Find(form), LineLayout::kX2), 1010);
    EXPECT_EQ(tPatternHeader(Find(form)).Get(PatternLayout::kHookX), 1000);
    EXPECT_EQ(tPatternHeader(Find(form)).GetMark(), 1);
    EXPECT_EQ(cadRecordMark(Find(form) + kPatternHeaderLength), 1);

    // Every sign on an open layer is now the new form, in the old place.
    struct Placed {
        double hookX, hookY, x2, y2;
        float angle, scale;
    };
    std::vector<Placed> placed;
    auto note = [&](std::uint8_t* p) {
        tPatternHeader h(p);
        // Leaves out the form itself and the sign on the locked layer, which was not replaced, so
        // only the copies remain.
        if (std::string(h.GetName()) != "SIGN" || h.GetSequence() == form || h.GetLayer() == locked)
            return;
        placed.push_back({h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY),
                          Point(p, LineLayout::kX2), Point(p, LineLayout::kY2),
                          cadGet<float>(p, PatternLayout::kRotation),
                          cadGet<float>(p, PatternLayout::kScaleX)});
        EXPECT_EQ(h.GetMark(), 0);  // the copies are unmarked, the last one too
        EXPECT_EQ(cadRecordMark(h.FirstElement()), 0);
    };
    for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        note(p);
    // The last copy is the current object, which the walk over the stored ones does not reach.
    note(Drawing().CurrentObject());
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[0].hookX, 100, 1e-9);
    EXPECT_NEAR(placed[0].hookY, 50, 1e-9);
    // The offset (10, 0) turned by 90 degrees is (0, 10), so the end lies at (100, 60).
    EXPECT_NEAR(placed[0].x2, 100, 1e-9);  // turned 90 degrees about (100, 50)
    EXPECT_NEAR(placed[0].y2, 60, 1e-9);
    EXPECT_FLOAT_EQ(placed[0].angle, 90);
    EXPECT_NEAR(placed[1].hookX, -200, 1e-9);
    // The offset of 10 is scaled by 2 and added to the old place: -200 + 20 = -180.
    EXPECT_NEAR(placed[1].x2, -180, 1e-9);  // twice as long
    EXPECT_NEAR(placed[1].y2, 0, 1e-9);
    EXPECT_FLOAT_EQ(placed[1].angle, 0);
    EXPECT_FLOAT_EQ(placed[1].scale, 2);
    // The last copy is the current object.
    EXPECT_NEAR(tPatternHeader(Drawing().CurrentObject()).Get(PatternLayout::kHookX), -200, 1e-9);
    // The old objects can be brought back.
    EXPECT_TRUE(UndoHolds(turned, false));
    EXPECT_TRUE(UndoHolds(scaled, false));
}

TEST_F(ObjectCommands, RenewRefusesAnEmptyCurrentObjectAndStopsWhenDeclined) {
    Store("A", "SIGN", 0, 0, 10, 0);
    // Store has just closed its object, so the current one has no elements. The answers typed
    // ahead do not get it past the check.
    EXPECT_EQ(Run("RENEW Y 0 0"), -1);
    EXPECT_EQ(
        Shown("MessageBox"),
        std::vector<std::string>{"Current object is empty.\nSelect using Objects/Select Current Object"});
    AddLine(0, 0, 20, 0);
    Current().SetName("SIGN");
    EXPECT_EQ(Run("RENEW N"), -1);
    EXPECT_EQ(Run("RENEW Y"), -1) << "the point is cancelled";
    // Nothing was replaced after any of the three refusals: one stored sign, still 10 long and not
    // 20.
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"A SIGN"});
    EXPECT_EQ(Point(Drawing().FirstObject(), LineLayout::kX2), 10);
}

TEST_F(ObjectCommands, LinkMovesPickedElementsIntoTheCurrentObject) {
    // Added before Store, so it shares the source object with the line at y 0. One of the two can
    // then be moved while the other stays behind.
    AddLine(0, 500, 1000, 500);
    const std::int32_t source = Store("A", "SOURCE", 0, 0, 1000, 0);
    const std::int32_t onLocked = Store("A", "LOCKED", 0, 900, 1000, 900, locked);
    AddLine(0, 2000, 1000, 2000);
    Current().SetName("TARGET");
    const std::int32_t target = Current().GetSequence();

    // A pick in the current object is passed over; the locked one refused.
    EXPECT_EQ(Run("LINK N 500 1990 500 10 500 890"), 1);
    std::vector<double> ys;
    cadForEachElement(Drawing().CurrentObject(), [&](std::uint8_t* e) {
        ys.push_back(cadGet<double>(e, LineLayout::kY1));
        return true;
    });
    // The moved element is placed after those already in the target.
    EXPECT_EQ(ys, (std::vector<double>{2000, 0}));
    ASSERT_NE(Find(source), nullptr);
    EXPECT_EQ(tPatternHeader(Find(source)).GetObjectLength(), kPatternHeaderLength + kLineLength);
    // What remains in the source is its other line, which has become the first element.
    EXPECT_EQ(Point(Find(source), LineLayout::kY1), 500);
    EXPECT_EQ(tPatternHeader(Find(onLocked)).GetObjectLength(), kPatternHeaderLength + kLineLength);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Element not in current layer. It is in layer " +
                                                            std::to_string(locked)});
    // The step brings both objects back as they were.
    EXPECT_TRUE(UndoHolds(source, false));
    EXPECT_TRUE(UndoHolds(target, false));
}

TEST_F(ObjectCommands, LinkByPolygonCountsTheElementsMoved) {
    AddLine(0, 0, 100, 0);
    AddLine(0, 0, 5000, 0);  // leaves the polygon
    Store("A", "SOURCE", 0, 100, 100, 100);
    // Two points stand for the box between them, from -10 to 200 both ways. The lines at y 0 and y
    // 100 lie within it; the one reaching x 5000 does not.
    user.polygons = {{{-10, -10}, {200, 200}}};
    EXPECT_EQ(Run("LINK Y"), 2);
    // The current object was empty before, so it now holds its header and exactly the two moved
    // lines.
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetObjectLength(),
              kPatternHeaderLength + 2 * kLineLength);
}

TEST_F(ObjectCommands, BoxToWorkspaceMarksObjectsByTheirReferencePoints) {
    // The line runs out to x 5000, far beyond the polygon, but the reference point (100, 100) is
    // inside. The next object is the opposite: its line is inside and its reference point is not.
    const std::int32_t inside = Store("A", "IN", 0, 0, 5000, 0, 0, 100, 100);
    const std::int32_t outside = Store("A", "OUT", 0, 0, 300, 300, 0, 900, 900);
    const std::int32_t onLocked = Store("A", "LOCKED", 0, 0, 300, 300, locked, 100, 100);
    user.polygons = {{{0, 0}, {500, 0}, {500, 500}, {0, 500}}};
    // The result counts the objects marked. The locked one has its reference point inside as well
    // and is still left out.
    EXPECT_EQ(Run("BOXPTOWS"), 1);
    EXPECT_EQ(tPatternHeader(Find(inside)).GetMark(), 1);
    EXPECT_EQ(cadRecordMark(Find(inside) + kPatternHeaderLength), 0) << "only the object's mark byte";
    EXPECT_EQ(tPatternHeader(Find(outside)).GetMark(), 0);
    EXPECT_EQ(tPatternHeader(Find(onLocked)).GetMark(), 0);
    EXPECT_EQ(painter.names, std::vector<std::string>{"IN"});
    EXPECT_EQ(painter.modes, std::vector<std::int32_t>{kModeXor});
    EXPECT_EQ(user.asked.back(), "Enter polygon to contain object reference points");
    EXPECT_EQ(Run("BOXPTOWS"), -1);  // the polygon is cancelled
}

TEST_F(ObjectCommands, ClearWorkspaceBeginsAnObjectAndClearsEveryMark) {
    const std::int32_t marked = Store("A", "MARKED", 0, 0, 10, 0);
    // Both the object's mark and its element's flag are set, since the command has to clear them
    // both.
    tPatternHeader(Find(marked)).SetMark(1);
    tRecordFlags(Find(marked) + kPatternHeaderLength).SetSelection(1);
    AddLine(0, 0, 10, 0);
    const std::int32_t open = Current().GetSequence();
    EXPECT_EQ(Run("CLEARWS"), 0);
    EXPECT_NE(Current().GetSequence(), open);
    // Beginning the new object stored the open one, so it is now found among the stored objects.
    EXPECT_NE(Find(open), nullptr);
    EXPECT_EQ(tPatternHeader(Find(marked)).GetMark(), 0);
    EXPECT_EQ(cadRecordMark(Find(marked) + kPatternHeaderLength), 0);
}

TEST_F(ObjectCommands, LinkselAndGroupselMakeTheSelectionOneObjectOfTheName) {
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {{"LINKSEL door", "DOOR"}, {"#GROUPSEL \"gate 2\"", "GATE_2"}};
    for (const Case& c : cases) {
        const std::int32_t first = Store("A", "ONE", 0, 0, 10, 0);
        const std::int32_t second = Store("A", "TWO", 0, 5, 10, 5);
        const std::int32_t left = Store("A", "LEFT", 0, 9, 10, 9);
        // The two objects are selected as a whole, object mark and element flag; the third stays
        // unselected and must come through unchanged.
        for (std::int32_t sequence : {first, second}) {
            tPatternHeader(Find(sequence)).SetMark(1);
            tRecordFlags(Find(sequence) + kPatternHeaderLength).SetSelection(1);
        }
        Engine().SetCurrentParentName("SITE");
        // The line with the leading # goes through the engine's command line reader, the other
        // straight to the verb, so both ways in are covered.
        EXPECT_EQ(c.line[0] == '#' ? Engine().ExecuteCommandLine(c.line) : Run(c.line), 0) << c.line;
        std::vector<std::string> names = StoredNames();
        // The one joined object takes the parent current at the time, SITE, and not the A of the
        // objects it was made from.
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("SITE ") + c.name), 1) << c.line;
        EXPECT_EQ(std::count(names.begin(), names.end(), "A ONE"), 0) << c.line;
        ASSERT_NE(Find(left), nullptr);
        EXPECT_EQ(tPatternHeader(Find(left)).GetObjectLength(), kPatternHeaderLength + kLineLength) << c.line;
        Engine().SetCurrentParentName("A");
        // Clears the selection, so that the next case joins its own two objects only and the last
        // call finds nothing selected.
        Run("CLEARWS");
    }
    EXPECT_EQ(Run("LINKSEL nothing"), -1) << "no selection";
}

}  // namespace
