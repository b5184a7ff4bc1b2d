#pragma once
// The report lines the grid, polygon and terrace volume reports share.

class COutputWnd;

// The adjusted lines of a cut and fill report, compaction in per cent and
// topsoil in metres: the cut available, the fill required, their balance and
// the topsoil stripped.
void terrainReportAdjustedVolumes(COutputWnd& out, double cutVolume, double cutArea, double fillVolume,
                                  double fillArea, double compaction, double topsoil);
