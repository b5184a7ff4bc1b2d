#pragma once
// The point and grid dialogs as the libraries above call them.

#include "database/points/survey_coord.h"

class CWnd;

// Edits rec through the point dialog opened with the focus mode of CLookupDlg;
// 1 on OK. The point is not added to the database.
int dbfEnterCoord(SURVCOORD& rec, int mode);
// The "Grid Settings" dialog over parent (null: the main frame); the three
// values are copied back on OK (result 1).
int dbfSetup_Grid(CWnd* parent, double& spacingX, double& spacingY, int& option);
