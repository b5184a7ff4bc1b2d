#pragma once
// What the main program calls of the area and volume engine.

// ROADAREAVOLAPPLYSTRTEMPLATE: a word older menus still carry; it does
// nothing, so a menu that names it neither fails nor touches the road.
void roadAreaVolApplyStrTem();
// ROADAREAVOLMANUALOPTIMIZE: the range dialog, then the first section of
// the range with a design shown in the road window to be moved by hand.
void roadAreaVolManualOptimize();
// ROADAREAVOLKERBQUANTITIES: the range and batter layer asked for, then
// the kerb quantities of that range listed in the report window.
void roadAreaVolKerbQuantities();
// ROADAREAVOLMASSHAULVOLUME, ROADAREAVOLCUMULATIVEVOLUME: the volume
// listing of the batter layer's stored areas as a mass haul or as
// cumulative volumes, over the ranges the volume dialog gives.
void roadAreaVolMassHaulVolume();
void roadAreaVolCumulativeVolume();
// ROADAREAVOLLAYERWORKVOLUME: the cut, fill and preparation areas of each
// pavement layer, left and right, over the range the layerworks dialog gives.
void roadAreaVolLayerworkVolume();

// The template step of the road design: skew sections' ground and edge
// levels offered again, the templates applied over the range (without
// dialog: the range from the design file, the layers and automatic solidify
// from the project), then the skew sections rebuilt and the step marked done.
// 1 only when the run counts as done; a run that did not start, or whose
// last section failed, changes neither the skew sections nor the step.
int roadApplyTemplateStep(int interactive);
// The templates applied without dialog over the design file's range, as the
// skew section commands need after storing it; the skew sections rebuilt
// after a run that started. 0 when the batter layer holds no section at the
// range start or the run did not start.
int roadAreaVolApplySingleTem();

// The area words, each over the range and layers its range dialog gives
// and the further details its process asks for: set batters (the skew
// sections rebuilt after), dump area, dam area, connect extremities, add
// template (the template chosen first), automatic optimisation,
// recalculate, recalculate areas, use index and the footprint.
void roadAreaVolSetBatters();
void roadAreaVolDumpArea();
void roadAreaVolDamArea();
void roadAreaVolConnectExtremities();
void roadAreaVolAddTemplate();
void roadAreaVolAutomaticOptimize();
void roadAreaVolRecalculate();
void roadAreaVolRecalculateAreas();
void roadAreaVolUseIndex();
void roadAreaFootPrint();
// ROADAREAVOLROADRESERVES: the road reserve while manual optimisation shows
// a section; otherwise the user is told it is only for that.
void roadAreaVolRoadReserves();
