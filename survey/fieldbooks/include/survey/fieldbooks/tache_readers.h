#pragma once
// The readers of the files a tacheometry book is loaded from: its own lines
// and the downloads of five field recorders and instruments. Each reader
// takes one line whole and reads no character outside it; every name it
// gives is trimmed and at most 16 characters, every value finite.

#include <cstdio>
#include <string>
#include <string_view>

#include "survey/fieldbooks/tache_row.h"

// The file formats, as the file-type dialog numbers them.
enum TacheFileFormat : int {
    kTacheOwn = 0,
    kTacheLogger,
    kTacheBookerKelvar,
    kTacheBookerOsmend,
    kTacheWild,
    kTacheGeodos,
    kTacheSdr,
};
inline constexpr int kTacheFormatCount = 7;

// What one load carries from line to line.
struct TacheReading {
    int format = kTacheOwn;
    // On after a set-up, off after an observation, as each reader says.
    int setUp = 0;
    // The instrument's target height record's value, for the records after it.
    double targetHeight = 0.0;
    // [Terrain] BookerOrient: the field naming a Booker orientation.
    int bookerOrientField = 1;
    // The instrument download options (surveySokkiaOptionsDialog).
    bool descriptionAsName = false;
    bool listCoordinates = false;
    // A coordinate record is listed in file order in a north-east drawing,
    // its first two numbers swapped otherwise.
    bool northEast = true;
    // Set by a reader for a line too short for, or without, the marks its
    // kind of record needs; the load counts such lines.
    bool damaged = false;
    // Values of the line read as 0 for being no number, or an angle beyond a
    // whole turn; the load says so once.
    int unsound = 0;
    // A coordinate record's line for the output window; empty when none.
    std::string listed;
};

// 1 with record filled, 0 for a line to skip, -1 at the end of the data.
using TacheLineReader = int (*)(std::string_view line, TacheObservation& record, TacheReading& reading);

int surveyTacheParseOwn(std::string_view line, TacheObservation& record, TacheReading& reading);
int surveyTacheParseLogger(std::string_view line, TacheObservation& record, TacheReading& reading);
// Both Booker formats; the Kelvar lines are converted first.
int surveyTacheParseBooker(std::string_view line, TacheObservation& record, TacheReading& reading);
int surveyTacheParseWild(std::string_view line, TacheObservation& record, TacheReading& reading);
int surveyTacheParseGeodos(std::string_view line, TacheObservation& record, TacheReading& reading);
int surveyTacheParseSdr(std::string_view line, TacheObservation& record, TacheReading& reading);

// A Kelvar line as the Osmend reader reads it: its ";" made tabs and its
// set-up ("2"), orientation ("4") or observation ("5") code, the first of
// them in the line, made "{", "?" or "e", the observation's first two fields
// turned round; empty when it holds none of the three.
std::string surveyTacheConvertBooker(std::string_view line);
// A Wild data word's point name: from its ninth character, leading zeros gone.
std::string surveyTacheWildName(std::string_view word);
// The number in an SDR record's first two characters; -1 when none.
int surveyTacheSdrRecordType(std::string_view line);

// The reader of a format; the own reader for a number outside the table.
TacheLineReader surveyTacheReader(int format);
// The next line of the file, whole, through the reader of reading's format;
// the record cleared first. -1 at the end of the file or of the data.
int surveyTacheReadLine(TacheReading& reading, TacheObservation& record, FILE* file);
