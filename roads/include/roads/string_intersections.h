#pragma once
// The string intersection command words. A string intersection is recorded
// in a side road's design file and fitted again whenever templates are
// applied to the road; these commands end at once, as nothing is asked of
// them.

void stringIntersection();
void DeleteStringIntersection();
