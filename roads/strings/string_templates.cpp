// The template strings hung below the shoulders, section by section.

#include "strings/road_strings.h"

void CRoadStrings::ApplyStringTemplate(INI_LIST&, FILE*) {}

void RoadApplyTemplateHook(FILE*) {}
