#pragma once
// A crossing pipe's cross-sectional shape as the road window draws it across
// a long or a cross section: its barrels side by side about its offset, on
// its invert, and how far below the invert its label starts and what its label's first line says. The view's x is
// the offset (or chainage), y the level, both in metres; the crossing's
// sizes are millimetres.

#include <string>

#include "database/network/cross_element.h"

// Every barrel of the crossing (one when it counts none), one spacing apart
// about its offset: a pipe's circle, a box's or custom rectangle, a portal's
// outline or an open drain's sides and bottom. Other shapes draw nothing.
void DrawCrossingBarrels(int pen, const CrossEle& crossing);

// Half the crossing's size down the view: an open drain's left side width
// (or right one), another shape's height (or width).
double CrossingLabelDrop(const CrossEle& crossing);

// The label's first line: the service with the link's two end nodes for a
// network ("Sewer", "Storm", "Pipe"), else with the single name.
std::string CrossingLabelTitle(const CrossEle& crossing);

// Millimetres to metres.
inline double CrossingMetres(double millimetres) {
    return millimetres / 1000.0;
}
