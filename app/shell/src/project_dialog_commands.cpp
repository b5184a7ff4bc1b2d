// New and edit project: both need the project dialog, which the program does
// not have yet.

#include "shell/main_frame.h"
#include "shell/project_commands.h"

void CMainFrame::NewProject() {
    shellShowNotAvailable("PROJECTNEW");
}

void CMainFrame::EditProject() {
    shellShowNotAvailable("PROJECTEDIT");
}

void ProjectNewCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->NewProject();
}

void ProjectEditCommand() {
    if (g_mainFrame != nullptr)
        g_mainFrame->EditProject();
}
