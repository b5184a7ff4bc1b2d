/*
 * Defines the one program-wide record of where the current command came from, which starts at the
 * menu value that the engine also restores after running a command.
 */
#include "shell/command_origin.h"

int CommandOrigin = kOriginMenu;
