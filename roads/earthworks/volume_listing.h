#pragma once
// The earthworks volume listing of one chainage range of the current road:
// the batter layer's stored areas and strip lengths, section by section, as
// a mass haul or as cumulative volumes, closed by the totals; optionally the
// same in comma-separated lines.

#include <string>

class COutputWnd;

struct VolumeListing {
    int mode = 112;  // 112 mass haul, 113 cumulative (the engine's modes)
    short batterLayer = 2;
    short baseLayer = 1;
    double start = 0;
    double stop = 0;
    double depth = 0;       // topsoil stripped (m)
    double factor = 100;    // per cent of the cut left for fill
    double startVolume = 0;  // fill positive, cut negative
};

// Lists start..stop into the report. csvPath (empty: none) receives the
// comma-separated lines, written whole when the run ends however it ends.
// 1 when the totals were written; 0 when the run ended without them (no
// section in range, Escape, the base surface changing, the file refused).
int roadListVolumes(const VolumeListing& listing, COutputWnd* report, const std::string& csvPath);

// Whether the range's areas are to be worked out again before listing: 1
// when every section holds its batter layer record and each, with the base
// unchanged, has no template and is untouched or has its areas (states 0, 6),
// or, with the base changed, is untouched, templated, battered or has its
// areas (0, 1, 2, 6). The cursor is left at the range start.
int roadVolumeRangeNeedsAreas(const VolumeListing& listing, int baseChanged);
