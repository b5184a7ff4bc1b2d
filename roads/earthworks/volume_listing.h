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
