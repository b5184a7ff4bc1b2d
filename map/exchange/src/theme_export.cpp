// GISEXPORT: the kind of file and its options, the file or folder, the
// themes, then the writer of that kind.

#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/exchange/export_type_dlg.h"
#include "map/exchange/shape_export.h"
#include "map/exchange/theme_export.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

constexpr const char* kSection = "MAP Export";

std::string AskRegisFile() {
    // A save dialog: Windows asks before an existing file is accepted, and the working directory
    // stays as it was.
    CFileDialog dialog(FALSE, "fea", nullptr,
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
                       "Regis Feature File (*.fea)|*.fea||", mapState().frame);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

// The folder chosen starting in the one last used, which the choice
// replaces; empty when cancelled, the last one kept.
std::string AskFolder(const char* title, const char* key) {
    char last[1024] = {};
    coreGetJobDefault(kSection, key, "", last, sizeof last);
    std::string folder;
    // Only 1 counts as a choice, so any other result returns before the stored default is touched.
    if (coreGetFolder(folder, title, mapMessageOwner(), nullptr, last) != 1)
        return {};
    coreSetJobDefault(kSection, key, folder.c_str());
    return folder;
}

}  // namespace

// Every question comes before the writer is called, so cancelling any of them leaves nothing
// exported.
void mapExport() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CExportTypeDlg type(mapState().frame);
    if (type.DoModal() != IDOK)
        return;
    // A kind that is neither Regis nor shape is taken as MapInfo, here and in the choice of writer
    // below; a new kind needs a branch in both, or its target goes to the MapInfo writer.
    std::string target;
    if (type.m_kind == CExportTypeDlg::kRegisKind)
        target = AskRegisFile();
    else if (type.m_kind == CExportTypeDlg::kShapeKind)
        target = AskFolder("Select folder for ArcView Shape files", "ArcViewPath");
    else
        target = AskFolder("Select folder for MapInfo TAB files", "MapInfoPath");
    // Both helpers give an empty text when cancelled, so one test serves the three kinds.
    if (target.empty())
        return;
    CMultiSelectThemeDlg themes(mapState().frame);
    themes.SetCaption("Select Themes to Export");
    if (themes.DoModal() != IDOK)
        return;
    // The level, decimals and MapInfo type each go to one writer only; the lat/long choice goes to
    // all three.
    if (type.m_kind == CExportTypeDlg::kRegisKind)
        mapExportRegis(target, type.m_level, type.m_latLong, themes);
    else if (type.m_kind == CExportTypeDlg::kShapeKind)
        mapExportShape(target, type.m_decimals, type.m_latLong, themes);
    else
        mapExportMapInfo(target, type.m_mapInfoType, type.m_latLong, themes);
}
