#pragma once
// STRINGSPOLYLINE's worker: drawing polylines picked one after the other,
// each made the master string of a new family of its own, its arcs walked
// at the define dialog's interval.

#include <functional>

#include "core/geometry_records.h"

// Picks polylines until Escape; 1 when the vertices of the last polyline
// that got as far as writing them were written, else 0.
int stringsPolylineToString();

// How the conversion reads the polyline's vertices: the index-th one's
// plan point and kind, answering the read's result (0 read); and what it
// tells of a segment whose ground profile could not be had.
struct PolylineReads {
    std::function<int(short index, PNT_2D_record& at, short& kind)> vertex;
    std::function<void()> unextracted;
};

// The polyline of count vertices made the master string of a new family
// named in the string settings, selected, its arcs walked at the settings'
// interval and draped on the surface when they say so; 1 when its vertices
// were written, 0 when not, -1 when it ended before writing.
int stringsWritePolylineString(const PolylineReads& reads, short count, bool closed);
