// The pictures of view, layer and snap buttons.

#include "button_image_families.h"

using namespace button_colours;

// The handle is drawn first as three lines side by side, so that the white lens covers its upper
// end. The sign in the lens comes last, or the lens fill would wipe it out.
void PaintMagnifier(tButtonImagePainter& p, tZoomPicture zoom) {
    p.Line(9, 9, 14, 14, black);
    p.Line(10, 9, 14, 13, black);
    p.Line(9, 10, 13, 14, black);
    p.Oval(1, 1, 10, 10, black, white);
    switch (zoom) {
        case tZoomPicture::window:
            p.Box(3, 4, 8, 7, red);
            break;
        case tZoomPicture::in:
            // The bars of the signs are two lines thick, at 5 and 6, which centres them in a lens
            // that runs from 1 to 10.
            p.Line(3, 5, 8, 5, navy);
            p.Line(3, 6, 8, 6, navy);
            p.Line(5, 3, 5, 8, navy);
            p.Line(6, 3, 6, 8, navy);
            break;
        case tZoomPicture::out:
            p.Line(3, 5, 8, 5, navy);
            p.Line(3, 6, 8, 6, navy);
            break;
    }
}

namespace {

// One sheet seen from the side, its back edge at y.
void PaintSheet(tButtonImagePainter& p, int y, COLORREF fill) {
    // The front edge lies 3 below the back edge and is shifted 4 to the left, which gives the
    // slant: y = 2 runs from 2 down to 5.
    p.Shape({{0, y + 3}, {4, y}, {15, y}, {11, y + 3}}, black, fill);
}

// Three sheets one above another, the top one in its own colour.
void PaintLayerSheets(tButtonImagePainter& p, COLORREF bottom, COLORREF middle, COLORREF top) {
    // The sheets are 4 apart and 3 deep, so they take rows 10 to 13, 6 to 9 and 2 to 5 and don't
    // cover one another.
    PaintSheet(p, 10, bottom);
    PaintSheet(p, 6, middle);
    PaintSheet(p, 2, top);
}

}  // namespace

// The sheets are filled and have to be painted before the sign that tells one layer button from
// another. The highlight and all cases have no sign and differ by sheet colours alone.
void PaintLayers(tButtonImagePainter& p, tLayerPicture layer) {
    switch (layer) {
        case tLayerPicture::create:
            PaintLayerSheets(p, darkGrey, white, white);
            p.Line(12, 0, 12, 4, red);
            p.Line(10, 2, 14, 2, red);
            break;
        case tLayerPicture::edit:
            PaintLayerSheets(p, darkGrey, white, white);
            p.Line(14, 0, 6, 8, olive);
            p.Line(15, 1, 7, 9, darkRed);
            break;
        case tLayerPicture::show:
            PaintLayerSheets(p, darkGrey, white, yellow);
            // An eye over the top sheet: the pupil at (8, 2) is the middle of the oval from (5, 0)
            // to (11, 4).
            p.Oval(5, 0, 11, 4, black, white);
            p.Dot(8, 2, navy);
            break;
        case tLayerPicture::highlight:
            PaintLayerSheets(p, darkGrey, white, magenta);
            break;
        case tLayerPicture::all:
            PaintLayerSheets(p, green, blue, red);
            break;
        case tLayerPicture::lock:
            PaintLayerSheets(p, darkGrey, white, white);
            // The upper half of this oval ends at y = 3, where the top edge of the yellow body
            // begins. The body comes second and covers the ends of the shackle.
            p.Arc(10, 0, 14, 6, {16, 3}, {8, 3}, black);
            p.Box(9, 3, 15, 8, black, yellow);
            break;
    }
}

// Most cases draw the geometry in grey and then the spot that is picked in red on top of it.
void PaintSnap(tButtonImagePainter& p, tSnapPicture snap) {
    switch (snap) {
        case tSnapPicture::point:
            p.Line(1, 13, 11, 3, darkGrey);
            // The box is centred on (11, 3), the end of the grey line.
            p.Box(9, 1, 13, 5, red);
            break;
        case tSnapPicture::centre:
            p.Oval(1, 1, 14, 13, darkGrey);
            p.Line(5, 7, 10, 7, red);
            p.Line(7, 4, 7, 10, red);
            break;
        case tSnapPicture::nearest:
            p.Oval(1, 1, 14, 13, darkGrey);
            p.Path({{1, 3}, {5, 3}, {1, 7}, {5, 7}}, red);
            break;
        case tSnapPicture::intersection:
            p.Line(1, 13, 13, 1, darkGrey);
            p.Line(1, 1, 13, 13, darkGrey);
            // The diagonals cross at (7, 7), which is the middle of this box.
            p.Box(5, 5, 9, 9, red);
            break;
        case tSnapPicture::grid:
            // Both loops give 1, 5, 9 and 13, so there are sixteen dots. The red box from 4 to 6
            // then surrounds the one at (5, 5).
            for (int y = 1; y < 15; y += 4)
                for (int x = 1; x < 16; x += 4)
                    p.Dot(x, y, black);
            p.Box(4, 4, 6, 6, red);
            break;
        case tSnapPicture::ratio:
            p.Line(1, 11, 14, 11, darkGrey);
            p.Shape({{7, 5}, {11, 10}, {3, 10}}, red, kButtonGrey);
            break;
        case tSnapPicture::geometry:
            p.Line(0, 12, 15, 2, darkGrey);
            p.Oval(3, 2, 12, 11, teal);
            p.Box(6, 7, 9, 10, red);
            break;
        case tSnapPicture::enterPoint:
            p.Line(7, 0, 7, 14, black);
            p.Line(0, 7, 15, 7, black);
            // Surrounds (7, 7), where the two hair lines cross.
            p.Box(5, 5, 9, 9, red);
            break;
        case tSnapPicture::escape:
            p.Oval(1, 0, 14, 13, darkRed, red);
            // The white cross must follow the filled red disc, or it would be hidden.
            p.Line(4, 4, 10, 10, white);
            p.Line(10, 4, 4, 10, white);
            break;
    }
}
