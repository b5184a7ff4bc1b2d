#pragma once
// The project's point database as the project commands make, open and save
// it. While a project is open the Database library works on a work copy in
// the swap folder; the project's ".dtm" changes only when it is saved.

// Asks the site centre and diameter, then makes an empty point database at
// path; with open set the project's database is opened afterwards. 1 when
// the file was made, 0 when the user cancelled or making it failed (which is
// reported).
int terrainNewFile(const char* path, int open);
// Opens the database named by the project's [Global] Quorvale (the caller
// writes it first; path is not used).
void terrainOpenFile(const char* path);
// Closes the project's database (offering to save a changed work copy) and
// opens it again.
void terrainRecentFile(const char* key);
// Copies the work copy over the project's database; nothing when none is open.
void terrainSaveFile();
// Asks for a new database name (260 characters in buffer) and copies the
// work copy there; 1 with the path, extension "dtm", when it was written and
// the work copy reopened.
int terrainSaveAsFile(char* buffer);
