#pragma once
// GISEXPORTTOCAD: what the CAD window shows of one theme, added to the
// drawing on a layer of its own.

void mapExportToCAD();
