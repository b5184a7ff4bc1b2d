#pragma once
// The drawing the three theme kinds share: the walk over the update area,
// one line or region object, and the clipping of the buffered object to a
// rectangle (map units). Point and line themes are no region themes, so
// the region theme's operations that serve them all live here.

#include "cad/base/cad_rect.h"

class CTheme;
class CVLTableGeneric;

int mapDrawTheme(CTheme& theme, int layer, int clip, CadRect* rect);
int mapDrawLineOrRegion(CTheme& theme, int layer, int count, int id, int mode, CVLTableGeneric* attributes);
int mapGetOnePolygonAndDraw(CTheme& theme, int id, int mode);

int mapClipPolygon(CTheme& theme, int count, const CadRect& rect, int& drawn, int layer, int id,
                   CVLTableGeneric* attributes);
int mapClipPolyline(CTheme& theme, int count, const CadRect& rect, int& drawn, int layer, int id,
                    CVLTableGeneric* attributes);
int mapClipPoint(int count, const CadRect& rect);
// Left at most right, bottom at most top.
CadRect mapNormalised(const CadRect& rect);
// The object's chart when attributes are given and the legend is a
// classified pie or bar legend.
void mapDrawCharts(CTheme& theme, int layer, int id, CVLTableGeneric* attributes);
