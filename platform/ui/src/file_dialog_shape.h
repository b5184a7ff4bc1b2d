#pragma once
// The toolkit's own file dialog as the program shows it: the preview pane
// beside its controls when a preview is asked for, and a first size at which
// the list's columns and the folder's path show whole.

#include <QFileDialog>
#include <functional>
#include <string>

#include "platform/ui/common_dialogs.h"

namespace tvui {

// Adds the pane "Preview" showing the picture of the file under the cursor,
// the button face when it has none.
void AddPreviewPane(QFileDialog& dialog,
                    const std::function<bool(const std::string&, CFilePreview&)>& preview);

// When the dialog first shows, and when a folder is entered, it widens
// (within the screen) by what its list's columns and the folder box's path lack.
void FitToItsTexts(QFileDialog& dialog);

}  // namespace tvui
