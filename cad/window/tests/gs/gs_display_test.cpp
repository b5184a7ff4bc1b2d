// Display-only drawing: primitives painted and not stored, and added as real
// elements to the drawing of a plot copy window while one is set.
#include <memory>
#include <string>

#include "cad/draw/symbol_placement.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "drawing_builders.h"
#include "symbol_window_fixture.h"

namespace {

// Paints primitives through the gsDisplay calls and checks where they end up: in the window's
// primitive buffer alone, or also as records in the drawing of a copy window. gsSetDisplayToCopy
// switches between the two, and the tests then read the copy's elements, layers and blocks. Copy()
// makes the second window when first asked and m_copy owns it; TearDown detaches it from the
// window before destroying it. Other tests cover text frames, text boxes and the conversion of
// line ends to drawing units.
class DisplayTest : public SymbolWindowTest {
public:
    void TearDown() override {
        if (m_window)
            m_window->gsSetDisplayToCopy(nullptr);
        m_copy.reset();
        SymbolWindowTest::TearDown();
    }
    CCadWindow& Copy() {
        if (!m_copy) {
            m_copy = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_copy->CreateView(200, 200));
        }
        return *m_copy;
    }
    static std::vector<tStoredElement> Stored(CCadWindow& w) { return StoredElements(w.Engine()); }
    std::unique_ptr<CCadWindow> m_copy;
};

TEST_F(DisplayTest, WithoutACopyWindowNothingIsStored) {
    CCadWindow& w = Window();
    w.gsDisplayRect(0, 0, 10, 5, 3, 1, 0, "GRID");
    w.gsDisplayCircle(0, 0, 5, 3, 1, 0, nullptr);
    w.gsDisplayText("T", 0, 0, 3, 1, 0, 2.5f, 0, nullptr, false, false);
    EXPECT_TRUE(Stored(w).empty());
    // -1 means there is no such layer: a layer name passed to a display call does not create one
    // in the painting window.
    EXPECT_EQ(w.Engine().GetLayerTable().Find("GRID"), -1);
    // With no copy window set there is nowhere to copy to, and both calls return 0.
    EXPECT_EQ(w.gsCopyPrim(), 0);
    EXPECT_EQ(w.gsCopyPrimHeader(), 0);
    // The buffer holds the last primitive painted.
    double x = 0, y = 0;
    char text[8] = {};
    EXPECT_EQ(w.gsGetText(x, y, text, sizeof text), 1);
    EXPECT_STREQ(text, "T");
}

TEST_F(DisplayTest, ARectanglePaintedForAPlotLandsInTheCopyOnItsNamedLayer) {
    CCadWindow& w = Window();
    EXPECT_FALSE(w.gsIsPlotting());
    w.gsSetDisplayToCopy(&Copy());
    EXPECT_EQ(w.GetDisplayToCopy(), &Copy());
    EXPECT_TRUE(w.gsIsPlotting());
    w.gsDisplayRect(0, 0, 10, 5, 3, 2, 0.5f, "grid");
    // The call gave "grid" and the layer is found as "GRID". An index above 0 shows that it was
    // added after the copy's first layer.
    const int grid = Copy().Engine().GetLayerTable().Find("GRID");
    ASSERT_GT(grid, 0);
    const std::vector<tStoredElement> copied = Stored(Copy());
    ASSERT_EQ(copied.size(), 4u);
    // The rectangle is stored as four separate lines, and line i starts at corner i, going round
    // from (0, 0).
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t* line = copied[i].record;
        EXPECT_EQ(copied[i].layer, grid);
        EXPECT_EQ(cadRecordType(line), kRecLine);
        EXPECT_EQ(cadGet<std::int32_t>(line, LineLayout::kPen), 3);
        EXPECT_EQ(line[LineLayout::kLineType], 2);
        // The record is in drawing units, so the copy's own engine has to bring the point back to
        // world units.
        double x = cadGet<double>(line, LineLayout::kX1), y = cadGet<double>(line, LineLayout::kY1);
        Copy().Engine().DrawingToWorld(x, y);
        EXPECT_NEAR(x, corners[i][0], 1e-9);
        EXPECT_NEAR(y, corners[i][1], 1e-9);
    }
    EXPECT_TRUE(Stored(w).empty());
    // Painted twice, added twice; the layer is made once.
    w.gsDisplayPoint(1, 1, 4, 0, 0, "GRID");
    // Four lines and one point make 5; the name in capitals leads to the same layer.
    EXPECT_EQ(Stored(Copy()).size(), 5u);
    w.gsSetDisplayToCopy(nullptr);
    EXPECT_FALSE(w.gsIsPlotting());
    w.gsDisplayPoint(1, 1, 4, 0, 0, "GRID");
    // Once the copy is detached the same call adds nothing, so the count stays at 5.
    EXPECT_EQ(Stored(Copy()).size(), 5u);
}

