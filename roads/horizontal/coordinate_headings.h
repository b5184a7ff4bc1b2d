#pragma once
// The report window's heading of a coordination listing: centre-line
// coordinates, joins, tangent directions or offset coordinates.

// Nothing for an operation without such a heading (placing data writes its
// own per station).
void WriteCoordinateHeading(int operation);
