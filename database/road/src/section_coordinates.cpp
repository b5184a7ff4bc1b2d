#include "section_coordinates.h"

#include "platform/proj/projection.h"

// Every chainage stored or read is converted: the project's settings are
// fetched once, not once for the meridian and again for the conversion.
void dbfChainageToDisk(CHGBASE& chainage) {
    LOLATCONST project = projGetProjectConstants();
    double first = 0;
    double second = 0;
    projLOToLatLong(chainage.y, chainage.x, project.centralMeridian, first, second, &project);
    chainage.x = first;
    chainage.y = second;
}

void dbfChainageFromDisk(CHGBASE& chainage) {
    LOLATCONST project = projGetProjectConstants();
    double y = 0;
    double x = 0;
    projLatLongToLO(chainage.x, chainage.y, project.centralMeridian, y, x, &project);
    chainage.x = x;
    chainage.y = y;
}
