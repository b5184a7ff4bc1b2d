#pragma once
// The help verbs. Help pages open in the desktop's browser: a help file
// "Name.chm" stands for the folder "Name" of pages beside it, and a page that
// is not there gives "Unable to open help file". Each verb returns 0 when the
// page opened (or the name changed), -1 otherwise.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// HELPKEYBD: the page "Keys.htm" of the library's help file.
CAD_EXPORT std::int32_t cadHelpKeyboard(tDrawingDocument& document);
// HELPSEARCH: the help's contents page ("index.htm"). The browser has no
// search page of the help; its own find searches the pages.
CAD_EXPORT std::int32_t cadHelpSearch(tDrawingDocument& document);
// HELPHELP: help on using help is not available on this system; says so.
CAD_EXPORT std::int32_t cadHelpOnHelp(tDrawingDocument& document);
// SETHELPFILENAME: asks "Enter new help file name" with the current name and
// sets the library's help file from the answer (cadSetHelpFile).
CAD_EXPORT std::int32_t cadSetHelpFileName(tCadEngine& engine);
// SHOWCADHELP: asks "Help context" for a page path ("Dialogs/Layer_Dialog.htm")
// and opens that page of "CAD.chm" in the program folder.
CAD_EXPORT std::int32_t cadShowCadHelp(tCadEngine& engine);

// "CAD.chm" in the program folder (the running program's folder when no
// paths are set up).
CAD_EXPORT std::string cadProgramHelpFile();
