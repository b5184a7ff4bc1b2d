#pragma once
// SURVEYCONVGOLDFIELDS: a comma-separated file of points on a gold-field
// mining grid converted to LO coordinates and written to a new file
// ("name,Y,X,height", Y first whatever the drawing's order), each point
// listed. Works on files only, yet needs an open point database as the
// other conversions do. The file written replaces the chosen one whole,
// with what was converted up to Escape; a failed write leaves it as it was.
void surveyConvertGoldfields();
