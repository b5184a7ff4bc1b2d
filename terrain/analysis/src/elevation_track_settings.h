#pragma once
// What elevation tracking shows, asked for before it starts and kept in the
// job's [Terrain] BaseSurf, WorkSurf and EleTrack ("compare,distance").

struct ElevationTrackSettings {
    unsigned short baseSurface = 1;  // shown, and the surface of added points
    int compare = 0;                 // also the compare surface and the difference
    unsigned short compareSurface = 2;
    double searchDistance = 100;  // radius of the lines taking part
};

ElevationTrackSettings& terrainElevationTrackSettings();
