#pragma once
// PROJECTARCHIVE: packs a project that is not open into one ZIP archive
// (CMainFrame::ArchiveProject does the work).

void ProjectArchiveCommand();
