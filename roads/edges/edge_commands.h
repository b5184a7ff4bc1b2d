#pragma once
// The edge commands other modules run: level generation as the design
// sequence's step 6 and in one pass for the skew sections.

// The range dialog first when interactive; 1 when levels were generated.
int GenerateEdgeLevels(int interactive);
// The layer and depth of the project, the range of the design file.
void roadEdgeGenerateSingleLevels();
