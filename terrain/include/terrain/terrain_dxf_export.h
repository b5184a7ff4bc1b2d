#pragma once
// The terrain DXF export (TERRAINEXPORTDXF): asks for the list of CAD layers
// and each site feature's layer, then writes what the site display shows to
// an R12 DXF file, whole or not at all: a cancelled or failed export leaves
// no file, and an existing file as it was.

void terrainExportDXF();
