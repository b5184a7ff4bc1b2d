#pragma once
// GISTHEMETOPO: the topology table of a line theme, the graph the shortest
// route searches. Each row names an object, another object of the theme
// whose first or last vertex meets one of its end vertices, and half the
// lengths of the two summed.

#include <string>

// Asks for the line theme and the separation within which end vertices
// still meet, then builds the table (replacing an old one on request).
void mapThemeTopo();

// The topology table of the theme: its name followed by "_Top".
std::string mapTopologyTableName(const std::string& themeName);
