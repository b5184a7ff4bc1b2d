#pragma once
// Trench volumes: the excavation of the trench along the pipeline from the
// start manhole to the stop manhole of the pipe settings, reported leg by
// leg (manhole to manhole) and in total, split into the pay depth
// categories and into ground, hard and rock. When the user agrees, the
// trench's cross sections are stored on the trench layer.

#include <vector>

#include "pipes/pipe_control.h"
#include "pipes/pipe_trench_bands.h"
#include "shell/module_values.h"

// Measures the nodes, in pipeline order, with the road file open.
void MeasureTrench(const std::vector<PIPE_NODE>& nodes, const PipeValues& settings, bool writeSections,
                   TrenchAccumulators& sums);

// The whole run on the pipe control's nodes: the checks, the question
// whether to overwrite the trench layer, the road file opened and closed.
void ComputeTrenchVolumes(CPipeControl& control);
