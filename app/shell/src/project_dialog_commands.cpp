// New and edit project: the project dialog writes the project file (and has
// closed the previous project's data); the frame then opens it.

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "project_support.h"
#include "shell/main_frame.h"
#include "shell/project_commands.h"
#include "shell/project_dlg.h"

void CMainFrame::NewProject() {
    coreFlushJobDefault();
    CProjectDlg dialog(this, false, "");
    if (dialog.DoModal() != IDOK)
        return;
    m_projectPath = dialog.ProjectPath();
    SetModeTitle(ModeName(m_mode));
    OpenProject();
}

void CMainFrame::EditProject() {
    coreFlushJobDefault();
    CProjectDlg dialog(this, true, m_projectPath);
    if (dialog.DoModal() == IDOK)
        OpenProject();
    else if (CCadWindow* cad = ProjectCadWindow())
        cad->gsSetPrompt("");
}

void ProjectNewCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->NewProject();
}

void ProjectEditCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->EditProject();
}
