#pragma once
// The road plot settings of the site display: one set held by the library and
// loaded road by road before a road is drawn or written, from the project's
// [RoadRange], [RoadLines<i>] and [Plan] RoadText<i> / RoadNames<i> keys
// (i the road number minus 1).

#include <array>
#include <string>

// [RoadRange] Road<n>: the drawn stretch and the banks' layer.
struct RoadRange {
    double start = 0;
    double end = 0;
    int bankLayer = 2;
    int banks = 2;  // non-zero draws the banks
};

// A longitudinal road line.
struct RoadLineStyle {
    int on = 0;
    int pen = 0;
    int lineType = 1;  // negative asks for a smoothed line
    double value = 0;  // offset, relative point number or point identifier
    int layerMode = 0;  // 0 offset; > 0 skewed offset (layer of identifiers); < 0 relative point in layer -m
    int identifiers = 0;
};

constexpr int kRoadLines = 50;

// The chainage marks (fields of [Plan] RoadText).
struct RoadTextStyle {
    int pen = 0;  // 0: no chainage marks
    double textSize = 0;
    int decimals = 0;
    double labelInterval = 0;
    double tickStart = 0;
    double tickEnd = 0;
    int keyPoints = 0;
    int aligned = 0;
    int placement = 1;
    double labelOffset = 0;
    int framed = 0;
    int skews = 0;
    double tickInterval = 0;
    char separator[5] = {};
    int keyPointChainages = 0;
};

struct RoadNameStyle {
    int on = 0;
    int interval = 100;
    int pen = 1;
    int size = 10;
};

struct RoadPlotSettings {
    RoadRange range;
    std::array<RoadLineStyle, kRoadLines> lines;
    RoadTextStyle text;
    RoadNameStyle names;
};

// The set held by the library.
RoadPlotSettings& dbfRoadPlotSettings();

void dbfLoadRoadRange(int road);
// Line k's value comes from [RoadLines<index>], else [RoadLines0], else [RoadLines].
void dbfLoadRoadLineSettings(int index);

// The lines of roads without their own, read once for a walk over many roads.
struct RoadLineDefaults {
    bool read = false;
    std::array<std::string, kRoadLines> lines;
};
void dbfLoadRoadLineSettings(int index, RoadLineDefaults& defaults);
// The label style falls back on [Plan] RoadText; the names have no fallback.
void dbfLoadRoadTextSettings(int index);
