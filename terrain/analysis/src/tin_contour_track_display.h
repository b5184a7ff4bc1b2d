#pragma once
// The tracked contours on the screen.

// A level's segments (count of them, each as y x y x of its ends) drawn in
// the contour pen, as terrainTrackContourLevel hands them over.
void terrainDrawContourSegments(short count, const double* ends);
