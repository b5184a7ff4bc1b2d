#pragma once
// A bank mark given or taken off one point: the name prefix "sb" (shoulder),
// "tb" (top) or "bb" (bottom) put in front, or, unmarked, the prefixes and
// the surface word's mark bits taken off; the change written to the report.

#include "database/points/survey_coord.h"

void terrainRenameBankPoint(SURVCOORD& rec, int type);
