#pragma once
// One point as one line of an exported file, without its line end: in a
// user layout of fixed columns or of delimited fields, or as a line of a
// ModelMaker exchange file. Lines name other points by the sequence numbers
// the export gave them (0: none); in a layout a feature line's number is
// negative, in an exchange file a line without a number is left out.

#include <string>

#include "database/points/survey_coord.h"
#include "survey/exchange/ascii_layout.h"

// The most characters of a fixed-column line.
constexpr int kFixedLineMost = 255;

// The items whose start is at least 1 and below their stop, each in its
// columns: the name without its blanks on the left, the numbers on the right,
// a text longer than its columns cut on the right. The line ends after the
// last column an item reaches.
void FormatFixedLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                     const ASCII_LAYOUT& layout, int decimals);
// The items with field numbers 1 to 13 in the order of their numbers, a
// delimiter before each one in a field above 1; the name trimmed to 16
// characters, its inner blanks kept.
void FormatDelimitedLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                         const ASCII_LAYOUT& layout, char delimiter, int decimals);
// name,Y,X,height,surface and each line's number that is not 0: the surface
// without its flag bits, the numbers without sign.
void FormatExchangeLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                        int decimals);
