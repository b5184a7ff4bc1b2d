#pragma once
// Ground cross sections of the current road from the terrain model: at each
// chainage record of a range the section line square to the alignment (or
// skewed), sampled from one surface's lines or points, trimmed to its
// widths, listed, shown in the road window, traced in the CAD window and
// stored on a road layer. The fast sections first lay a straight road along
// a picked line.

// TERRAINCROSSEXTRACT and ROADCROSSEXTRACT: the extraction with its dialog.
void terrainCrossSectionExtract();

// The extraction road design calls; [Vazuv] Display 1 shows the dialog, any
// other value runs on the stored settings. 1 only when every chainage of the
// range was extracted (the design steps in [Vazuv] AutoList then marked);
// 0 when it did not run or was cut short by Escape or a section that could
// not be sampled (the sections before it stay stored).
int terrainCrossExtract();

// TERRAINCROSSFAST: a start and an end point picked, the road rebuilt as the
// straight line between them with a chainage every interval, then the
// extraction over all of it.
void terrainCrossSectionFast();
