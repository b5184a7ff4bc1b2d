#pragma once
// The component sections of a template file ("Line1", "Line2" ... of the
// medians, compulsory points, additions and layerworks), each appended to its
// table as one range.

#include "database/road/road_templates.h"

class TINIFile;

// fill is the table's next free entry, moved past what the section adds; the
// first row that found the table full is noted in cut (when given).
TEMPDET ReadTemplatePoints(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                           TemplateReadCut* cut);
TEMPDET ReadTemplateAdditions(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                              TemplateReadCut* cut);
TEMPDET ReadTemplateLayers(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                           TemplateReadCut* cut);
