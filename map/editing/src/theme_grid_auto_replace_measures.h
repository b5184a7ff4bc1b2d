#pragma once
// What an object's geometry gives its record and its reference point in the
// browser's automatic update. The object comes as its pairs in longitude and
// latitude, indexed by SEQUENCE: pair 0 the reference point, pairs 1 to
// count - 1 the vertices.

#include <functional>

// Map coordinates of a longitude and latitude.
using tToMap = std::function<void(double lon, double lat, double& x, double& y)>;

// The side from pair i to pair i + 1 (i from 1) that is longest in
// longitude and latitude, the first of equal ones; 0, the side from the
// reference point to the first vertex, when the object has no side.
int mapLongestSide(const double* pairs, int count);

// The text angle of a side from (x1, y1) to (x2, y2) in map coordinates, in
// tenths of a degree from 0 to 3599: read from the left, so a side and its
// reverse give one angle.
int mapSideTextAngle(double x1, double y1, double x2, double y2);

// The new reference point in longitude and latitude: a region's centroid,
// the middle of a line's longest side, a point's first vertex.
void mapObjectCentre(const double* pairs, int count, int kind, double& lon, double& lat);

struct tObjectMeasures {
    double area = 0;       // not signed
    double perimeter = 0;  // an open line's length
};

// Measured in map coordinates, a region closed back to its first vertex.
tObjectMeasures mapObjectMeasures(const double* pairs, int count, int kind, const tToMap& toMap);
