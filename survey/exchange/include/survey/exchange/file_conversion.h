#pragma once
// The file conversion's work on one line: the ten items cut from a source
// line by its fixed columns or delimited fields, the name filter on one of
// them, and the destination line built from them. Lines are taken whole,
// however long; the built line is cut at 255 characters.

#include <array>
#include <string>
#include <string_view>

#include "survey/exchange/ascii_layout.h"

struct NAMEFILT;

using ConvertItems = std::array<std::string, kConvertItems>;

// The most characters of an item and of a destination line.
constexpr std::size_t kConvertItemMax = 259;
constexpr std::size_t kConvertLineMax = 255;

// The items of the line, each cut to its most and then trimmed of blanks on
// both sides; an item without columns or field, or past the line, is empty.
ConvertItems surveyCutConvertItems(std::string_view line, const ConvertSide& source);

// Whether the source keeps the line: always with its switch off; else only
// when its item (1 to 10) passes the filter's name patterns.
bool surveyConvertLineKept(const ConvertItems& items, const ConvertSide& source, const NAMEFILT& filter);

// With the destination's switch on, its item (1 to 10) becomes the number.
void surveyNumberConvertLine(ConvertItems& items, const ConvertSide& destination, long number);

struct ConvertedLine {
    // As built: a fixed line is 255 characters, blanks included.
    std::string text;
    // A delimited line longer than its most was cut.
    bool cut = false;
};

// Delimited: field p (1 to 10) the first item sent to it, each field followed
// by the delimiter (a code whose character is 0 puts none). Fixed: 255 blanks,
// each item from start 1 or more written over its columns up to stop, the
// end of its text or column 255.
ConvertedLine surveyBuildConvertLine(const ConvertItems& items, const ConvertSide& destination);
