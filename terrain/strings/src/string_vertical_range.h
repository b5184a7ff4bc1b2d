#pragma once
// Heights of a string between two picked vertices: interpolated between
// the present heights of the range's ends (the taper), or the far end set
// from the near one at a grade first (the grade). Heights follow the plan
// distance along the string; a child's height changes follow its new
// heights, and a master's chainage string takes them too.

#include <functional>

class CVertexEle;
struct StringRange;

enum class VerticalRangeMode : int { Taper = 0, Grade = 1 };

// 1 when heights were changed; Escape, a refused range, a range of no plan
// length, Cancel of the grade and No at the question end with 0 and the
// file untouched.
int stringsVerticalRange(VerticalRangeMode mode);

// What the reshaping asks the user part way: the grade from the first pick
// (picked) to the other end over the range's plan length (false on Cancel),
// then whether to go on (the grade is 0 for the taper).
struct VerticalRangeQuestions {
    std::function<bool(double length, double pickedZ, double otherZ, double& grade)> grade;
    std::function<bool(VerticalRangeMode mode, double grade, const CVertexEle& picked, const CVertexEle& other)>
        proceed;
};

// The heights of the chosen range changed as the mode says, the family file
// closed after; 1 when they were.
int stringsReshapeVerticalRange(VerticalRangeMode mode, const StringRange& range,
                                const VerticalRangeQuestions& ask);
