#include "header_projection.h"

#include "platform/proj/projection.h"
#include "point_file_format.h"

void dbfHeaderTakeProjectProjection(DbfHeader& h) {
    h.projection = projGetProjectionNumber();
    h.scaleFactor = projGetScaleFactor();
    h.latitudeOrigin = projGetLatitudeOrigin();
    h.falseEasting = projGetFalseEasting();
    h.falseNorthing = projGetFalseNorthing();
    h.hemisphereFlag = projGetHemisphere() == 0 ? 1 : 0;
    h.primeMeridian = projGetLO();
}
