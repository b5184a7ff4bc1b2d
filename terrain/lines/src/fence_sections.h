#pragma once
// Where fences live in the project file: the name lists, each fence's own
// section of nodes, and the guard that keeps a fence out of the project's
// other sections.

#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

// Item1, Item2 ... of the list up to the first "NULL" (compared with or
// without regard to case).
std::vector<std::string> terrainFenceNames(const char* namesSection, bool ignoreCase);
// The section of a fence's nodes: its name, or "p*" and a polyfence's.
std::string terrainFenceSection(const std::string& name, bool polyfence);
// True when the project's section holds anything but fence nodes, or is one
// of the sections that list fences: a fence must not be written there or
// removed with it.
bool terrainSectionHoldsSettings(const std::string& section);
// Why a new fence or polyfence may not take the name: its section would
// hold the project's other settings, could not be found again ("=" ends a
// section's name in the file), or would be a polyfence's ("p*" starts
// those); empty when the name will do.
std::string terrainRefusedFenceName(const std::string& name, bool polyfence);
// Writes the polygon's nodes "y,x" into the section; nodes an older,
// longer polygon left beyond them are emptied.
void terrainWriteFenceNodes(const std::string& section, const CArray<PNT_2D_record>& polygon);
// Takes the nodes out: the whole section when it holds nothing else.
void terrainDeleteFenceNodes(const std::string& section);
