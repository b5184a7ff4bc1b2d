#pragma once
// The kerb profiles the section editor draws over a shown section: each of
// the four kerbs its layer record names, from its kerb library, placed at the
// section's kerb point and, where the section has the kerb's far point,
// stretched to reach it.

#include "core/ui_list.h"

// The road's kerb libraries, read when the editor opens the road.
UI_LIST& SectionKerbGroups();

// The kerbs of shown line index (0 to 9) at the editor's chainage, in the
// kerb pen; nothing unless [Vazuv] ShowKerbs is on. A section without the
// insertion point of a kerb it names draws no further kerbs.
void DrawSectionKerbs(int index);
