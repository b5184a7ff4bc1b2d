#pragma once
// Where the builder's controls lie in its dialogs: the "Query Builder" group
// (its buttons in a row, the condition below them) from top down, then OK and
// Cancel.

#include <vector>

#include "platform/ui/dialog_template.h"

// The controls given, then the group and the two buttons, in a dialog width
// units wide; the dialog needs kBuilderHeight below top.
std::vector<DlgControl> mapBuilderControls(std::vector<DlgControl> controls, int top, int width, bool tableField);

inline constexpr int kBuilderHeight = 138;
