/*
 * Packs a project file and the chosen parts of its data into a zip archive. The user picks the
 * project, then the components, then the target file, and cancelling any of these ends the command
 * before an archive is created. A tProjectArchiver then adds the parts one by one and reports
 * progress through a callback. Its final state decides whether the archive is kept, kept with a
 * warning, or deleted.
 */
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
#include "project_support.h"
#include "shell/archive_dlg.h"
#include "shell/main_frame.h"
#include "shell/project_file.h"
#include "shell/shell_helpers.h"
#include "zip_archive.h"

namespace {

// The order matters: position i fills present[i], and these are passed to CArchiveDlg by position.
// Moving a key would tie a checkbox to the wrong part of the project.
constexpr const char* kComponentKeys[CArchiveDlg::kComponents] = {"Drawing",    "Quorvale", "Sewer",
                                                                  "Stormwater", "Water",    "MAP"};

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
    // A component counts as present unless its entry reads kNoComponent in any letter case. That
    // text is also the default, so a missing entry counts as absent.
    for (int component = 0; component < CArchiveDlg::kComponents; ++component)
        present[component] =
            ::strcasecmp(project.ReadString("Global", kComponentKeys[component], kNoComponent),
                         kNoComponent) != 0;
    CArchiveDlg choice(present[0], present[1], present[2], present[3], present[4], present[5], this);
    // Confirming with nothing ticked is treated like a cancel.
    if (choice.DoModal() != IDOK || !choice.AnySelected())
        return;

    const std::string archivePath =
        ChooseFile(false, "zip", "Project Archives (*.zip)|*.zip||",
                   OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, "zip", this);
    if (archivePath.empty())
        return;

    ShowProjectPrompt(GetCurrentCadView(), "Archiving project...Please wait");
    tWaitCursor wait;
    RememberFolder("zip", archivePath);
    tZipArchive archive;
    if (!archive.Create(archivePath.c_str())) {
        WarningMessage("Unable to create archive file");
        ShowProjectPrompt(GetCurrentCadView(), "");
        return;
    }

    // The callback looks up the current view for each message instead of holding on to one
    // pointer.
    tProjectArchiver archiver(archive, project,
                              [](const char* text) { ShowProjectPrompt(GetCurrentCadView(), text); });
    // The project file goes in whatever was chosen, as do the hydrographs and pumps further down.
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
    // Closing can still fail after parts were added. Clearing added then sends the run into the
    // branch that removes the file, so the user sees the warning followed by the cancellation
    // message.
    if (!archive.Close()) {
        added = false;
        WarningMessage("Unable to generate archive file");
    }
    ShowProjectPrompt(GetCurrentCadView(), "");
    if (!added) {
        // Removes what Create left on disk, so that no empty or half-written archive remains under
        // the chosen name.
        if (coreFileExist(archivePath.c_str()))
            ::unlink(archivePath.c_str());
        InfoMessage("No valid project data found\nArchiving has been cancelled");
    } else if (archiver.Errors()) {
        // Errors in single parts don't discard the archive; it is kept and the user is told it may
        // have gaps.
        InfoMessage("Archive creation successful but errors encountered\nArchive might not be complete");
    } else {
        InfoMessage("Archive creation successful");
    }
    ShowProjectPrompt(GetCurrentCadView(), "");
}
