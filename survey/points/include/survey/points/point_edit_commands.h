#pragma once
// The commands that change single points or sets of points of the open
// point database and report what they did; each a library export the main
// program's command table binds, each doing nothing without an open point
// database.

// SURVEYEDITPOINT: points looked up by name and edited in "Point Details".
void surveyPointEdit();
// SURVEYENTERPOINT: the entry constants asked, then points typed in "Survey
// Point Entry" added with them.
void surveyPointEnter();
// SURVEYDELETEPOINT: points found by name and deleted one at a time.
void surveyPointDelete();
// SURVEYDELETEBATCH: every point the filter sheet's filter passes deleted
// and listed, the point-names table packed, and the shading of a surface
// the deletion may have emptied switched off.
void surveyPointDeleteBatch();
