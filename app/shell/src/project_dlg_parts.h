#pragma once
// What the project dialog's sources share: the components' controls, project
// keys, messages and file types.

#include "checked_number.h"
#include "platform/ui/common_dialogs.h"
#include "shell/project_dlg.h"
#include "shell/project_file.h"

inline constexpr int kDrawingComponent = 0, kTerrainComponent = 1, kSewerComponent = 2, kStormComponent = 3,
                     kWaterComponent = 4, kMapComponent = 5;
// A file that does not exist may be named (the user is asked to create it).
inline constexpr DWORD kBrowseFlags =
    OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
inline constexpr const char* kNewProjectHelp = "File_Menu/New_Project.htm";

struct ProjectComponent {
    int check;
    int path;
    int browse;
    const char* key;      // in the project file's [Global]
    const char* missing;  // the error when checked without a name
    // File components: default extension and [File Paths] key, file dialog
    // filter and the extension each filter forces; null for the components
    // their own libraries choose.
    const char* extension;
    const char* filter;
    const char* forced[4];
};
extern const ProjectComponent kProjectComponents[CProjectDlg::kComponents];
