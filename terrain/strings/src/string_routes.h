#pragma once
// New master strings laid out in the CAD window: by clicks along the route,
// or by drawing lines and arcs picked one after the other.

#include "core/geometry_records.h"

// Installs the click route's hook; the define dialog has named the string.
void stringsDefineBegin();
// Builds and stores the string from the clicked points.
void stringsFinishClickRoute();
// Whether q lies within a sixty-fourth of the site view's smaller side of p.
bool stringsNearPoint(const PNT_2D_record& p, const PNT_2D_record& q);

// Starts picking the route's elements from an empty list.
void stringsRouteElementsBegin();
// Chains the picked elements head to tail; 0 when there are none.
int stringsOrientElements();
// Asks the string's settings, stores the string of the picked elements and
// forgets them.
void stringsFinishElementRoute();
