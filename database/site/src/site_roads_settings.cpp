// The road plot settings, read field by field from the open project.

#include "database/site/site_road_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "site_label_decimals.h"

namespace {

constexpr int kLineSize = 512;

RoadPlotSettings g_settings;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value as a lookup into a buffer of kLineSize characters leaves it.
void Copy(const std::string& value, char* line) {
    coreStrncpy(line, value.c_str(), kLineSize);
}

int Int(const char* line, int field, int defaultValue) {
    return coreGetFieldInt(line, defaultValue, field, ',');
}
double Real(const char* line, int field, double defaultValue) {
    return coreGetFieldDouble(line, defaultValue, field, ',');
}

std::string Numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

tRoadSettingsSource::tRoadSettingsSource(int lastIndex) {
    std::vector<std::string> names = {"RoadRange", "Plan", "RoadLines"};
    for (int i = 0; i <= lastIndex; ++i)
        names.push_back(Numbered("RoadLines", i));
    std::vector<Section> sections;
    for (const tIniSection& read : coreGetJobSections(names)) {
        Section& section = sections.emplace_back();
        for (const auto& [key, value] : read)
            section.emplace(Lowered(key), value);
    }
    m_range = std::move(sections[0]);
    m_plan = std::move(sections[1]);
    m_lineDefaults = std::move(sections[2]);
    m_lines.assign(std::make_move_iterator(sections.begin() + 3), std::make_move_iterator(sections.end()));
}

const std::string& tRoadSettingsSource::Value(const Section& section, const std::string& key) {
    static const std::string kMissing;
    const auto it = section.find(Lowered(key));
    return it != section.end() ? it->second : kMissing;
}

const std::string& tRoadSettingsSource::RoadRange(const std::string& key) const {
    return Value(m_range, key);
}
const std::string& tRoadSettingsSource::Plan(const std::string& key) const {
    return Value(m_plan, key);
}
const std::string& tRoadSettingsSource::RoadLines(const std::string& key) const {
    return Value(m_lineDefaults, key);
}
const std::string& tRoadSettingsSource::RoadLines(int index, const std::string& key) const {
    static const std::string kMissing;
    return index >= 0 && index < static_cast<int>(m_lines.size()) ? Value(m_lines[index], key) : kMissing;
}

RoadPlotSettings& dbfRoadPlotSettings() {
    return g_settings;
}

void dbfLoadRoadRange(int road, const tRoadSettingsSource& source) {
    char line[kLineSize];
    Copy(source.RoadRange(Numbered("Road", road)), line);
    RoadRange& r = g_settings.range;
    r.start = Real(line, 3, 0);
    r.end = Real(line, 4, 0);
    r.bankLayer = Int(line, 5, 2);
    r.banks = Int(line, 6, 2);
}

void dbfLoadRoadLineSettings(int index) {
    dbfLoadRoadLineSettings(index, tRoadSettingsSource(index));
}

void dbfLoadRoadLineSettings(int index, const tRoadSettingsSource& source) {
    char line[kLineSize];
    for (int k = 0; k < kRoadLines; ++k) {
        const std::string key = Numbered("Line", k + 1);
        const std::string* value = &source.RoadLines(index, key);
        if (value->empty())
            value = &source.RoadLines(0, key);
        if (value->empty())
            value = &source.RoadLines(key);
        Copy(*value, line);
        RoadLineStyle& s = g_settings.lines[k];
        s.on = Int(line, 1, 0);
        s.pen = Int(line, 2, 0);
        s.lineType = Int(line, 3, 1);
        s.value = Real(line, 4, 0);
        s.layerMode = Int(line, 5, 0);
        s.identifiers = Int(line, 6, 0);
    }
}

void dbfLoadRoadTextSettings(int index) {
    dbfLoadRoadTextSettings(index, tRoadSettingsSource(-1));
}

void dbfLoadRoadTextSettings(int index, const tRoadSettingsSource& source) {
    char line[kLineSize];
    const std::string& own = source.Plan(Numbered("RoadText", index));
    Copy(own.empty() ? source.Plan("RoadText") : own, line);
    RoadTextStyle& t = g_settings.text;
    t.pen = Int(line, 1, 0);
    t.textSize = Real(line, 2, 0);
    t.decimals = SiteBoundedDecimals(Int(line, 3, 0));
    t.labelInterval = Real(line, 4, 0);
    t.tickStart = Real(line, 5, 0);
    t.tickEnd = Real(line, 6, 0);
    t.keyPoints = Int(line, 8, 0);
    t.aligned = Int(line, 9, 0);
    t.placement = Int(line, 12, 1);
    t.labelOffset = Real(line, 13, 0);
    t.framed = Int(line, 14, 0);
    t.skews = Int(line, 15, 0);
    t.tickInterval = Real(line, 16, t.labelInterval);
    coreGetField(line, "", t.separator, sizeof t.separator, 17, ',');
    t.keyPointChainages = Int(line, 18, 0);

    Copy(source.Plan(Numbered("RoadNames", index)), line);
    RoadNameStyle& n = g_settings.names;
    n.on = Int(line, 1, 0);
    n.interval = Int(line, 2, 100);
    n.pen = Int(line, 3, 1);
    n.size = Int(line, 4, 10);
}
