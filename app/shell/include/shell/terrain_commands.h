#pragma once
// The design environment's own terrain commands of the command table.

// TERRAINVALIDATELINES: checks the lines between the points in view, marking
// each point whose partners disagree; nothing without a point database.
void TerrainValidateLinesCommand();

// TERRAINVIEWNAMES, TERRAINVIEWHEIGHTS, TERRAINVIEWLINES, TERRAINVIEWCONTOURS
// and TERRAINVIEWFILTER: flip the site display's switch, then the menu items
// of the word are enabled and checked as the display now shows.
void TerrainViewNamesCommand();
void TerrainViewHeightsCommand();
void TerrainViewLinesCommand();
void TerrainViewContoursCommand();
void TerrainViewFilterCommand();

// TERRAINSNAPMODE and TERRAINAUTOINTERP: flip the terrain library's toggle,
// then the word's menu items are checked as the toggle now reads.
void TerrainSnapModeCommand();
void TerrainAutoInterpCommand();
