#pragma once
// What the road strings' operations share inside the folder: vertices along
// the horizontal elements, the family's plot lines, the bound on a list.

class UI_LIST;

// A list of generated vertices stops growing here (a road of some 1,200 km
// at the default intervals): the strings file counts its blocks in 16 bits,
// and two pivots of this many take 10,000 of them.
inline constexpr int kMaxGeneratedVertices = 250000;

// Vertices along the elements into target: straights at one interval,
// curves and transitions at the other. Existing vertices at a generated
// chainage are moved, those between two generated chainages dropped, those
// at or beyond the last element replaced by its end vertex. The chainages
// stay as the elements give them; running, when given, takes them to the
// road's running chainages for the lengths along it.
void roadStringsAlong(UI_LIST& target, const UI_LIST& elements, int straightInterval, int curveInterval,
                      double (*running)(double) = nullptr);

// Shows or hides the road string in the current road's plot lines.
void roadShowString(const char* name, bool shown);
