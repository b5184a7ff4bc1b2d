// Placing symbols of a loaded symbol file: the insertion (scale, mirror, turn,
// cut points, attributes, block keys), the drag image, ADDSYM and SYMBOL from
// typed-ahead answers, the snip box, and a failed load keeping the loaded file.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/edit/selection.h"
#include "cad/engine/element_adding.h"
#include "cad/input/data_items.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/style/symbol_list_dlg.h"
#include "cad/style/symbol_placement_command.h"
#include "symbol_file_fixture.h"

namespace {

// One symbol of a file: its name, reference point and what it holds.
struct SymbolSpec {
    std::string name;
    // In drawing units. An insertion brings this point of the symbol to the given place, and turns
    // and mirrors the symbol about it.
    double hookX = 0, hookY = 0;
    // Adds the symbol's elements to the object that Load has just opened, so it must not open
    // another one itself.
    std::function<void(tCadEngine&)> fill;
};

// Works in two steps: cadFillDataItem sets the values in the engine, and cadAddElement then adds a
// record of that type to the current object. In these tests kind 1 with the text "cutpt" is a cut
// point, and kind 2 with a text like "Size:150" is an attribute.
std::uint8_t* AddDataItem(tCadEngine& engine, double x, double y, int kind, int flag, const char* text) {
    cadFillDataItem(engine, x, y, kind, 0, flag, text);
    return cadAddElement(engine, kRecDataItem);
}

// The arm symbol: a line along x from its reference point (100, 0), 200 long,
// and one along y, 50 long.
void Arm(tCadEngine& engine) {
    cadbuild::AddLine(engine, 100, 0, 300, 0);
    cadbuild::AddLine(engine, 100, 0, 100, 50);
}

// The end points in their stored order; a line with its ends exchanged does not count as equal.
struct Segment {
    double x1, y1, x2, y2;
};

class SymbolPlacementTest : public SymbolFileTest {
public:
    void SetUp() override {
        SymbolFileTest::SetUp();
        // The placement settings belong to the whole program, not to the engine, so each test has
        // to start from the defaults.
        cadResetSymbolPlacement();
    }
    void TearDown() override {
        // The undo switch, the drag state and the placement settings are shared by all tests and
        // outlive the engine of this one, so all three are put back before the base class empties
        // the symbol table.
        cadMacroUndo = 0;
        cadDragState().SetMode(kDragNone, nullptr);
        cadResetSymbolPlacement();
        SymbolFileTest::TearDown();
    }

    // Stores the symbols (the file's drawing scale as given, blocks made by
    // blocks) and loads them, absolute or to scale, attributes to text or not.
    void Load(const std::vector<SymbolSpec>& specs, bool absolute = true, bool toText = true,
              double fileScale = 1, const std::function<void(tCadEngine&)>& blocks = {}) {
        const std::string path = PathOf("symbols.drg");
        {
            // The file is built in an engine of its own, so its scale, blocks and objects stay out
            // of the drawing under test. The scope ends that engine before the load begins.
            tCadEngine file;
            cadPut(file.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, fileScale);
            // Blocks come before the symbols, so that an insert or symbol line added by fill finds
            // its block in place.
            if (blocks)
                blocks(file);
            tVirtualDrawing& vd = file.GetVirtualDrawing();
            for (const SymbolSpec& s : specs) {
                vd.addpat(s.name.c_str());
                s.fill(file);
                // The object just filled is still the current one, so its reference point has to
                // be set before the next addpat.
                tPatternHeader(vd.CurrentObject()).Set(PatternLayout::kHookX, s.hookX);
                tPatternHeader(vd.CurrentObject()).Set(PatternLayout::kHookY, s.hookY);
            }
            // Opening one more object stores the last symbol, which would otherwise still be under
            // construction when the file is written.
            vd.addpat("_");
            ASSERT_EQ(cadStoreDrawing(file, path, 0, 0, 0), 0);
        }
        // The load asks two questions, first whether the symbols are absolute and then whether
        // attributes become texts. The answers are used in this order, with OK for yes and Cancel
        // for no.
        uiQueueAnswer(absolute ? IDOK : IDCANCEL);
        uiQueueAnswer(toText ? IDOK : IDCANCEL);
        ASSERT_EQ(cadLoadSymbolFile(Engine(), path), 0);
        // Drops the records of the load, so that a test counts only the boxes its own calls open.
        uiClearAnswers();
    }

