// The pictures of file, print and undo buttons.

#include "button_image_families.h"

using namespace button_colours;

namespace {

// A small sign of the kind at x, y: a red line with a circle for a drawing,
// four teal tiles for a project.
void PaintKindMark(tButtonImagePainter& p, tFileKind kind, int x, int y) {
    // x and y are the top left corner. The drawing mark reaches 5 pixels right and down from there
    // and the project mark 4, which is the room callers must leave.
    if (kind == tFileKind::drawing) {
        p.Line(x, y + 4, x + 4, y, red);
        p.Oval(x + 2, y + 2, x + 5, y + 5, darkRed);
        return;
    }
    p.Fill(x, y, x + 1, y + 1, teal);
    p.Fill(x + 3, y, x + 4, y + 1, teal);
    p.Fill(x, y + 3, x + 1, y + 4, teal);
    p.Fill(x + 3, y + 3, x + 4, y + 4, navy);
}

void PaintSheet(tButtonImagePainter& p) {
    // The outline skips the corner between (9, 1) and (12, 4), and the path after it adds the
    // folded flap there.
    p.Shape({{3, 1}, {9, 1}, {12, 4}, {12, 13}, {3, 13}}, black, white);
    p.Path({{9, 1}, {9, 4}, {12, 4}}, black);
}

void PaintStar(tButtonImagePainter& p, int x, int y) {
    p.Line(x - 2, y, x + 2, y, yellow);
    p.Line(x, y - 2, x, y + 2, yellow);
    // The olive diagonals come second and cross the yellow ones in the middle. The star reaches 2
    // pixels from its centre, so a centre at (2, 2) just touches the edge of the image.
    p.Line(x - 1, y - 1, x + 1, y + 1, olive);
    p.Line(x - 1, y + 1, x + 1, y - 1, olive);
}

void PaintFolder(tButtonImagePainter& p) {
    // The back goes first, then the slanted front over it. They share the bottom edge from x = 1
    // to 12.
    p.Shape({{1, 4}, {5, 4}, {6, 5}, {12, 5}, {12, 13}, {1, 13}}, black, olive);
    p.Shape({{3, 8}, {15, 8}, {12, 13}, {1, 13}}, black, yellow);
}

void PaintDisk(tButtonImagePainter& p, tFileKind kind) {
    p.Box(1, 1, 14, 13, black, kind == tFileKind::project ? teal : navy);
    p.Fill(3, 2, 12, 7, white);
    p.Fill(5, 10, 10, 13, darkGrey);
    p.Fill(8, 11, 9, 12, navy);
}

}  // namespace

// The base picture has to come first, since it is filled and would otherwise hide the kind mark.
void PaintFileAction(tButtonImagePainter& p, tFileAction action, tFileKind kind) {
    switch (action) {
        case tFileAction::create:
            PaintSheet(p);
            PaintKindMark(p, kind, 5, 7);
            PaintStar(p, 2, 2);
            break;
        case tFileAction::open:
            PaintFolder(p);
            PaintKindMark(p, kind, 9, 0);
            break;
        case tFileAction::save:
            PaintDisk(p, kind);
            // At (5, 2) the mark falls inside the white label that PaintDisk fills from (3, 2) to
            // (12, 7).
            PaintKindMark(p, kind, 5, 2);
            break;
    }
}

void PaintPrinter(tButtonImagePainter& p) {
    p.Shape({{4, 1}, {11, 1}, {11, 6}, {4, 6}}, black, white);
    // The body covers the lower edge of the sheet above it, and the sheet coming out below is
    // drawn later to lie over the body.
    p.Box(1, 6, 14, 11, black, kButtonGrey);
    p.Fill(2, 7, 13, 10, RGB(224, 224, 224));
    p.Dot(12, 8, green);
    p.Shape({{3, 10}, {12, 10}, {13, 13}, {2, 13}}, black, white);
    p.Line(5, 3, 10, 3, darkGrey);
}

void PaintTurnArrow(tButtonImagePainter& p, bool clockwise, COLORREF colour) {
    // An arc over the top with the head at its lower end.
    const int head = clockwise ? 12 : 3;
    // The arrowhead sits at the end where the turn finishes: on the right, at x = 12, for a
    // clockwise turn, with the plain tail at x = 3. The other direction swaps them.
    const int tail = clockwise ? 3 : 12;
    p.Arc(2, 2, 13, 13, {16, 7}, {0, 7}, colour);
    // A second arc one pixel further in thickens the line.
    p.Arc(3, 3, 12, 12, {16, 7}, {0, 7}, colour);
    p.Line(tail, 8, tail, 11, colour);
    // Clockwise gives the corners (9, 8), (15, 8) and (12, 11), a head that points down.
    p.Shape({{head - 3, 8}, {head + 3, 8}, {head, 11}}, colour, colour);
}
