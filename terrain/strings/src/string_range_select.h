#pragma once
// Picking a range of one string's vertices: the string near its first
// vertex, then the second vertex; on a ring the user chooses which way round
// the range runs. The kind of string an operation is refused for is told
// here too.

#include <string>

#include "strings_family_file.h"

class CVertexEle;
class UI_LIST;

// The range commands, as the selection and the kind check know them.
enum StringRangeOperation : int {
    kRangeVerticalTaper = 0,
    kRangeVerticalGrade = 1,
    kRangeHorizontalTaper = 2,
    kRangeHorizontalGrade = 3,
    kRangeHorizontalCurve = 4,
    kRangeHorizontalSlope = 5,
    kRangeCrossfall = 6,
    kRangeEdit = 7,
    kRangeThreePointFit = 8,
    kRangeMultipleInsert = 9,
};

constexpr int kStringRangePathSize = 264;

// A chosen range: the string, its family file and the indices of its two
// ends (from 0, inactive vertices counted), the first one picked first.
// Forward: the range runs from the first through the following vertices to
// the second; on a ring past the list's end on at its start.
struct StringRange {
    char name[kStringNameSize] = "";
    char path[kStringRangePathSize] = "";
    int first = 0;
    int second = 0;
    bool forward = true;
    bool ring = false;  // the family file is marked closed
};

// 1 when a range of at least minimum segments (and fewer than the string's
// vertices) was chosen. Null prompts take the usual ones. The family file is
// open only while the range is chosen; the string's plot style stays in the
// edit state. Escape, a string of the kind the operation is refused for, the
// ring's question cancelled and a range too short end with 0.
int stringsSelectRange(int operation, StringRange& range, int minimum, const char* firstPrompt = nullptr,
                       const char* secondPrompt = nullptr);

// 1 when the operation may run on the string whose first picked vertex this
// is ('z' a toeline string, any other kind an offset string); else the
// refusal is shown and 0 returned.
int stringsCheckApplicable(const CVertexEle& first, int operation);

// The refusal stringsCheckApplicable shows; empty when the operation may run.
std::string stringsApplicabilityRefusal(const CVertexEle& first, int operation);

// The active vertex nearest the point (east, north), the first of those
// equally near; -1 when none is active. Only an active vertex can end a
// range: the walks step over the others.
int stringsNearestActiveVertex(UI_LIST& vertices, double east, double north);
