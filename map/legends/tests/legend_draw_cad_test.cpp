// Legends added to a real drawing: the title texts, a box, line or symbol
// and a label per class at hand-worked places in legend units, the fill,
// hatch and outline words, and the insertion point moved below the legend.
#include <string>
#include <vector>

#include "legend_draw_fixture.h"
#include "map/themes/cad_colour_words.h"

namespace {

// Draws a legend through DrawLegendinCadWindow and checks the primitives read back against
// hand-worked coordinates. A test sets the legend unit, gives the theme fixed classes with
// Classify, calls Draw and then indexes into Drawn(), so the expectations depend on the order of
// drawing: names first, then sample and label class by class. The places follow one layout in
// legend units: 6 for the names, a sample 15 by 5, the label 17 from the left edge, 9 from one
// class to the next, and 4 more after the last.
class LegendCadDraw : public LegendDrawTest {
public:
    // Draws the legend at (x, y); the point where the next legend goes.
    _CadPt Draw(CTheme& theme, double x, double y, int layer) {
        // The legend call moves this point in place, so the local copy carries the start in and
        // the next free place out.
        _CadPt at{x, y};
        theme.Legend->DrawLegendinCadWindow(&Window(), nullptr, &at, layer);
        return at;
    }
    // The coordinates are a flat x, y, x, y list. The size is asserted first because the loop
    // indexes both vectors. A failed assertion leaves only this helper, and the calling test goes
    // on.
    static void ExpectPoints(const tDrawnPrim& p, const std::vector<double>& xy) {
        ASSERT_EQ(p.xy.size(), xy.size());
        for (std::size_t i = 0; i < xy.size(); ++i)
            EXPECT_NEAR(p.xy[i], xy[i], 1e-9) << "coordinate " << i;
    }
    // The defaults are the look of names and labels; point symbols pass their own pen and face.
    // The height is 30 at a legend unit of 1 as well as 2, so texts do not grow with the unit as
    // the boxes do.
    static void ExpectText(const tDrawnPrim& p, const std::string& text, double x, double y,
                           int justification, long pen = 14, const std::string& face = "Times New Roman") {
        SCOPED_TRACE(text);
        EXPECT_EQ(p.type, kRecText);
        EXPECT_EQ(p.text, text);
        ExpectPoints(p, {x, y});
        EXPECT_EQ(p.justification, justification);
        EXPECT_EQ(p.pen, pen);
        EXPECT_EQ(p.face, face);
        EXPECT_FLOAT_EQ(p.height, 30);
    }
};

// With a unit of 2 the classes start at -50.25 - 12 = -62.25 and -62.25 - 18 = -80.25. Two names
// and three primitives per class (fill, outline, label) make the eight expected.
TEST_F(LegendCadDraw, AClassifiedRegionLegendIsItsNamesThenABoxAndLabelPerClassBelowEachOther) {
    SetLegendUnit(2);  // boxes 30 by 10, gaps 8
    const int layer = Layer();
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    Classify(theme, "Zoning", "NumericRainbow", {{"0.5", "low"}, {"12", "high"}});
    // Entry 0 is the default look, so the second class is entry 2. Only this class gets a width,
    // which shows that the width is taken per class.
    CLegendSettings& second = *theme.Legend->Entries[2];
    second.Width_Size = 0.25f;
    const _CadPt next = Draw(theme, 100.5, -50.25, layer);

    const std::vector<tDrawnPrim> prims = Drawn();
    ASSERT_EQ(prims.size(), 8u);
    // Both names share the insertion point and are kept apart by justification alone: with 3 the
    // text hangs below the point, with 1 it stands on it.
    ExpectText(prims[0], "Zoning", 100.5, -50.25, 3);
    ExpectText(prims[1], "Parcels", 100.5, -50.25, 1);
    // The first class 12 below the names: six units.
    const double top1 = -62.25, top2 = top1 - 18;
    // The box and label columns are indices into the primitives; the outline is found right after
    // its box. The pen and brush colours are those Classify derives from the class number, such as
    // RGB(2, 4, 6) for class 2.
    const struct {
        std::size_t box, label;
        double top;
        COLORREF pen, brush;
        float width;
        const char* text;
    } classes[] = {{2, 4, top1, RGB(1, 2, 3), RGB(200, 1, 100), 0, "0.5"},
                   {5, 7, top2, RGB(2, 4, 6), RGB(200, 2, 100), 0.25f, "12"}};
    for (const auto& c : classes) {
        SCOPED_TRACE(c.text);
        const std::vector<double> box = {100.5, c.top, 130.5, c.top, 130.5, c.top - 10, 100.5, c.top - 10};
        const tDrawnPrim& fill = prims[c.box];
        const tDrawnPrim& outline = prims[c.box + 1];
        EXPECT_EQ(fill.type, kRecPolyline);
        ExpectPoints(fill, box);
        EXPECT_EQ(fill.closed, 1);
        EXPECT_EQ(fill.pen, mapColourWord(c.pen));
        EXPECT_EQ(fill.fill, mapColourWord(c.brush));
        EXPECT_FLOAT_EQ(fill.width, c.width);
        ExpectPoints(outline, box);
        EXPECT_EQ(outline.closed, 1);
        EXPECT_EQ(outline.pen, mapColourWord(c.pen));
        EXPECT_EQ(outline.fill, 0);
        EXPECT_FLOAT_EQ(outline.width, c.width);
        // The label starts 17 units from the left edge, 100.5 + 34 = 134.5, level with the top of
        // its box.
        ExpectText(prims[c.label], c.text, 134.5, c.top, 3);
    }
    for (const tDrawnPrim& p : prims) {
        EXPECT_EQ(p.layer, layer);
        if (p.type == kRecPolyline) {  // texts keep no line type
            EXPECT_EQ(p.lineType, 1);
        }
    }
    // Below the last box, its gap and one more.
    EXPECT_DOUBLE_EQ(next.x, 100.5);
    // Worked through: -80.25 - 18 - 8 = -106.25.
    EXPECT_NEAR(next.y, top2 - 18 - 8, 1e-9);
}

// One name replaces the pair, but it still takes 6 units: from 20 the box starts at 14 and ends at
// 9, and the label stands at -10 + 17 = 7. The next legend goes to 14 - 9 - 4 = 1.
TEST_F(LegendCadDraw, WithoutClassificationTheThemeNameAndTheDefaultSampleAreDrawn) {
    SetLegendUnit(1);
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    Classify(theme, "Zoning", "NumericRainbow", {{"1", "one"}, {"2", "two"}});
    // This has to follow Classify, which sets AttributeActive to 1. The class entries stay in the
    // legend and must not be drawn.
    theme.Legend->AttributeActive = 0;
    CLegendSettings& look = *theme.Legend->GetDefaultColour();
    look.FieldValue = "all";
    const _CadPt next = Draw(theme, -10, 20, Layer());

    const std::vector<tDrawnPrim> prims = Drawn();
    ASSERT_EQ(prims.size(), 4u);
    ExpectText(prims[0], "Parcels", -10, 20, 1);
    ExpectPoints(prims[1], {-10, 14, 5, 14, 5, 9, -10, 9});
    EXPECT_EQ(prims[1].fill, mapColourWord(look.BrushColor));
    EXPECT_EQ(prims[2].pen, mapColourWord(look.PenColor));
    ExpectText(prims[3], "all", 7, 14, 3);
    EXPECT_NEAR(next.y, 14 - 9 - 4, 1e-9);
}

// The point must come back unchanged, so that a hidden legend leaves no gap before the next one.
TEST_F(LegendCadDraw, AHiddenLegendDrawsNothingAndLeavesThePoint) {
    SetLegendUnit(1);
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    Classify(theme, "Class", "NumericRainbow", {{"1", "one"}});
    theme.Legend->Visible = 0;
    const _CadPt next = Draw(theme, 3.5, -7.25, Layer());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_DOUBLE_EQ(next.x, 3.5);
    EXPECT_DOUBLE_EQ(next.y, -7.25);
}

// A box is up to three polylines on the same corners, in the order solid fill, hatch, outline.
// Each switch removes its own polyline and leaves the others in that order.
TEST_F(LegendCadDraw, FillAndHatchSwitchesChooseTheBoxPolylines) {
    SetLegendUnit(1);
    const int lines = Window().gsGetHatchIndexFromName("LINES");
    // The expected words below are built from this index, so a window without the pattern has to
    // stop the test here.
    ASSERT_NE(lines, -1);
    const struct {
        const char* name;
        int fillOn, hatchOn, penOn;
        const char* hatch;
        int hatchColour;
        std::vector<long> fills;  // the colour word of each box polyline, the outline's 0 last
        // Switching the pen off does two things: the outline polyline is missing, and the
        // remaining ones carry pen 0. An unknown hatch name drops only the hatch, and a hatch
        // colour of -1 selects the pattern's own colours.
        long pen;                 // of every box polyline
    } cases[] = {
        {"fill only", 1, 0, 1, "LINES", 7, {mapColourWord(RGB(200, 1, 100)), 0}, mapColourWord(RGB(1, 2, 3))},
        {"hatch only", 0, 1, 1, "LINES", 7, {mapHatchWord(lines, false), 0}, mapColourWord(RGB(1, 2, 3))},
        {"fill and the pattern's own colours",
         1,
         1,
         1,
         "LINES",
         -1,
         {mapColourWord(RGB(200, 1, 100)), mapHatchWord(lines, true), 0},
         mapColourWord(RGB(1, 2, 3))},
        {"a hatch the window does not know", 0, 1, 1, "NOSUCH", 7, {0}, mapColourWord(RGB(1, 2, 3))},
        {"no outline", 1, 1, 0, "LINES", 7, {mapColourWord(RGB(200, 1, 100)), mapHatchWord(lines, false)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int layer = Fresh();
        // The unit is part of the drawing's parameters, so it is set again after each Fresh(); the
        // corners below hold only for a unit of 1.
        SetLegendUnit(1);
        CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
        Classify(theme, "Zoning", "NumericRainbow", {{"1", "one"}});
        CLegendSettings& e = *theme.Legend->Entries[1];
        e.BrushFillOn = c.fillOn;
        e.HatchScreenOn = c.hatchOn;
        e.PenDrawOn = c.penOn;
        e.HatchName = c.hatch;
        e.HatchColor = c.hatchColour;
        e.HatchScale = 2.5f;
        e.Width_Size = 0.5f;
        Draw(theme, 0, 0, layer);
        const std::vector<tDrawnPrim> boxes = OfType(Drawn(), kRecPolyline);
        ASSERT_EQ(boxes.size(), c.fills.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const tDrawnPrim& p = boxes[i];
            EXPECT_EQ(p.fill, c.fills[i]) << i;
            EXPECT_EQ(p.pen, c.pen) << i;
            ExpectPoints(p, {0, -6, 15, -6, 15, -11, 0, -11});
            // A fill word counts as a hatch only when all four bits of the mask are set, which
            // tells it from a solid colour and from the outline's 0.
            const bool hatch = (p.fill & 0x0F000000L) == 0x0F000000L;
            // The hatch carries its pen and scale and is drawn without width.
            EXPECT_DOUBLE_EQ(p.carried, hatch ? mapHatchCarried(c.hatchColour, 2.5f) : 0.0) << i;
            EXPECT_FLOAT_EQ(p.width, hatch ? 0.0f : 0.5f) << i;
        }
    }
}

// The zigzag runs through 0, 60, 80 and 100 % of the box width, at its bottom, middle, bottom and
// top. For a width of 30 from x = 10 that gives 10, 28, 34 and 40.
TEST_F(LegendCadDraw, ALineSampleIsTheZigzagAndAPointSampleItsSymbol) {
    SetLegendUnit(2);
    const int layer = Layer();
    CLineTheme roads("Roads", "Roads_Crd", "Roads_Atr");
    Classify(roads, "Class", "NumericRainbow", {{"3", "three"}});
    roads.Legend->Entries[1]->Width_Size = 1.5f;
    _CadPt at = Draw(roads, 10, 100, layer);
    // The box of the class: 10 to 40 across, 88 down to 78.
    std::vector<tDrawnPrim> prims = Drawn();
    ASSERT_EQ(prims.size(), 4u);
    EXPECT_EQ(prims[2].type, kRecPolyline);
    EXPECT_EQ(prims[2].closed, 0);
    ExpectPoints(prims[2], {10, 78, 28, 83, 34, 78, 40, 88});
    EXPECT_FLOAT_EQ(prims[2].width, 1.5f);
    EXPECT_EQ(prims[2].pen, mapColourWord(RGB(1, 2, 3)));
    ExpectText(prims[3], "3", 44, 88, 3);

    const int wells = Fresh();
    SetLegendUnit(2);
    CPointTheme points("Wells", "Wells_Crd", "Wells_Atr");
    Classify(points, "Depth", "NumericRainbow", {{"5", "five"}, {"9", "nine"}});
    GiveSymbols(*points.Legend);
    at = Draw(points, 10, 100, wells);
    prims = Drawn();
    ASSERT_EQ(prims.size(), 6u);
    // The symbol is a text in the class's pen colour, hanging from the top left corner of the box.
    // The second class has no font of its own and falls back to the face of the labels.
    ExpectText(prims[2], "J", 10, 88, 3, mapColourWord(RGB(1, 2, 3)), "WingDings");
    EXPECT_EQ(prims[2].fontPen, mapColourWord(RGB(1, 2, 3)));
    ExpectText(prims[4], "\xA4", 10, 70, 3, mapColourWord(RGB(2, 4, 6)));
    EXPECT_NEAR(at.y, 70 - 18 - 8, 1e-9);
}

// The legend type decides the label and can override the theme's kind: a bar chart on a line theme
// gets a box, not a zigzag.
TEST_F(LegendCadDraw, LabelsAreClassNamesForTextAndChartLegendsAndBoundsForNumbers) {
    SetLegendUnit(1);
    const struct {
        const char* type;
        int kind;
        const char* label;
        bool boxed;
    } cases[] = {{"NonNumericUnique", kLineTheme, "Gravel", false},
                 {"NumericUnique", kLineTheme, "2", false},
                 {"NumericHistogram", kRegionTheme, "2", true},
                 {"PieChart", kPointTheme, "Gravel", true},
                 {"barchart", kLineTheme, "Gravel", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const int layer = Fresh();
        SetLegendUnit(1);
        std::unique_ptr<CTheme> theme = NewTheme(c.kind, "Roads");
        Classify(*theme, "Surface", c.type, {{"2", "Gravel"}});
        // A width other than 0 is needed here, or the chart's zero width could not be told from
        // the entry's own.
        theme->Legend->Entries[1]->Width_Size = 3;
        Draw(*theme, 0, 0, layer);
        const std::vector<tDrawnPrim> prims = Drawn();
        ASSERT_FALSE(prims.empty());
        // With a single class its label is the last primitive, and the last polyline is the
        // outline or the zigzag.
        EXPECT_EQ(prims.back().text, c.label);
        // A chart's sample is a box outlined without width.
        const std::vector<tDrawnPrim> polylines = OfType(prims, kRecPolyline);
        ASSERT_FALSE(polylines.empty());
        EXPECT_EQ(polylines.back().closed, c.boxed ? 1 : 0);
        // The first letter is enough to pick out the charts, as the other types in the table begin
        // with N.
        const bool chart = c.type[0] == 'P' || c.type[0] == 'b';
        EXPECT_FLOAT_EQ(polylines.back().width, chart ? 0.0f : 3.0f);
    }
}

// Only mode 0 together with the negated flag turns the legend round, and then in both axes. From
// (40, -30) the box runs left to x = 10 and up from -18 to -8, and the next point is -30 + 38 = 8.
TEST_F(LegendCadDraw, ANegatedDrawingOutsidePaperModeGrowsItsLegendsUpward) {
    const struct {
        long mode, negated;
        double sign;
    } cases[] = {{0, 0, 1}, {0, 1, -1}, {1, 1, 1}, {1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.negated));
        const int layer = Fresh();
        SetLegendUnit(2, c.mode, c.negated);
        CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
        Classify(theme, "Zoning", "NumericRainbow", {{"1", "one"}});
        const _CadPt next = Draw(theme, 40, -30, layer);
        // Names 12, the class 18 and one more gap 8: 38 from the point.
        EXPECT_NEAR(next.y, -30 - 38 * c.sign, 1e-9);
        // Read before the second legend is drawn, so that the count covers the first one alone.
        const std::vector<tDrawnPrim> prims = Drawn();
        ASSERT_EQ(prims.size(), 5u);
        const double top = -30 - 12 * c.sign;
        ExpectPoints(prims[2], {40, top, 40 + 30 * c.sign, top, 40 + 30 * c.sign, top - 10 * c.sign, 40,
                                top - 10 * c.sign});
        ExpectText(prims[4], "1", 40 + 34 * c.sign, top, 3);
        // The next legend starts where this one ended, further the same way.
        const _CadPt after = Draw(theme, next.x, next.y, layer);
        EXPECT_NEAR(after.y, next.y - 38 * c.sign, 1e-9);
    }
}

}  // namespace
