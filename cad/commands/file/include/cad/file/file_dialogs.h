#pragma once
// The multiple-selection open dialog for drawings, with the preview of the DRG
// file under the cursor beside the list (cad/macro/file_preview.h).

#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CWnd;

// 1 when files were chosen (their full paths appended to paths in the
// dialog's order), else 0. The resource number has no effect.
CAD_EXPORT int cadFileDialogMulti(CWnd* window, std::vector<std::string>& paths, int resource, DWORD flags);
