#pragma once
// Vertices put at a fixed interval along a string.

#include <cstdint>

#include "core/ui_list.h"

class CVertexEle;

// Inserts a vertex at every multiple of the interval along each segment from
// start to stop (a closed list wraps from its last vertex to its first, the
// new ones then appended at the end), heights interpolated along the segment
// and chainages cut down to the millimetre. A segment's line between its
// ends' points of the surface is deleted (surface 0: none). Nothing happens
// when start or stop is missing.
void stringsDensify(UI_LIST& vertices, double interval, std::uint16_t surface, CVertexEle* start,
                    CVertexEle* stop, bool closed);
