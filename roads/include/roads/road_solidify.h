#pragma once
// Solidifying the layerworks: the pavement layers of the template applied
// to the road's batter layer stored as road layers of their own, one per
// layerworks entry from the initial destination layer up, over a chainage
// range.

// ROADSOLIDIFYLAYERWORKS: the settings dialog, then the run.
void roadSolidifyLayerworks();
// The run on the road the caller has prepared: interactive, after the
// settings dialog (nothing on Cancel); otherwise on the project's settings,
// writing on after the report already in the window. The initial
// destination layer.
int SolidifyLayerworks(int interactive);
