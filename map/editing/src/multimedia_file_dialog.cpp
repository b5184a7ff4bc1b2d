// The Open file dialog of a multimedia value cell.

#include "map/editing/multimedia.h"
#include "platform/ui/common_dialogs.h"

bool mapChooseMultimediaFile(CWnd* owner, std::string& path) {
    CFileDialog dialog(TRUE, nullptr, path.c_str(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                       "All Files (*.*)|*.*|", owner);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}
