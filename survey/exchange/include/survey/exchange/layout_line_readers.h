#pragma once
// One text line of a user-layout file turned into a point record: cut into
// its items by the layout (fixed columns or delimited fields, as the import
// state's options say), names copied as the point database copies them (at
// most 16 characters, commas made blanks), numbers read with their blanks
// removed (an empty text or one that is no finite number reads as 0). A
// line is taken whole, however long: each item is bounded by its layout
// alone, so the end of a long line never becomes a point of its own. Every
// line gives a record, zeros for a line without numbers; the record is
// cleared first. With the constants option on they are applied last (a value
// they take beyond the finite numbers reads as 0 as well).

#include <string_view>

#include "survey/exchange/ascii_layout.h"

struct SURVCOORD;

// Name, y, x, height, the surface word and own lines 1 to 8: a negative line
// reference marks a break line. An older surface word (21 to 2048, on a name
// whose second and third characters are "bz") has its bit 0x40 moved to
// 0x4000, else its 0x80 to 0x8000. A line reference sets the import state's
// line-references flag. 1.
int surveyReadLayoutPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec);

// Name, y, x and height (each item cut to 40 characters) and the string
// marker of item 5; the surface word stays 0. 1.
int surveyReadLayoutBreakPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec,
                               int& marker);

// Name, longitude, latitude and height (each item cut to 40 characters; the
// angles decimal degrees, or D.MMSS with the import state's switch), the
// position projected onto the project's LO (on the built-in LO when the
// project has no projection), then the constants. 1.
int surveyReadLayoutGeoPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec);
