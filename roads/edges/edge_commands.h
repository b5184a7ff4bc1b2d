#pragma once
// The edge commands other modules run: level generation as the design
// sequence's step 6 and in one pass for the skew sections.

class CEdgeControl;

// The range dialog first when interactive; 1 when levels were generated.
int roadEdgeGenerateStep(int interactive);
// The layer and depth of the project, the range of the design file.
void roadEdgeGenerateSingleLevels();
// The frame of the commands that list or generate: the current edge control
// with its road's work files open, made without editor when there is none;
// null when there is no terrain, or another road function is still busy.
CEdgeControl* EdgeListingControl();
