#pragma once
// The break and feature line commands: lines drawn point to point between
// points of one surface, removed one by one or all in the view, and turned
// from one kind into the other for the points a filter passes. A break line
// drawn across other lines removes the lines it crosses.

// TERRAINADDBREAKLINE and TERRAINADDFEATURELINE: chains of lines drawn in
// the CAD window, a right click ending a chain.
void terrainAddBreakLine();
void terrainAddFeatureLine();

// TERRAINDELBREAKLINE and TERRAINDELFEATURELINE: each click removes the line
// of the command's kind nearest to it.
void terrainRemoveBreakLine();
void terrainRemoveFeatureLine();

// TERRAINREMOVEBREAKLINES and TERRAINREMOVEFEATURELINES: every line of the
// kind with an end in the view, once the user confirms.
void terrainRemoveAllBreakLine();
void terrainRemoveAllFeatureLine();

// TERRAINCONVERTBREAKFEATURE and TERRAINCONVERTFEATUREBREAK: the lines in
// view whose two ends pass the filter the user sets become the other kind.
void terrainConvertBreakFeature();
void terrainConvertFeatureBreak();
