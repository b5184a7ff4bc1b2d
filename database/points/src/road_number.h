#pragma once
// The project's current road: [Global] RoadId, put back to 1 (and written
// to the project) when it is not 1..[Vazuv] MaxRoads.

int dbfCurrentRoadNumber();
