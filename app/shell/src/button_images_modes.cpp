// The pictures of the mode buttons: what each mode works on.

#include "button_image_families.h"

using namespace button_colours;

void PaintMode(tButtonImagePainter& p, tModePicture mode) {
    switch (mode) {
        case tModePicture::design:  // set square and pencil
            p.Shape({{1, 13}, {1, 2}, {12, 13}}, black, yellow);
            p.Shape({{4, 10}, {4, 7}, {7, 10}}, black, kButtonGrey);
            p.Shape({{8, 9}, {13, 2}, {15, 4}, {10, 11}, {7, 12}}, black, red);
            break;
        case tModePicture::sewer:  // a manhole and its pipe
            p.Fill(0, 9, 15, 11, darkRed);
            p.Oval(3, 2, 11, 10, black, darkGrey);
            p.Line(5, 6, 9, 6, black);
            break;
        case tModePicture::storm:  // a cloud and its rain
            p.Oval(1, 2, 8, 7, darkGrey, white);
            p.Oval(5, 1, 14, 8, darkGrey, white);
            for (int x : {3, 7, 11}) {
                p.Line(x, 9, x - 1, 11, blue);
                p.Line(x + 1, 12, x, 14, blue);
            }
            break;
        case tModePicture::survey:  // an instrument on its tripod
            p.Box(5, 1, 10, 4, black, yellow);
            p.Line(7, 5, 7, 8, black);
            p.Line(7, 8, 2, 14, olive);
            p.Line(7, 8, 12, 14, olive);
            p.Line(7, 8, 7, 14, olive);
            break;
        case tModePicture::terrain:  // hills and a contour
            p.Shape({{0, 13}, {5, 3}, {8, 8}, {10, 5}, {15, 13}}, green, RGB(128, 192, 96));
            p.Path({{2, 10}, {5, 8}, {9, 10}, {13, 10}}, olive);
            break;
        case tModePicture::road:  // a road running away
            p.Shape({{0, 14}, {6, 1}, {9, 1}, {15, 14}}, black, darkGrey);
            for (int y : {3, 7, 11})
                p.Line(7, y, 7, y + 1, white);
            break;
        case tModePicture::water:  // a drop
            p.Shape({{7, 1}, {11, 7}, {11, 10}, {9, 13}, {5, 13}, {3, 10}, {3, 7}}, navy, blue);
            p.Line(5, 8, 5, 10, white);
            break;
        case tModePicture::map:  // map sheets with a marker
            p.Shape({{1, 3}, {5, 1}, {10, 3}, {14, 1}, {14, 12}, {10, 14}, {5, 12}, {1, 14}}, black, white);
            p.Line(5, 1, 5, 12, darkGrey);
            p.Line(10, 3, 10, 14, darkGrey);
            p.Oval(6, 5, 9, 8, darkRed, red);
            break;
    }
}
