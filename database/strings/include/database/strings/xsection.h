#pragma once
// A road cross section in memory: its chainage and up to 200 points of offset
// and level kept in offset order, and the edits that add, insert, delete, cut
// and sort its points. Points are numbered from 1 (point i is points[i - 1]).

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

// Level differences that stand for a grade: 888 continues the grade of the
// two neighbouring points, 777 takes the grade at the section's marker point.
constexpr double kContinueGrade = 888;
constexpr double kMarkerGrade = 777;

// Adds the point in offset order, after any point of the same offset. 1, or 0
// with "Section is at maximum capacity\nUnable to add new points" when the
// section is full.
int dbfAddOffsetElevation(double offset, double elevation, double identifier, char code, XSECTION* section);
// Adds points to one section as dbfAddOffsetElevation does, to the same
// places, for a caller that adds many: while the points stay in order it
// finds a place without reading every point before it. Removing points
// between adds keeps what it knows; any other edit needs a new filler.
class tSectionFiller {
public:
    explicit tSectionFiller(XSECTION& section);
    int Add(double offset, double elevation, double identifier, char code);

private:
    XSECTION& m_section;
    bool m_ordered = true;
};
// Inserts n points as points position onwards. Mode 0 takes them as given.
// Mode < 0 builds them leftwards in front of point position, mode > 0
// rightwards behind it, each from its neighbour plus the given offset and
// level differences (a level difference of 888 or 777 is replaced by the
// grade's and written back into points). 1; 0 when refused, with the capacity
// message when the section would reach 200 points.
int dbfInsertOffsetElevation(int position, int n, SECTMEM* points, XSECTION* section, int mode);
// Deletes points first to last; mode > 0 only drops that many from the count
// (the caller is cutting off a tail).
void dbfDeleteOffsetElevation(int first, int last, XSECTION* section, int mode);
// Removes every point left of the offset (side < 0) or right of it (side > 0).
void dbfRemoveOffsetElevation(double offset, XSECTION* section, int side);
// Cuts the section to the offsets left..right, with interpolated end points.
void dbfChopSect(double left, double right, XSECTION* section);
// Puts the points in offset order, each keeping its identifier and code.
void dbfSortSect(XSECTION* section);
