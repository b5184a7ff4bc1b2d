#pragma once
// The coordination of the current road's horizontal alignment and its
// listings, as the main program's commands run them.

// The design sequence's coordination step; 1 when the alignment was
// coordinated, 0 when nothing was done or the walk was ended by Escape.
int roadHorizontalCoordinateStep(int showDialog);
// The listings along the alignment: centre-line coordinates with joins or
// with tangent directions, placing data from the key points and offset
// coordinates.
void roadHorizontalJoinData();
void roadHorizontalTangentData();
void roadHorizontalPlacingData();
void roadHorizontalOffsetCoords();
