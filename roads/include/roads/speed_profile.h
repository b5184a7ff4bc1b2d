#pragma once
// The speed profile command.

// ROADSPEEDPROFILE: the speed profile wizard on the current road, the
// climbing lanes it finishes with offered to the edge levels.
void RoadSpeedProfile();
