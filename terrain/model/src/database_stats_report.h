#pragma once
// The statistics report: "Survey Data Structure Review", the database's file
// and title, its blocks, buckets, points and extents in the report window.

struct DBASESTATS;

void terrainDbaseStatsReport(const DBASESTATS& stats);
