#pragma once
// The trench volumes' settings as the job keeps them ([Pipes] "Volumes",
// "BaseSurf" and the four depth category keys), and the one rule they must
// keep: the trench layer is none of the layers the volumes read.

#include "shell/module_values.h"

// The text refusing a trench layer that is also a layer the volumes read.
inline constexpr const char* kTrenchLayerClash =
    "The trench layer must differ from the ground, hard and rock layers";
// Whether the trench layer is the ground layer, or the hard or rock layer
// while that is in use: its sections would replace those being measured.
bool TrenchLayerClashes(const PipeValues& settings);

// "Volumes" (the two manhole names without commas, the width, the hard and
// rock flags and the three layers) and "BaseSurf".
void StoreTrenchSettings(const PipeValues& settings);
// "Cat1-5" to "Cat16-20", five thicknesses each.
void StoreDepthCategories(const PipeValues& settings);
