// The pictures of drawing and editing buttons: the thing drawn in blue, the
// edit's sign in red.

#include "button_image_families.h"

using namespace button_colours;

// Coordinates count from the top left corner, with y growing downwards. Later calls paint over
// earlier ones, so the order within a case matters. A value without a case draws nothing.
void PaintEntity(tButtonImagePainter& p, tEntityPicture entity) {
    switch (entity) {
        case tEntityPicture::line:
            p.Line(2, 12, 13, 2, blue);
            // The two black squares are centred on the ends of the line: 1 to 3 and 11 to 13
            // surround (2, 12), and 12 to 14 and 1 to 3 surround (13, 2).
            p.Fill(1, 11, 3, 13, black);
            p.Fill(12, 1, 14, 3, black);
            break;
        case tEntityPicture::polyline:
            p.Path({{1, 12}, {4, 3}, {9, 10}, {14, 2}}, blue);
            break;
        case tEntityPicture::rectangle:
            p.Box(2, 3, 13, 11, blue);
            break;
        case tEntityPicture::circle:
            p.Oval(2, 1, 13, 12, blue);
            p.Dot(7, 6, black);
            break;
        case tEntityPicture::arc:
            // The box gives the full oval and the two points give the directions where the arc
            // starts and ends. Going from the right point to the left one draws the upper half.
            p.Arc(1, 2, 14, 15, {15, 9}, {0, 9}, blue);
            p.Fill(0, 8, 2, 10, black);
            p.Fill(13, 8, 15, 10, black);
            break;
        case tEntityPicture::ellipse:
            p.Oval(1, 3, 14, 11, blue);
            break;
        case tEntityPicture::spline:
            // The second arc has its start and end on opposite sides from the first, so one half
            // bulges up and the other down. The boxes overlap from x = 7 to 8, which joins them
            // into a wave.
            p.Arc(1, 3, 8, 12, {8, 7}, {0, 7}, blue);
            p.Arc(7, 3, 14, 12, {0, 8}, {15, 8}, blue);
            break;
        case tEntityPicture::point:
            p.Line(7, 3, 7, 11, blue);
            p.Line(3, 7, 11, 7, blue);
            p.Fill(6, 6, 8, 8, black);
            break;
        case tEntityPicture::text:
            p.Path({{2, 13}, {7, 1}, {8, 1}, {13, 13}}, black);
            // Runs beside the left leg of the letter to make it thicker than the right one.
            p.Path({{3, 13}, {7, 2}}, black);
            p.Line(5, 9, 10, 9, black);
            break;
        case tEntityPicture::dimension:
            p.Line(2, 2, 2, 12, black);
            p.Line(13, 2, 13, 12, black);
            p.Line(2, 7, 13, 7, blue);
            // The arrow tips stop at x = 3 and x = 12, one pixel inside the upright lines at 2 and
            // 13.
            p.Shape({{3, 7}, {6, 5}, {6, 9}}, blue, blue);
            p.Shape({{12, 7}, {9, 5}, {9, 9}}, blue, blue);
            break;
        case tEntityPicture::hatch:
            p.Box(1, 2, 14, 12, black);
            // Both ends of a hatch line have the same x + y, which makes it run at 45 degrees. The
            // sums are 9, 13, 17 and 21, so the lines are evenly spaced, and their ends stay
            // inside the box.
            p.Line(2, 7, 6, 3, blue);
            p.Line(2, 11, 10, 3, blue);
            p.Line(6, 11, 13, 4, blue);
            p.Line(10, 11, 13, 8, blue);
            break;
        case tEntityPicture::symbol:
            // The ten corners alternate between the tips of a five-pointed star and the notches
            // between them, so they must stay in this order.
            p.Shape({{7, 1}, {9, 5}, {14, 6}, {10, 9}, {11, 13}, {7, 11}, {3, 13}, {4, 9}, {1, 6}, {5, 5}},
                    black, yellow);
            break;
    }
}

namespace {

// A small blue square standing for the thing an edit works on.
void PaintSubject(tButtonImagePainter& p, int left, int top, int size) {
    // The size is added to the left and top edges: 1, 3 with size 8 gives a box from (1, 3) to (9,
    // 11).
    p.Box(left, top, left + size, top + size, blue);
}

}  // namespace

