// Opening the project's data: the job file, the drawing, the point database,
// the view as it was closed, the report headings and the user stamp; a data
// file that moved is looked for in the project's folder before the user is asked.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "map/shell/map_lifecycle.h"
#include "output/output_wnd.h"
#include "platform/proj/projection.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "project_support.h"
#include "shell/main_frame.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/output_bar.h"
#include "shell/project_file.h"
#include "shell/shell_helpers.h"
#include "terrain/terrain_files.h"

namespace {

constexpr int kPathSize = 260;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ProjectWasMoved() {
    char thisPath[kPathSize];
    char jobPath[kPathSize];
    coreGetJobDefault("Global", "ThisPath", kNoComponent, thisPath, sizeof thisPath);
    coreGetDefault("Main", "JobPath", "", jobPath, sizeof jobPath);
    return std::string(thisPath) != kNoComponent && !SameIgnoringCase(thisPath, jobPath);
}

// The path of a component key, located when missing; false when the project
// does not have it or it could not be found (the key then becomes "<none>").
enum class tLocated { kAbsent, kFound, kLocated, kLost };

tLocated LocateComponent(CMainFrame& frame, const char* key, char* path, const char* extension,
                         const char* filter) {
    coreGetJobDefault("Global", key, kNoComponent, path, kPathSize);
    if (std::string(path) == kNoComponent)
        return tLocated::kAbsent;
    // Projects written on Windows name their files with drive letters.
    if (const std::string local = winLocalPath(path); FileExists(local.c_str())) {
        CopyLimited(path, local.c_str(), kPathSize - 1);
        return tLocated::kFound;
    }
    if (frame.LocateMissingFile(path, extension, filter)) {
        coreSetJobDefault("Global", key, path);
        return tLocated::kLocated;
    }
    coreSetJobDefault("Global", key, kNoComponent);
    coreFlushJobDefault();
    return tLocated::kLost;
}

}  // namespace

void CMainFrame::OpenProject() {
    tWaitCursor wait;
    CCadWindow* cad = ProjectCadWindow();
    coreFlushJobDefault();
    if (cad != nullptr)
        cad->SetAbortFlag(false);

    dbfNewProject(m_projectPath.c_str());
    projInitGlobalConstants();
    if (MenuFile* menu = m_menus->Current())
        menu->AddRecentFile(m_projectPath.c_str());
    if (cad != nullptr)
        cad->gsSetCanRedraw(false);

    std::fill(std::begin(m_components), std::end(m_components), false);
    SetBusy(true);
    UpdateModeMenus();
    const bool moved = ProjectWasMoved();

    char path[kPathSize];
    coreGetJobDefault("Global", "Drawing", kNoComponent, path, sizeof path);
    if (std::string(path) == kNoComponent) {
        coreSetJobDefaultInt("Global", "DrawingType", 0);
    } else if (cad != nullptr) {
        ShowProjectPrompt(cad, "Opening drawing file...Please wait");
        const tLocated drawing =
            LocateComponent(*this, "Drawing", path, "drg",
                            "Draftmere Files (*.drg)|*.drg|AutoCAD DWG Files (*.dwg)|*.dwg|AutoCAD DXF Files "
                            "(*.dxf)|*.dxf|ZEDDIX Files (*.zdx)|*.zdx||");
        wait.Restore();
        if (drawing == tLocated::kFound) {
            // Load settings of another place or user do not fit this drawing.
            if (moved || ProjectUserChanged())
                coreDeleteJobSection("DrawingLoad");
            const tHemisphereFlags flags = ProjectHemisphereFlags();
            cad->gsReadTevanProjectDrawing(path, flags.southern, flags.northern);
        } else if (drawing == tLocated::kLocated) {
            if (const int type = DrawingTypeOf(path); type != 0)
                coreSetJobDefaultInt("Global", "DrawingType", type);
            coreFlushJobDefault();
            cad->gsReadDrawing(path);
        }
        if (drawing == tLocated::kFound || drawing == tLocated::kLocated) {
            cad->gsSetShowScrollBars(false);
            SetComponentOpen(tComponent::kDrawing, true);
        }
        ShowProjectPrompt(cad, "");
    }

    coreGetJobDefault("Global", "Quorvale", kNoComponent, path, sizeof path);
    if (std::string(path) != kNoComponent) {
        ShowProjectPrompt(cad, "Opening terrain file...Please wait");
        const tLocated terrain =
            LocateComponent(*this, "Quorvale", path, "dtm", "Terrain files (*.dtm)|*.dtm||");
        wait.Restore();
        if (terrain == tLocated::kLocated)
            coreFlushJobDefault();
        if (terrain == tLocated::kFound || terrain == tLocated::kLocated) {
            terrainOpenFile(path);
            SetComponentOpen(tComponent::kTerrain, true);
        }
        dbfGetDisplaySettings();
        ShowProjectPrompt(cad, "");
    }

    coreGetJobDefault("Global", "MAP", kNoComponent, path, sizeof path);
    if (std::string(path) != kNoComponent) {
        ShowProjectPrompt(cad, "Opening map project...Please wait");
        // A source that does not open as a map project leaves the project.
        if (mapOpenFile(path) != 0) {
            SetComponentOpen(tComponent::kMap, true);
        } else {
            coreSetJobDefault("Global", "MAP", kNoComponent);
            coreFlushJobDefault();
        }
        wait.Restore();
        ShowProjectPrompt(cad, "");
    }

    if (cad != nullptr) {
        if (!IsComponentOpen(tComponent::kDrawing) && !IsComponentOpen(tComponent::kTerrain))
            dbfSetupDrawing(1);
        cad->gsSetViewDirty(true);
        cad->gsSetCanRedraw(true);
        if (double rect[4]; StoredZoomRect(rect))
            cad->gsZoomRect(rect[0], rect[1], rect[2], rect[3]);
        else
            cad->gsRedraw();
    }

    SetBusy(false);
    UpdateModeMenus();
    for (int index = 0; index < kOutputWindowCount; ++index)
        if (COutputWnd* output = m_outputBar->GetOutputWnd(index))
            output->ReadJobSettings();

    if (moved) {
        ShowProjectPrompt(cad,
                          "This *.TVP was copied to another location, please confirm the file paths of the "
                          "data files");
        EditProject();
    }
    StampProjectUser();
    // The CAD window names the frame after the drawing it read; the project
    // keeps the mode caption.
    SetModeTitle(ModeName(m_mode));
}

bool CMainFrame::LocateMissingFile(char* path, const char* defaultExtension, const char* filter) {
    const std::string missing = path;
    const auto name = std::find_if(missing.rbegin(), missing.rend(), winIsPathSeparator).base();
    // The name as spelled on another system may differ in case from the file here.
    const std::string candidate = winLocalPath(FolderOf(m_projectPath) + std::string(name, missing.end()));
    if (!FolderOf(m_projectPath).empty() && FileExists(candidate.c_str())) {
        CopyLimited(path, candidate.c_str(), kPathSize - 1);
        return true;
    }

    char question[kPathSize + 128];
    std::snprintf(question, sizeof question,
                  "The following required file was not found:\n\n%s\n\nWould you like to look for the file "
                  "yourself ?",
                  missing.c_str());
    if (MessageBox(m_hWnd, question, "Missing File", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;

    CFileDialog dialog(TRUE, defaultExtension, missing.c_str(),
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, filter,
                       this);
    if (dialog.DoModal() != IDOK)
        return false;
    CopyLimited(path, dialog.GetPathName().c_str(), kPathSize - 1);
    return true;
}
