// The project commands on the main frame: open, save, save as and close, and
// the shell's open of a named project file.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/win_app.h"
#include "project_support.h"
#include "roads/road_files.h"
#include "shell/main_frame.h"
#include "shell/project_commands.h"
#include "shell/project_file.h"
#include "shell/shell_helpers.h"
#include "terrain/terrain_files.h"

namespace {

constexpr int kPathSize = 260;
constexpr const char* kProjectFilter = "Projects (*.tvp)|*.tvp||";
constexpr int kTerrainStringsNames = 64;

// A project file chosen to open or to save as; empty when the user cancelled.
std::string ChooseProjectFile(bool open, CWnd* owner) {
    // Opening demands an existing file, whereas saving asks before overwriting one.
    // OFN_NOCHANGEDIR keeps the process's working folder as it was, so relative paths keep their
    // meaning.
    const DWORD flags = (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT) | OFN_PATHMUSTEXIST |
                        OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // Before any project was chosen, opening starts among the shipped examples.
    std::string examples;
    if (open) {
        char folder[MAX_PATH] = "";
        coreGetExamplesPath(folder);
        examples = folder;
    }
    return ChooseFile(open, "tvp", kProjectFilter, flags, "tvp", owner, examples);
}

// Stores the project drawing under a name the user chooses in the new
// project's folder and names it in the new project file.
void SaveDrawingAs(CCadWindow& cad, TINIFile& project, const std::string& folder, CWnd* owner) {
    // The default extension and the first filter are both drg; the type recorded below is worked
    // out from the path actually chosen.
    CFileDialog dialog(FALSE, "drg", nullptr,
                       OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY,
                       "Draftmere Files (*.drg)|*.drg|AutoCAD DWG Files (*.dwg)|*.dwg|AutoCAD DXF Files "
                       "(*.dxf)|*.dxf|Zeddix Files (*.zdx)|*.zdx||",
                       owner);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    // Cancelling leaves the copied project file naming the same drawing as the project it was
    // copied from.
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    const tHemisphereFlags flags = ProjectHemisphereFlags();
    // The new project must not name a drawing that was not written.
    if (cad.gsWriteTevanProjectDrawing(path.c_str(), flags.southern, flags.northern) != 0)
        return;
    project.WriteString("Global", "Drawing", path.c_str());
    project.WriteInt("Global", "DrawingType", DrawingTypeOf(path.c_str()));
}

// Copies the point database under a new name with its terrain strings files
// and its roads.
void SaveTerrainAs(TINIFile& project) {
    char newPath[kPathSize] = "";
    if (terrainSaveAsFile(newPath) == 0)
        return;
    // The old path has to be read before the next line overwrites the key, or the string files
    // would be looked for under the new name.
    const std::string oldStem = WithoutExtension(project.ReadString("Global", "Quorvale", kNoComponent));
    project.WriteString("Global", "Quorvale", newPath);
    const std::string newStem = WithoutExtension(newPath);
    // Names stay the same and the stem changes: saving "/p/a.dtm" as "/q/b.dtm" copies
    // "/p/a.ridge.str" to "/q/b.ridge.str". Empty slots and missing files are skipped.
    for (int index = 1; index <= kTerrainStringsNames; ++index) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", index);
        const std::string name = std::string(project.ReadString("TerrainStrings", key, "")).substr(0, 32);
        if (name.empty())
            continue;
        const std::string oldFile = oldStem + "." + name + ".str";
        if (FileExists(oldFile.c_str()))
            coreFileCopy(oldFile.c_str(), (newStem + "." + name + ".str").c_str());
    }
    // The roads go with their point database.
    roadSaveAsFile(newPath);
}

}  // namespace

// The damage check comes before closing, so a bad file leaves the current project open. False
// means that nothing was opened.
bool CMainFrame::OpenProjectFile(const char* path) {
    if (ProjectFileDamaged(path)) {
        char text[kPathSize + 64];
        std::snprintf(text, sizeof text, "The project file %s is damaged and cannot be opened", path);
        ErrorMessage(text, m_hWnd);
        return false;
    }
    if (!CloseProject(1))
        return false;
    // Set after CloseProject, which still needs the old path to decide whether there is project
    // data to close.
    m_projectPath = path;
    SetModeTitle(ModeName(m_mode));
    OpenProject();
    return true;
}

