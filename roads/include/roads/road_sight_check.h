#pragma once
// ROADCHECKSIGHTDISTANCE, also the long section's "Sight Distance": the
// stopping sight check of the current road, its settings asked first.
void SightDistanceCheck();
