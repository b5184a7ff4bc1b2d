#pragma once
// The preview pane of the drawing open dialogs: the picture of the DRG file
// under the cursor, none for other files.

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

struct CFilePreview;

using tFilePreviewHook = std::function<bool(const std::string& path, CFilePreview& picture)>;
CAD_EXPORT tFilePreviewHook cadDrgPreviewHook();
// The preview is offered by open dialogs whose default extension is DRG, DWG or DXF (any case).
CAD_EXPORT bool cadOffersPreview(const char* defaultExtension, bool open);
