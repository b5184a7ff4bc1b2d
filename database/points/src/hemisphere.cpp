#include "database/points/database_utilities.h"
#include "platform/proj/projection.h"

int dbfGetHemisphere() {
    return projGetHemisphere();
}
