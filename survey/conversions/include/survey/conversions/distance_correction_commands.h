#pragma once
// The corrections of observations made in the LO plane, each a library
// export the main program's command table binds; each needs an open point
// database.

// SURVEYCONVTT: the t-T correction of the direction from a base point to
// each point named or passed by the filter, listed in seconds of arc.
void surveyConverttTCorrect();
// SURVEYCONVSEALEVEL: distances measured from a base point reduced to the
// horizontal, to sea level, to the projection's scale and for the
// temperature, one listed at each "Process".
void surveyConvertSeaLevelScale();
