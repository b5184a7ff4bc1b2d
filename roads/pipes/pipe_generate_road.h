#pragma once
// The road as the pipe generators see it: each switched-on chainage of the
// open road whose ground layer has a level at the centre line, with the
// manhole a chainage of point type 5 carries.

#include <functional>
#include <string>

struct PipeRoadStation {
    double chainage = 0.0;
    double ground = 0.0;  // the ground layer's level at offset 0
    bool manhole = false;
    std::string name;     // the manhole's name, from the chainage's extra data
    double x = 0.0;       // the chainage point's plan ordinates
    double y = 0.0;
};

// Walks the open road from the first chainage at or after from, in chainage
// order, polling Escape at every chainage. visit returns false to end the
// walk. False when Escape ended it.
bool WalkPipeStations(double from, short groundLayer, const std::function<bool(const PipeRoadStation&)>& visit);

// The design file's "ManHoleCoord" entry of the station's manhole: the
// horizontal then the vertical plan ordinate; none for an unnamed manhole.
void StoreManholeCoordinates(const PipeRoadStation& station);
