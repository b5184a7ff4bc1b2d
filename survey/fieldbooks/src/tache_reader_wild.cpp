// The Wild instrument's lines: runs of 16-character data words, each an
// index in its first two characters and a signed value in characters 7 to 15.

#include <algorithm>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

// Words start at 0, 16, 32 and so on, but only 15 characters of each step are taken, so the
// sixteenth is never looked at.
constexpr std::size_t kWordStep = 16;
constexpr std::size_t kWordSize = 15;
// A shorter word is no data word, and ends the line's data.
constexpr std::size_t kLeastWord = 15;

// Each word fills its own part of the record, so one observation builds up over the words of a
// line; a later word with the same index overwrites the earlier one.
void ReadWord(std::string_view word, TacheObservation& record) {
    const double value = tacheNumber(tacheColumns(word, 7, 15));
    switch (static_cast<int>(tacheNumber(word.substr(0, 2)))) {
        case 41:
            record.code = '{';
            tacheSetName(record, surveyTacheWildName(word));
            break;
        // The digits hold DDDMMSS with a tenth of a second: 9015300 / 100000 is 90.153, read as 90
        // degrees 15 minutes 30 seconds.
        case 21: record.horizontal = coreDmsRad(value / 100000.0); break;
        case 22: record.vertical = coreDmsRad(value / 100000.0); break;
        case 31: record.distance = value / 1000.0; break;
        // Values other than 1 and 3 leave the code as it was.
        case 71:
            if (value == 1.0)
                record.code = '%';
            else if (value == 3.0)
                record.code = 'e';
            break;
        case 72: tacheSetName(record, surveyTacheWildName(word)); break;
        case 42:
        case 87: record.height = value / 1000.0; break;
        default: break;
    }
}

}  // namespace

std::string surveyTacheWildName(std::string_view word) {
    std::string_view name = word.size() > 8 ? word.substr(8) : std::string_view{};
    // Leading zeros are padding: "0000A120" gives "A120". For all zeros the search finds nothing,
    // and the min removes the whole name instead of running past its end.
    name.remove_prefix(std::min(name.find_first_not_of('0'), name.size()));
    return std::string(tacheTrimmed(name));
}

int surveyTacheParseWild(std::string_view line, TacheObservation& record, TacheReading& reading) {
    for (std::size_t at = 0; line.size() > 1 && at < line.size(); at += kWordStep) {
        const std::string_view word = tacheTrimmed(line.substr(at, kWordSize));
        if (word.size() < kLeastWord)
            break;
        ReadWord(word, record);
    }
    if (record.code == '{') {
        reading.setUp = 1;
        return 1;
    }
    // A '%' line counts only while setUp is still on, that is after a set-up line or another '%'
    // following it; its measured values are dropped. Any line reaching the end below turns setUp
    // off.
    if (record.code == '%' && reading.setUp != 0) {
        record.vertical = 0.0;
        record.distance = 0.0;
        record.height = 0.0;
        return 1;
    }
    reading.setUp = 0;
    return record.code == 'e' ? 1 : 0;
}
