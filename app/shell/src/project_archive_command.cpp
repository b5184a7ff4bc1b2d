/*
 * Forwards the archive command to the shell host, if one exists.
 */
#include "shell/project_archive.h"
#include "shell/shell_host.h"

void ProjectArchiveCommand() {
    if (tShellHost* host = shellHost())
        host->ArchiveProject();
}
