#pragma once
// The imports that bring lines into the terrain data: a terrain strings
// file of another project taken into the project's strings, and a
// breakline file of points in a user layout whose marker column tells
// which points form one break line.

// SURVEYIMPORTSTRINGS: a file "Project.StringName.str" becomes the strings
// file of StringName beside the project (copied unless one of that name is
// there already, which is used as it is) and StringName is listed among
// the project's strings. Nothing changes for a file of another name form,
// a string the project has, or a project that lists as many as it holds.
void surveyImportStrings();

// SURVEYIMPORTBREAK: the file, the breakline wizard and the destination
// surface, the scan and rescale, then the points added and joined
// (breakline_file.h); the site limits and the drawing refreshed.
void surveyImportBreaklines();
