#pragma once
// The pairs of common points (old system, new system, map units) a fitted
// transformation is made from: saved with the project, so that the next run
// can take them again, or picked in the CAD window.

class CCadWindow;

// The number of pairs the project holds; 0 when none.
int mapSavedTransformPairCount();
// The saved pairs added to the transformation, weight 1 each; false after
// the error box when one is refused, or when the count is beyond any
// picked by hand.
bool mapAddSavedTransformPairs(void* helmert, int count);
// Pairs picked until Escape at an old point once three are complete; false
// after the error box when picking is cancelled or a pair refused.
bool mapPickTransformPairs(CCadWindow& cad, void* helmert);
// The transformation's pairs written over the saved ones.
void mapSaveTransformPairs(void* helmert);
