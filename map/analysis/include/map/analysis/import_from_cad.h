#pragma once
// GISIMPORTFROMCAD: elements of the drawing in the CAD window turned into
// objects of a theme of the open project, an existing one or one the
// command makes first. A wizard asks what to read, where to put it and how.

// Does nothing without an open project; Cancel changes nothing.
void mapImportFromCAD();
