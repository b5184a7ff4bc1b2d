// The Sokkia SDR records: the record type in the first two characters, the
// fields in fixed columns of 16.

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

// The columns of the record's n-th field of 16 (from 1), from column 5.
std::string_view SdrField(std::string_view line, int n) {
    // Field 1 takes columns 5 to 20 and field 2 columns 21 to 36; for n = 5, first is 5 + 16 * 4 =
    // 69, so the field runs to 84.
    const int first = 5 + 16 * (n - 1);
    return tacheColumns(line, first, first + 15);
}

// A coordinate record gives no observation: its text is left in reading.listed, which
// surveyTacheReadLine clears before each line, so a caller must take it before reading on.
void ListCoordinates(std::string_view line, TacheReading& reading) {
    const std::string name(reading.descriptionAsName ? SdrField(line, 5) : SdrField(line, 1));
    double first = tacheNumber(SdrField(line, 2));
    double second = tacheNumber(SdrField(line, 3));
    // Fields 2 and 3 are printed in file order when northEast is set, and exchanged otherwise.
    if (!reading.northEast)
        std::swap(first, second);
    const std::string third(SdrField(line, 4));
    char text[1024];
    std::snprintf(text, sizeof text, "  %-16s  %12.3lf %12.3lf  %10.3lf    %s", name.c_str(), first, second,
                  tacheNumber(third), third.c_str());
    reading.listed = text;
}

}  // namespace

// The result is -1 for a line shorter than two characters or not starting with two digits, which
// the switch below passes over; "09" gives 9.
int surveyTacheSdrRecordType(std::string_view line) {
    if (line.size() < 2 || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9')
        return -1;
    return (line[0] - '0') * 10 + (line[1] - '0');
}

int surveyTacheParseSdr(std::string_view line, TacheObservation& record, TacheReading& reading) {
    switch (surveyTacheSdrRecordType(line)) {
        case 2:
            record.code = '{';
            tacheSetName(record, SdrField(line, 1));
            record.height = tacheNumber(SdrField(line, 5));
            return 1;
        case 3:
            // The height is kept in the reading, not the record, because it applies to the type 7
            // and type 9 records that follow until another type 3 replaces it.
            reading.targetHeight = tacheNumber(SdrField(line, 1));
            return 0;
        case 7:
            record.code = '%';
            tacheSetName(record, SdrField(line, 2));
            record.vertical = tacheDegreesAngle(SdrField(line, 3));
            record.horizontal = tacheDegreesAngle(SdrField(line, 4));
            record.height = reading.targetHeight;
            return 1;
        case 8:
            if (reading.listCoordinates)
                ListCoordinates(line, reading);
            return 0;
        case 9:
            tacheSetName(record, reading.descriptionAsName ? SdrField(line, 6) : SdrField(line, 2));
            record.distance = tacheNumber(SdrField(line, 3));
            record.vertical = tacheDegreesAngle(SdrField(line, 4));
            record.horizontal = tacheDegreesAngle(SdrField(line, 5));
            record.height = reading.targetHeight;
            // A distance within 1e-12 of zero makes the record a '%', the same code a type 7
            // record gets.
            record.code = std::fabs(record.distance) < 1e-12 ? '%' : 'e';
            return 1;
        default:
            return 0;
    }
}