    // Inserts symbol name at (x, y); the object, null when it failed.
    std::uint8_t* Insert(const char* name, double x, double y, double xs = 1, double ys = 1, double rot = 0,
                         bool noPrompt = true) {
        std::uint8_t* object = nullptr;
        // An unknown name gives -1 from cadFindSymbol, which is no place in the table. The call
        // also writes the two snip corners, so snip1 and snip2 belong to the latest insertion.
        if (cadInsertSymbol(Engine(), x, y, xs, ys, rot, cadFindSymbol(name, true), snip1, snip2, object,
                            noPrompt) != 0)
            return nullptr;
        return object;
    }

    // The pointers lead into the object's own bytes, in the order of its elements, and hold only
    // as long as the object stays where it is.
    static std::vector<std::uint8_t*> Elements(std::uint8_t* object, int type) {
        std::vector<std::uint8_t*> found;
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (cadRecordType(e) == type)
                found.push_back(e);
            // Returning true keeps the walk going to the next element.
            return true;
        });
        return found;
    }
    static Segment LineOf(const std::uint8_t* e) {
        return {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)};
    }
    static void ExpectLine(const std::uint8_t* e, Segment s, const std::string& what) {
        // Turning by sine and cosine leaves small rounding errors, hence the tolerance instead of
        // an exact comparison.
        const Segment got = LineOf(e);
        EXPECT_NEAR(got.x1, s.x1, 1e-6) << what;
        EXPECT_NEAR(got.y1, s.y1, 1e-6) << what;
        EXPECT_NEAR(got.x2, s.x2, 1e-6) << what;
        EXPECT_NEAR(got.y2, s.y2, 1e-6) << what;
    }
    // The stored objects of the drawing with that name.
    std::vector<std::uint8_t*> Stored(const char* name) {
        // Objects lie one behind the other, so the length in each header leads to the next. Names
        // are compared with regard to case.
        std::vector<std::uint8_t*> found;
        tVirtualDrawing& vd = Engine().GetVirtualDrawing();
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (std::strcmp(tPatternHeader(p).GetName(), name) == 0)
                found.push_back(p);
        return found;
    }
    // The answers stand for what a user would type after the verb; the verb takes them one by one
    // instead of asking.
    int Run(const std::string& verb, const std::string& answers) {
        return Engine().Commands().InvokeVerb(verb.c_str(), answers.c_str(), false);
    }

    // Filled by Insert with the corners of the snip box, in drawing units.
    tSymbolPoint snip1, snip2;
};

