#pragma once
// What the main program calls to make, choose, open and close the GIS
// project of its project file. The project is an ODBC data source; opening
// and closing themselves are mapInit's (map/database/map_app.h).

#include <cstddef>

// Makes a new project database under the data source name (the file, the
// source and the empty project tables, the user asked for each) and closes
// it again, to be opened by mapOpenFile; 1 on success. An open project is
// closed first. flag is not read.
int mapNewFile(const char* name, int flag);
// Opens the project of the data source name; 1 when it is open.
int mapOpenFile(const char* name);
// Closes the project and opens again with no name; no source is named so,
// and the project stays closed. name is not read.
void mapRecentFile(const char* name);
// The project database needs no saving: the CAD window's function is ended.
void mapSaveFile();
// As mapSaveFile; with a project open the caller's name is emptied. 0.
int mapSaveAsFile(char* name);
// The data-source chooser: 1 with the chosen or typed name in name (at most
// size - 1 bytes, cut between two characters) and isNew set when it is not
// a listed source; 0, name empty and isNew 0, when cancelled.
int mapGetProjectName(char* name, std::size_t size, int& isNew);
// The database file of the project's connection; "<none>" before start-up.
const char* mapGetDatabaseName();