TEST_F(DisplayTest, APrimWithoutALayerNameGoesToTheCopysFirstLayer) {
    CCadWindow& w = Window();
    Copy().Engine().GetLayerTable().Add("OTHER");
    // With layer 1 current, a primitive found on layer 0 went there by rule and not because it was
    // the current layer.
    Copy().Engine().GetLayerTable().SetCurrentLayer(1);
    w.gsSetDisplayToCopy(&Copy());
    w.gsSetPrimHeader(kRecLine, 0, 0, 0, 5, 1, 0, 0, 0);
    w.gsSetLine(0, 0, 1, 1);
    // Paints what the two calls before it put into the buffer, so it has to come after them.
    w.gsPaintPrim(nullptr);
    w.gsDisplayArrow(0, 0, 5, 5, 1, 1, 6, true, false, nullptr);
    const std::vector<tStoredElement> copied = Stored(Copy());
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].layer, 0);
    EXPECT_EQ(cadRecordType(copied[1].record), kRecArrow);
}

TEST_F(DisplayTest, TextFramesAddUpAndStayInTheFontDefinition) {
    CCadWindow& w = Window();
    short frame = -1;
    w.gsDisplayText("MH 4", 10, 10, 3, 2, 450, 3.5f, 0, nullptr, true, true);
    EXPECT_EQ(w.gsGetTextFrame(frame), 0);
    // The flags add up: the first counts 1 and the second 2. Both give 3 here, and the second
    // alone gives 2 further down.
    EXPECT_EQ(frame, 3);
    short angle = 0;
    unsigned char justification = 0;
    float height = 0, width = 0;
    // The same text call also leaves its angle, justification and height behind as the text
    // defaults.
    EXPECT_EQ(w.gsGetTextDefaults(angle, justification, height, width), 0);
    EXPECT_EQ(angle, 450);
    EXPECT_EQ(justification, 2);
    EXPECT_EQ(height, 3.5f);
    w.gsDisplayText("MH 5", 10, 10, 3, 2, 0, 3.5f, 0, nullptr, false, true);
    w.gsGetTextFrame(frame);
    EXPECT_EQ(frame, 2);
    // Measuring a text box leaves the frame as it is.
    double corners[8] = {};
    w.gsGetTextBox("MH 6", 10, 10, 3, 1, 0, 3.5f, 0, nullptr, 0, 0, corners);
    w.gsGetTextFrame(frame);
    EXPECT_EQ(frame, 2);
}

TEST_F(DisplayTest, ATextBoxSurroundsItsTextInWorldCoordinates) {
    CCadWindow& w = Window();
    UnitView();
    double corners[8] = {};
    w.gsGetTextBox("WIDE TEXT", 20, 30, 3, 1, 0, 5.0f, 0, nullptr, 0, 0, corners);
    // The order of the corners is not relied on: the box is taken from the smallest and largest
    // values, and the first corner replaces the huge starting ones.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, corners[2 * i]);
        maxX = std::max(maxX, corners[2 * i]);
        minY = std::min(minY, corners[2 * i + 1]);
        maxY = std::max(maxY, corners[2 * i + 1]);
    }
    EXPECT_GT(maxX - minX, maxY - minY);  // longer than high
    EXPECT_NEAR(minX, 20, 1.0);           // justified from its point
    EXPECT_NEAR(minY, 30, 1.0);
    EXPECT_TRUE(Stored(w).empty());
}

TEST_F(DisplayTest, PolygonsKeepTheirFillAndDropVerticesPastTheLimit) {
    CCadWindow& w = Window();
    w.gsSetDisplayToCopy(&Copy());
    const int limit = w.gsGetEffectiveVertexCount();
    std::vector<double> points;
    // Three points more than the limit, with x equal to the index and y going 0, 1, 0, 1.
    for (int i = 0; i < limit + 3; ++i) {
        points.push_back(i);
        points.push_back(i % 2);
    }
    w.gsDisplayFilledPolygon(static_cast<short>(limit + 3), points.data(), 12, 4, 0.25f, nullptr);
    w.gsDisplayPolyline(3, points.data(), 5, 2, nullptr);
    const std::vector<tStoredElement> copied = Stored(Copy());
    ASSERT_EQ(copied.size(), 2u);
    const std::uint8_t* polygon = copied[0].record;
    // The three points too many are dropped and the polygon is still stored, with a count equal to
    // the limit.
    EXPECT_EQ(cadGet<std::int16_t>(polygon, PolylineLayout::kCount), limit);
    EXPECT_EQ(cadGet<std::int32_t>(polygon, PolylineLayout::kHatch), 12);
    // Bit 20 of the flags tells the two apart: it is set for the filled polygon and clear for the
    // open polyline.
    EXPECT_EQ((cadGet<std::uint32_t>(polygon, PolylineLayout::kFlags32) >> 20) & 1, 1u);
    const std::uint8_t* open = copied[1].record;
    EXPECT_EQ(cadGet<std::int16_t>(open, PolylineLayout::kCount), 3);
    EXPECT_EQ((cadGet<std::uint32_t>(open, PolylineLayout::kFlags32) >> 20) & 1, 0u);
    EXPECT_EQ(open[PolylineLayout::kLineType], 2);
}