TEST_F(SymbolPlacementTest, ASymbolIsScaledThenTurnedAboutItsReferencePointAndMirroredByTheFlags) {
    Load({{"ARM", 100, 0, Arm}});
    struct Case {
        double xs, ys, rot;
        int xMirror, yMirror;
        Segment along, across;
    };
    // Inserted at (1000, 2000): the x arm is 200 x xs long, the y arm 50 x ys.
    for (const Case& c : {
             Case{1, 1, 0, 0, 0, {1000, 2000, 1200, 2000}, {1000, 2000, 1000, 2050}},
             // Scaled along the symbol's own axes, then turned.
             Case{2, 3, 90, 0, 0, {1000, 2000, 1000, 2400}, {1000, 2000, 850, 2000}},
             Case{1, 1, 0, 1, 0, {1000, 2000, 800, 2000}, {1000, 2000, 1000, 2050}},
             Case{1, 1, 0, 0, 1, {1000, 2000, 1200, 2000}, {1000, 2000, 1000, 1950}},
             // Mirrored before the turn: the x arm points down after 90 degrees.
             Case{1, 1, 90, 1, 0, {1000, 2000, 1000, 1800}, {1000, 2000, 950, 2000}},
         }) {
        // The insertion takes scale and rotation as parameters but the mirrors from the shared
        // settings, so they must be set before each call, also back to 0.
        cadSymbolPlacement().xMirror = c.xMirror;
        cadSymbolPlacement().yMirror = c.yMirror;
        // In the second case the x arm becomes 200 x 2 = 400 and the y arm 50 x 3 = 150. After the
        // turn by 90 degrees the first points up to (1000, 2400) and the second left to (850,
        // 2000). Turning before scaling would exchange the two factors.
        std::uint8_t* object = Insert("ARM", 1000, 2000, c.xs, c.ys, c.rot);
        ASSERT_NE(object, nullptr);
        const auto lines = Elements(object, kRecLine);
        ASSERT_EQ(lines.size(), 2u);
        const std::string what = std::to_string(c.xs) + " " + std::to_string(c.rot) + " " +
                                 std::to_string(c.xMirror) + std::to_string(c.yMirror);
        ExpectLine(lines[0], c.along, what);
        ExpectLine(lines[1], c.across, what);
        // The reference point (100, 0) lands on the insertion point whatever the scale, turn or
        // mirror.
        EXPECT_NEAR(tPatternHeader(object).Get(PatternLayout::kHookX), 1000, 1e-6);
        EXPECT_NEAR(tPatternHeader(object).Get(PatternLayout::kHookY), 2000, 1e-6);
    }
}

TEST_F(SymbolPlacementTest, SymbolsToScaleTakeTheFileScaleOverTheDrawingScale) {
    Load({{"ARM", 100, 0, Arm}}, false, true, 50);
    cadPut(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, 100.0);
    std::uint8_t* object = Insert("ARM", 100, 0);
    ASSERT_NE(object, nullptr);
    // 50 over 100 gives a factor of 0.5, so the arm of 200 shrinks to 100. The symbol goes in at
    // its own reference point, so only its size differs from the file.
    ExpectLine(Elements(object, kRecLine)[0], {100, 0, 200, 0}, "half size");
}

TEST_F(SymbolPlacementTest, TheNewObjectIsAGroupSymbolOnTheCurrentLayerWithItsOwnUndoStep) {
    Load({{"ARM", 100, 0, Arm}});
    Engine().GetLayerTable().Add("SIGNS");
    Engine().GetLayerTable().SetCurrentLayer(1);
    // OLD is left as the current, unfinished object, to show that an insertion stores it before it
    // opens its own.
    Engine().GetVirtualDrawing().addpat("OLD");
    cadbuild::AddLine(Engine(), 0, 0, 5, 5);
    std::uint8_t* object = Insert("ARM", 0, 0);
    ASSERT_NE(object, nullptr);
    tPatternHeader h(object);
    EXPECT_STREQ(h.GetName(), "ARM");
    EXPECT_EQ(h.GetLayer(), 1);
    EXPECT_TRUE(h.Flags().IsGroup());
    EXPECT_TRUE(h.Flags().IsSymbol());
    EXPECT_EQ(h.GetMark(), 2);
    // The object before it was stored; undo goes back to the empty object of the same number.
    EXPECT_EQ(Stored("OLD").size(), 1u);
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    tPatternHeader undone(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data()));
    // The sequence number ties the undo entry to the new object, since the entry has no elements
    // to compare.
    EXPECT_EQ(undone.GetSequence(), h.GetSequence());
    EXPECT_FALSE(undone.HasElements());
}

