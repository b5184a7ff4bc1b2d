#pragma once
// A master's chainage string ("CHG_" and the master's name, its first child)
// kept in step with the master after the master's vertices were deleted,
// moved in plan, re-heighted or edited in the string long section. The
// chainage string's vertices between two master vertices lie on the master's
// segment between them, at the chainage interval.

#include <cstdio>

#include "core/geometry_records.h"

class UI_LIST;

// Puts the vertex at exactly chainage a on p and the one at exactly b on q
// (z kept where it is 9999.0), and the active vertices between them evenly
// along the line from p to q, their heights kept and their skew angle 0.
// Nothing when the chainages are one or either vertex is missing.
void stringsRelayBetween(UI_LIST& vertices, double a, double b, const PNT_3D_record& p,
                         const PNT_3D_record& q);

// After a plan change of the master: the plan point array holds the
// master's new positions over the changed range, the first at the edit
// state's picked vertex, the range running the edit state's way. The
// chainage string is laid along them segment by segment, heights kept; on a
// ring the segment over the join is laid over the join.
void stringsRelayAlongPoints(FILE* file, const char* chainageName, UI_LIST* master);

// The chainage string's vertices at the chainages of master vertices a and b
// take their heights, their offset and height change cleared; the vertices
// walked from the one to the other (forward or backward, wrapping at the
// list's ends) take heights graded by plan distance. Nothing is written when
// either is missing.
void stringsCopyHeightsToChild(FILE* file, const char* chainageName, UI_LIST* master, int a, int b,
                               bool forward);

// A master vertex at the chainage was made inactive (master: the list before
// the change). Between two remaining neighbours the chainage string runs on
// the chord through their midpoint; at an end of the master the family is
// cut back to the new end.
void stringsRelayChainageChild(FILE* file, const char* chainageName, UI_LIST* master, double chainage);

// After the string long section changed the named master: when its first
// child is a chainage string, the master's heights are copied into it along
// every segment. The family file at the path is opened and closed here.
void stringsSyncChainageChild(const char* path, const char* masterName);

// A chainage string after a range edit: each vertex with an offset moves by
// it square to the string as it stood before the moves (to the offset's
// side), each with a height change rises by it; a vertex that hangs from no
// parent vertex then forgets both.
void stringsApplyOffsetsInPlace(bool closed, UI_LIST* vertices);
