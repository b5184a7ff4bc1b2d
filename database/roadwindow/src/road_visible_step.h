#pragma once
// The step between marks at whole multiples of a spacing: the spacing, or the
// least whole multiple of it one device unit wide, since marks closer than
// that show nothing more and a view zoomed far out would otherwise take
// millions of them. unit is the world size of one pixel or printer unit.

double VisibleStep(double spacing, double unit);
