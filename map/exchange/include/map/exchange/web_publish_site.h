#pragma once
// The files of a published site beside its map file: the symbol set, the
// font set and a theme's query template, and the publishing values the map
// template's placeholders take.

#include <cstdio>
#include <string>
#include <vector>

#include "map/exchange/web_publish_layer.h"
#include "map/themes/map_publish.h"

class CMapPublishDlg;

// The zoom rectangle's corners as the map file's extent: smaller x and y,
// then larger, negated first when the layer files negate map coordinates
// (a map server refuses an extent whose minimum passes its maximum).
std::string mapPublishExtents(double x1, double y1, double x2, double y2, bool negate);

// The values of the confirmed dialog with the extents.
MapPublishValues mapPublishValues(const CMapPublishDlg& dialog, const std::string& extents);

// The map file's head: every line of the template with its placeholders
// filled, then the heading of the layers; false when a line could not be
// written. Its end after the layers.
bool mapPublishCopyTemplate(FILE* templateFile, FILE* mapFile, const MapPublishValues& values);
bool mapPublishEndMapFile(FILE* mapFile);
bool mapPublishWriteLines(FILE* file, const std::vector<std::string>& lines);

// The symbol set's head and its end, around the symbols; false when a line
// could not be written.
bool mapPublishStartSymbolSet(FILE* file);
bool mapPublishEndSymbolSet(FILE* file);
// The symbols in the order given.
bool mapPublishWriteSymbols(FILE* file, const std::vector<MapPublishSymbol>& symbols);

// The font set: the default symbol font and each other font the symbols
// name, by its one-word key, from a file of the key's name in the site.
bool mapPublishWriteFontSet(const std::string& path, const std::vector<MapPublishSymbol>& symbols);

// The query template of a layer: a table row of a cell per field of the
// layer's DBF table, in its order. False, writing nothing, when the table
// cannot be read or the template not written.
bool mapPublishWriteQueryTemplate(const std::string& dbfPath, const std::string& templatePath);
