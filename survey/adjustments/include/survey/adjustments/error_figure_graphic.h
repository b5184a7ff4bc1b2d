#pragma once
// The graphical error figure (SURVEYERRORFIGURE): the observations of the
// error-figure book drawn as lines around the station's provisional position
// at a large scale, and the position the user picks inside the figure they
// make listed and stored on request. Its state is errorFigureState().

class CCadWindow;
struct RRect;
struct SURVCOORD;
struct _bsRECT;

// The view's half-side, the tick and the scale bar's length of a spread.
struct ErrorFigureScale {
    double half = 0.0;
    double tick = 0.0;
    double length = 0.0;
};
ErrorFigureScale surveyErrorFigureScale(double spread);

// The largest offset of the station's position from an observation's line.
int surveyErrorFigureSpread(int rows, const SURVCOORD& station, double& spread);
// The whole figure on the CAD window's view; also its redraw.
void surveyErrorFigureDraw(int rows);
void surveyErrorFigureRedraw(_bsRECT* rect);
// The CAD window's input while the figure waits: 3 picks, 5 cancels, 7 ends.
void surveyErrorFigureHook(CCadWindow* window, short code, double y, double x);
// Where the infinite line through the two points leaves the view, ahead
// (along the first point to the second) and behind.
void surveyErrorFigureClipRay(const RRect& view, double y1, double x1, double y2, double x2, double& forwardY,
                              double& forwardX, double& backwardY, double& backwardX);
// An arrowhead at end (ey, ex) of the line from (fy, fx): sense 0 pointing out
// of the view, 1 into it along the observation; the label beside it.
void surveyErrorFigureArrow(int sense, double tick, double direction, const char* label, double ey, double ex,
                            double fy, double fx, int pen);
// Row index's line of the legend: the known station and its distance.
void surveyErrorFigureLegend(int index, const char* name, double distance, int pen);
// The picked position listed against the observations and stored on Yes.
void surveyErrorFigureAccept();

void surveyErrorFigure();