void CMainFrame::OpenProjectFile() {
    coreFlushJobDefault();
    const std::string path = ChooseProjectFile(true, AfxGetMainWnd());
    // The folder is remembered after a successful opening, not after a cancelled or refused one.
    if (!path.empty() && OpenProjectFile(path.c_str()))
        RememberFolder("tvp", path);
}

void CMainFrame::CloseProjectFile() {
    coreFlushJobDefault();
    if (!CloseProject(1))
        return;
    // Cleared once closing has succeeded; a refused close keeps the path, and the project remains
    // current. The menus and title are refreshed afterwards because they should reflect the empty
    // path.
    m_projectPath.clear();
    UpdateModeMenus();
    SetModeTitle(ModeName(m_mode));
}

void CMainFrame::SaveProject() {
    tWaitCursor wait;
    CCadWindow* cad = ProjectCadWindow();
    coreFlushJobDefault();
    // Redrawing is held back while the data is written and must be allowed again before returning;
    // an early exit added in between would leave the window frozen.
    if (cad != nullptr)
        cad->gsSetCanRedraw(false);
    SetBusy(true);
    if (cad != nullptr && IsComponentOpen(tComponent::kDrawing)) {
        char path[kPathSize];
        coreGetJobDefault("Global", "Drawing", kNoComponent, path, sizeof path);
        // A project without a drawing has kNoComponent here, which must not be used as a file
        // name.
        if (std::string(path) != kNoComponent) {
            const tHemisphereFlags flags = ProjectHemisphereFlags();
            cad->gsWriteTevanProjectDrawing(path, flags.southern, flags.northern);
        }
    }
    if (IsComponentOpen(tComponent::kTerrain)) {
        terrainSaveFile();
        roadSaveFile();
    }
    if (cad != nullptr)
        cad->gsSetCanRedraw(true);
    SetBusy(false);
}

// Copies the project file, saves the drawing and terrain under new names into that copy, closes
// the old project and opens the new one.
void CMainFrame::SaveProjectAs() {
    coreFlushJobDefault();
    const std::string newPath = ChooseProjectFile(false, this);
    if (newPath.empty())
        return;
    tWaitCursor wait;
    const std::string newFolder = FolderOf(newPath);
    // Set before the flush and the copy below, so the new project file carries this folder too.
    if (IsComponentOpen(tComponent::kTerrain))
        coreSetJobDefault("File Paths", "dtm", newFolder.c_str());
    coreFlushDefault();
    coreFlushJobDefault();
    // Pending settings were flushed just above, because the copy sees only what is on disk. A
    // result of zero means failure, and returning here is simple since redrawing has not yet been
    // stopped.
    if (coreFileCopy(m_projectPath.c_str(), newPath.c_str()) == 0) {
        ErrorMessage("Unable to copy project file", m_hWnd);
        return;
    }

    CCadWindow* cad = ProjectCadWindow();
    if (cad != nullptr)
        cad->gsSetCanRedraw(false);
    {
        // The block ends the life of this object before the project is closed and the new file
        // opened, so no second holder of its contents remains.
        TINIFile project(newPath.c_str());
        if (cad != nullptr && IsComponentOpen(tComponent::kDrawing)) {
            SaveDrawingAs(*cad, project, newFolder, this);
            // The save dialog may have changed the pointer, so the wait cursor is put back.
            wait.Restore();
        }
        if (IsComponentOpen(tComponent::kTerrain)) {
            SaveTerrainAs(project);
            wait.Restore();
        }
        project.UpdateFile();
    }

    // m_projectPath still names the old project here, which is the one to be closed. Redrawing is
    // allowed again before the result is tested, so both ways out restore it. After a refusal the
    // new files stay on disk and the old project stays current.
    const bool closed = CloseProject(1);
    if (cad != nullptr)
        cad->gsSetCanRedraw(true);
    if (!closed)
        return;
    m_projectPath = newPath;
    SetModeTitle(ModeName(m_mode));
    RememberFolder("tvp", newPath);
    OpenProject();
}

// Without a main frame the menu commands do nothing.
void ProjectOpenCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->OpenProjectFile();
}

void ProjectSaveCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->SaveProject();
}

void ProjectSaveAsCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->SaveProjectAs();
}

void ProjectCloseCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->CloseProjectFile();
}
