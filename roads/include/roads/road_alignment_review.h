#pragma once
// The horizontal alignment's editing and review commands as the main
// program runs them.

// ROADHORIZONTALREVIEWALIGNMENT: the alignment listed in the report window.
void roadHorizontalReviewAlignment();
// ROADHORIZONTALCOORDTOSURVEY, ROADHORIZONTALCOORDFROMSURVEY: centre-line
// points written to or taken from the point database by chainage name.
void roadHorizontalCoordToSurvey();
void roadHorizontalCoordFromSurvey();
