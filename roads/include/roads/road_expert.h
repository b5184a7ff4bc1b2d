#pragma once
// The road design expert: the eight design steps (edit and coordinate the
// horizontal alignment, extract the ground sections, edit the vertical
// alignment and generate its levels, edit the superelevation, generate the
// edge levels, apply the template) run alone from the menu or in order, a
// step whose prerequisites are missing opening the sequence up to it, and the
// sequence resumed after an editor window it opened closes.

// The menu's single steps: each runs its step through the expert.
void roadHorizontalEditAlignment();  // ROADHORIZONTALEDITALIGNMENT
void roadHorizontalCoordinate();     // ROADHORIZONTALCOORDINATE
void roadVerticalEditAlignment();    // ROADVERTICALEDITALIGNMENT
void roadVerticalGenerateLevels();   // ROADVERTICALGENERATELEVELS
void roadEdgeEditSuper();            // ROADEDGEEDITSUPER
void roadSlaveSuper();               // ROADEDGESLAVESUPER: the edge step, then the slaving
void roadEdgeGenerateLevels();       // ROADEDGEGENERATELEVELS
void roadAreaVolApplyTemplate();     // ROADAREAVOLAPPLYTEMPLATE

// The ground sections extracted as a single step; non-zero when the
// extraction ran and succeeded.
int roadCrossSectionExtract();

// ROADAUTOMATICDESIGN: the Road Expert dialog, then the steps it chose.
void RoadAutomaticDesign();

// The sequence resumed after an editor window closed: the steps from start
// up to the end of the last run. The main frame calls it with (0, 10, 0,
// wParam) on the message the closing editors post.
void RerunRoadExpert(int mode, int ignored, int showDialog, int start);
