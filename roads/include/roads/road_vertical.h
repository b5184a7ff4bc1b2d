#pragma once
// What the main program calls to edit the vertical alignment: the long
// section in the road window with the alignment's spreadsheet beside it.

// ROADVERTICALGRAPHICALINSERT, ...DELETE, ...EDIT, ...MOVE: the alignment
// opened with its spreadsheet (the one open kept), the road window redrawn
// and focused, and its mouse set to the operation (under element entry
// the mouse edits nothing).
void roadVerticalGraphicalInsert();
void roadVerticalGraphicalDelete();
void roadVerticalGraphicalEdit();
void roadVerticalGraphicalMove();
// ROADVERTICALREVIEWALIGNMENT, ROADVERTICALABRIDGEDREVIEW: the curves of
// the alignment listed, every element of each or a short table.
void roadVerticalReviewAlignment();
void roadVerticalAbridgedReview();
// ROADVERTICALKVALUE, ROADVERTICALFITCURVE: a curve's length from a K
// value or through a point, listed; the alignment is not changed.
void roadVerticalKValue();
void roadVerticalFitCurve();
// ROADVERTICALCARRIAGEWAY: the carriageway the vertical commands edit.
void roadVerticalCarriageWay();
// ROADVERTICALGROUNDLINES: the long section's ground and user lines and
// its display options, the alignment opened with its sheet.
void roadVerticalGroundLines();
// The design levels generated over the design file's [Vazuv] Range without
// asking, the stored alignment read (afresh under element entry with its
// sheet closed); 1 when generated.
int GenerateSingleVLevels();

// A road taken from the terrain: its first vertical alignment and its
// superelevation derived from the ground sections it holds.
//
// The VPIs fitted to the ground of the layer at the offset from the centre
// line, put in place of the design file's section (saved by its owner);
// the run listed in the report window. False when the road cannot be
// opened or no ground section covers the offset.
bool FitVertAlignment(int groundLayer, double offset, double tolerance, const char* sectionName, double rounding,
                      double gradeTolerance);
// Each section's ground at the edge offsets (left negative) shifted onto
// its design levels of layer 128, stored on the store layer, and both
// sides' rates written as [SuperElevation_Grade] at the chainages that are
// whole steps (every one for a step of 0 or less) and the first and last;
// the design file saved. The offsets must run left outer, left inner, the
// references, right inner, right outer. rounding is not used.
bool ExtractSuperFromDTM(int groundLayer, int storeLayer, double leftOuter, double leftInner, double rightInner,
                         double rightOuter, double leftReference, double rightReference, double rounding,
                         double step);
// CALCDESIGNSPEED: chainage ranges of the road rated by their visibility,
// bendiness and alignment constraint, the road busy meanwhile.
void CalcDesignSpeed();
