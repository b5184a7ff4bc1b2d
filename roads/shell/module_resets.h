#pragma once
// Each road module's values put back to their start and the program-wide
// settings it needs read again; called when the module's data object is
// built or its command family starts.

void InitSectionEditGlobals();
void InitSectionGlobals();
void InitHorizontalGlobals();
void InitVerticalGlobals();
void InitEdgeGlobals();
void InitAreaVolGlobals();
void InitVolumeGlobals();
void InitIndexGlobals();
void InitConstructionGlobals();
void InitIntersectionGlobals();
void InitPipeGlobals();
void InitSolidifyGlobals();
void InitTemplateGlobals();
