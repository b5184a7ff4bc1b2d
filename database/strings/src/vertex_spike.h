#pragma once
// The spike test of three consecutive vertices of a string read from a file.

class CVertexEle;
struct VertexValues;

// True when the string turns back by 135 degrees or more at b; false when a
// vertex is missing, a or c lies at the origin, or b derives from the same
// parent vertex as a or c.
bool dbfIsSpike(const CVertexEle* a, const CVertexEle* b, const CVertexEle* c);
bool dbfIsSpike(const VertexValues* a, const VertexValues* b, const VertexValues* c);
