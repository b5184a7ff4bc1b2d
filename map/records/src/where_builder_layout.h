#pragma once
// Where the builder's controls lie in its dialogs: the theme chosen and the
// new name above, the "Query Builder" group (its buttons in a row, the
// condition below them), then OK and Cancel.

#include <vector>

#include "platform/ui/dialog_template.h"

// The "Theme selection" group of the query and join dialogs: the existing
// theme, with tableToJoin the table to join below it, and the new name; and
// where the builder's group begins below it.
std::vector<DlgControl> mapThemeSelectionControls(int width, bool tableToJoin);
int mapBelowThemeSelection(bool tableToJoin);

// The controls given, then the group and the two buttons, in a dialog width
// units wide; the dialog needs kBuilderHeight below top.
std::vector<DlgControl> mapBuilderControls(std::vector<DlgControl> controls, int top, int width, bool tableField);

inline constexpr int kBuilderHeight = 138;
