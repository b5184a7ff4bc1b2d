#pragma once
// The mode switches of the command table. Each loads its mode's menu file,
// sets the menu states, checks its mode items and names the mode in the
// caption; all but the design environment also choose the design-environment
// frame's button set.

// CADMODE: the design environment ("Orvanta"), menu file "IDE.MEN"; the
// button set stays as it is.
void IdeModeCommand();
void SewerModeCommand();
void StormModeCommand();
void SurveyModeCommand();
void TerrainModeCommand();
void RoadModeCommand();
void WaterModeCommand();
void MapModeCommand();
// The switch of mode 1 to 8; nothing for any other value.
void EnterMode(int mode);
