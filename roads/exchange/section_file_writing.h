#pragma once
// The writing of a layer's sections over a chainage range as ASCII files,
// each line also listed in the report: cross sections (a header line
// "Chainage,c,Pts,n", a line for each point "offset,elevation,value" with
// the value truncated to a whole number, a line of one blank), cards (a
// line "chainage,offset,elevation" for each point, the chainage as stored)
// and the long section along the centre line (a line "chainage,elevation,
// name,Y,X" for each chainage with a level at offset 0, a line of one blank
// at the end). The walk takes the switched-on chainage records from the
// first at or after the range's start while they lie in the range; Escape
// ends it at the next chainage or point, what was written kept.

#include <cstdio>

#include "exchange/section_file_reading.h"
#include "index/index_report.h"

// The range, the layer and the constants of an export; the chainage
// constant is not added to the cards.
struct SectionExportSettings {
    SectionImportRange range;
    short layer = 1;
};
SectionExportSettings ExportSettingsOf(const ExchangeValues& v);

// What ended the walk.
enum class SectionWriteEnd {
    Done,        // the range (or the road) walked to its end
    Cancelled,   // Escape
    NotWritten,  // a line could not be written
};

// Writes the open road's sections to the file and the report; escape is
// the exchange's flag, polled at every chainage and point.
SectionWriteEnd WriteSections(SectionFileKind kind, const SectionExportSettings& settings, FILE* file,
                              IndexReport& report, int& escape);
