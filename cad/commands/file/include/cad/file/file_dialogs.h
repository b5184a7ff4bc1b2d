#pragma once
// The drawing file dialogs: several drawings chosen at once, and the preview
// picture of a DRG file that the open dialogs show beside the list.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/preview_pcx.h"
#include "platform/win/windefs.h"

class CWnd;

// 1 when files were chosen (their full paths appended to paths in the
// dialog's order), else 0. The resource number has no effect.
CAD_EXPORT int cadFileDialogMulti(CWnd* window, std::vector<std::string>& paths, int resource, DWORD flags);
// 1 when image now holds the preview of a DRG file, else 0 and image empty.
CAD_EXPORT int cadLoadDrgPreview(const std::string& path, tRgbImage& image);
