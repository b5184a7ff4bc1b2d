// The Logger's lines: a set-up "{name....h.[" and observations of a name
// followed by 13 characters packing two decimal digits each.

#include <cstdio>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

constexpr std::size_t kPackedSize = 13;
// A packed character's code less this is its two digits.
constexpr int kPackedZero = 28;
// The set-up's name runs from position 2 to 6 before its "[".
constexpr std::size_t kLeastBracket = 6;  // 0-based: position 7

int ReadSetup(std::string_view line, TacheObservation& record, TacheReading& reading) {
    const auto bracket = line.find('[');
    if (bracket == std::string_view::npos || bracket < kLeastBracket) {
        reading.damaged = true;
        return 0;
    }
    const std::size_t nameLength = bracket - kLeastBracket;
    record.code = '{';
    tacheSetName(record, line.substr(1, nameLength));
    record.height = tacheNumber(line.substr(1 + nameLength, 4)) / 1000.0;
    reading.setUp = 1;
    return 1;
}

// digits from..to (from 1) of the 25 as one number.
double PackedValue(const std::string& digits, int from, int to) {
    return std::stod(digits.substr(from - 1, to - from + 1));
}

double PackedAngle(const std::string& digits, int degreesAt) {
    const double degrees = PackedValue(digits, degreesAt, degreesAt + 2);
    const double minutes = PackedValue(digits, degreesAt + 3, degreesAt + 4);
    const double seconds = PackedValue(digits, degreesAt + 5, degreesAt + 6);
    return coreDmsRad(degrees + minutes / 100.0 + seconds / 10000.0);
}

int ReadObservation(std::string_view line, TacheObservation& record, TacheReading& reading) {
    if (line.size() <= kPackedSize) {
        reading.damaged = true;
        return 0;
    }
    const std::string_view name = line.substr(0, line.size() - kPackedSize);
    const std::string_view packed = line.substr(line.size() - kPackedSize);
    std::string digits;
    bool zeroLength = true;
    for (std::size_t i = 0; i < kPackedSize; ++i) {
        const int pair = static_cast<unsigned char>(packed[i]) - kPackedZero;
        // A character outside the packing holds no two digits.
        if (pair < 0 || pair > 99) {
            reading.damaged = true;
            return 0;
        }
        if (i < 6 && pair != 0)
            zeroLength = false;
        char text[3];
        std::snprintf(text, sizeof text, "%02d", pair);
        digits += text;
    }
    digits.erase(0, 1);
    record.distance = PackedValue(digits, 1, 7) / 1000.0;
    record.height = PackedValue(digits, 8, 11) / 1000.0;
    record.horizontal = PackedAngle(digits, 12);
    record.vertical = PackedAngle(digits, 19);
    record.code = zeroLength ? '%' : name.find('t') != std::string_view::npos ? 't' : 'e';
    tacheSetName(record, name);
    return 1;
}

}  // namespace

int surveyTacheParseLogger(std::string_view line, TacheObservation& record, TacheReading& reading) {
    if (line.substr(0, 2) == "{}")
        return -1;
    if (line.size() <= 1)
        return 0;
    if (line[0] == '{')
        return ReadSetup(line, record, reading);
    if (reading.setUp == 0)
        return 0;
    return ReadObservation(line, record, reading);
}
