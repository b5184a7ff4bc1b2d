// The window's snip call, by box and by circle, and the verb EXPAND with the
// window's layer question.
#include <cstdio>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "window_fixture.h"

namespace {

// Draws lines straight into the window's drawing, cuts or copies them, and reads back what is left
// as plain segments. Line stores one object for each call, Lines collects the live ones in drawing
// order, and Pt turns a drawing point into the world text that the verb takes as an answer. The
// tests depend on that order: the first segment is the left piece or the original, the second the
// right piece or the copy.
struct Segment {
    double x1, y1, x2, y2;
    int layer;
};

class BoxSnipWindowTest : public WindowTest {
public:
    void Line(double x1, double y1, double x2, double y2) {
        tCadEngine& engine = Window().Engine();
        // The prototype supplies the fields that aren't set here; it is copied so that the
        // engine's own stays as it was.
        std::vector<std::uint8_t> line(engine.GetPrototype(kRecLine),
                                       engine.GetPrototype(kRecLine) + kLineLength);
        cadPut(line.data(), LineLayout::kX1, x1);
        cadPut(line.data(), LineLayout::kY1, y1);
        cadPut(line.data(), LineLayout::kX2, x2);
        cadPut(line.data(), LineLayout::kY2, y2);
        engine.AddRecord(line.data());
        // The extents are worked out while the object is still the current one, before addpat
        // closes it.
        engine.UpdateObjectExtents(engine.GetVirtualDrawing().CurrentObject());
        engine.GetVirtualDrawing().addpat("_");
    }
    // The live lines of the drawing, in drawing order.
    std::vector<Segment> Lines() {
        std::vector<Segment> lines;
        tPatternWalk walk;
        // The callback captures nothing, so the list reaches it through the walk's data pointer.
        walk.data = &lines;
        Window().Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                // The walk also hands over objects marked deleted, which must not count as lines
                // of the drawing.
                if (h.GetObjectType() == kObjDeleted)
                    return;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecLine)
                        static_cast<std::vector<Segment>*>(w->data)->push_back(
                            {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                             cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2),
                             h.GetLayer()});
                    return true;
                });
            },
            &walk);
        return lines;
    }
    std::string Pt(double x, double y) {
        // Converts the by-value parameters in place. The text has no blank inside, as blanks part
        // the answers, and keeps nine digits, so results are compared with a tolerance.
        Window().Engine().DrawingToWorld(x, y);
        char text[100];
        std::snprintf(text, sizeof text, "[%.9g,%.9g]", x, y);
        return text;
    }
};

TEST_F(BoxSnipWindowTest, GsSnipTakesABoxOrTheCircleAboutTheMiddleOfItsPoints) {
    Line(-5000, 0, 5000, 0);
    // The corners in either order: inside removed.
    Window().gsSnip(true, true, false, 1000, 1000, -1000, -1000);
    std::vector<Segment> lines = Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_DOUBLE_EQ(-1000, lines[0].x2);
    EXPECT_DOUBLE_EQ(1000, lines[1].x1);
    // The circle about (0, 0) with the points' distance, 3000, as radius: outside removed.
    Window().gsSnip(false, false, false, -1500, 0, 1500, 0);
    lines = Lines();
    ASSERT_EQ(2u, lines.size());
    // The pieces left by the box, -5000 to -1000 and 1000 to 5000, are cut at 3000 from the
    // middle. Half the distance as radius would cut them at 1500.
    EXPECT_NEAR(-3000, lines[0].x1, 1e-6);
    EXPECT_NEAR(3000, lines[1].x2, 1e-6);
}

TEST_F(BoxSnipWindowTest, ExpandPutsTheDetailOnTheLayerTyped) {
    Line(-5000, 0, 5000, 0);
    tCadEngine& engine = Window().Engine();
    // Box (-1000, -1000)-(1000, 1000), magnification 2, placed at (20000, 0);
    // the layer DETAIL, added, with magnification 2.5.
    EXPECT_EQ(
        0,
        engine.Commands().InvokeVerb(
            "EXPAND",
            ("Y N " + Pt(-1000, -1000) + " " + Pt(1000, 1000) + " 2 " + Pt(20000, 0) + " DETAIL 2.5").c_str(),
            false));
    tLayerTable& layers = engine.GetLayerTable();
    const int detail = layers.Find("DETAIL");
    ASSERT_GE(detail, 0);
    EXPECT_EQ(2.5f, layers.layers[static_cast<std::size_t>(detail)].GetMagX());
    std::vector<Segment> lines = Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(detail, lines[0].layer);
    EXPECT_DOUBLE_EQ(-5000, lines[0].x1);
    EXPECT_EQ(detail, lines[1].layer);
    // The box reaches 1000 to each side of its middle; times 2 that is 2000 about x = 20000. The
    // 2.5 goes to the layer only and doesn't stretch the copy.
    EXPECT_NEAR(18000, lines[1].x1, 1e-6);
    EXPECT_NEAR(22000, lines[1].x2, 1e-6);
}

}  // namespace
