#pragma once
// The ".int" file as text: what a save writes, and the whole-or-nothing
// write itself.

#include <string>

#include "intersections/intersection_records.h"

// "[RoadLayout]" with the four points, an empty line, then "[LeftLayout]"
// and "[RightLayout]" with three rows and an empty line each.
std::string IntersectionFileContents(const IntersectionLayout& layout, const CURVELAYOUT& left,
                                     const CURVELAYOUT& right);
// The text replaces the file only when all of it was written; false, with
// the failure and the file named in a message, otherwise.
bool WriteIntersectionFile(const std::string& path, const std::string& text);
