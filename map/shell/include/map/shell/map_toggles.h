#pragma once
// The map display switches the main program's commands flip, and what they
// read back for their menu check marks.

// Flip [MapDisplay] ShowReference (the point and region themes' reference
// markers) or ShowIndex (the spatial index's grid), keep it in the project
// file and mark the view for repainting; the new value.
int mapToggleReference();
int mapIsShowReference();
int mapToggleIndex();
int mapIsShowIndex();
// The CAD window's GIS identifier mode, which the library does not keep:
// while on, objects added to the drawing get identifiers the drawing importer
// turns into theme objects. 0 without a CAD window.
int mapToggleID();
int mapIsIDMode();
