#pragma once
// The plan direction of the segment between two vertices of a string.

class CVertexEle;

// Bearing of from -> to in [0, 2pi): the segment runs in the direction
// (sin b, cos b) in (x, y).
double dbfVertexBearing(const CVertexEle& from, const CVertexEle& to);
