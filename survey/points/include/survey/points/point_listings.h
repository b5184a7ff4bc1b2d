#pragma once
// The point listings to the report window. The two automatic listings list
// every point the point filter passes, in the database's order or sorted
// by name, y, x or height ("Listing Details"); a sorted listing keeps its
// keys in the work file (list_sort_file.h). The six manual listings list
// points picked by name one at a time, with comments and page numbers as
// their type has them, mixed with lines of text ("Manual Listing"). Each
// command resets the listing state and takes the LO system and constants
// shown in the heading ("Constants"); a cancelled dialog ends it before the
// report is set up.

void surveyListAutoYX();
void surveyListAutoYXZ();
void surveyListYX();
void surveyListYXZ();
void surveyListYXC();
void surveyListYXZC();
void surveyListYXPC();
void surveyListYXZPC();
