#pragma once
// The reading of the ASCII section files into sections: cross sections (a
// header line, then a line for each point), cards (a line for each point,
// each carrying its chainage) and long sections (a chainage and an
// elevation a line, each a one-point section at offset 0). Lines are read
// whole; the sections in the range go to a sink, which stores them.
//
// A section before the range is passed over as a block: its point lines
// are never taken for header lines. Points beyond a section's 200 are not
// added; the sink is told how many there were.

#include <cstdio>
#include <string>

#include "exchange/section_line_fields.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"

struct XSECTION;

// The three files, as both directions name them.
enum class SectionFileKind { Cross, Cards, Long };

// The layout of a file: how its lines are split and where each number
// stands. The counter and indicator serve the cross-section file only.
struct SectionFileLayout {
    SectionLineLayout line;
    SectionLineField chainage;
    SectionLineField counter;
    SectionLineField offset;
    SectionLineField elevation;
    SectionLineField indicator;
    bool useCounter = false;
};

// The layout of the cross-section and cards dialogs, and the long-section
// dialog's, whose chainage and elevation take the offset's and the
// elevation's places.
SectionFileLayout CrossSectionLayout(const ExchangeValues& v);
SectionFileLayout LongSectionLayout(const ExchangeValues& v);

// The chainage range and the constants added as the file is read.
struct SectionImportRange {
    ChainageRange range;
    bool addConstants = false;
    double chainageConstant = 0.0;
    double elevationConstant = 0.0;
};
SectionImportRange ImportRangeOf(const ExchangeValues& v);

// Where a chainage lies against the range, both taken to the millimetre
// with a hair's tolerance.
enum class RangePlace { Before, Inside, Beyond };
RangePlace PlaceInRange(const ChainageRange& range, double chainage);

class SectionSink {
public:
    virtual ~SectionSink() = default;
    // A section read, its points in offset order (those of one offset in
    // the order read), dropped points beyond its capacity left out; false
    // ends the reading (it could not be stored).
    virtual bool Take(XSECTION& section, int dropped) = 0;
    // Polled after every point and line; true ends the reading, the
    // section in hand not taken.
    virtual bool Cancelled() = 0;
};

enum class SectionReadEnd {
    FileEnd,      // the file was read to its end
    BeyondRange,  // a chainage beyond the range ended it
    Cancelled,    // the sink's Cancelled
    NotStored,    // the sink refused a section
};

SectionReadEnd ReadCrossSections(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                                 SectionSink& sink);
SectionReadEnd ReadCardSections(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                                SectionSink& sink);
SectionReadEnd ReadLongSection(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                               SectionSink& sink);
