#pragma once
// The raster formats the kit opens: the image formats of the drawing's
// raster images, never GDAL's text or database formats.

inline const char* const* kitImageDrivers() {
    static const char* const kDrivers[] = {"GTiff", "JPEG",        "PNG", "BMP",
                                           "GIF",   "JP2OpenJPEG", "TGA", nullptr};
    return kDrivers;
}
