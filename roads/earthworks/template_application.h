#pragma once
// A cross-section template applied to the design section of one chainage:
// the section trimmed to its hinges, the compulsory points added, a testing
// point beyond each side deciding cut or fill against the ground section,
// the cut or fill additions, and a batter from the outer point down or up to
// the ground (the daylight point) held within its distance limit.

#include <cstdint>

#include "core/geometry_records.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "sections/section_snap.h"
#include "templates/template_test_routines.h"

constexpr int kTemplateListSize = 10;

// Applies the template (none: batters only) to the design section over the
// ground. 1, or 0 with the design section as far as it got. ends gets the
// offsets of the design's first (x) and last (y) points after the template's
// own points (modes 0 and 1); mode 2 puts the outer ends back there.
int roadCalcPricks(XAREA* area, TEMPLATE* tpl, XSECTION* ground, XSECTION* design, PNT_2D_record& ends);
// The first template with the record's mode, then each further one up to the
// first null with mode 2 (mode 1: the first only). 0 at the first failure.
int roadCalcPricks(XAREA* area, TEMPLATE* templates[kTemplateListSize], XSECTION* ground, XSECTION* design,
                   PNT_2D_record& ends);
// Inserts one point table of the template at the 1-based position, built
// leftwards (side -1) in front of it or rightwards (+1) behind it.
void roadAddCompulsory(TEMPDET* table, int position, TEMPLATE* tpl, XSECTION* section, int side);
