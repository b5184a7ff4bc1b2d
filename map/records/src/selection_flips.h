#pragma once
// Changing a theme's selection one object at a time, or all at once: the
// selected flags of its legend's object table, each object's class kept.

class CTheme;

// An ID without an entry gets one, unselected, before it flips.
void mapFlipObjectSelected(CTheme& theme, int id);
// Every entry flips; objects without one stay unselected.
void mapInvertSelection(CTheme& theme);
