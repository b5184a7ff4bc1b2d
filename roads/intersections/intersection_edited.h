#pragma once
// What an accepted layout or curve edit does to the module: the edges wait
// to be calculated again and the intersection is offered for saving.

#include "shell/module_values.h"

inline void roadIntersectionEdited() {
    IntersectionValues& v = roadModules().intersection;
    v.calculated = 0;
    v.dataChanged = 1;
}