TEST_F(SymbolPlacementTest, CutPointsGiveTheSnipCornersAndGoElseTheExtentsCornersDo) {
    auto withCuts = [](tCadEngine& e) {
        Arm(e);
        AddDataItem(e, 80, -20, 1, 0, "cutpt");
        AddDataItem(e, 320, 70, 1, 0, "cutpt");
        AddDataItem(e, 999, 999, 1, 0, "cutpt");  // a third one goes too, without effect
    };
    Load({{"CUT", 100, 0, withCuts}, {"PLAIN", 100, 0, Arm}});
    struct Case {
        const char* name;
        tSymbolPoint first, second;
    };
    // Turned by 90 about (100, 0), which lands on (0, 0).
    for (const Case& c : {Case{"CUT", {20, -20}, {-70, 220}}, Case{"PLAIN", {0, 0}, {-50, 200}}}) {
        // Relative to the reference point the cut point (80, -20) is (-20, -20), and a turn by 90
        // makes (x, y) into (-y, x), hence (20, -20). The second goes from (220, 70) to (-70,
        // 220). Without cut points the extents of the unturned symbol serve, (0, 0) and (200, 50),
        // which gives (0, 0) and (-50, 200).
        std::uint8_t* object = Insert(c.name, 0, 0, 1, 1, 90);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(Elements(object, kRecDataItem).empty()) << c.name;
        EXPECT_NEAR(snip1.x, c.first.x, 1e-6) << c.name;
        EXPECT_NEAR(snip1.y, c.first.y, 1e-6) << c.name;
        EXPECT_NEAR(snip2.x, c.second.x, 1e-6) << c.name;
        EXPECT_NEAR(snip2.y, c.second.y, 1e-6) << c.name;
    }
}

TEST_F(SymbolPlacementTest, AttributesAreAskedAndBecomeTextsOrDataItems) {
    auto tagged = [](tCadEngine& e) {
        Arm(e);
        // The colon divides the text: Size is the question shown, and 150 is the value used when
        // nothing is asked.
        AddDataItem(e, 110, 10, 2, 1, "Size:150");
        AddDataItem(e, 120, 10, 2, 0, "no colon here");  // not an attribute: kept as it is
    };
    struct Case {
        bool toText, noPrompt;
        const char* answer;
    };
    for (const Case& c : {Case{true, false, "200"}, Case{false, false, "200"}, Case{true, true, "150"},
                          Case{false, true, "150"}}) {
        ForgetSymbols();
        Load({{"TAG", 100, 0, tagged}}, true, c.toText);
        // Queued in the quiet rounds too, where it must stay unused: the value is then 150, and no
        // box is recorded.
        uiQueueAnswer(IDOK, "200");
        std::uint8_t* object = Insert("TAG", 1000, 0, 1, 1, 0, c.noPrompt);
        ASSERT_NE(object, nullptr);
        const std::string what = std::string(c.toText ? "text " : "item ") + (c.noPrompt ? "quiet" : "asked");
        EXPECT_EQ(uiModalRecords().size(), c.noPrompt ? 0u : 1u) << what;
        if (!c.noPrompt && !uiModalRecords().empty()) {
            EXPECT_EQ(uiModalRecords()[0].text, "Size") << what;
        }
        const auto items = Elements(object, kRecDataItem);
        const auto texts = Elements(object, kRecText);
        ASSERT_EQ(texts.size(), c.toText ? 1u : 0u) << what;
        ASSERT_EQ(items.size(), c.toText ? 1u : 2u) << what;
        EXPECT_STREQ(cadTextField(items[0], DataItemLayout::kText), "no colon here") << what;
        // The attribute stands first in the symbol, but its replacement comes behind the item that
        // was kept, so as a data item it is found at 1.
        const std::uint8_t* answer = c.toText ? texts[0] : items[1];
        const std::int32_t at = c.toText ? TextLayout::kX : DataItemLayout::kX;
        // The attribute lies at x = 110, 10 beyond the reference point, so after an insertion at
        // 1000 it lies at 1010.
        EXPECT_NEAR(cadGet<double>(answer, at), 1010, 1e-6) << what;
        // In both layouts Y is the double directly behind X, 8 bytes further on.
        EXPECT_NEAR(cadGet<double>(answer, at + 8), 10, 1e-6) << what;
        if (c.toText) {
            EXPECT_STREQ(cadTextField(answer, TextLayout::kText), c.answer) << what;
            EXPECT_EQ(cadGet<std::int16_t>(answer, TextLayout::kAngle), 0) << what;
            EXPECT_EQ(cadGet<std::uint16_t>(answer, TextLayout::kStyle) & 0x80, 0) << what;
        } else {
            EXPECT_STREQ(cadTextField(answer, DataItemLayout::kText), c.answer) << what;
            // The answered item no longer has kind 2, so it is not an attribute any more, but it
            // keeps the flag 1 it was given in the file.
            EXPECT_EQ(cadDataItemKind(answer), 0) << what;
            EXPECT_EQ(cadDataItemFlag(answer), 1) << what;
        }
        // Removes the answer a quiet round left over; it would otherwise answer the first question
        // of the next Load.
        uiClearAnswers();
    }
}

