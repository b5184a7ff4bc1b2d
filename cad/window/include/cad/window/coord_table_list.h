#pragma once
// The coordinate list of the coordinate table: its entries, the diameter
// column's title rule, the label prefix that advances, the value text, and
// the table's text file (CSV: fields holding commas, quotes or line ends are
// quoted, so every table reads back as it was saved; files of the older plain
// form load too).

#include <array>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

struct CoordEl {
    std::string identifier;
    double x = 0;
    double y = 0;
    double diameter = 0;  // 0 unless the extra column is a diameter column
    std::string comment;
};

// Ø (Latin-1 0xD8, or its UTF-8 form) alone, or "DIA" / "DIAMETER" in any case.
CAD_EXPORT bool cadIsDiameterTitle(const std::string& title);
// The value fixed-point with that many decimal places (0 to 15).
CAD_EXPORT std::string cadFixedText(double value, int decimals);
// The next prefix: the last digit or letter that can go up does, the 9s,
// Zs and zs after it wrap to 0, A and a; other characters are passed over.
CAD_EXPORT std::string cadIncrementCoordPrefix(const std::string& prefix);
// Every "{X}" of the format replaced by x's text, every "{Y}" by y's.
CAD_EXPORT std::string cadFormatCoordValue(const std::string& format, double x, double y, int decimals);

// What a coordinate table file holds.
struct tCoordTableFile {
    std::array<std::string, 4> titles;  // the fourth empty for a table of three columns
    std::vector<CoordEl> entries;
};

// The file's text: the header line and one line per entry, numbers with the
// decimal places; the fourth field is the diameter for a diameter title, else
// the comment.
CAD_EXPORT std::string cadCoordTableText(const tCoordTableFile& table, int decimals);
// Reads a file's text. False for an empty text, or one with a coordinate or
// diameter that is no finite number. Missing titles are "Col1", "Col2",
// "Col3" and empty, missing numbers 0, empty lines skipped.
CAD_EXPORT bool cadParseCoordTableText(const std::string& text, tCoordTableFile& table);

enum class tCoordTableFileResult { Written, Read, Empty, NotNumbers, CannotOpen, CannotWrite };
// Writes the file whole or not at all.
CAD_EXPORT tCoordTableFileResult cadWriteCoordTableFile(const std::string& path, const tCoordTableFile& table,
                                                        int decimals);
// Reads the file; the table is left alone unless the result is Read.
CAD_EXPORT tCoordTableFileResult cadReadCoordTableFile(const std::string& path, tCoordTableFile& table);
