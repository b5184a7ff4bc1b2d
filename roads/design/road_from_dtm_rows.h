#pragma once
// The rows the road-from-terrain extraction appends to the design file's
// [HorizontalAlignment]: the question before an existing alignment is
// overwritten, and each row in the extraction's own layout (no transitions,
// no offset).

#include "horizontal/chained_points.h"
#include "horizontal/hor_records.h"

class INI_LIST;
class CWnd;

// The rows the section holds (0 without it).
int roadFromDTMRowCount(INI_LIST& file);
// With two or more rows the user is asked whether to overwrite them; Yes
// deletes the section. True when the section is gone (or was never there).
bool roadFromDTMOverwriteAsked(INI_LIST& file, CWnd* parent);
// The section's last row; false when it has none.
bool roadFromDTMLastRow(INI_LIST& file, HorPIRow& row);
// "name,radius,0.000,0.000,Y,X,number,0.000" appended to the section.
void roadFromDTMAppendRow(INI_LIST& file, const char* name, double radius, const PlanPoint& at, int number);
// The same for a PI named "PI<name number>".
void roadFromDTMAppendPI(INI_LIST& file, int nameNumber, double radius, const PlanPoint& at, int number);