TEST_F(SymbolPlacementTest, BlockKeysOfInsertsAndSymbolLinesMapToTheDrawingsBlocks) {
    // The drawing's own block holds key 7 already: the file's BOLT gets another.
    DrgTest::AddBlock(Engine(), "KEEP", 7, -1);
    auto bolted = [](tCadEngine& e) {
        auto insert = cadbuild::MakeInsert(e, 7, "BOLT");
        // Set only so that the check below can show the insertion clearing it.
        tBlockRecord(insert.data()).SetBit3(1);
        e.AddRecord(insert.data());
        auto stray = cadbuild::MakeInsert(e, 99, "NONE");
        e.AddRecord(stray.data());
        std::uint8_t* line = cadbuild::AddLine(e, 0, 0, 100, 0);
        // In a line of this type the style field holds the key of a block, so it has to be mapped
        // just like the key of an insert.
        line[LineLayout::kLineType] = kSymbolLineType;
        cadPut<std::int16_t>(line, LineLayout::kStyle, 7);
        tRecordFlags(line).SetSymbolLine(true);
    };
    Load({{"BOLTED", 0, 0, bolted}}, true, true, 1,
         [](tCadEngine& e) { cadbuild::AddBlock(e, "BOLT", 7, -1); });
    // The load has already brought the file's blocks into the drawing. BOLT is looked up by name,
    // because its new key depends on the keys already taken.
    StyleListbyHandle& blocks = Engine().GetVirtualDrawing().GetBlocks();
    std::int32_t bolt = -1;
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        if (std::strcmp(blocks.GetName(i), "BOLT") == 0)
            bolt = cadGet<std::int32_t>(blocks.GetStyle(i), RecordHeaderLayout::kKey);
    ASSERT_GE(bolt, 0);
    // If BOLT had kept key 7, a key left unmapped would pass the checks below.
    ASSERT_NE(bolt, 7);
    // Cleared after the load, so that the mark checked at the end can come only from the
    // insertion.
    Engine().GetVirtualDrawing().SetChanged(false);
    std::uint8_t* object = Insert("BOLTED", 0, 0);
    ASSERT_NE(object, nullptr);
    const auto inserts = Elements(object, kRecBlockInsert);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(tBlockRecord(inserts[0]).GetKey(), bolt);
    EXPECT_EQ(tBlockRecord(inserts[0]).GetBit3(), 0);
    // A key the file's blocks lack stays, after the warning.
    EXPECT_EQ(tBlockRecord(inserts[1]).GetKey(), 99);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Block Correspondance .. map lookup failed");
    const std::uint8_t* line = Elements(object, kRecLine)[0];
    EXPECT_EQ(cadGet<std::int16_t>(line, LineLayout::kStyle), bolt);
    EXPECT_FALSE(tRecordFlags(const_cast<std::uint8_t*>(line)).IsSymbolLine());
    EXPECT_TRUE(Engine().GetVirtualDrawing().IsChanged());
}

TEST_F(SymbolPlacementTest, ASymbolThatCannotBeLoadedIsReportedAndNothingIsInserted) {
    Load({{"ARM", 100, 0, Arm}});
    std::uint8_t* object = nullptr;
    // The table has one entry, at place 0, so 5 lies outside it.
    EXPECT_NE(cadInsertSymbol(Engine(), 0, 0, 1, 1, 0, 5, snip1, snip2, object, true), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Symbol not found in symbol file.. enter a new symbol file");
    EXPECT_FALSE(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).HasElements());
}

