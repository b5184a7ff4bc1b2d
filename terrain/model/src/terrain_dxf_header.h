#pragma once
// The parts of the terrain DXF file around the site's entities: the R12
// header, the line type, layer and text style tables and an empty blocks
// section, opening the entities section; and the end of the file.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The whole file at path, written beside it and put in its place only when
// whole; escaped is asked once the site's entities are in, and true stops
// the file there. Each failure is told once.
void terrainWriteDxfFile(const char* path, const std::function<bool()>& escaped);

// Each writes through the site's line writer (CRLF, three-character group
// codes); false after a failed write, reported once ("Error writing to file").
bool terrainWriteDxfHeader(FILE* file, const std::vector<std::string>& layers);
bool terrainWriteDxfFooter(FILE* file);
