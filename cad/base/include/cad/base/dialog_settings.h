#pragma once
// What every dialog of the CAD library shares: the library's help file and
// its tool tips.

#include <span>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CDialog;

// The library's help file ("CAD.chm" beside the program's help) and the
// tool-tip setting of the CAD dialogs ([Global] ToolTips, default on).
extern CAD_EXPORT std::string cadHelpFile;
// The library's help file: name when it is longer than two characters, else
// the product name, with the extension "CHM" in the program folder.
CAD_EXPORT void cadSetHelpFile(const char* name);
extern CAD_EXPORT bool cadToolTips;

// Opens a page of a help file (an empty page: its contents page) for the
// owner; false after telling the user which file could not be opened.
CAD_EXPORT bool cadOpenHelpPage(HWND owner, const std::string& file, const std::string& page);
// A dialog's page ("Dialogs/....htm") of the library's help file.
CAD_EXPORT bool cadShowDialogHelp(HWND owner, const std::string& page);

struct tDialogToolTip {
    int id;
    const char* text;
};

// Gives each listed control of the dialog its tip when the library shows tool tips.
CAD_EXPORT void cadSetToolTips(CDialog& dialog, std::span<const tDialogToolTip> tips);
