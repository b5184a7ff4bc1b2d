#pragma once
// The example site's bank: a terrace north of the building, its top a line
// of bank line points on the bank surface, each joined to a side point at
// its toe, and the project's bank settings that draw it.

class TINIFile;

// Adds the bank's points and lines to the open point database.
bool AddExampleBank();
void WriteExampleBankSettings(TINIFile& project);
