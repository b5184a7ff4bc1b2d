#pragma once
// A project's Lo system as a transverse Mercator projection: the hemisphere's
// orientation of y and x over PROJ's easting and northing, and the inverse
// that picks the geographic pair whose forward conversion gives y and x back.

#include "platform/proj/projection.h"
#include "tm_transform.h"

namespace tvproj {

TmParameters LoParameters(const LOLATCONST& c, int meridian);
bool LoForward(const LOLATCONST& c, int meridian, double latitude, double longitude, double& y, double& x);
bool LoInverse(const LOLATCONST& c, int meridian, double y, double x, double& latitude, double& longitude);

}  // namespace tvproj
