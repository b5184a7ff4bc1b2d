#pragma once
// The horizontal elements of a road in plan: the point of a chainage on
// them and their drawing on the CAD window, which every editor that follows
// its cursor in plan (the vertical alignment, the edges) shares.

#include <vector>

#include "horizontal/chained_points.h"

class CCadWindow;
class HorElement;
class UI_LIST;

// The plan point of a running chainage on the elements: a chainage at an
// element's end belongs to that element. False off the elements.
bool roadElementPlanPoint(const UI_LIST& elements, double chainage, PlanPoint& at);

// A transition's points a metre of chainage apart, from its start to the
// next element's.
std::vector<ChainedPoint> roadTransitionPoints(const HorElement& transition, const HorElement& next);

// One element from its start to the next one's start: a straight, an arc
// the short way round, or a transition joined point to point.
void roadDrawElementInPlan(CCadWindow& cad, const HorElement& element, const HorElement& next, long pen);

// Every element in turn, "Plotting roads (Esc to cancel)" shown meanwhile;
// Escape ends the drawing after an element.
void roadDrawElementsInPlan(CCadWindow& cad, const UI_LIST& elements, long pen);
