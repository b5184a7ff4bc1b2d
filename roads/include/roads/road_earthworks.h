#pragma once
// What the main program calls of the area and volume engine.

// ROADAREAVOLAPPLYSTRTEMPLATE: a word older menus still carry; it does
// nothing, so a menu that names it neither fails nor touches the road.
void roadAreaVolApplyStrTem();
// ROADAREAVOLKERBQUANTITIES: the range and batter layer asked for, then
// the kerb quantities of that range listed in the report window.
void roadAreaVolKerbQuantities();
// ROADAREAVOLMASSHAULVOLUME, ROADAREAVOLCUMULATIVEVOLUME: the volume
// listing of the batter layer's stored areas as a mass haul or as
// cumulative volumes, over the ranges the volume dialog gives.
void roadAreaVolMassHaulVolume();
void roadAreaVolCumulativeVolume();