// Four arrows from the middle (7, 7), used as a picture of its own in one colour and as the sign
// of the move edit in another. The shafts end at 1 and 13, under heads whose tips reach 0 and 14.
void PaintArrowCross(tButtonImagePainter& p, COLORREF colour) {
    p.Line(7, 1, 7, 13, colour);
    p.Line(1, 7, 13, 7, colour);
    p.Shape({{7, 0}, {10, 3}, {4, 3}}, colour, colour);
    p.Shape({{7, 14}, {10, 11}, {4, 11}}, colour, colour);
    p.Shape({{0, 7}, {3, 4}, {3, 10}}, colour, colour);
    p.Shape({{14, 7}, {11, 4}, {11, 10}}, colour, colour);
}

// The subject is usually drawn first and the sign after it, so that the sign stays visible where
// they cross.
void PaintEdit(tButtonImagePainter& p, tEditPicture edit) {
    switch (edit) {
        case tEditPicture::erase:
            PaintSubject(p, 1, 3, 8);
            p.Line(6, 5, 14, 13, red);
            // Repeats the stroke one pixel to the right, which makes the arm of the cross thicker.
            // The other arm is doubled the same way.
            p.Line(7, 5, 15, 13, red);
            p.Line(14, 5, 6, 13, red);
            p.Line(15, 5, 7, 13, red);
            break;
        case tEditPicture::move:
            PaintArrowCross(p, red);
            // Drawn after the cross, so the square from 5 to 9 lies on top of the shafts, centred
            // on (7, 7).
            PaintSubject(p, 5, 5, 4);
            break;
        case tEditPicture::copy:
            p.Box(1, 1, 9, 8, blue);
            // The white fill hides the corner of the blue box it overlaps, so the copy seems to
            // lie in front. Swapping the two calls would lose that.
            p.Box(6, 6, 14, 13, red, white);
            break;
        case tEditPicture::rotate:
            PaintSubject(p, 4, 6, 6);
            p.Arc(1, 1, 14, 14, {16, 8}, {8, 0}, red);
            p.Shape({{8, 0}, {11, 2}, {8, 4}}, red, red);
            break;
        case tEditPicture::mirror:
            // The two triangles mirror each other about x = 7.5: corner 1 matches 14 and corner 6
            // matches 9.
            p.Shape({{1, 12}, {6, 12}, {6, 3}}, blue, kButtonGrey);
            p.Shape({{14, 12}, {9, 12}, {9, 3}}, red, kButtonGrey);
            for (int y = 1; y < 15; y += 3)
                p.Line(7, y, 7, y + 1, black);
            break;
        case tEditPicture::scale:
            // The small square spans (1, 9) to (5, 13) and shares its lower left corner with the
            // large box, so the growth seems to start from there.
            PaintSubject(p, 1, 9, 4);
            p.Box(1, 1, 14, 13, red);
            p.Line(6, 8, 12, 2, black);
            p.Path({{9, 2}, {12, 2}, {12, 5}}, black);
            break;
        case tEditPicture::stretch:
            p.Path({{1, 12}, {1, 4}, {8, 4}}, blue);
            p.Path({{8, 4}, {14, 4}, {14, 12}, {1, 12}}, red);
            p.Line(8, 8, 13, 8, black);
            p.Shape({{14, 8}, {11, 6}, {11, 10}}, black, black);
            break;
        case tEditPicture::trim:
            p.Line(7, 0, 7, 14, blue);
            p.Line(1, 7, 6, 7, black);
            // Dots at x = 9, 11 and 13 stand for the piece cut off beyond the blue edge at x = 7.
            for (int x = 9; x < 15; x += 2)
                p.Dot(x, 7, red);
            break;
        case tEditPicture::fillet:
            p.Line(2, 1, 2, 7, blue);
            p.Line(8, 13, 14, 13, blue);
            // The box has its middle at (8, 7), so the quarter from the left to the bottom starts
            // at (2, 7) and ends at (8, 13). Those are the ends of the two blue lines, and moving
            // one of the three means moving the others.
            p.Arc(2, 1, 14, 13, {0, 7}, {8, 15}, red);
            break;
        case tEditPicture::explode:
            p.Line(1, 1, 5, 5, blue);
            p.Line(10, 5, 14, 1, blue);
            p.Line(1, 13, 5, 9, blue);
            p.Line(10, 9, 14, 13, blue);
            p.Shape({{7, 4}, {10, 7}, {7, 10}, {4, 7}}, red, yellow);
            break;
    }
}