TEST_F(SymbolPlacementTest, TheDragImageIsTheSelectedCurrentSymbolAtTheViewCentre) {
    Load({{"ARM", 100, 0, Arm}});
    EXPECT_NE(cadPlaceSymbol(Engine()), 0);  // no current symbol
    tViewPort& view = Engine().GetViewPort();
    // The view gets a size and a window away from the origin, so an image left at the symbol's own
    // coordinates would not pass for one at the centre.
    view.SetDeviceRect(RECT{0, 0, 1000, 1000});
    view.SetWindowWidth(10000, 5000, 7000);
    // cadPlaceSymbol is given nothing but the engine; the symbol, its scale and its rotation come
    // from these shared settings.
    tSymbolPlacement& placement = cadSymbolPlacement();
    placement.current = cadFindSymbol("ARM", true);
    placement.xScale = 2;
    placement.rotation = 90;
    ASSERT_EQ(cadPlaceSymbol(Engine()), 0);
    std::uint8_t* image = Engine().GetVirtualDrawing().CurrentObject();
    tPatternHeader h(image);
    EXPECT_EQ(h.GetObjectType(), 9);
    EXPECT_EQ(h.GetMark(), 1);
    for (std::uint8_t* e : Elements(image, kRecLine))
        EXPECT_EQ(tRecordFlags(e).GetSelection(), 1);
    double cx = 0, cy = 0;
    view.GetViewCentre(cx, cy);
    // The x arm is 200 x 2 = 400 long and points up after the turn by 90. It starts at the
    // reference point, which lies at the centre of the view.
    ExpectLine(Elements(image, kRecLine)[0], {cx, cy, cx, cy + 400}, "drag image");
    const tDragState& drag = cadDragState();
    // The drag moves what is marked, which is why the image and its elements had to be selected.
    // Its anchor is the reference point.
    EXPECT_EQ(drag.GetMode(), kDragMoveMarked);
    EXPECT_NEAR(drag.anchorX, cx, 1e-6);
    EXPECT_NEAR(drag.anchorY, cy, 1e-6);
    // A kind-9 object is never kept: a new object leaves nothing behind.
    Engine().GetVirtualDrawing().addpat("_");
    EXPECT_TRUE(Stored("ARM").empty());
}

TEST_F(SymbolPlacementTest, MarksReachTheElementsOfAnObjectMarkedSo) {
    Load({{"ARM", 100, 0, Arm}});
    std::uint8_t* object = Insert("ARM", 0, 0);
    ASSERT_NE(object, nullptr);
    cadMarkObjectElements(Engine(), object, 1);  // the object's mark is 2: nothing changes
    for (std::uint8_t* e : Elements(object, kRecLine))
        EXPECT_EQ(tRecordFlags(e).GetSelection(), 0);
    tPatternHeader(object).SetMark(1);
    cadMarkObjectElements(Engine(), object, 1);
    for (std::uint8_t* e : Elements(object, kRecLine))
        EXPECT_EQ(tRecordFlags(e).GetSelection(), 1);
    std::uint8_t* first = Elements(object, kRecLine)[0];
    cadMarkElement(Engine(), first, object, 0);
    EXPECT_EQ(tRecordFlags(first).GetSelection(), 0);
    EXPECT_EQ(tPatternHeader(object).GetMark(), 1);
    // Mark 3 goes on to the object that owns the element. The 0 above did not: the object kept its
    // 1, with its other line still selected.
    cadMarkElement(Engine(), first, object, 3);
    EXPECT_EQ(tPatternHeader(object).GetMark(), 3);
}

