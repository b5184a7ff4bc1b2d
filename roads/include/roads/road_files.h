#pragma once
// The road files of the project, as the main program saves them and as the
// user picks the current road.

// The current road's working copies written back beside the point database.
void roadSaveFile();
// Every road's files saved under the folder and base name of newBase (its
// extension dropped), for a project saved under a new name.
void roadSaveAsFile(const char* newBase);
// ROADSECTIONFILE: the user picks the current road, which is left open.
void roadSectionFile();
