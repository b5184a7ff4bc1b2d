// SHOWNODE's node markers per element kind, and SHOWOBJS's object line.
#include "cad/file/object_display.h"

#include "cad/store/element_records.h"
#include "edit_verb_fixture.h"

namespace {

class ObjectDisplayTest : public EditVerbTest {};

// Expected position and shape of one marker. The pen is left out because ExpectNodes takes one pen
// for the whole element and checks it on each marker.
struct tExpected {
    double x, y;
    int shape;
};

// Checks markers in order, so the expected list must follow the order cadElementNodes returns. The
// size check is an ASSERT because the loop indexes both vectors; on a mismatch it leaves this
// helper only, and the calling test goes on to its next element.
void ExpectNodes(const std::uint8_t* e, std::int32_t pen, const std::vector<tExpected>& expected,
                 const char* what) {
    const std::vector<tNodeMarker> nodes = cadElementNodes(e);
    ASSERT_EQ(nodes.size(), expected.size()) << what;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_DOUBLE_EQ(nodes[i].x, expected[i].x) << what << " node " << i;
        EXPECT_DOUBLE_EQ(nodes[i].y, expected[i].y) << what << " node " << i;
        EXPECT_EQ(nodes[i].shape, expected[i].shape) << what << " node " << i;
        EXPECT_EQ(nodes[i].pen, pen) << what << " node " << i;
    }
}

TEST_F(ObjectDisplayTest, NodesOfEachKindCarryTheirShapesAndPens) {
    Drawing().addpat("N");
    std::uint8_t* line = cadbuild::AddLine(Engine(), 1, 2, 3, 4);
    // 0x30007 has bits set above the low 16. The line must report all of them, while below the arc
    // reduces 0x20009 to 9 and the text reduces 0x10002 to 2.
    cadPut(line, LineLayout::kPen, std::int32_t{0x30007});
    ExpectNodes(line, 0x30007, {{1, 2, 6}, {3, 4, 6}}, "line keeps its whole pen");

    auto arrowRecord = cadbuild::FromPrototype(Engine(), kRecArrow);
    cadPut(arrowRecord.data(), ArrowLayout::kX1, 5.0);
    cadPut(arrowRecord.data(), ArrowLayout::kX2, 6.0);
    cadPut(arrowRecord.data(), ArrowLayout::kPen, std::int32_t{4});
    // An arrow keeps its pen at another offset than a line. Reading it with the line layout would
    // give 99 instead of 4, so this value exposes a mix-up of the two.
    cadPut(arrowRecord.data(), LineLayout::kPen, std::int32_t{99});  // inside the arrow's style
    std::uint8_t* arrow = Engine().AddRecord(arrowRecord.data());
    ExpectNodes(
        arrow, 4,
        {{5, cadGet<double>(arrow, ArrowLayout::kY1), 6}, {6, cadGet<double>(arrow, ArrowLayout::kY2), 6}},
        "arrow: its own pen");

    // Centre (10, 10) and radius 5 from angle 0 to a quarter turn: the start is (15, 10) and the
    // end (10, 15). The end x is read back from the record, so rounding in the cosine does not
    // matter.
    std::uint8_t* arc = cadbuild::AddArc(Engine(), 10, 10, 5, 0, M_PI / 2);
    cadPut(arc, ArcLayout::kPen, std::int32_t{0x20009});
    ExpectNodes(arc, 9, {{15, 10, 6}, {10, 10, 4}, {cadGet<double>(arc, ArcLayout::kEndX), 15, 6}},
                "arc: low pen bits, centre marked apart");

    std::uint8_t* poly = cadbuild::AddPolyline(Engine(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    cadPut(poly, PolylineLayout::kPen, std::int32_t{3});
    ExpectNodes(poly, 3, {{0, 0, 4}, {1, 0, 6}, {1, 1, 6}, {0, 1, 4}}, "polyline ends marked apart");

    std::uint8_t* text = cadbuild::AddText(Engine(), 7, 8, "T");
    cadPut(text, TextLayout::kPen, std::int32_t{0x10002});
    ExpectNodes(text, 2, {{7, 8, 3}}, "text");
}

TEST_F(ObjectDisplayTest, ObjectLineNamesLayerHatchAndSelection) {
    Drawing().addpat("OBJ");
    tPatternHeader h(Drawing().CurrentObject());
    h.SetParentName("PAR");
    cadbuild::AddLine(Engine(), 0, 0, 1, 1);
    // The parent name is padded to 16 characters, so the object name starts at column 16.
    EXPECT_EQ(
        cadShowObjectLine(Engine(), Drawing().CurrentObject()),
        "PAR             OBJ              layer = " +
            std::string(Engine().GetLayerTable().layers[static_cast<std::size_t>(h.GetLayer())].GetName()) +
            "  hatch index = 0");
    h.SetMark(1);
    const std::string line = cadShowObjectLine(Engine(), Drawing().CurrentObject());
    // The suffix is 17 characters long, counting its two leading blanks.
    EXPECT_EQ(line.substr(line.size() - 17), "  object selected");
}

TEST_F(ObjectDisplayTest, ShowObjectsStepsThroughMatchesAndEscapeStops) {
    for (const char* name : {"KEEP", "SKIP", "KEEP"}) {
        Drawing().addpat(name);
        tPatternHeader(Drawing().CurrentObject()).SetParentName("P");
        cadbuild::AddLine(Engine(), 0, 0, 1, 1);
    }
    Drawing().addpat("_");
    // The empty answer steps on from the first KEEP.
    user.answers = {"*", "P KEEP", ""};  // the second KEEP meets Escape
    EXPECT_EQ(Run("SHOWOBJS"), 0);
    std::vector<std::string> shown;
    // Other prompts are recorded in the same list, so the object lines are picked out by their
    // Escape hint. The first 31 characters hold the 16-wide parent and 15 of the name, which
    // leaves the layer text out of the comparison.
    for (const std::string& prompt : user.asked)
        if (prompt.find("[Esc] aborts") != std::string::npos)
            shown.push_back(prompt.substr(0, 31));
    EXPECT_EQ(shown, (std::vector<std::string>{"P               KEEP           ",
                                               "P               KEEP           "}));
}

}  // namespace
