#pragma once
// The fast cross sections' input hook.

class CCadWindow;

void terrainFastSectionHook(CCadWindow* cad, short code, double y, double x);
