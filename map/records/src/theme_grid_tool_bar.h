#pragma once
// The browser's tool bar: its resource of stroke pictures and the strings of
// its commands (each the button's tip and its prompt).

#include "map/records/dlg_tool_bar.h"

const DlgToolBarResource& mapThemeGridToolBar();
