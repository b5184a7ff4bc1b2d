#pragma once
// What the rays command keeps while it runs: the observation suffix, the
// name filter the observed points pass and the station's plan position.

struct TacheRayState {
    char suffix = 'a';      // 0 for none
    char filter[10][17]{};  // five include patterns, then five exclude
    double stationY = 0;    // survey sense: drawn across
    double stationX = 0;
    // From the callback's install to the command's end: an Escape that ends
    // the command during a repaint stops that repaint's rays too.
    bool running = false;
};

TacheRayState& terrainTacheRayState();
// The first include pattern "*<suffix>", a lone "*" without one; the other
// nine "--".
void terrainSetRayFilter(TacheRayState& state);
