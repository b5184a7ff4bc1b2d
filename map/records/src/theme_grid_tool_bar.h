#pragma once
// The browser's tool bar: its resource of stroke pictures and the strings of
// its commands (each the button's tip and its prompt), and the style the
// record dialogs give their tool bars.

#include "map/records/dlg_tool_bar.h"
#include "platform/ui/control_bar.h"

inline constexpr DWORD kRecordToolBarStyle = CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;

// Registers the commands' strings the first time.
const DlgToolBarResource& mapThemeGridToolBar();
