#pragma once
// Elements of a horizontal alignment as the crossing-pipe finder walks it:
// a straight, circular curve or transition read from a line of a road
// file's [HorizontalElements] (or built from network coordinates), and the
// points of the polyline that stands for a transition. y is east, x north,
// in metres. Kept in UI_LISTs, which delete their elements.

#include <cstdint>

#include "core/ui_list.h"

class horele : public UI_ELEMENT {
public:
    horele() = default;
    // "type,chainage,radius,y,x,direction,number,centre y,centre x,name";
    // a missing value reads as 0, a missing name as empty.
    explicit horele(const char* line);
    // Copies are on no list.
    horele(const horele& other);
    horele& operator=(const horele& other);

    char type = ' ';          // 's' straight, 'c' curve, 't' transition
    std::int16_t number = 0;  // the intersection point's, copied only
    double chainage = 0;      // of the start point
    double y = 0;
    double x = 0;
    double radius = 0;     // signed: positive turns clockwise; 0 for straights
    double direction = 0;  // at the start, packed D.MMSS
    double centreX = 0;
    double centreY = 0;
    char name[256] = "";
};

// One point of the polyline of a transition.
class CoordPnt : public UI_ELEMENT {
public:
    CoordPnt() = default;
    CoordPnt(double chainage, double y, double x) : chainage(chainage), y(y), x(x) {}

    double chainage = 0;
    double y = 0;
    double x = 0;
};
