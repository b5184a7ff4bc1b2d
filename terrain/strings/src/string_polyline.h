#pragma once
// STRINGSPOLYLINE's worker: drawing polylines picked one after the other,
// each made the master string of a new family of its own, its arcs walked
// at the define dialog's interval.

// Picks polylines until Escape; 1 when the vertices of the last polyline
// that got as far as writing them were written, else 0.
int stringsPolylineToString();
