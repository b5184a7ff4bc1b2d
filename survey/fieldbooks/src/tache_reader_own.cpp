// The book's own lines: "code,name,H,V,dist,height", angles DDD.MMSS.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

// As the other books read their files: a value that is no number, or a
// circle reading beyond a whole turn, is 0 and counted.
double OwnValue(std::string_view text, bool angle, TacheReading& reading) {
    const std::string bounded(tacheTrimmed(text));
    const double value = std::strtod(bounded.c_str(), nullptr);
    if (!std::isfinite(value) || (angle && std::fabs(value) > 360.0)) {
        ++reading.unsound;
        return 0.0;
    }
    return angle ? coreDmsRad(value) : value;
}

}  // namespace

int surveyTacheParseOwn(std::string_view line, TacheObservation& record, TacheReading& reading) {
    line = tacheTrimmed(line);
    if (line.size() < 2 || std::strchr("{%etp", line[0]) == nullptr || line[0] == '\0')
        return 0;
    record.code = line[0];
    tacheSetName(record, tacheField(line, 2, ','));
    record.horizontal = OwnValue(tacheField(line, 3, ','), true, reading);
    record.vertical = OwnValue(tacheField(line, 4, ','), true, reading);
    record.distance = OwnValue(tacheField(line, 5, ','), false, reading);
    record.height = OwnValue(tacheField(line, 6, ','), false, reading);
    return 1;
}
