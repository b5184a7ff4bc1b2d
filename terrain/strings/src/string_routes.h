#pragma once
// New master strings laid out in the CAD window: by clicks along the route,
// or by drawing lines and arcs picked one after the other.

#include <functional>

#include "core/geometry_records.h"

class UI_LIST;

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

// Chains the elements (CSegEle) head to tail; 0 when there are none.
int stringsChainElements(UI_LIST& elements);
// The string along the chained elements under the string settings, told
// of each segment whose ground profile could not be had; true when stored.
bool stringsWriteElementRoute(UI_LIST& elements, const std::function<void()>& unextracted);