TEST_F(SymbolPlacementTest, AddsymInsertsByExactNameFromTypedAnswers) {
    Load({{"ARM", 100, 0, Arm}});
    // With this at 1 the verb leaves an undo step, which is counted below.
    cadMacroUndo = 1;
    double x = 10, y = 20;  // world units
    // Typed points are world units, but the stored lines are in drawing units, so the expected
    // point is converted too.
    Engine().WorldToDrawing(x, y);
    // The answers are the name, the point, the scale and the rotation. The x arm of 200 becomes
    // 400 and points up.
    EXPECT_EQ(Run("ADDSYM", "ARM [10,20] 2 90"), 1);
    std::uint8_t* object = Engine().GetVirtualDrawing().CurrentObject();
    EXPECT_STREQ(tPatternHeader(object).GetName(), "ARM");
    EXPECT_EQ(tPatternHeader(object).GetMark(), 1);
    ExpectLine(Elements(object, kRecLine)[0], {x, y, x, y + 400}, "ADDSYM");
    for (std::uint8_t* e : Elements(object, kRecLine))
        EXPECT_EQ(tRecordFlags(e).GetSelection(), 1);
    EXPECT_EQ(Engine().GetUndo().size(), 1u);

    struct Case {
        const char* answers;
        const char* message;
    };
    // The name must match in case, so arm is not found. ARM alone is found but gets no point,
    // which also gives -1; the empty message means that only the result is checked there.
    for (const Case& c :
         {Case{"arm", "Symbol not found"}, Case{"NONE", "Symbol not found"}, Case{"ARM", ""}}) {
        uiClearAnswers();
        EXPECT_EQ(Run("ADDSYM", c.answers), -1) << c.answers;
        const std::string shown = uiModalRecords().empty() ? "" : uiModalRecords().back().text;
        if (*c.message != 0) {
            EXPECT_EQ(shown, c.message) << c.answers;
        }
    }
}

TEST_F(SymbolPlacementTest, SymbolPlacesCopiesFromTypedAnswersUntilTheyEnd) {
    Load({{"ARM", 100, 0, Arm}, {"BOX", 0, 0, Arm}});
    cadMacroUndo = 1;
    // The symbol list opens on the current symbol, so the plain OK queued next chooses ARM rather
    // than BOX.
    cadCurrentSymbol() = static_cast<std::int16_t>(cadFindSymbol("ARM", true));
    uiQueueAnswer(IDOK);  // the symbol list
    double x1 = 10, y1 = 20, x2 = 30, y2 = 40;
    Engine().WorldToDrawing(x1, y1);
    Engine().WorldToDrawing(x2, y2);
    // Each copy takes four answers: point, x scale, y scale and rotation. Two full sets place two
    // copies, the command ends when the answers run out, and the result is the number placed.
    EXPECT_EQ(Run("SYMBOL", "[10,20] 1 1 0 [30,40] 2 1 90"), 2);
    const auto placed = Stored("ARM");
    ASSERT_EQ(placed.size(), 2u);
    ExpectLine(Elements(placed[0], kRecLine)[0], {x1, y1, x1 + 200, y1}, "first");
    ExpectLine(Elements(placed[1], kRecLine)[0], {x2, y2, x2, y2 + 400}, "second");
    for (std::uint8_t* object : placed) {
        EXPECT_EQ(tPatternHeader(object).GetMark(), 0);  // the selection is cleared at the end
        EXPECT_TRUE(tPatternHeader(object).Flags().IsSymbol());
    }
    // The settings keep the last answers; the drag image is gone.
    EXPECT_EQ(cadSymbolPlacement().xScale, 2);
    EXPECT_EQ(cadSymbolPlacement().rotation, 90);
    EXPECT_FALSE(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).HasElements());
    EXPECT_EQ(cadDragState().GetMode(), kDragNone);
    // The buffer of the drag image is shared as well, so the command has to leave it empty when it
    // ends.
    EXPECT_TRUE(cadSymbolDragBuffer().empty());
    EXPECT_FALSE(Engine().GetUndo().empty());
}

