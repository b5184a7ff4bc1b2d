#pragma once
// The reference marker of an object: a circle, cross, triangle or diamond
// at its reference point, as the project's display settings ask.

struct _CadPt;
class tThemePrims;

void mapDrawReferenceMarker(tThemePrims& prims, const _CadPt& at);
