#pragma once
// The file dialog of the file-name questions: open dialogs for drawings show
// the preview of the DRG file under the cursor (file_preview.h); save dialogs
// give the typed name the extension of the file type the user picks.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CWnd;

// filter: descriptions and patterns separated by ',' or '|' (null or empty:
// "*." + defaultExtension). fileName is completed with the folder and given
// the default extension before the dialog ("*." + defaultExtension when
// empty). Picking the Nth type in a save dialog gives the typed name the
// extension DRG, DWG, DXF, ZDX for N = 1 to 4, DRG for any other. 0 when a
// file was chosen: fileName its full path, folder its folder, filterIndex
// the type chosen (1 is the first); 27 when cancelled.
CAD_EXPORT std::int16_t cadFileDialog(CWnd* window, const char* title, std::string& fileName,
                                      const char* defaultExtension, std::string& folder, const char* filter,
                                      int& filterIndex, bool open);