TEST_F(SymbolPlacementTest, SymbolWithoutSymbolsOrChoicePlacesNothing) {
    // No file loaded: one is asked for, and a cancel ends the command.
    EXPECT_EQ(Run("SYMBOL", ""), 0);
    Load({{"ARM", 100, 0, Arm}});
    uiQueueAnswer(IDCANCEL);  // the symbol list
    // A full set of answers is ready, so only the cancelled list can keep the symbol from being
    // placed.
    EXPECT_EQ(Run("SYMBOL", "[10,20] 1 1 0"), 0);
    EXPECT_TRUE(Stored("ARM").empty());
    EXPECT_EQ(cadDragState().GetMode(), kDragNone);
}

TEST_F(SymbolPlacementTest, TheSnipBoxLiesAroundTheCornersInTheSymbolsAxes) {
    struct Case {
        tSymbolPoint first, second;
        double rotation;
        tSymbolPoint corners[4];
    };
    for (const Case& c : {
             Case{{0, 0}, {1000, 500}, 0, {{-200, -200}, {1200, -200}, {1200, 700}, {-200, 700}}},
             // Turned by 90: the second corner lies at (-500, 1000).
             Case{{0, 0}, {-500, 1000}, 90, {{200, -200}, {200, 1200}, {-700, 1200}, {-700, -200}}},
             // Mirrored: the second corner before the first along x still gets the whole box.
             Case{{0, 0}, {-1000, 500}, 0, {{-1200, -200}, {200, -200}, {200, 700}, {-1200, 700}}},
         }) {
        tSymbolPoint got[4];
        // With 100 as the size the box reaches 200 beyond the corners on every side: (0, 0) to
        // (1000, 500) becomes (-200, -200) to (1200, 700). The margin is added in the symbol's own
        // axes and the result is turned, so at 90 degrees the corner (-200, -200) comes out as
        // (200, -200).
        cadSymbolSnipPolygon(c.first, c.second, c.rotation, 100, got);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, c.corners[i].x, 1e-6) << c.rotation << " corner " << i;
            EXPECT_NEAR(got[i].y, c.corners[i].y, 1e-6) << c.rotation << " corner " << i;
        }
    }
}

TEST_F(SymbolPlacementTest, AFailedSymbolFileLoadKeepsTheLoadedFile) {
    Load({{"ARM", 100, 0, Arm}, {"BOX", 0, 0, Arm}});
    const std::string path = cadSymbolTable().path;
    // Kept only to compare addresses: the same pointer afterwards shows that the merge was not
    // replaced.
    const tBlockMerge* merge = cadSymbolTable().merge.get();
    // Values other than the defaults, so that a reset by a failed load would be noticed.
    cadSymbolPlacement().current = 1;
    cadSymbolPlacement().rotation = 45;
    // A file that is no drawing, and a file that is not there.
    const std::string broken = PathOf("broken.drg");
    // This file can be opened and fails by its contents, while missing.drg fails on opening;
    // neither may disturb what is loaded.
    WriteBytes(broken, std::vector<std::uint8_t>(600, 0x41));
    for (const std::string& bad : {broken, PathOf("missing.drg")}) {
        EXPECT_EQ(cadLoadSymbolFile(Engine(), bad), -1) << bad;
        EXPECT_EQ(Names(), (std::vector<std::string>{"ARM", "BOX"})) << bad;
        EXPECT_EQ(cadSymbolTable().path, path) << bad;
        EXPECT_EQ(cadSymbolTable().merge.get(), merge) << bad;
        EXPECT_EQ(cadSymbolPlacement().rotation, 45) << bad;
        // An insertion reads from the symbol file again, so this shows that table, path and block
        // merge still work together.
        EXPECT_NE(Insert("BOX", 0, 0), nullptr) << bad;
    }
    // A load that succeeds resets the placement settings.
    ASSERT_EQ(cadLoadSymbolFile(Engine(), path), 0);
    // -1 stands for no current symbol, the state in which cadPlaceSymbol refuses.
    EXPECT_EQ(cadSymbolPlacement().current, -1);
    EXPECT_EQ(cadSymbolPlacement().rotation, 0);
}

}  // namespace
