#pragma once
// The theme's selection as the browser's commands read it: the selected
// flags of its legend's object table, keyed by the object ID a record holds
// in its first column.

class CTheme;
class CVLTableGeneric;

// Whether the object's entry is selected; an ID without an entry is not.
bool mapObjectSelected(const CTheme& theme, int id);
int mapCountSelectedObjects(const CTheme& theme);
// The object ID of the current record: the integer value of column 0.
int mapRecordObjectId(const CVLTableGeneric& records);
