#include <array>
#include <string>

#include "core/file_functions.h"
#include "survey/fieldbooks/tache_readers.h"

namespace {

constexpr std::array<TacheLineReader, kTacheFormatCount> kReaders{
    surveyTacheParseOwn,    surveyTacheParseLogger, surveyTacheParseBooker, surveyTacheParseBooker,
    surveyTacheParseWild,   surveyTacheParseGeodos, surveyTacheParseSdr,
};

}  // namespace

TacheLineReader surveyTacheReader(int format) {
    return format >= 0 && format < kTacheFormatCount ? kReaders[format] : surveyTacheParseOwn;
}

int surveyTacheReadLine(TacheReading& reading, TacheObservation& record, FILE* file) {
    record = TacheObservation{};
    reading.damaged = false;
    reading.unsound = 0;
    reading.listed.clear();
    std::string line;
    // A read error has been said, and ends the load like the end of the file.
    if (!coreFileLineRead(file, line))
        return -1;
    return surveyTacheReader(reading.format)(line, record, reading);
}
