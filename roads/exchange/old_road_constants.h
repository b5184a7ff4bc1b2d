#pragma once
// The constants the older road file's import adds on the way: Y and X to the
// plan coordinates (in the order the road files keep them), Z to levels.

struct OldRoadConstants {
    double y = 0;
    double x = 0;
    double z = 0;
};
