#pragma once
// The georeference of a raster image, read from beside it (a scanner log
// file, a world file, an HGR or GEO settings file) or from inside it (the
// registration a GeoTIFF or JPEG 2000 file carries): pixel sizes in world
// units, the world position of the image's upper-left corner and the
// rotation in degrees, counter-clockwise.

#include <string>

#include "cad/base/cad_export.h"

struct tImageGeoreference {
    double pixelWidth = 1;
    double pixelHeight = 1;
    double originX = 0;
    double originY = 0;
    double rotation = 0;
};

// 1 when a georeference was read (the values then replaced), else 0; the
// first source file that exists decides. With placement, the "Bitmap
// Placement" dialog lets the user correct the origin and rotation read.
CAD_EXPORT int cadReadImageGeoreference(const std::string& imagePath, tImageGeoreference& geo,
                                        bool placement);
// The extensions of the world files, in the order they are looked for.
CAD_EXPORT const char* const* cadWorldFileExtensions();
