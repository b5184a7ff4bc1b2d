#pragma once
// The project command words: PROJECTNEW, PROJECTOPEN, PROJECTSAVE,
// PROJECTSAVEAS, PROJECTEDIT and PROJECTCLOSE, each running the main frame's
// operation of that name.

void ProjectNewCommand();
void ProjectOpenCommand();
void ProjectSaveCommand();
void ProjectSaveAsCommand();
void ProjectEditCommand();
void ProjectCloseCommand();
