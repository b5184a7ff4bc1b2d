#include <strings.h>
#include <unistd.h>

#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "project_archiver.h"
#include "shell/archive_dlg.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"
#include "zip_archive.h"

namespace {

constexpr const char* kNone = "<none>";
constexpr const char* kComponentKeys[CArchiveDlg::kComponents] = {"Drawing",    "Quorvale", "Sewer",
                                                                  "Stormwater", "Water",    "MAP"};

class WaitCursor {
public:
    WaitCursor() : m_previous(SetCursor(LoadStandardCursor(IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_previous); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

// The prompt of the CAD window (the prompt bar without one), shown at once.
void ArchivePrompt(CMainFrame& frame, const char* text) {
    if (CCadWindow* view = GetCurrentCadView())
        view->gsSetPrompt(text);
    else
        frame.ShowPrompt(text);
    PumpWaitingMessages();
}

// The chosen file's folder as a start folder of a chooser.
void RememberFolder(const char* key, const std::string& path) {
    char folder[MAX_PATH];
    coreExtractFilePath(path.c_str(), folder);
    coreSetDefault("File Paths", key, folder);
}

std::string ChooseFile(bool open, const char* extension, const char* filter, DWORD flags,
                       const char* folderKey, CWnd* owner) {
    char folder[MAX_PATH] = "";
    coreGetDefault("File Paths", folderKey, "", folder, MAX_PATH);
    CFileDialog dialog(open ? TRUE : FALSE, extension, nullptr, flags, filter, owner);
    dialog.m_ofn.lpstrInitialDir = folder[0] != '\0' ? folder : nullptr;
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.GetPathName();
}

}  // namespace

void CMainFrame::ArchiveProject() {
    if (!m_projectPath.empty()) {
        WarningMessage("This function requires that no project is currently open");
        return;
    }
    const std::string projectPath = ChooseFile(
        true, "tvp", "Projects (*.tvp)|*.tvp||",
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, "tvp", AfxGetMainWnd());
    if (projectPath.empty())
        return;
    RememberFolder("tvp", projectPath);

    TINIFile project(projectPath.c_str());
    bool present[CArchiveDlg::kComponents];
    for (int component = 0; component < CArchiveDlg::kComponents; ++component)
        present[component] =
            ::strcasecmp(project.ReadString("Global", kComponentKeys[component], kNone), kNone) != 0;
    CArchiveDlg choice(present[0], present[1], present[2], present[3], present[4], present[5], this);
    if (choice.DoModal() != IDOK || !choice.AnySelected())
        return;

    const std::string archivePath =
        ChooseFile(false, "zip", "Project Archives (*.zip)|*.zip||",
                   OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, "zip", this);
    if (archivePath.empty())
        return;

    ArchivePrompt(*this, "Archiving project...Please wait");
    WaitCursor wait;
    RememberFolder("zip", archivePath);
    tZipArchive archive;
    if (!archive.Create(archivePath.c_str())) {
        WarningMessage("Unable to create archive file");
        ArchivePrompt(*this, "");
        return;
    }

    tProjectArchiver archiver(archive, project, [this](const char* text) { ArchivePrompt(*this, text); });
    archiver.ArchiveProjectFile(projectPath.c_str());
    if (choice.Selected(static_cast<int>(tComponent::kDrawing)))
        archiver.ArchiveDrawing();
    if (choice.Selected(static_cast<int>(tComponent::kTerrain)))
        archiver.ArchiveTerrain();
    if (choice.Selected(static_cast<int>(tComponent::kSewer)))
        archiver.ArchiveSewer();
    if (choice.Selected(static_cast<int>(tComponent::kStorm)))
        archiver.ArchiveStorm();
    archiver.ArchiveHydrographsAndPumps();
    if (choice.Selected(static_cast<int>(tComponent::kWater)))
        archiver.ArchiveWater();
    if (choice.Selected(static_cast<int>(tComponent::kMap)))
        archiver.ArchiveMap();

    bool added = archiver.Added();
    if (!archive.Close()) {
        added = false;
        WarningMessage("Unable to generate archive file");
    }
    ArchivePrompt(*this, "");
    if (!added) {
        if (coreFileExist(archivePath.c_str()))
            ::unlink(archivePath.c_str());
        InfoMessage("No valid project data found\nArchiving has been cancelled");
    } else if (archiver.Errors()) {
        InfoMessage("Archive creation successful but errors encountered\nArchive might not be complete");
    } else {
        InfoMessage("Archive creation successful");
    }
    ArchivePrompt(*this, "");
}
