#pragma once
// What the current road already holds, for the design steps' prerequisites
// and their "done" marks. The tests on sections open the road's section
// file for the look and close it again; the middle section is the one the
// section file finds at the middle of the road's first and last chainage.

// The design file has the section.
bool roadAlignmentStored();  // [HorizontalElements]
bool roadVerticalStored();   // [LeftVertAlignment]
bool roadTemplateChosen();   // [TemplateIndex]
// The design sections step 0, 3 or 5 edits are all there; true for another
// step or while the road has no design file.
bool roadDesignSections(int step);

// The road has a chainage before its last, and it is not 0.
bool roadChainagesExist();
// The middle section (not at 0) has a point on layer 128.
bool roadVerticalLevelsExist();
// The middle section (not at 0) has at least 3 points on the working
// surface: [Vazuv] ApplyWorkSurf, or WorkSurf when that is 0.
bool roadTemplateApplied();
// No re-extraction pending, and the section before the middle one (neither
// at 0) has more than one point on [Terrain] StoreSurf.
bool roadGroundExtracted();

// [HorizontalAlignment] has a row: its first line that is not blank.
bool roadHasAlignmentRows();
// The same for [LeftVertAlignment] (side 0) or [RightVertAlignment] (1).
bool roadHasVerticalRows(int side);
