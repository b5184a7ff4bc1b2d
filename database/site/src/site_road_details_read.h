#pragma once
// The horizontal alignment of a road's design file as a list of elements:
// the road's start, one element for each curve of [HorizontalElements], and
// the road's end, each with its PI from [HorizontalAlignment].

#include <cstdio>

class UI_LIST;

// Appends the elements (RoadHorEle) of the open design file to elements.
// Damaged text reads as far as it makes sense and always ends.
void SiteReadRoadAlignment(FILE* file, UI_LIST& elements);
