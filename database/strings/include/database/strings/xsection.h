#pragma once
// A road cross section in memory: its chainage and up to 200 points of offset
// and level kept in offset order, and adding a point to it.

#include <cstdint>

constexpr int kSectionCapacity = 200;

struct SECTMEM {
    double offset;  // from the centre line, negative to the left
    double elevation;
    double identifier;  // a whole number 0..255 once it has been through the section file
    signed char code;   // 100, 101, 103, 104 and their negatives mark a road section's special points
};

struct XSECTION {
    std::int16_t count;
    std::int16_t capacity;  // 200
    double chainage;
    SECTMEM points[kSectionCapacity];
};

// Adds the point in offset order, after any point of the same offset. 1, or 0
// with "Section is at maximum capacity\nUnable to add new points" when the
// section is full.
int dbfAddOffsetElevation(double offset, double elevation, double identifier, char code, XSECTION* section);
