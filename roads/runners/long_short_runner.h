#pragma once
// The runner of the chainage equation dialog.

// Shows "Chainage Equation" for the current road; true on OK, the equations
// then stored in its design file.
bool DisplayLongShortDlg();
