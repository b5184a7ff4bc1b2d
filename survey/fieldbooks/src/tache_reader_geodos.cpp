// The Geodos lines: tab-separated, field 2 "key=value", the value naming
// a station ("Stn"), an orientation object ("Bobj") or a point.

#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

constexpr std::size_t kKeySize = 40;

}  // namespace

int surveyTacheParseGeodos(std::string_view line, TacheObservation& record, TacheReading& reading) {
    if (line.size() <= 1 || line.find("MDTA") != std::string_view::npos)
        return 0;
    const std::string_view key = tacheField(line, 2, '\t').substr(0, kKeySize);
    const auto equals = key.find('=');
    if (equals == std::string_view::npos)
        return 0;
    const std::string_view value = key.substr(equals + 1);
    tacheSetName(record, value);
    if (value.find("Stn") != std::string_view::npos) {
        record.code = '{';
        record.height = tacheNumber(tacheField(line, 3, '\t'));
        reading.setUp = 1;
        return 1;
    }
    if (value.find("Bobj") != std::string_view::npos && reading.setUp != 0) {
        record.code = '%';
        record.horizontal = tacheDegreesAngle(tacheField(line, 4, '\t'));
        return 1;
    }
    record.code = 'e';
    record.horizontal = tacheDegreesAngle(tacheField(line, 3, '\t'));
    record.vertical = tacheDegreesAngle(tacheField(line, 4, '\t'));
    record.distance = tacheNumber(tacheField(line, 5, '\t'));
    record.height = tacheNumber(tacheField(line, 6, '\t'));
    reading.setUp = 0;
    return 1;
}
