#pragma once
// The checks every string command runs before its worker.

// Ends the CAD function in progress and clears its break and prompt, closes
// the family file a previous command left open and makes sure the site
// display shows the terrain strings; true when a terrain database is open.
bool stringsPrepareCommand();

// Whether a listed family has its file; when none has, says "There are no
// strings defined." and answers false.
bool stringsCheckDefined();