TEST_F(DisplayTest, SymbolsAreFoundWithoutRegardToCaseAndCopiedRecordByRecord) {
    CCadWindow& w = Window();
    Copy();  // set up first: setting up a window empties the symbol index
    LoadSymbols({"VALVE", "ANCHOR"});
    // -1 means the name is unknown; otherwise the symbol's number comes back. VALVE is 1 and
    // ANCHOR 0, so the numbers do not follow the order of the list given to LoadSymbols.
    EXPECT_EQ(w.gsDisplaySymbol("GATE", 0, 0, 1, 0, 0, nullptr), -1);
    EXPECT_EQ(w.gsDisplaySymbol("valve", 0, 0, 1, 0, 0, nullptr), 1);
    EXPECT_TRUE(Stored(w).empty());
    w.gsSetDisplayToCopy(&Copy());
    double x = 50, y = 60;
    EXPECT_EQ(w.gsDisplaySymbol("Anchor", x, y, 2.0, 0, 0, "SYMBOLS"), 0);
    const std::vector<tStoredElement> copied = Stored(Copy());
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].layer, Copy().Engine().GetLayerTable().Find("SYMBOLS"));
    // The symbol's line from its hook point, doubled and moved to the point.
    w.Engine().WorldToDrawing(x, y);
    const std::uint8_t* line = copied[0].record;
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kX1), x, 1e-6);
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kY1), y, 1e-6);
    // At scale 2 the line is 200 drawing units long, so it is 100 long in the symbol itself.
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kX2), x + 200, 1e-6);
}

TEST_F(DisplayTest, ASymbolIsMirroredAsTheSymbolPlacementSettingsSay) {
    CCadWindow& w = Window();
    Copy();
    LoadSymbols({"ANCHOR"});
    w.gsSetDisplayToCopy(&Copy());
    tSymbolPlacement& placement = cadSymbolPlacement();
    // The placement settings are shared and reached by reference. They are kept here and put back
    // right after the call, or the mirroring would carry over into later tests.
    const tSymbolPlacement kept = placement;
    placement.xMirror = 1;
    double x = 50, y = 60;
    EXPECT_EQ(w.gsDisplaySymbol("ANCHOR", x, y, 2.0, 0, 0, nullptr), 0);
    placement = kept;
    const std::vector<tStoredElement> copied = Stored(Copy());
    ASSERT_EQ(copied.size(), 1u);
    // The line from the hook point now runs the other way.
    w.Engine().WorldToDrawing(x, y);
    EXPECT_NEAR(cadGet<double>(copied[0].record, LineLayout::kX1), x, 1e-6);
    // Mirrored about the hook point: the end lies at x - 200 where the unmirrored symbol has x +
    // 200, and y does not change.
    EXPECT_NEAR(cadGet<double>(copied[0].record, LineLayout::kX2), x - 200, 1e-6);
    EXPECT_NEAR(cadGet<double>(copied[0].record, LineLayout::kY2), y, 1e-6);
}

TEST_F(DisplayTest, AnUnreadableSymbolGivesItsNumberAndDrawsNothing) {
    CCadWindow& w = Window();
    Copy();
    LoadSymbols({"VALVE"});
    // The symbol has already been loaded into the table, so its name is still found after the file
    // is gone; it is the reading of its records that fails.
    std::filesystem::remove(cadSymbolTable().path);
    w.gsSetDisplayToCopy(&Copy());
    // The 0 is the number of the only symbol loaded and not a sign of success, so a caller can't
    // tell from it that nothing was drawn.
    EXPECT_EQ(w.gsDisplaySymbol("VALVE", 0, 0, 1, 0, 0, nullptr), 0);
    EXPECT_TRUE(Stored(Copy()).empty());
}

