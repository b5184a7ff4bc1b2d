#pragma once
// Records between their stored form (latitude at 17, longitude at 25, as in a
// cache slot and on disk) and the projected y and x that callers see, and
// the block a position or a stored record falls in.

#include <cstdint>

#include "database/points/survey_coord.h"

// Takes the project's projection for the records of the database now opening.
void dbfTakeProjection();
// Whether the database's projection is the local one, which stores y and x as
// they are (longitude = y, latitude = x).
bool dbfLocalProjection();
// A stored latitude and longitude as projected y and x.
void dbfStoredToProjected(double latitude, double longitude, double& y, double& x);
// Converts rec's stored coordinates to projected ones in place.
void dbfCoordToProjected(SURVCOORD& rec);
// Converts rec's projected coordinates to stored ones in place.
void dbfCoordToStored(SURVCOORD& rec);
// The projected y and x, the height and the surface word of a record image, read
// without decoding the whole record.
void dbfImagePosition(const unsigned char* image, double& y, double& x);
double dbfImageHeight(const unsigned char* image);
std::uint16_t dbfImageSurface(const unsigned char* image);
// A record image as a caller sees it: decoded, projected, with the commas of
// its name (the field separator of exports) made underscores.
void dbfReadImage(const unsigned char* image, SURVCOORD& rec);
// Whether the projection holds a position: it accepts the stored form, and
// that reads back within a millimetre of where the caller put it (far out
// the projection's formulas come back from elsewhere, past the pole from the
// other side of the earth).
bool dbfStoredCoordValid(const SURVCOORD& rec, const SURVCOORD& stored);

// The block of a projected position, after clamping into the grid, with the
// half-thousandth rounding of stored records.
std::uint16_t dbfRoundedBlock(double y, double x);
// The block of a record in its stored form.
std::uint16_t dbfStoredBlock(const SURVCOORD& stored);
// dbfStoredCoordValid and, when it holds, dbfStoredBlock of stored, from the
// one reading back that both make.
bool dbfStoredCoordPlaced(const SURVCOORD& rec, const SURVCOORD& stored, std::uint16_t& block);
