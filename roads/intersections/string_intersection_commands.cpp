// The string intersections are kept in the side road's design file and
// fitted by the template application; their commands have nothing to do.

#include "roads/string_intersections.h"

void stringIntersection() {}

void DeleteStringIntersection() {}
