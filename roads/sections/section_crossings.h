#pragma once
// The pipes, culverts and drains of the project's networks that cross the
// section line at the editor's chainage: found once for each chainage shown
// and drawn over the sections, each with a label of its link and its offset
// and invert.

#include "core/ui_list.h"

// The crossings found for the chainage shown (CrossEle elements).
UI_LIST& SectionCrossingList();

// Empties the list, then, with [Vazuv] CrossCrossingPipes on and networks
// chosen in [LongSection] CrossingPipes, fills it with the crossings of the
// section line through the chainage's centre-line point from the view's
// left offset to its right one.
void LoadSectionCrossings();

// The crossings of the list in the crossing pen, when they are shown.
void DrawSectionCrossings();

// Each crossing of the list in the pen: a crossing point as its barrels with
// its label down the view, one running along the section as its top and
// bottom lines with its label across.
void DrawCrossingList(UI_LIST* list, int pen);
