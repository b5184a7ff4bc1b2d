#pragma once
// The coordinate transformation of points from the open project's Lo system
// to another central meridian, on the project's datum or on another datum of
// the datums file (same projection and hemisphere), behind an opaque handle.
// Points are passed as y then x, as the projection calls take them. Each call
// returns non-zero when it succeeded.

#include "platform/win/windefs.h"

// The target datum that keeps the project's own.
constexpr unsigned short kVlkProjectDatum = 0;

// A transformation to the central meridian given, written to the handle; 0
// (null handle) when the meridian is outside -180 to 180, or when another
// datum is asked for and the project has no projection or either datum is not
// listed. The window is the owner of any question; none is asked.
int vlkInitTransform(void** handle, int centralMeridian, HWND window,
                     unsigned short targetDatum = kVlkProjectDatum);
// Accepts the area the points will come from (two opposite corners): 0 when
// a point of its edges cannot be converted. With another datum, it also
// chooses the datum operation for the area (the one PROJ takes for its
// centre, or for a corner or edge middle where the centre has only a
// ballpark) and is 0 when PROJ has none for it but a ballpark.
int vlkInitCoordTransform(void* handle, double y1, double x1, double y2, double x2);
// The same for an area of geographic coordinates on the project's datum
// (degrees, minimum below maximum): 0 also for an empty or reversed area.
int vlkInitGeoTransform(void* handle, double minLongitude, double minLatitude, double maxLongitude,
                        double maxLatitude);
// The point in the new system; 0, outputs untouched, when it cannot be
// converted, or, with another datum, lies outside the area of use of the
// operation chosen.
int vlkTransformCoord(void* handle, double y, double x, double* newY, double* newX);
// The datum operation chosen for the area, as "EPSG:1128, Cape to WGS 84 (1),
// 9 m" (its identification, name and accuracy), cut to size - 1 characters;
// 0 and an empty text when the handle keeps the datum or has no area yet.
int vlkDatumOperation(void* handle, char* buffer, int size);
// Null is ignored.
void vlkFreeTransform(void* handle);
