#pragma once
// What the open section file tells about one chainage beyond its own
// records: the level of a layer's cross section there, and the chainage's
// place between its neighbouring connections.

#include "database/road/road_records.h"

// The level of the layer's cross section at the switched-on chainage found
// for the chainage, at the offset; a negative layer takes the offset as a
// relative point number (102 halfway between the 100 and 101 points). 0 when
// there is none.
double dbfInterpSecElevation(double chainage, double offset, short layer);

// Rows 0, 1 and 2 of the triplet: the previous connection, the chainage
// itself and the next connection, each with y in column 2 and x in column 3.
constexpr int kTripletPrevious = 0;
constexpr int kTripletChainage = 1;
constexpr int kTripletNext = 2;
constexpr int kTripletY = 2;
constexpr int kTripletX = 3;

// The chainage's point and the nearest plain chainages with coordinates on
// either side (key points passed over); a side without one is mirrored
// through the chainage. 1, or 0 with "No connections for %.lf" when neither
// side has one.
int dbfTriplet(CHGBASE& chainage, double triplet[5][5]);
// The triplet's previous and next points turned about the chainage's point
// by the skew (whole degrees, clockwise as bearings run), each at its own
// distance: the section line, square to them, turns with them.
void dbfSkewTriplet(double triplet[5][5], int skewDegrees);
