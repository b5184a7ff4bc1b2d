#pragma once
// "Polylines with IDs": the drawing's identified elements as theme objects.

// The elements mapImportCadPolylines would read (texts for a point theme,
// polylines for a line or region theme) whose identifier is not 0; 0 for
// any other theme type.
int mapCountIdElements(int themeType, int layer, bool visibleOnly);
