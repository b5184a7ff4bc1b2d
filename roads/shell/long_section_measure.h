#pragma once
// The measure of a long section (chainage across, level up) between two
// points: horizontal, vertical and slope distance and the grade, in the box
// captioned "Measure".

void roadShowLongSectionMeasure(double startChainage, double startLevel, double endChainage, double endLevel);
