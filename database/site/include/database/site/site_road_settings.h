#pragma once
// The road plot settings of the site display: one set held by the library and
// loaded road by road before a road is drawn or written, from the project's
// [RoadRange], [RoadLines<i>] and [Plan] RoadText<i> / RoadNames<i> keys
// (i the road number minus 1).

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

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

// The project sections the road settings come from, read in one walk over
// the project: [RoadRange], [Plan], [RoadLines] and [RoadLines0] to
// [RoadLines<last>], so a walk over many roads looks each road up in memory.
class tRoadSettingsSource {
public:
    explicit tRoadSettingsSource(int lastIndex);
    // The key's value, "" when missing (or the index is not read).
    const std::string& RoadRange(const std::string& key) const;
    const std::string& Plan(const std::string& key) const;
    const std::string& RoadLines(const std::string& key) const;
    const std::string& RoadLines(int index, const std::string& key) const;

private:
    // Keys in lower case; the first of a repeated key counts.
    using Section = std::unordered_map<std::string, std::string>;
    static const std::string& Value(const Section& section, const std::string& key);

    Section m_range, m_plan, m_lineDefaults;
    std::vector<Section> m_lines;
};

void dbfLoadRoadRange(int road, const tRoadSettingsSource& source);
// Line k's value comes from [RoadLines<index>], else [RoadLines0], else [RoadLines].
void dbfLoadRoadLineSettings(int index);
void dbfLoadRoadLineSettings(int index, const tRoadSettingsSource& source);
// The label style falls back on [Plan] RoadText; the names have no fallback.
void dbfLoadRoadTextSettings(int index);
void dbfLoadRoadTextSettings(int index, const tRoadSettingsSource& source);
