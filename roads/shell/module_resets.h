#pragma once
// Each road module's values put back to their start and the program-wide
// settings it needs read again; called when the module's data object is
// built or its command family starts.

void InitSectionEditGlobals();
void InitSectionGlobals();
void InitHorizontalGlobals();
// The horizontal method the settings name ([Vazuv] Horizontal): 1 for the
// element method, which an alignment made now takes.
int roadElementMethodSetting();
void InitVerticalGlobals();
void InitEdgeGlobals();
// The design file's crossfalls on straights ([DesignCriteria] StraightSuper)
// into the edge module's values, as InitEdgeGlobals and the curve dialog
// read them.
void LoadStraightCrossfalls();
void InitAreaVolGlobals();
void InitVolumeGlobals();
void InitIndexGlobals();
void InitConstructionGlobals();
// What a setting-out work area starts from: no command, no Escape, the
// check lists empty and spreadsheet output off; the dialogs' values stay.
void InitSetOutGlobals();
void InitIntersectionGlobals();
void InitPipeGlobals();
void InitSolidifyGlobals();
void InitTemplateGlobals();