TEST_F(DisplayTest, TheCopyGetsEveryBlockWithItsObjectsButKeepsItsOwn) {
    CCadWindow& w = Window();
    cadbuild::AddBlock(w.Engine(), "TREE", 1, -1);
    cadbuild::AddBlock(w.Engine(), "LAMP", 2, -1);
    // LAMP exists in both drawings before the copy is set and TREE only in the painting one, which
    // gives one block to keep and one to bring over.
    cadbuild::AddBlock(Copy().Engine(), "LAMP", 5, -1);
    auto& blocks = w.Engine().GetVirtualDrawing().GetBlocks();
    // One object of one line in each of this drawing's blocks, marked selected.
    w.Engine().GetVirtualDrawing().addpat("LEAF");
    std::uint8_t* line = w.Engine().GetPrototype(kRecLine);
    // Set on the prototype before AddRecord, so that the stored line carries the selection.
    tRecordFlags(line).SetSelection(1);
    w.Engine().AddRecord(line);
    tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).SetMark(1);
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        cadAddPatternToBlock(blocks, w.Engine().GetVirtualDrawing().CurrentObject(),
                             cadGet<std::int32_t>(blocks.GetStyle(i), 6));
    auto& copyBlocks = Copy().Engine().GetVirtualDrawing().GetBlocks();
    // Counted before gsSetDisplayToCopy, because that call is what brings the blocks over.
    const std::int32_t lampObjects = cadPatListCount(cadBlockObjects(copyBlocks.GetStyle(0)));
    w.gsSetDisplayToCopy(&Copy());
    const std::int32_t tree = copyBlocks.IndexOfName("TREE");
    ASSERT_GE(tree, 0);
    const tPatList* treeObjects = cadBlockObjects(copyBlocks.GetStyle(tree));
    const tPatList* ownTree = cadBlockObjects(blocks.GetStyle(blocks.IndexOfName("TREE")));
    ASSERT_EQ(cadPatListCount(treeObjects), cadPatListCount(ownTree));
    // The object added above is the last in the list. Its copy must have lost both the mark and
    // the selection that were set on the source.
    std::uint8_t* copied = cadPatListGet(treeObjects, cadPatListCount(treeObjects) - 1);
    EXPECT_EQ(tPatternHeader(copied).GetMark(), 0);
    // The object's first record begins right after its pattern header.
    EXPECT_EQ(tRecordFlags(copied + kPatternHeaderLength).GetSelection(), 0);
    // A block whose name the copy already has is left as it was, so LAMP has not gained the new
    // object.
    EXPECT_EQ(cadPatListCount(cadBlockObjects(copyBlocks.GetStyle(copyBlocks.IndexOfName("LAMP")))),
              lampObjects);
}

// A displayed line's ends go to drawing units both at once; they must come out
// as the one-point conversion gives each, whatever the origin, its reversal and
// the draw layer's magnification, which differs across and up here.
TEST_F(DisplayTest, ALinesEndsGoToDrawingUnitsAsEachPointAlone) {
    CCadWindow& w = Window();
    tCadEngine& engine = w.Engine();
    std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    tLayerDef& layer0 = engine.GetLayerTable().layers[0];
    // Different factors across and up, 3 and 0.7, make a mix-up of the two axes show.
    cadPut(layer0.bytes, LayerDefLayout::kMagX, 3.0f);
    cadPut(layer0.bytes, LayerDefLayout::kMagY, 0.7f);
    cadPut(dd, DrawingDefaultsLayout::kOriginX, 512.25);
    cadPut(dd, DrawingDefaultsLayout::kOriginY, -77.5);
    cadPut(dd, DrawingDefaultsLayout::kScale, 250.0);
    engine.SetDrawLayer(0);
    struct Case {
        std::int16_t originSwitch, reverse;
    };
    // All four combinations of the two switches, since each may change how the origin enters the
    // conversion.
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "origin switch " << c.originSwitch << ", reverse " << c.reverse);
        cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, c.originSwitch);
        cadPut(dd, DrawingDefaultsLayout::kReverse, c.reverse);
        double ax = 1234.567, ay = -89.1, bx = 0.3, by = 98765.4321;
        // Displayed first, while the variables still hold world values; the two conversions below
        // then overwrite them with the expected drawing units.
        w.gsDisplayLine(ax, ay, bx, by, 3, 1, 0, nullptr);
        engine.WorldToDrawing(ax, ay);
        engine.WorldToDrawing(bx, by);
        const std::uint8_t* line = w.PrimBuffer();
        // Compared exactly and not within a tolerance: a change that only reorders the arithmetic
        // on one side can already fail here.
        EXPECT_EQ(cadGet<double>(line, LineLayout::kX1), ax);
        EXPECT_EQ(cadGet<double>(line, LineLayout::kY1), ay);
        EXPECT_EQ(cadGet<double>(line, LineLayout::kX2), bx);
        EXPECT_EQ(cadGet<double>(line, LineLayout::kY2), by);
    }
}

}  // namespace
