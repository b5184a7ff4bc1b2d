#pragma once
// Circles through string vertices, and a child string's vertices put where
// an edit placed them re-expressed as offset records against the parent, so
// that the family's recalculation leaves them there.
// Points are plan points, x north and y east, as the vertices hold them.

#include "core/geometry_records.h"

class CVertexEle;
class UI_LIST;

// The centre of the circle through the three points; (0, 0) when they make
// no circle (the determinant within 1e-12 of 0).
void stringsCircleCentre(PNT_2D_record& centre, const PNT_2D_record& p1, const PNT_2D_record& p2,
                         const PNT_2D_record& p3);

// True when p1 to p2 about the centre turns with the first coordinate as x
// and the second as y clockwise, or not at all (within 1e-12).
bool stringsOrientation(const PNT_2D_record& centre, const PNT_2D_record& p1, const PNT_2D_record& p2);

// True when a string running from the previous vertex into the vertex turns
// about the centre from the first coordinate towards the second as x and y
// the other way (counterclockwise as the view shows them), or when either
// direction has no length (within 1e-12).
bool stringsArcDirection(const PNT_2D_record& centre, const PNT_2D_record& previous, const PNT_2D_record& vertex);

// The parent's active vertex at the chainage, or null.
CVertexEle* stringsActiveVertexAt(UI_LIST& parent, double chainage);

// The step from the parent vertex to where the family lays a unit offset of
// the kind on the right: longer than 1 at a mitred corner.
PNT_2D_record stringsUnitOffset(CVertexEle& parentVertex, char code);

// The child vertex's offset record rewritten so that the recalculation
// places it where it stands now: the parent vertex at its parent chainage
// gives the offset direction as the family places children (corner mitre
// included), the skew angle turns it onto the vertex, the offset is the
// distance on the side asked (+1 right, -1 left), the height difference the
// vertex's height less the parent's; grade and slopes cleared. False when
// the vertex has no parent chainage or the parent has no active vertex at it.
bool stringsChildVertexFromPosition(CVertexEle& vertex, UI_LIST& parent, int side);

// The same for every vertex strictly inside the range (walking its way,
// wrapping on a ring); 1 when an offset record was rewritten, 0 when one of
// them could not be.
int stringsChildFromPosition(UI_LIST& vertices, UI_LIST& parent, bool ring, bool forward, int i1, int i2,
                             int side);
