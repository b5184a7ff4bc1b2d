#pragma once
// Section frames and ground profiles shared by the bank, terrace and string
// commands: the world-to-local similarity of a frame fixed by two points, the
// offset where a bank leaving a profile point meets the ground, and the
// ground's elevation at an offset.

class LongSection;

// Fills rows 3 and 4 of a frame (five rows of five) from its rows 1 and 2,
// each local p, q then world y, x of one point: row 3 the world-to-local
// coefficients c1, s1 and scale k1 (dp = c1 dy - s1 dx, dq = s1 dy + c1 dx),
// row 4 the local-to-world c2, s2, k2 (dy = c2 dp - s2 dq, dx = s2 dp + c2 dq).
// The fifth column is not written. Two coinciding points still give finite
// coefficients.
void terrainTwoPointTransform(double (*frame)[5]);

// Offset and elevation go in as the banks' start on the profile and come out
// as the nearer point where the cut bank (upwards, cutRatio horizontal per
// vertical) or the fill bank (downwards) meets the profile within twice the
// width. When neither does, the answer is the offset width itself and the
// profile's elevation there, and the user is told the slope was altered. An
// empty profile answers (0, 0).
void terrainIntersectProfile(LongSection* profile, double width, double cutRatio, double fillRatio,
                             double& offset, double& elevation);

// The profile's elevation at the offset: a point's own within 0.0005, else
// interpolated between its neighbours; 0 off the profile and between two
// bank-line crossings (both of code 1), where there is no ground.
double terrainProfileElevation(double offset, LongSection* profile);
