// The window's calls that draw an arc as lines through a list of points.
#include "cad/edit/ellipse_conversion.h"
#include "cad/window/cad_window.h"

int CCadWindow::gsAddArcCoord(double x, double y, UI_LIST* list) {
    return cadAddArcCoord(x, y, list);
}

int CCadWindow::gsGetArcCoords(UI_LIST*) {
    return 1;
}

int CCadWindow::gsDrawArcLine(UI_LIST* list) {
    return cadDrawArcLine(*engine, list);
}
