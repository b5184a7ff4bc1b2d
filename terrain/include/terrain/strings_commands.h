#pragma once
// The terrain string commands the command table binds. Each runs the
// string commands' checks first: it does nothing without a terrain database,
// and a command that works on existing strings says so when there are none.

// STRINGSSELECT: the string picked becomes the project's selected string.
void stringsSelect();
// STRINGSLONGEXTRACT: a line chain of the terrain model made into a new
// terrain string; it needs no string defined before it.
void stringsLongExtract();
// STRINGSQUERY: strings picked one after another, each shown with its head
// and closed flag, renamed or closed or opened on OK.
void stringsQuery();
// STRINGSBANKS: a child string made below a string chosen by name, offset
// from it or banked down to the ground on the side clicked.
void stringsBanks();
// STRINGSDELETE: strings chosen by name deleted with all that derives from
// them.
void stringsDelete();
// STRINGSSELECTNAME: the string chosen by name becomes the selected string.
void stringSelectName();
// STRINGSDEFINE: a new master string clicked along its route.
void stringsDefine();
// STRINGSENTITIES: a new master string along drawing lines and arcs picked
// one after the other.
void stringsEntities();
// STRINGSPOLYLINE: drawing polylines picked one after the other, each made a
// new master string; it needs no string defined before it.
void stringsPolyline();
// STRINGSDTM: a string, and on request the strings below it, made into DTM
// points joined by break or feature lines.
void stringsDtm();
// STRINGSREHEIGHT: a string given new heights by a height method.
void stringsReheight();
// STRINGSRECALC: the family of the string selected or picked recalculated
// from its master and drawn again.
void stringsRecalc();
// STRINGSVERTEXINACTIVATE: vertices picked one after another deleted from
// their string and the strings below it, until Escape.
void stringsVertexInactivate();
// STRINGSVERTEXEDIT: vertices picked one after another edited in "Edit
// Vertex", until Escape.
void stringsVertexEdit();
// STRINGSVERTICALTAPER: the heights of a range of a string interpolated
// between those of its ends.
void stringsVerticalTaper();
// STRINGSVERTICALGRADE: the far end of a range set from the near one at a
// grade, the heights between interpolated.
void stringsVerticalGrade();
// STRINGSCROSSFALL: the heights of a range set from a top edge and a grade.
void stringsCrossfall();
// STRINGSRANGEEDIT: the offset records of a range of a child string edited.
void stringsHorizontalRangeEdit();
// STRINGSRANGETAPER: a range of a string tapered sideways to an end offset
// shown or given.
void stringsHorizontalTaper();
// STRINGSRANGEGRADE: a range of a string tapered sideways by a grade of its
// plan length.
void stringsHorizontalGrade();
// STRINGSRANGESLOPE: a toeline range given new cut and fill slopes.
void stringsHorizontalSlope();
// STRINGSRANGECURVE: the corner between two vertices of a string replaced by
// a circular arc tangent to the straights beyond them.
void stringsHorizontalCurve();
// STRINGSRANGE3PNTFIT: a range of a string bent onto the arc through a point
// shown.
void stringsHorizontal3PntFit();
// STRINGSVERTEXMOVE: a vertex of a string dragged to a new plan position.
void stringsVertexMove();
// STRINGSDRAG: a whole string family moved in plan.
void stringsDrag();
// STRINGSVERTEXINSERT: points clicked on an edge inserted down the family.
void stringsVertexInsert();
// STRINGSMULTIPLEINSERT: a childless master's range densified.
void stringsMultipleInsert();
// STRINGSCOPY: a string copied, shifted in plan, as the master of a new
// family.
void stringsCopy();
// STRINGSLONGSECTION: a string's family edited in profile in the string
// long-section editor, on a working copy kept only when saved.
void stringsLongSection();
