#pragma once
// The point-names work table beside the point database's work copy, made as
// the site display opens the database and dropped as it closes it.

// Makes "<work>.dtn" afresh; false when it cannot be made.
bool dbfCreateNamesDb(const char* workName);
// Closes the table and removes its files.
void dbfCloseNamesDb(const char* workName);
