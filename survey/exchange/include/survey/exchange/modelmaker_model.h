#pragma once
// A ModelMaker model file ("tot"): a heading line, then one point a line up
// to the line "TRIANGLE", then one triangle a line naming its corners by
// the points' numbers in the file. Items are separated by blanks; lines are
// read whole, however long. A point line of 3 items is y, x and height, of
// 4 a name before them, of 5 an ignored item before the name; any other
// line is no point and takes no number. Points are numbered from 1 in the
// order of the point lines, a line of zeros (a point the model dropped)
// keeping its number without becoming a point.

#include <array>
#include <string_view>

struct SURVCOORD;

inline constexpr char kModelMakerTriangles[] = "TRIANGLE";

// What a point line is, as surveyReadModelMakerPoint answers.
enum ModelMakerLine : int {
    kModelMakerNoPoint = 0,
    kModelMakerPoint = 1,
    // Y, x and height of the file all within 1e-12 of 0: numbered, never
    // added. The constants are not applied to it, so that adding them never
    // makes a point of it.
    kModelMakerZeroPoint = 2,
};

// The record cleared, then filled from the line: the name through the point
// database's name copy (16 characters), the numbers as the C library reads
// them (what is no finite number is 0), and the import's constants when
// they are on (a value they take beyond the finite numbers reads as 0).
int surveyReadModelMakerPoint(std::string_view line, SURVCOORD& rec);

// The corners' point numbers of a triangle line of 6 to 9 items: the three
// items before its last three. Zeros for any other line; a corner that is
// no number is 0, one beyond the long numbers the largest long.
std::array<long, 3> surveyModelMakerTriangle(std::string_view line);

// The scan of the import's file: the count of its points (zero points left
// out), the import's site limits widened by each one's y and x. -1 when the
// file cannot be opened (Core has told).
long surveyScanModelMakerFile();
