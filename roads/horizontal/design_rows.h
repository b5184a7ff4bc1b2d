#pragma once
// The rows of the design file's two alignment sections, one line each,
// fields after commas without blanks: [HorizontalAlignment] a PI per line,
// first the start point; [HorizontalElements] an element's start per line.
// Bearings are D.MMSS in the file.

#include <string>

#include "horizontal/hor_records.h"
#include "horizontal/road_elements.h"

inline constexpr const char* kAlignmentSection = "HorizontalAlignment";
inline constexpr const char* kElementSection = "HorizontalElements";

// The text cut to size - 1 bytes at most, at the start of a character so
// that no character is broken, and terminated.
void roadCopyName(char* target, std::size_t size, const char* text);

// name, radius, TrIn, TrOut, Y, X, number (the row's index), offset. The
// name loses its commas and leading blanks, a leading '[' is written '(' so
// the line starts no section, and an empty one is written "PI<index>".
std::string roadPILine(const HorPIRow& row, int index);
// The fields of a PI line; the name cut to 16 characters, anything missing
// or unreadable 0 or empty.
HorPIRow roadParsePILine(const char* text);

// type, chainage, signed radius, Y, X, bearing, number, then the point at
// the radius to the right of the bearing (an arc's centre). A type that is
// '[' or a control character is written as a blank: no type.
std::string roadElementLine(const HorElementRow& row);
// An element line as the PI method derives it from the computed PIs: type,
// chainage, signed radius, Y, X, bearing D.MMSS with bearingDecimals, number,
// and an arc's centre when given.
std::string roadDerivedElementLine(const HorElementRow& row, int bearingDecimals, const double* centre);
// Fields 1 to 7 of an element line; the bearing as the file has it.
HorElementRow roadParseElementLine(const char* text);
