#pragma once
// The georeferencing an image file carries inside it (GeoTIFF tags, a
// JPEG 2000 box ...), as the kit reads it: the affine transform from pixel
// (column, row) corners to world x, y.

struct tImageGeoTransform {
    double originX = 0, pixelWidth = 1, rotationX = 0;   // x = originX + c * pixelWidth + r * rotationX
    double originY = 0, rotationY = 0, pixelHeight = 1;  // y = originY + c * rotationY + r * pixelHeight
};

// False when the file holds no georeferencing of its own (a world file
// beside it does not count) or cannot be opened.
bool kitReadEmbeddedGeoTransform(const char* path, tImageGeoTransform& transform);
