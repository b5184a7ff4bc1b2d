#pragma once
// The horizontal alignment of a road on the site, read from the road's design
// file: at each intersection point (PI) a label from the user's template and
// two short tangent lines along the straights, and inside each bend a curve
// label. Drawn on the road's layer, or written into the site DXF export.

#include "core/ui_list.h"

class tSiteDxfWriter;

// One PI of the alignment, in order along the road; the first and the last
// are the road's start and end. Points are survey (x, y), x the drawing's
// vertical.
class RoadHorEle : public UI_ELEMENT {
public:
    RoadHorEle* PreviousElement() const { return static_cast<RoadHorEle*>(Previous()); }
    RoadHorEle* NextElement() const { return static_cast<RoadHorEle*>(Next()); }

    // Possibly with its length appended, "P3 (12.3m)".
    char name[256] = {};
    // The bearing of the straight into this PI as the design file holds it:
    // degrees in the packed D.MMSS form.
    double bearingIn = 0;
    // Positive turns right, negative left, 0 no curve.
    double radius = 0;
    // Radians.
    double deflection = 0;
    // From the start of the curve to the PI.
    double tangent = 0;
    double entryTransition = 0;
    double exitTransition = 0;
    // The start of the curve or of its entry transition.
    double startX = 0, startY = 0;
    double piX = 0, piY = 0;
    // The end of the curve: the start of the next straight.
    double endX = 0, endY = 0;
    double centreX = 0, centreY = 0;
};

// The details of road number road ("base.<road>.des"). With out null they are
// drawn into the CAD window on layer; otherwise written as DXF entities on
// layer through the export's writer, which carries the sign flag. A road
// without a design file draws nothing.
void dbfPlotRoadDetails(int road, const char* layer, tSiteDxfWriter* out);

// The label of element from the template's {TOKEN} and {TOKEN.decimals}
// fields: at most 254 characters and a terminator in output.
void dbfExpandRoadLabel(char* output, const char* labelTemplate, const RoadHorEle& element);

// The deflection between two bearings (radians), in [0, pi].
double dbfDeflectionAngle(double bearingIn, double bearingOut);
