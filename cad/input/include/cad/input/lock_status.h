#pragma once
// The lock pane of the status bar: "LOKARC" while the cursor is locked to an
// arc, "LOCK " and the locked angle as a bearing while its angle is locked,
// else blanks. Nothing without a status window, while progress shows or while
// macro output is written.

#include "cad/base/cad_export.h"

class tDrawingDocument;

CAD_EXPORT void cadShowLockStatus(tDrawingDocument& engine);
