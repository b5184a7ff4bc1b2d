#pragma once
// The map in the CAD window: the snap hook over the open project's themes.

// The CAD window's snap hook: (x, y) moved to the nearest vertex of a
// visible theme, the earlier theme winning a tie; 1 when one was found, 0
// (the point left as it was) without an open project or such a vertex.
int MAPNearest(double& x, double& y);
