#pragma once
// The records of a MOSS GENIO file as the import reads them, each from a
// whole line: the record code of its first three characters, the format
// record's points a line and field width, a string record's label, and the
// fixed-width fields of a data line.

#include <string>
#include <string_view>

enum class GenioRecord { kOther, kFormat, kString, kEnd };

// "001" format, "080" string, "999" end; any other line means nothing
// (but as a data line of a string).
GenioRecord coreGenioRecordKind(std::string_view line);

// Whether a line met among a string's data lines is a record: its code
// followed by no digit or point. No field of a number starts so (a number has
// no leading zero, and 999 as a number goes on with its digits or point), so a
// string written without its zero point ends there.
bool coreGenioRecordInData(std::string_view line);

struct GenioFormat {
    int pointsPerLine = 2;
    int width = 12;
};

// The widest field read: a record of the format is at most this long.
inline constexpr int kGenioWidestField = 255;

enum class GenioFormatRead { kSet, kKept, kDamaged };

// "001FORMAT(6F12.3)": the count after "(" over three values a point, the
// width from after the type letter that follows the count to the ".". kKept (the format as
// it was) without "("; kDamaged, the format as it was too, for a count
// giving no whole point or a width outside 1 to kGenioWidestField: such a
// format would read no point, and every line after it would be one string.
GenioFormatRead coreReadGenioFormat(std::string_view line, GenioFormat& format);

// Characters 4 to 14 of an "080" line, a leading comma dropped, cut at the
// next comma and trimmed: "080,CL01,OTHER" is "CL01".
std::string coreGenioLabel(std::string_view line);

// Three consecutive fields of width characters from offset (0-based) into
// values: y, x, height. A field past the line's end, or holding no finite
// number, is 0. 0 when y and x are both zero (the point that ends a string).
int coreReadMossValues(double values[3], std::string_view line, std::size_t offset, int width);
