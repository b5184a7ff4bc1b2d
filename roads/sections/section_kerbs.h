#pragma once
// The kerb profiles the section editor draws over a shown section: each of
// the four kerbs its layer record names, from its kerb library, placed at the
// section's kerb point and, where the section has the kerb's far point,
// stretched to reach it.

#include "core/ui_list.h"

// The road's kerb libraries.
UI_LIST& SectionKerbGroups();
// Reads them afresh (when the editor opens the road), forgetting the kerb
// shapes read from the ones before.
void ReadSectionKerbs();

// The kerbs of shown line index (0 to 9) at the editor's chainage, in the
// kerb pen; nothing unless [Vazuv] ShowKerbs is on. A section without the
// insertion point of a kerb it names draws no further kerbs.
void DrawSectionKerbs(int index);
