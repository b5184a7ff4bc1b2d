#pragma once
// How a child string hangs from its parent: the offset record each child
// vertex keeps, filled by the child operation of the string settings, and
// the side of the parent the child lies on. The family recalculation reads
// the record back every time it places the child.

class CVertexEle;
class UI_LIST;

// The child operations, in the order the child string dialog lists them.
constexpr int kChildGradeHorOffset = 0;
constexpr int kChildGradeVerOffset = 1;
constexpr int kChildGradeToSurface = 2;  // a toeline: taken to the ground by the banks
constexpr int kChildVerHorOffset = 3;
constexpr int kChildHorOffsetElevation = 4;
constexpr int kChildGradeElevation = 5;

// Fills the child vertex from the parent vertex by the settings' child
// operation, values A and B and side; 1 done, 0 when a vertex is missing or
// the operation is unknown (said in an error box).
int stringsSetChildOffsets(const CVertexEle* parent, CVertexEle* child);

// The side (+1 right, -1 left) of the string whose vertices are given: that
// of the first active vertex with an offset, else the side of a point the
// user clicks, asked again until it lies off the string.
int stringsChildSide(UI_LIST* vertices, int closed);
// The side of the first active vertex with an offset; 0 when none has one.
int stringsOffsetSide(UI_LIST* vertices);

// How the side of a string is asked: the prompt, the warning for a click on
// the string and its caption, and whether Escape ends the question.
struct SideQuestion {
    const char* prompt;
    const char* onString;
    const char* caption;
    bool escapeEnds;
};
// The side (+1 right, -1 left) of the string a point the user clicks lies
// on, asked again while the click lies on the string; 0 when Escape ended
// the question or there is no CAD window to ask in.
int stringsAskSide(UI_LIST* vertices, int closed, const SideQuestion& question);
