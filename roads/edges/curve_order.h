#pragma once
// The curves of a road's horizontal elements in order, as the curve dialog
// walks them: a curve is an element of type 'c' between the list's first
// and last elements, so a stray curve record at either end is no curve.

class HorElement;
class UI_LIST;

HorElement* FirstCurve(const UI_LIST& elements);
HorElement* LastCurve(const UI_LIST& elements);
// The curve after (before) curve on its list; null past the last (first).
HorElement* CurveAfter(const UI_LIST& elements, const HorElement* curve);
HorElement* CurveBefore(const UI_LIST& elements, const HorElement* curve);

// The curve numbered number, found from its likely place (two elements a
// curve, one transition or straight between) and walked to by number. When
// no curve bears it the walk ends on the curve whose number lies nearest,
// the one numbered above it when two lie as near, and never past the first
// or last curve; null only when there is no curve.
HorElement* CurveNumbered(const UI_LIST& elements, int number);
