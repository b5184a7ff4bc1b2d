/*
 * Holds the constant mode table and hands out pointers into it, which stay valid for the whole
 * run.
 */
#include "mode_table.h"

namespace {

using enum tComponent;

// A row's index is its mode number less one: mode 6 reads kModes[5], the ROADMODE row.
constexpr tModeEntry kModes[kModeCount] = {
    {"CADMODE", "CADMode", "IDE.MEN", -1, kDrawing},
    {"SEWERMODE", "SewerMode", "SEWER.MEN", 1, kSewer},
    {"STORMMODE", "StormMode", "STORM.MEN", 2, kStorm},
    {"SURVEYMODE", "SurveyMode", "SURVEY.MEN", 0, kTerrain},
    {"TERRAINMODE", "TerrainMode", "TERRAIN.MEN", 0, kTerrain},
    {"ROADMODE", "RoadMode", "ROAD.MEN", 0, kTerrain},
    {"WATERMODE", "WaterMode", "WATER.MEN", 3, kWater},
    {"MAPMODE", "MapMode", "MAP.MEN", 4, kMap},
};

}  // namespace

const tModeEntry* ModeEntry(int mode) {
    return mode >= 1 && mode <= kModeCount ? &kModes[mode - 1] : nullptr;
}
