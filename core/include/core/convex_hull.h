#pragma once
// The convex hull of a point set.

// xy holds count (x, y) pairs. They are replaced by the hull's corners in the
// positive sense, starting at the point of smallest x (largest y among ties),
// and count by their number; collinear points are dropped. Any number of
// points; safe to call from several threads at once. When memory runs out the
// points and the count are left as they were.
void coreConvexHull(double* xy, unsigned& count);
