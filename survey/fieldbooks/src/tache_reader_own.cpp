// The book's own lines: "code,name,H,V,dist,height", angles DDD.MMSS.

#include <cstring>

#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

int surveyTacheParseOwn(std::string_view line, TacheObservation& record, TacheReading&) {
    line = tacheTrimmed(line);
    if (line.size() < 2 || std::strchr("{%etp", line[0]) == nullptr || line[0] == '\0')
        return 0;
    record.code = line[0];
    tacheSetName(record, tacheField(line, 2, ','));
    record.horizontal = tacheDmsAngle(tacheField(line, 3, ','));
    record.vertical = tacheDmsAngle(tacheField(line, 4, ','));
    record.distance = tacheNumber(tacheField(line, 5, ','));
    record.height = tacheNumber(tacheField(line, 6, ','));
    return 1;
}
