#pragma once
// The control bar of the host's prompt area with every control set it shows
// (built once, when the library starts): the default bar with the command
// line and its history, the pen button and the line-type and layer lists;
// the prompt bar that answers a text question; the yes/no bars; and the
// option bars of the editing, perimeter and symbol commands.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/option_bars.h"
#include "platform/ui/ui_defs.h"

class CWnd;
class gControl;
class gControlBar;
class gControlSet;
class tCadEngine;

CAD_EXPORT void cadCreateControlBars();
CAD_EXPORT void cadDestroyControlBars();
CAD_EXPORT gControlBar& cadControlBar();
CAD_EXPORT gControlSet* cadControlSet(tBarSet set);
CAD_EXPORT gControlSet* cadPromptSet();
CAD_EXPORT gControlSet* cadYesNoSet(bool defaultYes);

// The bar adopts the host's prompt window (parent: the host's main frame)
// with the CAD.INI [CONTROLBAR] font and shows the default bar; from then on
// the bars are in use. 1, or 0 when no bar window could be made there.
CAD_EXPORT int cadAttachControlBar(CWnd* mainFrame, CWnd* promptWindow);

// 1 when a keyboard message (not a mouse move) was taken by the bar's dialog
// handling: Enter and Escape in a control of the bar become its OK and Cancel.
CAD_EXPORT int cadModelessDialogMessage(const MSG* msg);

// The command lines of the default bar, newest first (at most 50).
CAD_EXPORT std::vector<std::string> cadBarCommandHistory();
// The controls tests and the screen shots look for.
enum class tBarControl { CommandCombo, PenButton, LineTypeCombo, LayerCombo, PromptEdit };
CAD_EXPORT gControl* cadBarControl(tBarControl which);

// The prompt bar as a modal wait on buffer (256 characters): the prompt
// result, 1 accepted, -1 cancelled (which also sets the user break).
CAD_EXPORT int cadRunPromptBar(char* buffer, bool keepSelection);
// A yes/no question in its bar: 1 yes, 0 no; Escape, or a break that ends
// the wait, is no (Escape also sets the user break).
CAD_EXPORT int cadRunYesNoBar(int defaultYes);

// TABFOCUSTOPOWERBAR: the keyboard focus to the bar and its first control.
CAD_EXPORT std::int32_t cadTabFocusToPowerBar(tCadEngine& engine);
