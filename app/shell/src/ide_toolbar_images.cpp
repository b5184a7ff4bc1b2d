// The pictures of the design-environment frame's buttons: the thing worked on
// (points, lines, nodes, pipes, themes) in its colour, the action's sign in
// red or green at the lower right.

#include "ide_toolbar_sets.h"

using namespace button_colours;

namespace {

// Three overlapping fills make tapered arms around column 13: the widest spans x 11 to 15, the
// tallest y 7 to 12. The signs are painted after the main picture, so they lie on top of it.
void Plus(tButtonImagePainter& p) {
    p.Fill(11, 9, 15, 10, green);
    p.Fill(12, 8, 14, 11, green);
    p.Fill(13, 7, 13, 12, green);
}
void Minus(tButtonImagePainter& p) {
    p.Fill(10, 10, 15, 11, red);
}
// Each diagonal is drawn twice, the second time one pixel to the right, to make the stroke
// thicker.
void Cross(tButtonImagePainter& p) {
    p.Line(10, 8, 14, 12, red);
    p.Line(10, 12, 14, 8, red);
    p.Line(11, 8, 15, 12, red);
    p.Line(11, 12, 15, 8, red);
}
// The two lines cross at (12, 10). The dots beside the ends of the vertical line turn those ends
// into arrowheads.
void Arrows(tButtonImagePainter& p) {
    p.Line(12, 7, 12, 14, red);
    p.Line(9, 10, 15, 10, red);
    p.Dot(11, 8, red);
    p.Dot(13, 8, red);
    p.Dot(11, 13, red);
    p.Dot(13, 13, red);
}
void Pencil(tButtonImagePainter& p) {
    p.Shape({{9, 14}, {10, 11}, {14, 7}, {15, 8}, {11, 12}}, black, yellow);
}
void Question(tButtonImagePainter& p) {
    p.Path({{9, 4}, {10, 2}, {13, 2}, {14, 4}, {12, 6}, {12, 9}}, navy);
    p.Dot(12, 11, navy);
    p.Dot(12, 12, navy);
}
void Pointer(tButtonImagePainter& p) {
    p.Shape({{1, 1}, {1, 11}, {4, 8}, {7, 13}, {8, 12}, {6, 7}, {10, 7}}, black, white);
}

// The oval reaches two pixels from its centre each way: a node at (3, 11) is drawn in the box from
// (1, 9) to (5, 13).
void Node(tButtonImagePainter& p, int x, int y, COLORREF fill) {
    p.Oval(x - 2, y - 2, x + 2, y + 2, black, fill);
}
// The link goes first so that the two nodes cover its ends. Drawn twice, one pixel apart, it looks
// thicker.
void NodeLink(tButtonImagePainter& p, COLORREF link) {
    p.Line(3, 11, 10, 3, link);
    p.Line(4, 11, 11, 3, link);
    Node(p, 3, 11, white);
    Node(p, 10, 3, white);
}
// The walls come after the roof and overlap its bottom edge at y 6.
void House(tButtonImagePainter& p) {
    p.Shape({{1, 6}, {5, 2}, {9, 6}}, darkRed, red);
    p.Box(2, 6, 8, 11, black, white);
}
// Painted from the lowest sheet to the top one, so each covers part of the sheet below. Only the
// last, at y 2, is teal; the order 8, 5, 2 matters for the overlap.
void Layers(tButtonImagePainter& p) {
    for (int y : {8, 5, 2})
        p.Shape({{1, y + 2}, {6, y}, {11, y + 2}, {6, y + 4}}, black, y == 2 ? teal : white);
}
void Table(tButtonImagePainter& p) {
    p.Box(1, 2, 11, 12, black, white);
    p.Fill(2, 3, 10, 4, navy);
    for (int y : {6, 9})
        p.Line(2, y, 10, y, darkGrey);
    p.Line(5, 5, 5, 11, darkGrey);
}
// Three slider rows at y 3, 7 and 11, whose knobs step right with the row: x 4 to 5, 7 to 8 and 10
// to 11. The set painters fall back on this picture for ids they do not list, which is how the
// display-settings buttons get theirs.
void Settings(tButtonImagePainter& p) {
    p.Box(1, 1, 14, 13, black, white);
    for (int row = 0; row < 3; ++row) {
        const int y = 3 + row * 4;
        p.Line(3, y, 12, y, darkGrey);
        p.Fill(4 + row * 3, y - 1, 5 + row * 3, y + 1, blue);
    }
}
void Pipe(tButtonImagePainter& p, COLORREF colour) {
    p.Line(1, 11, 9, 3, colour);
    p.Line(2, 11, 10, 3, colour);
}
// The path is drawn again one pixel lower for thickness, then a black square is centred on each of
// its upper points (1, 10), (4, 3) and (8, 8). The colour tells the buttons apart: black for break
// lines, green for feature lines.
void BreakLine(tButtonImagePainter& p, COLORREF colour) {
    p.Path({{1, 10}, {4, 3}, {8, 8}}, colour);
    p.Path({{1, 11}, {4, 4}, {8, 9}}, colour);
    p.Fill(0, 9, 2, 11, black);
    p.Fill(3, 2, 5, 4, black);
    p.Fill(7, 7, 9, 9, black);
}
// Both arcs share the centre (5, 13), with radii 11 and 8, so they run parallel as the two road
// edges. Their boxes reach outside the picture, and only the part inside it shows. The red square
// marks a point on the road.
void RoadCurve(tButtonImagePainter& p) {
    p.Arc(-6, 2, 16, 24, {16, 13}, {0, 2}, darkGrey);
    p.Arc(-3, 5, 13, 21, {16, 13}, {0, 5}, darkGrey);
    p.Fill(4, 4, 6, 6, red);
}

// Serves two separate id ranges, the terrain buttons from 40960 and the road buttons 41036 to
// 41039, because both belong to the terrain set. The settings button 40969 takes the default.
void PaintTerrainButton(tButtonImagePainter& p, UINT id) {
    switch (id) {
        case 40960:  // names
            p.Path({{1, 13}, {5, 2}, {6, 2}, {10, 13}}, black);
            p.Line(3, 9, 8, 9, black);
            p.Fill(12, 11, 14, 13, red);
            break;
        case 40961:  // heights
            p.Line(4, 1, 4, 13, blue);
            p.Path({{1, 4}, {4, 1}, {7, 4}}, blue);
            p.Line(1, 13, 14, 13, black);
            p.Fill(10, 10, 12, 12, red);
            break;
        case 40962:  // lines
            p.Shape({{2, 12}, {7, 2}, {13, 12}}, black, kButtonGrey);
            p.Line(7, 2, 7, 12, black);
            break;
        case 40963:  // contours
            p.Oval(1, 1, 14, 13, olive);
            p.Oval(4, 4, 11, 10, olive);
            p.Dot(7, 7, olive);
            break;
        case 40964:  // name filter
            p.Shape({{1, 2}, {14, 2}, {9, 7}, {9, 13}, {6, 11}, {6, 7}}, black, yellow);
            break;
        case 40965:
            BreakLine(p, black);
            Plus(p);
            break;
        case 40966:
            BreakLine(p, black);
            Minus(p);
            break;
        case 40967:
            BreakLine(p, green);
            Plus(p);
            break;
        case 40968:
            BreakLine(p, green);
            Minus(p);
            break;
        case 41036:
            RoadCurve(p);
            Plus(p);
            break;
        case 41037:
            RoadCurve(p);
            Pencil(p);
            break;
        case 41038:
            RoadCurve(p);
            Cross(p);
            break;
        case 41039:
            RoadCurve(p);
            Arrows(p);
            break;
        default:
            Settings(p);
            break;
    }
}

// The sewer and storm sets share their pictures: the storm network in blue.
void PaintNetworkButton(tButtonImagePainter& p, UINT offset, COLORREF link) {
    // The offset is the button's place in its network's id block, so sewer 40984 and storm 41004
    // both give 4, the insert picture. An offset above 7 draws nothing.
    switch (offset) {
        case 0:  // select one
            NodeLink(p, link);
            Pointer(p);
            break;
        case 1:  // select all
            // Two level links with a node at each end, all four nodes in yellow to show them
            // selected.
            p.Line(2, 4, 13, 4, link);
            p.Line(2, 11, 13, 11, link);
            for (int x : {2, 13})
                for (int y : {4, 11})
                    Node(p, x, y, yellow);
            break;
        case 2:
            NodeLink(p, link);
            Question(p);
            break;
        case 3:
            NodeLink(p, link);
            Plus(p);
            break;
        case 4:  // insert
            // The yellow node sits on the middle of the link, between the end nodes at (3, 11) and
            // (10, 3).
            NodeLink(p, link);
            Node(p, 7, 7, yellow);
            break;
        case 5:
            NodeLink(p, link);
            Cross(p);
            break;
        case 6:
            NodeLink(p, link);
            Arrows(p);
            break;
        case 7:  // connect
            // No finished link here: the red path between the bare nodes stands for the connection
            // being made.
            Node(p, 3, 11, white);
            Node(p, 12, 3, white);
            p.Path({{5, 10}, {7, 7}, {10, 5}}, red);
            break;
        default:
            break;
    }
}

// Ids 40980 to 40987 become offsets 0 to 7. The id must not be below 40980, since the unsigned
// subtraction would wrap to a huge offset; PaintIdeButton sees to that.
void PaintSewerButton(tButtonImagePainter& p, UINT id) {
    if (id <= 40987) {
        PaintNetworkButton(p, id - 40980, darkRed);
        return;
    }
    switch (id) {
        case 40989:
            House(p);
            Pencil(p);
            break;
        case 40990:
            House(p);
            Plus(p);
            break;
        case 40991:
            House(p);
            Cross(p);
            break;
        case 40992:
            House(p);
            Question(p);
            break;
        case 40993:
            House(p);
            Arrows(p);
            break;
        case 40994:  // minimum ground level
            p.Line(0, 5, 9, 5, green);
            p.Shape({{2, 6}, {8, 6}, {5, 10}}, black, green);
            Arrows(p);
            break;
        default:
            Settings(p);
            break;
    }
}

// Ids 41000 to 41007 map to offsets 0 to 7 as in the sewer set. The two subcatchment buttons share
// one green area and differ only in the sign, and 41008 is left with the settings picture.
void PaintStormButton(tButtonImagePainter& p, UINT id) {
    if (id <= 41007) {
        PaintNetworkButton(p, id - 41000, blue);
        return;
    }
    if (id == 41009 || id == 41010) {
        p.Shape({{1, 4}, {6, 1}, {11, 3}, {10, 10}, {3, 12}}, green, RGB(128, 224, 128));
        id == 41009 ? Plus(p) : Cross(p);
        return;
    }
    Settings(p);
}

// The cases follow the order of the buttons on the bar rather than the ids. The settings button
// 41033 has no case and takes the default.
void PaintWaterButton(tButtonImagePainter& p, UINT id) {
    switch (id) {
        case 41020:
            Pipe(p, blue);
            Pointer(p);
            break;
        case 41021:
            Pipe(p, blue);
            Plus(p);
            break;
        case 41022:  // reservoir
            p.Box(1, 3, 11, 11, black, white);
            p.Fill(2, 7, 10, 10, blue);
            Plus(p);
            break;
        case 41023:  // pump station
            p.Oval(1, 2, 10, 11, black, white);
            p.Shape({{4, 4}, {8, 6}, {4, 9}}, blue, blue);
            Plus(p);
            break;
        case 41024:  // valve
            p.Shape({{1, 3}, {10, 10}, {10, 3}, {1, 10}}, black, blue);
            Plus(p);
            break;
        case 41034:  // pressure release chamber
            p.Box(1, 2, 10, 11, black, white);
            p.Line(1, 11, 10, 2, blue);
            Plus(p);
            break;
        case 41025:
            Node(p, 6, 6, blue);
            Arrows(p);
            break;
        case 41026:
            Pipe(p, blue);
            Node(p, 5, 7, yellow);
            break;
        case 41027:  // join pipes
            // The red block fills the gap between the two pipe ends, from x 6 to 9.
            p.Line(1, 7, 6, 7, blue);
            p.Line(9, 7, 14, 7, blue);
            p.Fill(6, 6, 9, 8, red);
            break;
        case 41028:  // connect
            Pipe(p, blue);
            p.Line(1, 2, 8, 9, darkGrey);
            Node(p, 5, 6, red);
            break;
        case 41035:  // connect crossed
            p.Line(1, 1, 13, 13, blue);
            p.Line(1, 13, 13, 1, blue);
            Node(p, 7, 7, red);
            break;
        case 41031:
            // Adding and deleting a bend share this bent pipe with a node at its corner (5, 4);
            // only the sign differs.
            p.Path({{1, 12}, {5, 4}, {12, 4}}, blue);
            Node(p, 5, 4, yellow);
            Plus(p);
            break;
        case 41030:
            p.Path({{1, 12}, {5, 4}, {12, 4}}, blue);
            Node(p, 5, 4, yellow);
            Cross(p);
            break;
        default:
            Settings(p);
            break;
    }
}

void PaintMapButton(tButtonImagePainter& p, UINT id) {
    switch (id) {
        case 41042:  // legend window
            p.Box(1, 1, 13, 13, black, white);
            // The rows lie three pixels apart: red at y 3, green at y 6, blue at y 9, each with a
            // grey line for its label.
            for (int row = 0; row < 3; ++row) {
                const COLORREF swatch = row == 0 ? red : row == 1 ? green : blue;
                p.Fill(3, 3 + row * 3, 5, 4 + row * 3, swatch);
                p.Line(7, 3 + row * 3, 11, 3 + row * 3, darkGrey);
            }
            break;
        case 41043:
            Layers(p);
            Question(p);
            break;
        case 41044:  // buffer
            p.Oval(0, 1, 14, 13, darkGrey);
            p.Oval(4, 5, 10, 9, teal, teal);
            break;
        case 41045:  // a view
            p.Oval(1, 3, 14, 11, black, white);
            p.Oval(5, 4, 10, 10, navy, navy);
            break;
        case 41046:
            Table(p);
            break;
        case 41047:
            Table(p);
            Question(p);
            break;
        case 41048:
            Layers(p);
            Cross(p);
            break;
        case 41049:  // reindex
            Layers(p);
            p.Path({{12, 2}, {14, 5}, {12, 8}}, red);
            break;
        case 41050:  // legend into the drawing
            Table(p);
            Pencil(p);
            break;
        case 41051:  // the ID tag
        case 41052:
            // Both ID buttons show the tag; 41052, which changes existing IDs, adds the pencil
            // below.
            p.Shape({{1, 4}, {10, 4}, {13, 7}, {10, 10}, {1, 10}}, black, yellow);
            p.Line(3, 5, 3, 9, black);
            p.Box(5, 5, 7, 9, black);
            if (id == 41052)
                Pencil(p);
            break;
        default:
            Settings(p);
            break;
    }
}

}  // namespace

// Picks the painter by id range, each test relying on the ones before it having failed. Road
// button 41037 gets past 40980, 41000, 41020 and 41036 and stops at 41040, which sends it back to
// the terrain painter. A button with a new id must fall in its own set's range, or it gets a
// picture from another one.
void PaintIdeButton(tButtonImagePainter& p, UINT id) {
    if (id < 40980)
        PaintTerrainButton(p, id);
    else if (id < 41000)
        PaintSewerButton(p, id);
    else if (id < 41020)
        PaintStormButton(p, id);
    else if (id < 41036)
        PaintWaterButton(p, id);
    else if (id < 41040)
        PaintTerrainButton(p, id);
    else
        PaintMapButton(p, id);
}
