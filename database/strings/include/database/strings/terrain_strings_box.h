#pragma once
// A combo box of the project's terrain strings, each followed by its chain of
// first children indented two spaces a level.

class CComboBox;

// Fills box; current is selected (else the first item). The item of current,
// -1 when current is not listed.
int dbfTerrainStringsBox(CComboBox* box, char* current);
