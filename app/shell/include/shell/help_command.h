#pragma once
// HELP: the help of the current mode, from the pages of the help files
// beside the program ("Tevan6.chm"; the design environment's "CAD.chm").

// The page of the mode inside "Tevan6.chm", empty for the file itself.
const char* ModeHelpTopic(int mode);
void HelpCommand();
