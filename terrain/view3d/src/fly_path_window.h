#pragma once
// The fly path on the CAD window: the input hook of a clicked route and the
// route's end, which writes the file.

class CCadWindow;

// The CAD input hook of a clicked route.
void terrain3DPathPick(CCadWindow* cad, short code, double x, double y);
// The CAD function ended and the view redrawn, then the fly path file
// written from the list, its question asked over the main frame.
void terrain3DPathEnd();
