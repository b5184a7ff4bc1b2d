#include "roads/road_earthworks.h"

void roadAreaVolApplyStrTem() {}
