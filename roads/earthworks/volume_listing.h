#pragma once
// The earthworks volume listing of one chainage range of the current road:
// the batter layer's stored areas and strip lengths, section by section, as
// a mass haul or as cumulative volumes, closed by the totals; optionally the
// same in comma-separated lines.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/geometry_records.h"

class COutputWnd;
struct XSECTION;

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

// The first line of a cumulative listing's comma-separated file.
inline constexpr const char* kVolumeCsvHeader =
    "Chainage,CutVol,CutTopSoil,CutBulk,AdjustCut,FilVol,FilTopSoil,AdjustFil,AccumCut,AccumFil";

// One run's volume listing over one range or, continued, several: the
// heading at its first section, the sums and the previous section carried
// from one range to the next, the comma-separated lines kept for the end.
class AtomicFile;

class VolumeWalk {
public:
    // escape: the run's Escape latch; csv: keep the comma-separated lines.
    VolumeWalk(COutputWnd* report, bool csv, int& escape);
    ~VolumeWalk();
    VolumeWalk(const VolumeWalk&) = delete;
    VolumeWalk& operator=(const VolumeWalk&) = delete;

    // Called at the run's first section before its heading, when set, with
    // the listing's range: the areas worked out again, say. The section's
    // records are read again after it.
    void BeforeFirstSection(std::function<void()> call);
    // Slope finishing measured at each section with areas, crossing giving
    // where a batter segment meets the ground at a chainage; notFinished is
    // set at the first batter section without a left shoulder, and nothing
    // more is measured. Unset, none is measured.
    using ChainageCrossing = std::function<PNT_2D_record(double chainage, const XSECTION& batter, int i, int j,
                                                         int direction)>;
    void SlopeFinishing(ChainageCrossing crossing, int& notFinished);
    // Lists listing.start..stop (its mode, layers, depth, factor and start
    // volume); false when Escape or the base surface changing ended the run,
    // which then ends without totals.
    bool ListRange(const VolumeListing& listing);
    // Whether a section has been listed.
    bool Started() const;
    // The chainage of the last section taken (the range start before any).
    double LastChainage() const;
    // The closing lines with the last range's depth and factor; notFinishedLayer: the slope finishing note instead of its areas.
    void WriteTotals(bool notFinishedLayer);
    // The compaction and stripped depth line, then a blank one.
    void WriteSettingsLine(const VolumeListing& listing);
    void Text(const char* text);
    void Csv(const std::string& line);
    const std::string& CsvText() const;
    // The comma-separated lines written whole to file's stream and the file
    // committed; false when either is refused.
    bool SaveCsv(std::FILE* stream, AtomicFile& file) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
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
