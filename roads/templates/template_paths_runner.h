#pragma once
// The template paths dialog's run, handed to the dialog runners (below this
// module) as the library loads.

#include "platform/win/windefs.h"

// "Road Template Paths" over the main frame; its end code.
INT_PTR RunTemplatePathsDlg();
